/*
 * Runs the crash soak and the kill tests. Each game gets its own folder, and this program is
 * started again in it with --child. Runs end in one of three ways: a preloaded shim kills them at
 * a chosen file call, they are killed from outside, or they die after a given action. The parent
 * reads the child's stdout markers ("@step", "@childend", "@frames", "FINDING") back into a
 * ChildRun. Site owns one game folder. It starts the children and also runs the real program
 * (o_.program) for the second-copy and disagreeing-record checks. crashGame chains up to 40 runs
 * per game, and runKillSteps first plays two reference games to learn where each kind of step
 * renames or unlinks. Both tally into a shared Totals from parallel threads.
 */
#include "crash.h"

#include "driver.h"
#include "ledger.h"

#include "datafiles/folderlock.h"
#include "datafiles/workdir.h"
#include "datafiles/windownames.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include <csignal>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// Defined for AddressSanitizer builds, found through either GCC's macro or Clang's __has_feature
// test; preloadList then has to put the sanitizer runtime first.
#define PEL_CRASH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PEL_CRASH_ASAN 1
#endif
#endif

namespace pel::soak {
namespace {

// Serialises say(), because spread() runs games on several threads and their lines must not
// interleave.
std::mutex g_printLock;

// Writes one line and flushes at once, so a run that is killed or hangs has still shown everything
// said before it.
void say(const QString& line)
{
    const std::lock_guard<std::mutex> lock(g_printLock);
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// With the sanitizers their runtime must come first among the preloaded
// libraries; it then reaches the C library through the shim.
QString preloadList(const QString& shim)
{
#ifdef PEL_CRASH_ASAN
    // Looks in this process's own map for the path the sanitizer runtime was loaded from. The path
    // starts at the line's first '/', so a map line ending in "/lib/libasan.so" yields
    // "/lib/libasan.so:" followed by the shim.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const qsizetype at = line.indexOf('/');
            if (at >= 0 && line.contains("libasan.so"))
                return QString::fromLocal8Bit(line.mid(at)) + QLatin1Char(':') + shim;
        }
    }
#endif
    // Reached without the sanitizer, or when its runtime is not in the map: only the shim is
    // preloaded.
    return shim;
}

// Parsed from a child line "@step BEFORE AFTER KIND". The name changes numbered BEFORE+1 to AFTER
// belong to that step, and runKillSteps kills at each of them.
struct StepMark {
    long before = 0; // the shim's count of name changes before the step
    long after = 0;  // ... and after it
    QString kind;
};

// One run of the child and what came of it.
struct ChildRun {
    // Set when the end was a timer kill, a "kill" line in the shim log, or a die-after-action run
    // without an "@childend" line.
    bool killedAsPlanned = false;
    bool crashed = false; // ended otherwise than by a planned kill or its own end
    bool over = false;    // the game has ended for good
    // The first field of "@childend"; it stays empty when the child never printed one.
    QString outcome;
    QStringList findings;
    QList<StepMark> steps;
    // Reported by the child; crashGame takes it off the game's action budget.
    int actions = 0;
    // Set by "@childend" and by "@frames" lines, in stdout order, so whichever of them comes last
    // wins.
    int frameCloses = 0;
    // The last 6000 bytes of the child's stderr; it stays empty under --trace, because stderr is
    // then forwarded and not read.
    QString stderrTail;
};

// Each field reaches the child in runChild as a command-line option, and only when it differs from
// its default. env goes into the child's environment as it stands.
struct ChildSpec {
    quint64 seed = 0;
    QString kinds = QStringLiteral("S");
    int actions = 1500;
    double randomShare = 0;
    double frameCloseRate = 0;
    bool diskFaults = false;
    int dieAfterAction = 0;
    bool compareWindow = false;
    bool startupOnly = false;
    QMap<QString, QString> env; // the shim's kill settings
    int timerKillMs = 0;        // killed from outside after this long
};

// Owns root_ under the scratch folder. root_/play is the child's working folder and holds the
// staged data set, and root_/ledger is handed to the child. The whole root is removed on
// construction and destruction, so a reused name starts empty. All its methods are const, so one
// Site serves many runs.
class Site {
public:
    Site(const QString& scratch, const QString& name, const CrashOptions& o) : o_(o)
    {
        root_ = QDir(scratch).filePath(name);
        // Clears what an earlier site of the same name may have left.
        QDir(root_).removeRecursively();
        play_ = QDir(root_).filePath(QStringLiteral("play"));
        ledger_ = QDir(root_).filePath(QStringLiteral("ledger"));
        // ok_ needs both folders made and the data set staged; callers check it before any run.
        ok_ = QDir().mkpath(play_) && QDir().mkpath(ledger_) && drive::stageDataSet(o.dataDir, play_);
        // The resolved path is the one handed to the child and the shim. It is empty if the play
        // folder could not be made.
        play_ = QFileInfo(play_).canonicalFilePath();
    }
    ~Site() { QDir(root_).removeRecursively(); }
    bool ok() const { return ok_; }
    const QString& play() const { return play_; }

