// One copy of the game per play folder, and the start-up clean-up that only
// removes the game's own left-over temporary files: never through a link,
// and never while another copy holds the folder.

#include "datafiles/folderlock.h"
#include "datafiles/workdir.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

QByteArray lockPath(const QString& folder)
{
    return QFile::encodeName(QDir(folder).filePath(QLatin1String(FolderLock::kFileName)));
}

// Another process that holds the lock of a folder, as a running copy of the
// game does, until it is killed. The child does nothing but system calls
// between fork() and its end.
class Holder {
public:
    explicit Holder(const QString& folder)
    {
        const QByteArray path = lockPath(folder);
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0666);
            struct flock fl{};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            const char ok = fd >= 0 && ::fcntl(fd, F_SETLK, &fl) == 0 ? 1 : 0;
            [[maybe_unused]] const ssize_t n = ::write(ready[1], &ok, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char ok = 0;
        held_ = pid_ > 0 && ::read(ready[0], &ok, 1) == 1 && ok == 1;
        ::close(ready[0]);
    }
    ~Holder() { kill(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool held() const { return held_; }
    pid_t pid() const { return pid_; }
    // As a player's kill -9 would end it: no clean-up of its own.
    void kill()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

QByteArray content(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool isLink(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

class TestFolderLock : public QObject {
    Q_OBJECT

private slots:
    // The first start takes the folder; asking again changes nothing, and
    // the lock file stays empty: nothing in it is ever trusted.
    void theFirstCopyTakesTheFolder()
    {
        QTemporaryDir folder;
        QCOMPARE(FolderLock::take(folder.path()).result, FolderLock::Result::Taken);
        QCOMPARE(FolderLock::take(folder.path()).result, FolderLock::Result::Taken);
        // Asked about its own folder, the holder must not open the file: a
        // close would give the lock away.
        QVERIFY(!FolderLock::heldElsewhere(folder.path()));
        Holder other(folder.path());
        QVERIFY2(!other.held(), "a second process took a lock that is held");
        QCOMPARE(content(QString::fromLocal8Bit(lockPath(folder.path()))), QByteArray());
    }

    // A second start learns who holds the folder from the kernel, and a
    // holder killed outright never blocks the next start.
    void anotherCopyIsToldAndAKilledOneNeverBlocks()
    {
        QTemporaryDir folder;
        Holder running(folder.path());
        QVERIFY(running.held());
        QVERIFY(FolderLock::heldElsewhere(folder.path()));
        const FolderLock::Outcome second = FolderLock::take(folder.path());
        QCOMPARE(second.result, FolderLock::Result::HeldElsewhere);
        QCOMPARE(second.holder, qint64(running.pid()));

        running.kill();
        QVERIFY(!FolderLock::heldElsewhere(folder.path()));
        QCOMPARE(FolderLock::take(folder.path()).result, FolderLock::Result::Taken);
        Holder third(folder.path());
        QVERIFY(!third.held());
    }

    // Something else where the lock file belongs is refused with its name,
    // and nothing is created or written through a link.
    void oddLockFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file outside") << u"link"_s;
        QTest::newRow("link to nowhere") << u"dangling"_s;
        QTest::newRow("folder") << u"folder"_s;
        QTest::newRow("named pipe") << u"pipe"_s;
    }
    void oddLockFilesAreRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder, outside;
        const QByteArray path = lockPath(folder.path());
        const QString target = outside.filePath(u"cel"_s);
        if (kind == u"link"_s) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("cudze") == 5);
        }
        if (kind == u"link"_s || kind == u"dangling"_s)
            QVERIFY(::symlink(QFile::encodeName(target).constData(), path.constData()) == 0);
        if (kind == u"folder"_s)
            QVERIFY(::mkdir(path.constData(), 0755) == 0);
        if (kind == u"pipe"_s)
            QVERIFY(::mkfifo(path.constData(), 0644) == 0);

        const FolderLock::Outcome outcome = FolderLock::take(folder.path());
        QCOMPARE(outcome.result, FolderLock::Result::Refused);
        QVERIFY2(outcome.reason.startsWith(u"Nie można zablokować folderu gry %1: "_s.arg(folder.path()))
                     && outcome.reason.contains(u"pelmorian.lock"_s),
                 qPrintable(outcome.reason));
        QVERIFY(!FolderLock::heldElsewhere(folder.path()));
        QCOMPARE(content(target), kind == u"link"_s ? QByteArray("cudze") : QByteArray("<missing>"));
    }

    // Only "<file>.pelmorian-tmp-" and six letters or digits, and only
    // regular files; anything that merely looks like one stays.
    void cleanUpRemovesOnlyOurTemporaries()
    {
        WorkingDir dir;
        const QStringList ours{u"hero1.boh.pelmorian-tmp-Ab12Cd"_s, u"gra.cfg.pelmorian-tmp-000000"_s,
                               u"zapis/hero2.boh.pelmorian-tmp-xYz789"_s, u"a/b/c/d/x.pelmorian-tmp-AAAAAA"_s};
        const QStringList kept{u"gra.cfg"_s, u"hero1.boh"_s, u"hero1.boh.pelmorian-tmp-abc"_s,
                               u"hero1.boh.tmp-Ab12Cd"_s, u".pelmorian-tmp-Ab12Cd"_s,
                               u"hero1.boh.pelmorian-tmp-Ab12Cde"_s, u"a/b/c/d/e/x.pelmorian-tmp-AAAAAA"_s};
        for (const QString& f : ours + kept)
            dir.write(f, "x");
        QVERIFY(QDir(dir.path()).mkdir(u"gra.cfg.pelmorian-tmp-Folder"_s));
        QVERIFY(::mkfifo("sklep.cfg.pelmorian-tmp-Pipe00", 0644) == 0);

        QCOMPARE(WorkDir::removeStaleTemporaries(), int(ours.size()));
        for (const QString& f : ours)
            QVERIFY2(!dir.exists(f), qPrintable(f));
        for (const QString& f : kept)
            QVERIFY2(dir.exists(f), qPrintable(f));
        QVERIFY(QFileInfo(dir.path() + u"/gra.cfg.pelmorian-tmp-Folder"_s).isDir());
        QVERIFY(QFileInfo::exists(dir.path() + u"/sklep.cfg.pelmorian-tmp-Pipe00"_s));
    }

    // A link to a folder or a file outside is neither entered nor removed,
    // whatever it is named, and what it leads to stays as it is.
    void cleanUpNeverFollowsALink()
    {
        QTemporaryDir outside;
        const QString away = outside.filePath(u"obcy"_s);
        QVERIFY(QDir().mkpath(away + u"/sub"_s));
        const QStringList theirs{u"obcy/hero1.boh.pelmorian-tmp-Ab12Cd"_s, u"obcy/sub/gra.cfg.pelmorian-tmp-Ab12Cd"_s,
                                 u"plik.pelmorian-tmp-Ab12Cd"_s};
        for (const QString& f : theirs) {
            QFile file(outside.filePath(f));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("cudze") == 5);
        }

        WorkingDir dir;
        dir.write(u"zapis/hero1.boh.pelmorian-tmp-Xy12Zz"_s, "x");
        const QStringList links{u"obcy"_s, u"zapis/obcy"_s, u"hero1.boh.pelmorian-tmp-Link00"_s,
                                u"zapis/gra.cfg.pelmorian-tmp-Link00"_s};
        const QStringList targets{away, away, outside.filePath(theirs[2]), away + u"/sub"_s};
        for (int i = 0; i < links.size(); ++i)
            QVERIFY(::symlink(QFile::encodeName(targets[i]).constData(),
                              QFile::encodeName(dir.path() + u'/' + links[i]).constData())
                    == 0);

        QCOMPARE(WorkDir::removeStaleTemporaries(), 1);
        QVERIFY(!dir.exists(u"zapis/hero1.boh.pelmorian-tmp-Xy12Zz"_s));
        for (const QString& f : theirs)
            QCOMPARE(content(outside.filePath(f)), QByteArray("cudze"));
        for (const QString& l : links)
            QVERIFY2(isLink(dir.path() + u'/' + l), qPrintable(l));
    }

    // While another copy plays in the folder its temporary files are its
    // step under way: the clean-up leaves them, and takes them once that copy
    // is gone.
    void cleanUpWaitsForTheRunningCopy()
    {
        WorkingDir dir;
        dir.write(u"hero1.boh.pelmorian-tmp-Ab12Cd"_s, "x");
        dir.write(u"zapis/gra.cfg.pelmorian-tmp-Ab12Cd"_s, "x");
        Holder running(dir.path());
        QVERIFY(running.held());
        QCOMPARE(WorkDir::removeStaleTemporaries(), 0);
        QVERIFY(dir.exists(u"hero1.boh.pelmorian-tmp-Ab12Cd"_s));
        running.kill();
        QCOMPARE(WorkDir::removeStaleTemporaries(), 2);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"pelmorian.lock"_s});
    }
};

QTEST_GUILESS_MAIN(TestFolderLock)
#include "tst_folderlock.moc"
