/*
 * Plays the game through its windows in-process, one test per kind of game, and checks each file
 * it writes against bytes rebuilt independently. Each test makes a Game over a scratch folder,
 * queues dice with roll or rolls before the click that draws them, then clicks, types and picks in
 * widgets by object name. It compares every file written along the way with bytes rebuilt from the
 * catalogues and from HeroRecord values. The helpers in the anonymous namespace rebuild those
 * hand-over files. Each game ends with the dice queue drained, no alerts left and, where the
 * program should have ended, nothing left running.
 */
#include "catalogues/monsters.h"
#include "catalogues/weapons.h"
#include "heroes/herorecord.h"
#include "shell/widgets/fonts.h"

#include "gamedriver.h"
#include "datafiles/windownames.h"

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// A number line of the hand-over files: " 12 ", "-3 ".
QString num(int v) { return (v >= 0 ? u" "_s : QString()) + QString::number(v) + u' '; }

// The monster of catalogue record `index`, as the pre-fight window draws it.
MonsterRecord monster(int index)
{
    // QList::value returns a default-constructed record for an index outside the list, so a
    // catalogue shorter than expected gives an empty monster. The QVERIFY2 data checks in the
    // tests then fail loudly instead of the game comparison failing obscurely.
    return readMonsters(u"monsters.cfg"_s, MonsterCatalogue::PrefightCapacity).Monsters.value(index);
}

// fight.cfg as "Zakończ" writes it for that monster, line by line.
QByteArray fightCfg(bool monstersFirst, const QString& heroFile, int index)
{
    // The index is zero-based and is written as the last line as is. So the final monster, number
    // 45 of the data set, is fightCfg(..., 44), and its file ends with " 44 ".
    const MonsterRecord m = monster(index);
    // Field order matters because the comparison is byte for byte. The first line is 1 when the
    // monsters strike first and 0 when the hero does, and two zero lines follow the hero file.
    // Every number goes through num, so a group size of 2 is written as " 2 ".
    return crlf({num(monstersFirst ? 1 : 0), heroFile, num(0), num(0), num(m.GroupSize), m.Name, m.Picture,
                 num(m.Speed), num(m.Damage.Low), num(m.Damage.High), num(m.Damage.Count), num(m.Damage.Bonus),
                 num(m.Endurance), num(m.Armour), num(index)});
}

// gra.cfg holds the count of heroes, then their files in turn order. The tests show the hero who
// just played moving to the end, and a hero who has lost his last life dropping out. For two
// heroes this is " 2 ", "hero1.boh", "hero2.boh".
QByteArray graCfg(const QStringList& heroes)
{
    // The count is the list's own size. An empty list therefore gives the single line " 0 ".
    return crlf(QStringList{num(int(heroes.size()))} + heroes);
}

// The mode is the shop offer drawn from 1..4 by the click that opens the shop, and the tests pair
// each mode with the panels shown. Mode 1 shows every panel, 2 statistics only, 3 spells only and
// 4 weapons only.
QByteArray sklepCfg(const QString& hero, int mode) { return crlf({hero, num(mode)}); }

// Melee names are looked up first, so a name in both lists resolves to the melee weapon. A name in
// neither gives indexOf -1 and a default record through value.
WeaponRecord weapon(const QString& name)
{
    // The whole catalogue is read again on each call, with the Fight reader, to match what the
    // fight window loads.
    const WeaponCatalogue c = readWeapons(WeaponReader::Fight);
    if (const int m = int(meleeWeaponNames().indexOf(name)); m >= 0)
        return c.WeaponsWW.value(m);
    return c.WeaponsSS.value(int(rangedWeaponNames().indexOf(name)));
}

// The hero files on disk that differ from what the game should have written.
QStringList differing(const Game& g, const QList<HeroRecord>& heroes)
{
    // The files are named by position in the list, hero1.boh upwards. The list must therefore be
    // in slot order, not in the rotating turn order of gra.cfg.
    QStringList files;
    for (int i = 0; i < heroes.size(); ++i) {
        const QString file = u"hero%1.boh"_s.arg(i + 1);
        // A file that is missing and a file that differs are both reported. The result is empty
        // only when every hero file matches.
        if (g.file(file) != heroFileBytes(heroes[i], file))
            files << file;
    }
    return files;
}

// What is left of the program once it should have ended: nothing.
QString leftRunning(const Game& g)
{
    // Settling first lets deferred deletions and queued events run before the windows are counted.
    // Without it, windows already closed could still be counted as left.
    Game::settle();
    QStringList left;
    if (!g.windows.quitRequested())
        left << u"no end asked for"_s;
    if (!g.shown().isEmpty())
        left << u"shown: "_s + g.shown().join(u", "_s);
    if (g.view(windows::Pelmorian))
        left << u"the title window"_s;
    if (Game::windowsLeft() > 0)
        left << u"%1 windows still exist"_s.arg(Game::windowsLeft());
    // Each condition that fails adds its own phrase, so QCOMPARE against an empty QString prints
    // exactly what is still alive.
    return left.join(u"; "_s);
}

} // namespace

class TestGameLoop : public QObject {
    Q_OBJECT

private slots:
    // The look is installed once, before any test builds a window, so fonts and sizes are the same
    // in every test.
    void initTestCase() { installLook(); }

