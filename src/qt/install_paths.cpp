/*
 * Picks where a named folder of the program's files lies: beside the program folder, or else
 * ../share/rondor/ above it, checked in that order.
 */
#include "qt/install_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace rondor::qt {

QString programDataFolder(const QString& name, const QString& programFolder) {
    const QDir here(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder);
    const QString beside = here.filePath(name);
    const QString installed = QDir::cleanPath(here.filePath(QStringLiteral("../share/rondor/") + name));
    for (const QString& place : {beside, installed})
        if (QFileInfo(place).isDir()) return place;
    return beside;
}

} // namespace rondor::qt
