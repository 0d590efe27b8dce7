#pragma once
// &H00BBGGRR to QColor: red is the low byte. The platform's system colours
// (&H80000000 + index) map to the classic desktop scheme the windows were
// designed on.

#include "platform/colour.h"

#include <QColor>

namespace rondor::qt {

QColor toQColor(Colour c);

} // namespace rondor::qt
