// pel_artwork <folder>: paints every picture the windows declare as a
// RenderedPicture, at each ratio the program keeps, into <folder>/<name>
// (<folder>/<name>@2x, ...) and lists them in <folder>/rendered.qrc, which
// the build packs into the program. It links the whole window library, so
// that no declaration is left out.
//
// pel_artwork --icons <folder>: paints the program's icon into
// <folder>/pelmorian-<size>.png at the sizes the desktop's icon theme gets.

#include "shell/widgets/artwork.h"

#include "shell/widgets/fonts.h"
#include "shell/widgets/renderedpicture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--icons") {
        const QDir out(QString::fromLocal8Bit(argv[2]));
        if (!out.mkpath(QStringLiteral(".")))
            return 1;
        for (int size : {32, 64, 128, 256}) {
            if (!pel::paintedProgramIcon(size).save(out.filePath(QStringLiteral("pelmorian-%1.png").arg(size)))) {
                std::fprintf(stderr, "pel_artwork: cannot write the %d px icon\n", size);
                return 1;
            }
        }
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: pel_artwork <folder> | --icons <folder>\n");
        return 2;
    }
    // The pictures with words in them must use the fonts a run will use.
    pel::installLook();

    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "pel_artwork: cannot make %s\n", argv[1]);
        return 1;
    }
    QString qrc = QStringLiteral("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/rendered\">\n");
    QSet<QString> names;
    for (const pel::RenderedPicture* picture : pel::RenderedPicture::all()) {
        const QString name = QLatin1String(picture->name());
        if (names.contains(name)) {
            std::fprintf(stderr, "pel_artwork: two pictures are named %s\n", picture->name());
            return 1;
        }
        names.insert(name);
        for (const qreal dpr : pel::RenderedPicture::storedRatios()) {
            const QString file = picture->resourcePath(dpr).section(QLatin1Char('/'), -1);
            const QPixmap pixmap = picture->paint(dpr);
            const QByteArray bytes = pel::RenderedPicture::stored(pixmap);
            QFile target(out.filePath(file));
            if (pixmap.isNull() || pixmap.devicePixelRatio() != dpr || !target.open(QIODevice::WriteOnly)
                || target.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "pel_artwork: cannot render %s\n", qPrintable(file));
                return 1;
            }
            qrc += QStringLiteral("  <file>%1</file>\n").arg(file);
        }
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    QFile file(out.filePath(QStringLiteral("rendered.qrc")));
    if (!file.open(QIODevice::WriteOnly) || file.write(qrc.toUtf8()) < 0)
        return 1;
    std::printf("pel_artwork: %d pictures\n", int(names.size()));
    return 0;
}
