#include "player.h"

#include "checks.h"
#include "driver.h"
#include "faults.h"
#include "watchdog.h"

#include "app/registerwindows.h"
#include "combat/monsters.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "heroes/herorecord.h"
#include "dice/kosci.h"
#include "shell/widgets/clicklabel.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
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
#include <memory>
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
    describeStep(what);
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

// Messages that random play on the shipped data set may cause, each for a
// reason of its own; any other message in a run without faults is a finding.
// The random player types awkward text on purpose (see textPieces), so the
// game's refusals of typed text are expected:
const QList<QRegularExpression>& allowedMessages()
{
    static const QList<QRegularExpression> allowed{
        // starting points typed past 16 bits ("99999999999999999999999")
        QRegularExpression(QStringLiteral("^Liczba punktów startowych musi leżeć między -32768 a 32767\\.$")),
        // hero names typed with a comma, with letters the code page lacks
        // (emoji, Greek, Cyrillic, ...), or otherwise unfit for the hero file
        QRegularExpression(QStringLiteral("^Nie zapisano bohatera: imię ")),
        // starting points typed with such letters or a line break: line 2 of
        // makehro.cfg carries the typed text as it stands
        QRegularExpression(QStringLiteral("^Nie zapisano pliku makehro\\.cfg, wiersz 2: tekst zawiera ")),
        // starting points typed at the 16-bit top, and then "Satrapa"'s 4
        // points or a purchase taken back on top of them
        QRegularExpression(QStringLiteral("^Nie zapisano bohatera: \\d+ punktów rozwoju to więcej, niż mieści plik "
                                          "bohatera")),
    };
    return allowed;
}

// Warnings of Qt (and the game's own) that random play may cause.
const QList<QRegularExpression>& allowedWarnings()
{
    static const QList<QRegularExpression> allowed{
        // the soak plays offscreen, mostly on machines without sound
        QRegularExpression(QStringLiteral("^Pelmorian: no audio device, the game stays silent$")),
    };
    return allowed;
}

bool matchesAny(const QList<QRegularExpression>& patterns, const QString& text)
{
    for (const QRegularExpression& p : patterns) {
        if (p.match(text).hasMatch())
            return true;
    }
    return false;
}

class Game;
Game* g_game = nullptr;

class Game {
public:
    Game(quint64 seed, const QString& dataDir, const PlayerOptions& options)
        : seed_(seed), options_(options), choices_(seed), dice_(seed), dataDir_(dataDir)
    {
        strong_ = options_.strongEvery > 0 && seed % quint64(options_.strongEvery) == 0;
        report_.strong = strong_;
        heroesWanted_ = strong_ ? 1 + pick(2) : 1;
    }

    GameReport run();
    void qtWarning(const QString& message) { pendingWarnings_ << message; }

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

    // The goal-directed player: from any window, the shortest way on.
    QString goalAction();
    QStringList planFor(FormView* window);
    QString doStep(FormView* window, const QString& step);
    QString finalStep(FormView* window);
    QString clickIf(FormView* window, const QString& name);
    void startGoal(const QString& why);
    bool atHandOver();
    void checkGoal(bool quit);
    QString gameEnd();

    // One action under a fault, checked once the fault is gone.
    struct FaultCheck {
        QMap<QString, QByteArray> files;
        int errors = 0;
        QList<FormView*> windows;
        QString what;
    };
    void checkFault(const FaultCheck& before, const QString& action);
    void judgeMessages(const QString& action);

    quint64 seed_;
    PlayerOptions options_;
    std::mt19937_64 choices_;
    SoakDice dice_;
    QString dataDir_;
    QTemporaryDir dir_;
    std::unique_ptr<FaultSite> site_;
    GameReport report_;
    QStringList recent_; // the last actions, for a finding's report
    QStringList unbuilt_;
    QStringList newAlerts_; // shown during the action under way
    QStringList pendingWarnings_;
    bool frameClosed_ = false;
    bool titleClosed_ = false;
    bool abandoned_ = false; // a window was given up by its frame, which may leave only the title
    bool over_ = false;

