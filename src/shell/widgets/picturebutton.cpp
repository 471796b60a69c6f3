#include "shell/widgets/picturebutton.h"

#include "shell/widgets/focusmark.h"
#include "shell/widgets/renderedpicture.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace pel {

PictureButton::PictureButton(const QPixmap& face, QWidget* parent) : QAbstractButton(parent), face_(face)
{
    setFocusPolicy(Qt::StrongFocus);
}

QSize PictureButton::sizeHint() const { return shownSize(face_); }

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    QPixmap shown = face_;
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        shown = style()->generatedIconPixmap(QIcon::Disabled, face_, &option);
    }
    const QSize size = shownSize(shown);
    const QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
    const bool down = isDown() || isChecked();
    p.drawPixmap(at + (down ? QPoint(1, 1) : QPoint()), shown);
    if (down) {
        // The sunken edge a pressed button shows on its top and left.
        p.setPen(QColor(0, 0, 0, 160));
        p.drawLine(at.x(), at.y(), at.x() + size.width() - 1, at.y());
        p.drawLine(at.x(), at.y(), at.x(), at.y() + size.height() - 1);
    }
    if (hasFocus())
        drawFocusMark(p, rect().adjusted(3, 3, -3, -3));
}

} // namespace pel
