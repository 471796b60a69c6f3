/*
 * Loads a fight through a FightScene fixture and checks what the model shows and keeps: the group
 * and its readouts, the monsters' first strike, and the weapon, spell and item lists with their
 * picks restored from the hero record. It also covers the damage and mana text, saving,
 * translation, the hero sheet window and the errors raised by damaged files. Each test builds a
 * scene and loads it either from a config and hero record or from files written in the scene's
 * folder, then reads controls back by name. Dice are scripted through s.roll and counted in
 * s.dice, so a test can show that a step rolled nothing.
 */
#include "fightscene.h"

#include <QDir>
#include <QTest>
#include <QTranslator>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

// Registered so the hero record and the dice spec can serve as columns in data-driven tests.
Q_DECLARE_METATYPE(HeroRecord)
Q_DECLARE_METATYPE(DiceSpec)

namespace {

// The hero of the load tests: a ranged weapon, a spell and an item to pick
// again.
HeroRecord returning()
{
    // Adds to fighter() what the load tests read back: Łuk, BullShots and Ammo as the last picks,
    // with a grenade and rounds so the item list has both entries.
    HeroRecord h = fighter();
    h.SpellBought[2] = true;
    h.Grenades = 1;
    h.AmmoRounds = 5;
    h.LastWeapon = u"Łuk"_s;
    h.LastSpell = u"BullShots"_s;
    h.LastItem = u"Ammo"_s;
    return h;
}

int row(const FightModel& m, const QString& list) { return m.at(list).currentRow; }

void pick(FightModel& m, const QString& list, const QString& text)
{
    // indexOf gives -1 for text not in the list; the check then fails with the missing text as its
    // message instead of picking row -1.
    const int r = int(m.at(list).items.indexOf(text));
    QVERIFY2(r >= 0, qPrintable(text));
    m.picked(list, r);
}

} // namespace

class TestFightSetup : public QObject {
    Q_OBJECT

private slots:
    void loadShowsTheFight();
    void firstStrike_data();
    void firstStrike();
    void lists_data();
    void lists();
    void damageText_data();
    void damageText();
    void weaponPick_data();
    void weaponPick();
    void manaFollowsTheSpell();
    void readoutsAfterTheLastKill();
    void saveWritesThePicksShown();
    void translatedPicksKeepTheFilesNames();
    void heroSheet();
    void brokenFiles_data();
    void brokenFiles();
};

void TestFightSetup::loadShowsTheFight()
{
    FightScene s;
    FightCfg cfg = goblins();
    cfg.TabakaBonus = 2;
    s.load(cfg, returning());

    QCOMPARE(s.dice.seeds.size(), 1); // reseeded from the clock
    QCOMPARE(s.dice.draws, 0);        // nothing rolled before the hero acts
    // The goblins group has three members of 10 HP. The target starts at the last of them, and the
    // slot after the group holds 0 HP and 0 armour.
    QCOMPARE(s->TargetIndex, 2);
    QCOMPARE(s->MonHP[0], 10);
    QCOMPARE(s->MonHP[2], 10);
    QCOMPARE(s->MonHP[3], 0);
    QCOMPARE(s->MonArm[2], 1);
    QCOMPARE(s->MonArm[3], 0);
    QCOMPARE(s->MonsterIndex, 4);
    QCOMPARE(s->CountWW, 10);
    QCOMPARE(s->WeaponsWW.size(), 101);

    QCOMPARE(s.text(u"LIle"_s), u"3"_s);
    QCOMPARE(s.text(u"Odl"_s), u"BLISKA"_s);
    QCOMPARE(s.text(u"Pstat"_s, 0), u"30"_s);
    QCOMPARE(s.text(u"Pstat"_s, 1), u"5"_s); // Pancerz 3 + Tabaka 2
    QCOMPARE(s.text(u"Pstat"_s, 2), u"7"_s);
    // The restored Łuk pick gives a weapon text of a 1k6 with 0 flat and 0 percent.
    QCOMPARE(s.text(u"Pstat"_s, 3), u" 1k 6+ 0+ 0%"_s);
    QCOMPARE(s.text(u"Mstat"_s, 0), u"10"_s);
    QCOMPARE(s.text(u"Mstat"_s, 1), u"1"_s);
    QCOMPARE(s.text(u"Mstat"_s, 2), u"7"_s);
    QCOMPARE(s.text(u"Mstat"_s, 3), u" 1k 6"_s);
    // The picture path keeps the backslash used in the game's files.
    QCOMPARE(s->at(u"Potwór"_s).picture, u"potwory\\gnom.bmp"_s);
    QVERIFY(s->at(u"Potwór"_s).visible);

    // Rows come back from the record's Last fields: Łuk in Bron, BullShots in Czar with its mana
    // cost of 2, and Ammo in Przedmiot.
    QCOMPARE(s->at(u"Bron"_s).items, QStringList({u"Nóż"_s, u"Łuk"_s}));
    QCOMPARE(row(*s, u"Bron"_s), 1);
    QCOMPARE(s->WeaponKind, u"s"_s);
    QCOMPARE(s->WeaponIndex, 0);
    QCOMPARE(s->WeaponDice, rangedDice(0));
    QCOMPARE(row(*s, u"Czar"_s), 0);
    QCOMPARE(s.text(u"mana"_s), u"2"_s);
    QVERIFY(s->at(u"mana"_s).enabled);
    QCOMPARE(s->at(u"Przedmiot"_s).items, QStringList({u"Granat"_s, u"Ammo"_s}));
    QCOMPARE(row(*s, u"Przedmiot"_s), 1);

    // When the hero moves first, no popup is open and every button is enabled.
    for (const char* popup : {"FDamage", "FZad", "Uwaga"})
        QVERIFY(!s->at(QLatin1String(popup)).visible);
    for (const char* button : {"Atak", "Rzuc", "Uzyj", "NastTura", "Heroshow"})
        QVERIFY(s->at(QLatin1String(button)).enabled);
    QVERIFY(s->alert().isEmpty());
    QVERIFY(s.windows.ops.isEmpty());
}