    bool strong_ = false;
    int heroesWanted_ = 1;
    QPointer<FormView> planWindow_;
    QStringList plan_;
    int planPos_ = 0;
    int fightStage_ = 0;
    int refundPos_ = 0;
    bool goalActive_ = false;
    bool capChecked_ = false;
    int goalLeft_ = 0;
    QString goalWhy_;
    QList<FormView*> goalStart_;
};

bool Game::prepareDirectory()
{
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
        abandoned_ = abandoned_ || !titleClosed_;
        w->close();
        return what;
    }

    if (usable.isEmpty())
        return QString();
    const auto& [window, controls] = usable[pick(int(usable.size()))];
    return act(window, controls[pick(int(controls.size()))]);
}

// --- The goal-directed player ---------------------------------------------

// The window a player would work in: the one furthest along the game.
FormView* frontWindow()
{
    static const QStringList order{QStringLiteral("Fight"), QStringLiteral("Prefight"), QStringLiteral("CTsklep"),
                                   QStringLiteral("CTmhero"), QStringLiteral("Main")};
    const QList<FormView*> windows = visibleWindows();
    for (const QString& name : order) {
        for (FormView* w : windows) {
            if (w->objectName() == name)
                return w;
        }
    }
    for (FormView* w : windows) {
        if (w->objectName() != QLatin1String("Pelmorian") && w->objectName() != QLatin1String("FHero"))
            return w;
    }
    return nullptr;
}

QWidget* usableControl(FormView* window, const QString& name)
{
    auto* control = window->findChild<QWidget*>(name);
    return control && isActionable(control, window) ? control : nullptr;
}

// Strong heroes: the statistics to their tops, every weapon, spell and item.
QStringList spendEverything()
{
    QStringList plan;
    for (int round = 0; round < 12; ++round) {
        for (int i = 0; i < 7; ++i)
            plan << QStringLiteral("PLUS_%1").arg(i);
    }
    for (int row = 1; row < 10; ++row) {
        plan << QStringLiteral("LBronww#%1").arg(row) << QStringLiteral("Kupww");
        plan << QStringLiteral("Lbronss#%1").arg(row) << QStringLiteral("Kupss");
    }
    for (int i = 0; i < 10; ++i)
        plan << QStringLiteral("Czarn_%1").arg(i);
    for (int i = 0; i < 4; ++i)
        plan << QStringLiteral("Spec_%1").arg(i);
    for (int i = 0; i < 5; ++i)
        plan << QStringLiteral("PLUS_7") << QStringLiteral("PLUS_8");
    return plan;
}

QStringList Game::planFor(FormView* window)
{
    const QString name = window->objectName();
    // What the random player typed may be text the files cannot carry.
    if (!strong_) {
        if (name == QLatin1String("CTmhero"))
            return {QStringLiteral("Imie=Bohater")};
        if (name == QLatin1String("Main"))
            return {QStringLiteral("ile_punktow=12")};
        return {};
    }
    if (name == QLatin1String("Main"))
        return {QStringLiteral("ile_punktow=30000")};
    if (name == QLatin1String("CTmhero"))
        return QStringList{QStringLiteral("Imie=Bohater")} + spendEverything();
    if (name == QLatin1String("CTsklep")) {
        QStringList plan;
        for (int i = 0; i < 9; ++i)
            plan << QStringLiteral("PLUS_%1").arg(i);
        return plan;
    }
    return {};
}

QString Game::clickIf(FormView* window, const QString& name)
{
    QWidget* control = usableControl(window, name);
    return control ? act(window, control) : QString();
}

