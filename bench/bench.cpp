// make bench: runs the game's benchmarks next to a minimal Qt Widgets
// program and prints one table.
//   pel_bench [--runs N] [--cycles M] [--all]
// --runs: runs per start-up and per window (medians are reported),
// --cycles: cycles of the memory soak, --all: every handler's line.
// The platform is offscreen unless PEL_BENCH_PLATFORM names another (for
// example xcb under Xvfb). Each row says where its figure stands against its
// target ("ok" or "MISSED"); a missed target is a finding to look into, not
// a failure: the times are absolute and grow on a busy machine.

#include "driver.h"
#include "probe.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <tuple>
#include <cstdio>

#include <sched.h>

using namespace pel;

namespace {

const QString kBin = QStringLiteral(PEL_BENCH_BIN);
// Every handler and window load within half a frame here; on two cores
// (make bench CORES=2 pins the benchmarks to two) within one frame.
constexpr double kHalfFrameMs = 8.0;
constexpr double kFrameMs = 16.0;
constexpr double kStartupRatio = 1.25;
constexpr double kMemoryRatio = 1.35;
constexpr double kFlatKb = 1024.0;

// The processors this process may run on: taskset's pinning shows here.
int usableCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return QThread::idealThreadCount();
    return CPU_COUNT(&set);
}

QString platform()
{
    const QString p = qEnvironmentVariable("PEL_BENCH_PLATFORM");
    return p.isEmpty() ? QStringLiteral("offscreen") : p;
}

// Runs one of the benchmark programs and returns its output lines.
QStringList run(const QString& program, const QStringList& args, int timeoutMs = 600000)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform());
    env.insert(QStringLiteral("PEL_BENCH_T0"), QString::number(bench::monotonicNs()));
    p.setProcessEnvironment(env);
    // The platform's notes go to stderr; they only matter when a run fails.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(kBin + QLatin1Char('/') + program, args);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "pel_bench: %s %s failed:\n%s\n", qPrintable(program),
                     qPrintable(args.join(QLatin1Char(' '))), p.readAllStandardError().right(4000).constData());
        std::exit(1);
    }
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

double value(const QStringList& lines, const QString& key)
{
    for (const QString& l : lines) {
        if (l.startsWith(key + QLatin1Char(' ')))
            return l.section(QLatin1Char(' '), 1, 1).toDouble();
    }
    return -1;
}

void row(const QString& what, const QString& measured, const QString& baseline, const QString& ratio,
         const QString& target, bool ok)
{
    std::printf("%-48s %11s %11s %6s  %-9s %s\n", qPrintable(what), qPrintable(measured), qPrintable(baseline),
                qPrintable(ratio), qPrintable(target), ok ? "ok" : "MISSED");
}

QString ms(double v) { return QString::number(v, 'f', 1) + QStringLiteral(" ms"); }
QString mb(double kb) { return QString::number(kb / 1024.0, 'f', 1) + QStringLiteral(" MB"); }