void TestFightSetup::firstStrike_data()
{
    QTest::addColumn<int>("monsterFirst");
    QTest::addColumn<QVector<int>>("rolls");
    QTest::addColumn<int>("endurance");
    QTest::addColumn<QString>("amounts");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("dead");

    // Pancerz 3: a roll of 3 or less is absorbed.
    QTest::newRow("hero first") << 0 << QVector<int>{} << 30 << QString() << 30 << false;
    // Only a value of 1 makes the monsters strike first.
    QTest::newRow("any other value, hero first") << 2 << QVector<int>{} << 30 << QString() << 30 << false;
    // Each of the three members rolls 1k6, and Pancerz 3 takes 3 off each blow. The 2 is absorbed,
    // 6 and 5 leave 3 and 2, and 30 - 5 = 25.
    QTest::newRow("two blows get through") << 1 << QVector<int>{2, 6, 5} << 30 << u"3 2 "_s << 25 << false;
    QTest::newRow("every blow absorbed") << 1 << QVector<int>{1, 3, 2} << 30 << QString() << 30 << false;
    // Three 6s do 3 each, and 4 - 9 = -5 kills the hero during the load.
    QTest::newRow("hero dies at load") << 1 << QVector<int>{6, 6, 6} << 4 << u"3 3 3 "_s << -5 << true;
}

void TestFightSetup::firstStrike()
{
    QFETCH(int, monsterFirst);
    QFETCH(QVector<int>, rolls);
    QFETCH(int, endurance);
    QFETCH(QString, amounts);
    QFETCH(int, left);
    QFETCH(bool, dead);

    FightScene s;
    for (int r : rolls)
        s.roll(r, 1, 6);
    FightCfg cfg = goblins();
    cfg.MonsterFirst = qint16(monsterFirst);
    HeroRecord hero = returning();
    hero.CurEndurance = qint16(endurance);
    s.load(cfg, hero);

    // There is one draw per member when the monsters strike, and none otherwise.
    QCOMPARE(s.dice.draws, rolls.size());
    QCOMPARE(s.text(u"IleDMG"_s), amounts);
    QCOMPARE(s->at(u"FDamage"_s).visible, !amounts.isEmpty());
    QCOMPARE(s->Hero.CurEndurance, left);
    QCOMPARE(s.text(u"Pstat"_s, 0), QString::number(left));
    QCOMPARE(s.text(u"OpisDMG"_s), dead ? u"Śmierć!"_s : QString());
    // A dead hero loses the three actions, yet NastTura stays enabled.
    for (const char* button : {"Atak", "Rzuc", "Uzyj"})
        QCOMPARE(s->at(QLatin1String(button)).enabled, !dead);
    QVERIFY(s->at(u"NastTura"_s).enabled);
    // The last picks come back after the blows.
    QCOMPARE(row(*s, u"Bron"_s), 1);
    QCOMPARE(s->WeaponKind, u"s"_s);
    QCOMPARE(row(*s, u"Przedmiot"_s), 1);
}

