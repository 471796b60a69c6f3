#pragma once

#include <QIcon>
#include <QPixmap>

namespace pel {

// The title window's corner ornament: pale tentacles on black, 300 x 300,
// growing out of the top-left corner (mirrored: out of the top-right one).
QPixmap tentacleOrnament(bool mirrored);

// The program's icon: one curled tentacle on a dark tile.
QIcon programIcon();
// A window without an icon: Qt would otherwise give it the style's generic
// one, which a window manager draws in the caption.
QIcon noIcon();

// The same icon painted at any size, for the desktop's icon theme (the build
// renders the sizes it installs).
QPixmap paintedProgramIcon(int size);

} // namespace pel
