#include "combat/monsters.h"
#include "heroes/herorecord.h"
#include "shell/widgets/fonts.h"

#include "gamedriver.h"

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// A number line of the hand-over files: " 12 ", "-3 ".
QString num(int v) { return (v >= 0 ? u" "_s : QString()) + QString::number(v) + u' '; }

// A hero as creation writes him before any purchase.
HeroRecord created(const QString& name, const QString& heroClass, qint16 points)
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
    if (heroClass == u"Wojownik"_s)
        h.PercentWW.fill(45);
    if (heroClass == u"Strzelec"_s)
        h.PercentSS.fill(55);
    h.TurnNumber = 1;
    return h;
}

// The monster of catalogue record `index`, as the pre-fight window draws it.
MonsterRecord monster(int index)
{
    return LoadMonsters(u"monsters.cfg"_s, MonsterCatalogue::PrefightCapacity).Monsters.value(index);
}

// fight.cfg as "Zakończ" writes it for that monster, line by line.
QByteArray fightCfg(bool monstersFirst, const QString& heroFile, int index)
{
    const MonsterRecord m = monster(index);
    return crlf({num(monstersFirst ? 1 : 0), heroFile, num(0), num(0), num(m.GroupSize), m.Name, m.Picture,
                 num(m.Speed), num(m.Damage.Low), num(m.Damage.High), num(m.Damage.Count), num(m.Damage.Bonus),
                 num(m.Endurance), num(m.Armour), num(index)});
}

QByteArray graCfg(const QStringList& heroes)
{
    return crlf(QStringList{num(int(heroes.size()))} + heroes);
}

QByteArray sklepCfg(const QString& hero, int mode) { return crlf({hero, num(mode)}); }

} // namespace

class TestGameLoop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    // The road from the roster to the first blow: creation, "Zacznij", a
    // purchase in the shop, a destination, a spell before the fight and
    // "Zakończ", with every file written on the way.
    void rosterToFirstFight()
    {
        Game g;
        QCOMPARE(g.shown(), QStringList{u"Main"_s});
        QVERIFY(g.view(u"Pelmorian"_s)->isVisible());

        QVERIFY(g.click(u"GraczM_0"_s));
        QCOMPARE(g.shown(), QStringList{u"CTmhero"_s});
        QCOMPARE(g.file(u"makehro.cfg"_s), crlf({u"hero1.boh"_s, u"12"_s}));
        QVERIFY(g.click(u"klasa_2"_s));  // Czarownik
        QVERIFY(g.click(u"PLUS_2"_s));   // Moc 4
        QVERIFY(g.click(u"Czarn_9"_s));  // Autostart
        QVERIFY(g.click(u"PLUS_7"_s));   // one grenade
        QVERIFY(g.click(u"Spec_0"_s));   // Moździerz
        QCOMPARE(g.text(u"Ile_jeszcze"_s), u"7"_s);
        QVERIFY(g.type(u"Imie"_s, u"Jędrzej"_s));
        QVERIFY(g.click(u"Save"_s));
        QCOMPARE(g.shown(), QStringList{u"Main"_s});
        QVERIFY(!g.view(u"CTmhero"_s));
        QCOMPARE(g.text(u"Czygra_0"_s), u"+"_s);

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
        QVERIFY(g.click(u"Start"_s));
        QCOMPARE(g.shown(), QStringList{u"CTsklep"_s});
        QVERIFY(!g.view(u"Main"_s));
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
        QCOMPARE(g.text(u"Ile_jeszcze"_s), u"6"_s);

        // Monster number 2 is faster than the hero; "Autostart" makes up for it.
        const MonsterRecord bat = monster(1);
        QVERIFY2(bat.Speed > 6 && bat.Speed < 10, "the data set's monster number 2 must have a Szybkość of 7 to 9");
        g.roll(2, 1, 5);
        QVERIFY(g.click(u"w1"_s));
        QCOMPARE(g.shown(), QStringList{u"Prefight"_s});
        QVERIFY(!g.view(u"CTsklep"_s));
        QCOMPARE(g.file(u"pref.cfg"_s), crlf({u"hero1.boh"_s, u" 1 "_s, u" 5 "_s, u"monsters.cfg"_s}));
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
        QCOMPARE(g.text(u"Koszt"_s), u"3"_s);
        g.roll(4, 1, 6);
        QVERIFY(g.click(u"Rzuc"_s));
        QCOMPARE(g.text(u"Inic"_s), u"10"_s);
        QCOMPARE(g.text(u"cur_1"_s), u"1"_s);
        QCOMPARE(g.text(u"historia"_s), u"Rzuciłem Autostart( 4) "_s);
        QCOMPARE(g.file(u"hero1.boh"_s), leftTheShop); // nothing written before "Zakończ"

        QVERIFY(g.click(u"Zakoncz"_s));
        QCOMPARE(g.shown(), QStringList{u"Fight"_s});
        QVERIFY(!g.view(u"Prefight"_s));
        hero.CurMagic = 1;
        QCOMPARE(g.file(u"hero1.boh"_s), heroFileBytes(hero, u"hero1.boh"_s));
        QCOMPARE(g.file(u"fight.cfg"_s), fightCfg(false, u"hero1.boh"_s, 1));

        // The hero strikes first: the fight opens without a blow taken.
        QVERIFY(!g.visible(u"FDamage"_s));
        QCOMPARE(g.text(u"Pstat_0"_s), u"12"_s);
        QCOMPARE(g.text(u"Pstat_2"_s), u"1"_s);
        QCOMPARE(g.text(u"LIle"_s), QString::number(bat.GroupSize));
        QCOMPARE(g.entries(u"Bron"_s), (QStringList{u"Nóż"_s, u"Łuk"_s}));
        QCOMPARE(g.entries(u"Czar"_s), QStringList{u"Leczenie"_s});
        QCOMPARE(g.entries(u"Przedmiot"_s), QStringList{u"Granat"_s});
        QCOMPARE(g.dice.left(), 0);
        QCOMPARE(g.dice.draws, 3);
        QCOMPARE(Game::alerts(), QStringList());
    }
};

QTEST_MAIN(TestGameLoop)
#include "tst_gameloop.moc"
