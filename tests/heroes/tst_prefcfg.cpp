/*
 * Checks that PrefCfg::save writes its four lines (hero file, lowest monster, highest monster,
 * monster file) in the exact expected bytes, and that PrefCfg::load reads them back into a record
 * equal to the one saved. Numbers go out with a space on each side, and names containing commas go
 * out in double quotes.
 */
#include "heroes/prefcfg.h"
#include "testsupport.h"

#include <QTest>

using namespace pel;
using pel::test::crlf;
using pel::test::WorkingDir;

class TestPrefCfg : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("heroFile");
        QTest::addColumn<QString>("monsterFile");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("plain") << QStringLiteral("hero3.boh") << QStringLiteral("monsters.cfg")
                               << crlf({QStringLiteral("hero3.boh"), QStringLiteral(" 5 "), QStringLiteral(" 9 "),
                                        QStringLiteral("monsters.cfg")});
        // Quoted, so the numbers after each name stay in their places.
        QTest::newRow("commas") << QStringLiteral("hero1.boh,kopia") << QStringLiteral("potwory, nowe.cfg")
                                << crlf({QStringLiteral("\"hero1.boh,kopia\""), QStringLiteral(" 5 "),
                                         QStringLiteral(" 9 "), QStringLiteral("\"potwory, nowe.cfg\"")});
    }

    void roundTrip()
    {
        QFETCH(QString, heroFile);
        QFETCH(QString, monsterFile);
        QFETCH(QByteArray, bytes);

        // The WorkingDir must exist before save, which writes PrefCfg::FileName by its bare name.
        WorkingDir wd;
        PrefCfg cfg;
        cfg.HeroFile = heroFile;
        cfg.LowestMonster = 5;
        cfg.HighestMonster = 9;
        cfg.MonsterFile = monsterFile;
        cfg.save();
        QCOMPARE(wd.read(QLatin1String(PrefCfg::FileName)), bytes);
        // Compares the whole record, so every field must survive the round trip, the quoted names
        // included.
        QCOMPARE(PrefCfg::load(), cfg);
    }
};

// QTEST_APPLESS_MAIN: no application object is created.
QTEST_APPLESS_MAIN(TestPrefCfg)
#include "tst_prefcfg.moc"
