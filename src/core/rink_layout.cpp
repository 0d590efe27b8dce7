#include "core/rink_layout.h"

#include "art/picture_catalogue.h"

#include "core/tokens.h"

namespace rondor {

using namespace rink_controls;
using namespace rink_layout;

namespace {

constexpr Colour arenaColour = 0x00402818; // dark blue

Control& place(Control& c, double left, double top, double width, double height) {
    c.move(left, top, width, height);
    return c;
}

Control& label(Window& w, const std::string& name, int index = -1) {
    return w.add(ControlKind::Label, name, index);
}

Control& picture(Window& w, const std::string& name, int index = -1) {
    Control& c = w.add(ControlKind::Picture, name, index);
    c.setStretch(true);
    return c;
}

Font font(std::string_view name, double size, bool bold = false, bool italic = false) {
    return Font{std::string(name), size, bold, italic};
}

// A label that shows plain text over whatever lies under it.
Control& textLabel(Window& w, const std::string& name, std::string_view caption, Font f, Colour fore,
                   Alignment a = Alignment::Left) {
    Control& c = label(w, name);
    c.setCaption(std::string(caption)).setFont(std::move(f)).setForeColor(fore).setAlignment(a);
    c.setBackTransparent(true);
    return c;
}

void buildScoreboard(Window& w) {
    // The black panel over the middle of the rink's top edge.
    Control& board = w.add(ControlKind::Frame, FrameScrBoard);
    place(board, boardLeft, boardTop, boardWidth, boardHeight);
    board.setBackColor(colours::black).setBorderStyle(0);

    Control& title = textLabel(w, LblBoardTtl, tokens::boardTitleHomeLeft, font("MS Sans Serif", 8.25, true),
                               colours::green);
    title.setContainer(&board);
    place(title, 60, 0, 2160, 240);

    // The underline of the title and the dotted line between the columns.
    Control& under = w.add(ControlKind::Line, "LineBoardTtl");
    under.setContainer(&board);
    under.setLine(0, 240, boardWidth, 240);
    under.setBorderColor(colours::green);
    Control& middle = w.add(ControlKind::Line, "LineBoardMid");
    middle.setContainer(&board);
    middle.setLine(1100, 240, 1100, boardHeight);
    middle.setBorderColor(colours::green).setBorderStyle(1);

    // The six captions `LblBoardCap(1..6)`: left shots, right shots, left
    // penalties, … They never move; the counts do.
    for (int row = 0; row < 3; ++row) {
        const BoardRow& r = boardRows[row];
        for (int column = 0; column < 2; ++column) {
            Control& caption = w.add(ControlKind::Label, "LblBoardCap", row * 2 + column + 1);
            caption.setCaption(std::string(r.caption)).setFont(font("MS Sans Serif", 8.25));
            caption.setForeColor(r.captionColour).setBackTransparent(true);
            caption.setContainer(&board);
            const Place& at = column == 0 ? r.leftCaption : r.rightCaption;
            place(caption, at.left, at.top, 1000, 225);
        }
    }
    for (int row = 0; row < 3; ++row) {
        const BoardRow& r = boardRows[row];
        for (const auto* names : {&homeCountLabels, &visitorCountLabels}) {
            Control& count = textLabel(w, std::string((*names)[row]), tokens::zeroCount,
                                       font("MS Sans Serif", 9.75, true), r.countColour);
            count.setContainer(&board);
            const Place& at = names == &homeCountLabels ? r.leftCount : r.rightCount;
            place(count, at.left, at.top, 330, 240);
        }
    }
}

void buildTopStrip(Window& w) {
    // Names and large scores; ResetMatch moves them to the sides of the period.
    textLabel(w, LblYou, "", font("Perdy", 12, true), colours::white);
    textLabel(w, LblUScr, tokens::zeroCount, font("LongIsland", 24, true), colours::white, Alignment::Center);
    textLabel(w, LblCom, "", font("Perdy", 12, true), colours::yellow);
    textLabel(w, LblCScr, tokens::zeroCount, font("LongIsland", 24, true), colours::yellow,
              Alignment::Center);
    for (const char* n : {LblYou, LblCom})
        w(n).setWidth(nameWidth).setHeight(nameHeight).setTop(nameTop);
    for (const char* n : {LblUScr, LblCScr})
        w(n).setWidth(scoreWidth).setHeight(scoreHeight).setTop(scoreTop);

    // The discard pile: our place, left of the deck, where the cards for the
    // left-hand frames fly past it.
    place(picture(w, ImgDscrd), 2220, 0, deckWidth, deckHeight);
    Control& pile = w.add(ControlKind::PictureBox, PixDscrd);
    place(pile, 2220, 0, deckWidth, deckHeight).setBackColor(0x00404040).setBorderStyle(1);

    // The card back (stacked just behind the deck), the deck and its counter.
    place(picture(w, imgBack), deckLeft + 60, deckTop + 60, deckWidth, deckHeight);
    Control& deck = place(picture(w, imgPack), deckLeft, deckTop, deckWidth, deckHeight);
    deck.setPicture(art::backKey(0)).setBorderStyle(1);
    Control& remain =
        textLabel(w, lblRemain, "144", font("MS Sans Serif", 9.75, true), colours::white, Alignment::Center);
    place(remain, deckLeft, deckTop + deckHeight - 300, deckWidth, 300); // our place: on the foot of the deck
    remain.setBackTransparent(false);
    remain.setBackColor(colours::black);
    // The computer's new cards leave the deck face down and slide away left.
    for (const char* back : {ImgComcrds, ImgComcrds2})
        place(picture(w, back), deckLeft, deckTop, deckWidth, deckHeight)
            .setPicture(art::backKey(0))
            .setVisible(false);

    // The two menu columns either side of the scoreboard.
    w.addArray(ControlKind::Picture, ImgMenuezX2, 0, 1);
    place(w(ImgMenuezX2, 0), 4605, 0, 210, 1800).setPicture(art::columnKey(1, art::ColumnLook::Dark));
    place(w(ImgMenuezX2, 1), 7140, 0, 210, 1800).setPicture(art::columnKey(2, art::ColumnLook::Dark));

    buildScoreboard(w);

    Control& clock = textLabel(w, LblTime, tokens::clockStart, font("MS Sans Serif", 9.75, true),
                               colours::white, Alignment::Center);
    place(clock, 4860, 1560, 2250, 285);
    clock.setBackTransparent(false);
    clock.setBackColor(colours::black);

    // The hint picture and the logo it takes back (our place).
    place(picture(w, Rondor), 7380, 60, 960, 900).setPicture(art::logoKey()).setToolTip("Indices");
    place(picture(w, ImgRondo), 7380, 60, 960, 900).setPicture(art::logoKey()).setVisible(false);

    // The teammate button and its picture (where the card-icon tip puts them).
    place(picture(w, ImgEndTurn), 7460, 1020, 1215, 600).setPicture(art::buttonKey(0)).setVisible(false);
    Control& mates = textLabel(w, LblEndTurn, " Jouer Équipier", font("MS Sans Serif", 8.25, true),
                               colours::white, Alignment::Center);
    place(mates, 7480, 1100, 1215, 480).setToolTip("vos Co-Équipiers").setVisible(false);
    // The teammates' speech bubble, over the rink near their button.
    Control& quip = textLabel(w, LblTMquoi, " BESOINS  DE SEL ?", font("LongIsland", 9), colours::white);
    place(quip, 7400, 1320, 2200, 300).setBackTransparent(true).setVisible(false);

    // The played-card boxes of both sides share one place, the last side to
    // play in front. ImgScrPlyr and ImgScrCom hold the pictures they show.
    place(picture(w, ImgScrPlyr), 8460, 420, 1815, 1020).setVisible(false);
    place(picture(w, ImgScrCom), 8460, 420, 1815, 1020).setVisible(false);
    for (const char* n : {PixScrCom, PixScrPlyr}) {
        Control& box = w.add(ControlKind::PictureBox, n);
        place(box, 8700, 0, deckWidth, deckHeight).setBackColor(0x00404040).setBorderStyle(1);
    }

    // " CARTES NEUVES": our place, under the played cards, clear of frame 8.
    Control& fresh = textLabel(w, LblNewCards, " CARTES NEUVES", font("MS Sans Serif", 12, true),
                               colours::yellow, Alignment::Center);
    place(fresh, 9780, 1440, 2160, 360).setToolTip("Prendre Cartes").setVisible(false);
}

void buildHands(Window& w) {
    w.addArray(ControlKind::Picture, ImgPCards, 1, 8);
    for (int k = 1; k <= 8; ++k) {
        const Place& at = handFrames[k - 1];
        place(w(ImgPCards, k), at.left, at.top, handWidth, handHeight).setBorderStyle(1);
    }
    // The cards wait on the deck, hidden, until they are dealt.
    w.addArray(ControlKind::Picture, imgIPyrCard, 1, 16);
    w.addArray(ControlKind::Picture, imgICmpCard, 1, 16);
    for (const char* n : {imgIPyrCard, imgICmpCard})
        for (Control* c : w.array(n))
            place(*c, deckLeft, deckTop, deckWidth, deckHeight).setVisible(false);
    for (int k = 1; k <= 8; ++k)
        w(imgIPyrCard, k).setMousePointer(99).setMouseIcon(art::cursorKey(1));

    Control& valid = w.add(ControlKind::Shape, ShapeValide);
    place(valid, 0, 0, 1980, 3510).setBorderWidth(3).setBorderStyle(1).setVisible(false);
}

void buildRink(Window& w) {
    // The spotlight and show pictures lie under the live rink, which is hidden
    // while a show runs.
    Control& rink = w.add(ControlKind::PictureBox, PicBxPUCK);
    place(rink, rinkLeft, rinkTop, rinkWidth, rinkHeight).setPicture(art::agedRinkKey(1)).setBorderStyle(0);
    auto child = [&](Control& c) -> Control& {
        c.setContainer(&rink);
        return c;
    };

    for (const std::string_view mark : puckMarks) {
        Control& m = child(w.add(ControlKind::Shape, std::string(mark)));
        m.setShape(ShapeKind::Circle).setFillSolid(true).setFillColor(colours::black);
        m.setBorderColor(colours::yellow).setBorderStyle(1).setBorderWidth(2);
        place(m, 0, 0, 195, 195).setVisible(false);
    }
    place(child(picture(w, ImgJoueur)), 0, 0, 855, 855).setVisible(false);
    place(child(picture(w, ImgJoueurREF)), 0, 0, 855, 855).setVisible(false);
    place(child(picture(w, ImgREFLR)), 3480, 2080, 855, 855).setVisible(false);

    Control& ring = child(w.add(ControlKind::Shape, ShapeFOff));
    ring.setShape(ShapeKind::Circle).setBorderColor(colours::yellow).setBorderWidth(12).setBorderStyle(1);
    place(ring, (rinkWidth - 1335) / 2, (rinkHeight - 1335) / 2, 1335, 1335).setVisible(false);
    ring.setTag("invisible");

    // The centre line of table hockey (rink twips).
    Control& line = child(w.add(ControlKind::Line, Line1));
    line.setLine(3990, 0, 3990, rinkHeight);
    line.setVisible(false);

    // The two zoom pictures make one enlarged card across the rink's top edge:
    // zoom 2 above the rink, zoom 1 on it, lined up on the same window place.
    w.addArray(ControlKind::Picture, ImgScrZoom, 1, 2);
    child(w(ImgScrZoom, 1));
    place(w(ImgScrZoom, 1), 5010 - rinkLeft, -1820, handWidth, handHeight).setVisible(false);
    place(w(ImgScrZoom, 2), 5010, 0, handWidth, handHeight).setVisible(false);

    // The rink message; showRinkMessage() seats it on the rink or the window.
    Control& banner =
        textLabel(w, "LblPeriodOver", "", font("MS Sans Serif", 12, true), 0x00800000, Alignment::Center);
    banner.setBackTransparent(false);
    banner.setBackColor(0x00FCE9CC);
    place(banner, rinkLeft, messageTop, rinkWidth, messageHeight).setVisible(false);

    // The penalty-shot banner; the rink is hidden while it shows.
    Control& pst = textLabel(w, LblIceAdv, tokens::penaltyShotBanner, font("MS Sans Serif", 14, true),
                             colours::yellow, Alignment::Center);
    pst.setBackTransparent(false);
    pst.setBackColor(colours::black);
    place(pst, 4000, 4840, 4000, 480).setVisible(false);

    // The comet of the opening rim-light run (window twips, round the boards).
    Control& comet = w.add(ControlKind::Shape, ShapeComet);
    comet.setShape(ShapeKind::Circle).setFillSolid(true);
    place(comet, 5790, 5360, 195, 195).setVisible(false);
}

void buildCommands(Window& w) {
    // "Brasser" and its picture, where every period reset puts them back.
    place(picture(w, ImgShuffle), shufflePicture.left, shufflePicture.top, 1335, 735)
        .setPicture(art::buttonKey(6))
        .setStretch(false)
        .setVisible(false);
    // Black on the blue button, as the menu writes its choices on the same one.
    Control& shuffle = textLabel(w, LblShuffle, "Brasser", font("MS Sans Serif", 9.75, true), colours::black,
                                 Alignment::Center);
    place(shuffle, shuffleLabel.left, shuffleLabel.top, 1335, 480).setVisible(false);

    // "RÉPARTIR CARTES": our place, under the shuffle button, where the hand
    // frames stand during play (they are hidden while it shows).
    Control& deal = textLabel(w, lblPlayerDeal, "RÉPARTIR CARTES", font("MS Sans Serif", 12, true),
                              colours::yellow, Alignment::Center);
    place(deal, 4560, 6420, 2880, 420).setVisible(false);
    deal.setBackTransparent(false);
    deal.setBackColor(colours::black);

    // The pause frame "JOUER Alors" and its five animated button pictures.
    Control& frame = w.add(ControlKind::Frame, FrameRsumes);
    place(frame, resumeFrame.left, resumeFrame.top, 1635, 975).setCaption(std::string(tokens::resumePlay));
    frame.setBackColor(colours::black).setForeColor(colours::yellow).setVisible(false);
    frame.setFont(font("MS Sans Serif", 9.75, true));
    w.addArray(ControlKind::Picture, ImgRsume, 0, 4);
    for (int i = 0; i <= 4; ++i) {
        Control& p = w(ImgRsume, i);
        p.setContainer(&frame);
        place(p, 90 + i * 300, 420, 270, 270).setPicture(art::buttonKey(23));
    }
}

// The hidden labels that mirror the card in play.
void buildMirror(Window& w) {
    double top = 8700;
    for (const char* n :
         {LblCardName, LblCardB4, LblZonePuck, LblPckB4, LblCrdVlu, LblWhosCard, LblPuckNow}) {
        place(label(w, n), 0, top, 1200, 240).setVisible(false);
    }
    w.addArray(ControlKind::Label, LblNextOps, 1, 10);
    for (Control* c : w.array(LblNextOps))
        place(*c, 1200 + 300 * c->index(), top, 300, 240).setVisible(false);
}

// A yes/no question: a black frame with a yellow caption, a green question
// and two answers over their button pictures.
Control& questionFrame(Window& w, const char* name, std::string_view caption, Font f) {
    Control& frame = w.add(ControlKind::Frame, name);
    frame.setCaption(std::string(caption)).setFont(std::move(f)).setForeColor(colours::yellow);
    frame.setBackColor(colours::black).setVisible(false);
    return frame;
}
Control& questionLabel(Window& w, const char* name, Control& frame, std::string_view caption, Colour fore) {
    Control& c = textLabel(w, name, caption, font("MS Sans Serif", 8.25, true), fore, Alignment::Center);
    c.setContainer(&frame);
    return c;
}
Control& answerLabel(Window& w, const char* name, Control& frame, std::string_view caption) {
    Control& c = questionLabel(w, name, frame, caption, colours::black);
    c.setMousePointer(99).setMouseIcon(art::cursorKey(1));
    return c;
}

void buildQuestions(Window& w) {
    // The button pictures: 0 and 1 for the period card's answers, 2 and 3 for
    // the discard's; picture 2 of the button set is their resting look.
    w.addArray(ControlKind::Picture, ImgPrdCrdyn, 0, 3);
    for (Control* c : w.array(ImgPrdCrdyn))
        c->setStretch(true).setPicture(art::buttonKey(2));

    // The discard question, placed by the card it asks about; the card's
    // picture waits in `ImgDisYN` for the discard pile.
    Control& discard = questionFrame(w, FrameDiscard, "  DÉBARRAS  ", font("Courier New", 9.75, true));
    place(discard, 0, 0, 1725, 1545);
    for (int i : {2, 3})
        w(ImgPrdCrdyn, i).setContainer(&discard);
    place(w(ImgPrdCrdyn, 2), 120, 1005, 645, 420);
    place(w(ImgPrdCrdyn, 3), 945, 1005, 645, 420);
    Control& preview = picture(w, ImgDisYN);
    preview.setContainer(&discard);
    preview.setVisible(false);
    Control& question =
        questionLabel(w, LblDiscard, discard, " êtes-vous absolument certain ?", colours::green);
    place(question, 255, 280, 1260, 660).setBackTransparent(false).setBackColor(colours::black);
    question.setWordWrap(true);
    place(answerLabel(w, LblDiscardYs, discard, "OUI"), 165, 1110, 585, 255);
    place(answerLabel(w, LblDiscardNo, discard, "NON"), 1035, 1110, 465, 255);
    // The code of the last discard, and the scratch picture of the discarded card.
    label(w, LblDiscrte).setVisible(false);
    w.add(ControlKind::PictureBox, PicDBrastru).setVisible(false);

    // The period card's question, in the middle of the rink.
    Control& period = questionFrame(w, FramePeriodend, "  PÉRIODE fin ", font("MS Sans Serif", 8.25, true));
    place(period, 5200, 2980, 1575, 1320);
    for (int i : {0, 1})
        w(ImgPrdCrdyn, i).setContainer(&period);
    place(w(ImgPrdCrdyn, 0), 100, 800, 640, 380);
    place(w(ImgPrdCrdyn, 1), 840, 800, 640, 380);
    Control& now = questionLabel(w, LblPeriodnow, period, "UTILISER MAINTENANT?", colours::green);
    place(now, 140, 280, 1320, 510).setBackTransparent(false).setBackColor(colours::black);
    now.setWordWrap(true);
    place(answerLabel(w, LblPeriodCardYs, period, "OUI"), 130, 885, 585, 255);
    place(answerLabel(w, LblPeriodCardNo, period, "NON"), 930, 890, 465, 255);
}

// The controls that the concerns show on the rink from time to time: the
// line-up display on the face-off spots, the referee's frames, the puck in
// flight, the face-off marker and zoom rings, the rim light, the penalty
// display and the two yes/no questions. They are created here, hidden; the
// questions have their place here, and each other concern places and dresses
// its own when it shows them.
void buildShownLaterControls(Window& w) {
    Control& rink = w(PicBxPUCK);
    auto onRink = [&](Control& c) -> Control& {
        c.setContainer(&rink);
        return c.setVisible(false);
    };
    auto hidden = [](Control& c) -> Control& { return c.setVisible(false); };

    // The line-up display: a skater on each face-off spot.
    for (const char* n : {ImgSBRghtT, ImgSBRghtB, ImgSBLftT, ImgSBLftB, ImgSBCIR, ImgSBCIL})
        onRink(picture(w, n));
    // The referee's pictures and the puck marks of the paths and the face-off.
    w.addArray(ControlKind::Picture, ImgREFwho, art::firstRefereeFrame, art::lastRefereeFrame);
    for (int f = art::firstRefereeFrame; f <= art::lastRefereeFrame; ++f)
        onRink(w(ImgREFwho, f)).setPicture(art::refereeKey(f));
    // The puck in flight: black, ringed like the marks it flies between.
    Control& flying = onRink(w.add(ControlKind::Shape, ShpePuckXample2));
    flying.setShape(ShapeKind::Circle).setFillSolid(true).setFillColor(colours::black);
    flying.setBorderColor(colours::yellow).setBorderStyle(1).setBorderWidth(2);
    flying.setWidth(195).setHeight(195);
    // The zone picture of the rink and the net with the puck in it after a goal.
    onRink(picture(w, ImgRnkZNZ));
    onRink(picture(w, ImgNETvrai)).setWidth(900).setHeight(900);
    onRink(w.add(ControlKind::Line, Line4Puck));
    // The marker that runs round the circle of a coming face-off.
    Control& marker = onRink(w.add(ControlKind::Shape, ShapeCircumFO));
    marker.setShape(ShapeKind::Circle).setBorderColor(colours::red).setBorderStyle(1);
    marker.setFillSolid(true).setFillColor(faceOffMarkerStartFill);
    marker.setWidth(faceOffMarkerSize).setHeight(faceOffMarkerSize);
    w.addArray(ControlKind::Shape, ShpeLargPuck, 1, faceOffZoomRings);
    for (Control* c : w.array(ShpeLargPuck))
        onRink(*c).setShape(ShapeKind::Circle);
    // The light of the rim show and the goal show's yellow spotlight.
    Control& rim = onRink(w.add(ControlKind::Shape, ShapeRnkRim));
    rim.setShape(ShapeKind::RoundedRectangle).setFillSolid(true).setWidth(495).setHeight(135);
    hidden(picture(w, ImgHiYlw));
    // The count of the cards played in the turn, and the shots on goal.
    for (const char* n : {Lbl123comptz})
        hidden(label(w, n));
    // The penalty: its sign, its name, who is penalised, the penalty box.
    hidden(w.add(ControlKind::Shape, ShapePty));
    hidden(picture(w, ImgNmePty));
    hidden(picture(w, ImgPtyNoGo));
    for (const char* n : {LblPtyWhat, LblPtyNmeWho, LblPenalized})
        hidden(label(w, n));
    buildQuestions(w);
}

} // namespace

void buildLifecycleControls(Window& w) {
    // A dark arena round the ice, so that the white and yellow names read.
    w.setBackColor(arenaColour);
    buildTopStrip(w);
    buildHands(w);
    buildRink(w);
    buildCommands(w);
    buildMirror(w);
    buildShownLaterControls(w);
}

void seatRinkMessage(Window& w) {
    Control& banner = w("LblPeriodOver");
    Control& rink = w("PicBxPUCK");
    const Rect at = banner.absoluteRect();
    if (rink.visible()) {
        banner.setContainer(&rink);
        banner.move(0, at.top - rinkTop, rinkWidth, at.height);
    } else {
        banner.setContainer(nullptr);
        banner.move(rinkLeft, at.top, rinkWidth, at.height);
    }
    banner.bringToFront();
}

void showRinkMessage(Window& w, std::string_view text, double top) {
    Control& banner = w("LblPeriodOver");
    banner.setCaption(std::string(text));
    banner.setContainer(nullptr);
    banner.move(rinkLeft, top, rinkWidth, messageHeight);
    seatRinkMessage(w);
    banner.setVisible(true);
}

Control& setFaceOffRing(Window& w, RinkState& r, FaceOffRingLook look) {
    r.pieces.faceOffRing = look;
    return w.control(ShapeFOff).setTag(std::string(tokenText(look)));
}

void setFaceOffDropOver(Window& w, RinkState& r, bool over) {
    r.pieces.faceOffDropOver = over;
    w.control(Lbl123comptz).setTag(over ? std::string(turn_text::LoopEstOver) : std::string());
}

void setPenaltyShotFaceOff(Window& w, RinkState& r, bool pending) {
    r.pieces.penaltyShotFaceOff = pending;
    w.control(LblIceAdv).setTag(pending ? std::string(turn_text::PSHOT) : std::string());
}

void setCarrierZone(Window& w, RinkState& r, ZoneMarker zone) {
    r.pieces.carrierZone = zone;
    w.control(ImgJoueur).setTag(std::string(tokenText(zone)));
}

Control& showNewCardsOffer(Window& w, RinkState& r, bool shown) {
    r.pieces.newCardsOffered = shown;
    return w.control(LblNewCards).setVisible(shown);
}

Control& showOptionsPanel(Window& w, RinkState& r, bool shown) {
    r.pieces.optionsPanelShown = shown;
    return w.control(FrameNextOps).setVisible(shown);
}

void setFaceOffUnderWay(Window& w, RinkState& r, bool underWay) {
    r.pieces.faceOffUnderWay = underWay;
    w.control(ShpePuckMid).setTag(underWay ? std::string(turn_text::FOison) : std::string());
}

} // namespace rondor