    // A link in the folder to a folder outside it, which holds a file
    // named like one of the game's temporaries: the start-up clean-up must
    // not reach it.
    void placeLinkBait() const
    {
        const QString outside = QDir(root_).filePath(QStringLiteral("outside"));
        QDir().mkpath(outside);
        // The decoy lies outside the play folder and is reachable only through the "linked" link.
        QFile decoy(QDir(outside).filePath(QStringLiteral("notes.cfg.pelmorian-tmp-Bait00")));
        // Written only once per site; later runs find it already there.
        if (!decoy.exists() && decoy.open(QIODevice::WriteOnly))
            decoy.write("a file of someone else's\n");
        decoy.close();
        // When the link already exists, this call leaves it as it is.
        QFile::link(outside, QDir(play_).filePath(QStringLiteral("linked")));
    }

    QStringList checkLinkBait() const
    {
        // The decoy must survive every child run.
        if (QFileInfo::exists(QDir(root_).filePath(QStringLiteral("outside/notes.cfg.pelmorian-tmp-Bait00"))))
            return {};
        return {QStringLiteral("the start-up clean-up removed a file outside the game folder, through a link in it")};
    }

    // Every child run plants the bait before it starts and checks it afterwards, so every start-up
    // clean-up is tested against it.
    ChildRun run(const ChildSpec& spec) const
    {
        placeLinkBait();
        ChildRun r = runChild(spec);
        r.findings << checkLinkBait();
        return r;
    }