void TestFightSetup::lists_data()
{
    QTest::addColumn<HeroRecord>("hero");
    QTest::addColumn<QStringList>("bron");
    QTest::addColumn<int>("bronRow");
    QTest::addColumn<QStringList>("czar");
    QTest::addColumn<int>("czarRow");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("itemRow");

    const QStringList basic{u"Nóż"_s, u"Łuk"_s};
    // fighter() alone lists Nóż and Łuk with nothing selected, and nothing appears in the spell or
    // item lists.
    QTest::newRow("fresh from creation") << fighter() << basic << -1 << QStringList() << -1 << QStringList() << -1;

    HeroRecord h = fighter();
    h.OwnedWW = {true, false, true, false, false, false, false, false, false, true};
    h.OwnedSS = {false, false, false, false, true, false, false, false, false, true};
    // The list follows OwnedWW and OwnedSS: melee 0, 2 and 9 come first, then ranged 4 and 9. With
    // OwnedSS[0] false, Łuk is gone.
    QTest::newRow("owned weapons, melee first")
        << h << QStringList{u"Nóż"_s, u"Laska"_s, u"Oczożłop"_s, u"Działo"_s, u"UltiGun"_s} << -1 << QStringList() << -1
        << QStringList() << -1;

    h = fighter();
    for (int spell : {4, 5, 8, 9})
        h.SpellBought[spell] = true;
    h.LastSpell = u"Teleportacja"_s;
    // Spells 4, 5, 8 and 9 are bought but not listed, so Czar is empty and Teleportacja selects
    // nothing.
    QTest::newRow("only spells the fight does not offer") << h << basic << -1 << QStringList() << -1 << QStringList()
                                                           << -1;

    h = fighter();
    h.SpellBought.fill(true);
    // Czar Leczniczy is listed only with Items[2] set, so buying every spell adds six entries
    // without it.
    QTest::newRow("every spell, no healing level")
        << h << basic << -1
        << QStringList{u"Leczenie"_s, u"Damage!"_s, u"BullShots"_s, u"BOOM!"_s, u"Klasa III A"_s, u"Kaczy Fart"_s} << -1
        << QStringList() << -1;

    h = fighter();
    h.Items[2] = 1;
    h.LastSpell = u"Czar Leczniczy"_s;
    // With Items[2] at 1 it is the only entry, and the last spell selects it.
    QTest::newRow("healing level without spells") << h << basic << -1 << QStringList{u"Czar Leczniczy"_s} << 0
                                                  << QStringList() << -1;

    h = fighter();
    h.AmmoRounds = 5;
    h.LastItem = u"Granat"_s;
    // LastItem names an item the hero has none of, so Ammo is listed but not selected.
    QTest::newRow("ammunition only") << h << basic << -1 << QStringList() << -1 << QStringList{u"Ammo"_s} << -1;

    h = fighter();
    h.OwnedSS[4] = true;
    h.SpellBought[7] = true;
    h.Grenades = 2;
    h.LastWeapon = u"Działo"_s;
    h.LastSpell = u"Kaczy Fart"_s;
    h.LastItem = u"Granat"_s;
    QTest::newRow("last picks again") << h << QStringList{u"Nóż"_s, u"Łuk"_s, u"Działo"_s} << 2
                                      << QStringList{u"Kaczy Fart"_s} << 0 << QStringList{u"Granat"_s} << 0;

    h.LastWeapon = u"działo"_s;
    h.LastSpell = u"Kaczy fart"_s;
    h.LastItem = u"Granat "_s;
    // Names are matched exactly: a changed case or a trailing space selects no row.
    QTest::newRow("picks match exactly") << h << QStringList{u"Nóż"_s, u"Łuk"_s, u"Działo"_s} << -1
                                         << QStringList{u"Kaczy Fart"_s} << -1 << QStringList{u"Granat"_s} << -1;
}

