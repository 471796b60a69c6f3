#include "datafiles/dataerror.h"
#include "datafiles/workdir.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(pel::test::WriteObstacle::Kind)

namespace {

// The three files of the end of a fight, each with an old and a new version.
const QStringList kFiles{u"hero1.boh"_s, u"gra.cfg"_s, u"sklep.cfg"_s};

// The step's journal, which may fail like any of its files.
const QString kJournal = u"krok.cfg"_s;

// Files this process holds open.
int openFiles() { return int(QDir(u"/proc/self/fd"_s).entryList(QDir::Files | QDir::System).size()); }

QByteArray oldBytes(const QString& file) { return "old " + file.toLatin1() + "\r\n"; }
QByteArray newBytes(const QString& file) { return "new " + file.toLatin1() + "\r\n"; }

WorkDir::FileBatch endOfFight()
{
    WorkDir::FileBatch batch;
    for (const QString& f : kFiles)
        batch.add(f, newBytes(f), f.endsWith(u".boh"_s) ? WorkDir::Keep::AcrossPowerCuts : WorkDir::Keep::ForThisRun);
    return batch;
}

QString messageOf(const WorkDir::FileBatch& batch)
{
    try {
        batch.commit();
    } catch (const DataError& e) {
        return e.message();
    }
    return u"(no DataError)"_s;
}

// Which files hold their new version, as "n" or "o" in step order.
QString versions(const WorkingDir& dir)
{
    QString out;
    for (const QString& f : kFiles) {
        const QByteArray now = dir.read(f);
        out += now == newBytes(f) ? u'n' : now == oldBytes(f) ? u'o' : u'?';
    }
    return out;
}

} // namespace

class TestFileBatch : public QObject {
    Q_OBJECT

private slots:
    void failingFile_data();
    void failingFile();
    void newFiles();
    void refusedNameTouchesNothing();
    void killedAnywhereIsBeforeOrAfter_data();
    void killedAnywhereIsBeforeOrAfter();
    void journalNeverLeadsOut_data();
    void journalNeverLeadsOut();
};

void TestFileBatch::failingFile_data()
{
    QTest::addColumn<WriteObstacle::Kind>("kind");
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("remedy");

    for (const auto kind : {WriteObstacle::NoSpace, WriteObstacle::InputOutput, WriteObstacle::Folder,
                            WriteObstacle::FolderAtRename}) {
        for (int i = 0; i <= int(kFiles.size()); ++i) {
            const QString file = kFiles.value(i, kJournal);
            QString remedy = u"usuń to, co zajmuje miejsce pliku %1, i spróbuj ponownie"_s.arg(file);
            if (kind == WriteObstacle::NoSpace)
                remedy = u"spróbuj ponownie, gdy zwolni się miejsce na dysku"_s;
            else if (kind == WriteObstacle::InputOutput)
                remedy = u"spróbuj ponownie, gdy przyczyna zostanie usunięta"_s;
            QTest::addRow("%s, %s", WriteObstacle::kindName(kind), qPrintable(file)) << kind << i << remedy;
        }
    }
}

