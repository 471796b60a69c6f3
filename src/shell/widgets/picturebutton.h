#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>

namespace pel {

// A word written over a plain face. The pictures carry no words, so the
// view passes its word through tr() and a translation can replace it; it is
// written as the artwork once painted it, in the same font, ink and place.
struct FaceCaption {
    QString text{};
    QFont font{};
    QColor ink{};
    // A copy a pixel down and to the right, under the ink; invalid for none.
    QColor shadow{};
    // A pen of haloWidth round each letter, under the ink, on a baseline
    // that centres the capitals; invalid for none.
    QColor halo{};
    qreal haloWidth = 0;
    // The text is centred in it; empty for the whole face.
    QRectF box{};
};

// The face with the caption written on it, at the face's pixel ratio.
QPixmap captionedFace(const QPixmap& face, const FaceCaption& caption);

// A command button whose whole face is a picture (OK, Bohater, Zakończ, ...),
// with an optional word written over it (see FaceCaption). A caption the
// model sets (text()) is written centred over the face in the button's font
// and ButtonText colour.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    // Sunken: on a ground of the window's colour, sinks by a pixel with a dark
    // edge while held and greys out when disabled. Shaded: a plaque laid over
    // a picture, which shows round its corners; it darkens while held and
    // fades when disabled.
    enum class Look { Sunken, Shaded };

    explicit PictureButton(const QPixmap& face, QWidget* parent = nullptr, Look look = Look::Sunken);
    PictureButton(const QPixmap& face, const FaceCaption& caption, QWidget* parent = nullptr,
                  Look look = Look::Sunken);

    QSize sizeHint() const override;
    // The word written on the face (empty for none), kept so that a check
    // can measure it against its box: it is part of the picture once drawn.
    const FaceCaption& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap face_;
    Look look_;
    FaceCaption caption_;
};

} // namespace pel
