// Every text reads: each label a screen shows, painted by the skin, stands out
// from what lies behind it by a contrast ratio of at least 4.5 (the sRGB
// relative luminances, as accessibility guidelines measure text).
//
// What lies behind a label: its own back colour when it paints one; otherwise
// the colour that covers most of the part of its box where the text is inked,
// on the painted screen, leaving out the text's own colour (the window's back
// colour, a frame, a button's face or the ice, whatever the skin drew there).
// Over a picture of many colours that is the picture's main colour there, not
// its lightest or darkest spot. A disabled
// label is painted grey on purpose and is left out, as the guidelines leave
// out controls that cannot be used. The drawn colours (the line-up advice's
// five levels, the clock's twenty-six) are each measured where they show.

#include "console/console.h"
#include "core/lifecycle.h"
#include "core/lineup.h"
#include "core/rink_layout.h"
#include "core/window_names.h"
#include "platform/colour.h"
#include "qt/stage.h"
#include "settle.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace rondor {
namespace {

Colour colourOf(QRgb p) {
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

// Colours fall in bins of 16 levels a channel; the bin of a colour.
int binOf(Colour c) {
    return (redOf(c) >> 4) | ((greenOf(c) >> 4) << 4) | ((blueOf(c) >> 4) << 8);
}

// The colour behind a label, as described at the top.
Colour backgroundOf(const Control& label, const QImage& screen, const QRect& box) {
    if (!label.backTransparent()) return label.backColor();
    struct Bin {
        int count = 0;
        long r = 0, g = 0, b = 0;
    };
    std::map<int, Bin> bins;
    const int textBin = binOf(label.foreColor());
    QRect r = box.intersected(screen.rect());
    // Where the text is inked (a caption on a button stands on the button's
    // face, a short text in a wide box on a part of it): its pixels' bounds,
    // a little wider.
    QRect ink;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (binOf(colourOf(screen.pixel(x, y))) == textBin) ink |= QRect(x, y, 1, 1);
    if (!ink.isEmpty()) r = ink.adjusted(-2, -2, 2, 2).intersected(r);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const Colour c = colourOf(screen.pixel(x, y));
            if (binOf(c) == textBin) continue;
            Bin& bin = bins[binOf(c)];
            ++bin.count;
            bin.r += redOf(c);
            bin.g += greenOf(c);
            bin.b += blueOf(c);
        }
    const Bin* most = nullptr;
    for (const auto& [key, bin] : bins)
        if (!most || bin.count > most->count) most = &bin;
    if (!most) return label.foreColor(); // nothing but text: it cannot be told from itself
    return rgb(int(most->r / most->count), int(most->g / most->count), int(most->b / most->count));
}

struct Screen {
    const char* name;
    const char* script;
    const char* window; // the window in front, whose labels are measured
};

// The moments a player sees: the menu before a name is typed, the parade
// with the line-up advice, a dealt match, the intermission.
const Screen screens[] = {
    {"the menu", R"(start
wait 20000
click Form1.Option1Agree
click Form1.LblLtsPlay
wait 5000
)",
     window_names::menu},
    {"the parade with the line-up advice", R"(start
enter
wait 40000
click HockeyRDForm.LblShuffle
wait 7000
set starCategory starDEF
call ShuffleDeck
wait 300
)",
     window_names::rink},
    {"a dealt match", R"(start
enter
wait 40000
click HockeyRDForm.LblShuffle
wait 30000
click HockeyRDForm.lblPlayerDeal
wait 20000
)",
     window_names::rink},
    {"the intermission", R"(start
enter
wait 40000
click HockeyRDForm.LblShuffle
wait 30000
click HockeyRDForm.lblPlayerDeal
wait 20000
call EndPeriod
wait 6000
)",
     window_names::intermission},
};

class TextContrast : public ::testing::TestWithParam<Screen> {};

TEST_P(TextContrast, EveryLabelReachesFourAndAHalfOnWhatIsBehindIt) {
    const Screen& s = GetParam();
    ConsoleOptions options;
    options.seed = 7;
    ConsoleSession session(options);
    std::istringstream script(s.script);
    std::ostringstream out, err;
    ASSERT_EQ(session.console.runScript(script, out, err), 0) << err.str();
    Window* window = session.platform.find(s.window);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->visible());

    qt::Stage stage(session.platform);
    stage.resize(1600, 1200);
    stage.show();
    stage.refresh();
    rondor::testing::settle();
    const QImage shot = stage.grab().toImage().convertToFormat(QImage::Format_RGB32);

    std::vector<std::string> faults;
    std::vector<std::string> measured;
    const auto measure = [&](const Control& c, Colour fore, const std::string& what) {
        const QRect box = stage.controlRect(c);
        const Colour back = backgroundOf(c, shot, box);
        const double ratio = contrastRatio(fore, back);
        if (ratio < textContrast) {
            std::ostringstream line;
            line << what << " \"" << c.caption() << "\": " << formatColour(fore) << " on " << formatColour(back)
                 << " = " << ratio;
            faults.push_back(line.str());
        }
    };
    for (const auto& owned : window->controls()) {
        const Control& c = *owned;
        if (c.kind() != ControlKind::Label || !c.shown() || !c.effectivelyEnabled()) continue;
        if (c.caption().find_first_not_of(" \r\n") == std::string::npos) continue;
        if (stage.controlRect(c).intersected(shot.rect()).isEmpty()) continue;
        measured.push_back(c.address());
        measure(c, c.foreColor(), c.address());
    }
    // The colours drawn for a label are measured where that label shows.
    for (const auto& owned : window->controls()) {
        const Control& c = *owned;
        if (!c.shown() || c.caption().empty()) continue;
        if (c.name() == rink_controls::Lbl5ChoixLineup && c.index() <= 5)
            for (int level = 1; level <= 5; ++level)
                measure(c, levelColour(level), c.address() + " at level " + std::to_string(level));
        if (c.name() == rink_controls::LblTime)
            for (Colour clock : lifecycle_tables::clockColours)
                measure(c, clock, c.address() + " in the clock colour " + formatColour(clock));
    }

    std::ostringstream all;
    for (const std::string& f : faults)
        all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << s.name << ":" << all.str();
    EXPECT_GE(measured.size(), 5u) << s.name << ": too few labels on screen to say anything";
}

INSTANTIATE_TEST_SUITE_P(Screens, TextContrast, ::testing::ValuesIn(screens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             std::string n;
                             for (char ch : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
                             return n;
                         });

} // namespace
} // namespace rondor
