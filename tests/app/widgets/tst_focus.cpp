#include "catalogues/weapons.h"
#include "combat/fightcfg.h"
#include "datafiles/handover.h"
#include "datafiles/progress.h"
#include "heroes/herorecord.h"
#include "heroes/prefcfg.h"
#include "shell/widgets/fonts.h"

#include "focusmarks.h"
#include "gamedriver.h"
#include "datafiles/windownames.h"

using namespace Qt::StringLiterals;
using namespace pel;
using namespace pel::test;

namespace {

// The control of `window` that has the keyboard focus, once the window (or
// its message) is the active one; what a player's next key goes to.
QString focused(const QWidget* window)
{
    QCoreApplication::processEvents();
    if (!QTest::qWaitForWindowActive(const_cast<QWidget*>(window)))
        return u"<%1 not active>"_s.arg(window->objectName());
    const QWidget* w = QApplication::focusWidget();
    return w && w->window() == window ? w->objectName() : u"<nothing>"_s;
}

// A key to whatever has the focus, as a player's keyboard sends it.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QCoreApplication::processEvents();
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        qWarning("no control has the focus");
        return;
    }
    QTest::keyClick(target, k, modifiers);
    Game::settle();
}

// The controls Tab (or Shift+Tab) visits from the focused one, `count` stops.
QStringList tabs(int count, bool backward = false)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        key(backward ? Qt::Key_Backtab : Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::NoModifier);
        const QWidget* w = QApplication::focusWidget();
        names << (w ? w->objectName() : u"<nothing>"_s);
    }
    return names;
}

// The four keys that press what has the focus or close a message.
struct CloseKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
constexpr CloseKey kCloseKeys[] = {
    {"Enter", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier},
};

// A hero of the middle of a game with a spell, a grenade, an item and the
// first melee weapon, his last weapon picked again.
HeroRecord fighter(qint16 endurance = 50)
{
    HeroRecord h = created(u"Zofia Świętoń"_s, u"Wojownik"_s, 4);
    h.CurEndurance = endurance;
    h.StatValue[0] = 50;
    h.SpellBought[0] = true; // Leczenie
    h.Grenades = 1;
    h.Lives = 2;
    h.LastWeapon = meleeWeaponNames().first();
    return h;
}

// The fight window of `hero` against two monsters that strike for 3 through
// no armour and wear none; with monstersFirst they strike as it opens. The
// dice give the middle of every range, enough of them for any test here.
FormView* openFight(Game& g, const HeroRecord& hero, bool monstersFirst = false)
{
    for (const QString& shown : g.shown())
        g.windows.unload(shown);
    Game::settle();
    g.dir.write(u"hero1.boh"_s, heroFileBytes(hero, u"hero1.boh"_s));
    GraCfg gra;
    gra.PlayerCount = 1;
    gra.HeroFiles = {u"hero1.boh"_s};
    gra.save();
    FightCfg cfg;
    cfg.MonsterFirst = monstersFirst ? 1 : 0;
    cfg.HeroFile = u"hero1.boh"_s;
    cfg.Monster.GroupSize = 2;
    cfg.Monster.Name = u"Szczur"_s;
    cfg.Monster.Picture = u"potwory\\01.bmp"_s;
    cfg.Monster.Speed = 1;
    cfg.Monster.Damage = {3, 3, 1, 0};
    cfg.Monster.Endurance = 200;
    cfg.Monster.Armour = 0;
    cfg.MonsterIndex = 0;
    saveFightCfg(cfg);
    // A new fight, as the step that opens one has it: nothing kept of the
    // last one's progress.
    QFile::remove(QLatin1String(Progress::FightFile));
    for (int i = 0; i < 200; ++i)
        g.dice.push(0.5f);
    g.windows.show(windows::Fight);
    Game::settle();
    return g.view(windows::Fight);
}

