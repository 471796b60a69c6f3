#include "combat/widgets/fightartwork.h"
#include "combat/widgets/prefightart.h"
#include "heroes/widgets/herosheetview.h"
#include "heroes/widgets/shopview.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/renderedpicture.h"

#include "gamedriver.h"
#include "datafiles/windownames.h"

using namespace Qt::StringLiterals;
using namespace pel;
using pel::test::Game;

namespace {

const RenderedPicture* picture(const char* name)
{
    for (const RenderedPicture* p : RenderedPicture::all()) {
        if (qstrcmp(p->name(), name) == 0)
            return p;
    }
    qFatal("no picture %s", name);
}

QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// Whether `drawn` shows `picture` wherever the picture is opaque (a plaque's
// rounded corners show the window behind them).
bool shows(const QImage& drawn, const QImage& picture)
{
    if (drawn.size() != picture.size())
        return false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qAlpha(p) == 255 && drawn.pixel(x, y) != p)
                return false;
        }
    }
    return true;
}

} // namespace

// The game on a screen of twice the pixels (QT_SCALE_FACTOR=2, as a desktop
// scaled to 200 % has it): every picture the program paints is painted for
// that ratio and drawn pixel for pixel, not painted at the windows' size and
// scaled up; the monster's picture is scaled smoothly.
class TestHiDpi : public QObject {
    Q_OBJECT

    // The face of the button `control` as the window draws it, against the
    // picture `name` painted for ratio 2 with its caption written on, and the
    // same painted at 1 and scaled up.
    static void checkFace(Game& g, const QString& control, const char* name, const FaceCaption& caption)
    {
        auto* button = g.find<QAbstractButton>(control);
        QVERIFY(button);
        // No focus frame over the face.
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        QWidget* window = button->window();
        const QImage shot = window->grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), 2.0);
        const QRect area(button->mapTo(window, QPoint(0, 0)) * 2, button->size() * 2);
        const QImage drawn = argb(shot.copy(area));

        const QImage sharp = argb(captionedFace(picture(name)->paint(2.0), caption).toImage());
        QCOMPARE(drawn.size(), sharp.size());
        QVERIFY2(shows(drawn, sharp), name);
        const QImage coarse = argb(captionedFace(picture(name)->paint(1.0), caption).toImage());
        for (const auto mode : {Qt::FastTransformation, Qt::SmoothTransformation})
            QVERIFY(!shows(drawn, coarse.scaled(coarse.size() * 2, Qt::IgnoreAspectRatio, mode)));
    }

    // Every picture a label of the shown windows holds is one for ratio 2.
    static void checkLabels(Game& g)
    {
        int pictures = 0;
        for (const QString& name : g.shown()) {
            for (const QLabel* label : g.view(name)->findChildren<QLabel*>()) {
                if (label->pixmap().isNull())
                    continue;
                ++pictures;
                QVERIFY2(label->pixmap().devicePixelRatio() == 2.0, qPrintable(name + u' ' + label->objectName()));
            }
        }
        QVERIFY(pictures > 0);
    }

private slots:
    void initTestCase()
    {
        installLook();
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void shopPreparationAndFightAtRatioTwo()
    {
        Game g;
        QVERIFY(g.click(u"GraczM_0"_s));
        checkLabels(g);
        QVERIFY(g.click(u"Save"_s));
        g.roll(3, 1, 4);
        QVERIFY(g.click(u"Start"_s));
        QCOMPARE(g.shown(), QStringList{windows::CTsklep});
        checkFace(g, u"Heroshow"_s, "shop-hero-face", CTsklepView::sheetButtonCaption());
        checkLabels(g);
        if (QTest::currentTestFailed())
            return;

        g.roll(2, 1, 5);
        QVERIFY(g.click(u"w1"_s));
        QCOMPARE(g.shown(), QStringList{windows::Prefight});
        checkFace(g, u"Heroshow"_s, "prefight-hero-plaque", heroPlaqueCaption(u"Bohater"_s));
        checkLabels(g);
        if (QTest::currentTestFailed())
            return;

        // Whoever strikes first, the fight's opening rolls have values.
        for (int i = 0; i < 20; ++i)
            g.roll(3, 1, 6);
        QVERIFY(g.click(u"Zakoncz"_s));
        QCOMPARE(g.shown(), QStringList{windows::Fight});
        checkFace(g, u"Heroshow"_s, "fight-hero-face", fightart::heroCaption(u"Bohater"_s));
        checkLabels(g);
        if (QTest::currentTestFailed())
            return;

        // The monster's picture of the data set, 240 x 240 in the window,
        // scaled to the screen smoothly, not in blocks of four pixels.
        const auto* monster = g.find<QLabel>(u"Potwór"_s);
        QVERIFY(monster);
        const QImage shown = argb(monster->pixmap().toImage());
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), QSize(480, 480));
        const QString file = monster->property("pelPictureFile").toString().replace(u'\\', u'/');
        const QImage own(QDir(g.dir.path()).filePath(file), "BMP");
        QCOMPARE(own.size(), QSize(240, 240));
        QVERIFY(shown == argb(own.scaled(480, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        QVERIFY(shown != argb(own.scaled(480, 480, Qt::IgnoreAspectRatio, Qt::FastTransformation)));

        // The hero sheet's face too.
        QVERIFY(g.click(u"Heroshow"_s));
        checkFace(g, u"HeroClose"_s, "sheet-close-face", FHeroView::closeCaption());
    }
};

int main(int argc, char** argv)
{
    // Before the application: the ratio of its screen is read as it starts.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
