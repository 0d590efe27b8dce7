#pragma once
// The program's icon: a card over the ice and a puck, drawn with the cards'
// own look at any size. The desktop's sizes are written at build time into a
// folder laid out as an icon theme wants it (SIZExSIZE/apps/rondor.png); the
// running program sets the same drawing as its windows' icon.

#include <QIcon>
#include <QImage>
#include <QString>

#include <array>

namespace rondor::qt {

inline constexpr std::array<int, 8> programIconSizes{16, 24, 32, 48, 64, 128, 256, 512};

QImage drawProgramIcon(int size);
QIcon programIcon();
// Writes every size under `folder`; on failure returns false and says why in `error`.
bool writeProgramIcons(const QString& folder, QString* error);

} // namespace rondor::qt