    // The folder as it is, copied, with the hand-over of the window in play
    // naming another hero than gra.cfg's first: the game's own program must
    // not offer to continue it. Empty when no game is recorded.
    QStringList disagreeingRecord() const
    {
        // A step left waiting on its journal is completed at the start, files
        // and record together; what the hand-over says before that is moot.
        if (QFileInfo::exists(QDir(play_).filePath(QLatin1String(WorkDir::kJournalName))))
            return {};
        // The test works on root_/disagree, so the play folder's own files stay as the kill left
        // them.
        const QString copy = QDir(root_).filePath(QStringLiteral("disagree"));
        QDir(copy).removeRecursively();
        auto lines = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
        };
        const QList<QByteArray> record = lines(QDir(play_).filePath(QStringLiteral("wznow.cfg")));
        const QList<QByteArray> gra = lines(QDir(play_).filePath(QStringLiteral("gra.cfg")));
        if (record.size() < 2 || gra.size() < 2 || !QDir().mkpath(copy) || !drive::stageDataSet(play_, copy))
            return {};
        const QByteArray window = record[0].trimmed();
        const QLatin1String inPlay(window);
        // A shop record points at sklep.cfg and a Prefight record at pref.cfg; any other window
        // points at fight.cfg, which names the hero on its second line, not its first.
        const QString file = inPlay == pel::windows::CTsklep    ? QStringLiteral("sklep.cfg")
                             : inPlay == pel::windows::Prefight ? QStringLiteral("pref.cfg")
                                                                : QStringLiteral("fight.cfg");
        const int line = file == QLatin1String("fight.cfg") ? 1 : 0;
        QList<QByteArray> handover = lines(QDir(copy).filePath(file));
        if (handover.size() <= line)
            return {};
        const QByteArray first = gra[1].trimmed();
        QByteArray other;
        // Takes the lowest-numbered hero file that is neither gra.cfg's first nor the one the
        // hand-over names. If gra.cfg names hero1.boh and the hand-over names hero2.boh, the pick
        // is hero3.boh.
        for (int i = 1; i <= 4 && other.isEmpty(); ++i) {
            const QByteArray name = "hero" + QByteArray::number(i) + ".boh";
            if (name != first && name != handover[line].trimmed())
                other = name;
        }
        // trimmed() dropped the CR, so it is put back, and joining with '\n' restores the CR LF
        // ends.
        handover[line] = other + '\r';
        // A new file: the copy's files are links to the folder's.
        QFile::remove(QDir(copy).filePath(file));
        QFile out(QDir(copy).filePath(file));
        if (!out.open(QIODevice::WriteOnly))
            return {};
        out.write(handover.join('\n'));
        out.close();
        // The real program, without the shim, quits once started. Its stdout carries a "windows:"
        // line listing what it showed.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("PEL_EXIT_AFTER_START"), QStringLiteral("1"));
        env.remove(QStringLiteral("LD_PRELOAD"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(copy);
        p.start(o_.program, {});
        // Gets 30 s, then is killed; the second wait reaps it.
        if (!p.waitForFinished(30000))
            p.kill();
        p.waitForFinished(5000);
        // The text after the first "windows:" up to the end of that line.
        const QString shown = QString::fromUtf8(p.readAllStandardOutput()).section(QLatin1String("windows:"), 1).section(QLatin1Char('\n'), 0, 0);
        QDir(copy).removeRecursively();
        // Offering Wznow here means the program trusted a record that the shown copy contradicts.
        if (shown.contains(pel::windows::Wznow))
            return {QStringLiteral("the game was offered to continue although %1 gives the turn to %2 and gra.cfg to %3")
                        .arg(file, QString::fromLatin1(other), QString::fromLatin1(first))};
        return {};
    }

private:
    // Builds the child's options and environment, runs this program as the child, parses its
    // stdout, and decides whether the end was its own, a planned kill or a crash.
    ChildRun runChild(const ChildSpec& spec) const
    {
        ChildRun r;
        const QString log = QDir(root_).filePath(QStringLiteral("shim.log"));
        // The log is removed first, so a "kill" found in it belongs to this run.
        QFile::remove(log);
        QStringList args{QStringLiteral("--child"), QStringLiteral("--folder"), play_, QStringLiteral("--ledger"), ledger_,
                         QStringLiteral("--seed"), QString::number(spec.seed), QStringLiteral("--kinds"), spec.kinds,
                         QStringLiteral("--actions"), QString::number(spec.actions), QStringLiteral("--data"),
                         o_.dataDir};
        // A strong hero's creation alone is some 150 purchases; with a
        // quarter of the actions random, the goal player needs room for it.
        if (spec.randomShare > 0)
            args << QStringLiteral("--random-share") << QString::number(spec.randomShare)
                 << QStringLiteral("--goal-budget") << QStringLiteral("400");
        if (spec.frameCloseRate > 0)
            args << QStringLiteral("--frame-close-rate") << QString::number(spec.frameCloseRate);
        if (spec.diskFaults)
            args << QStringLiteral("--disk-faults");
        if (spec.dieAfterAction > 0)
            args << QStringLiteral("--die-after-action") << QString::number(spec.dieAfterAction);
        if (spec.compareWindow)
            args << QStringLiteral("--compare-window");
        if (spec.startupOnly)
            args << QStringLiteral("--startup-only");
        if (o_.trace)
            args << QStringLiteral("--trace");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The shim needs the folder it watches and the log it writes; both go to the child by
        // environment.
        env.insert(QStringLiteral("LD_PRELOAD"), preloadList(o_.shim));
        env.insert(QStringLiteral("PEL_SHIM_FOLDER"), play_);
        env.insert(QStringLiteral("PEL_SHIM_LOG"), log);
        // Inserted last, so the spec's shim settings override any inherited ones.
        for (auto it = spec.env.cbegin(); it != spec.env.cend(); ++it)
            env.insert(it.key(), it.value());
        QProcess p;
        p.setProcessEnvironment(env);
        if (o_.trace)
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(o_.self, args);
        if (!p.waitForStarted(20000)) {
            r.crashed = true;
            r.findings << QStringLiteral("the child could not be started");
            return r;
        }
        bool timerKilled = false;
        // A timer kill waits the given time; if the child is still running, it is sent SIGKILL by
        // pid and counts as planned.
        if (spec.timerKillMs > 0 && !p.waitForFinished(spec.timerKillMs)) {
            ::kill(pid_t(p.processId()), SIGKILL);
            timerKilled = true;
        }
        // Any child still running gets ten minutes, then is killed and reported.
        if (p.state() != QProcess::NotRunning && !p.waitForFinished(600000)) {
            p.kill();
            p.waitForFinished(5000);
            r.findings << QStringLiteral("the child ran for ten minutes");
        }
        const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        r.stderrTail = QString::fromLocal8Bit(p.readAllStandardError().right(6000));
        QString pending;
        // A "FINDING" line starts a finding, and each following line indented by four spaces joins
        // it. The next "FINDING" closes the open one, and the last is flushed after the loop.
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1String("@step "))) {
                const QStringList parts = line.mid(6).split(QLatin1Char(' '));
                if (parts.size() >= 3)
                    r.steps << StepMark{parts[0].toLong(), parts[1].toLong(), parts.mid(2).join(QLatin1Char(' '))};
            } else if (line.startsWith(QLatin1String("@childend "))) {
                // Tab-separated: outcome, "1" when the game is over, action count, frame closes.
                const QStringList parts = line.mid(10).split(QLatin1Char('\t'));
                r.outcome = parts.value(0);
                r.over = parts.value(1) == QLatin1String("1");
                r.actions = parts.value(2).toInt();
                r.frameCloses = parts.value(3).toInt();
            } else if (line.startsWith(QLatin1String("@frames "))) {
                r.frameCloses = line.mid(8).toInt();
            } else if (line.startsWith(QLatin1String("FINDING "))) {
                if (!pending.isEmpty())
                    r.findings << pending;
                pending = line.mid(8);
            } else if (!pending.isEmpty() && line.startsWith(QLatin1String("    "))) {
                pending += QLatin1Char('\n') + line;
            }
        }
        if (!pending.isEmpty())
            r.findings << pending;
        QFile shimLog(log);
        // The kill is the log's last line, maybe its only one.
        const bool shimKilled = shimLog.open(QIODevice::ReadOnly) && ("\n" + shimLog.readAll()).contains("\nkill\n");
        // Exit codes 0 and 1 count as the child's own end, even when a kill was planned. Then
        // neither killedAsPlanned nor crashed is set.
        const bool ownEnd = p.exitStatus() == QProcess::NormalExit && (p.exitCode() == 0 || p.exitCode() == 1);
        if (ownEnd) {
            // Ended by itself: the game is over or out of actions.
        } else if (timerKilled || shimKilled || (spec.dieAfterAction > 0 && r.outcome.isEmpty())) {
            r.killedAsPlanned = true;
        } else {
            r.crashed = true;
            // Any other end, such as a signal nobody sent on purpose, is a crash and carries the
            // stderr tail.
            r.findings << QStringLiteral("the child ended abnormally; the end of its report:\n") + r.stderrTail;
        }
        return r;
    }

