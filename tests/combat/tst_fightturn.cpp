/*
 * Qt Test slots for the monsters' turn and the end of a fight, run through a FightScene fixture.
 * Each test loads a config and hero (defaults or goblins()/fighter()), queues dice with
 * roll(value, from, to) and clicks NastTura, CloseDMG or CloseZad. It then checks endurance, the
 * read-outs, pop-up visibility, button states, the files in the working directory and the window
 * operations. Death and a beaten group both end in the kToShop sequence and a new sklep.cfg.
 */
#include "fightscene.h"

#include <QDir>
#include <QTest>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// The window operations expected, in this order, whenever a fight ends and the shop opens.
const QStringList kToShop{u"unload CTsklep"_s, u"hide Fight"_s, u"show CTsklep"_s, u"unload Fight"_s};

// Writes gra.cfg as a count line in numberForm followed by the file names, with CRLF line ends.
// Two names give the count line " 2 ", as the check at the end of the file expects.
void writeGra(const WorkingDir& dir, const QStringList& names)
{
    QStringList lines{TextFileWriter::numberForm(qint16(names.size()))};
    dir.write(u"gra.cfg"_s, crlf(lines + names));
}

// Reads a control's enabled flag by name.
bool enabled(const FightModel& m, const char* name) { return m.at(QLatin1String(name)).enabled; }

} // namespace

class TestFightTurn : public QObject {
    Q_OBJECT

private slots:
    void strikes_data();
    void strikes();
    void deathToTheFirstOfThree();
    void lastPointOfEndurance_data();
    void lastPointOfEndurance();
    void armourSpellCountsDownFirst();
    void sorcererRegeneration_data();
    void sorcererRegeneration();
    void turnRearmsTheHero_data();
    void turnRearmsTheHero();
    void everyLivingMemberStrikes_data();
    void everyLivingMemberStrikes();
    void beatenGroupEndsTheFight_data();
    void beatenGroupEndsTheFight();
    void closingThePopups();
    void deadHeroSavedOnClose();
    void unsavedDeathIsNotSettled();
};

void TestFightTurn::strikes_data()
{
    QTest::addColumn<int>("tabaka");
    QTest::addColumn<int>("spellBonus");
    QTest::addColumn<int>("luck");
    QTest::addColumn<QVector<int>>("rolls");
    QTest::addColumn<QString>("amounts");
    QTest::addColumn<int>("endurance");
    QTest::addColumn<int>("luckLeft");

    // 1k10+2 against Pancerz 3 plus the two bonuses; the hero has 30.
    QTest::newRow("equal to the armour: absorbed, no charge spent")
        << 1 << 2 << 1 << QVector<int>{4, 4, 4} << QString() << 30 << 1;
    // The total armour is 3+1+2 = 6. The first row's 4+2 = 6 is absorbed; here 5+2 = 7 gets 1
    // through, taking the hero from 30 to 29.
    QTest::newRow("one point more hurts by 1") << 1 << 2 << 0 << QVector<int>{5, 4, 4} << u"1 "_s << 29 << 0;
    // Armour 3 against 11, 10 and 9 nets 8, 7 and 6. The two charges cancel the first two hits, so
    // only 6 lands: 30 → 24.
    QTest::newRow("two charges against three monsters")
        << 0 << 0 << 2 << QVector<int>{9, 8, 7} << u"6 "_s << 24 << 0;
    // 1+2 = 3 is absorbed without spending the charge. The charge then cancels the 8, and 6 lands.
    QTest::newRow("absorbed blows keep the charge") << 0 << 0 << 1 << QVector<int>{1, 9, 7} << u"6 "_s << 24 << 0;
    // 1 + 9 + 4 = 14, so 30 → 16.
    QTest::newRow("every hit listed") << 0 << 0 << 0 << QVector<int>{2, 10, 5} << u"1 9 4 "_s << 16 << 0;
}

