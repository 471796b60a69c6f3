#include "shell/widgets/renderedpicture.h"

#include <QCoreApplication>
#include <QGuiApplication>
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

// The pictures loaded so far, at each ratio asked for, kept for the run: not
// in the toolkit's pixmap cache, which is emptied whenever a window goes.
// They go with the application, while the toolkit they belong to is still
// there.
using Loaded = QHash<std::pair<const RenderedPicture*, qreal>, QPixmap>;
Loaded* loaded = nullptr;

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

QPixmap fromStored(const QString& path, qreal dpr)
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
    QImage image(data + kHeader, width, height, bytesPerLine, format);
    if (image.isNull() || image.bytesPerLine() != bytesPerLine)
        return QPixmap();
    image.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(image, Qt::NoOpaqueDetection);
}

bool isStored(qreal dpr)
{
    const QList<qreal> ratios = RenderedPicture::storedRatios();
    return ratios.contains(dpr);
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

QString RenderedPicture::resourcePath(qreal dpr) const
{
    QString path = QStringLiteral(":/rendered/") + QLatin1String(name_);
    if (dpr != 1.0)
        path += QLatin1Char('@') + QString::number(dpr) + QLatin1Char('x');
    return path;
}

QPixmap RenderedPicture::pixmap(qreal dpr) const
{
    if (!loaded) {
        loaded = new Loaded;
        qAddPostRoutine(dropLoaded);
    }
    const std::pair key(this, dpr);
    auto it = loaded->find(key);
    if (it == loaded->end()) {
        QPixmap pixmap = isStored(dpr) ? fromStored(resourcePath(dpr), dpr) : QPixmap();
        if (pixmap.isNull())
            pixmap = paint_(dpr);
        it = loaded->insert(key, pixmap);
    }
    return *it;
}

qreal screenRatio()
{
    // Without a screen (a tool run before any window) the windows' own size.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? qGuiApp->devicePixelRatio() : 1.0;
}

QImage canvas(QSize size, qreal dpr, QImage::Format format, const QColor& fill)
{
    // Rounded, not raised: shown at its ratio the picture then takes the
    // size it was drawn for, to within a fraction of a pixel.
    QImage image(qRound(size.width() * dpr), qRound(size.height() * dpr), format);
    image.setDevicePixelRatio(dpr);
    image.fill(fill);
    return image;
}

QPixmap screenPicture(const QImage& image)
{
    const qreal dpr = screenRatio();
    if (image.isNull() || dpr == 1.0)
        return QPixmap::fromImage(image);
    QImage scaled = image.scaled(qRound(image.width() * dpr), qRound(image.height() * dpr), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(scaled);
}

} // namespace pel
