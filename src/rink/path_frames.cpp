#include "rink/path_frames.h"

#include "core/rink_layout.h"
#include "platform/cue_names.h"

#include <algorithm>
#include <span>

namespace rondor::paths {

namespace {

constexpr double W = rink_layout::rinkWidth, H = rink_layout::rinkHeight;
constexpr double figure = 855; // the carrier's picture

struct Key {
    int frame;
    double left, top, size;
    bool shown = true;
};

struct CarrierKey {
    int frame;
    double left, top;
    int iconLeft, iconRight; // the play going left, going right
};

// ---- the shapes, for the play going to the left end -----------------------------------------
// The left goal line is at 600, the net behind it from 1560 to 2040 high; the
// boards run round at 40 from the picture's edges with rounded corners.

// The hit on the post: the puck rings off the near post and drops in the crease.
constexpr Key hitPostLeft[] = {{20, 660, 1920, 80},  {21, 680, 2000, 105}, {22, 690, 2060, 135},
                               {23, 740, 2160, 150}, {24, 800, 2280, 165}, {25, 840, 2400, 165},
                               {28, 840, 2400, 165}};
constexpr Key hitPostRight[] = {{20, 7300, 2040, 80},  {21, 7260, 2080, 105}, {22, 7220, 2160, 135},
                                {23, 7160, 2260, 150}, {24, 7100, 2360, 165}, {25, 7050, 2420, 165},
                                {26, 7000, 2500, 165}, {28, 7000, 2500, 165}};

// The blocked shot: from the point at the net, struck down by a skater in the
// slot at frame 22, and up off him towards the boards (the flight follows).
constexpr Key blockedShot[] = {{20, 2500, 1650, 195}, {22, 1620, 1720, 195}, {23, 1720, 1450, 180},
                               {25, 1900, 1000, 165}};
// The rebound: in at the goalie's pads, and back out low and far into the slot.
constexpr Key rebound[] = {{20, 1900, 1650, 195}, {23, 720, 1720, 150}, {24, 760, 1800, 165},
                           {27, 1100, 2150, 195}, {31, 1500, 2450, 185}, {35, 1750, 2600, 170},
                           {40, 1880, 2650, 165}};
// The miss: wide of the top post, off the end boards and up round the corner.
constexpr Key missHigh[] = {{20, 2000, 1300, 195}, {24, 620, 1180, 185}, {27, 150, 1000, 175},
                            {30, 200, 650, 170},   {34, 480, 300, 165},  {40, 1000, 140, 165}};
// The save: the puck shrinks into the glove high, or onto the pad low, and stays.
constexpr Key saveGlove[] = {{20, 2200, 1450, 195}, {24, 1200, 1520, 160}, {26, 800, 1560, 120},
                             {28, 700, 1580, 90},   {33, 690, 1585, 75}};
constexpr Key savePad[] = {{20, 2200, 2050, 195}, {24, 1200, 1960, 160}, {26, 800, 1910, 120},
                           {28, 700, 1890, 90},   {33, 690, 1885, 75}};
// The dump from the neutral zone: lobbed from the red line deep into the end,
// high (bigger) at the top of its lob.
constexpr Key dumpTop[] = {{19, 3700, 700, 150}, {22, 2500, 420, 195}, {24, 1600, 250, 180}, {26, 950, 200, 160}};
constexpr Key dumpMid[] = {{19, 3700, 1700, 150}, {22, 2500, 1500, 195}, {24, 1600, 1300, 180}, {26, 1000, 1150, 160}};
// The dump in the attacking end: round the boards behind the net and out of
// sight, or across the zone from one side to the other corner.
constexpr Key dumpAround[] = {{19, 2600, 200, 180}, {21, 1700, 110, 180}, {23, 900, 160, 175},
                              {24, 520, 330, 175},  {25, 250, 700, 170},  {26, 130, 1300, 170},
                              {27, 130, 2150, 170}, {28, 250, 2800, 170}, {29, 550, 3200, 175},
                              {30, 1000, 3370, 180}};
constexpr Key dumpAcross[] = {{19, 2600, 350, 195}, {23, 1900, 1300, 190}, {27, 1300, 2400, 180}, {30, 1000, 2950, 175}};
// Icing: shot from behind the red line the whole length of the ice, past the
// goal line and round behind the net, where it stops.
constexpr Key icingTop[] = {{19, 5000, 1500, 195}, {26, 3600, 1050, 195}, {34, 2000, 550, 195},
                            {40, 1000, 250, 190},  {44, 520, 330, 185},   {47, 250, 700, 180},
                            {50, 140, 1200, 175},  {53, 140, 1450, 170},  {56, 150, 1500, 170}};
// Over the glass: the puck rises (comes nearer, grows) and leaves the ice.
constexpr Key outOfRink[] = {{19, 1700, 1200, 120}, {22, 1300, 600, 165}, {24, 1100, 250, 195},
                             {25, 1000, 60, 195},   {26, 1000, 60, 195, false}};
constexpr Key outOfRinkFromZone[] = {{19, 1300, 2100, 120}, {22, 1500, 2800, 165}, {24, 1600, 3250, 195},
                                     {25, 1650, 3420, 195}, {26, 1650, 3420, 195, false}};
constexpr Key outOfRinkNeutral[] = {{19, 3500, 1500, 120}, {22, 3000, 800, 165}, {24, 2750, 350, 195},
                                    {25, 2650, 80, 195},   {26, 2650, 80, 195, false}};
constexpr Key outOfRinkRebound[] = {{19, 760, 1700, 120}, {21, 600, 1200, 150}, {23, 400, 600, 185},
                                    {24, 300, 300, 195},  {25, 220, 80, 195},   {26, 220, 80, 195, false}};
// The missed pass: behind its man and off the boards, or ahead of him down the
// middle, slowing.
constexpr Key missedPassTop[] = {{20, 3100, 900, 195},  {23, 2200, 600, 195},  {25, 1650, 330, 190},
                                 {26, 1450, 140, 185},  {28, 1250, 260, 180},  {30, 1150, 330, 175}};
constexpr Key missedPassMiddle[] = {{20, 3100, 1750, 195}, {24, 2100, 1700, 195}, {27, 1500, 1550, 185},
                                    {29, 1200, 1450, 175}, {30, 1150, 1430, 175}};
constexpr Key missedPassNeutralTop[] = {{20, 5000, 900, 195},  {23, 4200, 600, 195},  {25, 3750, 330, 190},
                                        {26, 3550, 140, 185},  {28, 3350, 260, 180},  {30, 3250, 330, 175}};
constexpr Key missedPassNeutralMiddle[] = {{20, 5000, 1750, 195}, {24, 4100, 1700, 195}, {27, 3600, 1550, 185},
                                           {29, 3350, 1450, 175}, {30, 3300, 1430, 175}};
// The goal: from the slot over the goal line into the back of the net.
constexpr Key goal[] = {{20, 2000, 1500, 195}, {25, 1100, 1620, 185}, {28, 700, 1680, 165},
                        {30, 520, 1700, 145},  {33, 430, 1710, 120},  {35, 420, 1712, 115}};

// The carriers: the shooter, the goalie, the skater who blocks or dumps.
constexpr CarrierKey hitPostCarrier[] = {{20, 600, 1100, 12, 13}};
constexpr CarrierKey hitPostCarrierRight[] = {{20, 6520, 1100, 13, 13}};
constexpr CarrierKey blockedShotCarrier[] = {{20, 1250, 1300, 0, 57}};
constexpr CarrierKey reboundCarrier[] = {{20, 600, 950, 35, 34}};
constexpr CarrierKey missCarrier[] = {{20, 2300, 800, 19, 18}};
constexpr CarrierKey saveCarrier[] = {{20, 300, 1300, 36, 37}};
constexpr CarrierKey dumpNeutralCarrier[] = {{19, 3900, 500, 7, 8}};
constexpr CarrierKey dumpOffenceCarrier[] = {{19, 2700, 300, 9, 10}};
constexpr CarrierKey icingCarrier[] = {{19, 5100, 1100, 58, 14}};
constexpr CarrierKey missedPassCarrier[] = {{20, 1700, 750, 17, 17}};
constexpr CarrierKey missedPassNeutralCarrier[] = {{20, 3700, 750, 17, 17}};
constexpr CarrierKey goalCarrier[] = {{20, 2100, 1000, 39, 38}};

struct Shape {
    PathName name;
    int variant;           // 0: either variant
    std::span<const Key> keys;
    bool flipped;          // drawn upside down (the bottom lane of a top-lane shape)
    bool towardsRight;     // mirrored about the rink's middle
    std::span<const CarrierKey> carrier;
};

// clang-format off
const Shape shapes[] = {
    {PathName::HPLft, 0, hitPostLeft, false, false, hitPostCarrier},
    {PathName::HPRght, 0, hitPostRight, false, false, hitPostCarrierRight},
    {PathName::BSLft, 0, blockedShot, false, false, blockedShotCarrier},
    {PathName::BSRght, 0, blockedShot, false, true, blockedShotCarrier},
    {PathName::RbndLft, 0, rebound, false, false, reboundCarrier},
    {PathName::RbndRght, 0, rebound, false, true, reboundCarrier},
    {PathName::MNLftA, 1, missHigh, false, false, missCarrier},
    {PathName::MNLftA, 2, missHigh, true, false, missCarrier},
    {PathName::MNRghtB, 1, missHigh, false, true, missCarrier},
    {PathName::MNRghtB, 2, missHigh, true, true, missCarrier},
    {PathName::SaveLft, 1, saveGlove, false, false, saveCarrier},
    {PathName::SaveLft, 2, savePad, false, false, saveCarrier},
    {PathName::SaveRght, 1, saveGlove, false, true, saveCarrier},
    {PathName::SaveRght, 2, savePad, false, true, saveCarrier},
    {PathName::DNZLftTop, 0, dumpTop, false, false, dumpNeutralCarrier},
    {PathName::DNZLftMid, 0, dumpMid, false, false, dumpNeutralCarrier},
    {PathName::DNZLftBtm, 0, dumpTop, true, false, dumpNeutralCarrier},
    {PathName::DNZRghtTop, 0, dumpTop, false, true, dumpNeutralCarrier},
    {PathName::DNZRghtMid, 0, dumpMid, false, true, dumpNeutralCarrier},
    {PathName::DNZRghtBtm, 0, dumpTop, true, true, dumpNeutralCarrier},
    {PathName::DOZciLeft, 0, dumpAround, false, false, dumpOffenceCarrier},
    {PathName::DOZciRght, 0, dumpAround, false, true, dumpOffenceCarrier},
    {PathName::DOZ0to10tp, 0, dumpAcross, false, false, dumpOffenceCarrier},
    {PathName::DOZ0to10Btm, 0, dumpAcross, true, false, dumpOffenceCarrier},
    {PathName::DOZTop10to0, 0, dumpAcross, false, true, dumpOffenceCarrier},
    {PathName::DOZBtm10to0, 0, dumpAcross, true, true, dumpOffenceCarrier},
    {PathName::IcingLeft, 1, icingTop, false, false, icingCarrier},
    {PathName::IcingLeft, 2, icingTop, true, false, icingCarrier},
    {PathName::IcingRight, 1, icingTop, false, true, icingCarrier},
    {PathName::IcingRight, 2, icingTop, true, true, icingCarrier},
    {PathName::OORLft, 0, outOfRink, false, false, {}},
    {PathName::OORRght, 0, outOfRink, false, true, {}},
    {PathName::OORLftFrDZ, 0, outOfRinkFromZone, false, false, {}},
    {PathName::OORRghtFrDZ, 0, outOfRinkFromZone, false, true, {}},
    {PathName::OORNZfrLft, 0, outOfRinkNeutral, false, false, {}},
    {PathName::OORNZfrRght, 0, outOfRinkNeutral, false, true, {}},
    {PathName::OORNZfrLft2, 0, outOfRinkNeutral, true, false, {}},
    {PathName::OORNZfrRght2, 0, outOfRinkNeutral, true, true, {}},
    {PathName::OORRbdLft, 0, outOfRinkRebound, false, false, {}},
    {PathName::OORRbdRght, 0, outOfRinkRebound, false, true, {}},
    {PathName::MPLftTp, 0, missedPassTop, false, false, missedPassCarrier},
    {PathName::MPLftCtr, 0, missedPassMiddle, false, false, missedPassCarrier},
    {PathName::MPRghtTp, 0, missedPassTop, false, true, missedPassCarrier},
    {PathName::MPRghtCtr, 0, missedPassMiddle, false, true, missedPassCarrier},
    {PathName::MPRghtBtm, 0, missedPassTop, true, true, missedPassCarrier},
    {PathName::MPNZTpLft, 0, missedPassNeutralTop, false, false, missedPassNeutralCarrier},
    {PathName::MPNZCtrLft, 0, missedPassNeutralMiddle, false, false, missedPassNeutralCarrier},
    {PathName::MPNZCtrRght, 0, missedPassNeutralMiddle, false, true, missedPassNeutralCarrier},
    {PathName::MPNZBtm, 0, missedPassNeutralTop, true, true, missedPassNeutralCarrier},
    {PathName::ScresLft, 0, goal, false, false, goalCarrier},
    {PathName::ScresRght, 0, goal, false, true, goalCarrier},
};
// clang-format on

const Shape* shapeOf(PathName name, int variant) {
    for (const Shape& s : shapes)
        if (s.name == name && (s.variant == 0 || s.variant == variant)) return &s;
    // A variant the shape does not have plays its first.
    for (const Shape& s : shapes)
        if (s.name == name) return &s;
    return nullptr;
}

PuckFrame placed(const Shape& s, int frame, double left, double top, double size, bool shown) {
    if (s.flipped) top = H - top - size;
    if (s.towardsRight) left = W - left - size;
    return {frame, left, top, size, shown};
}

} // namespace

std::vector<PuckFrame> puckFrames(PathName name, int variant) {
    std::vector<PuckFrame> out;
    const Shape* s = shapeOf(name, variant);
    if (!s || s->keys.empty()) return out;
    const auto& keys = s->keys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Key& a = keys[i];
        out.push_back(placed(*s, a.frame, a.left, a.top, a.size, a.shown));
        if (i + 1 == keys.size()) break;
        const Key& b = keys[i + 1];
        // The frames between two keys lie on the straight line between them.
        for (int f = a.frame + 1; f < b.frame; ++f) {
            const double t = double(f - a.frame) / (b.frame - a.frame);
            out.push_back(placed(*s, f, a.left + (b.left - a.left) * t, a.top + (b.top - a.top) * t,
                                 a.size + (b.size - a.size) * t, a.shown));
        }
    }
    return out;
}