// One step of a plan: "name" clicks, "name#row" picks a row (-1: the last),
// "name=text" types over a text box. Empty when the control is not usable.
QString Game::doStep(FormView* window, const QString& step)
{
    if (const qsizetype eq = step.indexOf(QLatin1Char('=')); eq > 0) {
        auto* edit = qobject_cast<QLineEdit*>(usableControl(window, step.left(eq)));
        if (!edit)
            return QString();
        setContext(seed_, report_.actions, window->objectName() + QLatin1Char('.') + step);
        edit->selectAll();
        edit->insert(step.mid(eq + 1));
        return window->objectName() + QLatin1Char('.') + step.left(eq) + QStringLiteral(" types \"%1\" over")
                                                                        .arg(step.mid(eq + 1));
    }
    if (const qsizetype hash = step.indexOf(QLatin1Char('#')); hash > 0) {
        QWidget* control = usableControl(window, step.left(hash));
        auto* list = qobject_cast<QListWidget*>(control);
        auto* combo = qobject_cast<QComboBox*>(control);
        const int count = list ? list->count() : combo ? combo->count() : 0;
        int row = step.mid(hash + 1).toInt();
        if (row < 0)
            row = count + row;
        if (row < 0 || row >= count)
            return QString();
        const QString what = window->objectName() + QLatin1Char('.') + control->objectName()
                             + QStringLiteral(" picks row %1").arg(row);
        setContext(seed_, report_.actions, what);
        if (list) {
            list->setCurrentRow(row);
        } else {
            combo->setCurrentIndex(row);
            emit combo->activated(row);
        }
        return what;
    }
    return clickIf(window, step);
}

QString Game::finalStep(FormView* window)
{
    const QString name = window->objectName();
    QString done;
    if (name == QLatin1String("Main")) {
        int marked = 0;
        while (marked < 4) {
            auto* mark = window->findChild<QLabel*>(QStringLiteral("Czygra_%1").arg(marked));
            if (!mark || mark->text() != QLatin1String("+"))
                break;
            ++marked;
        }
        if (marked < heroesWanted_)
            done = clickIf(window, QStringLiteral("GraczM_%1").arg(marked));
        if (done.isEmpty())
            done = clickIf(window, QStringLiteral("Start"));
    } else if (name == QLatin1String("CTmhero")) {
        // "Zapisz" does nothing while the points are below 0 (negative
        // starting points typed, or "Satrapa"'s bonus taken back): take
        // purchases back first. Typed starting points below 0 may leave no
        // way but the frame's close button, which the game allows.
        const auto* points = window->findChild<QLabel*>(QStringLiteral("Ile_jeszcze"));
        if (points && points->text().toInt() < 0) {
            static const QStringList refunds = [] {
                QStringList r;
                for (int round = 0; round < 12; ++round) {
                    for (int i = 0; i < 9; ++i)
                        r << QStringLiteral("MINUS_%1").arg(i);
                }
                for (int row = 1; row < 10; ++row) {
                    r << QStringLiteral("LBronww#%1").arg(row) << QStringLiteral("Sprzedajww");
                    r << QStringLiteral("Lbronss#%1").arg(row) << QStringLiteral("Sprzedajss");
                }
                return r << QStringLiteral("klasa_5");
            }();
            while (done.isEmpty() && refundPos_ < refunds.size())
                done = doStep(window, refunds[refundPos_++]);
            if (done.isEmpty()) {
                setContext(seed_, report_.actions, QStringLiteral("CTmhero closed by its frame"));
                abandoned_ = true;
                window->close();
                return QStringLiteral("CTmhero closed by its frame (points below 0 after every refund)");
            }
        } else if (points && points->text().toInt() > 32767) {
            // More than the hero file holds: spend some.
            static const QStringList spending = spendEverything();
            while (done.isEmpty() && refundPos_ < spending.size())
                done = doStep(window, spending[refundPos_++]);
        } else {
            done = clickIf(window, QStringLiteral("Save"));
        }
    } else if (name == QLatin1String("CTsklep")) {
        QList<int> open;
        for (int i = 1; i <= 12; ++i) {
            if (usableControl(window, QStringLiteral("w%1").arg(i)))
                open << i;
        }
        if (!open.isEmpty())
            done = clickIf(window, QStringLiteral("w%1").arg(strong_ ? open.last() : open[pick(int(open.size()))]));
    } else if (name == QLatin1String("Prefight")) {
        done = clickIf(window, QStringLiteral("Zakoncz"));
    } else if (name == QLatin1String("Fight")) {
        for (const char* control : {"CloseDMG", "CloseZad"}) {
            if (done.isEmpty())
                done = clickIf(window, QLatin1String(control));
        }
        // A turn: the last weapon of the list (the best ranged one a hero
        // owns), an attack, the weapon in the middle (the best melee one of
        // a hero who owns them all), an attack, the end of the turn.
        auto* weapons = qobject_cast<QComboBox*>(usableControl(window, QStringLiteral("Bron")));
        const int count = weapons ? weapons->count() : 0;
        for (int tries = 0; done.isEmpty() && tries < 5; ++tries) {
            const int stage = fightStage_;
            fightStage_ = (fightStage_ + 1) % 5;
            if (stage == 0 && count > 0)
                done = doStep(window, QStringLiteral("Bron#-1"));
            else if (stage == 2 && count > 1)
                done = doStep(window, QStringLiteral("Bron#%1").arg(count / 2 - 1 + count % 2 * pick(2)));
            else if (stage == 1 || stage == 3)
                done = clickIf(window, QStringLiteral("Atak"));
            else if (stage == 4)
                done = clickIf(window, QStringLiteral("NastTura"));
        }
    }
    if (done.isEmpty()) {
        // Nothing on the way on: whatever else the window offers, but not
        // the hero sheet, which leads nowhere.
        QList<QWidget*> controls = actionableControls(window);
        controls.removeIf([](QWidget* c) { return c->objectName() == QLatin1String("Heroshow"); });
        if (!controls.isEmpty())
            done = act(window, controls[pick(int(controls.size()))]);
    }
    return done;
}

