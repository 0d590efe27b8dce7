#pragma once
// The frame paths drawn frame by frame: where the flying puck is (and how big:
// a puck in the air comes nearer, one caught by the goalie shrinks into his
// glove) at every frame of every frame path, and where the carrier picture
// stands while it does. Each family has its own shape, so a save, a rebound and
// a miss read apart at a glance: the save stops in the goalie's glove, the
// rebound comes back out of the crease, the miss goes wide of the post round the
// end boards.
//
// A shape is drawn once, for the play going to the left end, as a few key
// frames; the frames between them are on the straight line between, and the
// play going right is its mirror about the rink's middle (the hit on the post is
// drawn both ways). All places are the rink picture's twips, the puck's
// top-left corner.

#include "core/path_names.h"

#include <string_view>
#include <vector>

namespace rondor::paths {

struct PuckFrame {
    int frame;
    double left, top, size;
    bool shown; // false once the puck has left the ice (over the glass)
};

struct CarrierFrame {
    int frame;      // the frame that shows the carrier there
    double left, top;
    int icon;       // the carrier's picture (an action icon)
};

// The flying puck at every frame of a frame path, first frame to last; empty for
// a path that is not a frame path. `variant` is the play's variant (1 or 2): the
// save and the miss have two shapes; icing takes 1 along the top boards, 2 along
// the bottom ones.
std::vector<PuckFrame> puckFrames(PathName name, int variant);

// Where the carrier picture stands during a frame path (an empty list leaves it
// where it is).
std::vector<CarrierFrame> carrierFrames(PathName name, int variant);

// The hit of a check, frame 20 to 31, from the place where the checker met his
// man: the man is knocked towards the nearer side boards, the checker rides him
// there, and the puck squirts loose the other way.
struct Point2 {
    double left, top;
};
struct CheckFrame {
    Point2 opponent; // `ImgJoueurREF`
    Point2 checker;  // `ImgJoueur`
    Point2 puck;     // the loose puck (195)
    bool blink;      // the man hit shows his blinking picture on this frame
};
inline constexpr int checkFirstFrame = 20, checkLastFrame = 31;
CheckFrame checkFrame(int frame, Point2 opponentAtContact, Point2 checkerAtContact, bool towardsRight);

// The whistle that stops play when the puck goes over the glass, by where it
// left from: cleared from its own zone, the icing whistle; from the neutral zone,
// the two-line whistle; from the attacking end (a shot or a rebound), the
// off-side whistle. So the referee's whistle tells where play stopped.
std::string_view outOfRinkWhistle(PathName name);

} // namespace rondor::paths