std::vector<CarrierFrame> carrierFrames(PathName name, int variant) {
    std::vector<CarrierFrame> out;
    const Shape* s = shapeOf(name, variant);
    if (!s) return out;
    for (const CarrierKey& k : s->carrier) {
        double top = k.top;
        if (s->flipped) top = H - top - figure;
        out.push_back({k.frame, s->towardsRight ? W - k.left - figure : k.left, top,
                       s->towardsRight ? k.iconRight : k.iconLeft});
    }
    return out;
}

CheckFrame checkFrame(int frame, Point2 opponent, Point2 checker, bool towardsRight) {
    const int k = std::clamp(frame, checkFirstFrame, checkLastFrame) - checkFirstFrame; // 0 .. 11
    // Knocked towards the nearer side boards, and on the way the play went.
    const double upOrDown = opponent.top + figure / 2 < H / 2 ? -1.0 : 1.0;
    const double along = towardsRight ? 1.0 : -1.0;
    // Fast at the hit, slowing as he hits the boards.
    const double push = 70.0 * k - 2.5 * k * k;
    CheckFrame f{};
    // The man hit flies off; the checker, his shoulder in, rides after him.
    f.opponent = {opponent.left + along * push * 1.2, std::clamp(opponent.top + upOrDown * push, -200.0, H - figure + 200)};
    f.checker = {checker.left + along * push * 0.4, std::clamp(checker.top + upOrDown * push * 0.3, -200.0, H - figure + 200)};
    // The puck pops off his stick and slides back the way the checker came.
    const double stick = figure / 2 - 97;
    f.puck = {std::clamp(opponent.left + stick - along * 110.0 * k, 60.0, W - 255),
              std::clamp(opponent.top + figure - 200 - upOrDown * 40.0 * k, 60.0, H - 255)};
    f.blink = k % 2 == 1 && k < 8;
    return f;
}

std::string_view outOfRinkWhistle(PathName name) {
    if (name == PathName::OORLftFrDZ || name == PathName::OORRghtFrDZ) return cues::VskICG;
    if (name == PathName::OORNZfrLft || name == PathName::OORNZfrRght || name == PathName::OORNZfrLft2 ||
        name == PathName::OORNZfrRght2)
        return cues::VskTLP;
    return cues::VskOS;
}

} // namespace rondor::paths
