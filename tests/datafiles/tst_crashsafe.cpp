#include "datafiles/workdir.h"
#include "savechurn/versions.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QThread>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

class TestCrashSafe : public QObject {
    Q_OBJECT

private slots:
    void killedDuringSaves();
};

// A player may kill the program (or lose power) at any moment. A helper that
// saves hero files, gra.cfg and sklep.cfg in a loop is killed at random
// moments, hundreds of times: every file must be exactly its old or its new
// version, and the next start must clear what the kills left behind.
void TestCrashSafe::killedDuringSaves()
{
    const QStringList files = churn::heroFiles() + QStringList{u"gra.cfg"_s, u"sklep.cfg"_s};
    QHash<QString, QSet<QByteArray>> whole;
    for (int version = 0; version < 2; ++version) {
        WorkingDir reference;
        churn::saveAll(version);
        for (const QString& f : files)
            whole[f] << reference.read(f);
    }
    QStringList sorted = files;
    sorted.sort();

    WorkingDir wd;
    churn::saveAll(0);
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    constexpr int kKills = 300;
    int leftBehind = 0;
    QElapsedTimer clock;
    clock.start();
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess churn;
        churn.start(QStringLiteral(PEL_SAVECHURN), {wd.path()});
        QVERIFY2(churn.waitForReadyRead(10000), qPrintable(churn.errorString()));
        QThread::usleep(random.bounded(4000));
        churn.kill();
        QVERIFY(churn.waitForFinished(10000));

        for (const QString& f : files)
            QVERIFY2(whole[f].contains(wd.read(f)), qPrintable(u"%1 torn after kill %2 (seed %3)"_s.arg(f).arg(kill).arg(seed)));
        if (entriesIn(wd.path()) != sorted)
            ++leftBehind;

        // What the next start's clean-up does before any window loads.
        WorkDir::removeStaleTemporaries();
        QCOMPARE(entriesIn(wd.path()), sorted);
    }
    qInfo("%d kills in %lld ms, %d of them in the middle of a save", kKills, clock.elapsed(), leftBehind);
    // Otherwise every kill fell between saves and the test proved nothing.
    QVERIFY(leftBehind > 0);
}

QTEST_GUILESS_MAIN(TestCrashSafe)
#include "tst_crashsafe.moc"