    // The road from the roster to the first blow: creation, "Zacznij", a
    // purchase in the shop, a destination, a spell before the fight and
    // "Zakończ", with every file written on the way.
    void rosterToFirstFight()
    {
        // A fresh Game opens on the main roster window, with the title window visible behind it.
        Game g;
        QCOMPARE(g.shown(), QStringList{windows::Main});
        QVERIFY(g.view(windows::Pelmorian)->isVisible());

        QVERIFY(g.click(u"GraczM_0"_s));
        QCOMPARE(g.shown(), QStringList{windows::CTmhero});
        // Clicking a slot writes makehro.cfg with the hero file for that slot and the points box.
        // The box is untouched here, so it holds its starting 12.
        QCOMPARE(g.file(u"makehro.cfg"_s), crlf({u"hero1.boh"_s, u"12"_s}));
        QVERIFY(g.click(u"klasa_2"_s));  // Czarownik
        QVERIFY(g.click(u"PLUS_2"_s));   // Moc 4
        QVERIFY(g.click(u"Czarn_9"_s));  // Autostart
        QVERIFY(g.click(u"PLUS_7"_s));   // one grenade
        QVERIFY(g.click(u"Spec_0"_s));   // Moździerz
        // The class and the purchases leave 7 of the 12 points, the same 7 passed to created
        // below.
        QCOMPARE(g.text(u"Ile_jeszcze"_s), u"7"_s);
        QVERIFY(g.type(u"Imie"_s, u"Jędrzej"_s));
        QVERIFY(g.click(u"Save"_s));
        QCOMPARE(g.shown(), QStringList{windows::Main});
        QVERIFY(!g.view(windows::CTmhero));
        QCOMPARE(g.text(u"Czygra_0"_s), u"+"_s);

        // created rebuilds the record as the creation window saves it. Only the fields changed by
        // the clicks above are then set by hand.
        HeroRecord hero = created(u"Jędrzej"_s, u"Czarownik"_s, 7);
        hero.StatLevel[2] = 2;
        hero.StatValue[2] = 4;
        hero.CurMagic = 4;
        hero.SpellBought[9] = true;
        hero.Grenades = 1;
        hero.SpecialBought[0] = true;
        QCOMPARE(g.file(u"hero1.boh"_s), heroFileBytes(hero, u"hero1.boh"_s));

        // The offer of the first visit: spells only.
        g.roll(3, 1, 4);
        // The roll of 3 queued just before draws the offer, so the shop opens with spells only and
        // sklep.cfg records mode 3.
        QVERIFY(g.click(u"Start"_s));
        QCOMPARE(g.shown(), QStringList{windows::CTsklep});
        QVERIFY(!g.view(windows::Main));
        QCOMPARE(g.file(u"gra.cfg"_s), graCfg({u"hero1.boh"_s}));
        QCOMPARE(g.file(u"sklep.cfg"_s), sklepCfg(u"hero1.boh"_s, 3));
        QCOMPARE(g.text(u"Imie"_s), u"Jędrzej"_s);
        QCOMPARE(g.text(u"Ile_jeszcze"_s), u"7"_s);
        QCOMPARE(g.text(u"Tura"_s), u"1"_s);
        QVERIFY(!g.visible(u"fstat"_s));
        QVERIFY(!g.visible(u"fbron"_s));
        QVERIFY(g.visible(u"fczar"_s));
        QVERIFY(g.visible(u"Frame5"_s));
        QVERIFY(g.click(u"Czarn_0"_s)); // Leczenie
        // Leczenie costs one point here: 7 becomes 6, which the file written on leaving the shop
        // keeps.
        QCOMPARE(g.text(u"Ile_jeszcze"_s), u"6"_s);

        // Monster number 2 is faster than the hero; "Autostart" makes up for it.
        const MonsterRecord bat = monster(1);
        // The draw below depends on the catalogue. The hero's initiative of 6 must lose to the bat
        // but win once the spell adds 4.
        QVERIFY2(bat.Speed > 6 && bat.Speed < 10, "the data set's monster number 2 must have a Szybkość of 7 to 9");
        // "w1" draws a monster number from 1..5, which pref.cfg records as " 1 " and " 5 ". The
        // queued 2 becomes index 1 of the catalogue.
        g.roll(2, 1, 5);
        QVERIFY(g.click(u"w1"_s));
        QCOMPARE(g.shown(), QStringList{windows::Prefight});
        QVERIFY(!g.view(windows::CTsklep));
        QCOMPARE(g.file(u"pref.cfg"_s), crlf({u"hero1.boh"_s, u" 1 "_s, u" 5 "_s, u"monsters.cfg"_s}));
        // Leaving the shop writes the hero with the points left and the turn number raised from 1
        // to 2.
        hero.Points = 6;
        hero.SpellBought[0] = true;
        hero.TurnNumber = 2;
        const QByteArray leftTheShop = heroFileBytes(hero, u"hero1.boh"_s);
        QCOMPARE(g.file(u"hero1.boh"_s), leftTheShop);
        QCOMPARE(g.text(u"Moname"_s), bat.Name);
        QCOMPARE(g.text(u"Inic"_s), u"6"_s);
        QCOMPARE(g.entries(u"Czary"_s), (QStringList{u"Leczenie"_s, u"Autostart"_s}));
        QCOMPARE(g.entries(u"Przedmioty"_s), QStringList());

        QVERIFY(g.pick(u"Czary"_s, u"Autostart"_s));
        // Autostart costs 3 of the hero's 4 magic points, which leaves the 1 shown in cur_1 after
        // the cast.
        QCOMPARE(g.text(u"Koszt"_s), u"3"_s);
        // The queued 4 on 1..6 is added to initiative: 6 + 4 = 10, above the bat's 7 to 9. This is
        // why fight.cfg later starts with 0.
        g.roll(4, 1, 6);
        QVERIFY(g.click(u"Rzuc"_s));
        QCOMPARE(g.text(u"Inic"_s), u"10"_s);
        QCOMPARE(g.text(u"cur_1"_s), u"1"_s);
        QCOMPARE(g.text(u"historia"_s), u"Rzuciłem Autostart( 4) "_s);
        QCOMPARE(g.file(u"hero1.boh"_s), leftTheShop); // nothing written before "Zakończ"

        QVERIFY(g.click(u"Zakoncz"_s));
        QCOMPARE(g.shown(), QStringList{windows::Fight});
        QVERIFY(!g.view(windows::Prefight));
        // The spent magic is saved only now, as 4 - 3 = 1.
        hero.CurMagic = 1;
        QCOMPARE(g.file(u"hero1.boh"_s), heroFileBytes(hero, u"hero1.boh"_s));
        QCOMPARE(g.file(u"fight.cfg"_s), fightCfg(false, u"hero1.boh"_s, 1));

        // The hero strikes first: the fight opens without a blow taken.
        QVERIFY(!g.visible(u"FDamage"_s));
        // Endurance 12 and magic 1 carry over unchanged from the pre-fight window, since no blow
        // has been taken.
        QCOMPARE(g.text(u"Pstat_0"_s), u"12"_s);
        QCOMPARE(g.text(u"Pstat_2"_s), u"1"_s);
        QCOMPARE(g.text(u"LIle"_s), QString::number(bat.GroupSize));
        // Nóż and Łuk are listed although neither was bought; the created hero already has both.
        QCOMPARE(g.entries(u"Bron"_s), (QStringList{u"Nóż"_s, u"Łuk"_s}));
        QCOMPARE(g.entries(u"Czar"_s), QStringList{u"Leczenie"_s});
        QCOMPARE(g.entries(u"Przedmiot"_s), QStringList{u"Granat"_s});
        // Three draws were queued: the offer, the monster and the spell. The queue is empty and
        // all three were drawn.
        QCOMPARE(g.dice.left(), 0);
        QCOMPARE(g.dice.draws, 3);
        // The roster, the pre-fight and the fight window each reseed as they load.
        QCOMPARE(g.dice.seeds.size(), 3);
        // Going from the main window through the shop to the fight hides the roster but keeps the
        // title window up.
        QVERIFY(g.view(windows::Pelmorian)->isVisible());
        QCOMPARE(Game::alerts(), QStringList());
    }

