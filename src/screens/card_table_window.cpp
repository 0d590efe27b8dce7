/*
 * Runs the card reference screen. Cards sit in three rows of eleven, each with a choice box and a
 * highlight. A white strip describes the chosen card's follow-ups and answers, and the screen also
 * has two scrolling titles and the "MENUE"/"SORTIE" commands. The free functions in card_table
 * turn the option tables into the strip's text. ChooseCard fills the strip, highlights the card
 * and may open the large view in the details window, whose caption it then blinks through three
 * timers. Clean undoes every choice and restarts the titles. Closing stores which command closed
 * the screen in ProgramState, and afterClose reads it to return to the menu or to the paused
 * match.
 */
#include "screens/card_table_window.h"

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"
#include "core/lifecycle.h"
#include "core/tokens.h"
#include "platform/cue_names.h"
#include "screens/card_details_window.h"
#include "screens/game.h"
#include "screens/intermission_window.h"
#include "screens/rink_window.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace rondor {

using namespace card_table;

namespace {

constexpr double screenWidth = 12000, screenHeight = 9000;
constexpr Colour cyan = 0x00FFFF00;
constexpr Colour titleBarColour = 0x00C0C0C0;
constexpr Colour copiesPatch = 0x0000FFFF; // yellow
constexpr Colour commandBlue = colours::blue;

// The cards: three rows of eleven.
constexpr double cardLefts[] = {120, 1200, 2280, 3360, 4440, 5520, 6600, 7680, 8760, 9840, 10920};
constexpr double cardTops[] = {2040, 4320, 6600};
// Each choice box starts right under its card: 2040 + 1440 = 3480.
constexpr double boxTops[] = {3480, 5760, 8040};
// The highlight's left is column × 1080 and its top is 120 above the card, so the 1065 × 1575
// shape frames the 810 × 1440 card with a margin on every side.
constexpr double shapeTops[] = {1920, 4200, 6480};
constexpr double cardWidth = 810, cardHeight = 1440;
constexpr double boxWidth = 825, boxHeight = 465;
constexpr double shapeWidth = 1065, shapeHeight = 1575;

// The strip and the small copy of the clicked card.
constexpr double stripLeft = 1470, stripTop = 250, stripWidth = 8295, stripHeight = 1600;
constexpr double whatPicTopShown = 440;

// The button pictures: a choice box at rest, a command at rest, the details' command.
constexpr int restingBox = 0;
constexpr int restingCommand = 3;

// The commands, at rest and under the pointer.
constexpr double menuLeft = 280, menuTop = 920, menuHoverLeft = 300, menuHoverTop = 900;
constexpr double sortieLeft = 280, sortieTop = 1480, sortieHoverTop = 1460;

// The three check boxes, left of where they were drawn so that their captions
// stay on the screen.
constexpr double checkBoxLeft = 9960, checkBoxWidth = 1800;

// Timer periods in milliseconds. The titles move every 100, the cursor changes every 300, and the
// blinking caption changes after 700 or 2000.
constexpr int titleMs = 100, cursorMs = 300, blinkMs = 700, blinkPauseMs = 2000;
// Per-tick steps of the two titles, the left at which a title wraps, and where it starts again.
constexpr double titleStep = 60, title2Step = 75, titleTurnLeft = 1400, titleRestartLeft = 4000;

// Every timer the window owns; Clean stops them all together.
const char* const timerNames[] = {"Timer1", "Timer2", "Timer3", "TimerBlink1", "TimerBlink2", "TimerBlink3"};

int row(int i) {
    return i / 11;
}
int column(int i) {
    return i % 11;
}

} // namespace

// ---- the strip's text, from the option tables -------------------------------------------

