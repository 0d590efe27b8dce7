/*
 * Builds and runs the match-record window and the message window, and passes finished matches and
 * record notices to them. BilanWindow lays out a fixed grid of labels once in build. refresh
 * rewrites their captions from a summary of the stored results on each load and whenever the clear
 * question closes. Clearing goes through AskClear, then ConfirmClear or CancelClear, and the
 * commands are disabled while the question frame is up. The window keeps the name of the window it
 * hid; on close it shows that window again or loads the menu. NoticeWindow stacks sentences while
 * it is shown, and Game::tellRecordNotice feeds it the record's and the journal's pending notices.
 */
#include "screens/bilan_window.h"

#include "art/picture_catalogue.h"
#include "platform/cue_names.h"
#include "screens/game.h"
#include "screens/intermission_window.h"
#include "screens/menu_window.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace rondor {

namespace {

// The intermission's look: dark blue, the magenta title strip, cyan and yellow.
using namespace intermission_look;
// Index passed to art::buttonKey for every button picture in this file, the notice window's
// "D'accord" included.
constexpr int restingButton = 4;

constexpr double windowWidth = 9810, windowHeight = 7020;
constexpr double tableLeft = 240, headTop = 450, firstRowTop = 750, rowHeight = 270;
// The total line sits under the eight team rows: 750 + 8 × 270 + 60 = 2970.
constexpr double totalTop = firstRowTop + BilanWindow::teamRows * rowHeight + 60;
// From the total at 2970, the heading of the last matches comes at 3390 and the first match line
// at 3690.
constexpr double lastTitleTop = totalTop + 420, firstLastTop = lastTitleTop + 300, lastHeight = 240;
// With ten match lines the commands come at 3690 + 10 × 240 + 120 = 6210, inside the 7020-high
// window.
constexpr double commandTop = firstLastTop + BilanWindow::lastRows * lastHeight + 120;

// One table column. The label array named here holds one cell per row, and its heading is a
// separate label whose name adds "Ttl".
struct Column {
    const char* name;  // the control array
    const char* title; // its heading
    double left, width;
};
// Lefts are offsets from tableLeft, and each column starts where the one before it ends. The last
// one ends at 7680 + 1680 = 9360, the width that the total rule and the match lines use.
constexpr std::array<Column, 9> columns{{
    {"LblTeam", "Équipe adverse", 0, 2040},
    {"LblPlayed", "Jouées", 2040, 780},
    {"LblWon", "Gagnées", 2820, 780},
    {"LblLost", "Perdues", 3600, 780},
    {"LblDrawn", "Nulles", 4380, 780},
    {"LblFor", "Buts pour", 5160, 900},
    {"LblAgainst", "Buts contre", 6060, 960},
    {"LblStreak", "Série", 7020, 660},
    {"LblLastTen", "10 dernières", 7680, 1680},
}};

// Moves a control and hands it back, so setters can be chained on the same statement.
Control& at(Control& c, double left, double top, double width, double height) {
    c.move(left, top, width, height);
    return c;
}

// The captions of one line of the table.
std::array<std::string, columns.size()> cells(const RecordLine& l) {
    // The last-ten characters are spaced one apart, so three characters "abc" show as "a b c". A
    // line with none shows a dash instead of an empty cell.
    std::string lastTen;
    for (char c : l.lastTen) {
        if (!lastTen.empty()) lastTen += ' ';
        lastTen += c;
    }
    return {l.name,
            std::to_string(l.played),
            std::to_string(l.won),
            std::to_string(l.lost),
            std::to_string(l.drawn),
            std::to_string(l.goalsFor),
            std::to_string(l.goalsAgainst),
            std::to_string(l.longestWinningStreak),
            lastTen.empty() ? std::string("—") : lastTen};
}

} // namespace

namespace bilan_text {

// Only text that isRecordDate accepts is cut; anything else is shown as stored. The day comes from
// characters 8–9, the month from 5–6, the year from 0–3, then hours and minutes from 11–15.
std::string shortDate(const std::string& d) {
    if (!isRecordDate(d)) return d;
    return d.substr(8, 2) + "/" + d.substr(5, 2) + "/" + d.substr(0, 4) + " " + d.substr(11, 5);
}

std::string matchLine(const MatchResult& m) {
    // Starts as the drawn caption, so the drawn case needs no assignment.
    const char* outcome = "Match nul";
    switch (outcomeOf(m)) {
    case MatchOutcome::won: outcome = "Victoire"; break;
    case MatchOutcome::lost: outcome = "Défaite"; break;
    case MatchOutcome::drawn: break;
    }
    return shortDate(m.date) + "  " + m.computerTeam + "  " + std::to_string(m.playerGoals) + " – " +
           std::to_string(m.computerGoals) + "  " + outcome + (m.playerHome ? " à domicile" : " en visite") +
           "  (tirs " + std::to_string(m.playerShots) + "–" + std::to_string(m.computerShots) + ", pénalités " +
           std::to_string(m.playerPenalties) + "–" + std::to_string(m.computerPenalties) + ", " +
           (m.endedBy == PeriodEndWay::deck ? "fin du paquet" : "carte de période") + ")";
}

} // namespace bilan_text