void TestFightSetup::lists()
{
    QFETCH(HeroRecord, hero);
    QFETCH(QStringList, bron);
    QFETCH(int, bronRow);
    QFETCH(QStringList, czar);
    QFETCH(int, czarRow);
    QFETCH(QStringList, items);
    QFETCH(int, itemRow);

    FightScene s;
    s.load(goblins(), hero);
    QCOMPARE(s->at(u"Bron"_s).items, bron);
    QCOMPARE(row(*s, u"Bron"_s), bronRow);
    QCOMPARE(s->at(u"Czar"_s).items, czar);
    QCOMPARE(row(*s, u"Czar"_s), czarRow);
    QCOMPARE(s->at(u"Przedmiot"_s).items, items);
    QCOMPARE(row(*s, u"Przedmiot"_s), itemRow);
    if (bronRow < 0) {
        // Nothing to attack with until the player picks.
        QCOMPARE(s->WeaponKind, QString());
        // The attack text then holds just the hero's level 1 modifier die.
        QCOMPARE(s.text(u"Pstat"_s, 3), u" 1k 4"_s);
    }
}

void TestFightSetup::damageText_data()
{
    QTest::addColumn<HeroRecord>("hero");
    QTest::addColumn<QString>("weapon");
    QTest::addColumn<QString>("text");

    HeroRecord h = fighter();
    h.OwnedWW[2] = true;
    QTest::newRow("no pick, modifier level 1") << h << QString() << u" 1k 4"_s;

    h.DamageMod = {1, 6, 1, 2};
    h.FlatWW[2] = 5;
    h.PercentWW[2] = 45;
    QTest::newRow("melee 2") << h << u"Laska"_s << u"1k6+ 2+ 2k 6+ 5+ 45%"_s;

    h = fighter();
    h.PercentSS[0] = 55;
    QTest::newRow("ranged 0") << h << u"Łuk"_s << u"1k10+ 3+ 0+ 55%"_s;

    h = fighter();
    h.FlatWW[0] = -3;
    h.PercentWW[0] = 0;
    // A negative flat value is written after the plus sign, as +-3.
    QTest::newRow("negative flat value") << h << u"Nóż"_s << u" 1k 4+ 1k 4+-3+ 0%"_s;
}

void TestFightSetup::damageText()
{
    QFETCH(HeroRecord, hero);
    QFETCH(QString, weapon);
    QFETCH(QString, text);

    FightScene s;
    s.load(goblins(), hero);
    // The table entries are changed after load, so the expected text shows that picks and
    // refreshes read WeaponsWW and WeaponsSS as they are now.
    s->WeaponsWW[2].Damage = {1, 6, 2, 0};
    s->WeaponsSS[0].Damage = {1, 10, 1, 3};
    if (!weapon.isEmpty())
        pick(*s, u"Bron"_s, weapon);
    QCOMPARE(s.text(u"Pstat"_s, 3), text);
    // Clearing the readout and refreshing must rebuild the same text, so the pick path and
    // RefreshStats agree.
    s->ctl(u"Pstat"_s, 3).text.clear();
    s->RefreshStats();
    QCOMPARE(s.text(u"Pstat"_s, 3), text);
}

void TestFightSetup::weaponPick_data()
{
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<DiceSpec>("dice");

    QTest::newRow("Działo") << QStringList{u"Działo"_s} << u"s"_s << 4 << rangedDice(4);
    QTest::newRow("UltiGun") << QStringList{u"UltiGun"_s} << u"s"_s << 9 << rangedDice(9);
    QTest::newRow("Oczożłop") << QStringList{u"Oczożłop"_s} << u"w"_s << 9 << meleeDice(9);
    // An unknown name falls to melee. At load it takes melee 0; after Działo it keeps index 4 with
    // melee dice, so only the kind changes.
    QTest::newRow("unknown name at load") << QStringList{u"Miotacz"_s} << u"w"_s << 0 << meleeDice(0);
    QTest::newRow("unknown name after Działo") << QStringList{u"Działo"_s, u"Miotacz"_s} << u"w"_s << 4
                                               << meleeDice(4);
    // "Nóż" is melee 0: picked after another weapon it takes index 0, not
    // the other weapon's. Then the picks either side of it and of the line
    // between the melee and the ranged half of the table.
    QTest::newRow("Nóż after Okuty kij") << QStringList{u"Okuty kij"_s, u"Nóż"_s} << u"w"_s << 0 << meleeDice(0);
    QTest::newRow("Nóż after Oczożłop") << QStringList{u"Oczożłop"_s, u"Nóż"_s} << u"w"_s << 0 << meleeDice(0);
    QTest::newRow("Nóż after Pistolet") << QStringList{u"Pistolet"_s, u"Nóż"_s} << u"w"_s << 0 << meleeDice(0);
    QTest::newRow("Nóż after Działo") << QStringList{u"Działo"_s, u"Nóż"_s} << u"w"_s << 0 << meleeDice(0);
    QTest::newRow("Okuty kij after Nóż") << QStringList{u"Nóż"_s, u"Okuty kij"_s} << u"w"_s << 1 << meleeDice(1);
    QTest::newRow("Łuk after Oczożłop") << QStringList{u"Oczożłop"_s, u"Łuk"_s} << u"s"_s << 0 << rangedDice(0);
}

