// The installed game's play folder: filled from the data set, refreshed from
// a new one, and everything a player has there left alone.

#include "app/playfolder.h"
#include "datafiles/dataerror.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace pel;

namespace {

// Creates the parent folders first; a failed open ends the helper at QVERIFY and fails the running
// test.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as "<missing>", so it never equals any content written here,
// empty content included.
QByteArray get(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A small data set of the real shape: a stamp listing catalogues, a picture
// in a subfolder and the music folder.
struct DataSet {
    QTemporaryDir dir;
    // A fresh data set starts with every file's content marked "old".
    explicit DataSet(const QByteArray& version = "Pelmorian 1 aaa")
    {
        setVersion(version, "old");
    }
    // Each file holds its own name and the given content, so a test can tell which data set it
    // came from. The stamp's first line is the version, followed by the four data files, sorted;
    // only these four are copied and counted by prepare, the stamp itself not.
    void setVersion(const QByteArray& version, const QByteArray& content)
    {
        put(path(u"bron.cfg"_s), "bron " + content);
        put(path(u"monsters.cfg"_s), "monsters " + content);
        put(path(u"potwory/01.bmp"_s), "bmp " + content);
        put(path(u"guit/hard2.wav"_s), "wav " + content);
        put(path(u"pelmorian-data.stamp"_s),
            version + "\nbron.cfg\nguit/hard2.wav\nmonsters.cfg\npotwory/01.bmp\n");
    }
    // With no name, the data set's folder itself.
    QString path(const QString& name = QString()) const { return name.isEmpty() ? dir.path() : dir.filePath(name); }
};

} // namespace

class TestPlayFolder : public QObject {
    Q_OBJECT

private slots:
    void firstStartCreatesAndFillsTheFolder()
    {
        DataSet data;
        QTemporaryDir home;
        // Two levels below the temporary folder, neither of which exists yet: prepare must make
        // the whole path.
        const QString folder = home.filePath(u"deep/pelmorian"_s);
        // Four: the files the stamp lists. The stamp is copied as well but not counted, as the
        // comparison below of all five files shows.
        QCOMPARE(PlayFolder::prepare(folder, data.path()), 4);
        for (const QString& name : {u"bron.cfg"_s, u"monsters.cfg"_s, u"potwory/01.bmp"_s, u"guit/hard2.wav"_s,
                                    u"pelmorian-data.stamp"_s})
            QCOMPARE(get(folder + u'/' + name), get(data.path(name)));
        // The same data set again: nothing to copy.
        QCOMPARE(PlayFolder::prepare(folder, data.path()), 0);
    }

    void playersFilesOutliveANewDataSet()
    {
        DataSet data;
        QTemporaryDir home;
        const QString folder = home.path();
        PlayFolder::prepare(folder, data.path());
        put(folder + u"/hero1.boh"_s, "hero");
        put(folder + u"/gra.cfg"_s, "gra");
        put(folder + u"/moje/notatki.txt"_s, "notes");
        put(folder + u"/bron.cfg"_s, "changed by hand");
        QFile::remove(folder + u"/monsters.cfg"_s);

        // Same version: only the missing file comes back.
        QCOMPARE(PlayFolder::prepare(folder, data.path()), 1);
        // With the version unchanged, a data file the player edited is kept, not overwritten.
        QCOMPARE(get(folder + u"/bron.cfg"_s), QByteArray("changed by hand"));
        QCOMPARE(get(folder + u"/monsters.cfg"_s), QByteArray("monsters old"));

        // A new version: every data file afresh, nothing else touched.
        data.setVersion("Pelmorian 2 bbb", "new");
        // A new version in the stamp makes all four data files count again, the hand-edited one
        // included.
        QCOMPARE(PlayFolder::prepare(folder, data.path()), 4);
        QCOMPARE(get(folder + u"/bron.cfg"_s), QByteArray("bron new"));
        QCOMPARE(get(folder + u"/guit/hard2.wav"_s), QByteArray("wav new"));
        // The player's own files, in the root and in a folder of their own, survive the refresh
        // untouched.
        QCOMPARE(get(folder + u"/hero1.boh"_s), QByteArray("hero"));
        QCOMPARE(get(folder + u"/gra.cfg"_s), QByteArray("gra"));
        QCOMPARE(get(folder + u"/moje/notatki.txt"_s), QByteArray("notes"));
        QCOMPARE(get(folder + u"/pelmorian-data.stamp"_s), get(data.path(u"pelmorian-data.stamp"_s)));
        // No temporary file from the copying is left behind.
        QCOMPARE(test::entriesIn(folder).filter(u".pelmorian-tmp-"_s), QStringList());
    }

