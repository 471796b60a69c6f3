// The crash soak's child: one run of the real windows in a folder shared
// with the runs before it, which were killed, or closed by their title.
// After every action the folder is judged against the ledger (ledger.h);
// at start-up the game in play must be offered, and a finished one must
// not; a window in play closed by its frame and brought back by the title's
// "Wróć do gry", or reopened by "Kontynuuj" after a kill between two
// actions, must be the window as it was left.

#include "game.h"

#include "driver.h"
#include "shimcontrol.h"

#include "datafiles/dataerror.h"
#include "heroes/herorecord.h"
#include "shell/widgets/formview.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace pel::soak {

using namespace drive;

namespace {

// The soak's own writes in the folder are no calls of the game's.
struct ShimQuiet {
    ShimQuiet() { shimControl("quiet", 1); }
    ~ShimQuiet() { shimControl("quiet", 0); }
};

const QStringList kInPlay{QStringLiteral("Fight"), QStringLiteral("Prefight"), QStringLiteral("CTsklep")};

FormView* windowInPlay()
{
    for (const QString& name : kInPlay) {
        for (FormView* w : visibleWindows()) {
            if (w->objectName() == name)
                return w;
        }
    }
    return nullptr;
}

// Every named control of a window as a player sees it: shown or not, usable
// or not, its caption, entries and pick. Pictures are left out; the names
// beside them tell the same.
QString describeWindow(FormView* view)
{
    QStringList lines;
    const auto children = view->findChildren<QWidget*>();
    for (QWidget* w : children) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || w->window() != view)
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text() + (button->isCheckable() ? (button->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]")) : QString());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            text = edit->text();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            text = plain->toPlainText();
        else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            text = items.join(QLatin1Char('|')) + QStringLiteral(" @%1").arg(combo->currentIndex());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->item(i)->text();
            // The row a player last clicked is no value of the game.
            text = items.join(QLatin1Char('|'));
        } else {
            continue;
        }
        lines << QStringLiteral("%1%2%3 %4")
                     .arg(name, w->isVisibleTo(view) ? QString() : QStringLiteral(" (hidden)"),
                          w->isEnabled() ? QString() : QStringLiteral(" (off)"), text.simplified());
    }
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

// The first few lines in which two descriptions differ.
QString differences(const QString& before, const QString& after)
{
    const QStringList a = before.split(QLatin1Char('\n'));
    const QStringList b = after.split(QLatin1Char('\n'));
    QStringList out;
    for (const QString& line : a) {
        if (!b.contains(line))
            out << QStringLiteral("was \"%1\"").arg(line);
        if (out.size() >= 6)
            break;
    }
    for (const QString& line : b) {
        if (out.size() >= 12)
            break;
        if (!a.contains(line))
            out << QStringLiteral("is \"%1\"").arg(line);
    }
    return out.join(QStringLiteral("; "));
}

} // namespace

void Game::crashStartup()
{
    // The ledger of the runs before; none in a fresh folder.
    ledger_ = Ledger();
    // The shop keeps its purchases only when the hero leaves it: taken up
    // again, it gives back what was bought and shows the same offer. The
    // preparation and the fight come back as they were left.
    if (ledger_.load(options_.ledger) && options_.compareWindow
        && (ledger_.window == QLatin1String("Fight") || ledger_.window == QLatin1String("Prefight"))) {
        expectedWindow_ = ledger_.window;
        expectedControls_ = ledger_.controls;
    }
}

void Game::giveItems()
{
    // The board game gives heroes items that the program only uses: the
    // poisoned fish, the snuff and immortality, two of each, to every hero
    // saved before the start, so that the preparation has items to use.
    if (ledger_.started)
        return;
    const ShimQuiet quiet;
    for (int i = 1; i <= 4; ++i) {
        const QString name = QStringLiteral("hero%1.boh").arg(i);
        if (!QFileInfo::exists(name))
            continue;
        try {
            HeroRecord hero = Player_Load(name);
            if (hero.Items[0] || hero.Items[4] || hero.Items[7])
                continue;
            hero.Items[0] = hero.Items[4] = hero.Items[7] = 2;
            Player_Save(name, hero);
        } catch (const DataError&) {
        }
    }
}

