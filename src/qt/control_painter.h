#pragma once
// Paints a window of the model: its frame, its background, and every control
// the skin draws itself (pictures, labels, shapes, lines, picture boxes,
// frames). The controls a person types into or picks from are real widgets
// laid over the painting (see control_widgets.h) and are skipped here.
//
// A centred label laid over a button picture is that button's caption: it is
// centred both ways on the button's face as the picture is drawn (a picture
// shown at its own size may be smaller than the label's box), kept inside the
// label's own box, and shrunk or wrapped onto the face when it is too wide.

#include "platform/window.h"
#include "qt/twips_mapping.h"

#include <QColor>
#include <QPainter>
#include <QString>

namespace rondor::qt {

// Shown through a real Qt widget rather than painted.
bool isWidgetKind(ControlKind kind);

// Paints window `w` on `p`. `outer` maps window twips (from the outer top left,
// frame included) to the painter's logical pixels; only what meets `exposed`
// (logical pixels) is drawn. `active` draws the caption bar of the front window.
void paintWindow(QPainter& p, const Window& w, const TwipsMapping& outer, const QRectF& exposed,
                 bool active = true);

// One control, with `client` mapping window-client twips to logical pixels.
void paintControl(QPainter& p, const Control& c, const TwipsMapping& client);

// The logical-pixel rectangle a control covers when painted (lines and borders
// included), for repaint culling.
QRectF paintedBounds(const Control& c, const TwipsMapping& client);

// Text in a fixed box: the largest size, up to the font's own, at which `text`
// fits `box` (twips) with `flags`; text that no longer fits shrinks rather than
// being clipped. `fits` is false only when even the smallest size overflows.
struct TextFit {
    int sizeTwips = 0;
    bool fits = true;
};
TextFit fitText(const Font& font, QSizeF boxTwips, const QString& text, int flags);

// Draws `text` fitted into `box` (client twips) as fitText says.
void drawFittedText(QPainter& p, const TwipsMapping& client, const Rect& box, const QString& text,
                    const Font& font, int flags, const QColor& colour);

} // namespace rondor::qt
