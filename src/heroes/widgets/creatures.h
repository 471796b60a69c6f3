#pragma once

#include <QColor>
#include <QPixmap>

namespace pel {

// Little creatures that decorate the hero creation window and the shop,
// sketched in ink and flat colour. The creation window's stand on its green;
// the shop's fill its red decoration boxes.
QPixmap lizardPicture(const QColor& ground = QColor(0x00, 0x80, 0x00)); // 145 x 73: a lizard on the prowl
QPixmap batPicture();     // 50 x 50: a bat with spread wings
QPixmap serpentPicture(); // 150 x 75: a striped serpent showing its tongue

QPixmap bigBatPicture();        // 105 x 105: the bat, larger, on red
QPixmap goblinPicture();        // 73 x 145: a goblin leaning on his spear
QPixmap owlPicture();           // 73 x 145: an owl on a gnarled branch
QPixmap risingSerpentPicture(); // 73 x 145: a cobra rearing from its coils

} // namespace pel
