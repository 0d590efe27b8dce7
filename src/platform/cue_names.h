/*
 * Lists the sound cue file names once and builds checked constants from that list. isCueName does
 * a case-sensitive linear search of cueNames, and being constexpr it can run while compiling.
 * listed is consteval, so every cues:: constant is evaluated at compile time. Its throw, reached
 * only for a name missing from cueNames, turns into a compile error, so a misspelt constant stops
 * the build. Names that only arrive at run time go through isCueName instead.
 */
#pragma once
#include <array>
#include <string_view>

namespace rondor {

// Every sound cue the game plays, by file name in the OffSNDSon folder beside the program.
// The game looks cues up here; tools/soundgen synthesises exactly this list at build time.
// Names are case-sensitive ("Vskboo2mn.wav" has a lower-case b).
inline constexpr std::array<std::string_view, 60> cueNames = {
    "VskBRK.wav",     "VskBS.wav",       "VskBip.wav",      "VskCHKCrowdBoo.wav", "VskCHKCrowdRoar.wav", "VskCHKCrowdX.wav",
    "VskCancel1.wav", "VskDNZ.wav",      "VskDOZ.wav",         "VskDS.wav",           "VskDscrd.wav",
    "VskEndT1.wav",   "VskEndT2.wav",    "VskEndT3oh.wav",     "VskFO1ohh.wav",       "VskFO2Crwd.wav",
    "VskFO3Crwd.wav", "VskFO4Crwd.wav",  "VskFrmz.wav",        "VskHP.wav",           "VskICG.wav",
    "VskITCP.wav",    "VskITCP2.wav",    "VskMN.wav",          "VskMNU.wav",          "VskMP.wav",
    "VskNZ1.wav",     "VskNZOZ.wav",     "VskOOR1.wav",        "VskOOR2.wav",         "VskOOR3.wav",
    "VskOS.wav",      "VskOZ1.wav",      "VskOZ2.wav",         "VskOpsNext.wav",      "VskPRD.wav",
    "VskPSTxxx.wav",  "VskPTYBox1.wav",  "VskPTYBox2.wav",     "VskPTYr1.wav",        "VskPTYr2.wav",
    "VskPTYr3.wav",   "VskRBD.wav",      "VskRCVR.wav",        "VskSCRS.wav",         "VskSCheer2.wav",
    "VskSLP1.wav",    "VskSLP2.wav",     "VskSPass1.wav",      "VskSPass2.wav",       "VskSVE1.wav",
    "VskSVE2.wav",    "VskScardeal.wav", "VskSshuffle.wav",    "VskTLP.wav",          "VskWA.wav",
    "VskWS1.wav",     "VskWS2.wav",      "VskZoomCrd.wav",     "Vskboo2mn.wav",
};

// Whether a bare file name is one of the cues above (case-sensitive).
constexpr bool isCueName(std::string_view name) {
    // A plain loop over all 60 entries that stops at the first exact match. "vskbrk.wav", or a
    // name with a folder in front, gives false.
    for (std::string_view cue : cueNames)
        if (cue == name) return true;
    // Reached when no entry matches.
    return false;
}

// Each cue by its own name, for the game's code: `cues::VskFrmz` is "VskFrmz.wav".
// The list above stays the one source: a constant whose name is not in it does
// not compile.
namespace cues {

// consteval forces every call to happen during compilation; the result is a string_view over the
// literal passed in.
consteval std::string_view listed(std::string_view name) {
    // A throw is not allowed inside constant evaluation, so a call such as listed("VskBrk.wav")
    // makes the program ill-formed and the build fails. This line never runs at run time.
    if (!isCueName(name)) throw "not a cue of cueNames";
    return name;
}

// Each constant passes its literal through listed. An entry renamed or removed in cueNames
// therefore breaks the build at any constant that still spells the old name.
inline constexpr std::string_view VskBRK = listed("VskBRK.wav");
inline constexpr std::string_view VskBS = listed("VskBS.wav");
inline constexpr std::string_view VskCHKCrowdBoo = listed("VskCHKCrowdBoo.wav");
inline constexpr std::string_view VskCHKCrowdRoar = listed("VskCHKCrowdRoar.wav");
inline constexpr std::string_view VskCHKCrowdX = listed("VskCHKCrowdX.wav");
inline constexpr std::string_view VskCancel1 = listed("VskCancel1.wav");
inline constexpr std::string_view VskDNZ = listed("VskDNZ.wav");
inline constexpr std::string_view VskDOZ = listed("VskDOZ.wav");
inline constexpr std::string_view VskDS = listed("VskDS.wav");
inline constexpr std::string_view VskDscrd = listed("VskDscrd.wav");
inline constexpr std::string_view VskEndT1 = listed("VskEndT1.wav");
inline constexpr std::string_view VskEndT2 = listed("VskEndT2.wav");
inline constexpr std::string_view VskEndT3oh = listed("VskEndT3oh.wav");
inline constexpr std::string_view VskFO1ohh = listed("VskFO1ohh.wav");
inline constexpr std::string_view VskFO2Crwd = listed("VskFO2Crwd.wav");
inline constexpr std::string_view VskFO3Crwd = listed("VskFO3Crwd.wav");
inline constexpr std::string_view VskFO4Crwd = listed("VskFO4Crwd.wav");
inline constexpr std::string_view VskFrmz = listed("VskFrmz.wav");
inline constexpr std::string_view VskHP = listed("VskHP.wav");
inline constexpr std::string_view VskICG = listed("VskICG.wav");
inline constexpr std::string_view VskITCP = listed("VskITCP.wav");
inline constexpr std::string_view VskITCP2 = listed("VskITCP2.wav");
inline constexpr std::string_view VskMN = listed("VskMN.wav");
inline constexpr std::string_view VskMNU = listed("VskMNU.wav");
inline constexpr std::string_view VskMP = listed("VskMP.wav");
inline constexpr std::string_view VskNZ1 = listed("VskNZ1.wav");
inline constexpr std::string_view VskNZOZ = listed("VskNZOZ.wav");
inline constexpr std::string_view VskOOR1 = listed("VskOOR1.wav");
inline constexpr std::string_view VskOOR2 = listed("VskOOR2.wav");
inline constexpr std::string_view VskOOR3 = listed("VskOOR3.wav");
inline constexpr std::string_view VskOS = listed("VskOS.wav");
inline constexpr std::string_view VskOZ1 = listed("VskOZ1.wav");
inline constexpr std::string_view VskOZ2 = listed("VskOZ2.wav");
inline constexpr std::string_view VskOpsNext = listed("VskOpsNext.wav");
inline constexpr std::string_view VskPRD = listed("VskPRD.wav");
inline constexpr std::string_view VskPSTxxx = listed("VskPSTxxx.wav");
inline constexpr std::string_view VskPTYBox1 = listed("VskPTYBox1.wav");
inline constexpr std::string_view VskPTYBox2 = listed("VskPTYBox2.wav");
inline constexpr std::string_view VskPTYr1 = listed("VskPTYr1.wav");
inline constexpr std::string_view VskPTYr2 = listed("VskPTYr2.wav");
inline constexpr std::string_view VskPTYr3 = listed("VskPTYr3.wav");
inline constexpr std::string_view VskRBD = listed("VskRBD.wav");
inline constexpr std::string_view VskRCVR = listed("VskRCVR.wav");
inline constexpr std::string_view VskSCRS = listed("VskSCRS.wav");
inline constexpr std::string_view VskSCheer2 = listed("VskSCheer2.wav");
inline constexpr std::string_view VskSLP1 = listed("VskSLP1.wav");
inline constexpr std::string_view VskSLP2 = listed("VskSLP2.wav");
inline constexpr std::string_view VskSPass1 = listed("VskSPass1.wav");
inline constexpr std::string_view VskSPass2 = listed("VskSPass2.wav");
inline constexpr std::string_view VskSVE1 = listed("VskSVE1.wav");
inline constexpr std::string_view VskSVE2 = listed("VskSVE2.wav");
inline constexpr std::string_view VskScardeal = listed("VskScardeal.wav");
inline constexpr std::string_view VskSshuffle = listed("VskSshuffle.wav");
inline constexpr std::string_view VskTLP = listed("VskTLP.wav");
inline constexpr std::string_view VskWA = listed("VskWA.wav");
inline constexpr std::string_view VskWS1 = listed("VskWS1.wav");
inline constexpr std::string_view VskWS2 = listed("VskWS2.wav");
// The constants follow the list's order except VskBip, which comes after them; only the name
// matters, not the position.
inline constexpr std::string_view VskZoomCrd = listed("VskZoomCrd.wav");
// The short beep of table hockey's boards and sticks.
inline constexpr std::string_view VskBip = listed("VskBip.wav");
// The lower-case b must match the list exactly, since isCueName compares case-sensitively;
// spelling it VskBoo2mn would not compile.
inline constexpr std::string_view Vskboo2mn = listed("Vskboo2mn.wav");

} // namespace cues

} // namespace rondor
