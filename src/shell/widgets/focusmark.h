#pragma once

#include <QRect>

class QPainter;

namespace pel {

// The keyboard focus of a control the program paints itself (picture
// buttons, a list with nothing picked yet): a frame of dots alternately
// black and white, which shows on the black of the fight's strip as on the
// pale plaques. The style's dotted frame takes one colour from the
// control's background and vanishes on a dark picture face.
void drawFocusMark(QPainter& painter, const QRect& rect);

} // namespace pel