    // Two players take turns: the first wins with a spell and a grenade, the
    // second dies with a life to spare, and each time the shop opens for the
    // other one; the first then beats the final monster and the game ends.
    void twoHeroesTakeTurns()
    {
        Game g;
        // Zero-based indices: monster numbers 1, 8 and 45 of the data set.
        const MonsterRecord rats = monster(0), troll = monster(7), king = monster(44);
        QVERIFY2(rats.GroupSize == 2 && rats.Endurance <= 9 && rats.Armour == 0 && rats.Speed < 6,
                 "monster number 1 of the data set must be two slow rats that 9 and 5 points kill");
        QVERIFY2(troll.GroupSize == 1 && troll.Speed < 6 && troll.Armour == 2 && troll.Endurance > 12
                     && troll.Damage == (DiceSpec{1, 6, 1, 1}),
                 "monster number 8 of the data set must be one slow troll of 1k6+1");
        QVERIFY2(king.Name == u"Król Zagłady"_s && king.GroupSize == 1 && king.Armour == 13 && king.Endurance == 220
                     && king.Damage == (DiceSpec{1, 10, 2, 6}),
                 "monster number 45 of the data set must be the final monster, 220 points behind armour 13");
        // UltiGun's 1k10 rolled eight times plus 10 is what makes the three shots below take 77
        // each.
        QCOMPARE(weapon(u"UltiGun"_s).Damage, (DiceSpec{1, 10, 8, 10}));

        // A rich first hero: the points box is read at each "Stwórz".
        QVERIFY(g.type(u"ile_punktow"_s, u"60"_s));
        // The points box is typed before each slot click, so each makehro.cfg carries its own 60
        // or 12.
        QVERIFY(g.click(u"GraczM_0"_s));
        QCOMPARE(g.file(u"makehro.cfg"_s), crlf({u"hero1.boh"_s, u"60"_s}));
        // Lbronss=... selects a ranged weapon by name before Kupss buys it. The eight PLUS_1
        // presses raise statistic 1 from level 1 to 9.
        QVERIFY(g.play(QStringList{u"klasa_1"_s, u"Lbronss=UltiGun"_s, u"Kupss"_s, u"Czarn_1"_s, u"PLUS_7"_s}
                       + QStringList(8, u"PLUS_1"_s)));
        QVERIFY(g.type(u"Imie"_s, u"Ala"_s));
        QVERIFY(g.click(u"Save"_s));
        HeroRecord ala = created(u"Ala"_s, u"Strzelec"_s, 25);
        ala.StatLevel[1] = 9;
        ala.StatValue[1] = 8;
        ala.OwnedSS[9] = true;
        ala.SpellBought[1] = true;
        ala.Grenades = 1;
        QCOMPARE(g.file(u"hero1.boh"_s), heroFileBytes(ala, u"hero1.boh"_s));

        QVERIFY(g.type(u"ile_punktow"_s, u"12"_s));
        QVERIFY(g.click(u"GraczM_1"_s));
        QCOMPARE(g.file(u"makehro.cfg"_s), crlf({u"hero2.boh"_s, u"12"_s}));
        QVERIFY(g.play({u"klasa_6"_s, u"PLUS_6"_s}));
        QVERIFY(g.type(u"Imie"_s, u"Bolek"_s));
        QVERIFY(g.click(u"Save"_s));
        // The Berserker's PLUS_6 raises statistic 6 to level 2, which shows up in the file as a
        // second life.
        HeroRecord bolek = created(u"Bolek"_s, u"Berserker"_s, 10);
        bolek.StatLevel[6] = 2;
        bolek.Lives = 2;
        QCOMPARE(g.file(u"hero2.boh"_s), heroFileBytes(bolek, u"hero2.boh"_s));

        // Offer 1 opens every panel for Ala.
        g.roll(1, 1, 4);
        QVERIFY(g.click(u"Start"_s));
        QCOMPARE(g.file(u"gra.cfg"_s), graCfg({u"hero1.boh"_s, u"hero2.boh"_s}));
        QCOMPARE(g.file(u"sklep.cfg"_s), sklepCfg(u"hero1.boh"_s, 1));

        // Ala's first visit and fight: two rats.
        QCOMPARE(g.text(u"Imie"_s), u"Ala"_s);
        // One level of statistic 0 costs 2 points, so 25 drops to 23, and the value becomes 15.
        QVERIFY(g.click(u"PLUS_0"_s));
        g.roll(1, 1, 5);
        QVERIFY(g.click(u"w1"_s));
        ala.Points = 23;
        ala.StatLevel[0] = 2;
        ala.StatValue[0] = 15;
        ala.TurnNumber = 2;
        QCOMPARE(g.file(u"hero1.boh"_s), heroFileBytes(ala, u"hero1.boh"_s));
        QVERIFY(g.click(u"Zakoncz"_s));
        QCOMPARE(g.shown(), QStringList{windows::Fight});
        QCOMPARE(g.file(u"fight.cfg"_s), fightCfg(false, u"hero1.boh"_s, 0));
        QCOMPARE(g.file(u"hero1.boh"_s), heroFileBytes(ala, u"hero1.boh"_s));

        QVERIFY(g.pick(u"Czar"_s, u"Damage!"_s));
        QCOMPARE(g.text(u"mana"_s), u"2"_s);
        // Damage! sums three d6: 2 + 3 + 4 = 9. That kills one rat of at most 9 endurance and
        // armour 0, so LIle drops from 2 to 1. It also spends both magic points.
        g.rolls({2, 3, 4}, 1, 6);
        QVERIFY(g.click(u"Rzuc"_s));
        QVERIFY(g.visible(u"FZad"_s));
        QCOMPARE(g.text(u"IleZad"_s), u" 9"_s);
        QCOMPARE(g.text(u"OpisZad"_s), u"Zabity!"_s);
        QCOMPARE(g.text(u"LIle"_s), u"1"_s);
        QCOMPARE(g.text(u"Pstat_2"_s), u"0"_s);
        // Only one spell may be cast per turn, so Rzuc goes grey even with monsters left.
        QVERIFY(!g.enabled(u"Rzuc"_s));
        QVERIFY(g.click(u"CloseZad"_s));
        QVERIFY(!g.visible(u"FZad"_s));

        QVERIFY(g.pick(u"Przedmiot"_s, u"Granat"_s));
        // The grenade rolls 5 on 1..30, enough for the second rat, so the group is gone and the
        // grenade leaves the list.
        g.roll(5, 1, 30);
        QVERIFY(g.click(u"Uzyj"_s));
        QCOMPARE(g.text(u"IleZad"_s), u" 5 "_s);
        QCOMPARE(g.text(u"OpisZad"_s), u"Czysto!"_s);
        QCOMPARE(g.text(u"LIle"_s), u"0"_s);
        QCOMPARE(g.entries(u"Przedmiot"_s), QStringList());
        // With the group beaten every action is off and only "Następna Tura" leads on.
        for (const char* button : {"Atak", "Rzuc", "Uzyj"})
            QVERIFY2(!g.enabled(QString::fromLatin1(button)), button);

        // The beaten group: the reward, and Bolek's turn.
        g.roll(2, 1, 4);
        // The 2 queued just before is drawn as Bolek's offer, which sklep.cfg records.
        QVERIFY(g.click(u"NastTura"_s));
        QCOMPARE(g.shown(), QStringList{windows::CTsklep});
        QVERIFY(!g.view(windows::Fight));
        ala.Points = 24; // 23 + 1.266
        // The whole group counts as one kill, even though there were two rats.
        ala.Kills[0] = 1;
        ala.CurEndurance = 13;
        ala.CurMagic = 1;
        ala.Grenades = 0;
        ala.LastSpell = u"Damage!"_s;
        QCOMPARE(g.file(u"hero1.boh"_s), heroFileBytes(ala, u"hero1.boh"_s));
        // Ala, who has just played, moves to the end of the turn order.
        QCOMPARE(g.file(u"gra.cfg"_s), graCfg({u"hero2.boh"_s, u"hero1.boh"_s}));
        QCOMPARE(g.file(u"sklep.cfg"_s), sklepCfg(u"hero2.boh"_s, 2));
        QCOMPARE(g.text(u"Imie"_s), u"Bolek"_s);

        // Bolek: statistics only this time, then a troll too strong for him.
        QVERIFY(!g.visible(u"fbron"_s) && !g.visible(u"fczar"_s));
        // A level of statistic 1 costs 2 of Bolek's 10 points, and "w2" draws from 4..9, so the 8
        // is the troll at index 7.
        QVERIFY(g.click(u"PLUS_1"_s));
        g.roll(8, 4, 9);
        QVERIFY(g.click(u"w2"_s));
        bolek.Points = 8;
        bolek.StatLevel[1] = 2;
        bolek.StatValue[1] = 1;
        bolek.TurnNumber = 2;
        QCOMPARE(g.file(u"pref.cfg"_s), crlf({u"hero2.boh"_s, u" 4 "_s, u" 9 "_s, u"monsters.cfg"_s}));
        QCOMPARE(g.file(u"hero2.boh"_s), heroFileBytes(bolek, u"hero2.boh"_s));
        QVERIFY(g.click(u"Zakoncz"_s));
        QCOMPARE(g.file(u"fight.cfg"_s), fightCfg(false, u"hero2.boh"_s, 7));
        QCOMPARE(g.entries(u"Czar"_s), QStringList());

        // The Berserker's free blow, his normal blow, and no third.
        QVERIFY(g.pick(u"Bron"_s, u"Nóż"_s));
        // The knife's damage is shown twice: the Berserker's extra blow rolls its own 1k4.
        QCOMPARE(g.text(u"Pstat_3"_s), u" 1k 4+ 1k 4+ 0+ 0%"_s);
        // Two d4 of 4 each and a hit roll of 100 on 1..120 give 8 - 2 armour = 6 per blow. Two
        // blows take 12 off the troll.
        g.rolls({4, 4}, 1, 4);
        g.roll(100, 1, 120);
        QVERIFY(g.click(u"Atak"_s));
        QCOMPARE(g.text(u"IleZad"_s), u" 6 "_s);
        QVERIFY(g.enabled(u"Atak"_s));
        g.rolls({4, 4}, 1, 4);
        g.roll(100, 1, 120);
        QVERIFY(g.click(u"Atak"_s));
        QCOMPARE(g.text(u"Mstat_0"_s), QString::number(troll.Endurance - 12));
        QVERIFY(!g.enabled(u"Atak"_s));

        // The troll's blow takes Bolek from 12 to 6, and the next one to 0, which is death.
        g.roll(6, 1, 6);
        QVERIFY(g.click(u"NastTura"_s));
        QCOMPARE(g.text(u"IleDMG"_s), u"6 "_s);
        QCOMPARE(g.text(u"Pstat_0"_s), u"6"_s);
        QVERIFY(g.click(u"CloseDMG"_s));
        QCOMPARE(g.shown(), QStringList{windows::Fight});
        g.roll(6, 1, 6);
        QVERIFY(g.click(u"NastTura"_s));
        QCOMPARE(g.text(u"OpisDMG"_s), u"Śmierć!"_s);
        QCOMPARE(g.text(u"Pstat_0"_s), u"0"_s);
        for (const char* button : {"Atak", "Rzuc", "Uzyj"})
            QVERIFY2(!g.enabled(QString::fromLatin1(button)), button);

        // One life less, back to full strength, last in the turn order.
        g.roll(4, 1, 4);
        // The 4 queued before closing the pop-up is the next offer, mode 4 in sklep.cfg.
        QVERIFY(g.click(u"CloseDMG"_s));
        QCOMPARE(g.shown(), QStringList{windows::CTsklep});
        // Each of the two knife blows with a hit roll of 100 added 2 to the knife's percentage, 4
        // in all.
        bolek.Lives = 1;
        bolek.PercentWW[0] = 4;
        bolek.LastWeapon = u"Nóż"_s;
        QCOMPARE(g.file(u"hero2.boh"_s), heroFileBytes(bolek, u"hero2.boh"_s));
        // Bolek still has a life, so he stays in the order; Ala is first again.
        QCOMPARE(g.file(u"gra.cfg"_s), graCfg({u"hero1.boh"_s, u"hero2.boh"_s}));
        QCOMPARE(g.file(u"sklep.cfg"_s), sklepCfg(u"hero1.boh"_s, 4));
        QCOMPARE(g.text(u"Imie"_s), u"Ala"_s);
        // Tura shows Ala's own turn number, not a count of all the turns played.
        QCOMPARE(g.text(u"Tura"_s), u"2"_s);

        // Ala: weapons only, then the whole catalogue and the final monster.
        QVERIFY(!g.visible(u"fstat"_s) && !g.visible(u"fczar"_s));
        // Okuty kij costs 2, so Ala's 24 points become 22.
        QVERIFY(g.play({u"LBronww=Okuty kij"_s, u"Kupww"_s}));
        // "w11" draws from the whole catalogue, 1..45, and 45 is the final monster.
        g.roll(45, 1, 45);
        QVERIFY(g.click(u"w11"_s));
        ala.Points = 22;
        ala.OwnedWW[1] = true;
        ala.TurnNumber = 3;
        const QByteArray beforeTheKing = heroFileBytes(ala, u"hero1.boh"_s);
        QCOMPARE(g.file(u"hero1.boh"_s), beforeTheKing);
        QCOMPARE(g.text(u"Moname"_s), u"Król Zagłady"_s);
        g.rolls({1, 1}, 1, 10); // his first blow, before Ala's, stops at her armour
        QVERIFY(g.click(u"Zakoncz"_s));
        // The king is faster, so fight.cfg starts with 1 and his blow is rolled as Zakończ is
        // clicked.
        QCOMPARE(g.file(u"fight.cfg"_s), fightCfg(true, u"hero1.boh"_s, 44));
        QVERIFY(!g.visible(u"FDamage"_s));
        QCOMPARE(g.text(u"Czar"_s), u"Damage!"_s);
        QCOMPARE(g.entries(u"Bron"_s), (QStringList{u"Nóż"_s, u"Okuty kij"_s, u"Łuk"_s, u"UltiGun"_s}));
        QVERIFY(g.pick(u"Bron"_s, u"UltiGun"_s));
        // Each shot queues a hit roll, eight d10 of 10 and a backfire roll: 80 + 10 - 13 armour =
        // 77. That leaves 143 and then 66, and the third shot ends it.
        for (int shot = 1; shot <= 3; ++shot) {
            g.roll(100, 1, 140);
            g.rolls({10, 10, 10, 10, 10, 10, 10, 10}, 1, 10);
            g.roll(5, 1, 10); // no backfire
            QVERIFY(g.click(u"Atak"_s));
            if (shot < 3) {
                QCOMPARE(g.text(u"Mstat_0"_s), QString::number(220 - 77 * shot));
                // Between shots the king strikes for 1 + 1 + 6 = 8, and the pop-up stays hidden.
                g.rolls({1, 1}, 1, 10);
                QVERIFY(g.click(u"NastTura"_s));
                QVERIFY(!g.visible(u"FDamage"_s));
            }
        }
        QCOMPARE(g.text(u"OpisZad"_s), u"Wygrałeś - tura  3"_s);
        QVERIFY(!g.enabled(u"Atak"_s));
        QCOMPARE(g.dice.left(), 0);

        // The end is shown before the program ends; nothing more is written.
        QVERIFY(g.dir.exists(u"wznow.cfg"_s));
        // wznow.cfg exists during a game; the end window removes it, so the won game cannot be
        // resumed.
        QVERIFY(g.click(u"NastTura"_s));
        QCOMPARE(g.shown(), QStringList{windows::KoniecGry});
        QCOMPARE(g.view(windows::KoniecGry)->windowTitle(), u"Koniec gry"_s);
        QCOMPARE(g.text(u"Wynik"_s), u"Król Zagłady pokonany! Zwycięzca: Ala, tura\u00A03"_s);
        QCOMPARE(g.rows(u"Bohaterowie"_s), (QStringList{u"Ala (Strzelec): tura 3, pokonane potwory: 2, żyje"_s,
                                                        u"Bolek (Berserker): tura 2, pokonane potwory: 0, żyje"_s}));
        QCOMPARE(g.text(u"Zamknij"_s), u"Zakończ grę"_s);
        QVERIFY(!g.dir.exists(u"wznow.cfg"_s));
        QCOMPARE(g.clickToExit(u"Zamknij"_s), 0);
        QCOMPARE(leftRunning(g), QString());
        QCOMPARE(g.dice.left(), 0);
        // Nothing is written for the final fight, so the hero file is still what it was when Ala
        // left the shop.
        QCOMPARE(g.file(u"hero1.boh"_s), beforeTheKing);
        QCOMPARE(g.file(u"gra.cfg"_s), graCfg({u"hero1.boh"_s, u"hero2.boh"_s}));
        QCOMPARE(g.file(u"sklep.cfg"_s), sklepCfg(u"hero1.boh"_s, 4));
        QCOMPARE(Game::alerts(), QStringList());

        // A won game is not offered again.
        Game next(g);
        // The game restarted here opens on the roster: with wznow.cfg gone there is nothing to
        // resume.
        QCOMPARE(next.shown(), QStringList{windows::Main});
    }