namespace card_table {

std::vector<ListLine> listLines(const std::vector<OfferedCard>& offered) {
    // Zone remarks are listed only when the card is not offered in all three zones. The depends
    // remark is added when the always-offered zones differ from the offered ones. For example,
    // zones 0 and 2 offered and always offered give " (remark 0, remark 2)".
    auto remark = [](const OfferedCard& o) {
        std::string text;
        const bool everyZone = o.inZone[0] && o.inZone[1] && o.inZone[2];
        if (!everyZone)
            for (std::size_t z = 0; z < 3; ++z)
                if (o.inZone[z]) {
                    if (!text.empty()) text += ", ";
                    text += zoneRemarks[z];
                }
        if (o.alwaysInZone != o.inZone) {
            if (!text.empty()) text += ", ";
            text += dependsRemark;
        }
        return text.empty() ? text : " (" + text + ")";
    };
    std::vector<ListLine> lines;
    // The six penalties share a line when they are offered alike.
    const OfferedCard* firstPenalty = nullptr;
    bool penaltiesAlike = true;
    int penalties = 0;
    for (const OfferedCard& o : offered)
        if (isPenaltyCard(o.card)) {
            ++penalties;
            if (!firstPenalty) firstPenalty = &o;
            penaltiesAlike = penaltiesAlike && o.inZone == firstPenalty->inZone &&
                             o.alwaysInZone == firstPenalty->alwaysInZone;
        }
    // The count must cover the full penalty range. A list that offers only some penalties, or
    // offers them in different zones, gets one line per penalty.
    const bool grouped = penalties == lastPenaltyNumber - firstPenaltyNumber + 1 && penaltiesAlike;
    for (const OfferedCard& o : offered) {
        if (grouped && isPenaltyCard(o.card)) {
            // The group's line takes the place of the first penalty, and the other penalties add
            // nothing.
            if (&o != firstPenalty) continue;
            ListLine line{{}, std::string(penaltyGroup) + remark(o)};
            for (int c = firstPenaltyNumber; c <= lastPenaltyNumber; ++c)
                line.cards.push_back(c);
            lines.push_back(std::move(line));
            continue;
        }
        const int position = kindOfCardNumber(o.card) - 1;
        // Cards whose kind number is below 1 have no name and are left out.
        if (position < 0) continue;
        lines.push_back({{o.card}, std::string(names[static_cast<std::size_t>(position)]) + remark(o)});
    }
    return lines;
}

std::string joinLines(const std::vector<ListLine>& lines) {
    std::string text;
    for (const ListLine& line : lines) {
        if (!text.empty()) text += '\n';
        text += line.text;
    }
    return text;
}

std::string columnText(std::string_view note, const std::vector<ListLine>& lines) {
    std::string text(note);
    const std::string list = joinLines(lines);
    // The newline goes in only when both parts have text, so a missing note leaves no blank first
    // line.
    if (!text.empty() && !list.empty()) text += '\n';
    return text + list;
}

Description describe(int position) {
    Description d;
    // Positions count from 0 and kinds from 1. A position that is not a kind gives an empty
    // Description.
    const int kind = position + 1;
    if (!isKind(kind)) return d;
    const int number = cardNumberOfKind(kind);
    // Every penalty kind shows the shared penalty name, copy count and notes instead of its own
    // name.
    if (isPenaltyCard(number)) {
        d.name = penaltyName;
        d.copies = std::to_string(penaltyCopies);
        d.followUpNote = penaltyFollowUpNote;
        d.answerNote = penaltyAnswerNote;
    } else {
        d.name = names[static_cast<std::size_t>(position)];
        d.copies = std::to_string(copiesOfKind(kind));
    }
    if (number == periodCardNumber) {
        d.followUpNote = periodFollowUpNote;
        d.answerNote = periodAnswerNote;
    }
    // The follow-ups and answers of any kind come from optionsAfterCard and are grouped by
    // listLines.
    const OptionsAfterCard options = optionsAfterCard(number);
    d.followUps = listLines(options.followUps);
    d.answers = listLines(options.answers);
    return d;
}

} // namespace card_table

// ---- the window -------------------------------------------------------------------------------

