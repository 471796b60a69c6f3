#include "app/onecopy.h"

#include "shell/widgets/qtwindowmanager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace pel {
namespace {

// The signal handler's way into the event loop: it may do next to nothing
// (no Qt, no allocation), so it writes a byte here and the main thread reads
// it when the event loop gets round to it.
int knockPipe[2] = {-1, -1};

void onKnock(int)
{
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a knock that has not been answered yet.
    [[maybe_unused]] const ssize_t written = ::write(knockPipe[1], &byte, 1);
    errno = saved;
}

bool exitAfterStart() { return !qEnvironmentVariableIsEmpty("PEL_EXIT_AFTER_START"); }

// The file name of a process's program, as /proc links it; empty when it
// cannot be read (no /proc, or another user's process).
QString programName(const QByteArray& exeLink)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlink(exeLink.constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size())
        return QString();
    target.truncate(n);
    // A program rebuilt while it runs is linked as "<path> (deleted)".
    if (target.endsWith(" (deleted)"))
        target.chop(10);
    return QFileInfo(QFile::decodeName(target)).fileName();
}

// The kernel names whoever holds a lock on the lock file, and that may be
// some other program that locked it: SIGUSR1 would end most programs, so only
// a process running a program of our own name is knocked at.
void knock(qint64 holder)
{
    if (holder <= 0)
        return;
    const QString ours = programName("/proc/self/exe");
    if (ours.isEmpty() || programName("/proc/" + QByteArray::number(holder) + "/exe") != ours)
        return;
    ::kill(pid_t(holder), SIGUSR1);
}

} // namespace

QString alreadyRunningMessage(const QString& folder)
{
    return QCoreApplication::translate(
               "Startup", "Pelmorian już działa w folderze %1.\nW jednym folderze może działać tylko jedna kopia gry.")
        .arg(QDir::toNativeSeparators(folder));
}

void prepareForKnocks()
{
    if (knockPipe[0] >= 0)
        return;
    if (::pipe2(knockPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        knockPipe[0] = knockPipe[1] = -1;
        // No way to answer: a knock must at least not end the game.
        ::signal(SIGUSR1, SIG_IGN);
        return;
    }
    struct sigaction action{};
    action.sa_handler = onKnock;
    sigemptyset(&action.sa_mask);
    // The sound thread's reads and writes go on where they were.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, nullptr);
}

void answerKnocks(QtWindowManager& windows)
{
    if (knockPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(knockPipe[0], QSocketNotifier::Read, &windows);
    QObject::connect(notifier, &QSocketNotifier::activated, &windows, [&windows] {
        char bytes[64];
        while (::read(knockPipe[0], bytes, sizeof bytes) > 0) {
        }
        windows.bringToFront();
    });
}

int giveWayToRunningCopy(const QString& folder, qint64 holder)
{
    const QString text = alreadyRunningMessage(folder);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pelmorian"), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("alert"));
    if (!exitAfterStart()) {
        box.exec();
        // Only now: the message came in front as a new window, and the game
        // comes back over whatever the player had open once it is read.
        knock(holder);
        return 0;
    }
    box.show();
    knock(holder);
    QStringList shown;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            shown << w->objectName();
    }
    std::sort(shown.begin(), shown.end());
    std::printf("windows: %s\nalready running: %s\nmessage: %s\n", qUtf8Printable(shown.join(QLatin1Char(' '))),
                qUtf8Printable(folder), qUtf8Printable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    std::fflush(stdout);
    return 0;
}

} // namespace pel