    // A data file someone replaced by a link, a folder or a pipe, or a folder
    // on its way replaced by a link, is neither written through nor removed:
    // the game meets it as it always has and refuses it with its own message.
    void replacedDataFilesAreLeftForTheGameToRefuse()
    {
        DataSet data;
        QTemporaryDir home, outside;
        const QString folder = home.path();
        const QString secret = outside.filePath(u"secret"_s);
        put(secret, "outside");
        // The data file becomes a link to a file outside the play folder, which must not be
        // written through.
        QVERIFY(QFile::link(secret, folder + u"/bron.cfg"_s));
        QVERIFY(QDir(folder).mkdir(u"monsters.cfg"_s));
        // A pipe where the folder's stamp goes; prepare must neither block on it nor replace it.
        QVERIFY(::mkfifo(QFile::encodeName(folder + u"/pelmorian-data.stamp"_s).constData(), 0600) == 0);
        // A data subfolder turned into a link to a folder outside, through which potwory/01.bmp
        // must not be written.
        QVERIFY(QFile::link(outside.path(), folder + u"/potwory"_s));

        // Of the four data files, bron.cfg, monsters.cfg and potwory/01.bmp sit behind replaced
        // entries and are skipped, leaving one copied.
        QCOMPARE(PlayFolder::prepare(folder, data.path()), 1); // guit/hard2.wav only
        QCOMPARE(get(secret), QByteArray("outside"));
        QVERIFY(QFileInfo(folder + u"/bron.cfg"_s).isSymLink());
        QVERIFY(QFileInfo(folder + u"/monsters.cfg"_s).isDir());
        // Nothing was created through the potwory link: the outside folder still holds only its
        // own file.
        QCOMPARE(test::entriesIn(outside.path()), QStringList{u"secret"_s});
        QCOMPARE(get(folder + u"/guit/hard2.wav"_s), QByteArray("wav old"));
    }

