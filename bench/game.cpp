// The game's side of the benchmarks; pel_bench runs it and reads its lines.
//   pel_bench_game startup <dir>   the program's own start-up in <dir>;
//                                  prints "startup <ms>" once the title and
//                                  the roster are painted
//   pel_bench_game windows <dir> <runs> [<window>]
//                                  each registered window's load and first
//                                  paint, then each of its handlers with the
//                                  paint it causes: "window <name> <ms>" and
//                                  "handler <window>.<control> <ms>" (medians);
//                                  <window> measures that window alone
//   pel_bench_game memory <dir> <cycles>
//                                  cycles of play (a fight once the fight
//                                  window exists, else every window loaded
//                                  and unloaded): "rss <cycle> <kB>" now and
//                                  then, "peak <kB>", "cycles <n> <kind>" and
//                                  "play <window>.<control> <count> <median ms>
//                                  <max ms>" for each handler met in the fights
// With PEL_BENCH_TRACE=<file> the memory soak also prints "trace <what> <rss
// kB> <peak kB>" after each action and keeps in <file> the memory map of the
// moment the peak last rose, to see which mappings the peak is made of.
// <dir> holds the shipped data set and the hand-over fixtures; each
// measurement starts from a fresh copy of it.

#include "probe.h"

#include "app/startup.h"
#include "driver.h"
#include "shell/widgets/clicklabel.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "app/registerwindows.h"
#include "dice/kosci.h"
#include "datafiles/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace pel;

namespace {

// A copy of the measuring folder, put back before every measurement, so no
// handler sees what an earlier one wrote.
class Playground {
public:
    explicit Playground(const QString& source) : source_(source)
    {
        if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
            fail("no working directory");
        reset();
    }

    void reset()
    {
        const QDir here = QDir::current();
        const auto present = here.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& name : present) {
            if (!QFile::remove(here.filePath(name)))
                QDir(here.filePath(name)).removeRecursively();
        }
        if (!drive::stageDataSet(source_, here.path()))
            fail("cannot copy the measuring folder");
    }

    [[noreturn]] static void fail(const char* why)
    {
        std::fprintf(stderr, "pel_bench_game: %s\n", why);
        std::exit(2);
    }

private:
    QString source_;
    QTemporaryDir dir_;
};

void closeEverything(QtWindowManager& windows)
{
    for (const QString& name : windows.registeredWindows())
        windows.unload(name);
    for (QMessageBox* box : drive::visibleAlerts())
        box->close();
    drive::settle();
}