    // A whole game of four players of four classes: every offer of the shop
    // comes up once, each class takes its own reward, one hero dies with his
    // only life and leaves the turn order, and the final monster ends it.
    void fourHeroGame()
    {
        Game g;
        const MonsterRecord goblin = monster(2), troll = monster(7), king = monster(44);
        QVERIFY2(goblin.GroupSize == 1 && goblin.Speed == 5 && goblin.Damage == (DiceSpec{1, 4, 1, 0})
                     && goblin.Endurance == 10 && goblin.Armour == 1,
                 "monster number 3 of the data set must be one goblin of 1k4, 10 points behind armour 1");
        QVERIFY2(troll.GroupSize == 1 && troll.Speed < 6 && troll.Damage == (DiceSpec{1, 6, 1, 1})
                     && troll.Endurance == 22 && troll.Armour == 2,
                 "monster number 8 of the data set must be one troll of 1k6+1, 22 points behind armour 2");
        QVERIFY2(king.Name == u"Król Zagłady"_s && king.GroupSize == 1 && king.Armour == 13 && king.Endurance == 220
                     && king.Damage == (DiceSpec{1, 10, 2, 6}),
                 "monster number 45 of the data set must be the final monster, 220 points behind armour 13");
        // The four blows below rely on these dice, and on Miecz and Łuk too.
        QCOMPARE(weapon(u"Oczożłop"_s).Damage, (DiceSpec{1, 12, 5, 8}));
        QCOMPARE(weapon(u"Miecz"_s).Damage, (DiceSpec{1, 8, 3, 4}));
        QCOMPARE(weapon(u"Łuk"_s).Damage, (DiceSpec{1, 6, 1, 1}));

        // Four heroes, each with the points typed for him.
        const QList<std::tuple<QString, QString, QStringList>> players{
            {u"50"_s, u"Agata"_s,
             QStringList{u"klasa_4"_s, u"LBronww=Oczożłop"_s, u"Kupww"_s} + QStringList(8, u"PLUS_1"_s)
                 + QStringList(4, u"PLUS_5"_s)},
            {u"12"_s, u"Bartek"_s, {u"klasa_7"_s, u"PLUS_3"_s}},
            {u"12"_s, u"Celina"_s, {u"klasa_8"_s}},
            {u"16"_s, u"Dawid"_s, {u"klasa_3"_s, u"LBronww=Miecz"_s, u"Kupww"_s}},
        };
        // The slot index picks both the GraczM button and the hero file number, so players must
        // stay in slot order.
        for (int slot = 0; slot < 4; ++slot) {
            const auto& [points, name, purchases] = players[slot];
            QVERIFY(g.type(u"ile_punktow"_s, points));
            QVERIFY(g.click(u"GraczM_%1"_s.arg(slot)));
            QVERIFY(g.play(purchases));
            QVERIFY(g.type(u"Imie"_s, name));
            QVERIFY(g.click(u"Save"_s));
            QCOMPARE(g.shown(), QStringList{windows::Main});
        }
        // Points left after creation: 50 to 14, 12 to 11 for Bartek, 12 for Celina's free class,
        // and 16 to 4 for Dawid's Miecz.
        QList<HeroRecord> heroes{
            created(u"Agata"_s, u"Awanturnik"_s, 14),
            created(u"Bartek"_s, u"Ryzykant"_s, 11),
            created(u"Celina"_s, u"Zabobonny mnich zakonny"_s, 12),
            created(u"Dawid"_s, u"Wiedźmin"_s, 4),
        };
        HeroRecord& agata = heroes[0];
        HeroRecord& bartek = heroes[1];
        HeroRecord& celina = heroes[2];
        HeroRecord& dawid = heroes[3];
        agata.StatLevel[1] = 9;
        agata.StatValue[1] = 8;
        agata.StatLevel[5] = 5;
        // Four PLUS_5 presses raise statistic 5 to level 5 and give the 2k6+3 damage modifier seen
        // later in Pstat_3.
        agata.DamageMod = {1, 6, 2, 3};
        agata.OwnedWW[9] = true;
        bartek.StatLevel[3] = 2;
        bartek.StatValue[3] = 9;
        dawid.OwnedWW[6] = true;
        QCOMPARE(differing(g, heroes), QStringList());

        g.roll(1, 1, 4);
        QVERIFY(g.click(u"Start"_s));
        QCOMPARE(g.file(u"gra.cfg"_s), graCfg({u"hero1.boh"_s, u"hero2.boh"_s, u"hero3.boh"_s, u"hero4.boh"_s}));
        QCOMPARE(g.file(u"sklep.cfg"_s), sklepCfg(u"hero1.boh"_s, 1));

        // 1. Agata, the whole shop: Regeneracja, then one blow for a goblin.
        QCOMPARE(g.text(u"Imie"_s), u"Agata"_s);
        // Offer 1: all three panels.
        QVERIFY(g.visible(u"fstat"_s) && g.visible(u"fbron"_s) && g.visible(u"fczar"_s));
        // PLUS_4 costs 2: 14 becomes 12.
        QVERIFY(g.click(u"PLUS_4"_s));
        g.roll(3, 1, 5);
        QVERIFY(g.click(u"w1"_s));
        agata.Points = 12;
        agata.StatLevel[4] = 2;
        agata.StatValue[4] = 3;
        agata.TurnNumber = 2;
        QCOMPARE(differing(g, heroes), QStringList());
        QVERIFY(g.click(u"Zakoncz"_s));
        QCOMPARE(g.file(u"fight.cfg"_s), fightCfg(false, u"hero1.boh"_s, 2));
        QVERIFY(g.pick(u"Bron"_s, u"Oczożłop"_s));
        // 1 + 1 + 3 from the modifier, plus five 1s + 8 from Oczożłop: 5 + 13 = 18, less armour 1
        // = 17. That is more than the goblin's 10.
        g.rolls({1, 1}, 1, 6);
        g.rolls({1, 1, 1, 1, 1}, 1, 12);
        g.roll(100, 1, 120);
        QVERIFY(g.click(u"Atak"_s));
        QCOMPARE(g.text(u"IleZad"_s), u" 17 "_s);
        QCOMPARE(g.text(u"OpisZad"_s), u"Czysto!"_s);
        g.roll(2, 1, 4);
        QVERIFY(g.click(u"NastTura"_s));
        agata.Points = 14; // 12 + 1.35 x 1.45 rounded
        agata.Kills[2] = 1;
        agata.PercentWW[9] = 2;
        agata.LastWeapon = u"Oczożłop"_s;
        QCOMPARE(differing(g, heroes), QStringList());
        // Agata goes to the end; Bartek, next in slot order, takes the shop.
        QCOMPARE(g.file(u"gra.cfg"_s), graCfg({u"hero2.boh"_s, u"hero3.boh"_s, u"hero4.boh"_s, u"hero1.boh"_s}));
        QCOMPARE(g.file(u"sklep.cfg"_s), sklepCfg(u"hero2.boh"_s, 2));

        // 2. Bartek, statistics only; a Ryzykant leaves his unspent points behind.
        QCOMPARE(g.text(u"Imie"_s), u"Bartek"_s);
        QVERIFY(g.visible(u"fstat"_s) && !g.visible(u"fbron"_s) && !g.visible(u"fczar"_s));
        QVERIFY(g.click(u"PLUS_0"_s));
        // The level costs 2, and 11 - 2 = 9 is shown, even though the file below saves 0.
        QCOMPARE(g.text(u"Ile_jeszcze"_s), u"9"_s);
        g.roll(3, 1, 5);
        QVERIFY(g.click(u"w1"_s));
        bartek.Points = 0;
        bartek.StatLevel[0] = 2;
        bartek.StatValue[0] = 15;
        bartek.TurnNumber = 2;
        QCOMPARE(differing(g, heroes), QStringList());
        QVERIFY(g.click(u"Zakoncz"_s));
        QCOMPARE(g.file(u"fight.cfg"_s), fightCfg(false, u"hero2.boh"_s, 2));
        QVERIFY(g.pick(u"Bron"_s, u"Nóż"_s));
        // Nóż 4 + 4 less armour 1 = 7, so the goblin drops from 10 to 3.
        g.rolls({4, 4}, 1, 4);
        g.roll(100, 1, 120);
        QVERIFY(g.click(u"Atak"_s));
        QCOMPARE(g.text(u"Mstat_0"_s), u"3"_s);
        g.roll(1, 1, 4);
        QVERIFY(g.click(u"NastTura"_s));
        QCOMPARE(g.text(u"IleDMG"_s), u"1 "_s);
        QVERIFY(g.click(u"CloseDMG"_s));
        // A second 7 finishes the 3 left.
        g.rolls({4, 4}, 1, 4);
        g.roll(100, 1, 120);
        QVERIFY(g.click(u"Atak"_s));
        QCOMPARE(g.text(u"OpisZad"_s), u"Czysto!"_s);
        g.roll(3, 1, 4);
        QVERIFY(g.click(u"NastTura"_s));
        bartek.Points = 4; // 1.35 x 3
        bartek.Kills[2] = 1;
        // Two blows with a hit roll of 100 each add 2 to the knife, 4 in all.
        bartek.PercentWW[0] = 4;
        bartek.CurEndurance = 12;
        bartek.LastWeapon = u"Nóż"_s;
        QCOMPARE(differing(g, heroes), QStringList());
        QCOMPARE(g.file(u"gra.cfg"_s), graCfg({u"hero3.boh"_s, u"hero4.boh"_s, u"hero1.boh"_s, u"hero2.boh"_s}));
        QCOMPARE(g.file(u"sklep.cfg"_s), sklepCfg(u"hero3.boh"_s, 3));

        // 3. Celina, spells only: a heal bought, cast between two shots.
        QCOMPARE(g.text(u"Imie"_s), u"Celina"_s);
        QVERIFY(!g.visible(u"fstat"_s) && !g.visible(u"fbron"_s) && g.visible(u"fczar"_s));
        QVERIFY(g.click(u"Czarn_0"_s));
        g.roll(3, 1, 5);
        QVERIFY(g.click(u"w1"_s));
        celina.Points = 11;
        celina.SpellBought[0] = true;
        celina.TurnNumber = 2;
        QCOMPARE(differing(g, heroes), QStringList());
        QVERIFY(g.click(u"Zakoncz"_s));
        QVERIFY(g.pick(u"Bron"_s, u"Łuk"_s));
        // Łuk shows 1k6 + 1, and a 6 gives 7 less armour 1 = 6, so the goblin drops from 10 to 4.
        QCOMPARE(g.text(u"Pstat_3"_s), u"1k6+ 1+ 0+ 0%"_s);
        g.roll(100, 1, 140);
        g.roll(6, 1, 6);
        QVERIFY(g.click(u"Atak"_s));
        QCOMPARE(g.text(u"Mstat_0"_s), u"4"_s);
        g.roll(4, 1, 4);
        QVERIFY(g.click(u"NastTura"_s));
        // The goblin's 4 takes Celina from 12 to 8.
        QCOMPARE(g.text(u"Pstat_0"_s), u"8"_s);
        QVERIFY(g.click(u"CloseDMG"_s));
        QVERIFY(g.pick(u"Czar"_s, u"Leczenie"_s));
        // Leczenie adds its roll of 3: 8 becomes 11, and one magic point is left.
        g.roll(3, 1, 6);
        QVERIFY(g.click(u"Rzuc"_s));
        QCOMPARE(g.text(u"Pstat_0"_s), u"11"_s);
        QCOMPARE(g.text(u"Pstat_2"_s), u"1"_s);
        // No dice are queued, so this click must draw nothing and must leave the goblin at 4.
        QVERIFY(g.click(u"Atak"_s)); // no shot after a spell
        QCOMPARE(g.text(u"Mstat_0"_s), u"4"_s);
        g.roll(2, 1, 4);
        QVERIFY(g.click(u"NastTura"_s));
        QVERIFY(g.click(u"CloseDMG"_s));
        // A second 6 finishes the 4 left; the 4 queued after it is Dawid's offer.
        g.roll(100, 1, 140);
        g.roll(6, 1, 6);
        QVERIFY(g.click(u"Atak"_s));
        QCOMPARE(g.text(u"OpisZad"_s), u"Czysto!"_s);
        g.roll(4, 1, 4);
        QVERIFY(g.click(u"NastTura"_s));
        celina.Points = 12; // 11 + 1.35
        celina.Kills[2] = 1;
        celina.PercentSS[0] = 4;
        celina.LastWeapon = u"Łuk"_s;
        celina.LastSpell = u"Leczenie"_s; // Wytrzymałość and Moc in full again: a monk's reward
        QCOMPARE(differing(g, heroes), QStringList());
        QCOMPARE(g.file(u"gra.cfg"_s), graCfg({u"hero4.boh"_s, u"hero1.boh"_s, u"hero2.boh"_s, u"hero3.boh"_s}));
        QCOMPARE(g.file(u"sklep.cfg"_s), sklepCfg(u"hero4.boh"_s, 4));

        // 4. Dawid, weapons only; his only life goes to a troll.
        QCOMPARE(g.text(u"Imie"_s), u"Dawid"_s);
        QVERIFY(!g.visible(u"fstat"_s) && g.visible(u"fbron"_s) && !g.visible(u"fczar"_s));
        // Okuty kij costs 2 of Dawid's 4 points.
        QVERIFY(g.play({u"LBronww=Okuty kij"_s, u"Kupww"_s}));
        // "w2" draws from 4..9: 8 is the troll again.
        g.roll(8, 4, 9);
        QVERIFY(g.click(u"w2"_s));
        dawid.Points = 2;
        dawid.OwnedWW[1] = true;
        dawid.TurnNumber = 2;
        QCOMPARE(differing(g, heroes), QStringList());
        QVERIFY(g.click(u"Zakoncz"_s));
        QCOMPARE(g.file(u"fight.cfg"_s), fightCfg(false, u"hero4.boh"_s, 7));
        QVERIFY(g.pick(u"Bron"_s, u"Miecz"_s));
        // Two rounds: the troll keeps 6 after 16 taken, and each time it hits back for 6 + 1 = 7.
        for (int turn = 1; turn <= 2; ++turn) {
            g.roll(1, 1, 4);
            g.rolls({1, 1, 1}, 1, 8);
            g.roll(100, 1, 120);
            QVERIFY(g.click(u"Atak"_s));
            QCOMPARE(g.text(u"IleZad"_s), u" 8 "_s); // 8 and the Wiedźmin's 2, less the armour
            g.roll(6, 1, 6);
            QVERIFY(g.click(u"NastTura"_s));
            QCOMPARE(g.text(u"IleDMG"_s), u"7 "_s);
            if (turn == 1)
                QVERIFY(g.click(u"CloseDMG"_s));
        }
        QCOMPARE(g.text(u"OpisDMG"_s), u"Śmierć!"_s);
        g.roll(1, 1, 4);
        QVERIFY(g.click(u"CloseDMG"_s));
        // 12 - 7 - 7 = -2.
        dawid.CurEndurance = -2; // as the death saved him; no life left to restore
        dawid.PercentWW[6] = 4;
        dawid.LastWeapon = u"Miecz"_s;
        QCOMPARE(differing(g, heroes), QStringList());
        // Dawid leaves the order. The 1 rolled as his pop-up closed is Agata's offer.
        QCOMPARE(g.file(u"gra.cfg"_s), graCfg({u"hero1.boh"_s, u"hero2.boh"_s, u"hero3.boh"_s}));
        QCOMPARE(g.file(u"sklep.cfg"_s), sklepCfg(u"hero1.boh"_s, 1));

        // 5. Agata again, to the throne: four blows of her best.
        QCOMPARE(g.text(u"Imie"_s), u"Agata"_s);
        // Agata's second turn, as her own TurnNumber shows.
        QCOMPARE(g.text(u"Tura"_s), u"2"_s);
        QVERIFY(g.click(u"PLUS_2"_s));
        // "w12" draws from 42..45, as pref.cfg records.
        g.roll(45, 42, 45);
        QVERIFY(g.click(u"w12"_s));
        QCOMPARE(g.file(u"pref.cfg"_s), crlf({u"hero1.boh"_s, u" 42 "_s, u" 45 "_s, u"monsters.cfg"_s}));
        agata.Points = 12;
        agata.StatLevel[2] = 2;
        agata.StatValue[2] = 4;
        agata.TurnNumber = 3;
        QCOMPARE(differing(g, heroes), QStringList());
        g.rolls({1, 1}, 1, 10);
        QVERIFY(g.click(u"Zakoncz"_s));
        QCOMPARE(g.file(u"fight.cfg"_s), fightCfg(true, u"hero1.boh"_s, 44));
        QCOMPARE(g.text(u"Bron"_s), u"Oczożłop"_s);
        // Both damage parts show: the modifier's 2k6+3 and Oczożłop's 5k12+8.
        QCOMPARE(g.text(u"Pstat_3"_s), u"2k6+ 3+5k12+ 8+ 0+ 2%"_s);
        // Endurance left after each of the first three blows. The first is 220 - (6 + 6 + 3 + 60 +
        // 8 - 13) = 150.
        const int left[] = {150, 79, 8};
        for (int blow = 0; blow < 4; ++blow) {
            g.rolls({6, 6}, 1, 6);
            g.rolls({12, 12, 12, 12, 12}, 1, 12);
            g.roll(100, 1, 120);
            QVERIFY(g.click(u"Atak"_s));
            if (blow < 3) {
                QCOMPARE(g.text(u"Mstat_0"_s), QString::number(left[blow]));
                g.rolls({1, 1}, 1, 10);
                QVERIFY(g.click(u"NastTura"_s));
            }
        }
        QCOMPARE(g.text(u"OpisZad"_s), u"Wygrałeś - tura  3"_s);
        QVERIFY(g.click(u"NastTura"_s));
        QCOMPARE(g.shown(), QStringList{windows::KoniecGry});
        QCOMPARE(g.text(u"Wynik"_s), u"Król Zagłady pokonany! Zwycięzca: Agata, tura\u00A03"_s);
        QCOMPARE(g.rows(u"Bohaterowie"_s),
                 (QStringList{u"Agata (Awanturnik): tura 3, pokonane potwory: 2, żyje"_s,
                              u"Bartek (Ryzykant): tura 2, pokonane potwory: 1, żyje"_s,
                              u"Celina (Zabobonny mnich zakonny): tura 2, pokonane potwory: 1, żyje"_s,
                              u"Dawid (Wiedźmin): tura 2, pokonane potwory: 0, nie żyje"_s}));
        // Its frame's close box ends the program as its button does.
        QCOMPARE(g.closeToExit(windows::KoniecGry), 0);
        QCOMPARE(leftRunning(g), QString());
        QCOMPARE(g.dice.left(), 0);
        QCOMPARE(differing(g, heroes), QStringList());
        QCOMPARE(g.file(u"gra.cfg"_s), graCfg({u"hero1.boh"_s, u"hero2.boh"_s, u"hero3.boh"_s}));
        QCOMPARE(g.file(u"sklep.cfg"_s), sklepCfg(u"hero1.boh"_s, 1));
        // One seed for the roster, and one each for the pre-fight and fight windows of the five
        // fights.
        QCOMPARE(g.dice.seeds.size(), 1 + 5 + 5);
        QCOMPARE(Game::alerts(), QStringList());
    }

