#pragma once
// Where the program finds its own files (the cues in OffSNDSon/, the pages in
// pages/): beside the program when it runs from its build folder, or, once
// installed, in share/rondor/ of the prefix it was installed into, found from
// the program's own place so that a prefix can be moved as a whole.

#include <QString>

namespace rondor::qt {

// The folder `name` of the program's files, from the program's folder `programFolder`
// (QCoreApplication::applicationDirPath() when empty). When none of the places
// holds it, the one beside the program, so that a message names a sensible place.
QString programDataFolder(const QString& name, const QString& programFolder = {});

} // namespace rondor::qt
