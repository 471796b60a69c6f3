#include "game.h"

#include "checks.h"
#include "driver.h"
#include "faults.h"
#include "shownwords.h"
#include "watchdog.h"

#include "app/registerwindows.h"
#include "app/startup.h"
#include "combat/fightcfg.h"
#include "datafiles/dataerror.h"
#include "datafiles/folderlock.h"
#include "datafiles/handover.h"
#include "heroes/herorecord.h"
#include "shell/widgets/clicklabel.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "datafiles/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define PEL_HAS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PEL_HAS_ASAN 1
#endif
#endif
#ifdef PEL_HAS_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace pel::soak {
namespace {

// What a crash report adds: the game's seed and the action under way. Kept
// as plain bytes, since a signal handler may not allocate.
char g_context[1024] = "pel_soak: no game running\n";

} // namespace

void setContext(quint64 seed, int action, const QString& what)
{
    std::snprintf(g_context, sizeof g_context,
                  "pel_soak: crashed in the game of seed %llu at action %d (%s)\n"
                  "pel_soak: replay with: pel_soak --seed %llu --games 1 --trace\n",
                  static_cast<unsigned long long>(seed), action, what.toUtf8().left(600).constData(),
                  static_cast<unsigned long long>(seed));
    describeStep(what);
}