// The folder the game measures in: the shipped data set and the hand-over
// fixtures (a hero, gra.cfg, sklep.cfg, pref.cfg, fight.cfg).
bool prepare(const QString& into)
{
    if (!drive::stageDataSet(QStringLiteral(PEL_GAMEDATA), into))
        return false;
    const QDir fixtures(QStringLiteral(PEL_BENCH_FIXTURES));
    for (const QString& f : fixtures.entryList(QDir::Files)) {
        if (!QFile::copy(fixtures.filePath(f), QDir(into).filePath(f)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    int runs = 15;
    int cycles = 1000;
    bool all = false;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--cycles") && i + 1 < args.size())
            cycles = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--all"))
            all = true;
    }

    QTemporaryDir dir;
    if (!dir.isValid() || !prepare(dir.path())) {
        std::fprintf(stderr, "pel_bench: cannot prepare the measuring folder\n");
        return 1;
    }

    const int cpus = usableCpus();
    const double budget = cpus <= 2 ? kFrameMs : kHalfFrameMs;
    const QString within = QStringLiteral("<= %1 ms").arg(budget, 0, 'f', 0);
    std::printf("Pelmorian benchmarks: platform %s, %d CPUs, %s; medians of %d runs\n", qPrintable(platform()),
                cpus, qPrintable(QSysInfo::prettyProductName()), runs);
    std::printf("%-48s %11s %11s %6s  %-9s %s\n", "measure", "game", "baseline", "ratio", "target", "");

    // Start-up, the two programs taking turns so that drift in the machine's
    // load hits both alike. One unmeasured run each warms the file caches.
    run(QStringLiteral("pel_bench_baseline"), {QStringLiteral("startup")});
    run(QStringLiteral("pel_bench_game"), {QStringLiteral("startup"), dir.path()});
    QList<double> base, game;
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            if ((i + k) % 2 == 0)
                base << value(run(QStringLiteral("pel_bench_baseline"), {QStringLiteral("startup")}), QStringLiteral("startup"));
            else
                game << value(run(QStringLiteral("pel_bench_game"), {QStringLiteral("startup"), dir.path()}),
                              QStringLiteral("startup"));
        }
    }
    const double ratio = bench::median(game) / bench::median(base);
    row(QStringLiteral("start-up to the roster painted"), ms(bench::median(game)), ms(bench::median(base)),
        QString::number(ratio, 'f', 2), QStringLiteral("<= %1").arg(kStartupRatio, 0, 'f', 2), ratio <= kStartupRatio);

    // Every registered window, then every handler a player can reach on it.
    const QStringList lines = run(QStringLiteral("pel_bench_game"),
                                  {QStringLiteral("windows"), dir.path(), QString::number(runs)});
    QMap<QString, QList<std::pair<QString, double>>> handlers;
    QStringList windowOrder;
    for (const QString& l : lines) {
        const QStringList f = l.split(QLatin1Char(' '));
        if (f.size() != 3)
            continue;
        if (f[0] == QLatin1String("window")) {
            windowOrder << f[1];
            const double t = f[2].toDouble();
            row(QStringLiteral("window %1: load + first paint").arg(f[1]), ms(t), QString(), QString(),
                within, t <= budget);
        } else if (f[0] == QLatin1String("handler")) {
            handlers[f[1].section(QLatin1Char('.'), 0, 0)].append({f[1].section(QLatin1Char('.'), 1), f[2].toDouble()});
        }
    }
    for (const QString& w : std::as_const(windowOrder)) {
        auto list = handlers.value(w);
        if (list.isEmpty())
            continue;
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        row(QStringLiteral("%1 handlers (%2): slowest %3").arg(w).arg(list.size()).arg(list.first().first),
            ms(list.first().second), QString(), QString(), within, list.first().second <= budget);
        for (const auto& [name, t] : list) {
            if (all || t > budget)
                row(QStringLiteral("  %1.%2").arg(w, name), ms(t), QString(), QString(), within,
                    t <= budget);
        }
    }

    // Memory: the peak of many cycles of play against the baseline's peak
    // with its two windows up, and whether the resident size keeps growing.
    QList<double> basePeaks;
    for (int i = 0; i < 3; ++i)
        basePeaks << value(run(QStringLiteral("pel_bench_baseline"), {QStringLiteral("memory")}), QStringLiteral("peak"));
    const QStringList mem = run(QStringLiteral("pel_bench_game"),
                                {QStringLiteral("memory"), dir.path(), QString::number(cycles)});
    const double peak = value(mem, QStringLiteral("peak"));
    QString kind;
    QList<std::pair<int, double>> rss;
    for (const QString& l : mem) {
        if (l.startsWith(QLatin1String("cycles ")))
            kind = l.section(QLatin1Char(' '), 1);
        else if (l.startsWith(QLatin1String("rss ")))
            rss.append({l.section(QLatin1Char(' '), 1, 1).toInt(), l.section(QLatin1Char(' '), 2, 2).toDouble()});
    }
    // Handlers met during the fights, in every state play reached.
    QMap<QString, QList<std::tuple<QString, int, double, double>>> played;
    for (const QString& l : mem) {
        const QStringList f = l.split(QLatin1Char(' '));
        if (f.size() == 5 && f[0] == QLatin1String("play"))
            played[f[1].section(QLatin1Char('.'), 0, 0)].append(
                {f[1].section(QLatin1Char('.'), 1), f[2].toInt(), f[3].toDouble(), f[4].toDouble()});
    }
    for (auto it = played.begin(); it != played.end(); ++it) {
        auto& list = it.value();
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return std::get<2>(a) > std::get<2>(b); });
        const auto& [name, count, med, worst] = list.first();
        row(QStringLiteral("%1 handlers in play (%2): slowest %3").arg(it.key()).arg(list.size()).arg(name), ms(med),
            QString(), QString(), within, med <= budget);
        for (const auto& [n, c, m, w] : list) {
            if (all || m > budget)
                row(QStringLiteral("  %1.%2 (%3 times, worst %4)").arg(it.key(), n).arg(c).arg(ms(w)), ms(m), QString(),
                    QString(), within, m <= budget);
        }
    }

    const double basePeak = bench::median(basePeaks);
    row(QStringLiteral("peak memory over the soak"), mb(peak), mb(basePeak), QString::number(peak / basePeak, 'f', 2),
        QStringLiteral("<= %1").arg(kMemoryRatio, 0, 'f', 2), peak <= kMemoryRatio * basePeak);
    // Growth after the caches have filled: from the tenth of the way on.
    double from = 0, to = 0;
    int fromCycle = 0;
    for (const auto& [c, kb] : rss) {
        if (fromCycle == 0 && c >= cycles / 10) {
            fromCycle = c;
            from = kb;
        }
        to = kb;
    }
    const double growth = to - from;
    row(QStringLiteral("resident memory growth, cycle %1 to %2").arg(fromCycle).arg(cycles),
        (growth >= 0 ? QStringLiteral("+") : QString()) + mb(growth), QString(), QString(),
        QStringLiteral("< 1 MB"), growth < kFlatKb);
    std::printf("soak: %s\n", qPrintable(kind));
    return 0;
}
