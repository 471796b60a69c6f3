#pragma once

#include "shell/widgets/picturebutton.h"

#include <QPixmap>
#include <QRect>

namespace pel::fightart {

// The fight window's pictures, painted in code so every run draws the same.

// 726 x 530: a mine gallery between wooden props, a gravel floor and a
// bright opening at its far end.
QPixmap corridor();
// Where the corridor's far opening lies in the picture; the monster stands in it.
QRect corridorOpening();

// 233 x 105 pop-up panels with a speckled yellow border: dark red for the
// damage received, bright green for the damage dealt.
QPixmap damagePanel();
QPixmap dealtPanel();

// Button faces: 41 x 25 dark, for OK in green, and 103 x 30 green, for
// Bohater in brown; the words are written over them (see FaceCaption).
QPixmap okFace();
FaceCaption okCaption(const QString& text);
QPixmap heroFace();
FaceCaption heroCaption(const QString& text);

// 240 x 240: a green creature on white, shown until a monster's own picture
// is loaded.
QPixmap monsterPlaceholder();

} // namespace pel::fightart