public:
    // Every file of the folder and its bytes, temporaries included.
    QMap<QString, QByteArray> everyFile() const
    {
        QMap<QString, QByteArray> files;
        // Walks subfolders and hidden files too; a file that cannot be read is recorded as "?", so
        // it still takes part in comparisons.
        QDirIterator it(play_, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            files.insert(QDir(play_).relativeFilePath(path), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
        }
        return files;
    }

    // A second copy of the real program started in the folder while a
    // first one runs there: it must change nothing, say so and end with 0.
    // The first one is then killed, and its lock must not stop the next.
    QStringList secondCopy() const
    {
        QStringList findings;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("LD_PRELOAD"));
        QProcess first;
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(play_);
        // The first copy runs without PEL_EXIT_AFTER_START, so it stays up holding the folder.
        first.start(o_.program, {});
        if (!first.waitForStarted(20000))
            return {QStringLiteral("the first copy of %1 could not be started").arg(o_.program)};
        // Up once it holds the folder's lock (the file itself stays from
        // every earlier run, so its being there says nothing).
        QElapsedTimer up;
        up.start();
        // Polls every 50 ms; all three waits here share one 20 s budget measured from the start.
        while (up.elapsed() < 20000 && !FolderLock::heldElsewhere(play_))
            QThread::msleep(50);
        // Its own start-up (a journal completed, left-overs swept) is done
        // once the folder stays the same; then it waits for a player and
        // writes nothing. Held still while the second copy runs, whatever
        // the second does is the second's.
        QMap<QString, QByteArray> before = everyFile();
        // The folder counts as settled after three 150 ms samples in a row come back the same; a
        // change resets the count.
        for (int calm = 0; calm < 3 && up.elapsed() < 20000;) {
            QThread::msleep(150);
            const QMap<QString, QByteArray> now = everyFile();
            calm = now == before ? calm + 1 : 0;
            before = now;
        }
        ::kill(pid_t(first.processId()), SIGSTOP);
        before = everyFile();
        QProcessEnvironment once = env;
        once.insert(QStringLiteral("PEL_EXIT_AFTER_START"), QStringLiteral("1"));
        QProcess second;
        second.setProcessEnvironment(once);
        second.setWorkingDirectory(play_);
        second.start(o_.program, {});
        const bool ended = second.waitForFinished(30000);
        const QString out = QString::fromUtf8(second.readAllStandardOutput());
        const QMap<QString, QByteArray> after = everyFile();
        ::kill(pid_t(first.processId()), SIGCONT);
        if (!ended) {
            second.kill();
            second.waitForFinished(5000);
            findings << QStringLiteral("a second copy in the same folder did not end within 30 s");
        } else if (second.exitStatus() != QProcess::NormalExit || second.exitCode() != 0) {
            findings << QStringLiteral("a second copy in the same folder ended with status %1").arg(second.exitCode());
        }
        // The second copy must not show the game's main window beside the first.
        if (out.contains(QLatin1String("windows:")) && out.section(QLatin1String("windows:"), 1).section(QLatin1Char('\n'), 0, 0)
                .contains(pel::windows::Pelmorian))
            findings << QStringLiteral("a second copy in the same folder started the game beside the first (%1)")
                            .arg(out.section(QLatin1Char('\n'), 0, 0).trimmed());
        QStringList changed;
        // Collects both new and changed files, then the ones that are gone.
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!before.contains(it.key()) || before.value(it.key()) != it.value())
                changed << it.key();
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!after.contains(it.key()))
                changed << it.key() + QStringLiteral(" (gone)");
        }
        if (!changed.isEmpty())
            findings << QStringLiteral("a second copy in the same folder changed %1").arg(changed.join(QStringLiteral(", ")));
        ::kill(pid_t(first.processId()), SIGKILL);
        first.waitForFinished(5000);
        // The killed copy's lock must not keep the next one out.
        QProcess third;
        third.setProcessEnvironment(once);
        third.setWorkingDirectory(play_);
        third.start(o_.program, {});
        if (!third.waitForFinished(30000)) {
            third.kill();
            third.waitForFinished(5000);
        }
        const QString thirdOut = QString::fromUtf8(third.readAllStandardOutput());
        // The third copy has to come up with the main window despite the dead copy's lock.
        if (!thirdOut.section(QLatin1String("windows:"), 1).section(QLatin1Char('\n'), 0, 0)
                .contains(pel::windows::Pelmorian))
            findings << QStringLiteral("after the first copy was killed, a new start did not come up (%1)")
                            .arg(thirdOut.trimmed().left(200));
        return findings;
    }

