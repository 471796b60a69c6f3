#pragma once

#include <QImage>
#include <QVector>

namespace pel::gamedata {

inline constexpr int kPictureSize = 240;

// The picture of monster number 1 to 45, painted in code, in 8-bit colour
// (the game loads it as a plain BMP). A group shows more than one figure.
QImage monsterPicture(int number, int groupSize);

// Reduces a painted picture to 256 colours of its own (median cut), which
// keeps a 240 x 240 bitmap under 60 KB without visible banding.
QImage toIndexed8(const QImage& picture);

} // namespace pel::gamedata
