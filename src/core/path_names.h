/*
 * Declares the one-byte PathName enum, its word table, a compile-time check on that table and two
 * constexpr tests on values. Three orders must agree: the enumerators, the entries of the words
 * array, and the rink's path table. A drawn path's row in that path table is found by subtracting
 * firstDrawnPath from its number. The words array pairs each value with its spelling, and a
 * static_assert runs tokenWordsAreOneToOne over it when the file compiles. isDrawnPath sets apart
 * the two values that name no path, and oneOfPaths tests whether a value is in a fixed list.
 */
#pragma once
// The names of the puck's paths: the path a resolved card names for the rink
// to draw (`puckPathName`) and the last pass or dump it keeps
// (`savedPathName`). A value stands for a path of the rink's path table,
// which is kept in the same order; two values name no path: `none` (nothing
// saved, the word "") and `NoPuckMove` (the puck stays where it is). Each
// path's value is spelt as the game's word for it.

#include "core/token_enum.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace rondor {

// Numbers run from 0 (none) to 91 (ItceptNtrlZn), 92 values, well inside std::uint8_t. Adding or
// moving an enumerator shifts every later path's row, so the words array and the path table must
// change in step.
enum class PathName : std::uint8_t {
    // Spelt as the empty word; isDrawnPath is false for it.
    none,
    // Value 1, spelt as itself, yet also not drawn, so firstDrawnPath is 2.
    NoPuckMove,
    // HPLft, value 2, is row 0 of the path table.
    HPLft, HPRght, BSLft, BSRght, BSdoRght, BSdoLftdo,
    RbndLft, RbndRght, MNLftA, MNRghtB, SaveLft, SaveRght,
    DNZLftBtm, DNZLftMid, DNZLftTop, DNZRghtBtm, DNZRghtMid, DNZRghtTop,
    DOZciRght, DOZciLeft, DOZ0to10tp, DOZ0to10Btm, DOZTop10to0, DOZBtm10to0,
    IcingLeft, IcingRight, OORLft, OORRght, OORLftFrDZ, OORRghtFrDZ,
    OORNZfrLft, OORNZfrRght, OORNZfrLft2, OORNZfrRght2, OORRbdLft, OORRbdRght,
    OORSlapLft, OORSlapRght, MPLftTp, MPLftCtr, MPRghtTp, MPRghtCtr,
    MPRghtBtm, MPNZTpLft, MPNZCtrRght, MPNZBtm, MPNZCtrLft, ScresLft,
    ScresRght, CheckLeft, CheckRght, CheckNZ, OffSideLeft, OffSideRght,
    TwoLPLeft, TwoLPRght, BAwayLeft, BAwayRght, NeutZfrLeft, NeutZfrRght,
    SlpLftZone, SlpRghtZone, SlapDivRt, SlapLftDiv, WSLftZone, WSRghtZone,
    WSRghtTop, WSLftTop, WSDivRgt, WSDivLeft, OZoneLeft, OZoneRght,
    RcverZoneLft, RcverZoneRght, RcverNtrlZne, PASSLft, PASSRght, NZPSSLft,
    NZPSSRght, NzPSSBluLeft, NzPSSBluRght, NZLftPssNZRght, NZRghtPssNZLft, RghtPSSRght,
    // ItceptNtrlZn, value 91, is the last drawn path, at row 89.
    LeftPSSLeft, OZPSSLeft, OZPSSRight, ItceptLeft, ItceptRight, ItceptNtrlZn,
};

// The first value that names a drawn path: the path table's row of a value
// is its number less this one.
inline constexpr std::size_t firstDrawnPath = static_cast<std::size_t>(PathName::HPLft);

