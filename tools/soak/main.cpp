// Random-play soak: plays game after game on the real windows, offscreen,
// with random clicks, picks and typing, and checks after every action that
// the hero and hand-over files are whole and read back, that levels lie in
// their rows and that some window is left for the players to use.
//
//   pel_soak [--games N] [--seed S] [--actions K] [--jobs J] [--data DIR]
//            [--faults] [--action-limit SECONDS] [--strong-every N]
//            [--goal-budget K] [--trace] [--no-close] [--lang pl|en]
//
// Game i plays with seed S+i, whatever the number of jobs, so any finding
// replays alone with --seed <its seed> --games 1 --trace. The games run in
// worker processes (one at least), so that a game that hangs or crashes
// costs only itself: the worker reports it and a new one goes on with the
// next seed. Each worker is handed one seed at a time, the long games of
// strong heroes first, so that the workers end together rather than one
// playing on alone. Exits 1 when there was a finding, 0 otherwise.

#include "crash.h"
#include "player.h"
#include "watchdog.h"

#include "app/language.h"
#include "app/startup.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <QEventLoop>
#include <QProcess>
#include <QTranslator>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Options {
    int games = 1000;
    quint64 seed = 0;
    bool seedGiven = false;
    int jobs = 1;
    bool worker = false;
    bool child = false;
    bool crash = false;
    bool killSteps = false;
    // Seconds. A hero file is synced to the disk, which on a busy shared disk
    // was seen to take 4.6 s; a hang is for good.
    double actionLimit = 10.0;
    QString dataDir = QStringLiteral(PEL_GAMEDATA);
    pel::soak::PlayerOptions player;
};

// Totals of one or several workers.
struct Totals {
    qint64 games = 0;
    qint64 actions = 0;
    qint64 findings = 0;
    qint64 strongGames = 0;
    QMap<QString, qint64> outcomes;
    QMap<QString, qint64> strongOutcomes;
    QMap<QString, qint64> faults;
    QMap<QString, qint64> alerts;
    QMap<QString, qint64> warnings;
    QMap<QString, qint64> windows; // games in which each window showed
    double slowestMs = 0;
    QString slowestAction;

    void add(const pel::soak::GameReport& r)
    {
        ++games;
        actions += r.actions;
        findings += r.findings.size();
        ++outcomes[r.outcome];
        if (r.strong) {
            ++strongGames;
            ++strongOutcomes[r.outcome];
        }
        for (auto it = r.faults.cbegin(); it != r.faults.cend(); ++it)
            faults[it.key()] += it.value();
        for (const QString& a : r.alerts)
            ++alerts[a.simplified()];
        for (const QString& w : r.warnings)
            ++warnings[w.simplified().left(300)];
        for (const QString& w : r.windowsSeen)
            ++windows[w];
        if (r.slowestMs > slowestMs) {
            slowestMs = r.slowestMs;
            slowestAction = r.slowestAction;
        }
    }
};

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: pel_soak [--games N] [--seed S] [--actions K] [--jobs J] [--data DIR] [--faults]\n"
                         "                [--action-limit SECONDS] [--strong-every N] [--goal-budget K] [--trace]\n"
                         "                [--no-close] [--lang pl|en]\n"
                         "       pel_soak --crash [--games N] [--seed S] [--jobs J] [--actions K]   (kills and restarts)\n"
                         "       pel_soak --kill-steps [--seed S] [--jobs J]   (a kill before each rename of each step)\n");
    std::exit(2);
}

Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                usage();
            return argv[++i];
        };
        try {
            if (a == "--games")
                o.games = std::stoi(value());
            else if (a == "--seed") {
                o.seed = std::stoull(value());
                o.seedGiven = true;
            } else if (a == "--actions")
                o.player.maxActions = std::stoi(value());
            else if (a == "--jobs")
                o.jobs = std::max(1, std::stoi(value()));
            else if (a == "--data")
                o.dataDir = QString::fromLocal8Bit(value().c_str());
            else if (a == "--faults")
                o.player.faults = true;
            else if (a == "--action-limit")
                o.actionLimit = std::stod(value());
            else if (a == "--strong-every")
                o.player.strongEvery = std::max(0, std::stoi(value()));
            else if (a == "--goal-budget")
                o.player.goalBudget = std::max(1, std::stoi(value()));
            else if (a == "--trace")
                o.player.trace = true;
            else if (a == "--no-close")
                o.player.closeWindows = false;
            else if (a == "--lang")
                o.player.language = QString::fromLocal8Bit(value().c_str());
            else if (a == "--worker")
                o.worker = true;
            else if (a == "--crash")
                o.crash = true;
            else if (a == "--kill-steps")
                o.killSteps = true;
            else if (a == "--child")
                o.child = true;
            else if (a == "--folder")
                o.player.folder = QString::fromLocal8Bit(value().c_str());
            else if (a == "--ledger")
                o.player.ledger = QString::fromLocal8Bit(value().c_str());
            else if (a == "--kinds")
                o.player.heroKinds = QString::fromLocal8Bit(value().c_str());
            else if (a == "--random-share")
                o.player.randomShare = std::stod(value());
            else if (a == "--frame-close-rate")
                o.player.frameCloseRate = std::stod(value());
            else if (a == "--die-after-action")
                o.player.dieAfterAction = std::stoi(value());
            else if (a == "--record")
                o.player.record = QString::fromLocal8Bit(value().c_str());
            else if (a == "--compare-window")
                o.player.compareWindow = true;
            else if (a == "--startup-only")
                o.player.startupOnly = true;
            else if (a == "--disk-faults") {
                o.player.faults = true;
                o.player.diskFaultsOnly = true;
            }
            else
                usage();
        } catch (const std::logic_error&) {
            usage();
        }
    }
    if (!o.seedGiven)
        o.seed = quint64(QDateTime::currentMSecsSinceEpoch());
    return o;
}

