#include "heroes/herorecord.h"
#include "shell/widgets/fonts.h"

#include "gamedriver.h"
#include "datafiles/windownames.h"

using namespace Qt::StringLiterals;
using namespace pel;
using pel::test::Game;

namespace {

// Only the keys a player without a mouse has: Tab, Shift+Tab, the arrows,
// Space, Enter and Escape, each sent to whatever holds the keyboard focus.
class Keyboard {
public:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Window activation arrives through the event loop, as on a desktop.
        QCoreApplication::processEvents();
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (!target) {
            qWarning("no window has the keyboard focus");
            return;
        }
        QTest::keyClick(target, key, modifiers);
        Game::settle();
    }

    QString focused() const
    {
        QCoreApplication::processEvents();
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    // Tabs (forward, or backward with Shift) until the control of that name
    // has the focus; false when it is not reached within a window's worth.
    [[nodiscard]] bool tabTo(const QString& name, bool backward = false)
    {
        for (int i = 0; i < 200; ++i) {
            const QWidget* w = QApplication::focusWidget();
            if (w && w->objectName() == name)
                return true;
            press(backward ? Qt::Key_Backtab : Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::NoModifier);
        }
        qWarning("Tab never reached %s (focus on %s)", qPrintable(name),
                 QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "nothing");
        return false;
    }

    // Tab stops once in a group of option buttons; the arrows move within it.
    [[nodiscard]] bool optionTo(const QString& name)
    {
        const QString group = name.section(u'_', 0, 0) + u'_';
        for (int i = 0; i < 200; ++i) {
            const QWidget* w = QApplication::focusWidget();
            if (w && w->objectName().startsWith(group))
                break;
            press(Qt::Key_Tab);
        }
        for (int i = 0; i < 20; ++i) {
            const QWidget* w = QApplication::focusWidget();
            if (!w || !w->objectName().startsWith(group))
                return false;
            if (w->objectName() == name) {
                press(Qt::Key_Space);
                return true;
            }
            press(w->objectName().section(u'_', 1).toInt() < name.section(u'_', 1).toInt() ? Qt::Key_Down
                                                                                             : Qt::Key_Up);
        }
        return false;
    }

    // Tabs to the control and presses it with the key given.
    [[nodiscard]] bool pressOn(const QString& name, Qt::Key key = Qt::Key_Space)
    {
        if (!tabTo(name))
            return false;
        press(key);
        return true;
    }

    // Moves through a combo box with the arrow keys until it shows `entry`.
    [[nodiscard]] bool arrowTo(const QString& name, const QString& entry)
    {
        if (!tabTo(name))
            return false;
        auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
        for (int i = 0; combo && i < 30 && combo->currentText() != entry; ++i)
            press(Qt::Key_Down);
        return combo && combo->currentText() == entry;
    }
};

} // namespace

class TestKeyboardPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    // A hero created, equipped and sent into a fight that he wins, by keys
    // alone: the spell and the special item bought through their labels, the
    // buttons pressed by Space and Enter, the lists moved by the arrows, an
    // item used before the fight, the hero sheet closed by Escape.
    void wholeRoundByKeyboard()
    {
        Game g;
        Keyboard k;
        QCOMPARE(g.shown(), QStringList{windows::Main});

        QVERIFY(k.pressOn(u"GraczM_0"_s));
        QCOMPARE(g.shown(), QStringList{windows::CTmhero});
        QVERIFY(k.optionTo(u"klasa_1"_s)); // Strzelec
        QVERIFY(g.find<QRadioButton>(u"klasa_1"_s)->isChecked());
        const int before = g.text(u"Ile_jeszcze"_s).toInt();
        QVERIFY(k.pressOn(u"Czarn_1"_s)); // Damage!, by Space
        const int afterSpell = g.text(u"Ile_jeszcze"_s).toInt();
        QVERIFY(afterSpell < before);
        QVERIFY(k.pressOn(u"Spec_0"_s, Qt::Key_Return)); // Moździerz, by Enter
        QVERIFY(g.text(u"Ile_jeszcze"_s).toInt() < afterSpell);
        QVERIFY(k.pressOn(u"PLUS_7"_s, Qt::Key_Enter)); // a grenade
        QVERIFY(k.pressOn(u"Save"_s, Qt::Key_Return));
        QCOMPARE(g.shown(), QStringList{windows::Main});
        QCOMPARE(g.text(u"Czygra_0"_s), u"+"_s);
        // The shop sells no pre-fight items; the hero carries one from an
        // earlier game, written into his file.
        HeroRecord hero = Player_Load(u"hero1.boh"_s);
        QVERIFY(hero.SpellBought[1]);
        QVERIFY(hero.SpecialBought[0]);
        hero.Items[4] = 1; // Tabaka
        Player_Save(u"hero1.boh"_s, hero);

        g.roll(1, 1, 4);
        QVERIFY(k.pressOn(u"Start"_s, Qt::Key_Return));
        QCOMPARE(g.shown(), QStringList{windows::CTsklep});

        // The hero sheet from the shop, closed by Escape: the shop goes on.
        QVERIFY(k.pressOn(u"Heroshow"_s));
        QVERIFY(g.shown().contains(windows::FHero));
        k.press(Qt::Key_Escape);
        QCOMPARE(g.shown(), QStringList{windows::CTsklep});
        QTRY_COMPARE(QApplication::activeWindow(), g.view(windows::CTsklep));

        g.roll(1, 1, 5);
        QVERIFY(k.pressOn(u"w1"_s, Qt::Key_Return));
        QCOMPARE(g.shown(), QStringList{windows::Prefight});
        // Tabaka from the item list: the arrows pick it, Enter uses it.
        QVERIFY(k.arrowTo(u"Przedmioty"_s, u"Tabaka"_s));
        g.rolls({3, 4}, 1, 6);
        QVERIFY(k.pressOn(u"Uzyj"_s, Qt::Key_Return));
        QVERIFY(g.text(u"historia"_s).contains(u"Tabak"_s));
        QVERIFY(k.pressOn(u"Zakoncz"_s, Qt::Key_Return));
        QCOMPARE(g.shown(), QStringList{windows::Fight});

        // Two rats: "Damage!" kills one, the grenade from the mortar the other.
        QVERIFY(k.arrowTo(u"Czar"_s, u"Damage!"_s));
        g.rolls({2, 3, 4}, 1, 6);
        QVERIFY(k.pressOn(u"Rzuc"_s, Qt::Key_Return));
        QVERIFY(g.visible(u"FZad"_s));
        QCOMPARE(g.text(u"OpisZad"_s), u"Zabity!"_s);
        // The pop-up takes the keyboard: Enter on its OK, no Tab needed.
        QCOMPARE(k.focused(), u"CloseZad"_s);
        k.press(Qt::Key_Return);
        QVERIFY(!g.visible(u"FZad"_s));

        QVERIFY(k.arrowTo(u"Przedmiot"_s, u"Granat"_s));
        g.roll(5, 1, 30);
        QVERIFY(k.pressOn(u"Uzyj"_s));
        QCOMPARE(g.text(u"OpisZad"_s), u"Czysto!"_s);
        QCOMPARE(g.text(u"LIle"_s), u"0"_s);
        // Escape closes it as its OK does; Tab would not leave it.
        QCOMPARE(k.focused(), u"CloseZad"_s);
        k.press(Qt::Key_Escape);
        QVERIFY(!g.visible(u"FZad"_s));

        g.roll(2, 1, 4);
        QVERIFY(k.pressOn(u"NastTura"_s, Qt::Key_Return));
        QCOMPARE(g.shown(), QStringList{windows::CTsklep});
        QCOMPARE(g.dice.left(), 0);
        QCOMPARE(Game::alerts(), QStringList());
    }
};

QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"
