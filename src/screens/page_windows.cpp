#include "screens/page_windows.h"

#include "platform/platform.h"

#include <string>

namespace rondor {

namespace {
constexpr double viewHeight = 8535;
}

PageWindow::PageWindow(Platform& platform, const Design& design) : Window(platform, design.name), design_(design) {
    setCaption(design.caption);
    // A single fixed border: a caption bar with its close box, nothing to enlarge.
    setBorderStyle(1);
    setBackColor(colours::black);
    setMaximised(true);
    Control& view = add(ControlKind::HtmlView, design.view);
    view.move(0, 0, design.viewWidth, viewHeight);
    view.setBackColor(colours::white).setFontSize(9.75);
    onLoad = [this] {
        control(design_.view).setAddress(std::string(design_.address));
        mark(true);
    };
    onUnload = [this] { mark(false); };
}

void PageWindow::mark(bool open) {
    // Looked for, never loaded: the intermission may already be gone at the end.
    if (Window* intermission = platform().find(window_names::intermission))
        if (Control* picture = intermission->find(design_.marker)) picture->setToolTip(open ? design_.markText : "");
}

HtmlInstructionsWindow::HtmlInstructionsWindow(Platform& platform)
    : PageWindow(platform, Design{windowName, "HTML Instructions", "WebBrowser2", 11895,
                                  page_addresses::instructions, "ImgBtnRed", "HTMLinstrUP"}) {}

HtmlCardListWindow::HtmlCardListWindow(Platform& platform)
    : PageWindow(platform, Design{windowName, "Card Details", "WebBrowser1", 11415, page_addresses::cardTable,
                                  "ImgBtnYlw", "CardListHTMLUP"}) {}

} // namespace rondor