    // The only hero loses his only life to the monsters' first blows; the
    // end of the game shows when he closes the "DAMAGE!" pop-up.
    void lastHeroDies()
    {
        Game g;
        const MonsterRecord wasps = monster(8);
        QVERIFY2(wasps.GroupSize == 6 && wasps.Speed > 6 && wasps.Armour == 0 && wasps.Damage == (DiceSpec{1, 3, 1, 0}),
                 "monster number 9 of the data set must be six fast wasps of 1k3");

        QVERIFY(g.click(u"GraczM_0"_s));
        // A Satrapa gets 4 points more, so 12 + 4 = 16 with nothing bought.
        QVERIFY(g.click(u"klasa_5"_s)); // Satrapa, 4 points more
        QVERIFY(g.click(u"Save"_s));
        // Kosiarz is the name saved when the name box is left as it opens.
        HeroRecord kosiarz = created(u"Kosiarz"_s, u"Satrapa"_s, 16);
        QCOMPARE(g.file(u"hero1.boh"_s), heroFileBytes(kosiarz, u"hero1.boh"_s));
        // Offer 2 for the only hero.
        g.roll(2, 1, 4);
        QVERIFY(g.click(u"Start"_s));
        const QByteArray gra = g.file(u"gra.cfg"_s), sklep = g.file(u"sklep.cfg"_s);
        QCOMPARE(gra, graCfg({u"hero1.boh"_s}));
        QCOMPARE(sklep, sklepCfg(u"hero1.boh"_s, 2));

        // "w2" draws from 4..9: 9 is the wasps at index 8.
        g.roll(9, 4, 9);
        QVERIFY(g.click(u"w2"_s));
        kosiarz.TurnNumber = 2;
        QCOMPARE(g.file(u"hero1.boh"_s), heroFileBytes(kosiarz, u"hero1.boh"_s));
        // Four stings kill him; the last two still land.
        g.rolls({3, 3, 3, 3, 2, 1}, 1, 3);
        // Six stings sum 15 against 12 endurance, which leaves -3. They are all rolled as Zakończ
        // is clicked, because the wasps are faster.
        QVERIFY(g.click(u"Zakoncz"_s));
        QCOMPARE(g.file(u"fight.cfg"_s), fightCfg(true, u"hero1.boh"_s, 8));
        QCOMPARE(g.shown(), QStringList{windows::Fight});
        QVERIFY(g.visible(u"FDamage"_s));
        QCOMPARE(g.text(u"IleDMG"_s), u"3 3 3 3 2 1 "_s);
        QCOMPARE(g.text(u"OpisDMG"_s), u"Śmierć!"_s);
        QCOMPARE(g.text(u"Pstat_0"_s), u"-3"_s);
        for (const char* button : {"Atak", "Rzuc", "Uzyj"})
            QVERIFY2(!g.enabled(QString::fromLatin1(button)), button);

        // With no hero left alive, closing the pop-up opens the end window instead of the shop.
        QVERIFY(g.click(u"CloseDMG"_s));
        QCOMPARE(g.shown(), QStringList{windows::KoniecGry});
        QCOMPARE(g.text(u"Wynik"_s), u"Wszyscy bohaterowie polegli."_s);
        QCOMPARE(g.rows(u"Bohaterowie"_s), QStringList{u"Kosiarz (Satrapa): tura 2, pokonane potwory: 0, nie żyje"_s});
        QCOMPARE(g.clickToExit(u"Zamknij"_s), 0);
        QCOMPARE(leftRunning(g), QString());
        QCOMPARE(g.dice.left(), 0);
        kosiarz.CurEndurance = -3;
        // Only the endurance changes: no life is left to restore.
        QCOMPARE(g.file(u"hero1.boh"_s), heroFileBytes(kosiarz, u"hero1.boh"_s));
        QCOMPARE(g.file(u"gra.cfg"_s), gra);
        QCOMPARE(g.file(u"sklep.cfg"_s), sklep);

        // A finished game is not offered again.
        QVERIFY(!g.dir.exists(u"wznow.cfg"_s));
        // The game restarted here finds nothing to resume and opens on the roster.
        Game next(g);
        QCOMPARE(next.shown(), QStringList{windows::Main});
    }