CardTableWindow::CardTableWindow(Platform& platform, Game& game) : Window(platform, windowName), game_(game) {
    setCaption(std::string(card_table::caption));
    setBorderStyle(0);
    setBackColor(colours::black);
    move(0, 0, screenWidth, screenHeight);
    // Maximised to fill the screen; the layout below is placed on the fixed 12000 × 9000 area.
    setMaximised(true);
    build();
    wireHandlers();
    addProcedure("BlinkCardTitle", [this] { BlinkCardTitle(); });

    // Every load restores each card's English picture, the resting boxes and the resting commands,
    // so a reopened table starts with no hover state. It also hides the menu and restarts the
    // title scrolls.
    onLoad = [this] {
        ProgramState& p = game_.state().program;
        if (Window* menu = this->platform().find(window_names::menu)) menu->hide();
        centre();
        p.cardTableOpen = true;
        cursorFrame_ = 1;
        for (int i = 0; i < positions; ++i) {
            control("ImageCrds", i).setPicture(art::cardKey(i + 1, art::CardLanguage::English));
            control("ImgBxChoix", i).setPicture(art::buttonKey(restingBox));
        }
        restCommands();
        timer("Timer1").start();
        timer("Timer2").start();
    };
    onUnload = [this] { afterClose(); };
}

void CardTableWindow::build() {
    // The title bar.
    Control& bar = add(ControlKind::PictureBox, "PicTopBrdr");
    bar.move(0, 0, screenWidth, 300);
    bar.setBackColor(titleBarColour);
    Control& title = add(ControlKind::Label, "LblPeriodTtl");
    title.setContainer(&bar);
    title.move(480, 45, 7000, 255)
        .setCaption(" Liste des Cartes   28 Options Possible    6 Différentes Punitions")
        .setForeColor(colours::blue)
        .setFontBold(true)
        .setBackTransparent(true);
    Control& logo = add(ControlKind::Label, "LblLogoRDH");
    logo.setContainer(&bar);
    logo.move(9760, 40, 2000, 255).setCaption("Rondor").setFontBold(true).setBackTransparent(true);

    // Everything else lies in the frame.
    Control& frame = add(ControlKind::Frame, "FrmCrdLst");
    frame.move(60, 300, 12015, 9150).setBackColor(colours::black);
    // Once a card is chosen, CursorTick swaps the frame's mouse icon frame by frame.
    frame.setMousePointer(99).setMouseIcon(art::cursorKey(1));
    auto inFrame = [&](Control& c) -> Control& {
        c.setContainer(&frame);
        return c;
    };

    // Behind each card its highlight, then the card, then its choice box.
    for (int i = 0; i < positions; ++i) {
        Control& shape = inFrame(add(ControlKind::Shape, "Shape1", i));
        shape.move(column(i) * 1080.0, shapeTops[row(i)], shapeWidth, shapeHeight);
        shape.setFillColor(colours::black).setFillSolid(true).setBorderColor(cyan).setBorderStyle(1);
        shape.setVisible(false);
    }
    for (int i = 0; i < positions; ++i) {
        Control& card = inFrame(add(ControlKind::Picture, "ImageCrds", i));
        card.move(cardLefts[column(i)], cardTops[row(i)], cardWidth, cardHeight).setStretch(true).setBorderStyle(1);
    }
    for (int i = 0; i < positions; ++i) {
        Control& box = inFrame(add(ControlKind::Picture, "ImgBxChoix", i));
        box.move(cardLefts[column(i)], boxTops[row(i)], boxWidth, boxHeight).setStretch(true);
        // The box carries the card's name as its tooltip; moving the pointer over the card copies
        // it there.
        box.setToolTip(std::string(names[static_cast<std::size_t>(i)]));
    }

    buildStrip(frame);

    // The two option headings stay hidden until a card is chosen, and Clean hides them again.
    for (int k = 0; k < 2; ++k) {
        Control& options = inFrame(add(ControlKind::Label, "LblOptions", k));
        options.setBackColor(colours::white).setFontBold(true).setVisible(false);
    }
    control("LblOptions", 0)
        .move(1800, 0, 5640, 255)
        .setCaption("  Si votre équipe a joué cette carte alors        Vos Prochaines Options sont ici")
        .setForeColor(colours::blue);
    control("LblOptions", 1)
        .move(7560, 0, 2205, 255)
        .setCaption("   Autrement servez-vous de celles-là")
        .setForeColor(colours::red)
        .setFontBold(false);

    for (const auto& [name, caption, left, top] :
         {std::tuple{"LblTitle", "VOYEZ LES CARTES", 2505.0, 300.0},
          std::tuple{"LblTitle2", "RÉAGIRES ENTRE ELLES", 2520.0, 960.0}}) {
        Control& t = inFrame(add(ControlKind::Label, name));
        t.move(left, top, 6855, 615).setCaption(caption).setForeColor(colours::yellow).setBackTransparent(true);
        t.setFont(Font{"Lucida Handwriting", 26.25, false, false});
    }

    Control& text = inFrame(add(ControlKind::Label, "LblText"));
    text.move(0, 120, 1335, 615).setCaption(std::string(restingText)).setForeColor(colours::yellow);
    text.setBackTransparent(true).setWordWrap(true).setAlignment(Alignment::Center).setFontBold(true);

    // The two commands, each a label over its button picture.
    for (int k = 0; k < 2; ++k) {
        Control& picture = inFrame(add(ControlKind::Picture, "ImgSorty", k));
        picture.move(160, k == 0 ? 860 : 1420, 1095, 420).setStretch(true);
    }
    for (const auto& [name, caption, left, top] : {std::tuple{"LblMenue", "MENUE", menuLeft, menuTop},
                                                   std::tuple{"LblSorty", "SORTIE", sortieLeft, sortieTop}}) {
        Control& l = inFrame(add(ControlKind::Label, name));
        l.move(left, top, 855, 300).setCaption(caption).setForeColor(commandBlue).setFontBold(true);
        l.setAlignment(Alignment::Center).setBackTransparent(true);
    }

    for (const auto& [name, caption, top] : {std::tuple{"ChckRefresh", " Nettoyer", 120.0},
                                             std::tuple{"ChkActual", " GRAND FORMAT", 640.0},
                                             std::tuple{"ChckBx", "Contraste Oui / Non", 1260.0}}) {
        Control& box = inFrame(add(ControlKind::CheckBox, name));
        box.move(checkBoxLeft, top, checkBoxWidth, 255).setCaption(caption).setFontBold(true);
        box.setBackColor(colours::black).setForeColor(colours::white);
    }

    for (int n = 1; n <= 6; ++n) {
        // Six hidden pictures, one per cursor frame, kept only as the source of CursorTick's
        // icons.
        Control& cursor = inFrame(add(ControlKind::Picture, "ImgAnimCur", n));
        cursor.move(0, 0, 480, 480).setPicture(art::cursorKey(n)).setVisible(false);
    }

    addTimer("Timer1", titleMs, [this] { TitleTick(1); });
    addTimer("Timer2", titleMs, [this] { TitleTick(2); });
    addTimer("Timer3", cursorMs, [this] { CursorTick(); });
    addTimer("TimerBlink1", blinkMs, [this] { ShowCardTitle(); });
    addTimer("TimerBlink2", blinkMs, [this] { ShowCardTitle(); });
    addTimer("TimerBlink3", blinkPauseMs, [this] { BlinkCardTitle(); });
}

