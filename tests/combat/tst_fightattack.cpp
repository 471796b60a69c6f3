/*
 * Drives FightModel's Atak_Click and ApplyDamage on a FightStage, an in-memory fight.
 * ScriptedRandom hands out generator values that face() computes from the wanted rolls. Each test
 * sets the hero, the picked weapon and the monster group, presses attack once or more, then checks
 * hit points, the CanStrike, CanShoot and CanCast flags, control states and texts, played sounds
 * and the number of values drawn. Scripts must list the draws in the order the attack takes them,
 * and the draws count catches any extra or missing roll. Data rows pin down the damage formula,
 * skill growth, armour, the carry-over powers and the kill check with worked numbers.
 */
#include "fightstage.h"

#include <QTest>

using namespace pel;
using namespace pel::test;

class TestFightAttack : public QObject {
    Q_OBJECT

private slots:
    // Each blow rolls the modifier (1k4), the weapon (1k6) and the skill (1k120).
    void berserkerThreePresses()
    {
        FightStage s;
        s.f->Hero.HeroClass = QStringLiteral("Berserker");
        s.melee(0);
        // Each blow does 2 + 3 = 5, and 100 is the 1k120 skill roll. The third press must draw
        // nothing, so the script holds exactly six values.
        ScriptedRandom dice(rolls({{2, 4}, {3, 6}, {100, 120}, {2, 4}, {3, 6}, {100, 120}}));
        ScopedGenerator g(dice);

        s.f->Atak_Click(); // the free blow
        QCOMPARE(s.f->MonHP[0], 95);
        // The free blow spends only BerserkerBlow, so all three actions stay open.
        QVERIFY(!s.f->BerserkerBlow);
        QVERIFY(s.f->CanStrike && s.f->CanShoot && s.f->CanCast);
        QVERIFY(s.enabled("Atak") && s.enabled("Rzuc"));

        s.f->Atak_Click(); // the turn's own blow
        QCOMPARE(s.f->MonHP[0], 90);
        QVERIFY(!s.f->CanStrike && !s.f->CanShoot && !s.f->CanCast);
        QVERIFY(!s.enabled("Atak") && !s.enabled("Rzuc"));

        s.f->Atak_Click(); // nothing left
        QCOMPARE(s.f->MonHP[0], 90);
        QCOMPARE(dice.draws, 6);
        QCOMPARE(s.sound->played, QStringList({QStringLiteral("ww0.wav"), QStringLiteral("ww0.wav")}));
    }

    void berserkerFreeBlowThenShot()
    {
        FightStage s;
        s.f->Hero.HeroClass = QStringLiteral("Berserker");
        s.melee(0);
        // The shot's script lists its 1k140 skill roll before its 1k6 weapon roll of 4: 100 - 5 -
        // 4 = 91.
        ScriptedRandom dice(rolls({{2, 4}, {3, 6}, {100, 120}, {100, 140}, {4, 6}}));
        ScopedGenerator g(dice);
        s.f->Atak_Click();
        s.ranged(0);
        s.f->Atak_Click();
        QCOMPARE(s.f->MonHP[0], 91);
        // A shot after the free blow still closes every action.
        QVERIFY(!s.f->CanStrike && !s.f->CanShoot && !s.f->CanCast);
        QVERIFY(!s.enabled("Atak") && !s.enabled("Rzuc"));
        QCOMPARE(dice.draws, 5);
    }