    // The game of lastHeroDies with a write failing at every step that writes
    // more than one file, each time in another way: the window stays with
    // the clicked button usable and a message naming the file, and the same
    // button, clicked once the cause is gone, goes on as if nothing had
    // happened: the turn raised once, one offer rolled, one end of the game.
    void everyStepSurvivesAFailedWrite()
    {
        Game g;
        // The message on the screen now, which the player then closes.
        const auto message = [] {
            // The alerts raised since the last check are collected before the boxes close.
            // Settling then removes each closed box before the next click.
            const QStringList texts = Game::alerts();
            for (QWidget* w : QApplication::allWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    box->close();
            }
            Game::settle();
            return texts.join(u" | "_s);
        };

        QVERIFY(g.click(u"GraczM_0"_s));
        QVERIFY(g.click(u"klasa_5"_s));
        QVERIFY(g.click(u"Save"_s));
        HeroRecord kosiarz = created(u"Kosiarz"_s, u"Satrapa"_s, 16);

        // Only one offer roll is queued for both Start clicks. Together with the empty queue at
        // the end, this shows the offer is drawn once.
        g.roll(2, 1, 4);
        {
            // The obstacle lasts only for this block, and its end clears the cause before the
            // retry. At the rename, sklep.cfg meets a folder after gra.cfg is already written.
            WriteObstacle obstacle(WriteObstacle::FolderAtRename, u"sklep.cfg"_s);
            QVERIFY(g.click(u"Start"_s));
            QCOMPARE(message(), u"Nie można zapisać pliku sklep.cfg: to jest folder, a nie plik. Plik gra.cfg jest już "
                                "zapisany, a pliki sklep.cfg i wznow.cfg pozostały bez zmian; usuń to, co zajmuje "
                                "miejsce pliku sklep.cfg, i spróbuj ponownie."_s);
            QCOMPARE(g.shown(), QStringList{windows::Main});
        }
        QVERIFY(g.click(u"Start"_s));
        QCOMPARE(message(), QString());
        QCOMPARE(g.shown(), QStringList{windows::CTsklep});
        const QByteArray gra = g.file(u"gra.cfg"_s), sklep = g.file(u"sklep.cfg"_s);
        QCOMPARE(gra, graCfg({u"hero1.boh"_s}));
        QCOMPARE(sklep, sklepCfg(u"hero1.boh"_s, 2));

        // One monster roll serves both "w2" clicks.
        g.roll(9, 4, 9);
        {
            // Running out of disk space on hero1.boh leaves all three files of the step unchanged,
            // and the shop stays open.
            WriteObstacle obstacle(WriteObstacle::NoSpace, u"hero1.boh"_s);
            QVERIFY(g.click(u"w2"_s));
            QCOMPARE(message(), u"Nie można zapisać pliku hero1.boh: brak miejsca na dysku. Pliki pref.cfg, hero1.boh i "
                                "wznow.cfg pozostały bez zmian; spróbuj ponownie, gdy zwolni się miejsce na dysku."_s);
            QCOMPARE(g.shown(), QStringList{windows::CTsklep});
        }
        QVERIFY(g.click(u"w2"_s));
        QCOMPARE(message(), QString());
        QCOMPARE(g.shown(), QStringList{windows::Prefight});
        // TurnNumber is 2 after two clicks, so the failed one did not raise it.
        kosiarz.TurnNumber = 2;
        QCOMPARE(g.file(u"hero1.boh"_s), heroFileBytes(kosiarz, u"hero1.boh"_s));

        {
            // fight.cfg is a folder before the step writes it, so the pre-fight window stays.
            WriteObstacle obstacle(WriteObstacle::Folder, u"fight.cfg"_s);
            QVERIFY(g.click(u"Zakoncz"_s));
            QCOMPARE(message(), u"Nie można zapisać pliku fight.cfg: to nie jest zwykły plik. Pliki hero1.boh, "
                                "fight.cfg i wznow.cfg pozostały bez zmian; usuń to, co zajmuje miejsce pliku "
                                "fight.cfg, i spróbuj ponownie."_s);
            QCOMPARE(g.shown(), QStringList{windows::Prefight});
        }
        // The stings are queued only after the failed attempt, so the retry is the click that
        // draws them.
        g.rolls({3, 3, 3, 3, 2, 1}, 1, 3);
        QVERIFY(g.click(u"Zakoncz"_s));
        QCOMPARE(message(), QString());
        QCOMPARE(g.file(u"fight.cfg"_s), fightCfg(true, u"hero1.boh"_s, 8));
        QCOMPARE(g.shown(), QStringList{windows::Fight});
        QVERIFY(g.visible(u"FDamage"_s));

        {
            // An I/O error on hero1.boh as the pop-up closes: no end of the program is asked for,
            // and the pop-up stays up.
            WriteObstacle obstacle(WriteObstacle::InputOutput, u"hero1.boh"_s);
            QVERIFY(g.click(u"CloseDMG"_s));
            QCOMPARE(message(), u"Nie można zapisać pliku hero1.boh: błąd wejścia/wyjścia dysku. Plik pozostał bez "
                                "zmian; spróbuj ponownie, gdy przyczyna zostanie usunięta."_s);
            QCOMPARE(g.shown(), QStringList{windows::Fight});
            QVERIFY(g.visible(u"FDamage"_s));
            QVERIFY(!g.windows.quitRequested());
        }
        QVERIFY(g.click(u"CloseDMG"_s));
        QCOMPARE(message(), QString());
        QCOMPARE(g.shown(), QStringList{windows::KoniecGry});
        QCOMPARE(g.text(u"Wynik"_s), u"Wszyscy bohaterowie polegli."_s);
        QCOMPARE(g.clickToExit(u"Zamknij"_s), 0);
        QCOMPARE(leftRunning(g), QString());
        QCOMPARE(g.dice.left(), 0);
        // The file keeps the -3 of the retried write.
        kosiarz.CurEndurance = -3;
        QCOMPARE(g.file(u"hero1.boh"_s), heroFileBytes(kosiarz, u"hero1.boh"_s));
        QCOMPARE(g.file(u"gra.cfg"_s), gra);
        QCOMPARE(g.file(u"sklep.cfg"_s), sklep);
    }

