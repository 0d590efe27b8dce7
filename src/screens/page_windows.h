#pragma once
// The two page windows the main menu's lower hot spots open: FrmHTMLInstr, the
// instructions page, and FrmCardListHTML, the card table page. Each fills the
// screen with a page view on one of the game's own pages, shipped in the
// pages folder beside the program; the player closes it with its close box.
// While one is open the intermission's small picture (`ImgBtnRed` for the
// instructions, `ImgBtnYlw` for the card table) carries its marker in its
// tooltip, which the exit reads.

#include "core/window_names.h"
#include "platform/window.h"

#include <string_view>

namespace rondor {

namespace page_addresses {
// Addresses of the pages, relative to the pages folder: never anything else.
inline constexpr std::string_view instructions = "InstrPge1.htm";
inline constexpr std::string_view cardTable = "HTMLCardtabls/CardTableFrm.htm";
} // namespace page_addresses

class PageWindow : public Window {
  public:
    struct Design {
        const char* name;
        const char* caption;
        const char* view;     // the page view control
        double viewWidth;     // twips
        std::string_view address;
        const char* marker;   // the intermission's picture whose tooltip marks the window open
        const char* markText; // what the tooltip says meanwhile
    };

    PageWindow(Platform& platform, const Design& design);

  private:
    void mark(bool open);
    Design design_;
};

class HtmlInstructionsWindow : public PageWindow {
  public:
    static constexpr const char* windowName = window_names::htmlInstructions;
    explicit HtmlInstructionsWindow(Platform& platform);
};

class HtmlCardListWindow : public PageWindow {
  public:
    static constexpr const char* windowName = window_names::htmlCardList;
    explicit HtmlCardListWindow(Platform& platform);
};

} // namespace rondor
