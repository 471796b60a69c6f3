#include "datafiles/dataerror.h"
#include "datafiles/workdir.h"
#include "testsupport.h"

#include <QDir>
#include <QTest>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(pel::test::WriteObstacle::Kind)

namespace {

// The three files of the end of a fight, each with an old and a new version.
const QStringList kFiles{u"hero1.boh"_s, u"gra.cfg"_s, u"sklep.cfg"_s};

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
};

void TestFileBatch::failingFile_data()
{
    QTest::addColumn<WriteObstacle::Kind>("kind");
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("remedy");

    for (const auto kind : {WriteObstacle::NoSpace, WriteObstacle::InputOutput, WriteObstacle::Folder,
                            WriteObstacle::FolderAtRename}) {
        for (int i = 0; i < int(kFiles.size()); ++i) {
            QString remedy = u"usuń to, co zajmuje miejsce pliku %1, i spróbuj ponownie"_s.arg(kFiles[i]);
            if (kind == WriteObstacle::NoSpace)
                remedy = u"spróbuj ponownie, gdy zwolni się miejsce na dysku"_s;
            else if (kind == WriteObstacle::InputOutput)
                remedy = u"spróbuj ponownie, gdy przyczyna zostanie usunięta"_s;
            QTest::addRow("%s, %s", WriteObstacle::kindName(kind), qPrintable(kFiles[i])) << kind << i << remedy;
        }
    }
}

// Whichever file of a step fails and however, the files end either all old,
// or (a rename refused at the last moment) new up to the failing one and old
// from it on; the message names the failing file and says exactly that; no
// temporary file is left; and the same batch committed again once the cause
// is gone leaves every file new.
void TestFileBatch::failingFile()
{
    QFETCH(WriteObstacle::Kind, kind);
    QFETCH(int, failing);
    QFETCH(QString, remedy);

    WorkingDir dir;
    for (const QString& f : kFiles)
        dir.write(f, oldBytes(f));
    const WorkDir::FileBatch batch = endOfFight();
    const QString file = kFiles[failing];

    WriteObstacle obstacle(kind, file);
    const QString message = messageOf(batch);
    const int replaced = obstacle.atRename() ? failing : 0;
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

// The first writing of a step creates its files; only the hero file is
// synced to the disk; a step of one file speaks of one file.
void TestFileBatch::newFiles()
{
    WorkingDir dir;
    const int synced = WorkDir::syncedFiles();
    endOfFight().commit();
    QCOMPARE(versions(dir), u"nnn"_s);
    QCOMPARE(WorkDir::syncedFiles(), synced + 1);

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

QTEST_GUILESS_MAIN(TestFileBatch)
#include "tst_filebatch.moc"
