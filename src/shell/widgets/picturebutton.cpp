/*
 * Draws buttons whose face is a picture. captionedFace burns a caption into a copy of the face:
 * either letters filled with ink over a round-jointed halo outline, or text centred in a box with
 * an optional one-pixel shadow. PictureButton then paints that face in one of two looks. A down or
 * checked button draws one pixel lower and to the right, the button's own text is laid over the
 * face, and a focused button gets an inset focus mark.
 */
#include "shell/widgets/picturebutton.h"

#include "shell/widgets/focusmark.h"
#include "shell/widgets/renderedpicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

namespace pel {

QPixmap captionedFace(const QPixmap& face, const FaceCaption& caption)
{
    if (caption.text.isEmpty())
        return face;
    QImage image = face.toImage();
    // The painter works in device-independent pixels, so a 200×100 image at ratio 2 gives a 100×50
    // drawing area.
    const QSizeF size = QSizeF(image.size()) / image.devicePixelRatio();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (caption.halo.isValid()) {
        const QFontMetricsF fm(caption.font);
        QPainterPath letters;
        // The text's advance is centred horizontally. Putting the baseline at (height + capHeight)
        // / 2 centres the capitals: with height 40 and capHeight 10, the baseline is 25 and the
        // capitals span 15 to 25.
        letters.addText(QPointF((size.width() - fm.horizontalAdvance(caption.text)) / 2,
                                (size.height() + fm.capHeight()) / 2),
                        caption.font, caption.text);
        // The wide stroke is drawn first and the fill over it, so only the outer half of the halo
        // stays visible around each letter.
        p.setPen(QPen(caption.halo, caption.haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(letters);
        p.setPen(Qt::NoPen);
        p.setBrush(caption.ink);
        p.drawPath(letters);
    } else {
        // An empty box means the whole face.
        const QRectF box = caption.box.isEmpty() ? QRectF(QPointF(0, 0), size) : caption.box;
        p.setFont(caption.font);
        if (caption.shadow.isValid()) {
            p.setPen(caption.shadow);
            p.drawText(box.translated(1, 1), Qt::AlignCenter, caption.text);
        }
        p.setPen(caption.ink);
        p.drawText(box, Qt::AlignCenter, caption.text);
    }
    p.end();
    return QPixmap::fromImage(image);
}

PictureButton::PictureButton(const QPixmap& face, QWidget* parent, Look look)
    : QAbstractButton(parent), face_(face), look_(look)
{
    setFocusPolicy(Qt::StrongFocus);
}

PictureButton::PictureButton(const QPixmap& face, const FaceCaption& caption, QWidget* parent, Look look)
    : PictureButton(captionedFace(face, caption), parent, look)
{
    caption_ = caption;
    // The caption exists only as pixels, so it is also given to assistive tools as the accessible
    // name.
    setAccessibleName(caption.text);
}

QSize PictureButton::sizeHint() const { return shownSize(face_); }

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A checked button is drawn as pressed.
    const bool down = isDown() || isChecked();
    QPoint shift = down ? QPoint(1, 1) : QPoint();
    if (look_ == Look::Shaded) {
        // Disabled shaded faces are dimmed by opacity. A pressed one is darkened inside a
        // one-pixel border.
        if (!isEnabled())
            p.setOpacity(0.55);
        p.drawPixmap(shift, face_);
        if (down)
            p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(0, 0, 0, 40));
    } else {
        p.fillRect(rect(), palette().color(QPalette::Window));
        QPixmap shown = face_;
        if (!isEnabled()) {
            QStyleOption option;
            option.initFrom(this);
            shown = style()->generatedIconPixmap(QIcon::Disabled, face_, &option);
        }
        const QSize size = shownSize(shown);
        const QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
        p.drawPixmap(at + shift, shown);
        if (down) {
            // The sunken edge a pressed button shows on its top and left.
            p.setPen(QColor(0, 0, 0, 160));
            // The edge is drawn at the unshifted position, along the top and left of the face,
            // which itself has moved down and right by a pixel.
            p.drawLine(at.x(), at.y(), at.x() + size.width() - 1, at.y());
            p.drawLine(at.x(), at.y(), at.x(), at.y() + size.height() - 1);
        }
    }
    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(rect().translated(shift), Qt::AlignCenter, text());
    }
    if (hasFocus()) {
        // This undoes the disabled dimming, so the focus mark is always drawn at full strength.
        p.setOpacity(1);
        const int inset = look_ == Look::Shaded ? 4 : 3;
        drawFocusMark(p, rect().adjusted(inset, inset, -inset, -inset));
    }
}

} // namespace pel