    // After a spell only the staves (melee 1 to 4) may strike; a staff blow
    // leaves the spell open, any other blow closes it.
    void meleeAndTheSpell_data()
    {
        QTest::addColumn<int>("weapon");
        QTest::addColumn<bool>("castBefore");
        QTest::addColumn<bool>("strikes");
        QTest::addColumn<bool>("castAfter");

        // Staves are melee indexes 1 to 4. On a fresh turn every melee weapon strikes, but the
        // spell stays open only after a staff blow.
        QTest::newRow("Nóż, fresh turn") << 0 << false << true << false;
        QTest::newRow("Okuty kij, fresh turn") << 1 << false << true << true;
        QTest::newRow("Laska, fresh turn") << 2 << false << true << true;
        QTest::newRow("Rózgacz, fresh turn") << 4 << false << true << true;
        QTest::newRow("Tasak, fresh turn") << 5 << false << true << false;
        QTest::newRow("Oczożłop, fresh turn") << 9 << false << true << false;
        QTest::newRow("Nóż after a spell") << 0 << true << false << false;
        QTest::newRow("Okuty kij after a spell") << 1 << true << true << false;
        QTest::newRow("Magustaffi after a spell") << 3 << true << true << false;
        QTest::newRow("Tasak after a spell") << 5 << true << false << false;
    }
    void meleeAndTheSpell()
    {
        QFETCH(int, weapon);
        QFETCH(bool, castBefore);
        QFETCH(bool, strikes);
        QFETCH(bool, castAfter);
        FightStage s;
        s.melee(weapon);
        // This stands for a spell already cast this turn, with CanCast, CanShoot and the Rzuc
        // button shut beforehand.
        if (castBefore) {
            s.f->CanCast = s.f->CanShoot = false;
            s.f->ctl(QStringLiteral("Rzuc")).enabled = false;
        }
        ScriptedRandom dice(rolls({{2, 4}, {3, 6}, {100, 120}}));
        ScopedGenerator g(dice);
        s.f->Atak_Click();
        // A blow shows as hit points below 100 and CanStrike closed; a refused press changes
        // neither.
        QCOMPARE(s.f->MonHP[0] < 100, strikes);
        QCOMPARE(s.f->CanStrike, !strikes);
        QCOMPARE(s.f->CanCast, castAfter);
        QCOMPARE(s.enabled("Rzuc"), castAfter);
        QCOMPARE(s.enabled("Atak"), !strikes);
        // Shooting is shut in every row, either by the blow or by the earlier spell.
        QVERIFY(!s.f->CanShoot);
    }

    // (modifier roll + flat + modifier bonus) x (1 + percent / 100) + weapon
    // roll + weapon bonus, rounded once with halves to even.
    void meleeDamage_data()
    {
        QTest::addColumn<int>("modRoll");  // of 1k4
        QTest::addColumn<int>("flat");
        QTest::addColumn<int>("modBonus");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("weaponRoll"); // of 1k6
        QTest::addColumn<int>("weaponBonus");
        QTest::addColumn<int>("damage");

        // (4 + 5 + 1) × 1.45 = 14.5, and adding the weapon roll of 3 gives 17.5, which rounds to
        // even 18. The next row's 18.5 also gives 18.
        QTest::newRow("14.5 + 3 = 17.5 -> 18") << 4 << 5 << 1 << 45 << 3 << 0 << 18;
        QTest::newRow("14.5 + 4 = 18.5 -> 18") << 4 << 5 << 1 << 45 << 4 << 0 << 18;
        QTest::newRow("14.5 + 2 + 1 = 17.5 -> 18") << 4 << 5 << 1 << 45 << 2 << 1 << 18;
        // Rounding the product on its own first would give 12 + 3 = 15; rounding once at the end
        // gives 16.
        QTest::newRow("12.5 + 3 = 15.5 -> 16, not 12 + 3") << 4 << 6 << 0 << 25 << 3 << 0 << 16;
        QTest::newRow("percent 0 is the plain sum") << 3 << 2 << 0 << 0 << 5 << 2 << 12;
        // 30000 + 30000 + 4 = 60004, plus the roll of 6, is held at 32767 instead of wrapping.
        QTest::newRow("past the 16-bit top") << 4 << 30000 << 30000 << 0 << 6 << 0 << 32767;
    }
    void meleeDamage()
    {
        QFETCH(int, modRoll);
        QFETCH(int, flat);
        QFETCH(int, modBonus);
        QFETCH(int, percent);
        QFETCH(int, weaponRoll);
        QFETCH(int, weaponBonus);
        QFETCH(int, damage);
        FightStage s;
        s.f->Hero.DamageMod = {1, 4, 1, qint16(modBonus)};
        // Index 6 matches s.melee(6), so these flat and percent entries are the ones the blow
        // reads.
        s.f->Hero.FlatWW[6] = qint16(flat);
        s.f->Hero.PercentWW[6] = qint16(percent);
        s.melee(6, {1, 6, 1, qint16(weaponBonus)});
        s.group(1, 1000, 0);
        ScriptedRandom dice(rolls({{modRoll, 4}, {weaponRoll, 6}, {1, 120}}));
        ScopedGenerator g(dice);
        s.f->Atak_Click();
        QCOMPARE(s.f->AttackDamage, damage);
        // qMax keeps the expected value inside 16 bits; here 1000 - 32767 = -31767 fits, so the
        // hit points need no clamping.
        QCOMPARE(s.f->MonHP[0], qMax(-32768, 1000 - damage));
        QCOMPARE(dice.draws, 3);
    }