QString Game::goalAction()
{
    const QList<QMessageBox*> alerts = visibleAlerts();
    if (!alerts.isEmpty()) {
        QMessageBox* box = alerts.first();
        setContext(seed_, report_.actions, QStringLiteral("closing a message"));
        const QString text = box->text();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->close();
        return QStringLiteral("goal: closes the message \"%1\"").arg(text);
    }
    FormView* window = frontWindow();
    if (!window)
        return QString();
    if (planWindow_ != window) {
        planWindow_ = window;
        plan_ = planFor(window);
        planPos_ = 0;
        fightStage_ = 0;
        refundPos_ = 0;
    }
    while (planPos_ < plan_.size()) {
        const QString done = doStep(window, plan_[planPos_++]);
        if (!done.isEmpty())
            return QStringLiteral("goal: ") + done;
    }
    const QString done = finalStep(window);
    return done.isEmpty() ? QString() : QStringLiteral("goal: ") + done;
}

// A fight whose next step ends it: the group or the hero is beaten, so
// "Atakuj !" is off, and "Następna Tura" or the pop-up's OK settles it.
bool Game::atHandOver()
{
    for (FormView* w : visibleWindows()) {
        if (w->objectName() == QLatin1String("Fight"))
            return !usableControl(w, QStringLiteral("Atak"));
    }
    return false;
}

void Game::startGoal(const QString& why)
{
    goalActive_ = true;
    goalLeft_ = options_.goalBudget;
    goalWhy_ = why;
    goalStart_ = visibleWindows();
    planWindow_ = nullptr;
}

// The goal is reached when the program ends or a window shows that was not
// on the screen when the goal was set.
void Game::checkGoal(bool quit)
{
    if (!goalActive_)
        return;
    bool reached = quit || abandoned_;
    for (FormView* w : visibleWindows()) {
        if (!goalStart_.contains(w))
            reached = true;
    }
    if (reached) {
        goalActive_ = false;
        return;
    }
    if (--goalLeft_ <= 0) {
        goalActive_ = false;
        QStringList shown;
        for (FormView* w : visibleWindows())
            shown << w->objectName();
        finding(QStringLiteral("dead end: %1, %2 actions of the goal-directed player did not reach another window "
                               "(on screen: %3)")
                    .arg(goalWhy_)
                    .arg(options_.goalBudget)
                    .arg(shown.join(QLatin1Char(','))));
    }
}

// --- Checks ---------------------------------------------------------------

