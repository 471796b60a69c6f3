// Random-play soak: plays game after game on the real windows, offscreen,
// with random clicks, picks and typing, and checks after every action that
// the hero and hand-over files are whole and read back, that levels lie in
// their rows and that some window is left for the players to use.
//
//   pel_soak [--games N] [--seed S] [--actions K] [--jobs J] [--data DIR]
//            [--trace] [--no-close]
//
// Game i plays with seed S+i, whatever the number of jobs, so any finding
// replays alone with --seed <its seed> --games 1 --trace. Exits 1 when there
// was a finding (or a worker crashed), 0 otherwise.

#include "player.h"

#include "app/startup.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <QEventLoop>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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
    QString dataDir = QStringLiteral(PEL_GAMEDATA);
    pel::soak::PlayerOptions player;
};

// Totals of one or several workers.
struct Totals {
    qint64 games = 0;
    qint64 actions = 0;
    qint64 findings = 0;
    QMap<QString, qint64> outcomes;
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
        for (const QString& a : r.alerts)
            ++alerts[a.simplified()];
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
    std::fprintf(stderr, "usage: pel_soak [--games N] [--seed S] [--actions K] [--jobs J] [--data DIR] "
                         "[--trace] [--no-close]\n");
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
            else if (a == "--trace")
                o.player.trace = true;
            else if (a == "--no-close")
                o.player.closeWindows = false;
            else if (a == "--worker")
                o.worker = true;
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
    for (auto it = t.outcomes.cbegin(); it != t.outcomes.cend(); ++it)
        print(QStringLiteral("@outcome %1 %2").arg(it.value()).arg(it.key()));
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
    else if (tag == QLatin1String("@outcome"))
        t.outcomes[tail] += first.toLongLong();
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
    print(QStringLiteral("soak: %1 games, %2 actions, %3 findings in %4 s (seeds %5 to %6)")
              .arg(t.games)
              .arg(t.actions)
              .arg(t.findings)
              .arg(seconds, 0, 'f', 1)
              .arg(o.seed)
              .arg(o.seed + quint64(std::max(0, o.games - 1))));
    QStringList ends;
    for (auto it = t.outcomes.cbegin(); it != t.outcomes.cend(); ++it)
        ends << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    print(QStringLiteral("soak: games ended by: ") + ends.join(QStringLiteral(", ")));
    QStringList reached;
    for (auto it = t.windows.cbegin(); it != t.windows.cend(); ++it)
        reached << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    print(QStringLiteral("soak: games that reached each window: ") + reached.join(QStringLiteral(", ")));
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

Totals* g_totals = nullptr;

// Qt's warnings may point at a fault (a bad pixmap, a widget used wrongly):
// they are counted for the summary. The offscreen platform's notes about
// what it cannot do are no news.
void collectMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (message.startsWith(QLatin1String("This plugin does not support"))
        || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (g_totals)
        ++g_totals->warnings[message.simplified().left(300)];
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::abort();
    }
}

int runGames(const Options& o, quint64 first, int count, Totals& totals)
{
    for (int i = 0; i < count; ++i) {
        const quint64 seed = first + quint64(i);
        if (o.player.trace)
            std::fprintf(stderr, "game of seed %llu\n", static_cast<unsigned long long>(seed));
        const pel::soak::GameReport r = pel::soak::playGame(seed, o.dataDir, o.player);
        for (const QString& f : r.findings)
            print(QStringLiteral("FINDING %1\n    replay: pel_soak --seed %2 --games 1 --trace").arg(f).arg(seed));
        totals.add(r);
    }
    return totals.findings > 0 ? 1 : 0;
}

// Splits the games over worker processes, relays their findings as they
// come and adds up their totals.
int runWorkers(const Options& o, char* self, Totals& totals)
{
    std::vector<std::unique_ptr<QProcess>> workers;
    QEventLoop loop;
    int running = 0;
    int failed = 0;
    int from = 0;
    for (int k = 0; k < o.jobs; ++k) {
        const int to = int(qint64(o.games) * (k + 1) / o.jobs);
        if (to == from)
            continue;
        QStringList args{QStringLiteral("--worker"), QStringLiteral("--games"), QString::number(to - from),
                         QStringLiteral("--seed"), QString::number(o.seed + quint64(from)),
                         QStringLiteral("--actions"), QString::number(o.player.maxActions),
                         QStringLiteral("--data"), o.dataDir};
        if (!o.player.closeWindows)
            args << QStringLiteral("--no-close");
        auto owned = std::make_unique<QProcess>();
        QProcess* p = owned.get();
        auto stderrTail = std::make_shared<QByteArray>();
        auto drain = [p, &totals] {
            while (p->canReadLine() || (p->state() == QProcess::NotRunning && p->bytesAvailable() > 0)) {
                const QString line = QString::fromUtf8(p->readLine()).trimmed();
                if (line.startsWith(QLatin1Char('@')))
                    readTotals(line, totals);
                else if (!line.isEmpty())
                    print(line);
            }
        };
        QObject::connect(p, &QProcess::readyReadStandardOutput, p, drain);
        // Only a crash's report matters; keep the end of it.
        QObject::connect(p, &QProcess::readyReadStandardError, p, [p, stderrTail] {
            *stderrTail += p->readAllStandardError();
            if (stderrTail->size() > 20000)
                *stderrTail = stderrTail->right(12000);
        });
        QObject::connect(p, &QProcess::finished, p, [p, drain, stderrTail, &running, &failed, &loop](int code, QProcess::ExitStatus status) {
            drain();
            *stderrTail += p->readAllStandardError();
            if (status != QProcess::NormalExit || (code != 0 && code != 1)) {
                ++failed;
                print(QStringLiteral("FINDING a worker crashed; the end of its report:\n")
                      + QString::fromLocal8Bit(stderrTail->right(8000)));
            }
            if (--running == 0)
                loop.quit();
        });
        ++running;
        p->start(QString::fromLocal8Bit(self), args);
        workers.push_back(std::move(owned));
        from = to;
    }
    if (running > 0)
        loop.exec();
    totals.findings += failed;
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

    QElapsedTimer clock;
    clock.start();
    Totals totals;
    g_totals = &totals;
    if (o.jobs > 1 && !o.worker) {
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
    const int rc = runGames(o, o.seed, o.games, totals);
    if (o.worker)
        printTotals(totals);
    else
        printSummary(totals, o, double(clock.elapsed()) / 1000.0);
    return rc;
}
