#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace pel {

// A command button whose whole face is a picture (OK, Bohater, ...). It
// sinks by a pixel while held down and greys out when disabled; any caption
// set on it is ignored, the face carries the words.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const QPixmap& face, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap face_;
};

} // namespace pel
