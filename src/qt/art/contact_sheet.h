#pragma once
// One PNG with every picture of the catalogue, each with its key under it: the
// quickest way to look over all our artwork at once.

#include <QString>

namespace rondor::qt {

// Writes the sheet to `path`; on failure returns false and says why in `error`.
bool writeContactSheet(const QString& path, QString* error);

} // namespace rondor::qt