// ---- FrmBilan ----------------------------------------------------------------------------

BilanWindow::BilanWindow(Platform& platform, Game& game) : Window(platform, windowName), game_(game) {
    setCaption("BILAN Rondor");
    setBorderStyle(0);
    setBackColor(windowColour);
    move(0, 0, windowWidth, windowHeight);
    centre();
    build();
    // Every load marks the record open, re-centres the window and refills the table, so matches
    // added since the last showing appear.
    onLoad = [this] {
        game_.state().program.bilanOpen = true;
        centre();
        refresh();
    };
    // Clears the open flag first, then brings back the window the record was opened over.
    onUnload = [this] {
        game_.state().program.bilanOpen = false;
        afterClose();
    };
}

void BilanWindow::build() {
    Control& strip = add(ControlKind::Shape, "ShpTitle");
    at(strip, 0, 0, windowWidth, 300).setFillSolid(true).setFillColor(stripColour).setBorderColor(stripColour);
    Control& title = add(ControlKind::Label, "LblTitle");
    at(title, 360, 30, 7000, 255).setCaption("Rondor    BILAN  des  Parties");
    title.setForeColor(colours::white).setBackTransparent(true).setFontBold(true);

    // The table: headings, a line a computer team, the total.
    for (const Column& c : columns) {
        Control& head = add(ControlKind::Label, std::string(c.name) + "Ttl");
        at(head, tableLeft + c.left, headTop, c.width, 255).setCaption(c.title).setForeColor(colours::green);
        head.setBackTransparent(true).setFontBold(true);
        // Row 0, the total, is placed below the team rows at totalTop, in bold cyan. Rows 1 to 8
        // run down from firstRowTop in yellow.
        for (int row = 0; row <= teamRows; ++row) {
            Control& cell = add(ControlKind::Label, c.name, row);
            at(cell, tableLeft + c.left, row == 0 ? totalTop : firstRowTop + (row - 1) * rowHeight, c.width, 255);
            cell.setForeColor(row == 0 ? cyan : colours::yellow).setBackTransparent(true).setFontBold(row == 0);
            // Only the team-name column has left 0, so names stay left-aligned and every number is
            // centred.
            if (c.left > 0) cell.setAlignment(Alignment::Center);
        }
    }
    Control& rule = add(ControlKind::Line, "LineTotal");
    // Drawn 45 above the total row, across the full 9360 table width.
    rule.setLine(tableLeft, totalTop - 45, tableLeft + 9360, totalTop - 45);
    rule.setBorderColor(darkYellow);

    // The last ten matches.
    Control& lastTitle = add(ControlKind::Label, "LblLastTtl");
    at(lastTitle, tableLeft, lastTitleTop, 4000, 255).setCaption("Les dix dernières parties");
    lastTitle.setForeColor(colours::green).setBackTransparent(true).setFontBold(true);
    for (int k = 1; k <= lastRows; ++k) {
        Control& line = add(ControlKind::Label, "LblLast", k);
        at(line, tableLeft, firstLastTop + (k - 1) * lastHeight, 9360, 240).setFontSize(8.25);
        line.setForeColor(cyan).setBackTransparent(true);
    }

    // The two commands, each on its button picture.
    struct Command {
        const char* picture;
        const char* label;
        const char* caption;
        double left;
    };
    for (const Command& c : {Command{"ImgEffacer", "LblEffacer", "Effacer le bilan", 2400},
                             Command{"ImgRetour", "LblRetour", "Retour", 5700}}) {
        // The picture sits 120 left of and 90 above its label and is larger than it, so the
        // caption lies on the picture.
        at(add(ControlKind::Picture, c.picture), c.left - 120, commandTop - 90, 1740, 480)
            .setPicture(art::buttonKey(restingButton))
            .setStretch(true);
        Control& label = add(ControlKind::Label, c.label);
        at(label, c.left, commandTop, 1500, 300).setCaption(c.caption).setForeColor(colours::blue);
        label.setFontBold(true).setAlignment(Alignment::Center).setBackTransparent(true);
        label.setMousePointer(99).setMouseIcon(art::cursorKey(1));
    }

    // The question before the record is cleared.
    Control& frame = add(ControlKind::Frame, "FrameEffacer");
    at(frame, (windowWidth - 3600) / 2, 2100, 3600, 1700).setCaption("RONDOR  Hockey").setBackColor(colours::black);
    frame.setForeColor(colours::white).setVisible(false);
    // Reparents a control into the question frame, so its coordinates are taken inside the frame
    // and it hides with the frame.
    auto inFrame = [&](Control& c) -> Control& {
        c.setContainer(&frame);
        return c;
    };
    Control& question = inFrame(add(ControlKind::Label, "LblEffacerQuestion"));
    at(question, 120, 300, 3360, 500).setCaption("Effacer tout le bilan ? Les parties jouées seront oubliées.");
    question.setForeColor(colours::yellow).setFontBold(true).setBackTransparent(true).setWordWrap(true);
    question.setAlignment(Alignment::Center);
    for (const auto& [picture, label, caption, left] :
         {std::tuple{"ImgOui", "LblOui", "Oui", 600.0}, std::tuple{"ImgNon", "LblNon", "Non", 2100.0}}) {
        at(inFrame(add(ControlKind::Picture, picture)), left, 1000, 900, 480)
            .setPicture(art::buttonKey(restingButton))
            .setStretch(true);
        Control& answer = inFrame(add(ControlKind::Label, label));
        at(answer, left, 1090, 900, 300).setCaption(caption).setForeColor(colours::blue);
        answer.setFontBold(true).setAlignment(Alignment::Center).setBackTransparent(true);
    }

    // Picture and label share one handler, so a click on either does the same thing.
    control("LblEffacer").onClick = [this](int) { AskClear(); };
    control("ImgEffacer").onClick = control("LblEffacer").onClick;
    control("LblRetour").onClick = [this](int) { Back(); };
    control("ImgRetour").onClick = control("LblRetour").onClick;
    control("LblOui").onClick = [this](int) { ConfirmClear(); };
    control("ImgOui").onClick = control("LblOui").onClick;
    control("LblNon").onClick = [this](int) { CancelClear(); };
    control("ImgNon").onClick = control("LblNon").onClick;
}

