#pragma once
// The game speaks French, and so do Qt's own words in it (a text box's menu:
// "Couper", "Copier", "Coller"…): French as the locale for numbers and dates,
// and Qt's French translations when the system has them.

class QCoreApplication;

namespace rondor::qt {

// Sets the French locale and loads Qt's French translations into `app`;
// false when they are not installed (Qt then shows its English words).
bool speakFrench(QCoreApplication& app);

} // namespace rondor::qt
