/*
 * Builds the "Prochaines Options" panel's controls on the rink window and connects them to the
 * pure option tables. Running a table gathers the match state through input() and current(), calls
 * the table, and passes any changed result to apply. apply writes the entries and readiness into
 * the rink state, carries out the zone marker, centre-ice face-off and mirror labels, then hands
 * the list to fillPanel, which lays out the rows and the frame height. held_ keeps the last list
 * laid out, so current() can return its rows while entries and readiness always come from the
 * state. After each table run, the hand-over the table asked for is carried out, whether or not
 * the list changed.
 */
#include "rules/options_panel_view.h"

#include "art/picture_catalogue.h"
#include "core/rink_layout.h"
#include "core/tokens.h"

#include <algorithm>
#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

namespace op = options_panel;

constexpr const char* frameName = FrameNextOps;
constexpr const char* titleName = "LblTtlNxtOps";
constexpr const char* lineName = "LineNxtOps";
constexpr const char* rowLabelName = "LblOpsNxt1";
constexpr const char* rowIconName = ImgNxtOppz;
constexpr const char* mirrorLabelName = LblNextOps;
constexpr const char* carrierName = ImgJoueur;

// Where the panel stands until a refusal or the deck places it: under the
// scoreboard, as the deck click opens it.
constexpr double restingLeft = 4520;
constexpr double restingTop = 1960;
constexpr double titleWidth = 2160, titleHeight = 255;
// A row label is as wide as its text: about 85 twips a letter in 8.25 bold.
constexpr double letterWidth = 85;
constexpr double rowHeight = 195;
// A long play name moves left so as not to run under its icon, never past this margin.
constexpr double labelMargin = 60;
constexpr double iconGap = 40;