// Pairs each PathName with its word, in the same shape as the penalty enums' specialisations.
template <> struct TokenWords<PathName> {
    // Label for this kind of token, one per specialisation as the penalty enums also give.
    static constexpr std::string_view what = "a puck path";
    // The size 92 equals the enumerator count. Entries follow the enum order, and each is spelt as
    // its enumerator except none, which is the empty string.
    static constexpr std::array<std::pair<PathName, std::string_view>, 92> words{{
        {PathName::none, ""},
        {PathName::NoPuckMove, "NoPuckMove"},
        {PathName::HPLft, "HPLft"},
        {PathName::HPRght, "HPRght"},
        {PathName::BSLft, "BSLft"},
        {PathName::BSRght, "BSRght"},
        {PathName::BSdoRght, "BSdoRght"},
        {PathName::BSdoLftdo, "BSdoLftdo"},
        {PathName::RbndLft, "RbndLft"},
        {PathName::RbndRght, "RbndRght"},
        {PathName::MNLftA, "MNLftA"},
        {PathName::MNRghtB, "MNRghtB"},
        {PathName::SaveLft, "SaveLft"},
        {PathName::SaveRght, "SaveRght"},
        {PathName::DNZLftBtm, "DNZLftBtm"},
        {PathName::DNZLftMid, "DNZLftMid"},
        {PathName::DNZLftTop, "DNZLftTop"},
        {PathName::DNZRghtBtm, "DNZRghtBtm"},
        {PathName::DNZRghtMid, "DNZRghtMid"},
        {PathName::DNZRghtTop, "DNZRghtTop"},
        {PathName::DOZciRght, "DOZciRght"},
        {PathName::DOZciLeft, "DOZciLeft"},
        {PathName::DOZ0to10tp, "DOZ0to10tp"},
        {PathName::DOZ0to10Btm, "DOZ0to10Btm"},
        {PathName::DOZTop10to0, "DOZTop10to0"},
        {PathName::DOZBtm10to0, "DOZBtm10to0"},
        {PathName::IcingLeft, "IcingLeft"},
        {PathName::IcingRight, "IcingRight"},
        {PathName::OORLft, "OORLft"},
        {PathName::OORRght, "OORRght"},
        {PathName::OORLftFrDZ, "OORLftFrDZ"},
        {PathName::OORRghtFrDZ, "OORRghtFrDZ"},
        {PathName::OORNZfrLft, "OORNZfrLft"},
        {PathName::OORNZfrRght, "OORNZfrRght"},
        {PathName::OORNZfrLft2, "OORNZfrLft2"},
        {PathName::OORNZfrRght2, "OORNZfrRght2"},
        {PathName::OORRbdLft, "OORRbdLft"},
        {PathName::OORRbdRght, "OORRbdRght"},
        {PathName::OORSlapLft, "OORSlapLft"},
        {PathName::OORSlapRght, "OORSlapRght"},
        {PathName::MPLftTp, "MPLftTp"},
        {PathName::MPLftCtr, "MPLftCtr"},
        {PathName::MPRghtTp, "MPRghtTp"},
        {PathName::MPRghtCtr, "MPRghtCtr"},
        {PathName::MPRghtBtm, "MPRghtBtm"},
        {PathName::MPNZTpLft, "MPNZTpLft"},
        {PathName::MPNZCtrRght, "MPNZCtrRght"},
        {PathName::MPNZBtm, "MPNZBtm"},
        {PathName::MPNZCtrLft, "MPNZCtrLft"},
        {PathName::ScresLft, "ScresLft"},
        {PathName::ScresRght, "ScresRght"},
        {PathName::CheckLeft, "CheckLeft"},
        {PathName::CheckRght, "CheckRght"},
        {PathName::CheckNZ, "CheckNZ"},
        {PathName::OffSideLeft, "OffSideLeft"},
        {PathName::OffSideRght, "OffSideRght"},
        {PathName::TwoLPLeft, "TwoLPLeft"},
        {PathName::TwoLPRght, "TwoLPRght"},
        {PathName::BAwayLeft, "BAwayLeft"},
        {PathName::BAwayRght, "BAwayRght"},
        {PathName::NeutZfrLeft, "NeutZfrLeft"},
        {PathName::NeutZfrRght, "NeutZfrRght"},
        {PathName::SlpLftZone, "SlpLftZone"},
        {PathName::SlpRghtZone, "SlpRghtZone"},
        {PathName::SlapDivRt, "SlapDivRt"},
        {PathName::SlapLftDiv, "SlapLftDiv"},
        {PathName::WSLftZone, "WSLftZone"},
        {PathName::WSRghtZone, "WSRghtZone"},
        {PathName::WSRghtTop, "WSRghtTop"},
        {PathName::WSLftTop, "WSLftTop"},
        {PathName::WSDivRgt, "WSDivRgt"},
        {PathName::WSDivLeft, "WSDivLeft"},
        {PathName::OZoneLeft, "OZoneLeft"},
        {PathName::OZoneRght, "OZoneRght"},
        {PathName::RcverZoneLft, "RcverZoneLft"},
        {PathName::RcverZoneRght, "RcverZoneRght"},
        {PathName::RcverNtrlZne, "RcverNtrlZne"},
        {PathName::PASSLft, "PASSLft"},
        {PathName::PASSRght, "PASSRght"},
        {PathName::NZPSSLft, "NZPSSLft"},
        {PathName::NZPSSRght, "NZPSSRght"},
        {PathName::NzPSSBluLeft, "NzPSSBluLeft"},
        {PathName::NzPSSBluRght, "NzPSSBluRght"},
        {PathName::NZLftPssNZRght, "NZLftPssNZRght"},
        {PathName::NZRghtPssNZLft, "NZRghtPssNZLft"},
        {PathName::RghtPSSRght, "RghtPSSRght"},
        {PathName::LeftPSSLeft, "LeftPSSLeft"},
        {PathName::OZPSSLeft, "OZPSSLeft"},
        {PathName::OZPSSRight, "OZPSSRight"},
        {PathName::ItceptLeft, "ItceptLeft"},
        {PathName::ItceptRight, "ItceptRight"},
        {PathName::ItceptNtrlZn, "ItceptNtrlZn"},
    }};
};
// Evaluated at compile time: if tokenWordsAreOneToOne reports false for this table, the build
// fails.
static_assert(tokenWordsAreOneToOne<PathName>());

// Whether a value names a path the rink draws.
constexpr bool isDrawnPath(PathName p) { return p != PathName::none && p != PathName::NoPuckMove; }

// Whether `p` is one of `among`.
template <std::size_t N> constexpr bool oneOfPaths(PathName p, const std::array<PathName, N>& among) {
    // Linear scan over the N entries; an empty array matches nothing. Being constexpr it can run
    // in constant expressions: oneOfPaths(PathName::CheckNZ, std::array{PathName::CheckLeft,
    // PathName::CheckNZ}) is true.
    for (const PathName q : among)
        if (q == p) return true;
    // No entry equals p; duplicates in among change nothing.
    return false;
}

} // namespace rondor