namespace {

using namespace drive;

void writeContext()
{
    const ssize_t written = ::write(STDERR_FILENO, g_context, std::strlen(g_context));
    (void)written;
}

void onFatalSignal(int sig)
{
    writeContext();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Texts players might type, the awkward ones above all: letters the code
// page lacks, emoji, numbers far past 16 bits, the separators of the files.
const QStringList& textPieces()
{
    static const QStringList pieces{
        QStringLiteral("Zażółć gęślą jaźń"), QStringLiteral("Łukasz"), QStringLiteral("Ćma"),
        QStringLiteral("Müller"), QStringLiteral("straße"), QStringLiteral("Ωμέγα"), QStringLiteral("Жук"),
        QStringLiteral("勇者"), QStringLiteral("ñandú"), QStringLiteral("€"), QStringLiteral("😀"),
        QStringLiteral("🐉🔥"), QStringLiteral("ā"), QStringLiteral("ﬁ"), QStringLiteral("１２"),
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("-1"),
        QStringLiteral("-5"), QStringLiteral("99"), QStringLiteral("2.5"), QStringLiteral("3,5"),
        QStringLiteral("32767"), QStringLiteral("32768"), QStringLiteral("-32768"), QStringLiteral("-32769"),
        QStringLiteral("65535"), QStringLiteral("99999999999999999999999"), QStringLiteral("1e308"),
        QStringLiteral("1e999"), QStringLiteral("-1e999"), QStringLiteral("0x1F"), QStringLiteral("+3"),
        QStringLiteral(" 4"), QStringLiteral(","), QStringLiteral(",,"), QStringLiteral("a,b"),
        QStringLiteral("\""), QStringLiteral("\"a,b\""), QStringLiteral("'"), QStringLiteral(" "),
        QStringLiteral("\t"), QStringLiteral("True"), QStringLiteral("False"), QStringLiteral("hero1.boh"),
        QStringLiteral("..\\..\\x"), QStringLiteral("/etc/passwd"), QStringLiteral("C:\\a"),
        QStringLiteral("Bohater"), QStringLiteral("x"), QString(QChar(0xD800)), QString(QChar(0)),
        QStringLiteral("\n"), QString(300, QLatin1Char('W')),
    };
    return pieces;
}

Game* g_game = nullptr;

} // namespace

bool Game::prepareDirectory()
{
    if (!options_.folder.isEmpty()) {
        // The crash child plays on in the folder of the runs before it; the
        // watched folders beside it are its own.
        const QString root = QFileInfo(options_.folder).absolutePath();
        for (const char* own : {"bait", "keep"})
            QDir(QDir(root).filePath(QLatin1String(own))).removeRecursively();
        site_ = std::make_unique<FaultSite>(root);
        return site_->isValid() && QDir::setCurrent(options_.folder);
    }
    if (!dir_.isValid())
        return false;
    const QString play = QDir(dir_.path()).filePath(QStringLiteral("play"));
    site_ = std::make_unique<FaultSite>(dir_.path());
    return site_->isValid() && QDir().mkpath(play) && stageDataSet(dataDir_, play) && QDir::setCurrent(play);
}

void Game::note(const QString& action)
{
    recent_ << action;
    if (recent_.size() > 12)
        recent_.removeFirst();
    if (options_.trace)
        std::fprintf(stderr, "  %d %s\n", report_.actions, action.toUtf8().constData());
}

void Game::finding(const QString& what)
{
    QString text = QStringLiteral("seed %1, action %2: %3").arg(seed_).arg(report_.actions).arg(what);
    text += QStringLiteral("\n    last actions: ") + recent_.join(QStringLiteral(" | "));
    report_.findings << text;
    report_.outcome = QStringLiteral("finding");
    over_ = true;
}

QString Game::randomText()
{
    const QStringList& pieces = textPieces();
    QString text;
    const int parts = 1 + pick(3);
    for (int i = 0; i < parts; ++i)
        text += pieces[pick(int(pieces.size()))];
    return text;
}

QString Game::typeInto(QLineEdit* edit)
{
    switch (pick(5)) {
    case 0: {
        const QString text = randomText();
        edit->selectAll();
        edit->insert(text);
        return QStringLiteral("types \"%1\" over").arg(text);
    }
    case 1: {
        const QString text = randomText();
        edit->end(false);
        edit->insert(text);
        return QStringLiteral("appends \"%1\"").arg(text);
    }
    case 2: {
        const int n = 1 + pick(3);
        for (int i = 0; i < n; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        return QStringLiteral("backspace x%1").arg(n);
    }
    case 3:
        edit->selectAll();
        edit->del();
        return QStringLiteral("clears");
    default: {
        // Real key presses, one character at a time (QTest types ASCII only).
        static const QStringList keys{QStringLiteral("12"), QStringLiteral("abc"), QStringLiteral("-7"),
                                      QStringLiteral("9,9"), QStringLiteral("\"x\"")};
        const QString text = keys[pick(int(keys.size()))];
        QTest::keyClicks(edit, text);
        return QStringLiteral("keys \"%1\"").arg(text);
    }
    }
}

QString Game::act(FormView* window, QWidget* control)
{
    const QString where = window->objectName() + QLatin1Char('.') + control->objectName();
    if (auto* label = qobject_cast<ClickLabel*>(control)) {
        setContext(seed_, report_.actions, where + QStringLiteral(" click"));
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        return where + QStringLiteral(" click");
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        setContext(seed_, report_.actions, where + QStringLiteral(" click"));
        button->click();
        return where + QStringLiteral(" click");
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        setContext(seed_, report_.actions, where + QStringLiteral(" typing"));
        return where + QLatin1Char(' ') + typeInto(edit);
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        const QString typed = randomText();
        setContext(seed_, report_.actions, where + QStringLiteral(" typing"));
        text->moveCursor(QTextCursor::End);
        text->insertPlainText(typed);
        return where + QStringLiteral(" appends \"%1\"").arg(typed);
    }
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        const int row = pick(list->count());
        const QString what = where + QStringLiteral(" picks row %1").arg(row);
        setContext(seed_, report_.actions, what);
        list->setCurrentRow(row);
        return what;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int row = pick(combo->count());
        const QString what = where + QStringLiteral(" picks entry %1").arg(row);
        setContext(seed_, report_.actions, what);
        combo->setCurrentIndex(row);
        emit combo->activated(row);
        return what;
    }
    return where + QStringLiteral(" (nothing to do)");
}

// One player action; returns what was done.
QString Game::nextAction()
{
    const QList<QMessageBox*> alerts = visibleAlerts();
    const QList<FormView*> windows = visibleWindows();

    QList<std::pair<FormView*, QList<QWidget*>>> usable;
    for (FormView* w : windows) {
        QList<QWidget*> controls = actionableControls(w);
        // A crash child keeps one game across its kills; "Nowa gra" would
        // give it up for another, which is no question of what a kill did.
        if (crashMode())
            controls.removeIf([](QWidget* c) { return c->objectName() == QLatin1String("NowaGra"); });
        if (!controls.isEmpty())
            usable.append({w, controls});
    }

    // The messages are modeless: a player may leave one standing and play on.
    if (!alerts.isEmpty() && (usable.isEmpty() || chance(0.7))) {
        QMessageBox* box = alerts[pick(int(alerts.size()))];
        setContext(seed_, report_.actions, QStringLiteral("closing a message"));
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->close();
        return QStringLiteral("closes the message \"%1\"").arg(box->text());
    }

    // The close buttons of the frames: the title's ends the program, any
    // other unloads its window and may leave only the title on screen.
    if (options_.closeWindows && !windows.isEmpty() && chance(0.002)) {
        FormView* w = windows[pick(int(windows.size()))];
        const QString what = w->objectName() + QStringLiteral(" closed by its frame");
        setContext(seed_, report_.actions, what);
        frameClosed_ = true;
        titleClosed_ = w->objectName() == pel::windows::Pelmorian;
        w->close();
        return what;
    }

    if (usable.isEmpty())
        return QString();
    const auto& [window, controls] = usable[pick(int(usable.size()))];
    return act(window, controls[pick(int(controls.size()))]);
}

// --- Checks ---------------------------------------------------------------

namespace {

// Texts on the screen (windows and messages) that do not come from the
// translations, each once per run.
QStringList untranslatedTexts(const QString& language)
{
    // The texts of the language shown: an English window showing a Polish
    // text is a finding.
    static const QString tsFile = QStringLiteral(PEL_TS_DIR "/pelmorian_%1.ts").arg(language);
    static ShownWords words(tsFile);
    // The monsters' names come from the data set; a fault may have broken
    // monsters.cfg for the moment.
    static bool named = false;
    if (!named)
        named = words.allowGameNames();
    static QSet<QString> reported;
    QStringList texts;
    if (!words.isValid())
        texts << QStringLiteral("%1 cannot be read").arg(tsFile);
    for (FormView* w : visibleWindows())
        texts << words.missing(w);
    for (QMessageBox* box : visibleAlerts())
        texts << words.missing(box);
    QStringList fresh;
    for (const QString& t : std::as_const(texts)) {
        if (!reported.contains(t)) {
            reported << t;
            fresh << t;
        }
    }
    return fresh;
}

} // namespace

void Game::checkAfter(const QString& action)
{
    for (const QString& t : untranslatedTexts(options_.language))
        finding(QStringLiteral("a text on the screen is not in the translations: %1 (after: %2)").arg(t, action));
    const QStringList broken = checkWorkingFiles();
    for (const QString& b : broken)
        finding(b + QStringLiteral(" (after: ") + action + QLatin1Char(')'));
    for (const QString& t : leftTemporaries())
        finding(QStringLiteral("a temporary file was left behind: %1 (after: %2)").arg(t, action));
    for (const QString& name : site_->openedOutside())
        finding(QStringLiteral("a file outside the game folder was opened: %1 (after: %2)").arg(name, action));
    if (crashMode() && !over_)
        crashCheck(action);
}

void Game::checkFault(const FaultCheck& before, const QString& action)
{
    const QString where = QStringLiteral(" (fault: %1; action: %2)").arg(before.what, action);
    if (site_->writesFail()) {
        // No write could succeed, so every file must be its old self.
        const QMap<QString, QByteArray> now = snapshotWorkingFiles();
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (!before.files.contains(it.key()))
                finding(QStringLiteral("%1 appeared although every write failed").arg(it.key()) + where);
            else if (before.files.value(it.key()) != it.value())
                finding(QStringLiteral("%1 changed although every write failed").arg(it.key()) + where);
        }
    }
    // A file the game could not read or write is news to the player.
    // The closing window of a game names a hero file it could not read in
    // its own list instead.
    bool endShown = false;
    for (FormView* w : visibleWindows())
        endShown = endShown || w->objectName() == pel::windows::KoniecGry;
    if (DataError::raisedSoFar() > before.errors && visibleAlerts().isEmpty() && newAlerts_.isEmpty() && !endShown
        && !site_->soundsOnly())
        finding(QStringLiteral("a file could not be read or written, and the player got no message") + where);
    if (site_->picturesBroken() && newAlerts_.isEmpty()) {
        for (FormView* w : visibleWindows()) {
            const QString name = w->objectName();
            if (!before.windows.contains(w)
                && (name == pel::windows::Prefight || name == pel::windows::Fight)) {
                finding(QStringLiteral("%1 showed a broken monster picture without a message").arg(name) + where);
                break;
            }
        }
    }
}