private:
    const CrashOptions& o_;
    QString root_;
    QString play_;
    QString ledger_;
    bool ok_ = false;
};

// A child's shim log: every name change it made, "rename NAME" or "unlink NAME".
struct Totals {
    // Counters bumped from many threads are atomics; the two maps need lock.
    std::atomic<long> games{0}, runs{0}, kills{0}, restarts{0}, frameCloses{0}, secondCopies{0}, findings{0},
        over{0}, diskFaultRuns{0}, disagreeing{0};
    std::mutex lock;
    QMap<QString, int> steps;
    QMap<QString, int> outcomes;
};

// Each finding adds one to the count and is printed with its place.
void report(Totals& t, const QString& where, const QStringList& findings)
{
    for (const QString& f : findings) {
        ++t.findings;
        say(QStringLiteral("FINDING %1: %2").arg(where, f));
    }
}

void addSteps(Totals& t, const ChildRun& r)
{
    const std::lock_guard<std::mutex> lock(t.lock);
    for (const StepMark& s : r.steps)
        ++t.steps[s.kind];
}

QString joinCounts(const QMap<QString, int>& counts)
{
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
}

// Runs jobs(i) for i in 0..count-1 over `lanes` threads.
void spread(int count, int lanes, const std::function<void(int)>& job)
{
    // next is shared by all threads, and each fetch-add hands out one index. With count 5 and
    // lanes 2, the jobs 0 to 4 are split between two threads. A lanes value below 1 still starts
    // one thread.
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int k = 0; k < std::max(1, lanes); ++k) {
        threads.emplace_back([&] {
            for (int i = next++; i < count; i = next++)
                job(i);
        });
    }
    for (std::thread& t : threads)
        t.join();
}

