// The goal-directed player: from any window, the shortest way on to the next
// one (a weapon picked, an attack, the end of the turn, a destination,
// "Zakończ", the messages closed), and strong heroes who spend 30000 points.

#include "game.h"

#include "driver.h"

#include "shell/widgets/formview.h"
#include "datafiles/windownames.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>

namespace pel::soak {

using namespace drive;

namespace {

// The window a player would work in: the one furthest along the game.
FormView* frontWindow()
{
    static const QStringList order{pel::windows::KoniecGry, pel::windows::Wznow,   pel::windows::Fight,
                                   pel::windows::Prefight,  pel::windows::CTsklep, pel::windows::CTmhero,
                                   pel::windows::Main};
    const QList<FormView*> windows = visibleWindows();
    for (const QString& name : order) {
        for (FormView* w : windows) {
            if (w->objectName() == name)
                return w;
        }
    }
    for (FormView* w : windows) {
        if (w->objectName() != pel::windows::Pelmorian && w->objectName() != pel::windows::FHero)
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

} // namespace

// The crash child's heroes: S strong, W weak, one letter a slot; the hero
// of a hand-over file by the digit of his file's name. A slot beyond them,
// opened by a random click, gets a weak hero: a strong one's plan spends
// points the roster's default never gave, and would never reach "Zapisz".
QChar Game::kindOf(const QString& heroFile) const
{
    const int slot = heroFile.mid(4, 1).toInt() - 1;
    return slot >= 0 && slot < options_.heroKinds.size() ? options_.heroKinds[slot] : QLatin1Char('W');
}

QStringList Game::planFor(FormView* window)
{
    const QString name = window->objectName();
    if (!options_.heroKinds.isEmpty()) {
        auto visitor = [](const char* file) {
            QFile f{QLatin1String(file)};
            return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readLine()).trimmed() : QString();
        };
        if (name == pel::windows::CTmhero) {
            if (kindOf(visitor("makehro.cfg")) == QLatin1Char('W'))
                return {QStringLiteral("Imie=Slaby"), QStringLiteral("PLUS_6")};
            return QStringList{QStringLiteral("Imie=Bohater")} + spendEverything();
        }
        if (name == pel::windows::CTsklep && kindOf(visitor("sklep.cfg")) == QLatin1Char('S')) {
            QStringList plan;
            for (int i = 0; i < 9; ++i)
                plan << QStringLiteral("PLUS_%1").arg(i);
            return plan;
        }
        // One item a preparation while the hero has any: each must show in
        // the fight once.
        if (name == pel::windows::Prefight)
            return {QStringLiteral("Przedmioty#0"), QStringLiteral("Uzyj")};
        return {};
    }
    // What the random player typed may be text the files cannot carry.
    if (!strong_) {
        if (name == pel::windows::CTmhero)
            return {QStringLiteral("Imie=Bohater")};
        if (name == pel::windows::Main)
            return {QStringLiteral("ile_punktow=12")};
        return {};
    }
    if (name == pel::windows::Main)
        return {QStringLiteral("ile_punktow=30000")};
    if (name == pel::windows::CTmhero)
        return QStringList{QStringLiteral("Imie=Bohater")} + spendEverything();
    if (name == pel::windows::CTsklep) {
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
    if (name == pel::windows::Main) {
        int marked = 0;
        while (marked < 4) {
            auto* mark = window->findChild<QLabel*>(QStringLiteral("Czygra_%1").arg(marked));
            if (!mark || mark->text() != QLatin1String("+"))
                break;
            ++marked;
        }
        // A marked slot whose creation was closed unsaved is created again
        // first: "Zacznij" refuses to start without its hero.
        for (int i = 0; i < marked && done.isEmpty(); ++i) {
            if (!QFileInfo(QStringLiteral("hero%1.boh").arg(i + 1)).isFile())
                done = clickIf(window, QStringLiteral("GraczM_%1").arg(i));
        }
        if (done.isEmpty() && marked < heroesWanted_ && !options_.heroKinds.isEmpty()) {
            // The starting points of the slot about to be created.
            const QString points = options_.heroKinds[marked] == QLatin1Char('W') ? QStringLiteral("12")
                                                                                 : QStringLiteral("30000");
            const auto* typed = window->findChild<QLineEdit*>(QStringLiteral("ile_punktow"));
            if (typed && typed->text() != points)
                done = doStep(window, QStringLiteral("ile_punktow=") + points);
        }
        if (done.isEmpty() && marked < heroesWanted_)
            done = clickIf(window, QStringLiteral("GraczM_%1").arg(marked));
        if (done.isEmpty())
            done = clickIf(window, QStringLiteral("Start"));
    } else if (name == pel::windows::CTmhero) {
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
                window->close();
                // The title's way back then leads to the roster.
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
    } else if (name == pel::windows::CTsklep) {
        QList<int> open;
        for (int i = 1; i <= 12; ++i) {
            if (usableControl(window, QStringLiteral("w%1").arg(i)))
                open << i;
        }
        if (!open.isEmpty())
            done = clickIf(window, QStringLiteral("w%1").arg(strong_ || !options_.heroKinds.isEmpty()
                                                                  ? open.last()
                                                                  : open[pick(int(open.size()))]));
    } else if (name == pel::windows::KoniecGry) {
        done = clickIf(window, QStringLiteral("Zamknij"));
    } else if (name == pel::windows::Wznow) {
        done = clickIf(window, QStringLiteral("Kontynuuj"));
    } else if (name == pel::windows::Prefight) {
        done = clickIf(window, QStringLiteral("Zakoncz"));
    } else if (name == pel::windows::Fight) {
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
    if (!window) {
        // Only the title is left, after a frame was closed: its way back.
        for (FormView* w : visibleWindows()) {
            if (w->objectName() == pel::windows::Pelmorian) {
                const QString done = clickIf(w, QStringLiteral("Powrot"));
                if (!done.isEmpty())
                    return QStringLiteral("goal: ") + done;
            }
        }
        return QString();
    }
    // A window whose load met the fault may have shut its way on for good;
    // a player closes it and takes the title's way back, which loads it
    // afresh. Only late, so that a step that must finish from its own button
    // is given every chance to.
    if (!gaveUp_ && goalLeft_ < options_.goalBudget / 2 && loadedUnderFault_.contains(window)) {
        gaveUp_ = true;
        setContext(seed_, report_.actions, window->objectName() + QStringLiteral(" closed by its frame"));
        const QString what = window->objectName();
        window->close();
        return QStringLiteral("goal: closes %1 by its frame, loaded under the fault").arg(what);
    }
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
        if (w->objectName() == pel::windows::Fight)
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
    gaveUp_ = false;
}

// The goal is reached when the program ends or a window shows that was not
// on the screen when the goal was set.
void Game::checkGoal(bool quit)
{
    if (!goalActive_)
        return;
    bool reached = quit;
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

} // namespace pel::soak
