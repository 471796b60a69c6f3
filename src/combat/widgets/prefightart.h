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
// Raised plaques for the button faces: 103 x 30 carrying the word "Bohater",
// and 120 x 40 plain brown for "Zakończ", whose caption the button writes.
QPixmap heroPlaque();
QPixmap endPlaque();

} // namespace pel