// The strip: a white band in three columns, the card's name and copies on the
// left, its follow-ups in the centre (black), the answers on the right (red).
void CardTableWindow::buildStrip(Control& frame) {
    Control& strip = add(ControlKind::Shape, "ImgDSHlte");
    strip.setContainer(&frame);
    strip.move(stripLeft, stripTop, stripWidth, stripHeight);
    strip.setFillColor(colours::white).setFillSolid(true).setBorderColor(colours::white).setBorderStyle(1);
    strip.setVisible(false);
    struct Column {
        const char* name;
        double left, top, width, height;
        Colour fore;
        double size;
    };
    // Lefts and tops are offsets inside the strip; they are added to stripLeft and stripTop below.
    for (const Column& c : {Column{"LblDcrptnName", 1300, 80, 1500, 900, colours::black, 12},
                            Column{"LblDcrptnCopies", 1700, 1050, 700, 420, colours::red, 14},
                            Column{"LblDcrptnNext", 2900, 60, 3000, stripHeight - 120, colours::black, 7.5},
                            Column{"LblDcrptnAnswer", 6000, 60, 2250, stripHeight - 120, colours::red, 7.5}}) {
        Control& l = add(ControlKind::Label, c.name);
        l.setContainer(&frame);
        l.move(stripLeft + c.left, stripTop + c.top, c.width, c.height).setForeColor(c.fore).setFontSize(c.size);
        l.setFontBold(true).setWordWrap(true).setBackTransparent(true).setVisible(false);
    }
    control("LblDcrptnName").setAlignment(Alignment::Center);
    // The copies label alone is opaque, so its number shows on the yellow patch.
    control("LblDcrptnCopies").setAlignment(Alignment::Center).setBackColor(copiesPatch).setBackTransparent(false);

    Control& what = add(ControlKind::Picture, "ImgWhatPic");
    what.setContainer(&frame);
    what.move(1980, 240, 735, 1220).setStretch(true);
}