// Whichever file of a step fails and however, its journal too, the files end
// either all old, or (a rename refused at the last moment) new up to the
// failing one and old from it on; the message names the failing file and
// says exactly that; no temporary file is left, nor a file held open; and
// the same batch committed again once the cause is gone leaves every file new.
void TestFileBatch::failingFile()
{
    QFETCH(WriteObstacle::Kind, kind);
    QFETCH(int, failing);
    QFETCH(QString, remedy);

    WorkingDir dir;
    for (const QString& f : kFiles)
        dir.write(f, oldBytes(f));
    const WorkDir::FileBatch batch = endOfFight();
    const QString file = kFiles.value(failing, kJournal);

    WriteObstacle obstacle(kind, file);
    const int open = openFiles();
    const QString message = messageOf(batch);
    QCOMPARE(openFiles(), open);
    // The journal is put in place before any file of the step.
    const int replaced = obstacle.atRename() && file != kJournal ? failing : 0;
    QString expected = u"Nie można zapisać pliku %1: %2. "_s.arg(file, obstacle.why());
    const QStringList written = kFiles.mid(0, replaced);
    if (written.isEmpty())
        expected += u"Pliki hero1.boh, gra.cfg i sklep.cfg pozostały bez zmian"_s;
    else if (written.size() == 1)
        expected += u"Plik hero1.boh jest już zapisany, a pliki gra.cfg i sklep.cfg pozostały bez zmian"_s;
    else
        expected += u"Pliki hero1.boh i gra.cfg są już zapisane, a plik sklep.cfg pozostał bez zmian"_s;
    expected += u"; "_s + remedy + u'.';
    QCOMPARE(message, expected);

    obstacle.remove();
    QCOMPARE(versions(dir), QString(u"nnn"_s.left(replaced) + u"ooo"_s.mid(replaced)));
    QCOMPARE(entriesIn(dir.path()), (QStringList{u"gra.cfg"_s, u"hero1.boh"_s, u"sklep.cfg"_s}));

    batch.commit();
    QCOMPARE(versions(dir), u"nnn"_s);
    QCOMPARE(entriesIn(dir.path()), (QStringList{u"gra.cfg"_s, u"hero1.boh"_s, u"sklep.cfg"_s}));
}

// The first writing of a step creates its files; every file of a step of
// several, and its journal, reach the disk before any takes its place, so a
// power cut cannot tear the step; a step of one file syncs as it asks and
// speaks of one file.
void TestFileBatch::newFiles()
{
    WorkingDir dir;
    int synced = WorkDir::syncedFiles();
    endOfFight().commit();
    QCOMPARE(versions(dir), u"nnn"_s);
    QVERIFY(WorkDir::syncedFiles() >= synced + 4);
    QVERIFY(!dir.exists(QLatin1String(WorkDir::kJournalName)));

    synced = WorkDir::syncedFiles();
    WorkDir::FileBatch handOver;
    handOver.add(u"gra.cfg"_s, newBytes(u"gra.cfg"_s), WorkDir::Keep::ForThisRun);
    handOver.commit();
    QCOMPARE(WorkDir::syncedFiles(), synced);

    WorkDir::FileBatch one;
    one.add(u"hero1.boh"_s, oldBytes(u"hero1.boh"_s), WorkDir::Keep::AcrossPowerCuts);
    WriteObstacle full(WriteObstacle::NoSpace, u"hero1.boh"_s);
    QCOMPARE(messageOf(one), u"Nie można zapisać pliku hero1.boh: brak miejsca na dysku. Plik pozostał bez zmian; "
                             "spróbuj ponownie, gdy zwolni się miejsce na dysku."_s);
}

// A name that leads outside the game folder is refused before any file of
// the step is written.
void TestFileBatch::refusedNameTouchesNothing()
{
    WorkingDir dir;
    for (const QString& f : kFiles)
        dir.write(f, oldBytes(f));
    WorkDir::FileBatch batch = endOfFight();
    batch.add(u"../poza.cfg"_s, "x", WorkDir::Keep::ForThisRun);
    QCOMPARE(messageOf(batch), u"Nazwa pliku \"../poza.cfg\" musi wskazywać plik w folderze gry."_s);
    QCOMPARE(versions(dir), u"ooo"_s);
    QCOMPARE(entriesIn(dir.path()), (QStringList{u"gra.cfg"_s, u"hero1.boh"_s, u"sklep.cfg"_s}));
}

void TestFileBatch::killedAnywhereIsBeforeOrAfter_data()
{
    QTest::addColumn<int>("killAt"); // -1: not killed
    QTest::addColumn<bool>("after");
    // The renames of the journal, of the three files, then the removal.
    QTest::newRow("before the journal") << 0 << false;
    QTest::newRow("before the hero file") << 1 << true;
    QTest::newRow("before gra.cfg") << 2 << true;
    QTest::newRow("before sklep.cfg") << 3 << true;
    QTest::newRow("before the removal") << 4 << true;
    QTest::newRow("not killed") << -1 << true;
}