// A second request while the record is already open does nothing, and the new origin is not
// hidden.
void BilanWindow::openFrom(Game& game, Window& origin) {
    Platform& p = game.platform();
    if (p.find(windowName)) return; // open already
    // The origin is kept by name, not by reference, so afterClose can look up whether it still
    // exists when the record closes.
    auto& bilan = static_cast<BilanWindow&>(p.load(windowName));
    bilan.origin_ = origin.name();
    origin.hide();
    bilan.show();
    p.playCue(cues::VskMNU);
}

void BilanWindow::refresh() {
    // summariseRecord gets the stored results and the menu's teams; its byTeam lines fill rows 1
    // onwards in the order it returns them.
    const std::vector<std::string> teams(menu_tables::teamsInOrder.begin(), menu_tables::teamsInOrder.end());
    const RecordSummary s = summariseRecord(game_.records().results(), teams);
    for (int row = 0; row <= teamRows; ++row) {
        // Row 0 takes the total, and row k takes byTeam[k - 1] while there is one. Rows past the
        // summary get empty captions and are hidden; with six byTeam lines, rows 7 and 8 are
        // hidden.
        const RecordLine* line = row == 0 ? &s.total
                                 : static_cast<std::size_t>(row) <= s.byTeam.size()
                                     ? &s.byTeam[static_cast<std::size_t>(row - 1)]
                                     : nullptr;
        const auto texts = line ? cells(*line) : std::array<std::string, columns.size()>{};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            Control& cell = control(columns[c].name, row);
            cell.setCaption(texts[c]).setVisible(line != nullptr);
        }
    }
    for (int k = 1; k <= lastRows; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        std::string text;
        // With no matches, the first line says so and the other nine stay blank.
        if (i < s.lastTen.size()) text = bilan_text::matchLine(s.lastTen[i]);
        else if (k == 1) text = "Aucune partie jouée pour l'instant.";
        control("LblLast", k).setCaption(text);
    }
    // Clearing is offered only while there is something to clear. This also decides whether
    // "Effacer" comes back after CancelClear.
    control("LblEffacer").setEnabled(!game_.records().results().empty());
    control("ImgEffacer").setEnabled(!game_.records().results().empty());
}

void BilanWindow::AskClear() {
    // Brought to the front so the frame lies over the table labels.
    control("FrameEffacer").setVisible(true).bringToFront();
    // All four commands are disabled, so only "Oui" and "Non" act while the question is up.
    for (const char* n : {"LblEffacer", "ImgEffacer", "LblRetour", "ImgRetour"})
        control(n).setEnabled(false);
    platform().playCue(cues::VskFrmz);
}

