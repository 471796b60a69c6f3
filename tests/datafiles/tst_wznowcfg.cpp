/*
 * Tests WznowCfg, a record of a window name and a list of hero files kept as wznow.cfg. Each test
 * first sets up its own WorkingDir, then drives save and the static exists, load and clear calls,
 * and checks the bytes on disk through wd. Refusals show up as DataError throws: save must leave
 * an older record untouched, and load must reject short, out-of-range or escaping records.
 */
#include "datafiles/dataerror.h"
#include "datafiles/wznowcfg.h"
#include "testsupport.h"

#include <QDir>
#include <QTest>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

class TestWznowCfg : public QObject {
    Q_OBJECT

private slots:
    // Byte for byte in the line form of the hand-over files, and back.
    void roundTrip()
    {
        // The WorkingDir comes before any WznowCfg call, because these calls take no path and the
        // test reaches the same file through wd by its bare name.
        WorkingDir wd;
        const WznowCfg cfg{u"Prefight"_s, {u"hero1.boh"_s, u"hero2.boh"_s, u"hero3.boh"_s}};
        cfg.save();
        // The record is the window name, then the hero count with a blank on each side, then one
        // hero file per line.
        QCOMPARE(wd.read(u"wznow.cfg"_s), crlf({u"Prefight"_s, u" 3 "_s, u"hero1.boh"_s, u"hero2.boh"_s, u"hero3.boh"_s}));
        // Load must rebuild a value equal to the one saved.
        QCOMPARE(WznowCfg::load(), cfg);
        QVERIFY(WznowCfg::exists());
        WznowCfg::clear();
        QVERIFY(!WznowCfg::exists());
        WznowCfg::clear(); // nothing left to clear is no error
    }

    // What the next start would refuse is never written, and an old record
    // stays as it was.
    void saveRefusals_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("heroes");
        QTest::newRow("the roster") << u"Main"_s << 1;
        QTest::newRow("creation") << u"CTmhero"_s << 1;
        QTest::newRow("no hero") << u"CTsklep"_s << 0;
        QTest::newRow("five heroes") << u"Fight"_s << 5;
    }
    void saveRefusals()
    {
        QFETCH(QString, window);
        QFETCH(int, heroes);
        WorkingDir wd;
        const QByteArray old = crlf({u"CTsklep"_s, u" 1 "_s, u"hero1.boh"_s});
        wd.write(u"wznow.cfg"_s, old);
        QStringList files;
        for (int i = 0; i < heroes; ++i)
            files << u"hero%1.boh"_s.arg(i + 1);
        // The extra parentheses keep the comma inside the braces from splitting the macro argument
        // in two.
        QVERIFY_THROWS_EXCEPTION(DataError, (WznowCfg{window, files}.save()));
        // The old bytes are still there, so the refusal happens before anything is written.
        QCOMPARE(wd.read(u"wznow.cfg"_s), old);
    }

    void loadRefusals_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        // The count says two heroes but only one name follows.
        QTest::newRow("short") << crlf({u"CTsklep"_s, u" 2 "_s, u"hero1.boh"_s});
        QTest::newRow("a window not to resume") << crlf({u"FHero"_s, u" 1 "_s, u"hero1.boh"_s});
        QTest::newRow("no hero") << crlf({u"CTsklep"_s, u" 0 "_s});
        // All five names are present, so the refusal comes from the count itself.
        QTest::newRow("too many heroes") << crlf({u"CTsklep"_s, u" 5 "_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s});
        // Names that leave the working folder are refused.
        QTest::newRow("out of the folder") << crlf({u"Fight"_s, u" 1 "_s, u"../hero1.boh"_s});
        QTest::newRow("absolute") << crlf({u"Fight"_s, u" 1 "_s, u"/etc/passwd"_s});
    }
    void loadRefusals()
    {
        QFETCH(QByteArray, content);
        WorkingDir wd;
        wd.write(u"wznow.cfg"_s, content);
        QVERIFY_THROWS_EXCEPTION(DataError, WznowCfg::load());
    }

    // A record that cannot go is reported, never taken for gone.
    void clearThatFails()
    {
        WorkingDir wd;
        // A folder under the record's name makes exists() true, yet clear cannot get rid of it and
        // has to throw.
        QVERIFY(QDir(wd.path()).mkdir(u"wznow.cfg"_s));
        QVERIFY(WznowCfg::exists());
        QVERIFY_THROWS_EXCEPTION(DataError, WznowCfg::clear());
    }
};

QTEST_MAIN(TestWznowCfg)
#include "tst_wznowcfg.moc"