    void foldersItCannotUseAreNamedWithTheCause_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        // A plain file where the play folder should be.
        QTest::newRow("a file") << u"plik"_s << u"Nie można grać w folderze %1/plik: to nie jest folder, a plik."_s;
        QTest::newRow("below a file") << u"plik/pelmorian"_s
                                      << u"Nie można utworzyć folderu gry %1/plik/pelmorian: %1/plik nie jest folderem."_s;
        QTest::newRow("read-only") << u"tylko/pelmorian"_s
                                   << u"Nie można utworzyć folderu gry %1/tylko/pelmorian: brak uprawnień do zapisu."_s;
    }
    void foldersItCannotUseAreNamedWithTheCause()
    {
        QFETCH(QString, folder);
        QFETCH(QString, message);
        DataSet data;
        QTemporaryDir home;
        // The setup serves every row: a file named plik and a folder tylko that its owner may read
        // and enter but not write to.
        put(home.filePath(u"plik"_s), "x");
        QDir(home.path()).mkdir(u"tylko"_s);
        QFile::setPermissions(home.filePath(u"tylko"_s), QFile::ReadOwner | QFile::ExeOwner);
        // Permission bits do not hold back root, so the read-only row can only be tested under an
        // ordinary user.
        if (QTest::currentDataTag() == QByteArray("read-only") && ::geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        try {
            PlayFolder::prepare(home.filePath(folder), data.path());
            QFAIL("the folder was taken");
        } catch (const DataError& e) {
            // The expected text names the paths with %1 standing for the temporary home folder.
            QCOMPARE(e.message(), message.arg(home.path()));
        }
    }

    void aBrokenInstallIsNamed_data()
    {
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QString>("why");
        QTest::newRow("no stamp") << u"pelmorian-data.stamp"_s << u"brak pliku pelmorian-data.stamp"_s;
        QTest::newRow("no catalogue") << u"monsters.cfg"_s << u"brak pliku monsters.cfg"_s;
        // No data set at all: a folder that does not exist is reported as a missing stamp.
        QTest::newRow("no data set") << QString() << u"brak pliku pelmorian-data.stamp"_s;
    }
    void aBrokenInstallIsNamed()
    {
        QFETCH(QString, remove);
        QFETCH(QString, why);
        DataSet data;
        QTemporaryDir home;
        // An empty remove column means the data set path itself is pointed at a missing folder.
        QString dataSet = data.path();
        if (remove.isEmpty())
            dataSet = data.path(u"nothing"_s);
        else
            QVERIFY(QFile::remove(data.path(remove)));
        try {
            PlayFolder::prepare(home.filePath(u"pelmorian"_s), dataSet);
            QFAIL("played without a data set");
        } catch (const DataError& e) {
            QCOMPARE(e.message(), u"Brak danych gry w folderze %1: %2. Zainstaluj program ponownie."_s.arg(dataSet, why));
        }
        // A broken install is found before anything is made: the play folder does not exist
        // afterwards.
        QVERIFY(!QFileInfo::exists(home.filePath(u"pelmorian"_s)));
    }

    // Whatever is read whole has a limit, and nothing is waited on: a stamp
    // or a data file of a gigabyte (sparse here), or a pipe in the stamp's
    // place, is a broken install, named, before anything is read into
    // memory.
    void filesReadWholeHaveALimit_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("why");
        QTest::newRow("stamp of a gigabyte") << u"pelmorian-data.stamp"_s << false
                                             << u"plik pelmorian-data.stamp jest za duży"_s;
        // A pipe in the stamp's place is reported as a missing stamp, not as one too large.
        QTest::newRow("stamp a pipe") << u"pelmorian-data.stamp"_s << true << u"brak pliku pelmorian-data.stamp"_s;
        QTest::newRow("sound of a gigabyte") << u"guit/hard2.wav"_s << false << u"plik guit/hard2.wav jest za duży"_s;
    }
    void filesReadWholeHaveALimit()
    {
        QFETCH(QString, file);
        QFETCH(bool, pipe);
        QFETCH(QString, why);
        DataSet data;
        QTemporaryDir home;
        const QByteArray path = QFile::encodeName(data.path(file));
        // The file is deleted and a pipe created under its name; otherwise it is stretched to 1
        // GiB (2 to the 30th bytes) by truncate, without writing its contents.
        if (pipe)
            QVERIFY(QFile::remove(data.path(file)) && ::mkfifo(path.constData(), 0600) == 0);
        else
            QVERIFY(::truncate(path.constData(), qint64(1) << 30) == 0);
        try {
            PlayFolder::prepare(home.filePath(u"pelmorian"_s), data.path());
            QFAIL("played with it");
        } catch (const DataError& e) {
            // The message names the data set's folder, not the play folder.
            QCOMPARE(e.message(),
                     u"Brak danych gry w folderze %1: %2. Zainstaluj program ponownie."_s.arg(data.path(), why));
        }
    }

