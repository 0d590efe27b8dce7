/*
 * Builds hidden windows that keep rink-sized pictures for other windows to use. The base
 * constructor sizes the window to the rink, raises the holder's flag in the game's ProgramState
 * through a member pointer, hides the window once it loads and lowers the same flag when it
 * unloads. Each derived constructor only adds its pictures by name and index. Each picture is
 * invisible, stretched and keyed from the picture catalogue.
 */
#include "screens/picture_holders.h"

#include "art/picture_catalogue.h"
#include "screens/game.h"

namespace rondor {

namespace {
constexpr double holderWidth = art::rinkWidthTwips, holderHeight = art::rinkHeightTwips;
} // namespace

PictureHolderWindow::PictureHolderWindow(Platform& platform, Game& game, const char* name,
                                         const char* caption, bool ProgramState::*openFlag)
    : Window(platform, name) {
    setCaption(caption);
    setBorderStyle(0);
    move(0, 0, holderWidth, holderHeight);
    ProgramState& p = game.state().program;
    // The flag goes up as soon as the holder is constructed, before its load handler runs.
    p.*openFlag = true;
    // Loaded only to lend its pictures: it never shows.
    onLoad = [this] { hide(); };
    // The handler keeps a reference to the same ProgramState and the member pointer, so unloading
    // lowers exactly the flag raised above.
    onUnload = [&p, openFlag] { p.*openFlag = false; };
}

Control& PictureHolderWindow::holdPicture(const std::string& name, int index, const std::string& key) {
    Control& c = add(ControlKind::Picture, name, index);
    c.move(0, 0, holderWidth, holderHeight);
    c.setStretch(true).setVisible(false).setPicture(key);
    return c;
}

SpotPicturesWindow::SpotPicturesWindow(Platform& platform, Game& game)
    : PictureHolderWindow(platform, game, windowName, "Rink SPOTS and YELLOW border",
                          &ProgramState::spotPicturesOpen) {
    // Frame 0 takes an empty key. The loop then fills 1..lastFrame, so the control array runs
    // 0..18.
    holdPicture("ImgSpotsRnk", 0, "");
    for (int frame = 1; frame <= lastFrame; ++frame)
        holdPicture("ImgSpotsRnk", frame, art::spotlightKey(frame));
}

AgedIcePicturesWindow::AgedIcePicturesWindow(Platform& platform, Game& game)
    : PictureHolderWindow(platform, game, windowName, "Aging Rink pics", &ProgramState::agedIcePicturesOpen) {
    for (int shade = 1; shade <= shades; ++shade)
        holdPicture("ImgGlce", shade, art::agedRinkKey(shade));
}

ColouredIcePicturesWindow::ColouredIcePicturesWindow(Platform& platform, Game& game)
    : PictureHolderWindow(platform, game, windowName, "RINK Water Invisible Original",
                          &ProgramState::colouredIcePicturesOpen) {
    holdPicture("ImgCHXGlce", -1, art::rinkKey(art::RinkLook::Colour));
    for (int shade = 1; shade <= waterShades; ++shade)
        holdPicture("ImgEauGlce", shade, art::waterRinkKey(shade));
    holdPicture("ImgPlayMatO", -1, art::rinkKey(art::RinkLook::Normal));
}

} // namespace rondor
