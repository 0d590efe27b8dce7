#pragma once
// Every picture the game shows, by key.
//
// The game never holds bitmaps: a picture control holds a key, and two pictures
// are the same picture when their keys are equal. The skin draws a key at
// whatever size it needs. This table is the one list of keys: the skin, the
// contact sheet and the tests all walk it, so a picture that the game uses and
// nobody draws shows up at once.
//
// Key scheme:
//   card/en/<1..33>, card/fr/<1..33>  card faces (English list `CardDeck`, French `SmPlyrCrds`)
//   back/<0..5>                       the six card backs, in the menu's order
//   icon/<0..62>, iconbl/<0..62>      action icons `ImgHRA(n)` and their blink alternates `ImgHRABL(n)`
//   btn/<0..28>, btn/grn|ylw|red      button pictures `ImgBtnz(n)`, `ImgBtnGrn`, `ImgBtnYlw`, `ImgBtnRed`
//   playbtn/<0..9>                    the start window's play button `ImgBluBtn(n)` (0 at rest)
//   net/x/<18..22>, net/y/<18..22>    the moving nets `ImgXMnet`, `ImgYMnet`
//   light/<0..5>                      `ImgLght(n)`
//   rink/normal|aged|colour           the three ice looks; rink/aged/<1..7>, rink/water/<1..3> the worn
//                                     and water shades behind them
//   spot/<0..19>                      the darkened rink with its spotlights (0: no beam)
//   lamp/<0..6>                       goal lamp frames (0: off)
//   skater/..., referee/<34..41>, coach/..., goalie/...   figures
//   puck, faceoff/spot, faceoff/circle, logo, drag/<0..5>, cursor/<1..6>,
//   column/<1|2>/<dark|white>, penalty/<code>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rondor::art {

enum class PictureFamily {
    CardFace,
    CardBack,
    Icon,
    IconBlink,
    Button,
    SmallButton,
    PlayButton,
    Net,
    Light,
    Rink,
    Spotlight,
    Lamp,
    Skater,
    Referee,
    Coach,
    Goalie,
    Puck,
    FaceOffMark,
    Logo,
    DragIcon,
    Cursor,
    MenuColumn,
    PenaltyName,
};

enum class CardLanguage { English, French };

struct PictureInfo {
    std::string key;
    PictureFamily family = PictureFamily::Logo;
    int index = -1;      // the number within its family (card kind, icon, frame); -1 when none
    std::string variant; // the sub-kind the key names: "en"/"fr", "x"/"y", "aged", "dark", …
    std::string name;    // the store or control the picture stands for, e.g. "ImgHRA(4)"
    std::string tag;     // tag or tooltip the game gives it: icon short name, card code, back token
    std::string caption; // card caption in the picture list's language; empty elsewhere
    int widthTwips = 0;  // natural size; 0 where the game gives none
    int heightTwips = 0;
};

// Natural sizes, in twips.
inline constexpr int cardWidthTwips = 1980; // a hand card, full frame
inline constexpr int cardHeightTwips = 3495;
inline constexpr int smallCardWidthTwips = 1020; // the computer's row and the played-card boxes
inline constexpr int smallCardHeightTwips = 1815;
inline constexpr int iconTwips = 855;       // the puck-carrier picture
inline constexpr int rinkWidthTwips = 7995; // the rink picture box
inline constexpr int rinkHeightTwips = 3675;

inline constexpr int iconCount = 63;        // icons 0..62
inline constexpr int cardBackCount = 6;     // backs 0..5
inline constexpr int buttonCount = 29;      // buttons 0..28
inline constexpr int playButtonFrames = 10; // playbtn/0..9
inline constexpr int firstNetFrame = 18;    // nets 18..22
inline constexpr int lastNetFrame = 22;
inline constexpr int lightCount = 6;
inline constexpr int spotlightFrames = 20;   // spot/0..19
inline constexpr int lampFrames = 7;         // lamp/0..6
inline constexpr int firstRefereeFrame = 34; // referee/34..41: 34–37 face left, 38–41 right
inline constexpr int lastRefereeFrame = 41;

// The whole table, built once.
const std::vector<PictureInfo>& allPictures();
// The entry of a key, or nullptr for a key the game does not use.
const PictureInfo* findPicture(std::string_view key);

// The three ice looks the menu offers.
enum class RinkLook { Normal, Aged, Colour };
// The two looks of a menu column.
enum class ColumnLook { Dark, White };
// The three small coloured buttons.
enum class ButtonColour { Green, Yellow, Red };

// The keys, by family. Outside the art (and the skin that draws it) nobody
// spells a key: the game asks these functions.
std::string cardKey(int kind, CardLanguage language);
std::string backKey(int n);
std::string iconKey(int n);
std::string iconBlinkKey(int n);
std::string buttonKey(int n);
std::string colourButtonKey(ButtonColour colour);
std::string playButtonKey(int frame);
std::string netKey(bool leftGoal, int frame); // leftGoal: `ImgXMnet`, else `ImgYMnet`
std::string lightKey(int n);
std::string rinkKey(RinkLook look);
std::string agedRinkKey(int shade);  // 1..7
std::string waterRinkKey(int shade); // 1..3
std::string spotlightKey(int frame);
std::string lampKey(int frame);
std::string refereeKey(int frame);
std::string logoKey();
std::string dragKey(int n);                         // 0..5
std::string cursorKey(int n);                       // 1..6
std::string columnKey(int column, ColumnLook look); // column 1 or 2
std::string penaltyKey(std::string_view code);      // "PTYCC", …

// The short name an icon carries in its tooltip ("CHKright", "FO", "Period"); empty outside 0..62.
std::string_view iconName(int n);
// The code of the card whose play an icon shows ("CHK" for "CHKright"); empty
// for an icon that shows no card's play (a penalty, a no-go sign, a line-up
// or scoring skater) and outside 0..62.
std::string_view iconCardCode(int n);
// The icon whose tooltip reads `name`, if any.
std::optional<int> iconOfName(std::string_view name);
// The back token of the menu ("IceAge BACK" …) for back 0..5; empty otherwise.
std::string_view backToken(int n);

} // namespace rondor::art
