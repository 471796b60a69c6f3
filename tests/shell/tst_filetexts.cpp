/*
 * Tests FileTexts, which maps window texts between the language shown and the Polish written to
 * files. use({}) selects Polish, where both directions return the text unchanged. useTsFile loads
 * a Qt Linguist .ts translation, after which toFile and toShown translate in each direction,
 * including texts built from patterns with numbers and dice. readTsFile parses the messages for
 * the uniqueness check. FileTexts is called through static functions, so the chosen translation
 * stays in force across tests until it is reset.
 */
#include "shell/filetexts.h"

#include <QHash>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pel;

// The windows' saved texts go to their files in Polish whatever language is
// shown, and come back in the language shown.
class TestFileTexts : public QObject {
    Q_OBJECT

    static QString tsFile() { return QStringLiteral(PEL_TS_DIR "/pelmorian_en.ts"); }

private slots:
    // Runs after each test function and puts Polish back, so a translation loaded by one test
    // cannot reach the next.
    void cleanup() { FileTexts::use({}); }

    void polishLeavesEveryTextAsItIs()
    {
        FileTexts::use({});
        QVERIFY(!FileTexts::inUse());
        for (const QString& t : {u"Atakuj !"_s, u"Attack!"_s, u"2k6+ 3"_s, u""_s}) {
            QCOMPARE(FileTexts::toFile(t), t);
            QCOMPARE(FileTexts::toShown(t), t);
        }
    }

    void bothWays_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");
        QTest::newRow("caption") << u"Attack!"_s << u"Atakuj !"_s;
        QTest::newRow("trailing blank kept") << u"Shop "_s << u"Sklep "_s;
        QTest::newRow("weapon of the data set") << u"Sword"_s << u"Miecz"_s;
        QTest::newRow("the final monster") << u"Doom King"_s << u"Król Zagłady"_s;
        QTest::newRow("spell") << u"Healing"_s << u"Leczenie"_s;
        QTest::newRow("pattern with a number") << u"Victory - turn 7"_s << u"Wygrałeś - tura 7"_s;
        QTest::newRow("dice") << u"2d6+ 3"_s << u"2k6+ 3"_s;
        // Each die term swaps "d" for "k" while the numbers, signs and percent stay in place.
        QTest::newRow("melee damage read-out") << u"2d6+ 3+5d12+ 8+ 0+ 45%"_s << u"2k6+ 3+5k12+ 8+ 0+ 45%"_s;
        QTest::newRow("ranged damage read-out") << u"8d10+ 10+ 0+ 0%"_s << u"8k10+ 10+ 0+ 0%"_s;
        QTest::newRow("melee without a modifier") << u"+5d12+ 8+ 0+ 0%"_s << u"+5k12+ 8+ 0+ 0%"_s;
        // A translated name inside a pattern is itself translated: "Healing" becomes "Leczenie"
        // inside "Rzuciłem …(3) ".
        QTest::newRow("a name inside a pattern") << u"I cast Healing(3) "_s << u"Rzuciłem Leczenie(3) "_s;
        QTest::newRow("log of entries one after another")
            << u"I laid a poisoned fish(2) I took Snuff(1) I cast Damage!(2) I ate a Hearty Bar"_s
            << u"Podłożyłem zatrutą rybę(2) Spożyłem Tabakę(1) Rzuciłem Damage!(2) Spożyłem Krzepiący Baton"_s;
        QTest::newRow("number") << u"12"_s << u"12"_s;
        // A loose pattern ("%1d%2") must not take a word for dice.
        QTest::newRow("word with a d") << u"Fred"_s << u"Fred"_s;
        QTest::newRow("unknown text") << u"Zofia"_s << u"Zofia"_s;
    }
    void bothWays()
    {
        QFETCH(QString, shown);
        QFETCH(QString, written);
        // Loaded for each row; cleanup has reset it in between.
        QVERIFY(FileTexts::useTsFile(tsFile()));
        QCOMPARE(FileTexts::toFile(shown), written);
        QCOMPARE(FileTexts::toShown(written), shown);
    }

    // Two texts with one translation could not come back from a file as
    // they were written; every finished translation is some text's alone.
    void everyTranslationIsOneTextsOnly()
    {
        const std::optional<QList<FileTexts::TsMessage>> messages = FileTexts::readTsFile(tsFile());
        QVERIFY(messages);
        QHash<QString, QString> sourceOf;
        int finished = 0;
        for (const FileTexts::TsMessage& m : *messages) {
            QVERIFY2(m.finished, qPrintable(u"unfinished: "_s + m.source));
            ++finished;
            // When the translation has not been seen yet, value() returns this message's own
            // source and the check passes; it fails only when a different source already claimed
            // the same translation.
            const QString other = sourceOf.value(m.translation, m.source);
            QVERIFY2(other == m.source,
                     qPrintable(u"\"%1\" and \"%2\" are both \"%3\""_s.arg(other, m.source, m.translation)));
            sourceOf.insert(m.translation, m.source);
        }
        // A lower bound, so an empty or truncated read cannot pass the loop trivially.
        QVERIFY(finished > 300);
    }

    void anUnreadableFileChangesNothing()
    {
        QVERIFY(FileTexts::useTsFile(tsFile()));
        // A failed load returns false and keeps the translation loaded before it, as the next line
        // shows.
        QVERIFY(!FileTexts::useTsFile(u"/nonexistent/pelmorian_en.ts"_s));
        QCOMPARE(FileTexts::toFile(u"Attack!"_s), u"Atakuj !"_s);
    }
};

QTEST_GUILESS_MAIN(TestFileTexts)
#include "tst_filetexts.moc"
