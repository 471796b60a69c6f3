#include "shell/widgets/renderedpicture.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QResource>
#include <QtEndian>

#include <cstring>

namespace pel {
namespace {

std::vector<const RenderedPicture*>& registry()
{
    static std::vector<const RenderedPicture*> pictures;
    return pictures;
}

// The pictures loaded so far, kept for the run: not in the toolkit's pixmap
// cache, which is emptied whenever a window goes. They go with the
// application, while the toolkit they belong to is still there.
QHash<const RenderedPicture*, QPixmap>* loaded = nullptr;

void dropLoaded()
{
    delete loaded;
    loaded = nullptr;
}

// The stored form is the image's own pixels behind a small header: a PNG
// of the title's ornament takes longer to decode than the whole window takes
// to build, a plain copy takes a fraction of a millisecond.
constexpr char kMagic[8] = {'P', 'E', 'L', 'P', 'I', 'X', '0', '1'};
constexpr qsizetype kHeader = 8 + 4 * 4;

QPixmap fromStored(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < kHeader)
        return QPixmap();
    const auto* data = reinterpret_cast<const uchar*>(resource.data());
    if (std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return QPixmap();
    const int width = int(qFromLittleEndian<quint32>(data + 8));
    const int height = int(qFromLittleEndian<quint32>(data + 12));
    const auto format = QImage::Format(qFromLittleEndian<quint32>(data + 16));
    const qsizetype bytesPerLine = qFromLittleEndian<quint32>(data + 20);
    if (width <= 0 || height <= 0 || bytesPerLine <= 0 || resource.size() != kHeader + bytesPerLine * height)
        return QPixmap();
    // The pixels stay where the program's file maps them: the picture shares
    // them read-only instead of copying them to the heap, which for the fight's
    // corridor alone saves a megabyte and a half while the window is up.
    // Painting into such a pixmap would copy it first, as for any shared one.
    const QImage image(data + kHeader, width, height, bytesPerLine, format);
    if (image.isNull() || image.bytesPerLine() != bytesPerLine)
        return QPixmap();
    return QPixmap::fromImage(image, Qt::NoOpaqueDetection);
}

} // namespace

QByteArray RenderedPicture::stored(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage();
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QByteArray out(kMagic, sizeof kMagic);
    for (const qsizetype v : {qsizetype(image.width()), qsizetype(image.height()), qsizetype(image.format()),
                              image.bytesPerLine()}) {
        char le[4];
        qToLittleEndian<quint32>(quint32(v), le);
        out.append(le, 4);
    }
    out.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return out;
}

RenderedPicture::RenderedPicture(const char* name, Paint paint)
    : name_(name), paint_(paint)
{
    registry().push_back(this);
}

const std::vector<const RenderedPicture*>& RenderedPicture::all() { return registry(); }

QString RenderedPicture::resourcePath() const
{
    return QStringLiteral(":/rendered/") + QLatin1String(name_);
}

QPixmap RenderedPicture::pixmap() const
{
    if (!loaded) {
        loaded = new QHash<const RenderedPicture*, QPixmap>;
        qAddPostRoutine(dropLoaded);
    }
    auto it = loaded->find(this);
    if (it == loaded->end()) {
        QPixmap pixmap = fromStored(resourcePath());
        if (pixmap.isNull())
            pixmap = paint_();
        it = loaded->insert(this, pixmap);
    }
    return *it;
}

} // namespace pel
