#include "shell/widgets/focusmark.h"

#include <QPainter>

namespace pel {

void drawFocusMark(QPainter& painter, const QRect& rect)
{
    if (rect.width() < 2 || rect.height() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A white line one pixel of the window wide, then a black dot on every
    // other pixel of it. Drawn as small squares rather than by a dashed pen,
    // whose dashes a scaled screen (1.5x, 2x) runs into one black line.
    const int left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
    for (const QRect& side : {QRect(left, top, rect.width(), 1), QRect(left, bottom, rect.width(), 1),
                              QRect(left, top, 1, rect.height()), QRect(right, top, 1, rect.height())})
        painter.fillRect(side, Qt::white);
    for (int x = left; x <= right; x += 2) {
        painter.fillRect(QRect(x, top, 1, 1), Qt::black);
        painter.fillRect(QRect(x, bottom, 1, 1), Qt::black);
    }
    for (int y = top + 2; y < bottom; y += 2) {
        painter.fillRect(QRect(left, y, 1, 1), Qt::black);
        painter.fillRect(QRect(right, y, 1, 1), Qt::black);
    }
    painter.restore();
}

} // namespace pel