void BilanWindow::ConfirmClear() {
    // The results are cleared first, so the refresh inside CancelClear shows an empty table and
    // leaves "Effacer" disabled.
    game_.records().clear();
    CancelClear();
    // Afterwards, any notice the record or the journal has queued is shown.
    game_.tellRecordNotice();
}

void BilanWindow::CancelClear() {
    control("FrameEffacer").setVisible(false);
    // Only "Retour" is re-enabled here; refresh sets "Effacer" from whether any results remain.
    for (const char* n : {"LblRetour", "ImgRetour"})
        control(n).setEnabled(true);
    refresh();
}

void BilanWindow::Back() { platform().unload(*this); }

// The window it came from comes back, unless the program is ending.
void BilanWindow::afterClose() {
    // Nothing comes back when the whole program is quitting or the platform has ended. The same
    // holds when the record was loaded without openFrom and so has no origin name.
    if (game_.state().program.quittingAll || platform().ended() || origin_.empty()) return;
    // If the origin has been unloaded meanwhile, the main menu is loaded and shown instead.
    if (Window* origin = platform().find(origin_)) {
        origin->show();
        platform().bringToFront(*origin);
    } else {
        platform().load(window_names::menu).show();
    }
}

// ---- FrmAvis -------------------------------------------------------------------------------

NoticeWindow::NoticeWindow(Platform& platform, Game& game) : Window(platform, windowName), game_(game) {
    constexpr double width = 5400, height = 2820;
    setCaption("AVIS Rondor");
    setBorderStyle(0);
    setBackColor(colours::black);
    move(0, 0, width, height);
    centre();
    Control& frame = add(ControlKind::Frame, "FrameAvis");
    at(frame, 240, 180, width - 480, height - 360).setCaption("RONDOR  Hockey").setBackColor(colours::black);
    frame.setForeColor(colours::white);
    auto inFrame = [&](Control& c) -> Control& {
        c.setContainer(&frame);
        return c;
    };
    Control& text = inFrame(add(ControlKind::Label, "LblAvis"));
    at(text, 180, 300, width - 840, 1380).setForeColor(colours::yellow).setFontBold(true);
    text.setBackTransparent(true).setWordWrap(true);
    // (5400 − 480 − 1200) / 2 = 1860 centres the 1200-wide button within the frame's 4920 width;
    // the label below uses the same left.
    at(inFrame(add(ControlKind::Picture, "ImgDaccord")), (width - 480 - 1200) / 2, 1800, 1200, 480)
        .setPicture(art::buttonKey(restingButton))
        .setStretch(true);
    Control& ok = inFrame(add(ControlKind::Label, "LblDaccord"));
    at(ok, (width - 480 - 1200) / 2, 1890, 1200, 300).setCaption("D'accord").setForeColor(colours::blue);
    ok.setFontBold(true).setAlignment(Alignment::Center).setBackTransparent(true);
    // Either button unloads the notice window.
    ok.onClick = [this](int) { this->platform().unload(*this); };
    control("ImgDaccord").onClick = ok.onClick;
}

void NoticeWindow::tell(const std::string& sentence) {
    Control& text = control("LblAvis");
    // While the window is visible and has text, the new sentence goes on a new line below it. When
    // the window is hidden, the sentence replaces whatever caption was left.
    text.setCaption(visible() && !text.caption().empty() ? text.caption() + "\n" + sentence : sentence);
    centre();
    show();
    platform().bringToFront(*this);
    platform().playCue(cues::VskFrmz);
}

// ---- the record as the game reaches it ---------------------------------------------------------

void Game::tellRecordNotice() {
    // Nothing is shown while the platform has ended, the program quits or a journal replays. The
    // notices are not taken then, so a later call can still show them.
    if (platform_.ended() || state_.program.quittingAll || journal_->replaying()) return;
    // The record's and the journal's, each once.
    for (const std::string& sentence : {records_.hasNotice() ? records_.takeNotice() : std::string(),
                                        journal_->takeNotice()}) {
        // Empty sentences are skipped, so a journal notice alone still opens the window. When both
        // notices are present, the second tell finds the window visible and is appended under the
        // first.
        if (sentence.empty()) continue;
        auto& notice = static_cast<NoticeWindow&>(platform_.load(window_names::notice));
        notice.tell(sentence);
    }
}

void RecordHost::matchFinished(const MatchResult& result) {
    // A match replayed from its journal that ended then was recorded then.
    if (game_.journal().replaying()) return;
    // The journal is marked as ended before the result is stored and before any notice from
    // storing it is shown.
    game_.journal().matchEnded();
    game_.records().add(result);
    game_.tellRecordNotice();
}

} // namespace rondor