// Without faults, every message and warning must be one random play may cause.
void Game::judgeMessages(const QString& action)
{
    const QStringList warnings = pendingWarnings_;
    pendingWarnings_.clear();
    report_.warnings << warnings;
    if (options_.faults)
        return;
    for (const QString& text : newAlerts_) {
        if (!messageAllowed(text))
            finding(QStringLiteral("a message random play should not cause: \"%1\" (after: %2)").arg(text, action));
    }
    for (const QString& text : warnings) {
        if (!warningAllowed(text))
            finding(QStringLiteral("a warning of Qt: \"%1\" (after: %2)").arg(text, action));
    }
}

// How a game the program ended itself came out.
QString Game::gameEnd()
{
    if (titleClosed_)
        return QStringLiteral("title closed");
    try {
        const GraCfg gra = GraCfg::load();
        bool alive = false;
        QStringList lives;
        for (const QString& name : gra.HeroFiles) {
            const HeroRecord hero = Player_Load(name);
            // The hero who fell in the last fight was saved before his life
            // was taken: that is his last life when he had one left.
            const bool dead = hero.Lives < 1 || (hero.CurEndurance <= 0 && hero.Lives <= 1);
            alive = alive || !dead;
            lives << QStringLiteral("%1 %2").arg(name).arg(hero.Lives);
        }
        if (!alive)
            return QStringLiteral("all heroes dead");
        const QString monster = readFightCfg().Monster.Name;
        if (monster == QString::fromUtf8(kFinalMonster))
            return QStringLiteral("victory over Król Zagłady");
        finding(QStringLiteral("the program ended with heroes alive (lives: %1) and \"Król Zagłady\" not beaten "
                               "(the last monster: %2)")
                    .arg(lives.join(QStringLiteral(", ")), monster));
        return report_.outcome;
    } catch (const DataError& e) {
        finding(QStringLiteral("the program ended, and its files do not say why: %1").arg(e.message()));
        return report_.outcome;
    }
}

