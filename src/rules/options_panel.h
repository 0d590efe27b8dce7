#pragma once
// The "Prochaines Options" panel beside the player's hand, as data: which rows it
// shows for an option list, where they stand and how tall the frame is. The rink
// window only copies this into its controls.

#include "platform/colour.h"
#include "rules/next_options.h"

#include <array>
#include <string_view>

namespace rondor {

namespace options_panel {
// The borderless frame `FrameNextOps`.
inline constexpr Colour frameBackColour = 0x000000C0;
inline constexpr int frameWidth = 2895;

// The title `LblTtlNxtOps` and the green line under it.
inline constexpr std::string_view titleCaption = "Prochaines Options";
inline constexpr Colour titleColour = 0x0000FF00;
inline constexpr std::string_view titleFont = "MS Sans Serif";
inline constexpr double titleFontSize = 9.75;
inline constexpr bool titleBold = true;
inline constexpr int titleLeft = 75;
inline constexpr int titleTop = 0;
inline constexpr int lineX1 = 120, lineY1 = 240, lineX2 = 2160, lineY2 = 240;
inline constexpr Colour lineColour = 0x0000FF00;

// The row labels `LblOpsNxt1(1..5)`: sized to their text, centred.
inline constexpr Colour labelColour = 0x0000FFFF;
inline constexpr std::string_view labelFont = "MS Sans Serif";
inline constexpr double labelFontSize = 8.25;
inline constexpr bool labelBold = true;

// The row icons `ImgNxtOppz(1..5)`, stretched.
inline constexpr int iconWidth = 375;
inline constexpr int iconHeight = 375;

// A row whose label reads this is hidden.
inline constexpr std::string_view hiddenCaption = "Hide";
// The label of the row that stands for the six penalty cards.
inline constexpr std::string_view penaltyCaption = "Carte PUNITION";

struct RowPlace {
    int labelLeft, labelTop, iconLeft, iconTop;
};
// Rows 1..5 top to bottom; the icons zig-zag left and right of the labels.
inline constexpr std::array<RowPlace, maxPanelRows> rowPlaces{{
    {840, 360, 2025, 285},
    {825, 660, 2385, 600},
    {825, 960, 2025, 885},
    {825, 1260, 2385, 1200},
    {825, 1560, 2040, 1485},
}};
// The frame's height for 1..5 rows filled.
inline constexpr std::array<int, maxPanelRows> frameHeights{680, 1000, 1280, 1575, 1935};
} // namespace options_panel

// One row of the panel, ready to copy into `LblOpsNxt1(i)` and `ImgNxtOppz(i)`.
struct OptionsPanelRow {
    int card = 0;             // card number, `penaltyGroupRow`, or 0 for an unused row
    std::string_view caption; // play name, "Carte PUNITION", or "Hide"
    int icon = blankIcon;     // `ImgHRA(icon)`; the blank marker hides the icon
    bool labelVisible = false;
    bool iconVisible = false;
    int labelLeft = 0, labelTop = 0;
    int iconLeft = 0, iconTop = 0, iconWidth = options_panel::iconWidth,
        iconHeight = options_panel::iconHeight;
};

struct OptionsPanel {
    std::array<OptionsPanelRow, maxPanelRows> rows{}; // all five; unused ones hidden
    int rowCount = 0;
    int frameHeight = 0;
};

// The panel for an option list. An empty list keeps the one-row frame with every
// row hidden, so the title still shows over an empty panel.
OptionsPanel optionsPanelRows(const NextOptions& options);

} // namespace rondor
