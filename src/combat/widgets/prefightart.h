#pragma once

#include <QColor>
#include <QPixmap>

namespace pel {

// Pictures of the pre-fight window, painted at their laid-out sizes.

// 726 x 530: an open book on the window's dark grey, its pages starting
// below the title strip.
QPixmap openBookPicture();
// 240 x 240: the monster's picture box before a monster is shown.
QPixmap monsterPlaceholder();
// A raised plaque of the given colour, for a button face; with `caption`
// the plaque carries the word itself (the "Bohater" face).
QPixmap plaqueFace(QSize size, const QColor& base, const QString& caption = QString());

} // namespace pel