// The windows' language as the program installs it, from the build's
// translations; an unknown one ends the run.
std::unique_ptr<QTranslator> speak(const QString& language)
{
    if (!pel::Language::available().contains(language)) {
        std::fprintf(stderr, "pel_soak: no language %s\n", qPrintable(language));
        std::exit(2);
    }
    std::unique_ptr<QTranslator> translation =
        pel::Language::load(language, QStringLiteral(PEL_QM_DIR), QStringLiteral(PEL_TS_DIR));
    if (translation)
        QCoreApplication::installTranslator(translation.get());
    else if (language != pel::Language::available().constFirst()) {
        std::fprintf(stderr, "pel_soak: the translation into %s cannot be loaded\n", qPrintable(language));
        std::exit(2);
    }
    return translation;
}

void print(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// A worker reports its totals in tagged lines the parent adds up.
void printTotals(const Totals& t)
{
    print(QStringLiteral("@games %1").arg(t.games));
    print(QStringLiteral("@actions %1").arg(t.actions));
    print(QStringLiteral("@findings %1").arg(t.findings));
    print(QStringLiteral("@strong %1").arg(t.strongGames));
    for (auto it = t.outcomes.cbegin(); it != t.outcomes.cend(); ++it)
        print(QStringLiteral("@outcome %1 %2").arg(it.value()).arg(it.key()));
    for (auto it = t.strongOutcomes.cbegin(); it != t.strongOutcomes.cend(); ++it)
        print(QStringLiteral("@strongoutcome %1 %2").arg(it.value()).arg(it.key()));
    for (auto it = t.faults.cbegin(); it != t.faults.cend(); ++it)
        print(QStringLiteral("@fault %1 %2").arg(it.value()).arg(it.key()));
    for (auto it = t.alerts.cbegin(); it != t.alerts.cend(); ++it)
        print(QStringLiteral("@alert %1 %2").arg(it.value()).arg(it.key()));
    for (auto it = t.windows.cbegin(); it != t.windows.cend(); ++it)
        print(QStringLiteral("@window %1 %2").arg(it.value()).arg(it.key()));
    for (auto it = t.warnings.cbegin(); it != t.warnings.cend(); ++it)
        print(QStringLiteral("@warning %1 %2").arg(it.value()).arg(it.key()));
    print(QStringLiteral("@slowest %1 %2").arg(t.slowestMs, 0, 'f', 1).arg(t.slowestAction));
}

void readTotals(const QString& line, Totals& t)
{
    const QString rest = line.section(QLatin1Char(' '), 1);
    const QString tag = line.section(QLatin1Char(' '), 0, 0);
    const QString first = rest.section(QLatin1Char(' '), 0, 0);
    const QString tail = rest.section(QLatin1Char(' '), 1);
    if (tag == QLatin1String("@games"))
        t.games += rest.toLongLong();
    else if (tag == QLatin1String("@actions"))
        t.actions += rest.toLongLong();
    else if (tag == QLatin1String("@findings"))
        t.findings += rest.toLongLong();
    else if (tag == QLatin1String("@strong"))
        t.strongGames += rest.toLongLong();
    else if (tag == QLatin1String("@outcome"))
        t.outcomes[tail] += first.toLongLong();
    else if (tag == QLatin1String("@strongoutcome"))
        t.strongOutcomes[tail] += first.toLongLong();
    else if (tag == QLatin1String("@fault"))
        t.faults[tail] += first.toLongLong();
    else if (tag == QLatin1String("@alert"))
        t.alerts[tail] += first.toLongLong();
    else if (tag == QLatin1String("@window"))
        t.windows[tail] += first.toLongLong();
    else if (tag == QLatin1String("@warning"))
        t.warnings[tail] += first.toLongLong();
    else if (tag == QLatin1String("@slowest") && first.toDouble() > t.slowestMs) {
        t.slowestMs = first.toDouble();
        t.slowestAction = tail;
    }
}

void printSummary(const Totals& t, const Options& o, double seconds)
{
    print(QStringLiteral("soak: %1 games, %2 actions, %3 findings in %4 s (seeds %5 to %6%7)")
              .arg(t.games)
              .arg(t.actions)
              .arg(t.findings)
              .arg(seconds, 0, 'f', 1)
              .arg(o.seed)
              .arg(o.seed + quint64(std::max(0, o.games - 1)))
              .arg(o.player.faults ? QStringLiteral(", with faults") : QString()));
    const QString victory = QStringLiteral("victory over Król Zagłady");
    const QString defeat = QStringLiteral("all heroes dead");
    print(QStringLiteral("soak: games won against \"Król Zagłady\": %1 (%2 by strong heroes); games lost (all heroes "
                         "dead): %3; findings: %4")
              .arg(t.outcomes.value(victory))
              .arg(t.strongOutcomes.value(victory))
              .arg(t.outcomes.value(defeat))
              .arg(t.findings));
    auto join = [](const QMap<QString, qint64>& counts) {
        QStringList parts;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        return parts.join(QStringLiteral(", "));
    };
    print(QStringLiteral("soak: games ended by: ") + join(t.outcomes));
    print(QStringLiteral("soak: of them %1 played to an end by strong heroes, ended by: %2")
              .arg(t.strongGames)
              .arg(join(t.strongOutcomes)));
    print(QStringLiteral("soak: games that reached each window: ") + join(t.windows));
    if (o.player.faults) {
        qint64 all = 0;
        for (qint64 n : t.faults)
            all += n;
        print(QStringLiteral("soak: faults put in place (%1 in all, count, kind):").arg(all));
        for (auto it = t.faults.cbegin(); it != t.faults.cend(); ++it)
            print(QStringLiteral("  %1  %2").arg(it.value(), 6).arg(it.key()));
    }
    if (!t.alerts.isEmpty()) {
        print(QStringLiteral("soak: messages the players saw (count, text):"));
        for (auto it = t.alerts.cbegin(); it != t.alerts.cend(); ++it)
            print(QStringLiteral("  %1  %2").arg(it.value(), 6).arg(it.key()));
    }
    if (!t.warnings.isEmpty()) {
        print(QStringLiteral("soak: warnings of Qt (count, text):"));
        for (auto it = t.warnings.cbegin(); it != t.warnings.cend(); ++it)
            print(QStringLiteral("  %1  %2").arg(it.value(), 6).arg(it.key()));
    }
    print(QStringLiteral("soak: slowest action %1 ms: %2").arg(t.slowestMs, 0, 'f', 1).arg(t.slowestAction));
}

// Qt's warnings may point at a fault (a bad pixmap, a widget used wrongly):
// each goes to the game under way, which judges it. The offscreen
// platform's notes about what it cannot do are no news.
void collectMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (message.startsWith(QLatin1String("This plugin does not support"))
        || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    pel::soak::noteQtWarning(message.simplified().left(300));
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::abort();
    }
}