void Game::checkAfter(const QString& action)
{
    const QStringList broken = checkWorkingFiles();
    for (const QString& b : broken)
        finding(b + QStringLiteral(" (after: ") + action + QLatin1Char(')'));
    for (const QString& t : leftTemporaries())
        finding(QStringLiteral("a temporary file was left behind: %1 (after: %2)").arg(t, action));
    for (const QString& name : site_->openedOutside())
        finding(QStringLiteral("a file outside the game folder was opened: %1 (after: %2)").arg(name, action));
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
    if (DataError::raisedSoFar() > before.errors && visibleAlerts().isEmpty() && newAlerts_.isEmpty())
        finding(QStringLiteral("a file could not be read or written, and the player got no message") + where);
    if (site_->picturesBroken() && newAlerts_.isEmpty()) {
        for (FormView* w : visibleWindows()) {
            const QString name = w->objectName();
            if (!before.windows.contains(w)
                && (name == QLatin1String("Prefight") || name == QLatin1String("Fight"))) {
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
        if (!matchesAny(allowedMessages(), text))
            finding(QStringLiteral("a message random play should not cause: \"%1\" (after: %2)").arg(text, action));
    }
    for (const QString& text : warnings) {
        if (!matchesAny(allowedWarnings(), text))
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
        const QString monster = LoadFightCfg().Monster.Name;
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
    const int cap = strong_ ? options_.strongMaxActions : options_.maxActions;
    QList<QMessageBox*> seen; // each message is counted once
    {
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
            // A window given up by its frame's close button leaves only the
            // title (and whatever it had opened): by design, only closing the
            // title remains then.
            if (abandoned_)
                report_.outcome = QStringLiteral("closed");
            else if (!unbuilt_.isEmpty())
                report_.outcome = QStringLiteral("unbuilt ") + unbuilt_.join(QLatin1Char(','));
            else
                finding(QStringLiteral("no window left that a player can use"));
            return false;
        };
        try {
            armWatchdog(seed_, 0, QStringLiteral("start-up"));
            setContext(seed_, 0, QStringLiteral("start-up"));
            windows.load(QStringLiteral("Starter"));
            settle();
            collectAlerts();
            judgeMessages(QStringLiteral("start-up"));
            checkAfter(QStringLiteral("start-up"));
            QElapsedTimer clock;
            while (!over_ && stillPlayable()) {
                if (windows.quitRequested()) {
                    report_.outcome = gameEnd();
                    break;
                }
                if (report_.actions >= cap && !goalActive_) {
                    // A game stopped by the cap must not hide a dead end.
                    if (capChecked_ || abandoned_) {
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
                    const auto kind = FaultKind(pick(kFaultKinds));
                    ++report_.faults[faultName(kind)];
                    before.what = site_->inject(kind, [this](int n) { return pick(n); });
                    note(QStringLiteral("fault: ") + before.what);
                }
                describeCircumstances((fault ? QStringLiteral("under the fault: %1; ").arg(before.what) : QString())
                                      + QStringLiteral("last actions: ") + recent_.join(QStringLiteral(" | ")));
                // Under a fault, half the actions go straight for the next
                // window: the writes that hand over to it are where a fault
                // does harm.
                const QString action = goal || strong_ || (fault && chance(0.5)) ? goalAction() : nextAction();
                note(action);
                settle();
                for (FormView* w : visibleWindows()) {
                    if (!report_.windowsSeen.contains(w->objectName()))
                        report_.windowsSeen << w->objectName();
                }
                const double ms = double(clock.nsecsElapsed()) / 1e6;
                if (ms > report_.slowestMs) {
                    report_.slowestMs = ms;
                    report_.slowestAction = action;
                }
                collectAlerts();
                describeStep(QStringLiteral("checks after: ") + action);
                if (fault) {
                    checkFault(before, action);
                    site_->remove();
                }
                judgeMessages(action);
                checkAfter(action);
                if (goal)
                    checkGoal(windows.quitRequested());
                if (fault && !over_ && !abandoned_ && !windows.quitRequested())
                    startGoal(QStringLiteral("after the fault \"%1\"").arg(before.what));
            }
        } catch (const std::exception& e) {
            finding(QStringLiteral("an exception left a handler: %1").arg(QString::fromLocal8Bit(e.what())));
        }
        site_->remove();
        armWatchdog(seed_, report_.actions, QStringLiteral("closing the program"));
        setContext(seed_, report_.actions, QStringLiteral("closing the program"));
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

} // namespace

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
