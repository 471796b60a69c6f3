#pragma once

// Plays the real program offscreen the way a player does: every window of
// the game registered, started as main() starts it, in a temporary working
// folder holding the generated data set, with dice scripted roll by roll.
// Controls are found by objectName in whichever shown window holds them and
// used only when a player could use them: visible and enabled.

#include "app/registerwindows.h"
#include "app/startup.h"
#include "heroes/herorecord.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "testsupport.h"
#include "datafiles/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace pel::test {

// A hero as creation writes him before any purchase.
inline HeroRecord created(const QString& name, const QString& heroClass, qint16 points)
{
    HeroRecord h;
    h.Imie = name;
    h.Points = points;
    h.HeroClass = heroClass;
    h.CurEndurance = 12;
    h.CurMagic = 2;
    h.StatLevel = {1, 1, 1, 1, 1, 1, 1};
    h.StatValue = {12, 0, 2, 6, 1};
    h.DamageMod = {1, 4, 1, 0};
    h.Lives = 1;
    h.OwnedWW[0] = true;
    h.OwnedSS[0] = true;
    if (heroClass == QStringLiteral("Wojownik"))
        h.PercentWW.fill(45);
    if (heroClass == QStringLiteral("Strzelec"))
        h.PercentSS.fill(55);
    h.TurnNumber = 1;
    return h;
}


class Game {
    std::unique_ptr<WorkingDir> ownDir_;
    std::unique_ptr<QtWindowManager> program_ = std::make_unique<QtWindowManager>();

public:
    WorkingDir& dir;
    ScriptedRandom dice;
    QtWindowManager& windows;

    Game() : ownDir_(std::make_unique<WorkingDir>()), dir(*ownDir_), windows(*program_)
    {
        dir.copyGameDataSet();
        start();
    }
    // The next run of the program, in the folder an earlier run left behind
    // (which must outlive this one).
    explicit Game(const Game& earlier) : dir(earlier.dir), windows(*program_) { start(); }
    ~Game() { settle(); }
    Game& operator=(const Game&) = delete;

    // Queues the generator value that makes the next Kosci::RollRange(low,
    // high) come out as `value`.
    void roll(int value, int low, int high)
    {
        if (value < std::min(low, high) || value > std::max(low, high))
            qFatal("roll %d lies outside %d..%d", value, low, high);
        dice.push(high == low ? 0.0f : std::max(0.0f, (float(value - low) - 0.25f) / float(high - low)));
    }
    void rolls(std::initializer_list<int> values, int low, int high)
    {
        for (const int v : values)
            roll(v, low, high);
    }

    // The windows a player sees now, the title behind them left out.
    QStringList shown() const
    {
        QStringList names;
        for (const QString& name : kWindows) {
            const FormView* v = windows.view(name);
            if (v && v->isVisible() && name != pel::windows::Pelmorian)
                names << name;
        }
        return names;
    }
    FormView* view(const QString& window) const { return windows.view(window); }

    // The one control of that name in a shown window; nullptr (and a
    // warning) when there is none or more than one.
    template <class W = QWidget> W* find(const QString& control) const
    {
        QList<W*> hits;
        for (const QString& name : kWindows) {
            const FormView* v = windows.view(name);
            if (!v || !v->isVisible() || v->isUnloaded())
                continue;
            // The title owns the other windows: only a window's own controls count.
            const auto found = v->findChildren<W*>(control);
            for (W* w : found) {
                if (w->window() == v)
                    hits << w;
            }
        }
        if (hits.size() != 1)
            qWarning("%lld controls %s in the shown windows", qlonglong(hits.size()), qPrintable(control));
        return hits.size() == 1 ? hits.front() : nullptr;
    }

    // A mouse click on a button, an option button or a clickable label.
    [[nodiscard]] bool click(const QString& control)
    {
        QWidget* w = usable(control);
        if (!w)
            return false;
        if (auto* option = qobject_cast<QRadioButton*>(w))
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        settle();
        return true;
    }