// The hero line-ups a game can get, passed to the child as --kinds. "SW" is a strong and a weak
// hero, "W" a weak hero alone.
const QStringList kKinds{QStringLiteral("S"), QStringLiteral("SW"), QStringLiteral("W"), QStringLiteral("WW"),
                         QStringLiteral("SS"), QStringLiteral("WS")};

// One game of the crash soak: runs of the child until the game is over or
// out of runs, most of them killed.
void crashGame(const CrashOptions& o, const QString& scratch, quint64 seed, Totals& t)
{
    // All of a game's choices come from this generator, seeded from the game's seed. Rerunning a
    // seed repeats them as long as the runs report the same results.
    std::mt19937_64 rng(seed * 0x9e3779b97f4a7c15ull + 1);
    // pick(n) is uniform over 0 to n-1, and chance(p) is true with probability p.
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    const Site site(scratch, QStringLiteral("game-%1").arg(seed), o);
    const QString where = QStringLiteral("seed %1").arg(seed);
    if (!site.ok()) {
        report(t, where, {QStringLiteral("cannot prepare the game folder")});
        return;
    }
    ++t.games;
    // One line-up for the whole game, and random play in 30% of games.
    const QString kinds = kKinds[pick(int(kKinds.size()))];
    const bool randomPlay = chance(0.3);
    bool compareNext = false;
    int actionsLeft = o.actions;
    QString outcome = QStringLiteral("out of runs");
    // At most 40 runs, and only while the action budget lasts.
    for (int run = 0; run < 40 && actionsLeft > 0; ++run) {
        ChildSpec spec;
        // Seed 7 at run 3 gives the child seed 7003.
        spec.seed = seed * 1000 + quint64(run);
        spec.kinds = kinds;
        spec.actions = actionsLeft;
        spec.randomShare = randomPlay ? 0.25 : 0;
        spec.frameCloseRate = 0.03;
        // Only the run after a die-after-action kill gets --compare-window.
        spec.compareWindow = compareNext;
        compareNext = false;
        QString how;
        // 3 in 10 runs are killed by the shim before rename or unlink number 1 to 40, and 2 in 10
        // at file call 1 to 300. One each dies after action 1 to 60, is killed after 200 to 3199
        // ms, or meets disk faults; the rest run undisturbed.
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
            spec.env.insert(QStringLiteral("PEL_SHIM_KILL_ENTRY"), QString::number(1 + pick(40)));
            how = QStringLiteral("killed before a rename or unlink");
            break;
        case 3:
        case 4:
            spec.env.insert(QStringLiteral("PEL_SHIM_KILL_CALL"), QString::number(1 + pick(300)));
            how = QStringLiteral("killed at a file call");
            break;
        case 5:
            spec.dieAfterAction = 1 + pick(60);
            how = QStringLiteral("killed between two actions");
            break;
        case 6:
            spec.timerKillMs = 200 + pick(3000);
            how = QStringLiteral("killed at a moment");
            break;
        case 7:
            spec.diskFaults = true;
            ++t.diskFaultRuns;
            how = QStringLiteral("a full or read-only disk now and then");
            break;
        default:
            how = QStringLiteral("not killed");
            break;
        }
        const ChildRun r = site.run(spec);
        ++t.runs;
        if (run > 0)
            ++t.restarts;
        t.frameCloses += r.frameCloses;
        addSteps(t, r);
        // At least 1 is taken off, so runs that report no actions still use up the budget.
        actionsLeft -= std::max(1, r.actions);
        // The first run with findings ends the game.
        if (!r.findings.isEmpty()) {
            report(t, where + QStringLiteral(" (kinds %1, run %2, %3)").arg(kinds).arg(run).arg(how), r.findings);
            outcome = QStringLiteral("finding");
            break;
        }
        if (r.killedAsPlanned) {
            ++t.kills;
            compareNext = spec.dieAfterAction > 0;
            // After a planned kill, 10% of runs also test a disagreeing record and 15% a second
            // copy, both on the folder the kill left.
            if (chance(0.1)) {
                ++t.disagreeing;
                const QStringList f = site.disagreeingRecord();
                if (!f.isEmpty()) {
                    report(t, where + QStringLiteral(" (a record that disagrees)"), f);
                    outcome = QStringLiteral("finding");
                    break;
                }
            }
            if (chance(0.15)) {
                ++t.secondCopies;
                const QStringList f = site.secondCopy();
                if (!f.isEmpty()) {
                    report(t, where + QStringLiteral(" (second copy)"), f);
                    outcome = QStringLiteral("finding");
                    break;
                }
            }
            continue;
        }
        // A finished game is started once more in start-up-only mode, and that run must raise no
        // finding.
        if (r.over) {
            ++t.over;
            outcome = r.outcome;
            // Started once more: a finished game is never offered again.
            ChildSpec last;
            last.seed = spec.seed + 1;
            last.kinds = kinds;
            last.startupOnly = true;
            const ChildRun check = site.run(last);
            ++t.runs;
            ++t.restarts;
            if (!check.findings.isEmpty()) {
                report(t, where + QStringLiteral(" (start after the end)"), check.findings);
                outcome = QStringLiteral("finding");
            }
            break;
        }
        outcome = r.outcome.isEmpty() ? QStringLiteral("ended") : r.outcome;
        // Only an outcome starting with "cap" lets the game go on with another run.
        if (!r.outcome.startsWith(QLatin1String("cap")))
            break;
    }
    // The outcome map is shared between threads.
    const std::lock_guard<std::mutex> lock(t.lock);
    ++t.outcomes[outcome];
}

} // namespace

