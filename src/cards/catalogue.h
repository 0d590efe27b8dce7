#pragma once
// The 33 kinds of hockey card and the 144-card deck.
//
// Every kind has four identities that the game uses interchangeably:
//   - the kind index 1..33 (alphabetical order of the codes): the index into both
//     card-picture lists and the value held in `deckOrder`;
//   - the card number = kind index + 10 (11..43): the value held in the hand slots,
//     in `playedCardNumber` and in every decision table of the rules;
//   - the code ("BS" … "WS"): held in `handCodes` and `playedCardCode`;
//   - the card-table position = kind index − 1 (0..32): the card table's button.
//
// All lookups are constexpr so that the rule tables elsewhere can be written with
// codes and checked at compile time. An unknown code, kind or number never reads
// outside the table: it gives 0 or an empty text.

#include <array>
#include <string_view>

namespace rondor {

struct CardKind {
    int kind;                        // 1..33
    int number;                      // kind + 10
    std::string_view code;           // "BS" … "WS"
    std::string_view englishCaption; // tag of the English picture list
    std::string_view frenchCaption;  // tag of the French picture list
    std::string_view playName;       // what the rink says when the card is offered or played
    int copies;                      // cards of this kind in the deck
    int firstSlot;                   // deck slots firstSlot..lastSlot stand for this kind
    int lastSlot;
};

inline constexpr int kindCount = 33;
inline constexpr int deckSize = 144;
inline constexpr int firstCardNumber = 11;
inline constexpr int lastCardNumber = 43;

// Card numbers by code, so that a rule reads like the card it names
// (`cards::SCRS`). The one spelling of a card number in the game: rules
// write these, never the bare number.
namespace cards {
enum CardNumber : int {
    BS = 11,
    BRK,
    CHK,
    DS,
    DNZ,
    DOZ,
    FO,
    HP,
    ICG,
    ITCP,
    MN,
    MP,
    NZ,
    OZ,
    OS,
    OOR,
    PSS,
    PST,
    PTYCC,
    PTYELB,
    PTYHK,
    PTYINT,
    PTYRGH,
    PTYTRP,
    PRD,
    RBD,
    RCVR,
    SVE,
    SCRS,
    SLP,
    TLP,
    WA,
    WS,
};
} // namespace cards

// Card numbers that several rules test directly.
inline constexpr int faceOffNumber = cards::FO;
inline constexpr int penaltyShotNumber = cards::PST;
inline constexpr int firstPenaltyNumber = cards::PTYCC;
inline constexpr int lastPenaltyNumber = cards::PTYTRP;
inline constexpr int periodCardNumber = cards::PRD; // playing it ends the period
// A hand slot whose card has been played holds this instead of a card number.
inline constexpr int playedSlotMark = 66;

// Hand slots 1..32: the player's hand, the computer's hand, then each side's
// row of teammates' cards.
inline constexpr int handSlotCount = 32;
inline constexpr int playerHandFirstSlot = 1;
inline constexpr int playerHandLastSlot = 8;
inline constexpr int computerHandFirstSlot = 9;
inline constexpr int computerHandLastSlot = 16;
inline constexpr int playerMatesFirstSlot = 17;
inline constexpr int playerMatesLastSlot = 24;
inline constexpr int computerMatesFirstSlot = 25;
inline constexpr int computerMatesLastSlot = 32;

// The play names of "PSS" and "SVE" are letter-spaced with a blank on each side;
// the rink shows them exactly like that.
inline constexpr std::array<CardKind, kindCount> cardKinds{{
    {1, 11, "BS", "Backhand Shot", "Lancer du Revers", "Lancer du Revers", 4, 1, 4},
    {2, 12, "BRK", "Breakaway", "Echappe", "Échappé", 3, 5, 7},
    {3, 13, "CHK", "Check", "Mise en Échec", "Mise en Échec", 12, 8, 19},
    {4, 14, "DS", "Deflection Scores", "Dévier Comptes", "Dévier et Comptes", 5, 20, 24},
    {5, 15, "DNZ", "Dump in NZ", "Rejeter en Zone Neutre", "Rejeter Zone-Neutre", 3, 25, 27},
    {6, 16, "DOZ", "Dump in OZ", "Rejeter en Zone Offensive", "Rejeter Zone-Offensive", 3, 28, 30},
    {7, 17, "FO", "Face-Off", "Mise au Jeu", "Mise au Jeu", 18, 31, 48},
    {8, 18, "HP", "Hit the Post", "Frappe le Poteau", "Frappe le Poteau", 2, 49, 50},
    {9, 19, "ICG", "Icing", "Dégagement", "Dégagement", 3, 51, 53},
    {10, 20, "ITCP", "Intercept", "Interception", "Interception", 8, 54, 61},
    {11, 21, "MN", "Miss the Net", "Rater le Filet", "Rater le Filet", 2, 62, 63},
    {12, 22, "MP", "Miss Pass", "Passe Mal Dirigée", "Passe Mal Dirigée", 4, 64, 67},
    {13, 23, "NZ", "Neutral Zone", "Zone Neutre", "Zone-Neutre", 3, 68, 70},
    {14, 24, "OZ", "Offensive Zone", "Zone Offensive", "Zone-Offensive", 6, 71, 76},
    {15, 25, "OS", "Off-Side", "Hors-Jeu", "Hors-Jeu", 3, 77, 79},
    {16, 26, "OOR", "Out of Rink", "Hors Patinoire", "Hors Patinoire", 3, 80, 82},
    {17, 27, "PSS", "Pass", "Passe", "  P A S S E  ", 15, 83, 97},
    {18, 28, "PST", "Penalty Shot", "Lancer de Punition", "Lancer de Punition", 1, 98, 98},
    {19, 29, "PTYCC", "Cross Checking", "Double Échec", "Double-Échec", 1, 99, 99},
    {20, 30, "PTYELB", "Elbowing", "Coup de Coude", "Coup de Coude", 1, 100, 100},
    {21, 31, "PTYHK", "Hooking", "Accrochage", "Accrochage", 1, 101, 101},
    {22, 32, "PTYINT", "Interference", "Obstruction", "Obstruction", 1, 102, 102},
    {23, 33, "PTYRGH", "Roughing", "Rudesse", "Rudesse", 1, 103, 103},
    {24, 34, "PTYTRP", "Tripping", "Trébucher", "Trébucher", 1, 104, 104},
    {25, 35, "PRD", "Period Card", "Période", "Période", 1, 105, 105},
    {26, 36, "RBD", "Rebound", "Retour de Lancer", "Retour de Lancer", 2, 106, 107},
    {27, 37, "RCVR", "Recover Puck", "Reprends Possession", "Reprends Possession", 10, 108, 117},
    {28, 38, "SVE", "Save", "Arrêt", " A R R Ê T ", 2, 118, 119},
    {29, 39, "SCRS", "Scores", "Comptes", "Comptes", 7, 120, 126},
    {30, 40, "SLP", "Slap Shot", "Lancer Frappé", "Lancer Frappé", 7, 127, 133},
    {31, 41, "TLP", "Two-Line-Pass", "Passe de Deux Zones", "Passe de Deux Zones", 2, 134, 135},
    {32, 42, "WA", "Wrap-Around", "Tour du Filet", "Tour du Filet", 2, 136, 137},
    {33, 43, "WS", "Wrist Shot", "Lancer du Poignet", "Lancer du Poignet", 7, 138, 144},
}};

constexpr bool isKind(int kind) {
    return kind >= 1 && kind <= kindCount;
}
// The row of a kind 1..33; check isKind first.
constexpr const CardKind& cardKindRow(int kind) {
    return cardKinds[static_cast<std::size_t>(kind - 1)];
}
// The row of a kind, a card number or a code, or nullptr outside the table.
// (The lookups below avoid comparing these pointers, which sanitiser builds
// refuse in constant expressions.)
constexpr const CardKind* cardKind(int kind) {
    return isKind(kind) ? &cardKindRow(kind) : nullptr;
}
constexpr const CardKind* cardKindOfNumber(int cardNumber) {
    return cardKind(cardNumber - 10);
}

// Position of the code in the table (1..33); 0 for any other text. Exact and
// case-sensitive, as every token comparison of the game.
constexpr int kindOfCode(std::string_view code) {
    for (const CardKind& k : cardKinds)
        if (k.code == code) return k.kind;
    return 0;
}
// Kind index + 10 for a code of the table, 0 for any other text: this is how a
// dealt card's number is stored in `handNumbers`.
constexpr const CardKind* cardKindOfCode(std::string_view code) {
    return cardKind(kindOfCode(code));
}
constexpr int cardNumberOfCode(std::string_view code) {
    const int kind = kindOfCode(code);
    return kind ? kind + 10 : 0;
}
constexpr int cardNumberOfKind(int kind) {
    return isKind(kind) ? kind + 10 : 0;
}
constexpr int kindOfCardNumber(int cardNumber) {
    return isKind(cardNumber - 10) ? cardNumber - 10 : 0;
}

constexpr std::string_view codeOfKind(int kind) {
    return isKind(kind) ? cardKindRow(kind).code : std::string_view{};
}
constexpr std::string_view codeOfCardNumber(int cardNumber) {
    return codeOfKind(cardNumber - 10);
}
constexpr std::string_view englishCaption(int kind) {
    return isKind(kind) ? cardKindRow(kind).englishCaption : std::string_view{};
}
constexpr std::string_view frenchCaption(int kind) {
    return isKind(kind) ? cardKindRow(kind).frenchCaption : std::string_view{};
}
// Indexed by card number (11..43), not by kind.
constexpr std::string_view playName(int cardNumber) {
    const int kind = cardNumber - 10;
    return isKind(kind) ? cardKindRow(kind).playName : std::string_view{};
}
constexpr int copiesOfKind(int kind) {
    return isKind(kind) ? cardKindRow(kind).copies : 0;
}
// The kind that a deck slot 1..144 stands for; 0 outside the deck.
constexpr int kindOfDeckSlot(int slot) {
    for (const CardKind& k : cardKinds)
        if (slot >= k.firstSlot && slot <= k.lastSlot) return k.kind;
    return 0;
}
// The six penalty cards, 29..34. The penalty shot (28) is not one of them.
constexpr bool isPenaltyCard(int cardNumber) {
    return cardNumber >= firstPenaltyNumber && cardNumber <= lastPenaltyNumber;
}
// 11..43; 66 (a played slot) and 0 (empty) are not card numbers.
constexpr bool isCardNumber(int cardNumber) {
    return cardNumber >= firstCardNumber && cardNumber <= lastCardNumber;
}

// The codes by card number, for the rules that compare the code of a card
// before (`card_codes::DOZ` is "DOZ").
namespace card_codes {
inline constexpr std::string_view BS = codeOfCardNumber(cards::BS);
inline constexpr std::string_view BRK = codeOfCardNumber(cards::BRK);
inline constexpr std::string_view CHK = codeOfCardNumber(cards::CHK);
inline constexpr std::string_view DS = codeOfCardNumber(cards::DS);
inline constexpr std::string_view DNZ = codeOfCardNumber(cards::DNZ);
inline constexpr std::string_view DOZ = codeOfCardNumber(cards::DOZ);
inline constexpr std::string_view FO = codeOfCardNumber(cards::FO);
inline constexpr std::string_view HP = codeOfCardNumber(cards::HP);
inline constexpr std::string_view ICG = codeOfCardNumber(cards::ICG);
inline constexpr std::string_view ITCP = codeOfCardNumber(cards::ITCP);
inline constexpr std::string_view MN = codeOfCardNumber(cards::MN);
inline constexpr std::string_view MP = codeOfCardNumber(cards::MP);
inline constexpr std::string_view NZ = codeOfCardNumber(cards::NZ);
inline constexpr std::string_view OZ = codeOfCardNumber(cards::OZ);
inline constexpr std::string_view OS = codeOfCardNumber(cards::OS);
inline constexpr std::string_view OOR = codeOfCardNumber(cards::OOR);
inline constexpr std::string_view PSS = codeOfCardNumber(cards::PSS);
inline constexpr std::string_view PST = codeOfCardNumber(cards::PST);
inline constexpr std::string_view PTYCC = codeOfCardNumber(cards::PTYCC);
inline constexpr std::string_view PTYELB = codeOfCardNumber(cards::PTYELB);
inline constexpr std::string_view PTYHK = codeOfCardNumber(cards::PTYHK);
inline constexpr std::string_view PTYINT = codeOfCardNumber(cards::PTYINT);
inline constexpr std::string_view PTYRGH = codeOfCardNumber(cards::PTYRGH);
inline constexpr std::string_view PTYTRP = codeOfCardNumber(cards::PTYTRP);
inline constexpr std::string_view PRD = codeOfCardNumber(cards::PRD);
inline constexpr std::string_view RBD = codeOfCardNumber(cards::RBD);
inline constexpr std::string_view RCVR = codeOfCardNumber(cards::RCVR);
inline constexpr std::string_view SVE = codeOfCardNumber(cards::SVE);
inline constexpr std::string_view SCRS = codeOfCardNumber(cards::SCRS);
inline constexpr std::string_view SLP = codeOfCardNumber(cards::SLP);
inline constexpr std::string_view TLP = codeOfCardNumber(cards::TLP);
inline constexpr std::string_view WA = codeOfCardNumber(cards::WA);
inline constexpr std::string_view WS = codeOfCardNumber(cards::WS);
} // namespace card_codes

static_assert(cardNumberOfCode("WS") == cards::WS && cardNumberOfCode("SCRS") == cards::SCRS,
              "the card numbers follow the table");

} // namespace rondor