// A worker: plays the games whose seeds come on its standard input, one a
// line, until it is closed, and reports each as it ends, so that nothing is
// lost when a later game hangs or crashes.
int runGames(const Options& o)
{
    const QString replay = o.player.faults ? QStringLiteral(" --faults") : QString();
    pel::soak::startWatchdog(int(o.actionLimit * 1000.0), replay);
    bool found = false;
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        char* end = nullptr;
        const quint64 seed = std::strtoull(line, &end, 10);
        if (end == line)
            continue;
        print(QStringLiteral("@begin %1").arg(seed));
        if (o.player.trace)
            std::fprintf(stderr, "game of seed %llu\n", static_cast<unsigned long long>(seed));
        const pel::soak::GameReport r = pel::soak::playGame(seed, o.dataDir, o.player);
        for (const QString& f : r.findings)
            print(QStringLiteral("FINDING %1\n    replay: pel_soak --seed %2 --games 1 --trace%3").arg(f).arg(seed).arg(replay));
        Totals one;
        one.add(r);
        printTotals(one);
        found = found || !r.findings.isEmpty();
    }
    return found ? 1 : 0;
}

// Splits the games over worker processes, relays their findings as they
// come and adds up their totals. A worker that hangs (its watchdog ends it),
// crashes or falls silent costs its game; a new worker takes up the rest of
// its seeds.
int runWorkers(const Options& o, char* self, Totals& totals)
{
    struct Worker {
        std::unique_ptr<QProcess> process;
        quint64 current = 0; // the seed under way
        bool busy = false;   // a game has begun and not ended
        QElapsedTimer quiet; // since its last line
        QByteArray stderrTail;
    };
    std::vector<std::unique_ptr<Worker>> workers;
    // The game folders go in here, so that those of a worker ended mid-game
    // (and the pipes in them) are cleared away too.
    QTemporaryDir scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (scratch.isValid())
        environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    QEventLoop loop;
    int running = 0;
    // The watchdog ends a hung action after the limit; a worker silent far
    // longer than a whole game takes is stuck beyond it.
    const qint64 silenceMs = std::max<qint64>(300000, qint64(o.actionLimit * 1000.0) * 20);

    // The seeds not yet handed out: a strong heroes' game takes several
    // times as long as a random one, so those go first and the short ones
    // fill the end.
    std::deque<quint64> seeds;
    std::vector<quint64> shortOnes;
    for (int i = 0; i < o.games; ++i) {
        const quint64 seed = o.seed + quint64(i);
        if (o.player.strongEvery > 0 && seed % quint64(o.player.strongEvery) == 0)
            seeds.push_back(seed);
        else
            shortOnes.push_back(seed);
    }
    seeds.insert(seeds.end(), shortOnes.begin(), shortOnes.end());
    // Gives a worker its next seed, or tells it there is none left.
    auto feed = [&seeds](QProcess* p) {
        if (seeds.empty()) {
            p->closeWriteChannel();
            return;
        }
        p->write(QByteArray::number(seeds.front()) + '\n');
        seeds.pop_front();
    };

    std::function<void(Worker*)> start = [&](Worker* w) {
        QStringList args{QStringLiteral("--worker"),
                         QStringLiteral("--actions"), QString::number(o.player.maxActions),
                         QStringLiteral("--action-limit"), QString::number(o.actionLimit),
                         QStringLiteral("--strong-every"), QString::number(o.player.strongEvery),
                         QStringLiteral("--goal-budget"), QString::number(o.player.goalBudget),
                         QStringLiteral("--data"), o.dataDir};
        if (!o.player.closeWindows)
            args << QStringLiteral("--no-close");
        args << QStringLiteral("--lang") << o.player.language;
        if (o.player.faults)
            args << QStringLiteral("--faults");
        if (o.player.trace)
            args << QStringLiteral("--trace");
        w->process = std::make_unique<QProcess>();
        QProcess* p = w->process.get();
        p->setProcessEnvironment(environment);
        w->busy = false;
        w->stderrTail.clear();
        w->quiet.start();
        auto drain = [w, p, &totals, &feed] {
            while (p->canReadLine() || (p->state() == QProcess::NotRunning && p->bytesAvailable() > 0)) {
                const QString line = QString::fromUtf8(p->readLine()).trimmed();
                w->quiet.start();
                if (line.startsWith(QLatin1String("@begin "))) {
                    w->current = line.mid(7).toULongLong();
                    w->busy = true;
                } else if (line.startsWith(QLatin1String("@slowest "))) {
                    readTotals(line, totals);
                    w->busy = false; // the last line of a game's report
                    feed(p);
                } else if (line.startsWith(QLatin1String("@hung "))) {
                    ++totals.games;
                    ++totals.findings;
                    ++totals.outcomes[QStringLiteral("hung (watchdog)")];
                    w->busy = false;
                } else if (line.startsWith(QLatin1Char('@'))) {
                    readTotals(line, totals);
                } else if (!line.isEmpty()) {
                    print(line);
                }
            }
        };
        QObject::connect(p, &QProcess::readyReadStandardOutput, p, drain);
        if (o.player.trace) {
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        } else {
            // Only a crash's report matters; keep the end of it.
            QObject::connect(p, &QProcess::readyReadStandardError, p, [w, p] {
                w->stderrTail += p->readAllStandardError();
                if (w->stderrTail.size() > 20000)
                    w->stderrTail = w->stderrTail.right(12000);
            });
        }
        QObject::connect(p, &QProcess::finished, p, [w, p, drain, &start, &running, &loop, &totals, &seeds](int code, QProcess::ExitStatus status) {
            drain();
            w->stderrTail += p->readAllStandardError();
            const bool normal = status == QProcess::NormalExit && (code == 0 || code == 1);
            if (!normal && w->busy) {
                // Crashed or killed inside a game: that game is the finding.
                ++totals.games;
                ++totals.findings;
                ++totals.outcomes[QStringLiteral("crashed")];
                print(QStringLiteral("FINDING seed %1: the game's process ended abnormally; the end of its report:\n%2\n"
                                     "    replay: pel_soak --seed %1 --games 1 --trace")
                          .arg(w->current)
                          .arg(QString::fromLocal8Bit(w->stderrTail.right(8000))));
            } else if (!normal && code != 3) {
                ++totals.findings;
                print(QStringLiteral("FINDING a worker ended abnormally between games; the end of its report:\n")
                      + QString::fromLocal8Bit(w->stderrTail.right(8000)));
            }
            p->disconnect();
            p->deleteLater();
            w->process.release();
            if (!normal && !seeds.empty()) {
                start(w);
                return;
            }
            if (--running == 0)
                loop.quit();
        });
        QObject::connect(p, &QProcess::started, p, [p, &feed] { feed(p); });
        p->start(QString::fromLocal8Bit(self), args);
    };

    for (int k = 0; k < std::min(o.jobs, o.games); ++k) {
        auto w = std::make_unique<Worker>();
        ++running;
        start(w.get());
        workers.push_back(std::move(w));
    }
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, &guard, [&] {
        for (const auto& w : workers) {
            if (w->process && w->process->state() != QProcess::NotRunning && w->quiet.elapsed() > silenceMs) {
                print(QStringLiteral("soak: the worker on seed %1 was silent for %2 s; it is ended")
                          .arg(w->current)
                          .arg(silenceMs / 1000));
                w->process->kill();
            }
        }
    });
    guard.start(1000);
    if (running > 0)
        loop.exec();
    return totals.findings > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const Options o = parse(argc, argv);
    // The same seed must make the same choices: no per-run hash order.
    qputenv("QT_HASH_SEED", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if (o.crash || o.killSteps) {
        QCoreApplication app(argc, argv);
        pel::soak::CrashOptions c;
        c.self = QCoreApplication::applicationFilePath();
        c.dataDir = o.dataDir;
        c.shim = QStringLiteral(PEL_SOAKSHIM);
        c.program = QStringLiteral(PEL_PROGRAM);
        c.seed = o.seed;
        c.games = o.games;
        c.jobs = o.jobs;
        c.trace = o.player.trace;
        if (o.player.maxActions != pel::soak::PlayerOptions().maxActions)
            c.actions = o.player.maxActions;
        return o.crash ? pel::soak::runCrashSoak(c) : pel::soak::runKillSteps(c);
    }

    if (o.child) {
        qInstallMessageHandler(collectMessage);
        QApplication app(argc, argv);
        pel::soak::installCrashNote();
        pel::prepareApplication();
        const auto translation = speak(o.player.language);
        // A blinking text cursor would make two records of one game differ.
        if (!o.player.record.isEmpty())
            QApplication::setCursorFlashTime(0);
        pel::soak::startWatchdog(int(o.actionLimit * 1000.0), QString());
        const pel::soak::GameReport r = pel::soak::playGame(o.seed, o.dataDir, o.player);
        for (const QString& f : r.findings)
            print(QStringLiteral("FINDING %1").arg(f));
        print(QStringLiteral("@childend %1\t%2\t%3\t%4")
                  .arg(r.outcome)
                  .arg(r.over ? 1 : 0)
                  .arg(r.actions)
                  .arg(r.frameCloses));
        return r.findings.isEmpty() ? 0 : 1;
    }

    if (!o.worker) {
        QElapsedTimer clock;
        clock.start();
        Totals totals;
        QCoreApplication app(argc, argv);
        const int rc = runWorkers(o, argv[0], totals);
        printSummary(totals, o, double(clock.elapsed()) / 1000.0);
        return rc;
    }

    qInstallMessageHandler(collectMessage);
    QApplication app(argc, argv);
    pel::soak::installCrashNote();
    // As the program sets itself up; each game then starts its windows anew.
    pel::prepareApplication();
    const auto translation = speak(o.player.language);
    return runGames(o);
}