void TestFightTurn::strikes()
{
    QFETCH(int, tabaka);
    QFETCH(int, spellBonus);
    QFETCH(int, luck);
    QFETCH(QVector<int>, rolls);
    QFETCH(QString, amounts);
    QFETCH(int, endurance);
    QFETCH(int, luckLeft);

    FightScene s;
    // The default scene has three living monsters, hence the three draws.
    s.load();
    s->Monster.Damage = {1, 10, 1, 2};
    s->TabakaBonus = qint16(tabaka);
    s->ArmourBonus = qint16(spellBonus);
    s->LuckCharges = qint16(luck);
    // Each value is queued as the result of a draw from 1 to 10.
    for (int r : rolls)
        s.roll(r, 1, 10);
    s->click(u"NastTura"_s);

    QCOMPARE(s.dice.draws, 3);
    // IleDMG lists each net hit followed by a blank. It is empty when nothing lands, and FDamage
    // opens only when something does.
    QCOMPARE(s.text(u"IleDMG"_s), amounts);
    QCOMPARE(s->at(u"FDamage"_s).visible, !amounts.isEmpty());
    QCOMPARE(s->Hero.CurEndurance, endurance);
    QCOMPARE(s.text(u"Pstat"_s, 0), QString::number(endurance));
    QCOMPARE(s->LuckCharges, luckLeft);
    QCOMPARE(s.text(u"OpisDMG"_s), QString());
    QVERIFY(s.sound->played.isEmpty());
}

void TestFightTurn::deathToTheFirstOfThree()
{
    FightScene s;
    s.load();
    // With StatValue[1] at 0, the three 6s land in full: 5 - 18 = -13.
    s->Hero.StatValue[1] = 0;
    s->Hero.CurEndurance = 5;
    // FZad is opened so the test can show that the damage pop-up closes it.
    s->ctl(u"FZad"_s).visible = true;
    for (int i = 0; i < 3; ++i)
        s.roll(6, 1, 6);
    s->click(u"NastTura"_s);

    QCOMPARE(s.text(u"IleDMG"_s), u"6 6 6 "_s);
    QCOMPARE(s->Hero.CurEndurance, -13);
    QCOMPARE(s.text(u"OpisDMG"_s), u"Śmierć!"_s);
    QVERIFY(s->at(u"FDamage"_s).visible);
    QVERIFY(!s->at(u"FZad"_s).visible);
    QVERIFY(!enabled(*s, "Atak") && !enabled(*s, "Rzuc") && !enabled(*s, "Uzyj"));
    QVERIFY(enabled(*s, "NastTura"));
    // HeroSurvived stays true until CloseDMG settles the death.
    QVERIFY(s->HeroSurvived);

    // Pressing on instead of OK: a whole turn again, down to the 16-bit floor.
    s->Hero.CurEndurance = -32760;
    for (int i = 0; i < 3; ++i)
        s.roll(6, 1, 6);
    s->click(u"NastTura"_s);
    // -32760 - 18 would be -32778; the value is held at -32768.
    QCOMPARE(s->Hero.CurEndurance, -32768);
    QCOMPARE(s.text(u"IleDMG"_s), u"6 6 6 "_s);
    QCOMPARE(s.text(u"Pstat"_s, 0), u"-32768"_s);
    QVERIFY(!enabled(*s, "Atak") && !enabled(*s, "Rzuc") && !enabled(*s, "Uzyj"));
}

void TestFightTurn::lastPointOfEndurance_data()
{
    QTest::addColumn<bool>("atLoad");
    QTest::addColumn<int>("lastBlow");
    QTest::addColumn<int>("left");

    // 5 points against three blows of 1, 1 and the last one, no armour.
    for (const bool atLoad : {false, true}) {
        const char* when = atLoad ? "striking first" : "next turn";
        QTest::addRow("%s, left with 2", when) << atLoad << 1 << 2;
        QTest::addRow("%s, left with 1: lives on", when) << atLoad << 2 << 1;
        QTest::addRow("%s, left with 0: falls", when) << atLoad << 3 << 0;
    }
}

