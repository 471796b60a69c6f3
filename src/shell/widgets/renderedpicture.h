#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>

#include <vector>

namespace pel {

// The device pixel ratio the program paints its pictures for: its screen's
// (2 under QT_SCALE_FACTOR=2 or on a desktop scaled to 200 %). Where the
// screens differ, the sharpest one's: the pictures are painted once for the
// run, not for each screen a window moves to.
qreal screenRatio();

// A picture the program paints in code, for the screen's device pixel ratio:
// at 1.5 or 2 it has that many more pixels and stays sharp, where a picture
// of the windows' own size would be scaled up and blurred.
//
// Painting one at start-up or at a window's load costs more than a frame, so
// the build paints every such picture once at the ratios of most screens,
// 1 and 2 (tools/artwork), into a resource the program carries, and a run
// only maps its pixels. At another ratio (1.25, 1.5, ...) or without that
// resource (a program or test that does not load it) the picture is painted
// on the spot: the same picture, only slower. Either way it is kept for the
// rest of the run.
//
// Declare one per picture at namespace scope, so the build finds them all:
//   const RenderedPicture kCorridor("fight-corridor", paintCorridor);
//   QPixmap corridor() { return kCorridor.pixmap(); }
// where paintCorridor(dpr) paints on a canvas(size, dpr).
class RenderedPicture {
public:
    using Paint = QPixmap (*)(qreal dpr);
    RenderedPicture(const char* name, Paint paint);
    RenderedPicture(const RenderedPicture&) = delete;
    RenderedPicture& operator=(const RenderedPicture&) = delete;

    // The picture for the screen (screenRatio()).
    QPixmap pixmap() const { return pixmap(screenRatio()); }
    QPixmap pixmap(qreal dpr) const;
    QPixmap paint(qreal dpr) const { return paint_(dpr); }
    const char* name() const { return name_; }
    // Where the build puts the picture at a ratio it stores:
    // ":/rendered/<name>", ":/rendered/<name>@2x".
    QString resourcePath(qreal dpr) const;
    // The form the build stores a picture in (see pixmap()).
    static QByteArray stored(const QPixmap& pixmap);
    // The ratios the build paints every picture at.
    static QList<qreal> storedRatios() { return {1.0, 2.0}; }

    // Every picture declared in the program, in no particular order.
    static const std::vector<const RenderedPicture*>& all();

private:
    const char* name_;
    Paint paint_;
};

// A picture to paint on: `size` in the windows' pixels, size * dpr pixels
// in all, filled with `fill` (or left transparent where the format has
// alpha). A painter on it draws in the windows' pixels.
QImage canvas(QSize size, qreal dpr, QImage::Format format = QImage::Format_RGB32,
              const QColor& fill = Qt::transparent);

// The size a picture takes in a window (its pixels divided by its ratio).
inline QSize shownSize(const QPixmap& pixmap) { return pixmap.deviceIndependentSize().toSize(); }

// A picture of the data set (a monster) shown at its own size in the
// windows' pixels: scaled smoothly to the screen's ratio, so a 2x screen shows
// it smooth rather than in blocks, and 1.5x without uneven pixels.
QPixmap screenPicture(const QImage& image);

} // namespace pel