void TestFightSetup::weaponPick()
{
    QFETCH(QStringList, picks);
    QFETCH(QString, kind);
    QFETCH(int, index);
    QFETCH(DiceSpec, dice);

    FightScene s;
    s.load();
    // The list is set directly, so picks can cover both halves of the weapon table without the
    // hero owning those weapons.
    s->ctl(u"Bron"_s).items = {u"Nóż"_s,      u"Okuty kij"_s, u"Oczożłop"_s, u"Łuk"_s,
                               u"Pistolet"_s, u"Działo"_s,    u"UltiGun"_s,  u"Miotacz"_s};
    // CanStrike is cleared first, so a pick that granted an attack would show.
    s->CanStrike = false;
    for (const QString& p : picks)
        pick(*s, u"Bron"_s, p);
    QCOMPARE(s->WeaponKind, kind);
    QCOMPARE(s->WeaponIndex, index);
    QCOMPARE(s->WeaponDice, dice);
    QVERIFY(!s->CanStrike); // a pick grants no attack
}

void TestFightSetup::manaFollowsTheSpell()
{
    FightScene s;
    s.load();
    s->ctl(u"Czar"_s).items = {u"Leczenie"_s, u"BullShots"_s, u"Kaczy Fart"_s, u"Teleportacja"_s};

    struct Step {
        QString typed, spell, mana;
        bool enabled;
    };
    // Each pick sets the mana field to the spell's cost and replaces anything typed. Of these
    // spells only BullShots leaves the field editable. A name outside the cost table leaves the
    // last cost shown, here Kaczy Fart's 4.
    const Step steps[] = {
        {QString(), u"BullShots"_s, u"2"_s, true},
        {u"7"_s, u"BullShots"_s, u"2"_s, true}, // the typed amount goes
        {u"5"_s, u"Leczenie"_s, u"1"_s, false},
        {QString(), u"Kaczy Fart"_s, u"4"_s, false},
        {QString(), u"Teleportacja"_s, u"4"_s, false}, // outside the table: the cost stays
    };
    for (const Step& step : steps) {
        // edited stands for the player typing into the field before the next pick.
        if (!step.typed.isEmpty())
            s->edited(u"mana"_s, step.typed);
        pick(*s, u"Czar"_s, step.spell);
        QCOMPARE(s.text(u"mana"_s), step.mana);
        QCOMPARE(s->at(u"mana"_s).enabled, step.enabled);
    }
}

void TestFightSetup::readoutsAfterTheLastKill()
{
    FightScene s;
    s.load();
    s->TargetIndex = 0;
    s->MonHP[0] = 4;
    s->MonArm[0] = 2;
    s->RefreshStats();
    // LIle counts the living members, so one member at 4 HP gives 1.
    QCOMPARE(s.text(u"LIle"_s), u"1"_s);
    QCOMPARE(s.text(u"Mstat"_s, 0), u"4"_s);

    // The killing blow: the monster's values and picture stay as they were.
    s->MonHP[0] = -3;
    s->TargetIndex = -1;
    s->ctl(u"Potwór"_s).picture.clear();
    s->RefreshStats();
    // With the target at -1 the count drops to 0, and the monster readouts keep their last values
    // instead of being cleared.
    QCOMPARE(s.text(u"LIle"_s), u"0"_s);
    QCOMPARE(s.text(u"Mstat"_s, 0), u"4"_s);
    QCOMPARE(s.text(u"Mstat"_s, 1), u"2"_s);
    QVERIFY(s->at(u"Potwór"_s).picture.isEmpty());

    // A monster without a picture file shows none.
    s->TargetIndex = 0;
    s->Monster.Picture.clear();
    s->RefreshStats();
    // On refresh, the picture's visibility follows the monster's Picture field.
    QVERIFY(!s->at(u"Potwór"_s).visible);

    // A shown armour past 16 bits stops at the limit.
    s->Hero.StatValue[1] = 32000;
    s->TabakaBonus = 700;
    s->ArmourBonus = 100;
    s->RefreshStats();
    // 32000 + 700 + 100 = 32800 is shown as 32767.
    QCOMPARE(s.text(u"Pstat"_s, 1), u"32767"_s);
}