    // The folder's own stamp grown to a gigabyte is as good as none: the
    // data files come afresh, and the right stamp takes its place.
    void aHugeStampOfTheFolderIsReplaced()
    {
        DataSet data;
        QTemporaryDir home;
        const QString folder = home.path();
        QCOMPARE(PlayFolder::prepare(folder, data.path()), 4);
        const QString stamp = folder + u"/pelmorian-data.stamp"_s;
        // The folder's own stamp is stretched to 1 GiB.
        QVERIFY(::truncate(QFile::encodeName(stamp).constData(), qint64(1) << 30) == 0);
        // All four data files are copied again, as for a folder with no stamp at all.
        QCOMPARE(PlayFolder::prepare(folder, data.path()), 4);
        QCOMPARE(get(stamp), get(data.path(u"pelmorian-data.stamp"_s)));
    }

    void theBuildTreeIsToldFromAnInstall()
    {
        QTemporaryDir tree;
        QDir(tree.path()).mkpath(u"bin"_s);
        // A bin folder with no marker beside it counts as installed, with the data set in
        // share/pelmorian next to bin.
        PlayFolder::Places installed = PlayFolder::locate(tree.filePath(u"bin"_s));
        QVERIFY(installed.installed);
        QCOMPARE(installed.dataSet, tree.filePath(u"share/pelmorian"_s));
        // The empty file pelmorian-build-tree in bin marks a build tree, whose data set is the
        // gamedata folder inside bin.
        put(tree.filePath(u"bin/pelmorian-build-tree"_s), "");
        PlayFolder::Places built = PlayFolder::locate(tree.filePath(u"bin"_s));
        QVERIFY(!built.installed);
        QCOMPARE(built.dataSet, tree.filePath(u"bin/gamedata"_s));
    }

    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // 0 and 2 are the statuses the program ends with at once; -1 means it goes on to start.
        QTest::addColumn<int>("status");
        QTest::newRow("help") << QStringList{u"--help"_s} << 0;
        QTest::newRow("version") << QStringList{u"--version"_s} << 0;
        QTest::newRow("unknown") << QStringList{u"--fly"_s} << 2;
        QTest::newRow("positional") << QStringList{u"hero1.boh"_s} << 2;
        QTest::newRow("folder without a value") << QStringList{u"--folder"_s} << 2;
        QTest::newRow("empty folder") << QStringList{u"--folder="_s} << 2;
        QTest::newRow("build tree, as started") << QStringList() << -1;
        // Options Qt reads for itself are not refused as unknown.
        QTest::newRow("Qt's own options pass") << QStringList{u"-platform"_s, u"offscreen"_s, u"-reverse"_s} << -1;
    }
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QTemporaryDir tree;
        // The marker makes the program's folder a build tree, so no play folder is planned for any
        // row.
        put(tree.filePath(u"pelmorian-build-tree"_s), "");
        const PlayFolder::StartPlan plan = PlayFolder::planStart(QStringList{u"pelmorian"_s} + arguments, tree.path(), {});
        QCOMPARE(plan.exitStatus, status);
        // Neither a play folder nor a refusal comes back, whether the program ends at once or goes
        // on in the build tree.
        QCOMPARE(plan.folder, QString());
        QCOMPARE(plan.refusal, QString());
    }

    // --lang over the desktop's languages; an empty language: the program
    // ends with status 2.
    void languages_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("language");
        const QStringList english{u"en-GB"_s, u"en"_s};
        QTest::newRow("--lang pl over an English desktop") << QStringList{u"--lang"_s, u"pl"_s} << english << u"pl"_s;
        QTest::newRow("--lang en over a Polish desktop") << QStringList{u"--lang=en"_s} << QStringList{u"pl-PL"_s} << u"en"_s;
        // The language is matched regardless of case.
        QTest::newRow("--lang EN") << QStringList{u"--lang"_s, u"EN"_s} << QStringList() << u"en"_s;
        QTest::newRow("unknown language") << QStringList{u"--lang"_s, u"de"_s} << english << QString();
        QTest::newRow("empty language") << QStringList{u"--lang="_s} << english << QString();
        QTest::newRow("a region is no language") << QStringList{u"--lang"_s, u"en-US"_s} << english << QString();
        QTest::newRow("desktop in English") << QStringList() << english << u"en"_s;
        // Without --lang the desktop's languages are tried in order, and the first one the game
        // has wins.
        QTest::newRow("first the game has") << QStringList() << QStringList{u"de-DE"_s, u"en-US"_s, u"pl"_s} << u"en"_s;
        QTest::newRow("Polish desktop") << QStringList() << QStringList{u"pl-PL"_s, u"en-US"_s} << u"pl"_s;
        // When the desktop offers none of the game's languages, Polish is used.
        QTest::newRow("none the game has") << QStringList() << QStringList{u"de-DE"_s, u"fr"_s} << u"pl"_s;
        QTest::newRow("C locale") << QStringList() << QStringList{u"C"_s} << u"pl"_s;
        QTest::newRow("no languages at all") << QStringList() << QStringList() << u"pl"_s;
    }
    void languages()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, system);
        QFETCH(QString, language);
        QTemporaryDir tree;
        put(tree.filePath(u"pelmorian-build-tree"_s), "");
        const PlayFolder::StartPlan plan =
            PlayFolder::planStart(QStringList{u"pelmorian"_s} + arguments, tree.path(), system);
        // An expected empty language stands for a refusal, so the status must be 2; otherwise the
        // start goes on with -1.
        QCOMPARE(plan.exitStatus, language.isEmpty() ? 2 : -1);
        if (!language.isEmpty())
            QCOMPARE(plan.language, language);
    }

    void theFolderOptionPlaysThere()
    {
        QTemporaryDir install, home;
        QDir(install.path()).mkpath(u"bin"_s);
        DataSet data;
        // share links to the data set itself, so share/pelmorian, where an install keeps it, does
        // not exist.
        QVERIFY(QFile::link(data.path(), install.filePath(u"share"_s)));
        // No share/pelmorian beside bin: a broken install, refused.
        PlayFolder::StartPlan plan = PlayFolder::planStart(
            {u"pelmorian"_s, u"--folder"_s, home.filePath(u"gra"_s)}, install.filePath(u"bin"_s), {});
        // A broken install is not a usage error: the start goes on with status -1, carrying a
        // refusal to show.
        QCOMPARE(plan.exitStatus, -1);
        QVERIFY2(plan.refusal.startsWith(u"Brak danych gry w folderze"_s), qPrintable(plan.refusal));
        // The refused start makes no play folder.
        QVERIFY(!QFileInfo::exists(home.filePath(u"gra"_s)));

        QFile::remove(install.filePath(u"share"_s));
        QDir(install.path()).mkdir(u"share"_s);
        // Now share/pelmorian exists, as a link to the data set.
        QVERIFY(QFile::link(data.path(), install.filePath(u"share/pelmorian"_s)));
        plan = PlayFolder::planStart({u"pelmorian"_s, u"--folder"_s, home.filePath(u"gra"_s)},
                                     install.filePath(u"bin"_s), {});
        QCOMPARE(plan.refusal, QString());
        QCOMPARE(plan.folder, home.filePath(u"gra"_s));
        // The data set is reported by the path through the link, not by the folder the link leads
        // to.
        QCOMPARE(plan.dataSet, install.filePath(u"share/pelmorian"_s));
        // The folder is made, but nothing goes into it before the program
        // knows no other copy plays there.
        QVERIFY(QFileInfo(plan.folder).isDir());
        QCOMPARE(test::entriesIn(plan.folder), QStringList());
        // The data comes only with a separate prepare call, which copies the four data files as on
        // a first start.
        QCOMPARE(PlayFolder::prepare(plan.folder, plan.dataSet), 4);
        QCOMPARE(get(home.filePath(u"gra/bron.cfg"_s)), QByteArray("bron old"));
    }
};

// A core application without a GUI is enough for these file and option tests.
QTEST_GUILESS_MAIN(TestPlayFolder)
#include "tst_playfolder.moc"