// A hero lives while he has a point of Wytrzymałość left: the blows, the
// turn that follows them and the pop-up's OK all draw the line between 1
// and 0.
void TestFightTurn::lastPointOfEndurance()
{
    QFETCH(bool, atLoad);
    QFETCH(int, lastBlow);
    QFETCH(int, left);
    // Zero or below counts as fallen; 1 still lives.
    const bool dead = left <= 0;

    FightScene s;
    FightCfg cfg = goblins();
    // MonsterFirst 1 makes the monsters strike during load, so the dice are queued before load.
    cfg.MonsterFirst = atLoad ? 1 : 0;
    HeroRecord hero = fighter();
    hero.CurEndurance = 5;
    hero.StatValue[1] = 0;
    // 5 - (1 + 1 + lastBlow) gives 2, 1 or 0.
    s.roll(1, 1, 6);
    s.roll(1, 1, 6);
    s.roll(lastBlow, 1, 6);
    s.load(cfg, hero);
    if (!atLoad) {
        // With MonsterFirst 0, load draws nothing.
        QCOMPARE(s.dice.draws, 0);
        s->click(u"NastTura"_s);
    }
    QCOMPARE(s.dice.draws, 3);
    QCOMPARE(s->Hero.CurEndurance, left);
    QCOMPARE(s.text(u"Pstat"_s, 0), QString::number(left));
    QCOMPARE(s.text(u"IleDMG"_s), u"1 1 %1 "_s.arg(lastBlow));
    QCOMPARE(s.text(u"OpisDMG"_s), dead ? u"Śmierć!"_s : QString());
    QCOMPARE(enabled(*s, "Atak"), !dead);
    QCOMPARE(enabled(*s, "Rzuc"), !dead);
    QCOMPARE(enabled(*s, "Uzyj"), !dead);

    // OK ends the fight only for the fallen.
    writeGra(s.dir, {u"hero1.boh"_s, u"hero2.boh"_s});
    s.roll(2, 1, 4); // the next shop's offer, drawn only when the fight ends
    s->click(u"CloseDMG"_s);
    // Only the fallen hero's OK draws the shop offer, as a fourth draw.
    QCOMPARE(s.dice.draws, dead ? 4 : 3);
    QCOMPARE(s->HeroSurvived, !dead);
    QCOMPARE(s.windows.ops, dead ? kToShop : QStringList());
    QCOMPARE(s.dir.exists(u"sklep.cfg"_s), dead);
}

void TestFightTurn::armourSpellCountsDownFirst()
{
    FightScene s;
    s.load();
    // Pancerz 3 + 5 = 8, which is what Pstat 1 shows after the first turn.
    s->ArmourBonus = 5;
    s->ArmourBonusTurns = 2;

    // 2 -> 1: the bonus still holds against these blows.
    for (int i = 0; i < 3; ++i)
        s.roll(6, 1, 6);
    // The counter drops to 1 first, and the 6s meet armour 8, so nothing lands.
    s->click(u"NastTura"_s);
    QCOMPARE(s->ArmourBonusTurns, 1);
    QCOMPARE(s.text(u"IleDMG"_s), QString());
    QCOMPARE(s.text(u"Pstat"_s, 1), u"8"_s);

    // 1 -> 0 clears it before the monsters strike.
    for (int i = 0; i < 3; ++i)
        s.roll(6, 1, 6);
    // Reaching 0 clears the bonus before the blows, so each 6 against 3 lands 3.
    s->click(u"NastTura"_s);
    QCOMPARE(s->ArmourBonusTurns, 0);
    QCOMPARE(s->ArmourBonus, 0);
    QCOMPARE(s.text(u"IleDMG"_s), u"3 3 3 "_s);
    QCOMPARE(s.text(u"Pstat"_s, 1), u"3"_s);
}

void TestFightTurn::sorcererRegeneration_data()
{
    QTest::addColumn<QString>("klass");
    QTest::addColumn<int>("regeneration");
    QTest::addColumn<int>("magic");
    QTest::addColumn<int>("after");

    // Maximum Moc 20.
    QTest::newRow("1 gives nothing") << u"Czarownik"_s << 1 << 7 << 7;
    QTest::newRow("3 gives 1") << u"Czarownik"_s << 3 << 7 << 8;
    QTest::newRow("5 gives 1") << u"Czarownik"_s << 5 << 7 << 8;
    QTest::newRow("7 gives 2") << u"Czarownik"_s << 7 << 7 << 9;
    QTest::newRow("10 gives 3") << u"Czarownik"_s << 10 << 7 << 10;
    QTest::newRow("10 one below the maximum") << u"Czarownik"_s << 10 << 19 << 20;
    QTest::newRow("other classes gain nothing") << u"Wojownik"_s << 10 << 7 << 7;
}

void TestFightTurn::sorcererRegeneration()
{
    QFETCH(QString, klass);
    QFETCH(int, regeneration);
    QFETCH(int, magic);
    QFETCH(int, after);

    FightScene s;
    s.load();
    s->Hero.HeroClass = klass;
    // StatValue[4] is read as the regeneration; the gain is applied on NastTura.
    s->Hero.StatValue[4] = qint16(regeneration);
    s->Hero.CurMagic = qint16(magic);
    for (int i = 0; i < 3; ++i)
        s.roll(1, 1, 6);
    s->click(u"NastTura"_s);
    QCOMPARE(s->Hero.CurMagic, after);
    QCOMPARE(s.text(u"Pstat"_s, 2), QString::number(after));
}

