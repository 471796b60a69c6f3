#pragma once

#include <QPixmap>

namespace pel {

// Little creatures that decorate the hero creation window, sketched in ink
// and flat colour on the window's green.
QPixmap lizardPicture();  // 145 x 73: a fire lizard on the prowl
QPixmap batPicture();     // 50 x 50: a bat with spread wings
QPixmap serpentPicture(); // 150 x 75: a striped serpent showing its tongue

} // namespace pel
