/*
 * Shows one card in large, with optional reading notes, while four small figures run round the
 * card's border. The constructor lays out the picture, two overlapping "Détails" labels and four
 * note labels. Each load starts a 60 ms timer whose FigureTick moves the figure that owns the
 * current leg. ShowDetails and HideDetails only change the width and swap the two labels. The card
 * table fills the picture and the caption; when this window unloads, it stops that table's caption
 * blinking and unchecks its large-view box.
 */
#include "screens/card_details_window.h"

#include "art/picture_catalogue.h"
#include "screens/card_table_window.h"
#include "screens/game.h"
#include "screens/intermission_window.h"

#include <string>
#include <tuple>

namespace rondor {

using namespace card_details;

namespace {

// The button picture behind "Détails".
constexpr int detailsButton = 2;
constexpr Colour labelYellow = colours::yellow;

// The runners' pictures, found by the figure each stands for.
std::string figureKey(std::string_view figure) {
    for (const art::PictureInfo& info : art::allPictures())
        if (info.family == art::PictureFamily::Skater && info.name == figure) return info.key;
    return {};
}

constexpr const char* runners[] = {"imgSkter", "imgPkhdlr", "imgPlyer", "imgScrer"};

} // namespace

CardDetailsWindow::CardDetailsWindow(Platform& platform, Game& game) : Window(platform, windowName), game_(game) {
    setCaption(std::string(designCaption));
    setBorderStyle(1);
    setBackColor(colours::black);
    move(0, 0, narrowWidth, outerHeight);
    centre();

    add(ControlKind::Picture, "ImgCardsShw").move(120, 120, 1950, 3465).setStretch(true);
    add(ControlKind::Picture, "ImgDetailz").move(555, 3680, 1185, 465).setStretch(true);
    // Indexes 0 and 1 sit at nearly the same place. One is visible at a time, swapped by
    // ShowDetails and HideDetails.
    Control& details = add(ControlKind::Label, "LblDetailz", 0);
    details.move(600, 3760, 1095, 375).setCaption("Détails").setForeColor(colours::blue);
    Control& detailsEnd = add(ControlKind::Label, "LblDetailz", 1);
    detailsEnd.move(600, 3780, 1095, 375).setCaption("Détails FIN").setForeColor(colours::black);
    detailsEnd.setVisible(false);
    for (Control* l : {&details, &detailsEnd})
        l->setFontBold(true).setAlignment(Alignment::Center).setBackTransparent(true);

    for (const char* name : runners) {
        Control& figure = add(ControlKind::Picture, name);
        // All four figures start hidden at top 3600, the bottom edge. onLoad shows the skater,
        // which starts at left 600.
        figure.move(0, 3600, figureSide, figureSide).setStretch(true).setPicture(figureKey(name));
        figure.setVisible(false);
    }
    control("imgSkter").setLeft(600);

    for (const auto& [index, caption, left, top, width, height] :
         {std::tuple{4, "Si vous êtes le joueur à jouer cette carte ALORS", 2280.0, 240.0, 1575.0, 735.0},
          std::tuple{5, "Vos Prochaines Options sont détaillées au Centre de la Carte", 2280.0, 1320.0, 1575.0, 855.0},
          std::tuple{6, "< - - - - - -", 2280.0, 1920.0, 1455.0, 255.0},
          std::tuple{7, "L'autre équipe doit choisir les options de la section du bas pour combattre contre vous",
                     2280.0, 2760.0, 1695.0, 855.0}}) {
        Control& l = add(ControlKind::Label, "LblDetails", index);
        l.move(left, top, width, height).setCaption(caption).setForeColor(labelYellow);
        l.setBackColor(colours::black).setWordWrap(true).setAlignment(Alignment::Center);
    }
    control("LblDetails", 6).setFontSize(13.5).setFontBold(true).setBackTransparent(true).setAlignment(Alignment::Left);
    control("LblDetails", 7).setForeColor(colours::red);

    addTimer("Timer1", figureMs, [this] { FigureTick(); });

    details.onClick = [this](int) { ShowDetails(); };
    detailsEnd.onClick = [this](int) { HideDetails(); };
    ProgramState& p = game_.state().program;
    // Hovering either label selects the blue rising button style for the details command and turns
    // the shared button animation on.
    auto hover = [this, &p](int, const MouseArgs&) {
        p.buttonStyle = ButtonStyle::blueUp;
        p.hoveredCommand = HoveredCommand::details;
        IntermissionHost(this->platform()).setButtonAnimation(true);
    };
    details.onMouseMove = hover;
    detailsEnd.onMouseMove = hover;

    // Each load resets the run to the skater's leg before the timer starts.
    onLoad = [this, &p] {
        p.cardDetailsOpen = true;
        control("ImgDetailz").setPicture(art::buttonKey(detailsButton));
        leg_ = Leg::skater;
        control("imgSkter").setVisible(true);
        timer("Timer1").start();
    };
    onUnload = [this, &p] {
        p.cardDetailsOpen = false;
        // Only a card table that is still open is touched.
        auto* table = dynamic_cast<CardTableWindow*>(this->platform().find(window_names::cardTable));
        if (!table) return;
        // Its caption is gone: nothing may blink it back.
        table->StopBlinking();
        if (!p.quittingAll) table->control("ChkActual").setValue(0);
    };
}

void CardDetailsWindow::ShowDetails() {
    move(left(), top(), wideWidth, height());
    control("LblDetailz", 0).setVisible(false);
    control("LblDetailz", 1).setVisible(true);
}

void CardDetailsWindow::HideDetails() {
    move(left(), top(), narrowWidth, height());
    control("LblDetailz", 1).setVisible(false);
    control("LblDetailz", 0).setVisible(true);
}

// The run round the card: right along the bottom, up, left along the top, down;
// a leg that begins during a tick steps in the same tick, except the skater's.
void CardDetailsWindow::FigureTick() {
    Control& skater = control("imgSkter");
    Control& handler = control("imgPkhdlr");
    Control& player = control("imgPlyer");
    Control& scorer = control("imgScrer");
    if (leg_ == Leg::skater) {
        skater.setLeft(skater.left() + figureStep);
        // The turn uses the current width(), so with the details shown the skater runs out to the
        // wide edge. In the narrow 2340 window, going from 600 in steps of 80, it turns at 1880
        // after sixteen ticks.
        if (skater.left() >= width() - figureSide) {
            skater.setVisible(false);
            leg_ = Leg::puckHandler;
            handler.move(skater.left(), skater.top());
            handler.setVisible(true);
        }
    }
    if (leg_ == Leg::puckHandler) {
        handler.setTop(handler.top() - figureStep);
        // From top 3600, the handler reaches exactly 0 after 45 steps of 80.
        if (handler.top() <= 0) {
            handler.setVisible(false);
            leg_ = Leg::player;
            player.move(handler.left(), handler.top());
            player.setVisible(true);
        }
    }
    if (leg_ == Leg::player) {
        player.setLeft(player.left() - figureStep);
        // From 1880, the player passes 0 after 24 steps and stops at −40, where the scorer then
        // starts.
        if (player.left() <= 0) {
            player.setVisible(false);
            leg_ = Leg::scorer;
            scorer.move(player.left(), player.top());
            scorer.setVisible(true);
        }
    }
    if (leg_ == Leg::scorer) {
        scorer.setTop(scorer.top() + figureStep);
        // innerHeight − figureSide = 3765. From 0 the scorer stops at 3840 after 48 steps, and the
        // skater takes that top for its next leg.
        if (scorer.top() >= innerHeight - figureSide) {
            scorer.setVisible(false);
            skater.move(scorer.left(), scorer.top());
            skater.setVisible(true);
            // The skater begins after this tick.
            leg_ = Leg::skater;
        }
    }
}

} // namespace rondor
