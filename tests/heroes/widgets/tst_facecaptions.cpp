#include "heroes/widgets/herosheetview.h"
#include "heroes/widgets/shopview.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/picturebutton.h"

#include <QApplication>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;
using namespace pel;

namespace {

// Stands in for a translation file: one word per window.
class Words final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString key = QLatin1String(context) + u'/' + QString::fromUtf8(source);
        if (key == u"HeroSheet/Koniec"_s)
            return u"Close"_s;
        if (key == u"Shop/Bohater"_s)
            return u"Hero"_s;
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// The words on the button faces are captions over plain pictures, so a
// translation replaces them.
class TestFaceCaptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    void translationReplacesTheWords()
    {
        QCOMPARE(FHeroView::closeCaption().text, u"Koniec"_s);
        QCOMPARE(CTsklepView::sheetButtonCaption().text, u"Bohater"_s);
        const QImage polish = captionedFace(FHeroView::closeFace(), FHeroView::closeCaption()).toImage();

        Words words;
        QVERIFY(QCoreApplication::installTranslator(&words));
        const FaceCaption close = FHeroView::closeCaption();
        const FaceCaption sheet = CTsklepView::sheetButtonCaption();
        QCoreApplication::removeTranslator(&words);
        QCOMPARE(close.text, u"Close"_s);
        QCOMPARE(sheet.text, u"Hero"_s);

        // The word is written at run time, not part of the picture.
        const QImage plain = FHeroView::closeFace().toImage();
        const QImage english = captionedFace(FHeroView::closeFace(), close).toImage();
        QCOMPARE(english.size(), plain.size());
        QVERIFY(english != plain);
        QVERIFY(english != polish);
        QVERIFY(polish != plain);
    }

    // A button built with a caption shows it on its face and names itself by it.
    void buttonCarriesItsCaption()
    {
        PictureButton button(FHeroView::closeFace(), FHeroView::closeCaption());
        QCOMPARE(button.accessibleName(), u"Koniec"_s);
        button.resize(button.sizeHint());
        const QImage drawn = button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage face =
            captionedFace(FHeroView::closeFace(), FHeroView::closeCaption()).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.size(), face.size());
        QVERIFY(drawn == face);
    }
};

QTEST_MAIN(TestFaceCaptions)
#include "tst_facecaptions.moc"