void CardTableWindow::wireHandlers() {
    ProgramState& p = game_.state().program;
    // Shared by the hovers below. It records the hovered command and its button style in
    // ProgramState and switches the intermission host's button animation on.
    auto animate = [this, &p](HoveredCommand command, ButtonStyle style) {
        p.buttonStyle = style;
        p.hoveredCommand = command;
        IntermissionHost(platform()).setButtonAnimation(true);
    };

    for (Control* box : array("ImgBxChoix")) {
        box->onClick = [this](int i) { ChooseCard(i); };
        box->onMouseMove = [this, &p, animate](int i, const MouseArgs&) {
            p.hoveredChoiceBox = i;
            // A box turns brown when contrast is on or its card is already highlighted, and silver
            // otherwise.
            const bool brown = control("ChckBx").value() != 0 || control("Shape1", i).visible();
            animate(HoveredCommand::cardChoice, brown ? ButtonStyle::brownUp : ButtonStyle::silverUp);
        };
    }
    for (Control* card : array("ImageCrds"))
        card->onMouseMove = [this, &p](int i, const MouseArgs&) {
            // Copied on each move, so the card shows the same tooltip as its box.
            control("ImageCrds", i).setToolTip(control("ImgBxChoix", i).toolTip());
            p.buttonStyle = ButtonStyle::none;
            IntermissionHost(platform()).setButtonAnimation(false);
        };
    control("LblSorty").onMouseMove = [this, animate](int, const MouseArgs&) {
        // Hovering raises "SORTIE" by 20 and gives it a border. restCommands puts it back once the
        // pointer moves over the frame.
        control("LblSorty").setBorderStyle(1).move(sortieLeft, sortieHoverTop);
        animate(HoveredCommand::cardTableExit, ButtonStyle::blueUp);
    };
    control("LblMenue").onMouseMove = [this, animate](int, const MouseArgs&) {
        control("LblMenue").setBorderStyle(1).move(menuHoverLeft, menuHoverTop);
        animate(HoveredCommand::cardTableMenu, ButtonStyle::blueUp);
    };
    // Moving over the frame, that is off every command, stops the animation and rests both
    // commands.
    control("FrmCrdLst").onMouseMove = [this, &p](int, const MouseArgs&) {
        IntermissionHost(platform()).setButtonAnimation(false);
        restCommands();
        p.buttonStyle = ButtonStyle::none;
    };
    control("LblText").onMouseMove = [&p](int, const MouseArgs&) { p.buttonStyle = ButtonStyle::none; };

    // Only checking the box acts. Clean then unchecks this box along with the other two.
    control("ChckRefresh").onChange = [this](int) {
        if (control("ChckRefresh").value() != 0) Clean();
    };
    control("ChkActual").onChange = [this](int) { LargeView(control("ChkActual").value() != 0); };
    control("ChckBx").onChange = [this](int) { Contrast(control("ChckBx").value() != 0); };

    // The exit origin set by Close is what afterClose reads to choose between the menu and the
    // paused match.
    control("LblMenue").onClick = [this](int) { Close(ExitOrigin::cardTableMenu); };
    control("LblSorty").onClick = [this](int) { Close(ExitOrigin::cardTable); };
    control("ImgSorty", 0).onClick = control("LblMenue").onClick;
    control("ImgSorty", 1).onClick = control("LblSorty").onClick;
}

// Both commands at rest: their picture, no border, in place.
void CardTableWindow::restCommands() {
    for (int k = 0; k < 2; ++k)
        control("ImgSorty", k).setPicture(art::buttonKey(restingCommand));
    control("LblSorty").setBorderStyle(0).move(sortieLeft, sortieTop);
    control("LblMenue").setBorderStyle(0).move(menuLeft, menuTop);
}

