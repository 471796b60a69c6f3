#pragma once

#include "shell/widgets/picturebutton.h"

#include <QColor>
#include <QPixmap>

namespace pel {

// Pictures of the pre-fight window, painted at their laid-out sizes.

// 726 x 530: an open book on the window's dark grey, its pages starting
// below the title strip.
QPixmap openBookPicture();
// 240 x 240: the monster's picture box before a monster is shown.
QPixmap monsterPlaceholder();
// Raised plaques for the button faces: 103 x 30 dark brown for the hero
// sheet, and 120 x 40 plain brown for "Zakończ", whose caption the button
// writes. The hero sheet's word goes on in gold, with a shadow.
QPixmap heroPlaque();
FaceCaption heroPlaqueCaption(const QString& text);
QPixmap endPlaque();

} // namespace pel