    void wiedzminSpeed_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("bonus");
        // Damage is the usual 2 + 3 = 5 plus a bonus that grows with Szybkość. The bonus jumps
        // from 7 to 9 between 24 and 29.
        const int table[][2] = {{6, 2}, {9, 3}, {12, 4}, {16, 5}, {20, 6}, {24, 7}, {29, 9}, {34, 10}};
        for (const auto& row : table)
            QTest::addRow("Szybkość %d", row[0]) << row[0] << row[1];
    }
    void wiedzminSpeed()
    {
        QFETCH(int, speed);
        QFETCH(int, bonus);
        FightStage s;
        s.f->Hero.HeroClass = QStringLiteral("Wiedźmin");
        // StatValue index 3 is the value these rows set as Szybkość.
        s.f->Hero.StatValue[3] = qint16(speed);
        s.melee(0);
        ScriptedRandom dice(rolls({{2, 4}, {3, 6}, {1, 120}}));
        ScopedGenerator g(dice);
        s.f->Atak_Click();
        QCOMPARE(s.f->AttackDamage, 5 + bonus);
    }

    // Melee grows on 1k120 against the percent or 75, ranged on 1k140
    // against the percent or 85; no upper bound but the 16-bit top.
    void skillGrowth_data()
    {
        QTest::addColumn<bool>("isRanged");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("roll");
        QTest::addColumn<int>("after");

        // Skill grows by 2 when the roll beats the smaller of the percent and 75. So 0 with a roll
        // of 1 grows to 2, and 300 with a roll of 76 grows to 302.
        QTest::newRow("melee at 0, roll 1") << false << 0 << 1 << 2;
        QTest::newRow("melee 74, roll 74") << false << 74 << 74 << 74;
        QTest::newRow("melee 74, roll 75") << false << 74 << 75 << 76;
        QTest::newRow("melee 75, roll 75") << false << 75 << 75 << 75;
        QTest::newRow("melee 75, roll 76") << false << 75 << 76 << 77;
        QTest::newRow("melee 300, roll 76") << false << 300 << 76 << 302;
        // 32766 + 2 is held at 32767, and 32767 stays where it is.
        QTest::newRow("melee 32766, roll 120") << false << 32766 << 120 << 32767;
        QTest::newRow("melee 32767, roll 120") << false << 32767 << 120 << 32767;
        // For ranged weapons the bar is the smaller of the percent and 85: 85 with a roll of 85
        // stays, 86 grows it, and 40 with a roll of 41 grows it.
        QTest::newRow("ranged 85, roll 85") << true << 85 << 85 << 85;
        QTest::newRow("ranged 85, roll 86") << true << 85 << 86 << 87;
        QTest::newRow("ranged 40, roll 41") << true << 40 << 41 << 42;
        QTest::newRow("ranged 32767, roll 140") << true << 32767 << 140 << 32767;
    }
    void skillGrowth()
    {
        QFETCH(bool, isRanged);
        QFETCH(int, percent);
        QFETCH(int, roll);
        QFETCH(int, after);
        FightStage s;
        if (isRanged) {
            s.f->Hero.PercentSS[3] = qint16(percent);
            // Dice {0, 0, 0, 1} make no weapon draw, so the 1k140 roll is the script's only value.
            s.ranged(3, {0, 0, 0, 1});
            ScriptedRandom dice(rolls({{roll, 140}}));
            ScopedGenerator g(dice);
            s.f->Atak_Click();
            QCOMPARE(s.f->Hero.PercentSS[3], after);
        } else {
            s.f->Hero.PercentWW[3] = qint16(percent);
            s.melee(3, {0, 0, 0, 1});
            // The zero modifier takes away the 1k4 draw too, leaving only the 1k120 skill roll.
            s.f->Hero.DamageMod = {0, 0, 0, 0};
            ScriptedRandom dice(rolls({{roll, 120}}));
            ScopedGenerator g(dice);
            s.f->Atak_Click();
            QCOMPARE(s.f->Hero.PercentWW[3], after);
        }
    }

    // "Działo" fires, reloads, fires, across turns; the reload leaves the
    // pop-up and the skill alone.
    void dzialoAlternates()
    {
        FightStage s;
        // Index 4 is Działo. A flat 7 with zero-count dice makes the 1k140 skill roll each shot's
        // only draw.
        s.ranged(4, {0, 0, 0, 7});
        ScriptedRandom dice(rolls({{1, 140}, {1, 140}}));
        ScopedGenerator g(dice);

        s.f->Atak_Click();
        QCOMPARE(s.f->MonHP[0], 93);
        // First shot: 100 - 7 = 93, the skill grows from 0 to 2 on a roll of 1, and the weapon now
        // needs reloading.
        QVERIFY(s.f->ReloadNeeded);
        QCOMPARE(s.f->Hero.PercentSS[4], 2);

        s.nextTurn();
        // Hiding the pop-up after the first shot lets the checks below show that the reload does
        // not bring it back.
        s.f->ctl(QStringLiteral("FZad")).visible = false;
        // The reload press draws nothing, does no damage, plays specammo.wav and closes the turn's
        // actions. IleZad keeps the first shot's " 7 ".
        s.f->Atak_Click();
        QCOMPARE(s.f->MonHP[0], 93);
        QVERIFY(!s.f->ReloadNeeded);
        QVERIFY(!s.f->CanShoot && !s.f->CanCast && !s.enabled("Atak"));
        QVERIFY(!s.visible("FZad"));
        QCOMPARE(s.text("IleZad"), QStringLiteral(" 7 "));
        QCOMPARE(s.f->Hero.PercentSS[4], 2);

        s.nextTurn();
        s.f->Atak_Click();
        // Second real shot: 93 - 7 = 86. Only two draws in all, since the reload drew none.
        QCOMPARE(s.f->MonHP[0], 86);
        QVERIFY(s.f->ReloadNeeded);
        QCOMPARE(dice.draws, 2);
        QCOMPARE(s.sound->played,
                 QStringList({QStringLiteral("ss4.wav"), QStringLiteral("specammo.wav"), QStringLiteral("ss4.wav")}));
    }

    void armourAgainstDamage_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<bool>("popUp");
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<int>("hpAfter");

        // Target monster 1 has armour 5. Damage at or below the armour changes nothing, leaves the
        // pop-up hidden and blanks IleZad from "old"; a damage of 6 gets 1 through.
        QTest::newRow("equal to armour") << 5 << false << "" << 20;
        QTest::newRow("one above") << 6 << true << " 1 " << 19;
        QTest::newRow("below") << 2 << false << "" << 20;
    }
    void armourAgainstDamage()
    {
        QFETCH(int, damage);
        QFETCH(bool, popUp);
        QFETCH(QString, amounts);
        QFETCH(int, hpAfter);
        FightStage s;
        s.group(2, 20, 5);
        s.ranged(0, {0, 0, 0, qint16(damage)});
        s.f->ctl(QStringLiteral("IleZad")).text = QStringLiteral("old");
        ScriptedRandom dice(rolls({{1, 140}}));
        ScopedGenerator g(dice);
        s.f->Atak_Click();
        QCOMPARE(s.visible("FZad"), popUp);
        QCOMPARE(s.text("IleZad"), amounts);
        QCOMPARE(s.f->MonHP[1], hpAfter);
        QCOMPARE(s.f->MonHP[0], 20);
    }

    // One attack's damage through the ranged weapons' two powers.
    void carryOver_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("armour");
        QTest::addColumn<int>("special1");
        QTest::addColumn<int>("special2");
        QTest::addColumn<int>("damage");
        QTest::addColumn<QList<qint16>>("hp");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<QString>("note");

        // HP 10 and the last monster, index 2, as target. A hit that leaves exactly 0 passes
        // nothing on and keeps the target.
        QTest::newRow("left at exactly 0 carries nothing")
            << 3 << 0 << 1 << 0 << 10 << QList<qint16>{10, 10, 0} << 2 << " 10 " << "";
        // 15 against 10 leaves -5. The 5 carried over moves the target to monster 1, and IleZad
        // lists each amount padded: " 15 " then " 5 ".
        QTest::newRow("overkill runs on") << 3 << 0 << 1 << 0 << 15 << QList<qint16>{10, 5, -5} << 1 << " 15  5 "
                                          << "Zabity - przenoszenie";
        // Armour 2 comes off at each step: 17 - 2 = 15 leaves -5, then 5 - 2 = 3 lands on monster
        // 1.
        QTest::newRow("next armour taken off") << 3 << 2 << 1 << 0 << 17 << QList<qint16>{10, 7, -5} << 1
                                               << " 15  3 " << "Zabity - przenoszenie";
        QTest::newRow("monster 0 carries nothing") << 1 << 0 << 1 << 0 << 15 << QList<qint16>{-5} << 0 << " 15 " << "";
        QTest::newRow("no power") << 3 << 0 << 0 << 0 << 15 << QList<qint16>{10, 10, -5} << 2 << " 15 " << "";
        // Special2 of 2 hits all three monsters for 6 - 2 = 4 each, and the amount is listed once.
        QTest::newRow("group hit, shown once") << 3 << 2 << 0 << 2 << 6 << QList<qint16>{6, 6, 6} << 2 << " 4 " << "";
        // 30 puts all four at -20. Monster 3's overkill of 20 then lands on monsters 0 to 2 (-40),
        // monster 2's 40 on monsters 0 and 1 (-80), and monster 1's 80 on monster 0 (-160).
        QTest::newRow("both powers, the chain grows")
            << 4 << 0 << 1 << 2 << 30 << QList<qint16>{-160, -80, -40, -20} << 0 << " 30  20  40  80 "
            << "Zabity - przenoszenie";
    }
    void carryOver()
    {
        QFETCH(int, size);
        QFETCH(int, armour);
        QFETCH(int, special1);
        QFETCH(int, special2);
        QFETCH(int, damage);
        QFETCH(QList<qint16>, hp);
        QFETCH(int, target);
        QFETCH(QString, amounts);
        QFETCH(QString, note);
        FightStage s;
        s.group(size, 10, qint16(armour));
        s.ranged(6);
        s.f->WeaponsSS[6].Special1 = qint16(special1);
        s.f->WeaponsSS[6].Special2 = qint16(special2);
        // Calling ApplyDamage directly skips the dice, so the amount lands as given.
        s.f->ApplyDamage(qint16(damage));
        QCOMPARE(s.hp(size), hp);
        QCOMPARE(s.f->TargetIndex, target);
        QCOMPARE(s.text("IleZad"), amounts);
        QCOMPARE(s.text("OpisZad"), note);
    }

    // A melee blow never uses the powers of the ranged weapon at its index.
    void meleeHasNoPowers()
    {
        FightStage s;
        s.group(3, 10, 0);
        // The picked kind is w at index 6, so the ranged record at the same index is ignored and
        // the 15 falls on monster 2 alone.
        s.melee(6);
        s.f->WeaponsSS[6].Special1 = 1;
        s.f->WeaponsSS[6].Special2 = 2;
        s.f->ApplyDamage(15);
        QCOMPARE(s.hp(3), QList<qint16>({10, 10, -5}));
        QCOMPARE(s.f->TargetIndex, 2);
    }

    // Twenty-six monsters and an amount that doubles at each step: every
    // value sticks at the 16-bit limits and no monster comes back to life.
    void carryOverChainSaturates()
    {
        FightStage s;
        s.group(26, 1000, 0);
        s.ranged(6, {0, 0, 0, 20000});
        s.f->WeaponsSS[6].Special1 = 1;
        s.f->WeaponsSS[6].Special2 = 2;
        ScriptedRandom dice(rolls({{1, 140}}));
        ScopedGenerator g(dice);
        s.f->Atak_Click();
        // Monster 25 takes 20000 once: 1000 - 20000 = -19000. Its 19000 then meets monster 24,
        // already at -19000; -38000 is held at -32768, and the 32768 it would carry on is held at
        // 32767.
        QCOMPARE(s.f->MonHP[25], -19000);
        for (int i = 0; i < 25; ++i)
            QCOMPARE(s.f->MonHP[i], -32768);
        QVERIFY(s.text("IleZad").startsWith(QStringLiteral(" 20000  19000  32767  32767 ")));
        // Every monster ends below 0, so the kill check after the attack leaves no target.
        QCOMPARE(s.f->TargetIndex, -1);
        QCOMPARE(s.text("OpisZad"), QStringLiteral("Czysto!"));
    }

    // The attack runs through to the kill check: the chain of both powers
    // beats the group and closes the hero's actions.
    void bothPowersBeatTheGroup()
    {
        FightStage s;
        s.group(4, 10, 0);
        s.ranged(6, {0, 0, 0, 30});
        s.f->WeaponsSS[6].Special1 = 1;
        s.f->WeaponsSS[6].Special2 = 2;
        ScriptedRandom dice(rolls({{1, 140}}));
        ScopedGenerator g(dice);
        s.f->Atak_Click();
        QCOMPARE(s.f->TargetIndex, -1);
        QCOMPARE(s.text("OpisZad"), QStringLiteral("Czysto!"));
        QVERIFY(!s.enabled("Atak") && !s.enabled("Rzuc") && !s.enabled("Uzyj"));
        QVERIFY(s.enabled("NastTura") && s.enabled("Heroshow"));
    }

    void zasysacz_data()
    {
        QTest::addColumn<int>("armour");
        QTest::addColumn<int>("taken"); // the 1k3, 0 for no roll
        QTest::addColumn<int>("armourAfter");
        QTest::addColumn<int>("hpAfter");

        // Ranged index 1 with SpecialBought[2]: a 1k3 roll after the skill roll takes that much
        // armour off the target, never below 0, before the flat 8 lands. In the last row armour 5
        // less 2 leaves 3, so 8 - 3 = 5 gets through.
        QTest::newRow("armour 2, roll 3") << 2 << 3 << 0 << 92;
        // With no armour there is no 1k3 draw at all, and the draws count checks the script
        // length.
        QTest::newRow("armour 0 takes nothing") << 0 << 0 << 0 << 92;
        QTest::newRow("armour 5, roll 2: the shot meets 3") << 5 << 2 << 3 << 95;
    }
    void zasysacz()
    {
        QFETCH(int, armour);
        QFETCH(int, taken);
        QFETCH(int, armourAfter);
        QFETCH(int, hpAfter);
        FightStage s;
        s.f->Hero.SpecialBought[2] = true;
        s.group(2, 100, qint16(armour));
        s.ranged(1, {0, 0, 0, 8});
        // Mstat index 1 shows the target's armour, so the "?" must be replaced with the new value.
        s.f->ctl(QStringLiteral("Mstat"), 1).text = QStringLiteral("?");
        QVector<float> script = rolls({{1, 140}});
        if (taken > 0)
            script << face(taken, 3);
        ScriptedRandom dice(script);
        ScopedGenerator g(dice);
        s.f->Atak_Click();
        QCOMPARE(dice.draws, script.size());
        QCOMPARE(s.f->MonArm[1], armourAfter);
        QCOMPARE(s.f->MonArm[0], armour);
        QCOMPARE(s.text("Mstat", 1), QString::number(armourAfter));
        QCOMPARE(s.f->MonHP[1], hpAfter);
    }

    void groupBeaten_data()
    {
        QTest::addColumn<QString>("monster");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("sounds");

        // Beating Król Zagłady puts the turn in the note, with the number's padding, and adds
        // wygr.wav. Any other group just reads Czysto!.
        QTest::newRow("the final monster in turn 7")
            << QStringLiteral("Król Zagłady") << QStringLiteral("Wygrałeś - tura  7")
            << QStringList{QStringLiteral("ww0.wav"), QStringLiteral("wygr.wav")};
        QTest::newRow("any other group") << QStringLiteral("Król Szczurów") << QStringLiteral("Czysto!")
                                         << QStringList{QStringLiteral("ww0.wav")};
    }
    void groupBeaten()
    {
        QFETCH(QString, monster);
        QFETCH(QString, note);
        QFETCH(QStringList, sounds);
        FightStage s;
        s.f->Monster.Name = monster;
        s.f->Hero.TurnNumber = 7;
        // HP 5 against a 5-point blow leaves 0, which the kill check counts as dead.
        s.group(1, 5, 0);
        s.melee(0);
        ScriptedRandom dice(rolls({{2, 4}, {3, 6}, {100, 120}}));
        ScopedGenerator g(dice);
        s.f->Atak_Click();
        QCOMPARE(s.f->TargetIndex, -1);
        QCOMPARE(s.text("OpisZad"), note);
        QCOMPARE(s.sound->played, sounds);
        QVERIFY(!s.enabled("Atak") && !s.enabled("Rzuc") && !s.enabled("Uzyj"));
        QVERIFY(s.enabled("NastTura") && s.enabled("Heroshow"));
    }

    void killsOneOfTwo()
    {
        FightStage s;
        s.group(2, 5, 0);
        s.melee(0);
        ScriptedRandom dice(rolls({{2, 4}, {3, 6}, {100, 120}}));
        ScopedGenerator g(dice);
        s.f->Atak_Click();
        // Of two monsters at 5, target 1 falls at 0 and the target moves to monster 0, while Uzyj
        // stays enabled.
        QCOMPARE(s.f->TargetIndex, 0);
        QCOMPARE(s.text("OpisZad"), QStringLiteral("Zabity!"));
        QVERIFY(s.enabled("Uzyj"));
    }

    // No attack allowed still checks for kills: a group poisoned to 0 before
    // the fight falls at the first press of "Atakuj !".
    void pressWithoutAttack()
    {
        FightStage s;
        // Every monster starts at HP 0. Nothing is picked, so the press draws nothing and plays
        // nothing, yet it still runs the kill check.
        s.group(3, 0, 0);
        ScriptedRandom dice;
        ScopedGenerator g(dice);
        s.f->Atak_Click(); // nothing picked
        QCOMPARE(dice.draws, 0);
        QVERIFY(s.sound->played.isEmpty());
        QCOMPARE(s.f->TargetIndex, -1);
        QCOMPARE(s.text("OpisZad"), QStringLiteral("Czysto!"));
        // The actions stay open because no attack was made.
        QVERIFY(s.f->CanStrike && s.f->CanShoot && s.f->CanCast);
    }

    void ultiGunBackfire_data()
    {
        QTest::addColumn<int>("roll"); // of 1k10
        QTest::addColumn<int>("endurance");
        QTest::addColumn<int>("maxAfter");
        QTest::addColumn<int>("enduranceAfter");

        // Index 9 with a flat 4: a 1 on the 1k10 after the shot takes one off StatValue[0], the
        // endurance maximum. Current endurance drops only when it would otherwise sit above the
        // new maximum.
        QTest::newRow("at the maximum, both drop") << 1 << 50 << 49 << 49;
        QTest::newRow("below it, only the maximum") << 1 << 30 << 49 << 30;
        QTest::newRow("no backfire on 2") << 2 << 50 << 50 << 50;
    }
    void ultiGunBackfire()
    {
        QFETCH(int, roll);
        QFETCH(int, endurance);
        QFETCH(int, maxAfter);
        QFETCH(int, enduranceAfter);
        FightStage s;
        s.f->Hero.CurEndurance = qint16(endurance);
        s.ranged(9, {0, 0, 0, 4});
        ScriptedRandom dice(rolls({{1, 140}, {roll, 10}}));
        ScopedGenerator g(dice);
        s.f->Atak_Click();
        QCOMPARE(dice.draws, 2);
        QCOMPARE(s.f->MonHP[0], 96);
        QCOMPARE(s.f->Hero.StatValue[0], maxAfter);
        QCOMPARE(s.f->Hero.CurEndurance, enduranceAfter);
        // The warning shows only on a backfire, and Pstat 0 then shows the new current endurance.
        QCOMPARE(s.visible("Uwaga"), roll == 1);
        if (roll == 1) {
            QCOMPARE(s.text("Uwaga"), QStringLiteral("Straciłeś 1 od Maxa Wytrzymałości"));
            QCOMPARE(s.text("Pstat", 0), QString::number(enduranceAfter));
        }
    }
};

QTEST_GUILESS_MAIN(TestFightAttack)
#include "tst_fightattack.moc"
