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
        QSet<QString> names;
        for (int i = 0; i < int(RenderedPicture::all().size()); ++i) {
            const char* name = RenderedPicture::all()[size_t(i)]->name();
            QVERIFY2(!names.contains(QLatin1String(name)), name);
            names.insert(QLatin1String(name));
            QTest::newRow(name) << i;
        }
    }
    void storedPicturesMatchThePainting()
    {
        QFETCH(int, index);
        const RenderedPicture& picture = *RenderedPicture::all()[size_t(index)];
        QVERIFY2(QResource(picture.resourcePath()).isValid(), qPrintable(picture.resourcePath()));
        const QImage stored = picture.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage painted = picture.paint().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(stored.size(), painted.size());
        QVERIFY(stored == painted);

        // Shared with the program's file, not copied: the big pictures would
        // otherwise cost their size again in the heap while a window shows them.
        const QResource resource(picture.resourcePath());
        const auto* begin = resource.data();
        const auto* pixels = reinterpret_cast<const uchar*>(picture.pixmap().toImage().constBits());
        QVERIFY(pixels > begin && pixels < begin + resource.size());
    }
};

QTEST_MAIN(TestRenderedPictures)
#include "tst_renderedpictures.moc"
