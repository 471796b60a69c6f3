#include "app/startup.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/renderedpicture.h"

#include <QImage>
#include <QResource>
#include <QSet>
#include <QTest>

using namespace pel;

// The pictures painted at build time must be the pictures the code paints:
// a stale or misread resource would show the players something else.
class TestRenderedPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installLook();
        loadRenderedPictures();
        QVERIFY(RenderedPicture::all().size() > 10);
    }

    void storedPicturesMatchThePainting_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qreal>("dpr");
        QSet<QString> names;
        for (int i = 0; i < int(RenderedPicture::all().size()); ++i) {
            const char* name = RenderedPicture::all()[size_t(i)]->name();
            QVERIFY2(!names.contains(QLatin1String(name)), name);
            names.insert(QLatin1String(name));
            for (const qreal dpr : RenderedPicture::storedRatios())
                QTest::addRow("%s@%gx", name, dpr) << i << dpr;
        }
    }
    void storedPicturesMatchThePainting()
    {
        QFETCH(int, index);
        QFETCH(qreal, dpr);
        const RenderedPicture& picture = *RenderedPicture::all()[size_t(index)];
        QVERIFY2(QResource(picture.resourcePath(dpr)).isValid(), qPrintable(picture.resourcePath(dpr)));
        const QPixmap pixmap = picture.pixmap(dpr);
        const QImage stored = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage painted = picture.paint(dpr).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(stored.size(), painted.size());
        QVERIFY(stored == painted);
        // Painted for the ratio: its pixels that many times its size in a
        // window, which is the same at every ratio.
        QCOMPARE(pixmap.devicePixelRatio(), dpr);
        QCOMPARE(shownSize(pixmap), shownSize(picture.paint(1.0)));
        QCOMPARE(pixmap.size(), shownSize(pixmap) * dpr);

        // Shared with the program's file, not copied: the big pictures would
        // otherwise cost their size again in the heap while a window shows them.
        const QResource resource(picture.resourcePath(dpr));
        const auto* begin = resource.data();
        const auto* pixels = reinterpret_cast<const uchar*>(pixmap.toImage().constBits());
        QVERIFY(pixels > begin && pixels < begin + resource.size());
    }

    // At a ratio the build does not keep, the picture is painted for it on
    // the spot, keeps its size in a window and is kept for the next time.
    void otherRatiosArePaintedOnTheSpot()
    {
        const RenderedPicture& picture = *RenderedPicture::all().front();
        const QPixmap pixmap = picture.pixmap(1.5);
        QCOMPARE(pixmap.devicePixelRatio(), 1.5);
        QCOMPARE(shownSize(pixmap), shownSize(picture.pixmap(1.0)));
        QCOMPARE(picture.pixmap(1.5).cacheKey(), pixmap.cacheKey());
    }
};

QTEST_MAIN(TestRenderedPictures)
#include "tst_renderedpictures.moc"