    // Picks the entry reading `entry`: a list row by mouse, a combo box entry
    // by the arrow keys (each step is a pick, as for a player).
    [[nodiscard]] bool pick(const QString& control, const QString& entry)
    {
        QWidget* w = usable(control);
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            const auto items = list->findItems(entry, Qt::MatchExactly);
            if (items.size() != 1)
                return warn(control, entry);
            list->scrollToItem(items.front());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            const int row = combo->findText(entry, Qt::MatchExactly);
            if (row < 0)
                return warn(control, entry);
            combo->setFocus();
            while (combo->currentIndex() != row) {
                const int before = combo->currentIndex();
                QTest::keyClick(combo, before < row ? Qt::Key_Down : Qt::Key_Up);
                if (combo->currentIndex() == before)
                    return warn(control, entry);
            }
        } else {
            return w ? warn(control, entry) : false;
        }
        settle();
        return true;
    }

    // The click that should end the program, made while the program's event
    // loop runs as under main(). Returns the loop's exit code: 0 for a clean
    // end, -1 when the click could not be made, -2 when the loop kept going.
    [[nodiscard]] int clickToExit(const QString& control)
    {
        return toExit([&] { return click(control); });
    }
    // The same for the close box of a window's frame.
    [[nodiscard]] int closeToExit(const QString& window)
    {
        return toExit([&] {
            FormView* v = windows.view(window);
            return v && v->isVisible() && v->close();
        });
    }

    // A player's steps in order: "name" clicks, "name=entry" picks.
    [[nodiscard]] bool play(const QStringList& steps)
    {
        for (const QString& step : steps) {
            const qsizetype eq = step.indexOf(QLatin1Char('='));
            if (!(eq < 0 ? click(step) : pick(step.left(eq), step.mid(eq + 1)))) {
                qWarning("step %s failed", qPrintable(step));
                return false;
            }
        }
        return true;
    }

    // Replaces the text of a text box by typing, key by key.
    [[nodiscard]] bool type(const QString& control, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(usable(control));
        if (!edit || edit->isReadOnly())
            return false;
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        settle();
        return edit->text() == text;
    }

    // What a control shows: a caption, a box's text, a combo box's entry.
    QString text(const QString& control) const
    {
        const QWidget* w = find(control);
        if (const auto* l = qobject_cast<const QLabel*>(w))
            return l->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            return b->text();
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            return e->text();
        if (const auto* c = qobject_cast<const QComboBox*>(w))
            return c->currentText();
        if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
            return t->toPlainText();
        return QStringLiteral("<no %1>").arg(control);
    }
    QStringList entries(const QString& control) const
    {
        QStringList texts;
        if (const auto* c = find<QComboBox>(control)) {
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        }
        return texts;
    }
    // The rows of a list box.
    QStringList rows(const QString& control) const
    {
        QStringList texts;
        if (const auto* l = find<QListWidget>(control)) {
            for (int i = 0; i < l->count(); ++i)
                texts << l->item(i)->text();
        }
        return texts;
    }
    bool visible(const QString& control) const
    {
        const QWidget* w = find(control);
        return w && w->isVisible();
    }
    bool enabled(const QString& control) const
    {
        const QWidget* w = find(control);
        return w && w->isEnabled();
    }

    QByteArray file(const QString& name) const { return dir.read(name); }

    // Messages about broken data on the screen now: none in a sound game.
    static QStringList alerts()
    {
        QStringList texts;
        const auto boxes = QApplication::allWidgets();
        for (const QWidget* w : boxes) {
            if (const auto* box = qobject_cast<const QMessageBox*>(w); box && box->isVisible())
                texts << box->text();
        }
        return texts;
    }
    // Every window of the program that still exists, shown or not.
    static int windowsLeft()
    {
        const auto all = QApplication::allWidgets();
        return int(std::count_if(all.cbegin(), all.cend(), [](const QWidget* w) { return qobject_cast<const FormView*>(w); }));
    }

    // Windows unloaded by a handler go at the next turn of the event loop.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    // Both timers go with this call: one left waiting would end a later
    // test's event loop with the code of this one.
    int toExit(const std::function<bool()>& action)
    {
        bool done = false;
        QTimer act, limit;
        act.setSingleShot(true);
        limit.setSingleShot(true);
        QObject::connect(&act, &QTimer::timeout, qApp, [&] { done = action(); });
        QObject::connect(&limit, &QTimer::timeout, qApp, [&] { QCoreApplication::exit(done ? -2 : -1); });
        act.start(0);
        limit.start(2000);
        const int code = QApplication::exec();
        settle();
        return done ? code : -1;
    }

    void start()
    {
        // As main() has it: only the program's own end stops the event loop.
        QApplication::setQuitOnLastWindowClosed(false);
        registerWindows(windows);
        settlePlayFolder();
        windows.load(pel::windows::Starter);
        settle();
    }

    static inline const QStringList kWindows{
        pel::windows::Pelmorian, pel::windows::Main,     pel::windows::CTmhero, pel::windows::CTsklep,
        pel::windows::FHero,     pel::windows::Prefight, pel::windows::Fight,   pel::windows::Wznow,
        pel::windows::KoniecGry,
    };

    QWidget* usable(const QString& control) const
    {
        QWidget* w = find(control);
        if (w && !(w->isVisible() && w->isEnabled())) {
            qWarning("%s cannot be used now (%s)", qPrintable(control), w->isVisible() ? "disabled" : "hidden");
            return nullptr;
        }
        return w;
    }
    static bool warn(const QString& control, const QString& entry)
    {
        qWarning("%s offers no entry '%s'", qPrintable(control), qPrintable(entry));
        return false;
    }

    ScopedGenerator generator_{dice};
};

} // namespace pel::test
