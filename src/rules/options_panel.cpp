#include "rules/options_panel.h"

#include "cards/catalogue.h"

#include <algorithm>

namespace rondor {

OptionsPanel optionsPanelRows(const NextOptions& options) {
    using namespace options_panel;
    OptionsPanel panel;
    panel.rowCount = std::clamp(options.rowCount, 0, maxPanelRows);
    // With nothing to offer the frame keeps its one-row size: the title and its
    // line over an empty panel.
    panel.frameHeight = frameHeights[static_cast<std::size_t>(std::max(panel.rowCount, 1) - 1)];

    for (int i = 0; i < maxPanelRows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        OptionsPanelRow& row = panel.rows[at];
        row.labelLeft = rowPlaces[at].labelLeft;
        row.labelTop = rowPlaces[at].labelTop;
        row.iconLeft = rowPlaces[at].iconLeft;
        row.iconTop = rowPlaces[at].iconTop;
        row.caption = hiddenCaption;
        row.icon = blankIcon;
        if (i < panel.rowCount) {
            const OptionRow& filled = options.rows[at];
            row.card = filled.card;
            row.icon = filled.icon;
            row.caption = filled.card == penaltyGroupRow ? penaltyCaption : playName(filled.card);
        }
        // A row shows its label unless it reads "Hide", its icon unless it is the blank marker.
        row.labelVisible = row.caption != hiddenCaption;
        row.iconVisible = row.icon != blankIcon;
    }
    return panel;
}

} // namespace rondor