void TestFightTurn::turnRearmsTheHero_data()
{
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");

    // Picking LastWeapon Łuk at load gives kind "s" at index 0, and the turn keeps it.
    QTest::newRow("weapon picked") << true << u"s"_s << 0;
    // Index 4, set with nothing picked, returns to 0 while the kind stays "s".
    QTest::newRow("nothing picked") << false << QString() << 0;
}

void TestFightTurn::turnRearmsTheHero()
{
    QFETCH(bool, picked);
    QFETCH(QString, kind);
    QFETCH(int, index);

    FightScene s;
    HeroRecord hero = fighter();
    if (picked)
        hero.LastWeapon = u"Łuk"_s;
    s.load(goblins(), hero);
    if (!picked) {
        s->WeaponKind = u"s"_s;
        s->WeaponIndex = 4;
    }
    // Every flag is cleared so the test can show the turn sets each one back.
    s->CanCast = s->CanShoot = s->CanStrike = s->BerserkerBlow = false;
    s->AmmoLoaded = s->ReloadNeeded = true;
    for (const char* name : {"FZad", "FDamage", "Uwaga"})
        s->ctl(QLatin1String(name)).visible = true;
    for (const char* name : {"Atak", "Rzuc", "Uzyj"})
        s->ctl(QLatin1String(name)).enabled = false;
    s->Hero.CurEndurance = 22;
    for (int i = 0; i < 3; ++i)
        s.roll(1, 1, 6);
    s->click(u"NastTura"_s);

    QVERIFY(s->CanCast && s->CanShoot && s->CanStrike && s->BerserkerBlow);
    QVERIFY(s->AmmoLoaded && s->ReloadNeeded); // they outlast the turn
    for (const char* name : {"FZad", "FDamage", "Uwaga"})
        QVERIFY(!s->at(QLatin1String(name)).visible);
    QVERIFY(enabled(*s, "Atak") && enabled(*s, "Rzuc") && enabled(*s, "Uzyj"));
    QCOMPARE(s->WeaponKind, kind);
    QCOMPARE(s->WeaponIndex, index);
    QCOMPARE(s.text(u"Pstat"_s, 0), u"22"_s);
}

void TestFightTurn::everyLivingMemberStrikes_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("strikes");

    // TargetIndex marks the last living member, so target + 1 members strike.
    QTest::newRow("26 standing") << 25 << 26;
    QTest::newRow("20 of 26 dead") << 5 << 6;
    QTest::newRow("the last one") << 0 << 1;
}

void TestFightTurn::everyLivingMemberStrikes()
{
    QFETCH(int, target);
    QFETCH(int, strikes);

    FightScene s;
    FightCfg cfg = goblins();
    cfg.Monster.GroupSize = 26;
    s.load(cfg);
    // A group of 26 loads with TargetIndex 25 and 10 HP for each member.
    QCOMPARE(s->TargetIndex, 25);
    QCOMPARE(s->MonHP[25], 10);
    s->TargetIndex = qint16(target);
    for (int i = 0; i < strikes; ++i)
        s.roll(4, 1, 6);
    s->click(u"NastTura"_s);
    QCOMPARE(s.dice.draws, strikes);
    // Each roll of 4 costs the hero 1.
    QCOMPARE(s->Hero.CurEndurance, 30 - strikes);
    QCOMPARE(s.text(u"IleDMG"_s), u"1 "_s.repeated(strikes));
}

void TestFightTurn::beatenGroupEndsTheFight_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("firstHP");

    // A target of -1, or member 0 at 0 HP or below, both count as a beaten group.
    QTest::newRow("every member dead") << -1 << -4;
    QTest::newRow("member 0 at 0, target still set") << 2 << 0;
}

void TestFightTurn::beatenGroupEndsTheFight()
{
    QFETCH(int, target);
    QFETCH(int, firstHP);

    FightScene s;
    s.load();
    writeGra(s.dir, {u"hero1.boh"_s});
    s->TargetIndex = qint16(target);
    s->MonHP[0] = qint16(firstHP);
    s->ctl(u"FZad"_s).visible = true;
    s.roll(2, 1, 4); // the next shop's offer, and no monster blow
    s->click(u"NastTura"_s);
    // The single draw is the shop offer; no monster strikes.
    QCOMPARE(s.dice.draws, 1);
    QCOMPARE(s.windows.ops, kToShop);
    QCOMPARE(s->Hero.CurEndurance, 30 + 1); // regeneration of a won fight
}

