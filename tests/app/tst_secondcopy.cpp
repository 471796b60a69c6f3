// The real program started twice in one play folder: the second start
// changes nothing there, says so and ends with status 0; a copy in another
// folder plays; a copy killed outright never blocks the next start.

#include "datafiles/folderlock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

using namespace pel;
using namespace Qt::StringLiterals;

namespace {

// Everything a folder holds, as a byte-for-byte comparison needs it: every
// entry's kind, times and content (a link's target), and the folders'
// own times, which a file made and removed again would change.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> all;
    const auto note = [&](const QString& path, const QString& name) {
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            all.insert(name, "<gone>");
            return;
        }
        QByteArray entry = QByteArray::number(st.st_mode, 8) + ' ' + QByteArray::number(qint64(st.st_size)) + ' '
                         + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.'
                         + QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ' '
                         + QByteArray::number(qint64(st.st_ctim.tv_sec)) + '.'
                         + QByteArray::number(qint64(st.st_ctim.tv_nsec)) + ' ';
        if (S_ISLNK(st.st_mode)) {
            entry += QFile::encodeName(QFile::symLinkTarget(path));
        } else if (S_ISREG(st.st_mode)) {
            QFile f(path);
            entry += f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
        }
        all.insert(name, entry);
    };
    note(folder, u"."_s);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        note(path, QDir(folder).relativeFilePath(path));
    }
    return all;
}

// The differences, one line each, for a failure message.
QString differences(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList lines;
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    for (const QString& name : std::as_const(names)) {
        if (before.value(name) != after.value(name))
            lines << name + u": "_s
                         + (!before.contains(name) ? u"new"_s : !after.contains(name) ? u"gone"_s : u"changed"_s);
    }
    return lines.join(u"; "_s);
}

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
}

// The program offscreen; "folder" plays by --folder, "working directory"
// as the build's program is started by `make run`.
void prepare(QProcess& p, const QString& how, const QString& folder, bool exitAfterStart)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.remove(u"PEL_EXIT_AFTER_START"_s);
    if (exitAfterStart)
        env.insert(u"PEL_EXIT_AFTER_START"_s, u"1"_s);
    p.setProcessEnvironment(env);
    p.setProgram(QStringLiteral(PEL_PROGRAM));
    if (how == u"folder"_s) {
        p.setArguments({u"--folder"_s, folder});
    } else {
        QDir().mkpath(folder);
        p.setWorkingDirectory(folder);
    }
}

// A start that ends by itself; its standard output, or why there is none.
QString runToEnd(const QString& how, const QString& folder, int* status)
{
    QProcess p;
    prepare(p, how, folder, true);
    p.start();
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return u"<did not end>"_s;
    }
    *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (*status != 0)
        qWarning("%s", p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool waitFor(const std::function<bool()>& condition, int ms = 20000)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

class TestSecondCopy : public QObject {
    Q_OBJECT

private slots:
    void oneCopyPerFolder_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("--folder") << u"folder"_s;
        QTest::newRow("working directory") << u"working directory"_s;
    }
    void oneCopyPerFolder()
    {
        QFETCH(QString, how);
        QTemporaryDir root;
        const QString play = root.filePath(u"gra"_s);
        if (how != u"folder"_s)
            QVERIFY(QProcess::execute(u"cp"_s, {u"-r"_s, QStringLiteral(PEL_GAMEDATA), play}) == 0);
        // Left by a killed save: once the first copy has removed it, that
        // copy has settled its folder and is starting its windows.
        put(play + u"/hero1.boh.pelmorian-tmp-First0"_s, "x");

        QProcess first;
        prepare(first, how, play, false);
        first.start();
        QVERIFY(first.waitForStarted());
        const auto end = qScopeGuard([&] {
            first.kill();
            first.waitForFinished();
        });
        QVERIFY2(waitFor([&] { return !QFileInfo::exists(play + u"/hero1.boh.pelmorian-tmp-First0"_s); }),
                 qPrintable(QString::fromUtf8(first.readAllStandardError())));
        QVERIFY(FolderLock::heldElsewhere(play));

        // Work a second start would do if it went on: a left-over temporary
        // to clear, a data file missing and a stamp of another data set.
        put(play + u"/hero2.boh.pelmorian-tmp-Second"_s, "x");
        QVERIFY(QFile::remove(play + u"/czar.wav"_s));
        put(play + u"/pelmorian-data.stamp"_s, "Pelmorian 0 inny\n");
        const auto before = snapshot(play);

        int status = -2;
        const QString out = runToEnd(how, play, &status);
        QCOMPARE(status, 0);
        QCOMPARE(out, u"windows: alert\nalready running: %1\nmessage: Pelmorian już działa w folderze %1. "
                      "W jednym folderze może działać tylko jedna kopia gry.\n"_s.arg(play));
        const auto after = snapshot(play);
        QVERIFY2(after == before, qPrintable(differences(before, after)));
        // The knock did not end the running copy.
        QVERIFY2(!first.waitForFinished(300), "the running copy ended when the second one knocked");

        // Another folder plays beside it.
        const QString other = root.filePath(u"inna"_s);
        if (how != u"folder"_s)
            QVERIFY(QProcess::execute(u"cp"_s, {u"-r"_s, QStringLiteral(PEL_GAMEDATA), other}) == 0);
        QCOMPARE(runToEnd(how, other, &status), u"windows: Main Pelmorian\nfolder: %1\n"_s.arg(other));
        QCOMPARE(status, 0);

        // Killed outright, the first copy leaves its lock file, which blocks
        // nothing: the next start plays and settles the folder.
        first.kill();
        QVERIFY(first.waitForFinished());
        QCOMPARE(runToEnd(how, play, &status), u"windows: Main Pelmorian\nfolder: %1\n"_s.arg(play));
        QCOMPARE(status, 0);
        QVERIFY(!QFileInfo::exists(play + u"/hero2.boh.pelmorian-tmp-Second"_s));
        if (how == u"folder"_s)
            QVERIFY(QFileInfo::exists(play + u"/czar.wav"_s));
    }
};

QTEST_GUILESS_MAIN(TestSecondCopy)
#include "tst_secondcopy.moc"