void TestFightSetup::saveWritesThePicksShown()
{
    FightScene s;
    s.load(goblins(), returning());
    // The Bron pick changes to Nóż on screen only; the record's LastWeapon is not touched.
    pick(*s, u"Bron"_s, u"Nóż"_s);
    // The last round of ammunition used: the refilled list shows no pick.
    s->Hero.AmmoRounds = 0;
    s->FillItemList();
    s->Hero.CurEndurance = -5; // a dead hero's endurance is written as it is
    // Player_Save takes the last picks from the selected rows: BullShots from Czar, nothing from
    // the refilled Przedmiot, and Nóż from Bron.
    s->Player_Save();

    HeroRecord expected = returning();
    expected.AmmoRounds = 0;
    expected.CurEndurance = -5;
    expected.LastWeapon = u"Nóż"_s;
    expected.LastItem.clear();
    QCOMPARE(s.dir.read(u"hero1.boh"_s), heroFileBytes(expected, u"hero1.boh"_s));
    const QStringList lines = linesOf(s.dir.read(u"hero1.boh"_s));
    // The three lines that follow the first 113 lines of the hero file hold the spell, item and
    // weapon picks, in that order.
    QCOMPARE(lines.mid(113, 3), QStringList({u"BullShots"_s, QString(), u"Nóż"_s}));
    // The record itself keeps what it read.
    QCOMPARE(s->Hero.LastWeapon, u"Łuk"_s);
    QCOMPARE(s->Hero.LastItem, u"Ammo"_s);
}

namespace {

// An English file that knows two of the game's words.
class TwoWords final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // Only the Vocabulary context is answered; an empty result tells Qt there is no
        // translation, so other text stays as written.
        if (qstrcmp(context, "Vocabulary") != 0)
            return QString();
        if (qstrcmp(source, "BullShots") == 0)
            return u"Bullets"_s;
        if (qstrcmp(source, "Ammo") == 0)
            return u"Rounds"_s;
        return QString();
    }
    // Reported as non-empty because QCoreApplication::installTranslator returns false for an empty
    // translator, and the test checks that result.
    bool isEmpty() const override { return false; }
};

} // namespace

// The lists show the translated words, the rules still know them, and the
// hero file keeps the Polish names it was read with.
void TestFightSetup::translatedPicksKeepTheFilesNames()
{
    TwoWords words;
    QVERIFY(QCoreApplication::installTranslator(&words));
    // The scope guard removes the translator even when a check below returns early, so it does not
    // leak into later tests.
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&words); });

    FightScene s;
    s.load(goblins(), returning());
    QCOMPARE(s->at(u"Czar"_s).items, QStringList{u"Bullets"_s});
    // The last picks are still found from their Polish names under the translated entries.
    QCOMPARE(row(*s, u"Czar"_s), 0);
    QCOMPARE(s->at(u"Przedmiot"_s).items, QStringList({u"Granat"_s, u"Rounds"_s}));
    QCOMPARE(row(*s, u"Przedmiot"_s), 1);
    // BullShots keeps its cost and its editable mana field while it is shown as Bullets.
    QVERIFY(s->at(u"mana"_s).enabled);
    QCOMPARE(s->at(u"mana"_s).text, u"2"_s);

    s->Player_Save();
    const QStringList lines = linesOf(s.dir.read(u"hero1.boh"_s));
    // Saving writes the Polish names, not the translated list text.
    QCOMPARE(lines.mid(113, 3), QStringList({u"BullShots"_s, u"Ammo"_s, u"Łuk"_s}));
}

