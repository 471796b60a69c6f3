#pragma once

// Checks on what a player sees of the keyboard focus, for widget tests.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace pel::test {

// Whether the control shows that it has the focus, on its own background:
// drawn with and without the focus, some of its pixels change by a contrast
// an eye sees at once (a dark dotted frame on black changes nothing much).
inline bool focusShows(QWidget* control)
{
    if (!control || !control->hasFocus())
        return false;
    const QImage with = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    control->clearFocus();
    const QImage without = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    control->setFocus(Qt::TabFocusReason);
    if (with.size() != without.size())
        return false;
    int seen = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const int a = qGray(with.pixel(x, y)), b = qGray(without.pixel(x, y));
            if (qAbs(a - b) >= 96)
                ++seen;
        }
    }
    return seen >= 12;
}

} // namespace pel::test
