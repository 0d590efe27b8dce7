/*
 * Builds, on first use, one table describing every picture the game draws: card faces in two
 * languages, backs, action icons and their blinking copies, buttons, nets, rinks, referee frames,
 * figures and penalty labels. Each entry carries a string key, a family, an index, a variant, a
 * control name, a tag and a size in twips. `index()` holds the table in a function-local static
 * together with a hash map from key to entry, and `allPictures` and `findPicture` read through it.
 * The key functions below produce exactly the strings `buildTable` stores, so a lookup only
 * succeeds when the caller builds its key with them. The icon-name, icon-card and back-token
 * lookups check their range and return an empty view outside it.
 */
#include "art/picture_catalogue.h"

#include "cards/catalogue.h"

#include <array>
#include <unordered_map>

namespace rondor::art {
namespace {

// Tooltips of the action icons `ImgHRA(0..62)`. The pairs follow the rink's
// direction: "…right" is the picture of a side skating towards the right-hand
// goal, "…left" its mirror. 40 and 41 are the two goaltenders (the exit
// window's wandering skater never shows them); 48 and 49 the two looks of the
// penalty box's no-go sign; 52 to 55 the line-up skaters on the face-off spots.
constexpr std::array<std::string_view, iconCount> iconNames{{
    "BS",
    "BRKleft",
    "BRKright",
    "CHKleft",
    "CHKright", // 0..4
    "DSright",
    "DSleft",
    "DNleft",
    "DNright",
    "DOZleft", // 5..9
    "DOZright",
    "FO",
    "HitPostleft",
    "HitPostright",
    "IcingL", // 10..14
    "Intercptright",
    "Intercptleft",
    "MPass",
    "MNright",
    "MNleft", // 15..19
    "NZright",
    "NZleft",
    "OS",
    "OOR",
    "OZright", // 20..24
    "OZleft",
    "PASSleft",
    "PASSright",
    "PTYright",
    "PTYleft", // 25..29
    "Period",
    "PSHOT",
    "RCVRleft",
    "RCVRright",
    "RBDright", // 30..34
    "RBDleft",
    "SAVEleft",
    "SAVEright",
    "SCRSright",
    "SCRSleft", // 35..39
    "GoalieRight",
    "GoalieLeft",
    "2LPleft",
    "2LPright",
    "WAright", // 40..44
    "WAleft",
    "WSright",
    "WSleft",
    "NoGo",
    "NoGo2", // 45..49
    "WSZleft",
    "WSZright",
    "StkUpRght",
    "ScrsStkL",
    "ScrsStkR", // 50..54
    "StkUpLeft",
    "OORleft",
    "BSright",
    "IcingR",
    "CHKERleft", // 55..59
    "CHKERright",
    "SLAPright",
    "SSLft", // 60..62
}};

// The menu's back tokens, in the order of the back pictures 0..5.
constexpr std::array<std::string_view, cardBackCount> backTokens{{
    "IceAge BACK",
    "Mirror BACK",
    "PShot BACK",
    "Recover BACK",
    "Scores BACK",
    "REF BACK",
}};

// The series of `ImgBtnz`: 0..5 resting looks, then the animation frames.
constexpr std::string_view buttonSeries(int n) {
    // Negative `n` also falls into "rest". Frames 6..9 are "blue", and the upper bounds are
    // inclusive, so 15 gives "silver" and 22 "sun". Anything from 23 up is "sunscan".
    if (n <= 5) return "rest";
    if (n <= 9) return "blue";
    if (n <= 13) return "brown";
    if (n <= 17) return "silver";
    if (n <= 22) return "sun";
    return "sunscan";
}

// `code` serves three purposes: it is the entry's variant, the suffix of its key through
// `penaltyKey`, and, through `cardNumberOfCode`, the source of its index.
struct PenaltyPicture {
    std::string_view code;
    std::string_view control;
    std::string_view name; // the penalty label's tag
};
constexpr std::array<PenaltyPicture, 6> penaltyPictures{{
    {"PTYCC", "ImgPtyCC", "Double-Échec"},
    {"PTYELB", "ImgPtyELB", "Coup de Coude"},
    {"PTYHK", "ImgPtyHOOK", "ACCROCHAGE"},
    {"PTYINT", "ImgPtyINT", "OBSTRUCTION"},
    {"PTYRGH", "ImgPtyRGH", "RUDESSE"},
    {"PTYTRP", "ImgPtyTRP", "TRÉBUCHER"},
}};

// Figures that are not action icons: the instruction page's three figures, the
// card detail window's four runners, the menu's circling skater, the start
// window's small player, the assistant coach and a goaltender.
struct FigurePicture {
    // A figure has no index of its own (it is stored as -1). The two stride frames share the
    // control name "menu skater" and are told apart only by their keys.
    std::string_view key;
    PictureFamily family;
    std::string_view name;
    int width;
    int height;
};
constexpr std::array<FigurePicture, 12> figurePictures{{
    {"skater/front", PictureFamily::Skater, "Image1", 750, 750},
    {"skater/side", PictureFamily::Skater, "Image2", 750, 750},
    {"goalie/stance", PictureFamily::Goalie, "Image8", 750, 750},
    {"skater/skate", PictureFamily::Skater, "imgSkter", 480, 480},
    {"skater/puckhandler", PictureFamily::Skater, "imgPkhdlr", 480, 480},
    {"skater/player", PictureFamily::Skater, "imgPlyer", 480, 480},
    {"skater/scorer", PictureFamily::Skater, "imgScrer", 480, 480},
    {"skater/stride/1", PictureFamily::Skater, "menu skater", 480, 480},
    {"skater/stride/2", PictureFamily::Skater, "menu skater", 480, 480},
    {"skater/red", PictureFamily::Skater, "start window player", 300, 300},
    {"coach/assistant", PictureFamily::Coach, "LblAsstCoach", 855, 855},
    {"goalie/crease", PictureFamily::Goalie, "goaltender", 855, 855},
}};

// Appends `n` in decimal, so ("icon/", 7) gives "icon/7" and a negative `n` gives "icon/-7".
std::string numbered(std::string_view prefix, int n) {
    std::string key(prefix);
    key += std::to_string(n);
    return key;
}

// Sets every field except `caption`, which only the card faces fill in afterwards.
PictureInfo make(std::string key, PictureFamily family, int index, std::string variant, std::string name,
                 std::string tag, int width, int height) {
    PictureInfo info;
    info.key = std::move(key);
    info.family = family;
    info.index = index;
    info.variant = std::move(variant);
    info.name = std::move(name);
    info.tag = std::move(tag);
    info.widthTwips = width;
    info.heightTwips = height;
    return info;
}

std::vector<PictureInfo> buildTable() {
    std::vector<PictureInfo> t;
    // This is only a capacity hint: the table grows past 400 entries if the counts require it.
    t.reserve(400);

    // English faces use the full card size and the control "CardDeck"; French faces use the small
    // size and "SmPlyrCrds". The index is the card's kind, so both languages share the same index
    // values.
    for (CardLanguage lang : {CardLanguage::English, CardLanguage::French}) {
        const bool english = lang == CardLanguage::English;
        for (const CardKind& k : cardKinds) {
            PictureInfo info = make(cardKey(k.kind, lang), PictureFamily::CardFace, k.kind,
                                    english ? "en" : "fr", english ? "CardDeck" : "SmPlyrCrds",
                                    std::string(k.code), english ? cardWidthTwips : smallCardWidthTwips,
                                    english ? cardHeightTwips : smallCardHeightTwips);
            info.caption = std::string(english ? k.englishCaption : k.frenchCaption);
            t.push_back(std::move(info));
        }
    }
    // Back `n` takes its tag from `backTokens[n]`, which holds the menu's back token for that
    // picture.
    for (int n = 0; n < cardBackCount; ++n)
        t.push_back(make(backKey(n), PictureFamily::CardBack, n, "", "imgBack", std::string(backTokens[n]),
                         cardWidthTwips, cardHeightTwips));

    // An icon and its blinking copy share the tooltip tag and differ only in key and control name.
    // Icon 12, for example, gets key "icon/12", control "ImgHRA(12)" and tag "HitPostleft".
    for (int n = 0; n < iconCount; ++n)
        t.push_back(make(iconKey(n), PictureFamily::Icon, n, "", numbered("ImgHRA(", n) + ")",
                         std::string(iconNames[n]), iconTwips, iconTwips));
    for (int n = 0; n < iconCount; ++n)
        t.push_back(make(iconBlinkKey(n), PictureFamily::IconBlink, n, "", numbered("ImgHRABL(", n) + ")",
                         std::string(iconNames[n]), iconTwips, iconTwips));

    // The variant names the button's series from `buttonSeries`, so button 7 is in the "blue"
    // series.
    for (int n = 0; n < buttonCount; ++n)
        t.push_back(make(buttonKey(n), PictureFamily::Button, n, std::string(buttonSeries(n)),
                         numbered("ImgBtnz(", n) + ")", "", 855, 525));
    for (int n = 0; n < playButtonFrames; ++n)
        t.push_back(make(playButtonKey(n), PictureFamily::PlayButton, n, "", numbered("ImgBluBtn(", n) + ")",
                         "", 1200, 645));
    t.push_back(make(colourButtonKey(ButtonColour::Green), PictureFamily::SmallButton, 0, "grn", "ImgBtnGrn",
                     "", 255, 240));
    t.push_back(make(colourButtonKey(ButtonColour::Yellow), PictureFamily::SmallButton, 1, "ylw", "ImgBtnYlw",
                     "", 255, 240));
    t.push_back(make(colourButtonKey(ButtonColour::Red), PictureFamily::SmallButton, 2, "red", "ImgBtnRed",
                     "", 255, 240));

    // The left goal's frames use variant "x", control "ImgXMnet(f)" and tag "LeftGoal"; the right
    // goal's use "y" and "RightGoal". Both ranges include `lastNetFrame`.
    for (bool left : {true, false})
        for (int f = firstNetFrame; f <= lastNetFrame; ++f)
            t.push_back(make(netKey(left, f), PictureFamily::Net, f, left ? "x" : "y",
                             numbered(left ? "ImgXMnet(" : "ImgYMnet(", f) + ")",
                             left ? "LeftGoal" : "RightGoal", 900, 900));
    for (int n = 0; n < lightCount; ++n)
        t.push_back(
            make(lightKey(n), PictureFamily::Light, n, "", numbered("ImgLght(", n) + ")", "", 240, 240));

    // The ice looks: the plain ice carries the token the menu marks it with.
    t.push_back(make(rinkKey(RinkLook::Normal), PictureFamily::Rink, 0, "normal", "ImgPlayMatO",
                     "ImgPlayMatO", rinkWidthTwips, rinkHeightTwips));
    // "rink/aged" uses the same control as the numbered entry "rink/aged/1" added below, while
    // keeping its own key. Normal and Colour both have index 0.
    t.push_back(make(rinkKey(RinkLook::Aged), PictureFamily::Rink, 1, "aged", "ImgGlce(1)", "",
                     rinkWidthTwips, rinkHeightTwips));
    t.push_back(make(rinkKey(RinkLook::Colour), PictureFamily::Rink, 0, "colour", "ImgCHXGlce", "",
                     rinkWidthTwips, rinkHeightTwips));
    // The shades run from 1 to 7 inclusive, so key "rink/aged/3" maps to control "ImgGlce(3)".
    for (int n = 1; n <= 7; ++n)
        t.push_back(make(agedRinkKey(n), PictureFamily::Rink, n, "aged", numbered("ImgGlce(", n) + ")", "",
                         rinkWidthTwips, rinkHeightTwips));
    for (int n = 1; n <= 3; ++n)
        t.push_back(make(waterRinkKey(n), PictureFamily::Rink, n, "water", numbered("ImgEauGlce(", n) + ")",
                         "", rinkWidthTwips, rinkHeightTwips));

    for (int f = 0; f < spotlightFrames; ++f)
        t.push_back(make(spotlightKey(f), PictureFamily::Spotlight, f, "", numbered("ImgSpotsRnk(", f) + ")",
                         "", rinkWidthTwips, rinkHeightTwips));
    for (int f = 0; f < lampFrames; ++f)
        t.push_back(make(lampKey(f), PictureFamily::Lamp, f, "", "ImgGoalLight(0)", "", 480, 480));

    // Frames up to and including 37 get the "left" variant; every later frame is "right".
    for (int f = firstRefereeFrame; f <= lastRefereeFrame; ++f)
        t.push_back(make(refereeKey(f), PictureFamily::Referee, f, f <= 37 ? "left" : "right",
                         numbered("ImgREFwho(", f) + ")", "", 855, 855));
    for (const FigurePicture& fig : figurePictures)
        t.push_back(
            make(std::string(fig.key), fig.family, -1, "", std::string(fig.name), "", fig.width, fig.height));

    t.push_back(make("puck", PictureFamily::Puck, -1, "", "puck", "", 195, 195));
    t.push_back(
        make("faceoff/spot", PictureFamily::FaceOffMark, 0, "spot", "face-off spot mark", "", 495, 495));
    t.push_back(make("faceoff/circle", PictureFamily::FaceOffMark, 1, "circle", "ShapeFOff", "", 1335, 1335));
    t.push_back(make(logoKey(), PictureFamily::Logo, -1, "", "ImgRondo", "Indices", 1500, 900));
    for (int n = 0; n <= 5; ++n)
        t.push_back(
            make(dragKey(n), PictureFamily::DragIcon, n, "", numbered("ImgDDIco(", n) + ")", "", 480, 480));
    for (int n = 1; n <= 6; ++n)
        t.push_back(
            make(cursorKey(n), PictureFamily::Cursor, n, "", numbered("ImgAnimCur(", n) + ")", "", 480, 480));
    // There are four entries: each of columns 1 and 2 in both looks. Column 2 dark, for example,
    // gets key "column/2/dark" and control "ImgColumn2bck".
    for (int c = 1; c <= 2; ++c)
        for (ColumnLook look : {ColumnLook::Dark, ColumnLook::White}) {
            const bool dark = look == ColumnLook::Dark;
            std::string control = numbered("ImgColumn", c) + (dark ? "bck" : "wht");
            t.push_back(make(columnKey(c, look), PictureFamily::MenuColumn, c, dark ? "dark" : "white",
                             control, "", 210, 1800));
        }
    // The index of a penalty entry is the number of the card whose code it carries, taken from the
    // card catalogue rather than from its position in `penaltyPictures`.
    for (std::size_t i = 0; i < penaltyPictures.size(); ++i) {
        const PenaltyPicture& p = penaltyPictures[i];
        PictureInfo info = make(penaltyKey(p.code), PictureFamily::PenaltyName, cardNumberOfCode(p.code),
                                std::string(p.code), std::string(p.control), std::string(p.name), 1800, 420);
        t.push_back(std::move(info));
    }
    return t;
}

// `byKey` stores string_views into the `key` strings held by `table`. They stay valid only because
// the table is fully built before the map is filled and is never changed afterwards. If two
// entries ever shared a key, `emplace` would keep the first one.
struct Index {
    std::vector<PictureInfo> table = buildTable();
    std::unordered_map<std::string_view, const PictureInfo*> byKey;
    Index() {
        byKey.reserve(table.size());
        for (const PictureInfo& info : table)
            byKey.emplace(info.key, &info);
    }
};

// The local static is built on the first call from any lookup, and C++ guarantees that this
// initialization runs exactly once, even if several threads call it at the same time.
const Index& index() {
    static const Index idx;
    return idx;
}

} // namespace

const std::vector<PictureInfo>& allPictures() {
    return index().table;
}

// Returns nullptr for a key the table lacks. Otherwise the pointer refers into the static table
// and stays valid for the rest of the program.
const PictureInfo* findPicture(std::string_view key) {
    const auto& map = index().byKey;
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

// Yields "card/en/<kind>" or "card/fr/<kind>", matching the keys of the two face loops in
// `buildTable`.
std::string cardKey(int kind, CardLanguage language) {
    return numbered(language == CardLanguage::English ? "card/en/" : "card/fr/", kind);
}
std::string backKey(int n) {
    return numbered("back/", n);
}
std::string iconKey(int n) {
    return numbered("icon/", n);
}
std::string iconBlinkKey(int n) {
    return numbered("iconbl/", n);
}
std::string buttonKey(int n) {
    return numbered("btn/", n);
}
// A value outside the three enumerators gets an empty key, which matches no entry.
std::string colourButtonKey(ButtonColour colour) {
    switch (colour) {
    case ButtonColour::Green:
        return "btn/grn";
    case ButtonColour::Yellow:
        return "btn/ylw";
    case ButtonColour::Red:
        return "btn/red";
    }
    return {};
}
std::string playButtonKey(int frame) {
    return numbered("playbtn/", frame);
}
std::string netKey(bool leftGoal, int frame) {
    return numbered(leftGoal ? "net/x/" : "net/y/", frame);
}
std::string lightKey(int n) {
    return numbered("light/", n);
}
// As with `colourButtonKey`, any other value yields an empty key that `findPicture` will not find.
std::string rinkKey(RinkLook look) {
    switch (look) {
    case RinkLook::Normal:
        return "rink/normal";
    case RinkLook::Aged:
        return "rink/aged";
    case RinkLook::Colour:
        return "rink/colour";
    }
    return {};
}
std::string agedRinkKey(int shade) {
    return numbered("rink/aged/", shade);
}
std::string waterRinkKey(int shade) {
    return numbered("rink/water/", shade);
}
std::string spotlightKey(int frame) {
    return numbered("spot/", frame);
}
std::string lampKey(int frame) {
    return numbered("lamp/", frame);
}
std::string refereeKey(int frame) {
    return numbered("referee/", frame);
}
std::string logoKey() {
    return "logo";
}
std::string dragKey(int n) {
    return numbered("drag/", n);
}
std::string cursorKey(int n) {
    return numbered("cursor/", n);
}
// The column number comes first and the look second, for example (1, White) gives
// "column/1/white".
std::string columnKey(int column, ColumnLook look) {
    return numbered("column/", column) + (look == ColumnLook::Dark ? "/dark" : "/white");
}
// Prefixes the code unchanged, so "PTYHK" gives "penalty/PTYHK".
std::string penaltyKey(std::string_view code) {
    return "penalty/" + std::string(code);
}

// The card whose play each action icon shows, by icon 0..62; empty for the
// pictures that show no card's play (the penalties, which stand for six cards,
// the no-go signs, the line-up and scoring skaters).
constexpr std::array<std::string_view, iconCount> iconCards{{
    "BS",   "BRK", "BRK",  "CHK", "CHK", // 0..4
    "DS",   "DS",  "DNZ",  "DNZ", "DOZ", // 5..9
    "DOZ",  "FO",  "HP",   "HP",  "ICG", // 10..14
    "ITCP", "ITCP", "MP",  "MN",  "MN",  // 15..19
    "NZ",   "NZ",  "OS",   "OOR", "OZ",  // 20..24
    "OZ",   "PSS", "PSS",  "",    "",    // 25..29
    "PRD",  "PST", "RCVR", "RCVR", "RBD", // 30..34
    "RBD",  "SVE", "SVE",  "SCRS", "SCRS", // 35..39
    "SVE",  "SVE", "TLP",  "TLP", "WA",  // 40..44
    "WA",   "WS",  "WS",   "",    "",    // 45..49
    "WS",   "WS",  "",     "",    "",    // 50..54
    "",     "OOR", "BS",   "ICG", "CHK", // 55..59
    "CHK",  "SLP", "SLP",                // 60..62
}};

// Returns an empty view for any `n` outside 0..iconCount-1, including negative values.
std::string_view iconName(int n) {
    return (n >= 0 && n < iconCount) ? iconNames[static_cast<std::size_t>(n)] : std::string_view{};
}

// The result is empty both for an out-of-range `n` and for icons that show no card's play, such as
// 28 or 52.
std::string_view iconCardCode(int n) {
    return (n >= 0 && n < iconCount) ? iconCards[static_cast<std::size_t>(n)] : std::string_view{};
}

// A linear search over the names: the first icon whose name matches exactly is returned, and
// nullopt if none matches.
std::optional<int> iconOfName(std::string_view name) {
    for (int n = 0; n < iconCount; ++n)
        if (iconNames[static_cast<std::size_t>(n)] == name) return n;
    return std::nullopt;
}

// Negative or too-large values of `n` give an empty view rather than indexing the array.
std::string_view backToken(int n) {
    return (n >= 0 && n < cardBackCount) ? backTokens[static_cast<std::size_t>(n)] : std::string_view{};
}

} // namespace rondor::art
