// Opens and closes a window of the game many times, as the game loop does,
// and prints the resident size every few rounds, so a window that keeps
// something after it is unloaded shows as a rising line:
//   pel_rsscycles [--window CTmhero|FHero] [--cycles n] [--every k] [--pause ms]
//                 [--data folder]
// Besides the resident size it prints the bytes the program's allocations
// hold (heap and mapped blocks), which the allocator's own slack does not blur.
// One round of CTmhero is "Stwórz" on the roster and "Zapisz" in the
// creation window; one round of FHero is opening the hero sheet as a
// "Heroshow" button does and closing it with "Koniec". Each window stays up
// for --pause milliseconds (20 by default) before the next click. The rounds run inside
// the event loop, so unloaded windows are deleted the way they are in play.
// Runs in a fresh temporary folder holding a copy of the data folder (the
// game's data set by default). Works offscreen and on a real display.

#include "heroes/heroshow.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "app/registerwindows.h"
#include "datafiles/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <malloc.h>

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

long heapKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

bool click(pel::QtWindowManager& windows, const QString& window, const QString& control)
{
    pel::FormView* view = windows.view(window);
    auto* button = view ? view->findChild<QAbstractButton*>(control) : nullptr;
    if (!button)
        return false;
    button->click();
    return true;
}

void copyFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    const auto entries = source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir()) {
            QDir().mkpath(target);
            copyFolder(entry.filePath(), target);
        } else {
            QFile::copy(entry.filePath(), target);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QString window = pel::windows::CTmhero;
    QString data = QStringLiteral(PEL_GAMEDATA);
    int cycles = 200, every = 20, pause = 20;
    const QStringList args = QApplication::arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--window"))
            window = args[i + 1];
        else if (args[i] == QLatin1String("--cycles"))
            cycles = qMax(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--every"))
            every = qMax(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--pause"))
            pause = qMax(0, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--data"))
            data = args[i + 1];
    }
    if (window != pel::windows::CTmhero && window != pel::windows::FHero) {
        err << "usage: pel_rsscycles [--window CTmhero|FHero] [--cycles n] [--every k] [--pause ms] [--data folder]\n";
        return 2;
    }

    QTemporaryDir scratch;
    copyFolder(data, scratch.path());
    QDir::setCurrent(scratch.path());

    pel::installLook();
    QApplication::setWindowIcon(pel::programIcon());
    pel::QtWindowManager windows;
    pel::registerWindows(windows);
    windows.load(pel::windows::Starter);

    // The sheet needs a hero and gra.cfg naming him: one creation first.
    if (window == pel::windows::FHero) {
        QFile gra(QStringLiteral("gra.cfg"));
        if (!gra.open(QIODevice::WriteOnly) || gra.write(" 1 \r\nhero1.boh\r\n") < 0)
            return 1;
        gra.close();
        if (!click(windows, pel::windows::Main, QStringLiteral("GraczM_0"))
            || !click(windows, pel::windows::CTmhero, QStringLiteral("Save"))) {
            err << "cannot create the hero\n";
            return 1;
        }
    }

    out << "cycle rss_kib heap_kib widgets\n";
    out << "0 " << residentKiB() << ' ' << heapKiB() << ' ' << QApplication::allWidgets().size() << '\n';
    out.flush();
    int done = 0;
    int status = 0;
    bool opened = false;
    QTimer timer;
    // Each window stays up for a moment, so it is laid out and painted as in play.
    timer.setInterval(pause);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        bool ok;
        if (!opened) {
            if (window == pel::windows::CTmhero)
                ok = click(windows, pel::windows::Main, QStringLiteral("GraczM_0"));
            else
                ok = (pel::openHeroSheet(windows), windows.isLoaded(window));
        } else {
            ok = click(windows, window, window == pel::windows::CTmhero ? QStringLiteral("Save")
                                                                          : QStringLiteral("HeroClose"));
        }
        opened = !opened;
        if (!ok) {
            err << "round " << done + 1 << " failed: a window or button is missing\n";
            status = 1;
            QCoreApplication::exit(1);
            return;
        }
        if (opened)
            return;
        ++done;
        if (done % every == 0 || done == cycles) {
            // Let the deferred deletions of this round happen first.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            out << done << ' ' << residentKiB() << ' ' << heapKiB() << ' ' << QApplication::allWidgets().size() << '\n';
            out.flush();
        }
        if (done == cycles)
            QCoreApplication::exit(status);
    });
    timer.start();
    const int rc = app.exec();
    return rc ? rc : status;
}
