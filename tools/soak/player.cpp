#include "player.h"

#include "checks.h"
#include "driver.h"

#include "app/registerwindows.h"
#include "dice/kosci.h"
#include "shell/widgets/clicklabel.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

using namespace drive;

// What a crash report adds: the game's seed and the action under way. Kept
// as plain bytes, since a signal handler may not allocate.
char g_context[1024] = "pel_soak: no game running\n";

void setContext(quint64 seed, int action, const QString& what)
{
    std::snprintf(g_context, sizeof g_context,
                  "pel_soak: crashed in the game of seed %llu at action %d (%s)\n"
                  "pel_soak: replay with: pel_soak --seed %llu --games 1 --trace\n",
                  static_cast<unsigned long long>(seed), action, what.toUtf8().left(600).constData(),
                  static_cast<unsigned long long>(seed));
}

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

// The dice of one game. Reseeding from the clock, as the windows do when
// they load, would make a finding unrepeatable, so it is ignored.
class SoakDice final : public RandomSource {
public:
    explicit SoakDice(quint64 seed) : engine_(std::uint32_t(seed ^ (seed >> 32) ^ 0x5eedd1ceu)) {}
    float next() override { return float(engine_() >> 8) * (1.0f / 16777216.0f); }
    void reseed(float) override {}

private:
    std::mt19937 engine_;
};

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

class Game {
public:
    Game(quint64 seed, const QString& dataDir, const PlayerOptions& options)
        : seed_(seed), options_(options), choices_(seed), dice_(seed), dataDir_(dataDir)
    {
    }

    GameReport run();

private:
    int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(choices_)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(choices_) < p; }
    bool prepareDirectory();
    QString nextAction();
    QString act(FormView* window, QWidget* control);
    QString typeInto(QLineEdit* edit);
    QString randomText();
    void checkAfter(const QString& action);
    void finding(const QString& what);
    void note(const QString& action);

    quint64 seed_;
    PlayerOptions options_;
    std::mt19937_64 choices_;
    SoakDice dice_;
    QString dataDir_;
    QTemporaryDir dir_;
    GameReport report_;
    QStringList recent_; // the last actions, for a finding's report
    QStringList unbuilt_;
    bool frameClosed_ = false;
    bool titleClosed_ = false;
    bool over_ = false;
};

bool Game::prepareDirectory()
{
    return dir_.isValid() && stageDataSet(dataDir_, dir_.path()) && QDir::setCurrent(dir_.path());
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
        titleClosed_ = w->objectName() == QLatin1String("Pelmorian");
        w->close();
        return what;
    }

    if (usable.isEmpty())
        return QString();
    const auto& [window, controls] = usable[pick(int(usable.size()))];
    return act(window, controls[pick(int(controls.size()))]);
}

void Game::checkAfter(const QString& action)
{
    const QStringList broken = checkWorkingFiles();
    for (const QString& b : broken)
        finding(b + QStringLiteral(" (after: ") + action + QLatin1Char(')'));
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
    const ScopedGenerator generator(dice_);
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
            setContext(seed_, 0, QStringLiteral("start-up"));
            windows.load(QStringLiteral("Starter"));
            settle();
            // A question at start-up may be answered by the first action.
            noteWindows();
            collectAlerts();
            checkAfter(QStringLiteral("start-up"));
            QElapsedTimer clock;
            while (!over_ && stillPlayable()) {
                if (windows.quitRequested()) {
                    report_.outcome = titleClosed_ ? QStringLiteral("title closed") : QStringLiteral("game over");
                    break;
                }
                if (report_.actions >= options_.maxActions) {
                    report_.outcome = QStringLiteral("cap");
                    break;
                }
                frameClosed_ = false;
                ++report_.actions;
                clock.start();
                const QString action = nextAction();
                note(action);
                settle();
                noteWindows();
                const double ms = double(clock.nsecsElapsed()) / 1e6;
                if (ms > report_.slowestMs) {
                    report_.slowestMs = ms;
                    report_.slowestAction = action;
                }
                collectAlerts();
                checkAfter(action);
            }
        } catch (const std::exception& e) {
            finding(QStringLiteral("an exception left a handler: %1").arg(QString::fromLocal8Bit(e.what())));
        }
        setContext(seed_, report_.actions, QStringLiteral("closing the program"));
        if (!over_ && titleClosed_ && report_.actions < options_.maxActions && chance(0.5)) {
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
    QDir::setCurrent(previous);
    std::snprintf(g_context, sizeof g_context, "pel_soak: crashed between games\n");
    return report_;
}

} // namespace

GameReport playGame(quint64 seed, const QString& dataDir, const PlayerOptions& options)
{
    Game game(seed, dataDir, options);
    return game.run();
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
