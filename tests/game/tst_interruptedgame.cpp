// An interrupted game is offered only when gra.cfg holds the record's
// starting heroes in their turn order: turned round after each fight, less
// the fallen. Any other list would skip a turn or bring a stranger in.

#include "datafiles/handover.h"
#include "datafiles/wznowcfg.h"
#include "game/interruptedgame.h"
#include "testsupport.h"
#include "datafiles/windownames.h"

#include <QTest>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// Turns slot numbers into hero file names, keeping their order: {3, 1} gives hero3.boh, hero1.boh.
QStringList heroes(const QList<int>& numbers)
{
    QStringList files;
    for (int n : numbers)
        files << u"hero%1.boh"_s.arg(n);
    return files;
}

} // namespace

class TestInterruptedGame : public QObject {
    Q_OBJECT

private slots:
    void turnOrderAgreesWithTheRecord_data()
    {
        QTest::addColumn<QList<int>>("started");
        QTest::addColumn<QList<int>>("inPlay");
        QTest::addColumn<QString>("refusal"); // a part of why; empty: offered

        QTest::newRow("as started") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << QString();
        QTest::newRow("turned round once") << QList<int>{1, 2, 3} << QList<int>{2, 3, 1} << QString();
        QTest::newRow("turned round twice") << QList<int>{1, 2, 3} << QList<int>{3, 1, 2} << QString();
        QTest::newRow("two, either way") << QList<int>{1, 2} << QList<int>{2, 1} << QString();
        // {3, 4, 2} is {1, 2, 3, 4} turned round twice to {3, 4, 1, 2}, with hero1 fallen.
        QTest::newRow("one fallen") << QList<int>{1, 2, 3, 4} << QList<int>{3, 4, 2} << QString();
        QTest::newRow("one left of four") << QList<int>{4, 2, 1, 3} << QList<int>{1} << QString();
        // The record's order is the one that turns round, not the slot numbers: {4, 2, 1} turned
        // round twice gives {1, 4, 2}.
        QTest::newRow("started out of slot order") << QList<int>{4, 2, 1} << QList<int>{1, 4, 2} << QString();

        const QString order = u"kolej bohaterów w pliku gra.cfg"_s;
        QTest::newRow("another order") << QList<int>{1, 2, 3} << QList<int>{1, 3, 2} << order;
        // With hero2 dropped, the turns of {1, 2, 3, 4} allow only {1, 3, 4}, {3, 4, 1} or {4, 1,
        // 3}, never {4, 3, 1}.
        QTest::newRow("another order after a fall") << QList<int>{1, 2, 3, 4} << QList<int>{4, 3, 1} << order;
        QTest::newRow("reversed") << QList<int>{1, 2, 3, 4} << QList<int>{4, 3, 2, 1} << order;
        QTest::newRow("a stranger") << QList<int>{1, 2} << QList<int>{1, 3}
                                    << u"bohater hero3.boh z pliku gra.cfg nie zaczynał tej gry"_s;
        // This refusal is a shorter part of the stranger's message, so the check passes whatever
        // follows "zaczynał".
        QTest::newRow("more than started") << QList<int>{1, 2} << QList<int>{1, 2, 3}
                                           << u"bohater hero3.boh z pliku gra.cfg nie zaczynał"_s;
        QTest::newRow("a hero twice in gra.cfg") << QList<int>{1, 2} << QList<int>{1, 2, 1}
                                                 << u"plik gra.cfg wymienia bohatera hero1.boh dwa razy"_s;
        QTest::newRow("a hero twice in the record") << QList<int>{1, 1} << QList<int>{1}
                                                    << u"plik wznow.cfg wymienia bohatera hero1.boh dwa razy"_s;
    }
    void turnOrderAgreesWithTheRecord()
    {
        QFETCH(QList<int>, started);
        QFETCH(QList<int>, inPlay);
        QFETCH(QString, refusal);

        WorkingDir dir;
        // All four hero files exist as copies of one fixture, so each refusal comes from the lists
        // alone and never from a missing or unreadable file.
        for (int n = 1; n <= 4; ++n)
            dir.copyFixture(u"heroes/zlota_raczka.boh"_s, u"hero%1.boh"_s.arg(n));
        // gra.cfg holds the count padded by spaces, then the files in turn order.
        QStringList gra{u" %1 "_s.arg(inPlay.size())};
        gra << heroes(inPlay);
        dir.write(u"gra.cfg"_s, crlf(gra));
        // sklep.cfg is written from the first hero in play in every row, so only the two lists
        // differ from one row to the next.
        dir.write(u"sklep.cfg"_s, crlf({heroes(inPlay).first(), u" 1 "_s}));
        // wznow.cfg records the CTsklep window, the count and the starting heroes in their
        // starting order.
        QStringList record{windows::CTsklep, u" %1 "_s.arg(started.size())};
        record << heroes(started);
        dir.write(u"wznow.cfg"_s, crlf(record));

        QString why;
        // find fills why when it refuses; a row that expects a game prints it if none came.
        const std::optional<InterruptedGame> game = InterruptedGame::find(&why);
        if (refusal.isEmpty()) {
            QVERIFY2(game.has_value(), qPrintable(why));
            // When a game is offered, it lists one entry per hero still in play.
            QCOMPARE(game->heroesIn.size(), inPlay.size());
            return;
        }
        QVERIFY(!game.has_value());
        // The check uses contains rather than equality, so the message may carry more than the
        // fragment checked.
        QVERIFY2(why.contains(refusal), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(TestInterruptedGame)
#include "tst_interruptedgame.moc"