void TestFightTurn::closingThePopups()
{
    FightScene s;
    s.load();
    s->ctl(u"FZad"_s).visible = true;
    s->ctl(u"FDamage"_s).visible = true;
    s->click(u"CloseZad"_s);
    QVERIFY(!s->at(u"FZad"_s).visible);
    QVERIFY(s->at(u"FDamage"_s).visible);

    // With the hero alive OK only closes the pop-up.
    const QByteArray hero = s.dir.read(u"hero1.boh"_s);
    s->click(u"CloseDMG"_s);
    QVERIFY(!s->at(u"FDamage"_s).visible);
    QVERIFY(s->HeroSurvived);
    QCOMPARE(s.dir.read(u"hero1.boh"_s), hero);
    // This test never writes gra.cfg, and OK on a living hero creates neither gra.cfg nor
    // sklep.cfg.
    QVERIFY(!s.dir.exists(u"gra.cfg"_s) && !s.dir.exists(u"sklep.cfg"_s));
    QVERIFY(s.windows.ops.isEmpty());
}

void TestFightTurn::deadHeroSavedOnClose()
{
    FightScene s;
    HeroRecord hero = fighter();
    // One life: this death takes the last one.
    hero.Lives = 1;
    hero.LastWeapon = u"Łuk"_s;
    s.load(goblins(), hero);
    writeGra(s.dir, {u"hero1.boh"_s, u"hero2.boh"_s});
    // Endurance 0 counts as dead.
    s->Hero.CurEndurance = 0;
    s->ctl(u"FDamage"_s).visible = true;
    // The shop offer of 4, drawn from 1 to 4, is written as " 4 " in sklep.cfg.
    s.roll(4, 1, 4);
    s->click(u"CloseDMG"_s);

    QVERIFY(!s->HeroSurvived);
    // No life left: the file stays as the close wrote it, at 0 and one life.
    HeroRecord saved = hero;
    saved.CurEndurance = 0;
    QCOMPARE(s.dir.read(u"hero1.boh"_s), heroFileBytes(saved, u"hero1.boh"_s));
    // The dead hero is dropped from gra.cfg, and the count goes from 2 to 1.
    QCOMPARE(s.dir.read(u"gra.cfg"_s), crlf({u" 1 "_s, u"hero2.boh"_s}));
    // sklep.cfg holds the next hero and then the offer.
    QCOMPARE(s.dir.read(u"sklep.cfg"_s), crlf({u"hero2.boh"_s, u" 4 "_s}));
    QCOMPARE(s.windows.ops, kToShop);
}

void TestFightTurn::unsavedDeathIsNotSettled()
{
    FightScene s;
    s.load();
    writeGra(s.dir, {u"hero1.boh"_s, u"hero2.boh"_s});
    // Something in the way of the hero file: it cannot be replaced.
    QVERIFY(QFile::remove(u"hero1.boh"_s));
    // A directory of the same name stops the hero file from being written.
    QVERIFY(QDir().mkdir(u"hero1.boh"_s));
    s->Hero.CurEndurance = -2;
    s->ctl(u"FDamage"_s).visible = true;
    s.roll(4, 1, 4);
    s->click(u"CloseDMG"_s);

    QVERIFY2(s->alert().contains(u"hero1.boh"_s), qPrintable(s->alert()));
    // Decided, not written: the pop-up's OK stays to write it.
    QVERIFY(s->settlementPending());
    QVERIFY(s->at(u"FDamage"_s).visible);
    // The hero in memory still has 2 lives, and gra.cfg is left as writeGra wrote it.
    QCOMPARE(s->Hero.Lives, 2);
    QCOMPARE(s.dir.read(u"gra.cfg"_s), crlf({u" 2 "_s, u"hero1.boh"_s, u"hero2.boh"_s}));
    QVERIFY(!s.dir.exists(u"sklep.cfg"_s));
    QVERIFY(s.windows.ops.isEmpty());
}

QTEST_GUILESS_MAIN(TestFightTurn)
#include "tst_fightturn.moc"