// ---- the player's choices ------------------------------------------------------------------

void CardTableWindow::ChooseCard(int i) {
    // Positions out of range are ignored.
    if (i < 0 || i >= positions) return;
    const std::string name(names[static_cast<std::size_t>(i)]);
    const std::string cardPicture = art::cardKey(i + 1, art::CardLanguage::English);
    // Choosing stops the scrolling titles, which are hidden below, and starts the cursor
    // animation.
    timer("Timer1").stop();
    timer("Timer2").stop();
    timer("Timer3").start();
    if (detailsCaption() == "Cards") timer("TimerBlink1").stop();
    // The card in large.
    if (control("ChkActual").value() != 0) {
        Window& details = platform().load(window_names::cardDetails);
        details.control("ImgCardsShw").setPicture(cardPicture);
        details.show();
        details.setCaption(name);
    }
    // Its name blinks in the details window's caption.
    if (detailsCaption() == name) {
        cardTitleText_ = name;
        timer("TimerBlink1").start();
    }
    // The strip, the small copy and the highlight.
    control("ImgWhatPic").setTop(whatPicTopShown);
    control("LblTitle").setVisible(false);
    control("LblTitle2").setVisible(false);
    control("ImgWhatPic").setPicture(cardPicture);
    showDescription(i);
    control("ImageCrds", i).setBorderStyle(1);
    Control& shape = control("Shape1", i);
    shape.setFillColor(cyan).setVisible(true);
    control("LblOptions", 0).setVisible(true);
    control("LblOptions", 1).setVisible(true);
    // With contrast on, the highlight is red with a yellow border instead of cyan.
    if (control("ChckBx").value() != 0) shape.setFillColor(colours::red).setBorderColor(colours::yellow);
    // Earlier highlights stay until " Nettoyer".
    control("LblText").setCaption(std::string(clickCaptions[static_cast<std::size_t>(i)]));
}

void CardTableWindow::showDescription(int i) {
    const Description d = describe(i);
    // The strip's tag records the chosen position as text; Clean empties it.
    control("ImgDSHlte").setTop(stripTop).setTag(std::to_string(i)).setVisible(true);
    control("LblDcrptnName").setCaption(d.name).setVisible(true);
    control("LblDcrptnCopies").setCaption(d.copies).setVisible(true);
    control("LblDcrptnNext").setCaption(columnText(d.followUpNote, d.followUps)).setVisible(true);
    control("LblDcrptnAnswer").setCaption(columnText(d.answerNote, d.answers)).setVisible(true);
}

void CardTableWindow::Clean() {
    ProgramState& p = game_.state().program;
    // Clears the hover style, stops all six timers, and hides or empties everything a choice
    // showed.
    p.buttonStyle = ButtonStyle::none;
    for (const char* t : timerNames)
        timer(t).stop();
    for (int i = 0; i < positions; ++i) {
        control("Shape1", i).setVisible(false);
        control("ImgBxChoix", i).setPicture(art::buttonKey(restingBox));
    }
    control("ImgDSHlte").setTag("").setVisible(false);
    for (const char* n : {"LblDcrptnName", "LblDcrptnCopies", "LblDcrptnNext", "LblDcrptnAnswer"})
        control(n).setCaption("").setVisible(false);
    control("ImgWhatPic").setPicture("");
    for (const char* n : {"LblText", "LblTitle", "LblTitle2"})
        control(n).setVisible(true);
    control("LblOptions", 0).setVisible(false);
    control("LblOptions", 1).setVisible(false);
    // The details window is only hidden, not unloaded.
    if (Window* details = platform().find(window_names::cardDetails)) details->hide();
    control("LblText").setCaption(std::string(restingText));
    // All three boxes, this one included, go back to unchecked.
    for (const char* n : {"ChckRefresh", "ChkActual", "ChckBx"})
        control(n).setValue(0);
    timer("Timer1").start();
    timer("Timer2").start();
}

void CardTableWindow::LargeView(bool on) {
    if (on) {
        platform().load(window_names::cardDetails).show();
    } else if (Window* details = platform().find(window_names::cardDetails)) {
        details->hide();
    }
}