int runCrashSoak(const CrashOptions& o)
{
    QElapsedTimer clock;
    clock.start();
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        say(QStringLiteral("crash soak: no scratch folder"));
        return 1;
    }
    Totals t;
    // Game i uses seed o.seed+i in its own folder "game-SEED", and up to o.jobs games run at once.
    spread(o.games, o.jobs, [&](int i) { crashGame(o, scratch.path(), o.seed + quint64(i), t); });
    say(QStringLiteral("crash soak: %1 games (seeds %2 to %3), %4 runs of the program in %5 s")
            .arg(t.games.load())
            .arg(o.seed)
            .arg(o.seed + quint64(std::max(0, o.games - 1)))
            .arg(t.runs.load())
            .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1));
    // %8 stands before %7 in the text, but arg() fills by number, so the seventh value (findings)
    // lands at %7.
    say(QStringLiteral("crash soak: kills %1, restarts %2, frame closes %3, second copies %4, runs with a failing disk "
                       "%5, games played to their end %6, records made to disagree %8; findings: %7")
            .arg(t.kills.load())
            .arg(t.restarts.load())
            .arg(t.frameCloses.load())
            .arg(t.secondCopies.load())
            .arg(t.diskFaultRuns.load())
            .arg(t.over.load())
            .arg(t.findings.load())
            .arg(t.disagreeing.load()));
    say(QStringLiteral("crash soak: steps seen: ") + joinCounts(t.steps));
    say(QStringLiteral("crash soak: games ended by: ") + joinCounts(t.outcomes));
    // Any finding makes the exit status 1.
    return t.findings.load() > 0 ? 1 : 0;
}

