// The check that holds every shown text to the translations
// (tools/driver/shownwords.h), against the real translations/pelmorian_pl.ts:
// what it takes as translated, and a caption set from a bare literal caught.

#include "datafiles/windownames.h"
#include "heroes/shopmodel.h"
#include "shownwords.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace pel;
using namespace pel::drive;
using namespace Qt::StringLiterals;

// Each slot builds its own ShownWords from the translation file whose path is set at build time,
// so no state carries from one test to the next.
class TestShownWords : public QObject {
    Q_OBJECT

private slots:
    void readsTheTranslations()
    {
        const ShownWords words(QStringLiteral(PEL_TS_FILE));
        QVERIFY(words.isValid());
        // Asks for more than 200 source texts, not merely that the file was opened and parsed.
        QVERIFY(words.sourceCount() > 200);
        // A path that cannot exist must give an object that is not valid.
        QVERIFY(!ShownWords(u"/nonexistent/pelmorian_pl.ts"_s).isValid());
    }

    // The true rows cover the ways a shown text can still match a source: exactly, without the
    // source's trailing blank, with a pattern's places filled, with no-break spaces or a line
    // break where the source has a blank, or as a bare number or sign. The false rows are near
    // misses.
    void knownTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("known");
        QTest::newRow("caption") << u"Tura numer:"_s << true;
        QTest::newRow("trailing blank of the source") << u"Sklep "_s << true;
        QTest::newRow("pattern filled") << u"Nie można odczytać pliku hero1.boh: brak uprawnień do odczytu."_s << true;
        QTest::newRow("no-break spaces of a wrapped name")
            << u"Król Zagłady pokonany! Zwycięzca: Ala\u00A0Kot, tura\u00A07"_s << true;
        QTest::newRow("line break of the source as a blank") << u"Bohaterowie w grze: Ala (Strzelec).\nTeraz gra: Ala, w sklepie."_s << true;
        QTest::newRow("number") << u"-12"_s << true;
        QTest::newRow("sign") << u"--"_s << true;
        QTest::newRow("changed caption") << u"Tura numer"_s << false;
        QTest::newRow("pattern with a word changed") << u"Nie można przeczytać pliku hero1.boh: brak miejsca."_s << false;
        QTest::newRow("a name not allowed") << u"Kosiarz"_s << false;
        // "%1k%2" and "%1 (%2)" hold little but their places: only numbers,
        // names and sources fill them.
        QTest::newRow("dice") << u"2k6+ 3"_s << true;
        // Several dice terms joined by "+" still fit the pattern, each place holding only a
        // number.
        QTest::newRow("dice added up") << u" 1k 4+2k6+ 1+0"_s << true;
        QTest::newRow("a word with a k in it") << u"Zakończenie"_s << false;
        QTest::newRow("a sentence with a bracket") << u"Zbroja (lekka)"_s << false;
        // By the row labels, "Nazwa" and "Cena" are sources joined by "i", while "Kup" and
        // "sprzedaj" are not, so the joining word alone does not make a text known.
        QTest::newRow("a list of sources") << u"Nazwa i Cena"_s << true;
        QTest::newRow("a sentence with an i") << u"Kup i sprzedaj"_s << false;
    }
    void knownTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, known);
        const ShownWords words(QStringLiteral(PEL_TS_FILE));
        QCOMPARE(words.known(text), known);
    }

    // allowGameNames lets through names read from the game's data, such as a weapon and a class;
    // "Kosiarz" is still refused until allowNames adds it.
    void namesFromFilesAreAllowed()
    {
        ShownWords words(QStringLiteral(PEL_TS_FILE));
        words.allowGameNames();
        QVERIFY(words.known(u"Nóż"_s));
        QVERIFY(words.known(u"Zabobonny mnich zakonny"_s));
        QVERIFY(!words.known(u"Kosiarz"_s));
        words.allowNames({u"Kosiarz"_s});
        QVERIFY(words.known(u"Kosiarz"_s));
    }

    // A window with a caption through tr() and one from a bare literal: only
    // the second, and only where a player sees it, is reported.
    void catchesACaptionNotTranslated()
    {
        // The window's object name is the prefix of every reported entry, as in "CTsklep/Label15".
        QWidget window;
        window.setObjectName(windows::CTsklep);
        window.setWindowTitle(CTsklepModel::tr("Sklep "));
        auto* wrapped = new QLabel(CTsklepModel::tr("Towar raz kupiony nie podlega zwrotowi !!!"), &window);
        wrapped->setObjectName(u"Label14"_s);
        auto* bare = new QLabel(u"Towar kupiony można oddać"_s, &window);
        bare->setObjectName(u"Label15"_s);
        auto* tip = new QLabel(CTsklepModel::tr("Tura numer:"), &window);
        tip->setObjectName(u"Label16"_s);
        tip->setToolTip(u"Podpowiedź spoza tłumaczeń"_s);
        // Neither the hidden label, nor the line edit holding what a player typed, nor the log
        // text is expected among the reports below.
        auto* hidden = new QLabel(u"Ukryty napis"_s, &window);
        hidden->hide();
        auto* typed = new QLineEdit(u"Cokolwiek wpisał gracz"_s, &window);
        typed->setObjectName(u"ile_punktow"_s);
        auto* log = new QLabel(u"Rzuciłem Autostart( 4) Spożyłem Tabakę( 3) "_s, &window);
        log->setObjectName(u"historia"_s);
        window.show();

        const ShownWords words(QStringLiteral(PEL_TS_FILE));
        // Exactly two entries, in this order; a tooltip is reported with "(tip)" after the
        // widget's name.
        QCOMPARE(words.missing(&window), (QStringList{u"CTsklep/Label15: Towar kupiony można oddać"_s,
                                                      u"CTsklep/Label16(tip): Podpowiedź spoza tłumaczeń"_s}));

        // Two more entries appear: the title, and the log, whose added phrase no longer fits the
        // text it accepted before.
        log->setText(log->text() + u"Zjadłem jabłko"_s);
        window.setWindowTitle(u"Sklepik"_s);
        QCOMPARE(words.missing(&window).size(), 4);
        QVERIFY(words.missing(&window).contains(u"CTsklep/(title): Sklepik"_s));
    }
};

QTEST_MAIN(TestShownWords)
#include "tst_shownwords.moc"