// Runs events until nothing is left to paint; returns the paints seen.
class PaintCounter : public QObject {
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void paintAll(PaintCounter& counter)
{
    for (int i = 0; i < 5; ++i) {
        const int before = counter.paints;
        drive::settle();
        if (counter.paints == before && i > 0)
            break;
    }
}

// The same use every time, so repeated runs measure the same work.
void use(QWidget* control)
{
    if (auto* label = qobject_cast<ClickLabel*>(control)) {
        emit label->clicked();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
        edit->insert(QStringLiteral("12"));
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        text->insertPlainText(QStringLiteral("12"));
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        list->setCurrentRow(list->count() - 1);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentIndex(combo->count() - 1);
        emit combo->activated(combo->count() - 1);
    }
}

QWidget* control(QtWindowManager& windows, const QString& window, const QString& name)
{
    FormView* view = windows.view(window);
    QWidget* w = view ? view->findChild<QWidget*>(name) : nullptr;
    return w && drive::isActionable(w, view) ? w : nullptr;
}

int windowsMode(const QString& dir, int runs, const QString& only)
{
    Playground playground(dir);
    QtWindowManager windows;
    startProgram(windows); // fonts and icon as in a real run, then the start-up
    closeEverything(windows);
    PaintCounter counter;

    for (const QString& window : windows.registeredWindows()) {
        if (!only.isEmpty() && window != only)
            continue;
        QList<double> loads;
        for (int r = 0; r < runs; ++r) {
            playground.reset();
            const qint64 t0 = bench::monotonicNs();
            windows.show(window);
            paintAll(counter);
            loads << double(bench::monotonicNs() - t0) / 1e6;
            closeEverything(windows);
        }
        std::printf("window %s %.3f\n", qPrintable(window), bench::median(loads));
        std::fflush(stdout);

        // The handlers a player can reach on the freshly loaded window.
        playground.reset();
        windows.show(window);
        paintAll(counter);
        QStringList names;
        if (FormView* view = windows.view(window); view && view->isVisible()) {
            for (QWidget* c : drive::actionableControls(view)) {
                // Ending the program would leave every later window unloadable.
                if (window == windows::KoniecGry && c->objectName() == QLatin1String("Zamknij"))
                    continue;
                names << c->objectName();
            }
        }
        closeEverything(windows);
        for (const QString& name : std::as_const(names)) {
            QList<double> times;
            for (int r = 0; r < std::max(3, runs / 3); ++r) {
                playground.reset();
                windows.show(window);
                paintAll(counter);
                QWidget* c = control(windows, window, name);
                if (c) {
                    const qint64 t0 = bench::monotonicNs();
                    use(c);
                    paintAll(counter);
                    times << double(bench::monotonicNs() - t0) / 1e6;
                }
                closeEverything(windows);
            }
            if (!times.isEmpty())
                std::printf("handler %s.%s %.3f\n", qPrintable(window), qPrintable(name), bench::median(times));
        }
        std::fflush(stdout);
    }
    std::_Exit(0);
}

// See PEL_BENCH_TRACE above.
void trace(const QString& what)
{
    static const QString file = qEnvironmentVariable("PEL_BENCH_TRACE");
    static qint64 top = 0;
    if (file.isEmpty())
        return;
    const qint64 peak = bench::statusKb("VmHWM");
    std::printf("trace %s %lld %lld\n", qPrintable(what), bench::statusKb("VmRSS"), peak);
    if (peak > top) {
        top = peak;
        bench::keepMemoryMap(file);
    }
}

// Handler times met in play, by "window.control".
using PlayTimes = QMap<QString, QList<double>>;

// Plays until the window is gone or the clicks run out; true when it went.
// Each handler is timed with the paint it causes.
bool playOut(QtWindowManager& windows, const QString& window, std::mt19937& rng, int clicks, PlayTimes& times)
{
    for (int i = 0; i < clicks && windows.isLoaded(window); ++i) {
        QList<std::pair<QString, QWidget*>> all;
        for (FormView* v : drive::visibleWindows()) {
            for (QWidget* c : drive::actionableControls(v))
                all.append({v->objectName() + QLatin1Char('.') + c->objectName(), c});
        }
        for (QMessageBox* box : drive::visibleAlerts())
            box->close();
        if (all.isEmpty())
            break;
        const auto& [name, control] = all[std::uniform_int_distribution<int>(0, int(all.size()) - 1)(rng)];
        const qint64 t0 = bench::monotonicNs();
        use(control);
        drive::settle();
        drive::settle();
        times[name] << double(bench::monotonicNs() - t0) / 1e6;
        trace(name);
    }
    return !windows.isLoaded(window);
}

int memoryMode(const QString& dir, int cycles)
{
    Playground playground(dir);
    QtWindowManager windows;
    startProgram(windows);
    drive::settle();
    closeEverything(windows);

    const bool fights = windows.isRegistered(windows::Fight);
    std::mt19937 rng(1);
    int finished = 0;
    PlayTimes times;
    for (int c = 1; c <= cycles; ++c) {
        playground.reset();
        if (fights) {
            windows.show(windows::Fight);
            drive::settle();
            trace(QStringLiteral("Fight.load"));
            finished += playOut(windows, windows::Fight, rng, 400, times) ? 1 : 0;
        } else {
            for (const QString& window : windows.registeredWindows()) {
                windows.show(window);
                drive::settle();
            }
        }
        closeEverything(windows);
        if (c == 1 || c % 50 == 0 || c == cycles) {
            std::printf("rss %d %lld\n", c, bench::statusKb("VmRSS"));
            std::fflush(stdout);
        }
    }
    std::printf("peak %lld\n", bench::statusKb("VmHWM"));
    for (auto it = times.begin(); it != times.end(); ++it) {
        QList<double>& t = it.value();
        std::sort(t.begin(), t.end());
        std::printf("play %s %lld %.3f %.3f\n", qPrintable(it.key()), qlonglong(t.size()), bench::median(t), t.last());
    }
    if (fights)
        std::printf("cycles %d fights, %d played to the end\n", cycles, finished);
    else
        std::printf("cycles %d window loads and unloads of every window\n", cycles);
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString mode = args.value(1);
    const QString dir = args.value(2);
    if (dir.isEmpty())
        Playground::fail("usage: pel_bench_game startup|windows|memory <dir> [runs|cycles]");

    if (mode == QLatin1String("windows"))
        return windowsMode(dir, std::max(1, args.value(3).toInt()), args.value(4));
    if (mode == QLatin1String("memory"))
        return memoryMode(dir, std::max(1, args.value(3).toInt()));

    // The start-up exactly as main() does it.
    if (!QDir::setCurrent(dir))
        Playground::fail("no working directory");
    bench::FirstPaint painted({windows::Pelmorian, windows::Main}, [] {
        std::printf("startup %.3f\n", bench::msSinceSpawn());
        std::fflush(stdout);
        std::_Exit(0);
    });
    QtWindowManager windows;
    startProgram(windows);
    return app.exec();
}
