#pragma once

#include <QByteArray>
#include <QPixmap>

#include <vector>

namespace pel {

// A picture the program paints in code. Painting one at start-up or at a
// window's load costs more than a frame, so the build paints every such
// picture once (tools/artwork) into the program's resources, and a run only
// copies its pixels. Without that resource (a program or test that does not load
// it) the picture is painted on the spot: the same picture, only slower.
// Either way it is kept for the rest of the run.
//
// Declare one per picture at namespace scope, so the build finds them all:
//   const RenderedPicture kCorridor("fight-corridor", paintCorridor);
//   QPixmap corridor() { return kCorridor.pixmap(); }
class RenderedPicture {
public:
    using Paint = QPixmap (*)();
    RenderedPicture(const char* name, Paint paint);
    RenderedPicture(const RenderedPicture&) = delete;
    RenderedPicture& operator=(const RenderedPicture&) = delete;

    QPixmap pixmap() const;
    QPixmap paint() const { return paint_(); }
    const char* name() const { return name_; }
    // Where the build puts the picture: ":/rendered/<name>".
    QString resourcePath() const;
    // The form the build stores a picture in (see pixmap()).
    static QByteArray stored(const QPixmap& pixmap);

    // Every picture declared in the program, in no particular order.
    static const std::vector<const RenderedPicture*>& all();

private:
    const char* name_;
    Paint paint_;
};

} // namespace pel