// Letters, not bytes: the play names carry accents.
int letterCount(std::string_view text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte accented
    // letter counts once: "é" adds 1, not 2.
    int n = 0;
    for (const char ch : text)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

NextOptionsPanel::NextOptionsPanel(RinkContext& ctx) : ctx_(ctx) {}

void NextOptionsPanel::build() {
    Window& w = ctx_.window;
    Control& frame = w.add(ControlKind::Frame, frameName);
    // The frame starts hidden at the one-row height; fillPanel resizes it for each list, and
    // showAt and hide toggle it.
    frame.move(restingLeft, restingTop, op::frameWidth, op::frameHeights[0]);
    frame.setBackColor(op::frameBackColour).setBorderStyle(0).setVisible(false);

    Control& title = w.add(ControlKind::Label, titleName);
    title.setContainer(&frame);
    title.move(op::titleLeft, op::titleTop, titleWidth, titleHeight);
    title.setCaption(std::string(op::titleCaption)).setForeColor(op::titleColour).setBackTransparent(true);
    title.setFont(Font{std::string(op::titleFont), op::titleFontSize, op::titleBold, false});

    Control& line = w.add(ControlKind::Line, lineName);
    line.setContainer(&frame);
    line.setLine(op::lineX1, op::lineY1, op::lineX2, op::lineY2);
    line.setBorderColor(op::lineColour);

    // Both arrays are indexed 1..maxPanelRows, while rowPlaces is 0-based, hence the i - 1 below.
    w.addArray(ControlKind::Label, rowLabelName, 1, maxPanelRows);
    w.addArray(ControlKind::Picture, rowIconName, 1, maxPanelRows);
    for (int i = 1; i <= maxPanelRows; ++i) {
        const op::RowPlace& at = op::rowPlaces[static_cast<std::size_t>(i - 1)];
        Control& label = w.control(rowLabelName, i);
        label.setContainer(&frame);
        // Each label starts one letter wide; fillPanel resizes it to its caption.
        label.move(at.labelLeft, at.labelTop, letterWidth, rowHeight);
        label.setFont(Font{std::string(op::labelFont), op::labelFontSize, op::labelBold, false});
        label.setForeColor(op::labelColour).setBackTransparent(true).setAlignment(Alignment::Center);
        label.setCaption(std::string(op::hiddenCaption)).setVisible(false);
        Control& icon = w.control(rowIconName, i);
        icon.setContainer(&frame);
        icon.move(at.iconLeft, at.iconTop, op::iconWidth, op::iconHeight);
        icon.setStretch(true).setPicture(art::iconKey(blankIcon)).setVisible(false);
    }

    w.addProcedure("BuildNextOptions", [this] { BuildNextOptions(); });
    w.addProcedure("BuildAnswerOptions", [this] { BuildAnswerOptions(); });
    w.addProcedure("BuildFollowUpOptions", [this] { BuildFollowUpOptions(); });
}

NextOptionsInput NextOptionsPanel::input() const {
    const RinkState& r = ctx_.rink;
    NextOptionsInput in;
    in.playedCardNumber = r.playedCardNumber;
    in.previousCardCode = r.previousCardCode;
    in.turnSide = r.turnSide;
    in.lastPlaySide = r.lastPlaySide;
    in.puckZone = r.puckZone;
    in.previousPuckZone = r.previousPuckZone;
    in.puckPlace = r.puckPlace;
    in.puckPathName = r.puckPathName;
    in.savedPathName = r.savedPathName;
    in.periodParity = ctx_.program.periodParity;
    in.penaltyState = tokenText(r.penaltyState);
    in.penaltyStep = r.penaltyStep;
    // The carrier's left is read from the live control and truncated to int.
    in.ImgJoueurLeft = static_cast<int>(ctx_.c(carrierName).left());
    in.computerPlayState = tokenText(r.computerPlayState);
    in.computerStepStarted = r.computerStepStarted;
    in.current = current();
    return in;
}

NextOptions NextOptionsPanel::current() const {
    // Others write the list too (a face-off only after a stoppage, a penalty),
    // so the entries always come from the state; the rows are the panel's.
    NextOptions now = held_;
    // Only indices 1 to 16 are copied; index 0 keeps whatever held_ has there.
    for (int i = 1; i <= 16; ++i)
        now.entries[static_cast<std::size_t>(i)] = ctx_.rink.nextOptions[static_cast<std::size_t>(i)];
    now.optionsReady = static_cast<std::uint8_t>(ctx_.rink.optionsReady.value());
    // The one-shot requests are cleared, so a held list never carries a zone marker, centre
    // face-off or mirror count into a comparison or a later fillPanel.
    now.zoneMarker = ZoneMarker::none;
    now.handOver = HandOver::None;
    now.faceOffToCentre = false;
    now.mirroredEntries = 0;
    return now;
}

void NextOptionsPanel::BuildNextOptions() {
    build(&rondor::BuildNextOptions);
}
void NextOptionsPanel::BuildAnswerOptions() {
    build(&rondor::BuildAnswerOptions);
}
void NextOptionsPanel::BuildFollowUpOptions() {
    build(&rondor::BuildFollowUpOptions);
}

void NextOptionsPanel::build(NextOptions (*table)(const NextOptionsInput&)) {
    const NextOptionsInput in = input();
    const NextOptions built = table(in);
    // Where the tables computed nothing (the list is built already, or the
    // computer serves a penalty on its own turn) the list and its rows stay as
    // they are, even where someone else wrote the rows on the panel.
    const bool unchanged = built.entries == in.current.entries &&
                           built.optionsReady == in.current.optionsReady && built.rows == in.current.rows &&
                           built.rowCount == in.current.rowCount && built.zoneMarker == ZoneMarker::none &&
                           !built.faceOffToCentre && built.mirroredEntries == 0;
    if (!unchanged) apply(built);
    // Runs whether or not the list changed, so a table that computed nothing can still pass the
    // turn on.
    handOver(built.handOver);
}

void NextOptionsPanel::apply(const NextOptions& options) {
    RinkState& r = ctx_.rink;
    for (int i = 1; i <= 16; ++i)
        r.nextOptions[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(options.entries[static_cast<std::size_t>(i)]);
    r.optionsReady = options.optionsReady;
    if (options.zoneMarker != ZoneMarker::none) setCarrierZone(ctx_.window, ctx_.rink, options.zoneMarker);
    if (options.faceOffToCentre) {
        // A penalty shot saved: the next face-off is at centre ice.
        r.faceOffCentre = true;
        r.faceOffLeft = false;
        r.faceOffRight = false;
    }
    // At most ten mirror labels are written, however large mirroredEntries is. Each entry becomes
    // its decimal text (17 becomes "17") and is kept both on the control and in the state mirror.
    for (int i = 1; i <= options.mirroredEntries && i <= 10; ++i) {
        std::string text = std::to_string(options.entries[static_cast<std::size_t>(i)]);
        ctx_.c(mirrorLabelName, i).setCaption(text);
        r.mirror.LblNextOps[static_cast<std::size_t>(i)] = std::move(text);
    }
    // fillPanel also stores the list in held_, so the next current() reports these rows.
    fillPanel(options);
}

void NextOptionsPanel::fillPanel(const NextOptions& options) {
    held_ = options;
    const OptionsPanel panel = optionsPanelRows(options);
    Window& w = ctx_.window;
    for (int i = 1; i <= maxPanelRows; ++i) {
        const OptionsPanelRow& row = panel.rows[static_cast<std::size_t>(i - 1)];
        Control& label = w.control(rowLabelName, i);
        label.setCaption(std::string(row.caption));
        // Width is 85 twips a letter, with at least one letter. For example, "Carte PUNITION" has
        // 14 letters, giving a width of 1190. In row 1 the icon is at 2025, so 2025 - 40 - 1190 =
        // 795, which is below 840: the label moves left to 795. It never goes past the 60 margin.
        const double width = letterWidth * std::max(1, letterCount(row.caption));
        const double left =
            std::max(labelMargin, std::min<double>(row.labelLeft, row.iconLeft - iconGap - width));
        label.move(left, row.labelTop, width, rowHeight);
        label.setVisible(row.labelVisible);
        Control& icon = w.control(rowIconName, i);
        icon.setPicture(art::iconKey(row.icon));
        icon.move(row.iconLeft, row.iconTop, row.iconWidth, row.iconHeight);
        icon.setVisible(row.iconVisible);
    }
    // The height comes from the filled row count, clamped to 1..5 by optionsPanelRows, so an empty
    // list keeps the one-row height.
    w.control(frameName).setHeight(panel.frameHeight);
}

void NextOptionsPanel::setFaceOffOnly(int ready) {
    // The sixteen state entries are set to faceOffNumber directly. The panel rows come from
    // FaceOffOnlyOptions, but its one-shot requests and hand-over are not acted on, since apply is
    // bypassed.
    const NextOptions faceOff = FaceOffOnlyOptions(static_cast<std::uint8_t>(ready));
    RinkState& r = ctx_.rink;
    for (int i = 1; i <= 16; ++i)
        r.nextOptions[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(faceOffNumber);
    r.optionsReady = ready;
    fillPanel(faceOff);
}

void NextOptionsPanel::clearRows() {
    // The entries and readiness stay as the state holds them; only the rows empty, and the frame
    // falls back to the one-row height.
    NextOptions empty = current();
    empty.rows = {};
    empty.rowCount = 0;
    fillPanel(empty);
}

void NextOptionsPanel::showAt(double left, double top) {
    // showOptionsPanel hands back the frame control, which is then moved and raised above the
    // other controls.
    showOptionsPanel(ctx_.window, ctx_.rink, true).move(left, top).bringToFront();
}

void NextOptionsPanel::hide() {
    showOptionsPanel(ctx_.window, ctx_.rink, false);
}

// The answer comes from the rink state's flag, not from the frame's own visibility.
bool NextOptionsPanel::shown() const {
    return ctx_.rink.pieces.optionsPanelShown;
}

void NextOptionsPanel::handOver(HandOver handOver) {
    switch (handOver) {
    case HandOver::PromptPlayerTurn:
        ctx_.turn().PromptPlayerTurn();
        break;
    case HandOver::ComputerAnswer:
        ctx_.computer().ComputerAnswer();
        break;
    // A table that asks for nothing leaves the turn where it is.
    case HandOver::None:
        break;
    }
}

} // namespace rondor