void Game::crashCheck(const QString& action)
{
    giveItems();
    const Observed now = observeFolder(QDir::currentPath());
    const bool wasStarted = ledger_.started, wasOver = ledger_.over;
    const Verdict v = judge(ledger_, now, QStringLiteral("monsters.cfg"));
    // The parent learns which renames and unlinks each step made, to kill
    // the game before each of them in a later run.
    const long entries = shimControl("entries", 0);
    if (!v.step.isEmpty()) {
        ++report_.steps[v.step];
        note(QStringLiteral("step: ") + v.step);
        std::printf("@step %ld %ld %s\n", lastEntries_, entries, v.step.toUtf8().constData());
        std::fflush(stdout);
    }
    lastEntries_ = entries;
    for (const QString& f : v.findings)
        finding(f + QStringLiteral(" (after: ") + action + QLatin1Char(')'));

    bool question = false, roster = false;
    for (FormView* w : visibleWindows()) {
        question = question || w->objectName() == QLatin1String("Wznow");
        roster = roster || w->objectName() == QLatin1String("Main");
    }
    if (action == QLatin1String("start-up")) {
        // What the start offers: the game in play, never a finished one.
        if (ledger_.over && question)
            finding(QStringLiteral("the finished game (%1) is offered again at start-up").arg(ledger_.overHow));
        else if (ledger_.started && !ledger_.over && !question)
            finding(QStringLiteral("the start refused the folder: the game in play (%1) was not offered")
                        .arg(now.wznow ? now.wznow->Window : QStringLiteral("no record")));
    } else if (wasStarted && !wasOver && !ledger_.over && roster && !question) {
        finding(QStringLiteral("the roster is back in the middle of the game (after: %1)").arg(action));
    }
    if (ledger_.over)
        report_.over = true;

    FormView* inPlay = windowInPlay();
    const QString name = inPlay ? inPlay->objectName() : QString();
    const QString controls = inPlay ? describeWindow(inPlay) : QString();
    // Taken up after a kill between two actions: as it was left.
    if (!expectedWindow_.isEmpty() && inPlay) {
        if (name == expectedWindow_ && controls != expectedControls_)
            finding(QStringLiteral("%1 came back after the kill other than it was left: %2 (after: %3)")
                        .arg(name, differences(expectedControls_, controls), action));
        expectedWindow_.clear();
    }
    ledger_.window = name;
    ledger_.controls = controls;
    if (!ledger_.save(options_.ledger))
        finding(QStringLiteral("the ledger cannot be written in %1").arg(options_.ledger));
    if (!options_.record.isEmpty()) {
        const ShimQuiet quiet;
        recordStep(action);
    }
    if (options_.dieAfterAction > 0 && report_.actions == options_.dieAfterAction) {
        std::fflush(stdout);
        ::kill(::getpid(), SIGKILL);
    }
}

// The window in play closed by its frame, and brought back by the title's
// "Wróć do gry": the fight and the preparation as they were left; the
// shop, which gives back what was bought and not yet taken away, is only
// closed and brought back.
QString Game::crashFrameClose()
{
    if (!visibleAlerts().isEmpty())
        return QString();
    FormView* window = windowInPlay();
    if (!window)
        return QString();
    const QString name = window->objectName();
    const QString before = describeWindow(window);
    setContext(seed_, report_.actions, name + QStringLiteral(" closed by its frame, and back"));
    window->close();
    settle();
    ++report_.frameCloses;
    FormView* title = nullptr;
    for (FormView* w : visibleWindows()) {
        if (w->objectName() == QLatin1String("Pelmorian"))
            title = w;
    }
    auto* back = title ? title->findChild<QWidget*>(QStringLiteral("Powrot")) : nullptr;
    if (!back || !isActionable(back, title)) {
        finding(QStringLiteral("%1 was closed by its frame, and the title offers no way back").arg(name));
        return name + QStringLiteral(" closed by its frame");
    }
    act(title, back);
    settle();
    FormView* again = windowInPlay();
    if (!again || again->objectName() != name) {
        finding(QStringLiteral("%1 was closed by its frame, and \"Wróć do gry\" brought back %2")
                    .arg(name, again ? again->objectName() : QStringLiteral("nothing")));
    } else if (name != QLatin1String("CTsklep")) {
        const QString after = describeWindow(again);
        if (after != before)
            finding(QStringLiteral("%1 closed by its frame came back other than it was left: %2")
                        .arg(name, differences(before, after)));
    }
    return name + QStringLiteral(" closed by its frame, and back by \"Wróć do gry\"");
}

} // namespace pel::soak
