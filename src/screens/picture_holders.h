#pragma once
// The three hidden windows that keep the large rink pictures: the darkened
// rink with its spotlights (`RinkSPOTSetYLW`), the aged ice (`RinkFormAGE`),
// and the water, plain and coloured ice (`RinkArcEnCiel`). Each stays hidden,
// says it is loaded through its flag in ProgramState, and is loaded and
// unloaded by the rink and the menu as they need its pictures.

#include "core/match_state.h"
#include "core/window_names.h"
#include "platform/window.h"

namespace rondor {

class Game;

// A holder: hidden, its open flag set while it is loaded.
class PictureHolderWindow : public Window {
  protected:
    PictureHolderWindow(Platform& platform, Game& game, const char* name, const char* caption,
                        bool ProgramState::*openFlag);
    // A hidden picture with the key, in the holder's own corner.
    Control& holdPicture(const std::string& name, int index, const std::string& key);
};

// `ImgSpotsRnk(0..18)`: 0 is the rink without a beam, 1..18 the spotlight frames.
class SpotPicturesWindow : public PictureHolderWindow {
  public:
    static constexpr const char* windowName = window_names::spotPictures;
    static constexpr int lastFrame = 18;
    SpotPicturesWindow(Platform& platform, Game& game);
};

// `ImgGlce(1..7)`: the seven aged-ice rinks.
class AgedIcePicturesWindow : public PictureHolderWindow {
  public:
    static constexpr const char* windowName = window_names::agedIcePictures;
    static constexpr int shades = 7;
    AgedIcePicturesWindow(Platform& platform, Game& game);
};

// `ImgCHXGlce` (the coloured ice, laid over its colour), `ImgEauGlce(1..3)`
// (the water shades) and `ImgPlayMatO` (the plain ice).
class ColouredIcePicturesWindow : public PictureHolderWindow {
  public:
    static constexpr const char* windowName = window_names::colouredIcePictures;
    static constexpr int waterShades = 3;
    ColouredIcePicturesWindow(Platform& platform, Game& game);
};

} // namespace rondor
