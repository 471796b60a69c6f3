#include "shell/nobreak.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pel;

// Where a wrapped text may break: "~" stands for the no-break space.
class TestNoBreak : public QObject {
    Q_OBJECT

private slots:
    void numbersKeepTheirWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("turn at the end") << u"Zwycięzca: Ala, tura 7"_s << u"Zwycięzca: Ala, tura~7"_s;
        QTest::newRow("quantities and closing numbers")
            << u"Cechy kosztują w sklepie 2 punkty, moździerz 7, zasysacz 9. Ceny"_s
            << u"Cechy kosztują w sklepie 2~punkty, moździerz~7, zasysacz~9. Ceny"_s;
        QTest::newRow("quantity in a sentence") << u"10 % szans na utratę 1 wytrzymałości na stałe"_s
                                                << u"10~% szans na utratę 1~wytrzymałości na stałe"_s;
        QTest::newRow("number before a bracket") << u"bohater gracza 1 (plik hero1.boh) nie"_s
                                                 << u"bohater gracza~1 (plik hero1.boh) nie"_s;
        QTest::newRow("log entries") << u"Spożyłem Tabakę( 8) Spożyłem Rabarbar"_s
                                     << u"Spożyłem Tabakę(~8) Spożyłem Rabarbar"_s;
        QTest::newRow("signed quantity") << u"daje +3 do pancerza"_s << u"daje +3~do pancerza"_s;
        QTest::newRow("range") << u"między -32768 a 32767."_s << u"między -32768~a~32767."_s;
        // The lists of blows break anywhere between the numbers.
        QTest::newRow("numbers side by side") << u"4 6 12 "_s << u"4 6 12 "_s;
        QTest::newRow("signed amounts") << u"+5 +12 "_s << u"+5 +12 "_s;
        // A number that ends its phrase leaves the next word free, and a
        // word that ends a sentence the number after it.
        QTest::newRow("after a comma") << u"potwory: 4, żyje"_s << u"potwory:~4, żyje"_s;
        QTest::newRow("after a full stop") << u"gry. 5 razy"_s << u"gry. 5~razy"_s;
        // A gap of two blanks still breaks.
        QTest::newRow("double blank") << u"za 2 PM  zwiększa"_s << u"za 2~PM  zwiększa"_s;
        QTest::newRow("no number") << u"Kliknij na nazwie pliku"_s << u"Kliknij na nazwie pliku"_s;
        QTest::newRow("name with a digit") << u"plik hero1.boh nie"_s << u"plik hero1.boh nie"_s;
    }
    void numbersKeepTheirWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(keepNumbersWithWords(text).replace(QChar(0x00A0), u'~'), shown);
    }

    void namesNeverBreak()
    {
        QCOMPARE(unbroken(u"Zofia Maria Świętoń"_s), u"Zofia\u00A0Maria\u00A0Świętoń"_s);
        QCOMPARE(unbroken(u"Ala"_s), u"Ala"_s);
    }
};

QTEST_MAIN(TestNoBreak)
#include "tst_nobreak.moc"