// The pre-fight window of the hero, against the first monster of the data set.
FormView* openPrefight(Game& g, const HeroRecord& hero)
{
    g.dir.write(u"hero1.boh"_s, heroFileBytes(hero, u"hero1.boh"_s));
    PrefCfg pref;
    pref.HeroFile = u"hero1.boh"_s;
    pref.LowestMonster = 1;
    pref.HighestMonster = 1;
    g.dir.write(QLatin1String(PrefCfg::FileName), pref.bytes());
    for (int i = 0; i < 20; ++i)
        g.dice.push(0.5f);
    g.windows.unload(windows::Main);
    g.windows.show(windows::Prefight);
    Game::settle();
    return g.view(windows::Prefight);
}

// Frame over frame, to a pixel: what a player sees of both windows.
bool centredOver(const QWidget* box, const QWidget* window)
{
    const QPoint off = box->frameGeometry().center() - window->frameGeometry().center();
    if (qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1)
        return true;
    qWarning() << "message" << box->frameGeometry() << "window" << window->frameGeometry();
    return false;
}

QMessageBox* openMessage(const QWidget* window)
{
    const auto boxes = window->findChildren<QMessageBox*>(u"alert"_s);
    for (QMessageBox* box : boxes) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

class TestFocus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    // Roster, creation, roster again, shop and hero sheet: each opens on the
    // control a player uses first, with its focus in sight, and Tab goes in
    // the order of play.
    void rosterToShop()
    {
        Game g;
        FormView* roster = g.view(windows::Main);
        QCOMPARE(focused(roster), u"ile_punktow"_s);
        auto* points = g.find<QLineEdit>(u"ile_punktow"_s);
        QCOMPARE(points->selectedText(), u"12"_s);
        QVERIFY(focusShows(points));
        QCOMPARE(tabs(6), (QStringList{u"GraczM_0"_s, u"GraczM_1"_s, u"GraczM_2"_s, u"GraczM_3"_s, u"Start"_s,
                                       u"ile_punktow"_s}));

        QVERIFY(g.click(u"GraczM_0"_s));
        FormView* creation = g.view(windows::CTmhero);
        QCOMPARE(focused(creation), u"Imie"_s);
        auto* name = g.find<QLineEdit>(u"Imie"_s);
        QCOMPARE(name->text(), u"Kosiarz"_s);
        QCOMPARE(name->selectedText(), u"Kosiarz"_s);
        QVERIFY(focusShows(name));
        // Typing replaces the offered name.
        QTest::keyClicks(name, u"Ala"_s);
        QCOMPARE(name->text(), u"Ala"_s);
        // The name, the class, then the panels: statistics, weapons, spells.
        QCOMPARE(tabs(2), (QStringList{u"klasa_0"_s, u"MINUS_0"_s}));
        QStringList stops = tabs(14);
        QCOMPARE(stops.last(), u"LBronww"_s);
        // A list shows its focus before anything is picked in it.
        auto* weapons = g.find<QListWidget>(u"LBronww"_s);
        QCOMPARE(weapons->currentRow(), -1);
        QVERIFY(focusShows(weapons));
        stops = tabs(6);
        QCOMPARE(stops.mid(0, 3), (QStringList{u"Kupww"_s, u"Sprzedajww"_s, u"Lbronss"_s}));
        QCOMPARE(stops.last(), u"Czarn_0"_s);

        QVERIFY(g.click(u"Save"_s));
        // Back in the roster, the next player's "Stwórz".
        QCOMPARE(focused(roster), u"GraczM_1"_s);
        QVERIFY(focusShows(g.find(u"GraczM_1"_s)));

        g.roll(1, 1, 4);
        QVERIFY(g.click(u"Start"_s));
        FormView* shop = g.view(windows::CTsklep);
        QCOMPARE(focused(shop), u"PLUS_0"_s);
        QVERIFY(focusShows(g.find(u"PLUS_0"_s)));
        // Shift+Tab from the first purchase reaches the hero sheet, then the
        // destinations from the last one up.
        QCOMPARE(tabs(3, true), (QStringList{u"Heroshow"_s, u"w12"_s, u"w11"_s}));

        QVERIFY(g.click(u"Heroshow"_s));
        QCOMPARE(focused(g.view(windows::FHero)), u"HeroClose"_s);
        QVERIFY(focusShows(g.find(u"HeroClose"_s)));
        key(Qt::Key_Escape);
        QCOMPARE(g.shown(), QStringList{windows::CTsklep});
        QCOMPARE(focused(shop), u"Heroshow"_s);
    }

    // The title's way back, shown when the window in play was closed by
    // its frame, has the focus for Enter to take it.
    void titleWayBack()
    {
        Game g;
        QVERIFY(g.view(windows::Main)->close());
        Game::settle();
        FormView* title = g.view(windows::Pelmorian);
        QVERIFY(g.visible(u"Powrot"_s));
        title->activateWindow();
        QCOMPARE(focused(title), u"Powrot"_s);
        QVERIFY(focusShows(g.find(u"Powrot"_s)));
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(g.shown(), QStringList{windows::Main});
        QCOMPARE(focused(g.view(windows::Main)), u"ile_punktow"_s);
    }

    // The pre-fight window opens on the items the hero carries, else on
    // "Zakończ"; Tab goes items, spells, "Zakończ".
    void prefightOpening()
    {
        {
            Game g;
            HeroRecord hero = created(u"Ala"_s, u"Strzelec"_s, 4);
            hero.Items[4] = 1; // Tabaka
            FormView* prefight = openPrefight(g, hero);
            QCOMPARE(focused(prefight), u"Przedmioty"_s);
            QVERIFY(focusShows(g.find(u"Przedmioty"_s)));
            QCOMPARE(tabs(5), (QStringList{u"Uzyj"_s, u"Czary"_s, u"Rzuc"_s, u"Zakoncz"_s, u"Heroshow"_s}));
        }
        {
            Game g;
            FormView* prefight = openPrefight(g, created(u"Ala"_s, u"Strzelec"_s, 4));
            QCOMPARE(focused(prefight), u"Zakoncz"_s);
            QVERIFY(focusShows(g.find(u"Zakoncz"_s)));
        }
    }

    // The pre-fight window's message takes the keyboard on its OK; Enter,
    // the keypad's Enter, Space and Escape close it, and the focus is back
    // on "Zakończ".
    void prefightMessage_data()
    {
        QTest::addColumn<int>("closer");
        for (int i = 0; i < int(std::size(kCloseKeys)); ++i)
            QTest::newRow(kCloseKeys[i].name) << i;
    }
    void prefightMessage()
    {
        QFETCH(int, closer);
        Game g;
        FormView* prefight = openPrefight(g, created(u"Ala"_s, u"Strzelec"_s, 4));
        QCOMPARE(focused(prefight), u"Zakoncz"_s);
        WriteObstacle obstacle(WriteObstacle::Folder, u"fight.cfg"_s);
        key(Qt::Key_Return);
        QMessageBox* box = openMessage(prefight);
        QVERIFY(box);
        QCOMPARE(focused(box), box->button(QMessageBox::Ok)->objectName());
        QVERIFY(box->button(QMessageBox::Ok)->hasFocus());
        QVERIFY(focusShows(box->button(QMessageBox::Ok)));
        const QPointer<QMessageBox> open(box);
        key(kCloseKeys[closer].key, kCloseKeys[closer].modifiers);
        QTRY_VERIFY(!open || !open->isVisible());
        QCOMPARE(g.shown(), QStringList{windows::Prefight});
        QCOMPARE(focused(prefight), u"Zakoncz"_s);
    }

    // The fight opens on the weapon list; Tab goes each choice before its
    // action, then the end of the turn and the hero sheet, and back.
    void fightTabOrder()
    {
        Game g;
        FormView* fight = openFight(g, fighter());
        QCOMPARE(focused(fight), u"Bron"_s);
        QVERIFY(focusShows(g.find(u"Bron"_s)));
        const QStringList order{u"Atak"_s, u"Czar"_s, u"Rzuc"_s, u"Przedmiot"_s, u"Uzyj"_s,
                                u"NastTura"_s, u"Heroshow"_s, u"Bron"_s};
        QCOMPARE(tabs(8), order);
        QStringList back{u"Heroshow"_s, u"NastTura"_s, u"Uzyj"_s, u"Przedmiot"_s, u"Rzuc"_s, u"Czar"_s,
                         u"Atak"_s, u"Bron"_s};
        QCOMPARE(tabs(8, true), back);
        // Every stop shows its focus on the black of the action bar.
        for (const QString& name : order) {
            key(Qt::Key_Tab);
            QVERIFY2(focusShows(QApplication::focusWidget()), qPrintable(name));
        }
    }

    // Each pop-up of the fight takes the keyboard on its OK, shows it there,
    // keeps Tab to itself, and closes by Enter, the keypad's Enter, Space or
    // Escape as its OK does; the focus then goes back where it was: the
    // weapon list at the start of a turn, the next control in the order of
    // play when the attack or the throw that opened it is spent.
    void fightPopups_data()
    {
        QTest::addColumn<QString>("popup");
        for (const char* popup : {"Zadałeś", "DAMAGE!", "Śmierć!", "grenade list", "first blows"})
            QTest::newRow(popup) << QString::fromUtf8(popup);
    }
    void fightPopups()
    {
        QFETCH(QString, popup);
        const bool dies = popup == u"Śmierć!"_s;
        Game g;
        for (const CloseKey& closer : kCloseKeys) {
            const QString with = u"closed by "_s + QLatin1String(closer.name);
            FormView* fight = openFight(g, fighter(dies ? 6 : 50), popup == u"first blows"_s);
            QString panel = u"FDamage"_s, ok = u"CloseDMG"_s, back = u"Bron"_s;
            if (popup == u"Zadałeś"_s) {
                QCOMPARE(focused(fight), u"Bron"_s);
                QCOMPARE(tabs(1), QStringList{u"Atak"_s});
                key(Qt::Key_Return);
                panel = u"FZad"_s, ok = u"CloseZad"_s, back = u"Czar"_s;
            } else if (popup == u"grenade list"_s) {
                QVERIFY(g.pick(u"Przedmiot"_s, u"Granat"_s));
                g.find(u"Uzyj"_s)->setFocus(Qt::TabFocusReason);
                key(Qt::Key_Space);
                panel = u"FZad"_s, ok = u"CloseZad"_s, back = u"NastTura"_s;
            } else if (popup != u"first blows"_s) {
                g.find(u"NastTura"_s)->setFocus(Qt::TabFocusReason);
                key(Qt::Key_Return);
            }
            QVERIFY(g.visible(panel));
            if (dies)
                QCOMPARE(g.text(u"OpisDMG"_s), u"Śmierć!"_s);
            QCOMPARE(focused(fight), ok);
            QVERIFY(focusShows(g.find(ok)));
            QCOMPARE(tabs(2), (QStringList{ok, ok}));
            QCOMPARE(tabs(1, true), QStringList{ok});

            key(closer.key, closer.modifiers);
            if (dies) {
                // As its OK: the fallen hero's fight ends, and he goes on with a life less.
                QVERIFY2(g.shown() == QStringList{windows::CTsklep}, qPrintable(with));
                QVERIFY2(Player_Load(u"hero1.boh"_s).Lives == 1, qPrintable(with));
                continue;
            }
            QVERIFY2(!g.visible(panel), qPrintable(with));
            const QString now = focused(fight);
            QVERIFY2(now == back, qPrintable(with + u": the focus is on "_s + now));
        }
    }

    // A blow of the monsters still open when an attack by the mouse opens
    // the dealt damage: Tab goes between the two OKs, Escape closes the
    // latest first, and the last one gives the focus back.
    void twoPopupsAtOnce()
    {
        Game g;
        FormView* fight = openFight(g, fighter());
        g.find(u"NastTura"_s)->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);
        QCOMPARE(focused(fight), u"CloseDMG"_s);
        QVERIFY(g.click(u"Atak"_s));
        QVERIFY(g.visible(u"FDamage"_s) && g.visible(u"FZad"_s));
        QCOMPARE(focused(fight), u"CloseZad"_s);
        QCOMPARE(tabs(2), (QStringList{u"CloseDMG"_s, u"CloseZad"_s}));
        key(Qt::Key_Escape);
        QVERIFY(!g.visible(u"FZad"_s));
        QCOMPARE(focused(fight), u"CloseDMG"_s);
        key(Qt::Key_Escape);
        QVERIFY(!g.visible(u"FDamage"_s));
        QCOMPARE(focused(fight), u"Bron"_s);
    }

    // A pop-up left open and shown again (a grenade's hits after the
    // attack's, a new turn's blows after the last one's, even the same
    // blows) takes the keyboard again, as one just opened.
    void popupFilledAnew()
    {
        Game g;
        FormView* fight = openFight(g, fighter());
        QCOMPARE(tabs(1), QStringList{u"Atak"_s});
        key(Qt::Key_Return);
        QCOMPARE(focused(fight), u"CloseZad"_s);
        const QString hits = g.text(u"IleZad"_s);
        // The player leaves it open and throws a grenade.
        QVERIFY(g.pick(u"Przedmiot"_s, u"Granat"_s));
        QCOMPARE(focused(fight), u"Przedmiot"_s);
        QVERIFY(g.click(u"Uzyj"_s));
        QVERIFY(g.text(u"IleZad"_s) != hits);
        QCOMPARE(focused(fight), u"CloseZad"_s);
        key(Qt::Key_Escape);
        QVERIFY(!g.visible(u"FZad"_s));
        // Back where it was before the panel first opened: "Atakuj !" is
        // spent, the spell list follows it.
        QCOMPARE(focused(fight), u"Czar"_s);

        for (int turn = 0; turn < 2; ++turn) {
            QVERIFY(g.click(u"NastTura"_s));
            QVERIFY(g.visible(u"FDamage"_s));
            QCOMPARE(focused(fight), u"CloseDMG"_s);
        }
        key(Qt::Key_Escape);
        QCOMPARE(focused(fight), u"Bron"_s);
    }

    // A message opens centred over its window, wherever that window stands:
    // the roster in the middle of the screen, creation near its corner.
    void messageCentredOverItsWindow()
    {
        Game g;
        FormView* roster = g.view(windows::Main);
        QVERIFY(g.type(u"ile_punktow"_s, u"99999"_s));
        QVERIFY(g.click(u"GraczM_0"_s));
        QMessageBox* box = openMessage(roster);
        QVERIFY(box);
        QTRY_VERIFY(QTest::qWaitForWindowExposed(box));
        QVERIFY(centredOver(box, roster));
        // A message joined to it makes it larger, still over the middle.
        const QSize before = box->size();
        roster->report(u"Nie można zapisać pliku makehro.cfg: to jest folder, a nie plik. Usuń to, co zajmuje "
                       "miejsce pliku makehro.cfg, i spróbuj ponownie."_s);
        Game::settle();
        QCOMPARE(openMessage(roster), box);
        QVERIFY(box->height() > before.height());
        QVERIFY(centredOver(box, roster));
        box->close();
        Game::settle();

        QVERIFY(g.type(u"ile_punktow"_s, u"12"_s));
        QVERIFY(g.click(u"GraczM_0"_s));
        FormView* creation = g.view(windows::CTmhero);
        QVERIFY(g.type(u"Imie"_s, u"Ala, Ola"_s));
        QVERIFY(g.click(u"Save"_s));
        box = openMessage(creation);
        QVERIFY(box);
        QTRY_VERIFY(QTest::qWaitForWindowExposed(box));
        QVERIFY(creation->geometry().center() != roster->geometry().center());
        QVERIFY(centredOver(box, creation));
        // The box of a refusal made again keeps its place.
        QVERIFY(g.click(u"Save"_s));
        QCOMPARE(openMessage(creation), box);
        QVERIFY(centredOver(box, creation));
    }
};

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
