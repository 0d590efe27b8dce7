#pragma once
// The rink window's frame of play: the controls that the course of a match
// itself places and touches (scoreboard, names and scores, clock, deck and its
// counter, card back, hand frames and card pictures, played-card boxes, discard
// pile, the turn commands, the rink picture with its puck marks, the message
// banner, the pause frame and the hidden mirror labels). Every other concern of
// the rink window lays out its own controls in its own build function.
//
// Places and sizes are twips on the 12000 × 9000 rink window. Where the game
// gives a place it is used as given; the others are our own choices, marked
// "our place" below, chosen so that nothing the player clicks hides another.

#include "core/match_state.h"
#include "platform/colour.h"
#include "platform/window.h"

#include <array>
#include <string>
#include <string_view>

namespace rondor {

// The names of the rink window's controls that more than one file reaches,
// each written once. A constant has its control's own name, so a search for
// "imgIPyrCard" finds both; a name that only one file uses stays a literal there.
namespace rink_controls {

// The frame of play, laid out here.
inline constexpr const char* FrameRsumes = "FrameRsumes";
inline constexpr const char* FrameScrBoard = "FrameScrBoard";
inline constexpr const char* ImgDscrd = "ImgDscrd";
inline constexpr const char* ImgEndTurn = "ImgEndTurn";
inline constexpr const char* ImgJoueur = "ImgJoueur";
inline constexpr const char* ImgJoueurREF = "ImgJoueurREF";
inline constexpr const char* ImgMenuezX2 = "ImgMenuezX2";
inline constexpr const char* ImgPCards = "ImgPCards";
inline constexpr const char* ImgREFLR = "ImgREFLR";
inline constexpr const char* ImgRondo = "ImgRondo";
inline constexpr const char* ImgRsume = "ImgRsume";
inline constexpr const char* ImgScrCom = "ImgScrCom";
inline constexpr const char* ImgScrPlyr = "ImgScrPlyr";
inline constexpr const char* ImgScrZoom = "ImgScrZoom";
inline constexpr const char* ImgShuffle = "ImgShuffle";
inline constexpr const char* LblBoardTtl = "LblBoardTtl";
inline constexpr const char* LblCScr = "LblCScr";
inline constexpr const char* LblCardB4 = "LblCardB4";
inline constexpr const char* LblCardName = "LblCardName";
inline constexpr const char* LblCom = "LblCom";
inline constexpr const char* LblCrdVlu = "LblCrdVlu";
inline constexpr const char* LblEndTurn = "LblEndTurn";
inline constexpr const char* LblTMquoi = "LblTMquoi"; // the teammates' speech bubble
inline constexpr const char* LblIceAdv = "LblIceAdv";
inline constexpr const char* LblNewCards = "LblNewCards";
inline constexpr const char* LblNextOps = "LblNextOps";
inline constexpr const char* LblPeriodOver = "LblPeriodOver"; // the rink message banner
inline constexpr const char* LblPckB4 = "LblPckB4";
inline constexpr const char* LblPuckNow = "LblPuckNow";
inline constexpr const char* LblShuffle = "LblShuffle";
inline constexpr const char* LblTime = "LblTime";
inline constexpr const char* LblUScr = "LblUScr";
inline constexpr const char* LblWhosCard = "LblWhosCard";
inline constexpr const char* LblYou = "LblYou";
inline constexpr const char* LblZonePuck = "LblZonePuck";
inline constexpr const char* Line1 = "Line1";
inline constexpr const char* PicBxPUCK = "PicBxPUCK";
inline constexpr const char* PixDscrd = "PixDscrd";
inline constexpr const char* PixScrCom = "PixScrCom";
inline constexpr const char* PixScrPlyr = "PixScrPlyr";
inline constexpr const char* Rondor = "Rondor";
inline constexpr const char* ShapeComet = "ShapeComet";
inline constexpr const char* ShapeFOff = "ShapeFOff";
inline constexpr const char* ShapeValide = "ShapeValide";
inline constexpr const char* ShpePuckLeft = "ShpePuckLeft";
inline constexpr const char* ShpePuckMid = "ShpePuckMid";
inline constexpr const char* ShpePuckRight = "ShpePuckRight";
inline constexpr const char* imgBack = "imgBack";
inline constexpr const char* imgICmpCard = "imgICmpCard";
inline constexpr const char* imgIPyrCard = "imgIPyrCard";
inline constexpr const char* imgPack = "imgPack";
// The green ring round the scorer's score (the goal's; the flash timer shrinks it).
inline constexpr const char* ShapeCompte = "ShapeCompte";
// The goal lamp, index 0 (the goal's; the puck's flight tick turns its lights).
inline constexpr const char* ImgGoalLight = "ImgGoalLight";
// The two card backs that slide from the deck when the computer takes cards.
inline constexpr const char* ImgComcrds = "ImgComcrds";
inline constexpr const char* ImgComcrds2 = "ImgComcrds2";
inline constexpr const char* lblPlayerDeal = "lblPlayerDeal";
inline constexpr const char* lblRemain = "lblRemain";

// Laid out by the shuffle and its parade.
inline constexpr const char* ImgPatineur = "ImgPatineur";
inline constexpr const char* ImgSpotzRink = "ImgSpotzRink";
inline constexpr const char* Lbl5ChoixLineup = "Lbl5ChoixLineup";
inline constexpr const char* LblAsstCoach = "LblAsstCoach";
inline constexpr const char* LblOverCardz = "LblOverCardz";
inline constexpr const char* LblPatineur = "LblPatineur";

// Laid out by the deal.
inline constexpr const char* imgCrdzRnk = "imgCrdzRnk";

// Laid out by the player's play.
inline constexpr const char* ImgPlayedPlyr = "ImgPlayedPlyr";
inline constexpr const char* ImgValide = "ImgValide";

// Laid out by the next-options panel.
inline constexpr const char* FrameNextOps = "FrameNextOps";
inline constexpr const char* ImgNxtOppz = "ImgNxtOppz";

// Created here, hidden, for the concerns that show them: the two yes/no
// questions, the penalty display, the line-up display, the referee.
inline constexpr const char* FrameDiscard = "FrameDiscard";
inline constexpr const char* FramePeriodend = "FramePeriodend";
inline constexpr const char* ImgDisYN = "ImgDisYN";
inline constexpr const char* ImgHiYlw = "ImgHiYlw";
inline constexpr const char* ImgNmePty = "ImgNmePty";
inline constexpr const char* ImgPrdCrdyn = "ImgPrdCrdyn";
inline constexpr const char* ImgPtyNoGo = "ImgPtyNoGo";
inline constexpr const char* ImgREFwho = "ImgREFwho";
inline constexpr const char* ImgSBCIL = "ImgSBCIL";
inline constexpr const char* ImgSBCIR = "ImgSBCIR";
inline constexpr const char* ImgSBLftB = "ImgSBLftB";
inline constexpr const char* ImgSBLftT = "ImgSBLftT";
inline constexpr const char* ImgSBRghtB = "ImgSBRghtB";
inline constexpr const char* ImgSBRghtT = "ImgSBRghtT";
inline constexpr const char* Lbl123comptz = "Lbl123comptz";
inline constexpr const char* LblDiscard = "LblDiscard";
inline constexpr const char* LblDiscardNo = "LblDiscardNo";
inline constexpr const char* LblDiscardYs = "LblDiscardYs";
inline constexpr const char* LblDiscrte = "LblDiscrte";
inline constexpr const char* LblPeriodCardNo = "LblPeriodCardNo";
inline constexpr const char* LblPeriodCardYs = "LblPeriodCardYs";
inline constexpr const char* LblPeriodnow = "LblPeriodnow";
inline constexpr const char* PicDBrastru = "PicDBrastru";
inline constexpr const char* LblHomeSOG = "LblHomeSOG";
inline constexpr const char* LblPenalized = "LblPenalized";
inline constexpr const char* LblPtyNmeWho = "LblPtyNmeWho";
inline constexpr const char* LblPtyWhat = "LblPtyWhat";
inline constexpr const char* LblVisSOG = "LblVisSOG";
inline constexpr const char* Line4Puck = "Line4Puck";
inline constexpr const char* ShapeCircumFO = "ShapeCircumFO";
inline constexpr const char* ShapePty = "ShapePty";
inline constexpr const char* ShapeRnkRim = "ShapeRnkRim";
inline constexpr const char* ShpeLargPuck = "ShpeLargPuck";
inline constexpr const char* ShpePuckXample2 = "ShpePuckXample2";
inline constexpr const char* ImgRnkZNZ = "ImgRnkZNZ";
inline constexpr const char* ImgNETvrai = "ImgNETvrai";

} // namespace rink_controls

namespace rink_layout {

// The live rink `PicBxPUCK`: our place, the ice between the two side hand
// frames and under the deck (the spotlight pictures stand at 2000, 1820).
inline constexpr double rinkLeft = 2000;
inline constexpr double rinkTop = 1815;
inline constexpr double rinkWidth = 7995;
inline constexpr double rinkHeight = 3675;

// The deck `imgPack`, and where a card picture waits before it is dealt.
inline constexpr double deckLeft = 3360;
inline constexpr double deckTop = 0;
inline constexpr double deckWidth = 1020;
inline constexpr double deckHeight = 1815;

// Hand frames `ImgPCards(1..8)`; frames 7 and 8 stand 10 twips further left
// between the period reset and the deal.
inline constexpr double handWidth = 1980;
inline constexpr double handHeight = 3495;
struct Place {
    double left, top;
};
inline constexpr std::array<Place, 8> handFrames{{{20, 1950},
                                                  {20, 5490},
                                                  {2010, 5490},
                                                  {4000, 5490},
                                                  {6000, 5490},
                                                  {8000, 5490},
                                                  {10000, 5490},
                                                  {10000, 1950}}};
inline constexpr double resetFrameLeft = 9990; // frames 7 and 8 from the reset to the deal

// Names and large scores on the side the parity gives. The lefts are the
// game's; tops and sizes are our place.
struct SidePlace {
    double nameLeft, scoreLeft;
};
inline constexpr SidePlace leftSide{40, 480};
inline constexpr SidePlace rightSideComputer{10220, 10560}; // the computer's name on the right ("ODD")
inline constexpr SidePlace rightSidePlayer{10060, 10560}; // the player's eleven letters on the right ("EVEN")
inline constexpr double nameTop = 60, nameWidth = 1740, nameHeight = 360;
inline constexpr double scoreTop = 420, scoreWidth = 1020, scoreHeight = 720;

// The scoreboard `FrameScrBoard` and its counts, in the frame's own twips.
inline constexpr double boardLeft = 4860, boardTop = 0, boardWidth = 2255, boardHeight = 1575;
struct BoardRow {
    std::string_view caption;
    Place leftCaption, rightCaption, leftCount, rightCount;
    Colour captionColour, countColour;
};
// Shots, penalties, goals: the three rows of each column. The shots are
// white and the penalties red, caption and count alike; the goals have green
// captions and yellow counts.
inline constexpr std::array<BoardRow, 3> boardRows{{
    {"Tirs au Filet", {120, 315}, {1260, 315}, {480, 560}, {1640, 560}, colours::white, colours::white},
    {"Punitions", {195, 795}, {1335, 800}, {480, 1040}, {1640, 1040}, colours::red, colours::red},
    {"Buts", {135, 1320}, {1275, 1320}, {720, 1320}, {1920, 1320}, colours::green, colours::yellow},
}};
// The count labels of the home and the visiting team, row by row; they move
// to the column their team stands in.
// The shots on goal are `LblHomeSOG` and `LblVisSOG`, the names the match refreshes after every card.
inline constexpr std::array<std::string_view, 3> homeCountLabels{rink_controls::LblHomeSOG, "LblHomePen",
                                                                 "LblHomeGoals"};
inline constexpr std::array<std::string_view, 3> visitorCountLabels{rink_controls::LblVisSOG, "LblVisitPen",
                                                                    "LblVisitGoals"};

// The six face-off spot marks of the line-up display, on the rink (rink twips).
struct SpotMark {
    const char* name;
    double left, top;
};
inline constexpr std::array<SpotMark, 6> spotMarks{{{rink_controls::ImgSBRghtT, 6320, 480},
                                                    {rink_controls::ImgSBRghtB, 6320, 2280},
                                                    {rink_controls::ImgSBLftT, 1200, 480},
                                                    {rink_controls::ImgSBLftB, 1200, 2280},
                                                    {rink_controls::ImgSBCIR, 4080, 1400},
                                                    {rink_controls::ImgSBCIL, 3420, 1400}}};

// The rink message `LblPeriodOver`: across the whole rink, text centred, at
// this height (window twips) unless the caller names another.
inline constexpr double messageTop = rinkTop + (rinkHeight - 480) / 2;
inline constexpr double messageHeight = 480;

// The pause frame "JOUER Alors".
inline constexpr Place resumeFrame{5180, 2980};

// The shuffle button and its picture, where a period reset puts them back.
inline constexpr Place shuffleLabel{5340, 5610};
inline constexpr Place shufflePicture{5340, 5520};

// The three puck marks where the reset parks them (rink twips), right, middle, left.
inline constexpr std::array<Place, 3> parkedPuckMarks{{{7800, 3600}, {5880, 3600}, {4080, 3600}}};
inline constexpr std::array<std::string_view, 3> puckMarks{
    rink_controls::ShpePuckRight, rink_controls::ShpePuckMid, rink_controls::ShpePuckLeft};

// The rings of the face-off zoom, `ShpeLargPuck(1..13)`.
inline constexpr int faceOffZoomRings = 13;

// The face-off marker `ShapeCircumFO`: a 90-twip circle, light red before its first lap.
inline constexpr double faceOffMarkerSize = 90;
inline constexpr Colour faceOffMarkerStartFill = 0x008080FF;

} // namespace rink_layout

// Lays out the controls of the match's frame on a fresh rink window.
void buildLifecycleControls(Window& rink);

// Shows a text in the rink message banner `LblPeriodOver`, across the rink with
// the text centred, at `top` (window twips). The banner keeps its font and
// colours; callers that want other type set them first.
void showRinkMessage(Window& rink, std::string_view text, double top = rink_layout::messageTop);
// The banner sits on the live rink while the rink shows (so that it is drawn
// over the ice) and on the window while the rink is hidden (so that the shows
// still see it). Call after showing or hiding `PicBxPUCK` while it is up.
void seatRinkMessage(Window& rink);

// A control of the rink shown or hidden, its tag written: a missing control is a bug.
inline void setVisible(Window& w, const char* name, bool on, int index = -1) {
    w.control(name, index).setVisible(on);
}
inline void setTag(Window& w, const char* name, std::string_view tag) {
    w.control(name).setTag(std::string(tag));
}

// A face-off is under way, from the face-off card until the puck is dropped
// (the centre puck mark carries "FOison" meanwhile).
inline bool faceOffInProgress(const RinkState& r) {
    return r.pieces.faceOffUnderWay;
}
// The face-off begins or ends: the flag and the centre puck mark's tag.
void setFaceOffUnderWay(Window& rink, RinkState& r, bool underWay);
// The face-off ring's look, and its tag.
Control& setFaceOffRing(Window& rink, RinkState& r, FaceOffRingLook look);
// The face-off drop's loop is over, or a new turn clears it: the flag and the
// tag of the turn's card count (`Lbl123comptz`: "LoopEstOver").
void setFaceOffDropOver(Window& rink, RinkState& r, bool over);
// After a penalty shot the next face-off is at centre ice: the flag and the
// penalty-shot banner's tag ("PSHOT").
void setPenaltyShotFaceOff(Window& rink, RinkState& r, bool pending);
// The carrier's zone as the next options marked it, and `ImgJoueur`'s tag.
void setCarrierZone(Window& rink, RinkState& r, ZoneMarker zone);
// " CARTES NEUVES" on the rink or off it: the label and the flag its blink,
// the hand and the resume read.
Control& showNewCardsOffer(Window& rink, RinkState& r, bool shown);
// The next-options panel up or down: the frame and the flag the banner's
// timer and the teammates' button read.
Control& showOptionsPanel(Window& rink, RinkState& r, bool shown);

} // namespace rondor