    // A won fight whose sklep.cfg turns into a folder as the step writes it:
    // "Następna Tura" stays usable (it used to go dead, the turn order
    // already passed on), and once the folder is gone the same button opens
    // the shop for the next hero, with one reward, one kill, one offer.
    void wonFightEndsOnTheSameButton()
    {
        Game g;
        const MonsterRecord troll = monster(7);
        QVERIFY2(troll.GroupSize == 1 && troll.Armour == 2 && troll.Endurance < 80 && troll.Damage == (DiceSpec{1, 6, 1, 1}),
                 "monster number 8 of the data set must be one troll of 1k6+1 behind armour 2");
        // The files are written directly, so the game starts mid-fight: Ala against the troll,
        // with the hero striking first.
        HeroRecord ala = created(u"Ala"_s, u"Strzelec"_s, 25);
        ala.OwnedSS[9] = true;
        g.dir.write(u"hero1.boh"_s, heroFileBytes(ala, u"hero1.boh"_s));
        g.dir.write(u"hero2.boh"_s, heroFileBytes(created(u"Bolek"_s, u"Berserker"_s, 10), u"hero2.boh"_s));
        g.dir.write(u"gra.cfg"_s, graCfg({u"hero1.boh"_s, u"hero2.boh"_s}));
        g.dir.write(u"sklep.cfg"_s, sklepCfg(u"hero1.boh"_s, 1));
        g.dir.write(u"fight.cfg"_s, fightCfg(false, u"hero1.boh"_s, 7));
        // The roster is unloaded before the fight is shown, so shown() lists the fight window
        // alone.
        g.windows.unload(windows::Main);
        g.windows.show(windows::Fight);
        Game::settle();
        QCOMPARE(g.shown(), QStringList{windows::Fight});

        QVERIFY(g.pick(u"Bron"_s, u"UltiGun"_s));
        // The hit roll, eight d10 of 10 and the backfire roll: 80 + 10 - 2 armour = 88, more than
        // the troll's endurance below 80.
        g.roll(100, 1, 140);
        g.rolls({10, 10, 10, 10, 10, 10, 10, 10}, 1, 10);
        g.roll(5, 1, 10);
        QVERIFY(g.click(u"Atak"_s));
        QCOMPARE(g.text(u"OpisZad"_s), u"Czysto!"_s);

        // One offer roll serves both "Następna Tura" clicks.
        g.roll(3, 1, 4);
        {
            WriteObstacle obstacle(WriteObstacle::FolderAtRename, u"sklep.cfg"_s);
            QVERIFY(g.click(u"NastTura"_s));
            // hero1.boh and gra.cfg are written before sklep.cfg fails, so the retry must not
            // reward or rotate a second time.
            QCOMPARE(Game::alerts(),
                     QStringList{u"Nie można zapisać pliku sklep.cfg: to jest folder, a nie plik. Pliki hero1.boh i "
                                 "gra.cfg są już zapisane, a pliki sklep.cfg i wznow.cfg pozostały bez zmian; usuń "
                                 "to, co zajmuje miejsce pliku sklep.cfg, i spróbuj ponownie."_s});
            QCOMPARE(g.shown(), QStringList{windows::Fight});
            QVERIFY(g.enabled(u"NastTura"_s));
        }
        QVERIFY(g.click(u"NastTura"_s));
        QCOMPARE(g.shown(), QStringList{windows::CTsklep});
        QCOMPARE(g.text(u"Imie"_s), u"Bolek"_s);
        QCOMPARE(g.dice.left(), 0);
        // gra.cfg is rotated once: Bolek first, Ala last.
        QCOMPARE(g.file(u"gra.cfg"_s), graCfg({u"hero2.boh"_s, u"hero1.boh"_s}));
        QCOMPARE(g.file(u"sklep.cfg"_s), sklepCfg(u"hero2.boh"_s, 3));
        // (1k6+1 of a troll behind armour 2, alone: 1.55) on top of 25.
        ala.Points = 27;
        // 25 + 1.55 = 26.55, which rounds to 27. One kill of the troll at index 7.
        ala.Kills[7] = 1;
        ala.CurEndurance = 12;
        ala.CurMagic = 2;
        ala.LastWeapon = u"UltiGun"_s;
        ala.PercentSS[9] = 57; // the shot trained the hand: 100 of 140 beat 55
        QCOMPARE(g.file(u"hero1.boh"_s), heroFileBytes(ala, u"hero1.boh"_s));
    }
};

QTEST_MAIN(TestGameLoop)
#include "tst_gameloop.moc"