GameReport Game::run()
{
    const QString previous = QDir::currentPath();
    if (!prepareDirectory()) {
        report_.outcome = QStringLiteral("finding");
        report_.findings << QStringLiteral("seed %1: cannot prepare a working directory").arg(seed_);
        QDir::setCurrent(previous);
        return report_;
    }
    g_game = this;
    const ScopedGenerator generator(dice_);
    const int cap = strong_ && !crashMode() ? options_.strongMaxActions : options_.maxActions;
    QList<QMessageBox*> seen; // each message is counted once
    // A program ended by its title may be started again in the same folder,
    // the way players take an interrupted game up again.
    for (bool again = true; again;) {
        again = false;
        QtWindowManager windows;
        QObject::connect(&windows, &QtWindowManager::unregisteredWindowRequested, &windows,
                         [this](const QString& w) {
                             if (!unbuilt_.contains(w))
                                 unbuilt_ << w;
                         });
        registerWindows(windows);
        auto collectAlerts = [&] {
            for (QMessageBox* box : visibleAlerts()) {
                if (!seen.contains(box)) {
                    seen << box;
                    report_.alerts << box->text();
                    newAlerts_ << box->text();
                }
            }
        };
        // After each action: the program ended, or some window still offers
        // the player something, or the game is over one way or another.
        auto stillPlayable = [&] {
            if (windows.quitRequested())
                return true;
            if (!visibleAlerts().isEmpty())
                return true;
            for (FormView* w : visibleWindows()) {
                if (!actionableControls(w).isEmpty())
                    return true;
            }
            // A window given up by its frame's close button leaves the title
            // with its way back, so some control is always left.
            if (!unbuilt_.isEmpty())
                report_.outcome = QStringLiteral("unbuilt ") + unbuilt_.join(QLatin1Char(','));
            else
                finding(QStringLiteral("no window left that a player can use"));
            return false;
        };
        auto noteWindows = [&] {
            for (FormView* w : visibleWindows()) {
                if (!report_.windowsSeen.contains(w->objectName()))
                    report_.windowsSeen << w->objectName();
            }
        };
        try {
            armWatchdog(seed_, 0, QStringLiteral("start-up"));
            setContext(seed_, 0, QStringLiteral("start-up"));
            // As a real start has it: the folder locked (a crash child plays
            // the shared folder as the game's own program would, so a second
            // copy must find it held), settled, then the windows.
            if (crashMode()) {
                const FolderLock::Outcome lock = FolderLock::take(QDir::currentPath());
                if (lock.result == FolderLock::Result::HeldElsewhere)
                    finding(QStringLiteral("the folder is held by another copy (%1) at start").arg(lock.holder));
            }
            settlePlayFolder();
            windows.load(pel::windows::Starter);
            settle();
            // A question at start-up may be answered by the first action.
            noteWindows();
            collectAlerts();
            judgeMessages(QStringLiteral("start-up"));
            if (crashMode())
                crashStartup();
            checkAfter(QStringLiteral("start-up"));
            if (crashMode() && options_.startupOnly)
                report_.outcome = QStringLiteral("start-up only");
            QElapsedTimer clock;
            // A crash child whose game ended (maybe in a run that was killed
            // right after the end was committed) has nothing left to keep:
            // a new game in the same folder would be another ledger's.
            while (!over_ && !(crashMode() && (options_.startupOnly || report_.over)) && stillPlayable()) {
                if (windows.quitRequested()) {
                    report_.outcome = gameEnd();
                    break;
                }
                if (report_.actions >= cap && !goalActive_) {
                    // A game stopped by the cap must not hide a dead end.
                    if (capChecked_) {
                        report_.outcome = QStringLiteral("cap");
                        break;
                    }
                    capChecked_ = true;
                    startGoal(QStringLiteral("after the game's last random action"));
                }
                frameClosed_ = false;
                ++report_.actions;
                armWatchdog(seed_, report_.actions, QStringLiteral("choosing an action"));
                newAlerts_.clear();
                clock.start();

                const bool goal = goalActive_;
                FaultCheck before;
                // Faults come more often just before a step that hands over
                // to the next window and writes several files.
                const bool fault = options_.faults && !goal && chance(options_.faultRate * (atHandOver() ? 5 : 1));
                if (fault) {
                    before.files = snapshotWorkingFiles();
                    before.errors = DataError::raisedSoFar();
                    before.windows = visibleWindows();
                    const auto kind = options_.diskFaultsOnly ? (chance(0.5) ? FaultKind::DiskFull : FaultKind::ReadOnly)
                                                              : FaultKind(pick(kFaultKinds));
                    ++report_.faults[faultName(kind)];
                    before.what = site_->inject(kind, [this](int n) { return pick(n); });
                    note(QStringLiteral("fault: ") + before.what);
                }
                describeCircumstances((fault ? QStringLiteral("under the fault: %1; ").arg(before.what) : QString())
                                      + QStringLiteral("last actions: ") + recent_.join(QStringLiteral(" | ")));
                // Under a fault, half the actions go straight for the next
                // window: the writes that hand over to it are where a fault
                // does harm.
                QString action;
                if (crashMode() && options_.frameCloseRate > 0 && chance(options_.frameCloseRate))
                    action = crashFrameClose();
                if (action.isEmpty()) {
                    const bool random = crashMode() && options_.randomShare > 0 && chance(options_.randomShare);
                    action = !random && (goal || strong_ || (fault && chance(0.5))) ? goalAction() : nextAction();
                }
                if (action.isEmpty())
                    action = QStringLiteral("(nothing to use)");
                note(action);
                settle();
                noteWindows();
                const double ms = double(clock.nsecsElapsed()) / 1e6;
                if (ms > report_.slowestMs) {
                    report_.slowestMs = ms;
                    report_.slowestAction = action;
                }
                collectAlerts();
                describeStep(QStringLiteral("checks after: ") + action);
                if (fault) {
                    for (FormView* w : visibleWindows()) {
                        if (!before.windows.contains(w))
                            loadedUnderFault_ << w;
                    }
                    checkFault(before, action);
                    site_->remove();
                }
                judgeMessages(action);
                checkAfter(action);
                if (goal)
                    checkGoal(windows.quitRequested());
                if (fault && !over_ && !windows.quitRequested())
                    startGoal(QStringLiteral("after the fault \"%1\"").arg(before.what));
            }
        } catch (const std::exception& e) {
            finding(QStringLiteral("an exception left a handler: %1").arg(QString::fromLocal8Bit(e.what())));
        }
        site_->remove();
        armWatchdog(seed_, report_.actions, QStringLiteral("closing the program"));
        setContext(seed_, report_.actions, QStringLiteral("closing the program"));
        if (!over_ && !crashMode() && titleClosed_ && report_.actions < options_.maxActions && chance(0.5)) {
            note(QStringLiteral("starts the program again"));
            titleClosed_ = false;
            report_.outcome.clear();
            again = true;
        }
    }
    settle();
    // Every window belongs to the manager; one left behind would stay on
    // screen in a real run.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<FormView*>(w) || qobject_cast<QMessageBox*>(w)) {
            finding(QStringLiteral("window %1 outlived the program").arg(w->objectName()));
            delete w;
        }
    }
    disarmWatchdog();
    g_game = nullptr;
    QDir::setCurrent(previous);
    std::snprintf(g_context, sizeof g_context, "pel_soak: crashed between games\n");
    return report_;
}

GameReport playGame(quint64 seed, const QString& dataDir, const PlayerOptions& options)
{
    Game game(seed, dataDir, options);
    return game.run();
}

void noteQtWarning(const QString& message)
{
    if (g_game)
        g_game->qtWarning(message);
}

void installCrashNote()
{
#ifdef PEL_HAS_ASAN
    __sanitizer_set_death_callback(writeContext);
#endif
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS})
        std::signal(sig, onFatalSignal);
}

} // namespace pel::soak