void CardTableWindow::Contrast(bool on) {
    control("LblText").setForeColor(on ? colours::red : colours::yellow);
    // Turning contrast off resets only the text colour; the titles keep their opaque black backs.
    if (!on) return;
    for (const char* n : {"LblTitle", "LblTitle2"})
        control(n).setBackTransparent(false).setBackColor(colours::black).setForeColor(colours::yellow);
}

void CardTableWindow::Close(ExitOrigin way) {
    // Set before unloading, because afterClose reads it during the unload.
    game_.state().program.exitOrigin = way;
    platform().unload(*this);
}

// ---- closing ---------------------------------------------------------------------------------

// Back to the menu, or to the paused match's "JOUER Alors" when "SORTIE" closes
// a table opened over it; with another reference window still open, that one
// stays in front and nothing comes back.
void CardTableWindow::afterClose() {
    ProgramState& p = game_.state().program;
    p.cardTableOpen = false;
    // When the whole program quits, only the open flag is cleared and no window comes back.
    if (p.quittingAll) return;
    p.buttonStyle = ButtonStyle::none;
    platform().unload(window_names::cardDetails);
    const bool otherOpen = p.cardViewerOpen || p.instructionsOpen || p.cardDetailsOpen;
    RinkWindow* rink = game_.rink();
    // The table counts as opened over a match when a rink exists, is paused for the menu, and its
    // period is not over.
    const bool overPausedMatch =
        rink && game_.state().rink.pauseReason == PauseReason::forMenu && !p.periodOver;
    // "SORTIE" over such a match brings back the resume frame instead of the menu, unless another
    // reference window is still open. "MENUE" takes the menu path below.
    if (p.exitOrigin == ExitOrigin::cardTable && overPausedMatch) {
        if (!otherOpen) rink->lifecycle().ShowResumeFrame();
        return;
    }
    if (otherOpen) return;
    Window* menu = platform().find(window_names::menu);
    // An open menu is reused; it is loaded only when none exists.
    if (!menu) menu = &platform().load(window_names::menu);
    menu->show();
    platform().playCue(cues::VskMNU);
}

// ---- the blinking caption of the details window --------------------------------------------

std::string CardTableWindow::detailsCaption() const {
    // With no details window, the design caption is returned.
    if (const Window* details = platform().find(window_names::cardDetails)) return details->caption();
    return std::string(card_details::designCaption);
}

void CardTableWindow::setDetailsCaption(const std::string& text) {
    // A closed details window stays closed.
    if (Window* details = platform().find(window_names::cardDetails)) details->setCaption(text);
}

void CardTableWindow::BlinkCardTitle() {
    // The blink timers hand off to one another. TimerBlink1 shows the name, TimerBlink3 blanks it
    // after 2000 ms, and TimerBlink2 shows it again after 700 ms, which starts TimerBlink3 once
    // more.
    timer("TimerBlink1").stop();
    setDetailsCaption(std::string(blankTitle));
    timer("TimerBlink2").start();
}

void CardTableWindow::ShowCardTitle() {
    timer("TimerBlink2").stop();
    setDetailsCaption(cardTitleText_);
    timer("TimerBlink3").start();
}

void CardTableWindow::StopBlinking() {
    // Called by the details window as it unloads, so no blink timer keeps running for a caption
    // that is gone.
    for (const char* t : {"TimerBlink1", "TimerBlink2", "TimerBlink3"})
        timer(t).stop();
}

// ---- the other ticks ---------------------------------------------------------------------------

void CardTableWindow::TitleTick(int title) {
    Control& t = control(title == 1 ? "LblTitle" : "LblTitle2");
    t.setLeft(t.left() - (title == 1 ? titleStep : title2Step));
    // Title 1 moves from 2505 past 1400 in 19 steps of 60, reaching 1365, then jumps to 4000. From
    // there each pass takes 44 steps.
    if (t.left() <= titleTurnLeft) t.setLeft(titleRestartLeft);
}

void CardTableWindow::CursorTick() {
    control("FrmCrdLst").setMouseIcon(control("ImgAnimCur", cursorFrame_).picture());
    // Cycles through 1 to 6: frame 6 gives 6 % 6 + 1 = 1.
    cursorFrame_ = cursorFrame_ % 6 + 1;
}

} // namespace rondor
