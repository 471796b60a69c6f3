#include "shell/widgets/fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pel;

namespace {

// Height of the ink of one character in the face the font resolves to.
qreal inkHeight(const QRawFont& face, QChar c)
{
    const auto glyphs = face.glyphIndexesForString(QString(c));
    return face.boundingRect(glyphs.value(0)).height();
}

} // namespace

class TstFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    // Every face the windows name, regular and bold, draws the Polish letters
    // itself and draws numbers as lining figures: a digit stands as tall as a
    // capital, so "0" does not read as "o" nor "11" as "II".
    void designedFacesReadWell_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        for (const QString& family : {u"Garamond"_s, u"Times New Roman"_s, u"MS Sans Serif"_s, u"MS Serif"_s}) {
            QTest::addRow("%s", qPrintable(family)) << family << false;
            QTest::addRow("%s bold", qPrintable(family)) << family << true;
        }
    }
    void designedFacesReadWell()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFont font(family);
        font.setPointSize(14);
        font.setBold(bold);
        const QString resolved = QFontInfo(font).family();
        QVERIFY2(fontCovers(font, u"ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"_s), qPrintable(resolved));
        const QRawFont face = QRawFont::fromFont(font);
        const qreal capital = inkHeight(face, u'H');
        for (QChar digit : u"0123456789"_s) {
            const qreal height = inkHeight(face, digit);
            QVERIFY2(height >= 0.85 * capital,
                     qPrintable(u"%1: %2 is %3 px, H %4 px"_s.arg(resolved, digit).arg(height).arg(capital)));
        }
    }
};

QTEST_MAIN(TstFonts)
#include "tst_fonts.moc"