int runKillSteps(const CrashOptions& o)
{
    QElapsedTimer clock;
    clock.start();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    Totals t;
    // Two games reach every kind of step: a strong hero and a weak one of
    // two lives (wins, deaths with lives left, a last life lost while the
    // other plays on, the final monster), and a weak hero alone (his last
    // death ends the game).
    struct Scenario {
        QString kinds;
        quint64 seed;
        ChildRun reference;
    };
    // The two scenarios use adjacent seeds, and each keeps its reference run for the kill list.
    QList<Scenario> scenarios{{QStringLiteral("SW"), o.seed, {}}, {QStringLiteral("W"), o.seed + 1, {}}};
    // Both reference games run undisturbed and in parallel, each in its own "reference-i" folder.
    spread(int(scenarios.size()), o.jobs, [&](int i) {
        const Site site(scratch.path(), QStringLiteral("reference-%1").arg(i), o);
        ChildSpec spec;
        spec.seed = scenarios[i].seed;
        spec.kinds = scenarios[i].kinds;
        spec.actions = o.actions;
        scenarios[i].reference = site.run(spec);
        report(t, QStringLiteral("the reference game %1").arg(scenarios[i].kinds), scenarios[i].reference.findings);
    });
    struct Kill {
        int scenario;
        long entry;
        QString kind;
    };
    QList<Kill> kills;
    const QStringList wanted{step::Start, step::Destination, step::Zakoncz, step::Won, step::Death,
                             step::Fell,  step::LastDeath,   step::Final};
    // For each kind, only the first mark found, in scenario order, is used. Every name change from
    // before+1 to after becomes a kill, so before 12 and after 15 gives kills 13, 14 and 15. A
    // step with no name changes is found but yields no kill.
    for (const QString& kind : wanted) {
        bool found = false;
        for (int s = 0; s < scenarios.size() && !found; ++s) {
            for (const StepMark& m : scenarios[s].reference.steps) {
                if (m.kind != kind)
                    continue;
                for (long e = m.before + 1; e <= m.after; ++e)
                    kills << Kill{s, e, kind};
                found = true;
                break;
            }
        }
        if (!found)
            report(t, QStringLiteral("kill tests"), {QStringLiteral("the reference games never reached a step \"%1\"").arg(kind)});
    }
    spread(int(kills.size()), o.jobs, [&](int i) {
        const Kill& k = kills[i];
        const Scenario& s = scenarios[k.scenario];
        // Same seed and line-up as the reference, so the replay should reach the same name change,
        // where the shim kills it.
        const Site site(scratch.path(), QStringLiteral("kill-%1").arg(i), o);
        const QString where = QStringLiteral("kill before name change %1 (%2, game %3)").arg(k.entry).arg(k.kind, s.kinds);
        ChildSpec spec;
        spec.seed = s.seed;
        spec.kinds = s.kinds;
        spec.actions = o.actions;
        spec.env.insert(QStringLiteral("PEL_SHIM_KILL_ENTRY"), QString::number(k.entry));
        const ChildRun killed = site.run(spec);
        ++t.runs;
        if (!killed.findings.isEmpty()) {
            report(t, where, killed.findings);
            return;
        }
        // A replay that ends without the planned kill diverged from its reference.
        if (!killed.killedAsPlanned) {
            report(t, where, {QStringLiteral("the game did not come to that name change again (ended: %1)").arg(killed.outcome)});
            return;
        }
        ++t.kills;
        // The folder as the kill left it, with the window's hand-over naming
        // another hero, must not be offered.
        ++t.disagreeing;
        report(t, where + QStringLiteral(", a record that disagrees"), site.disagreeingRecord());
        // Started again, taken up by "Kontynuuj grę", and played on to the
        // end of the game or a few steps further.
        ChildSpec again;
        // The restart uses another seed and 400 actions to take the game up and play it further.
        again.seed = s.seed + 7777;
        again.kinds = s.kinds;
        again.actions = 400;
        const ChildRun on = site.run(again);
        ++t.runs;
        ++t.restarts;
        addSteps(t, on);
        report(t, where, on.findings);
        // A game that ended on restart is started once more, and it must not be offered again.
        if (on.over) {
            ChildSpec last;
            last.seed = s.seed + 7778;
            last.kinds = s.kinds;
            last.startupOnly = true;
            report(t, where + QStringLiteral(", start after the end"), site.run(last).findings);
        }
    });
    say(QStringLiteral("kill tests: %1 kills before the renames and unlinks of %2 kinds of step, %3 runs in %4 s; "
                       "findings: %5")
            .arg(t.kills.load())
            .arg(wanted.size())
            .arg(t.runs.load())
            .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1)
            .arg(t.findings.load()));
    return t.findings.load() > 0 ? 1 : 0;
}

} // namespace pel::soak