// The program killed at any change of a step: the next start, which
// completes the journal and sweeps temporaries, finds the folder wholly as
// before the step or wholly as after it.
void TestFileBatch::killedAnywhereIsBeforeOrAfter()
{
    QFETCH(int, killAt);
    QFETCH(bool, after);
    WorkingDir dir;
    for (const QString& f : kFiles)
        dir.write(f, oldBytes(f));
    dir.write(u"walka.cfg"_s, "progress");

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        int changes = 0;
        WorkDir::setBeforeRenameHook([&](const QString&) {
            if (changes++ == killAt)
                ::kill(::getpid(), SIGKILL);
        });
        WorkDir::FileBatch batch = endOfFight();
        batch.remove(u"walka.cfg"_s);
        batch.commit();
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QCOMPARE(killAt < 0, WIFEXITED(status));

    QCOMPARE(WorkDir::recoverInterruptedStep(), QString());
    WorkDir::removeStaleTemporaries();
    QCOMPARE(versions(dir), after ? u"nnn"_s : u"ooo"_s);
    QCOMPARE(dir.exists(u"walka.cfg"_s), !after);
    QStringList expected = kFiles;
    if (!after)
        expected << u"walka.cfg"_s;
    expected.sort();
    QCOMPARE(entriesIn(dir.path()), expected);
}

void TestFileBatch::journalNeverLeadsOut_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QString>("why");
    QTest::newRow("a name out of the folder") << QByteArray("Pelmorian krok\r\n1\r\n../x.cfg\r\nAbCd12\r\n0\r\n")
                                              << u"Nazwa pliku \"../x.cfg\" musi wskazywać plik w folderze gry."_s;
    QTest::newRow("a suffix not ours") << QByteArray("Pelmorian krok\r\n1\r\ngra.cfg\r\n../../a\r\n0\r\n")
                                       << u"Nie można odczytać pliku krok.cfg: dziennik kroku gry jest uszkodzony."_s;
    QTest::newRow("a removal in a folder") << QByteArray("Pelmorian krok\r\n0\r\n1\r\nsub/gra.cfg\r\n")
                                           << u"Nazwa pliku \"sub/gra.cfg\" musi wskazywać plik w folderze gry."_s;
    QTest::newRow("cut short") << QByteArray("Pelmorian krok\r\n2\r\ngra.cfg\r\n")
                               << u"Nie można odczytać pliku krok.cfg: dziennik kroku gry jest niepełny."_s;
    QTest::newRow("not a journal") << QByteArray("hello\r\n")
                                   << u"Nie można odczytać pliku krok.cfg: to nie jest dziennik kroku gry."_s;
    QTest::newRow("a link waiting") << QByteArray("Pelmorian krok\r\n1\r\ngra.cfg\r\nAbCd12\r\n0\r\n") << QString();
}

// A journal someone edited or planted moves and removes nothing outside the
// game folder's own files, follows no link, and goes.
void TestFileBatch::journalNeverLeadsOut()
{
    QFETCH(QByteArray, journal);
    QFETCH(QString, why);
    QTemporaryDir outside;
    WorkingDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
    dir.write(u"sub/gra.cfg"_s, "kept");
    dir.write(u"gra.cfg"_s, oldBytes(u"gra.cfg"_s));
    QFile secret(outside.filePath(u"secret"_s));
    QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write("secret") == 6);
    secret.close();
    // A waiting file that is a link to a file outside is no file of ours.
    QVERIFY(QFile::link(secret.fileName(), dir.path() + u"/gra.cfg.pelmorian-tmp-AbCd12"_s));
    dir.write(QLatin1String(WorkDir::kJournalName), journal);

    QCOMPARE(WorkDir::recoverInterruptedStep(), why);
    QVERIFY(!dir.exists(QLatin1String(WorkDir::kJournalName)));
    QCOMPARE(dir.read(u"gra.cfg"_s), oldBytes(u"gra.cfg"_s));
    QCOMPARE(dir.read(u"sub/gra.cfg"_s), QByteArray("kept"));
    QVERIFY(QFileInfo(dir.path() + u"/gra.cfg.pelmorian-tmp-AbCd12"_s).isSymLink());
    QVERIFY(secret.open(QIODevice::ReadOnly));
    QCOMPARE(secret.readAll(), QByteArray("secret"));
}

QTEST_GUILESS_MAIN(TestFileBatch)
#include "tst_filebatch.moc"