void TestFightSetup::heroSheet()
{
    FightScene s;
    s.load();
    s->click(u"Heroshow"_s);
    QCOMPARE(s.windows.ops, QStringList({u"load FHero"_s, u"show FHero"_s}));
    s.windows.ops.clear();
    s->click(u"Heroshow"_s);
    // A second click unloads the open sheet before loading it again, and the fight's target does
    // not move.
    QCOMPARE(s.windows.ops, QStringList({u"unload FHero"_s, u"load FHero"_s, u"show FHero"_s}));
    QCOMPARE(s->TargetIndex, 2);
}

void TestFightSetup::brokenFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("keep");       // lines kept; 0 removes the file, -1 keeps all
    QTest::addColumn<int>("changeLine"); // 1-based, 0 for none
    QTest::addColumn<QString>("changeTo");
    QTest::addColumn<int>("errorLine"); // the line named, 0 when none

    QTest::newRow("fight.cfg missing") << u"fight.cfg"_s << 0 << 0 << QString() << 0;
    QTest::newRow("fight.cfg short") << u"fight.cfg"_s << 12 << 0 << QString() << 13;
    // Group sizes 0 and 27, and monster numbers -1 and 45, are rejected at the line that holds
    // them.
    QTest::newRow("group of 0") << u"fight.cfg"_s << -1 << 5 << u" 0 "_s << 5;
    QTest::newRow("group of 27") << u"fight.cfg"_s << -1 << 5 << u" 27 "_s << 5;
    QTest::newRow("monster number -1") << u"fight.cfg"_s << -1 << 15 << u"-1 "_s << 15;
    QTest::newRow("monster number 45") << u"fight.cfg"_s << -1 << 15 << u" 45 "_s << 15;
    // A hero path leading out of the game folder is refused at the line of fight.cfg that names
    // it.
    QTest::newRow("hero outside the game folder") << u"fight.cfg"_s << -1 << 2 << u"..\\hero1.boh"_s << 2;
    QTest::newRow("hero file missing") << u"hero1.boh"_s << 0 << 0 << QString() << 0;
    QTest::newRow("hero file short") << u"hero1.boh"_s << 120 << 0 << QString() << 121;
    QTest::newRow("bron.cfg missing") << u"bron.cfg"_s << 0 << 0 << QString() << 0;
    QTest::newRow("bron.cfg short") << u"bron.cfg"_s << 100 << 0 << QString() << 101;
}

void TestFightSetup::brokenFiles()
{
    QFETCH(QString, file);
    QFETCH(int, keep);
    QFETCH(int, changeLine);
    QFETCH(QString, changeTo);
    QFETCH(int, errorLine);

    FightScene s;
    FightCfg cfg = goblins();
    cfg.MonsterFirst = 1; // no blow may fall on a half-read fight
    // Every file starts out valid; each row then removes, truncates or rewrites one of them.
    saveFightCfg(cfg);
    Player_Save(cfg.HeroFile, returning());
    writeCatalogue();
    if (keep == 0) {
        QVERIFY(QFile::remove(file));
    } else {
        QStringList lines = linesOf(s.dir.read(file));
        if (keep > 0)
            lines = lines.mid(0, keep);
        if (changeLine > 0)
            lines[changeLine - 1] = changeTo;
        s.dir.write(file, crlf(lines));
    }
    // The folder listing and the hero bytes are taken before loading, so the test can show that a
    // failed load writes nothing.
    const QStringList before = QDir(s.dir.path()).entryList(QDir::Files);
    const QByteArray heroBefore = s.dir.read(u"hero1.boh"_s);

    s->Form_Load();

    // The alert names the damaged file and, where a line applies, gives it as wiersz N.
    QVERIFY2(s->alert().contains(file), qPrintable(s->alert()));
    if (errorLine > 0)
        QVERIFY2(s->alert().contains(u"wiersz %1"_s.arg(errorLine)), qPrintable(s->alert()));
    for (const char* button : {"Atak", "Rzuc", "Uzyj", "NastTura"})
        QVERIFY(!s->at(QLatin1String(button)).enabled);
    // All four fight buttons are closed, but the hero sheet stays available.
    QVERIFY(s->at(u"Heroshow"_s).enabled);
    QCOMPARE(s.dice.draws, 0);
    QVERIFY(s.windows.ops.isEmpty());
    QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files), before);
    QCOMPARE(s.dir.read(u"hero1.boh"_s), heroBefore);
}

QTEST_GUILESS_MAIN(TestFightSetup)
#include "tst_fightsetup.moc"
