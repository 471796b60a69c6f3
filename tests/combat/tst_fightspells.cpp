/*
 * Qt Test slots that exercise the fight screen's spell button through a FightStage fixture. Each
 * row builds a fresh stage and sets the hero's Moc, class and the monster group. It scripts the
 * dice with ScriptedRandom, installed for the test's scope by ScopedGenerator, picks a spell in
 * "Czar", optionally types an amount in "mana" and presses Rzuc. The checks then cover dice draws,
 * played sounds, hero stats, monster HP, the read-outs and which buttons stay enabled. Each _data
 * table feeds the slot of the same name.
 */
#include "fightstage.h"

#include <QTest>

using namespace pel;
using namespace pel::test;

namespace {

// Picks the spell, writes the amount and presses Rzuc. The amount is written only when it is not
// null, so the default QString() leaves the mana field as the stage set it, while an empty literal
// would overwrite it.
void cast(FightStage& s, const QString& spell, const QString& amount = QString())
{
    s.pick(QStringLiteral("Czar"), spell);
    if (!amount.isNull())
        s.f->ctl(QStringLiteral("mana")).text = amount;
    s.f->Rzuc_Click();
}

} // namespace

class TestFightSpells : public QObject {
    Q_OBJECT

private slots:
    // Every refusal leaves everything as it was: no roll, no sound, no Moc.
    void refused_data()
    {
        QTest::addColumn<QString>("spell");
        QTest::addColumn<int>("magic");
        QTest::addColumn<QString>("amount"); // typed in mana
        QTest::addColumn<QString>("heroClass");
        // The value CanCast starts with; a refusal must leave it unchanged, so false here also
        // proves nothing reset it.
        QTest::addColumn<bool>("canCast");

        // A class other than Berserker, so the remaining rows fail only on spell, Moc or amount.
        const QString any = QStringLiteral("Awanturnik");
        // Berserker is refused even with Moc, a valid amount and CanCast true.
        QTest::newRow("a Berserker, full Moc") << "Damage!" << 20 << "2" << "Berserker" << true;
        QTest::newRow("a Berserker healing") << "Leczenie" << 20 << "1" << "Berserker" << true;
        // The only row that fails on CanCast false.
        QTest::newRow("spell already cast") << "Leczenie" << 20 << "1" << any << false;
        // These rows give each spell one Moc less than the cost the success tests spend: Leczenie
        // 1, Czar Leczniczy 2, Damage! 2, BOOM! 4, Klasa III A 2, Kaczy Fart 4.
        QTest::newRow("Leczenie with 0") << "Leczenie" << 0 << "1" << any << true;
        QTest::newRow("Czar Leczniczy with 1") << "Czar Leczniczy" << 1 << "2" << any << true;
        QTest::newRow("Damage! with 1") << "Damage!" << 1 << "2" << any << true;
        QTest::newRow("BOOM! with 3") << "BOOM!" << 3 << "4" << any << true;
        QTest::newRow("Klasa III A with 1") << "Klasa III A" << 1 << "2" << any << true;
        QTest::newRow("Kaczy Fart with 3") << "Kaczy Fart" << 3 << "4" << any << true;
        // BullShots needs an amount of at least 2 and no more than the Moc. A comma is accepted as
        // the decimal mark ("2,5" passes in bullShotsAmounts), so row 47 fails only because 2.5
        // exceeds Moc 2.
        QTest::newRow("BullShots 1") << "BullShots" << 10 << "1" << any << true;
        QTest::newRow("BullShots 1.9") << "BullShots" << 10 << "1.9" << any << true;
        QTest::newRow("BullShots above the Moc") << "BullShots" << 4 << "5" << any << true;
        QTest::newRow("BullShots 2.5 with 2") << "BullShots" << 2 << "2,5" << any << true;
        QTest::newRow("BullShots negative") << "BullShots" << 10 << "-3" << any << true;
        QTest::newRow("BullShots empty") << "BullShots" << 10 << "" << any << true;
        QTest::newRow("BullShots not a number") << "BullShots" << 10 << "dwa" << any << true;
        QTest::newRow("BullShots 2 and text") << "BullShots" << 10 << "2x" << any << true;
        QTest::newRow("BullShots nan") << "BullShots" << 10 << "nan" << any << true;
        // The spell name must match exactly; an extra blank is refused.
        QTest::newRow("a blank before !") << "Damage !" << 10 << "2" << any << true;
        QTest::newRow("an out-of-fight spell") << "Teleportacja" << 10 << "2" << any << true;
        // An empty spell skips the pick below, so no list entry is selected.
        QTest::newRow("nothing picked") << "" << 10 << "2" << any << true;
    }
    void refused()
    {
        QFETCH(QString, spell);
        QFETCH(int, magic);
        QFETCH(QString, amount);
        QFETCH(QString, heroClass);
        QFETCH(bool, canCast);
        FightStage s;
        s.f->Hero.HeroClass = heroClass;
        s.f->Hero.CurMagic = qint16(magic);
        // Endurance 20 is below the 50 cap, so a heal that slipped through would show up in the
        // hero comparison.
        s.f->Hero.CurEndurance = 20;
        s.f->CanCast = canCast;
        // Pstat 2 is the Moc read-out; marking it lets the test catch any redraw.
        s.f->ctl(QStringLiteral("Pstat"), 2).text = QStringLiteral("shown");
        if (!spell.isEmpty())
            s.pick(QStringLiteral("Czar"), spell);
        s.f->ctl(QStringLiteral("mana")).text = amount;
        // The snapshot is taken after picking and typing, so only the click itself is judged.
        const HeroRecord hero = s.f->Hero;
        // An empty script: the draw counter shows whether any die was asked for.
        ScriptedRandom dice;
        ScopedGenerator g(dice);
        s.f->Rzuc_Click();
        QCOMPARE(dice.draws, 0);
        QVERIFY(s.sound->played.isEmpty());
        QVERIFY(s.f->Hero == hero);
        QCOMPARE(s.f->CanCast, canCast);
        QVERIFY(s.f->CanShoot);
        QVERIFY(s.enabled("Rzuc"));
        QCOMPARE(s.text("Pstat", 2), QStringLiteral("shown"));
        // The monster HP, luck charges and armour turns must keep the stage's starting values.
        QCOMPARE(s.f->MonHP[0], 100);
        QCOMPARE(s.f->LuckCharges, 0);
        QCOMPARE(s.f->ArmourBonusTurns, 0);
    }

    void heals_data()
    {
        QTest::addColumn<QString>("spell");
        QTest::addColumn<int>("level"); // of "Czar Leczniczy"
        QTest::addColumn<int>("endurance");
        QTest::addColumn<int>("magic");
        QTest::addColumn<QVector<float>>("script");
        QTest::addColumn<int>("enduranceAfter");
        QTest::addColumn<int>("magicAfter");

        // Endurance is capped at 50: 49 + 6 stops at 50, while Moc 1 drops to 0.
        QTest::newRow("Leczenie 49 of 50, roll 6") << "Leczenie" << 0 << 49 << 1 << rolls({{6, 6}}) << 50 << 0;
        QTest::newRow("Leczenie 30, roll 4") << "Leczenie" << 0 << 30 << 5 << rolls({{4, 6}}) << 34 << 4;
        // At full endurance the cast still goes through and costs its Moc: 3 → 2.
        QTest::newRow("at full, Moc spent all the same") << "Leczenie" << 0 << 50 << 3 << rolls({{2, 6}}) << 50 << 2;
        // The same dice 3 and 4 take 20 to 31 at level 3 and to 27 at level 1, so the level adds
        // on top of the dice. Starting from 45, the result is cut to 50.
        QTest::newRow("Czar Leczniczy level 3") << "Czar Leczniczy" << 3 << 20 << 2 << rolls({{3, 6}, {4, 6}}) << 31 << 0;
        QTest::newRow("Czar Leczniczy level 1") << "Czar Leczniczy" << 1 << 20 << 4 << rolls({{3, 6}, {4, 6}}) << 27 << 2;
        QTest::newRow("Czar Leczniczy capped") << "Czar Leczniczy" << 3 << 45 << 9 << rolls({{3, 6}, {4, 6}}) << 50 << 7;
    }
    void heals()
    {
        QFETCH(QString, spell);
        QFETCH(int, level);
        QFETCH(int, endurance);
        QFETCH(int, magic);
        QFETCH(QVector<float>, script);
        QFETCH(int, enduranceAfter);
        QFETCH(int, magicAfter);
        FightStage s;
        // The level column is stored in Items[2].
        s.f->Hero.Items[2] = qint16(level);
        s.f->Hero.CurEndurance = qint16(endurance);
        s.f->Hero.CurMagic = qint16(magic);
        ScriptedRandom dice(script);
        ScopedGenerator g(dice);
        // No amount is given, so the mana field is left as it is.
        cast(s, spell);
        // Every scripted die must be used and none beyond the script.
        QCOMPARE(dice.draws, script.size());
        QCOMPARE(s.f->Hero.CurEndurance, enduranceAfter);
        QCOMPARE(s.f->Hero.CurMagic, magicAfter);
        // Pstat 0 and Pstat 2 are redrawn with the new endurance and Moc.
        QCOMPARE(s.text("Pstat", 0), QString::number(enduranceAfter));
        QCOMPARE(s.text("Pstat", 2), QString::number(magicAfter));
        QCOMPARE(s.sound->played, QStringList{QStringLiteral("czar.wav")});
        // After a heal, casting and shooting are closed but a blow is still allowed, and Atak and
        // Uzyj stay enabled.
        QVERIFY(!s.f->CanCast && !s.f->CanShoot && s.f->CanStrike);
        QVERIFY(!s.enabled("Rzuc") && s.enabled("Atak") && s.enabled("Uzyj"));
    }

    void damageSpells_data()
    {
        QTest::addColumn<QString>("spell");
        QTest::addColumn<int>("magic");
        QTest::addColumn<int>("armour");
        QTest::addColumn<QVector<float>>("script");
        QTest::addColumn<QString>("amounts"); // empty: no pop-up
        QTest::addColumn<int>("hpAfter");
        QTest::addColumn<int>("magicAfter");
        QTest::addColumn<QString>("sound");

        // Three k6 against the armour: 2+2+1 = 5 equals armour 5, so nothing lands and no pop-up
        // opens. In the next row 2+2+2 = 6 lets 1 through, shown as " 1".
        QTest::newRow("Damage! 5 against 5") << "Damage!" << 2 << 5 << rolls({{2, 6}, {2, 6}, {1, 6}}) << "" << 100
                                             << 0 << "czaramg.wav";
        QTest::newRow("Damage! 6 against 5") << "Damage!" << 3 << 5 << rolls({{2, 6}, {2, 6}, {2, 6}}) << " 1" << 99
                                             << 1 << "czaramg.wav";
        // Two dice of 30: 20+10 = 30 less armour 3 gives 27, taking HP from 100 to 73.
        QTest::newRow("BOOM! with 4") << "BOOM!" << 4 << 3 << rolls({{20, 30}, {10, 30}}) << " 27" << 73 << 0
                                      << "czarboom.wav";
        // 60 against armour 32767 nets below zero, so no damage and no pop-up.
        QTest::newRow("BOOM! against armour 32767")
            << "BOOM!" << 9 << 32767 << rolls({{30, 30}, {30, 30}}) << "" << 100 << 5 << "czarboom.wav";
        // 60 against armour -32768 nets 32828, which is reported and dealt as 32767, so HP becomes
        // 100 - 32767 = -32667.
        QTest::newRow("BOOM! against armour -32768")
            << "BOOM!" << 9 << -32768 << rolls({{30, 30}, {30, 30}}) << " 32767" << -32667 << 5 << "czarboom.wav";
    }
    void damageSpells()
    {
        QFETCH(QString, spell);
        QFETCH(int, magic);
        QFETCH(int, armour);
        QFETCH(QVector<float>, script);
        QFETCH(QString, amounts);
        QFETCH(int, hpAfter);
        QFETCH(int, magicAfter);
        QFETCH(QString, sound);
        FightStage s;
        // Three members with 100 HP each and the row's armour. hp(3) shows that only the last one,
        // index 2, is hit.
        s.group(3, 100, qint16(armour));
        s.f->Hero.CurMagic = qint16(magic);
        // A note is preset so the test can show the spell does not overwrite it.
        s.f->ctl(QStringLiteral("OpisZad")).text = QStringLiteral("Zabity!");
        ScriptedRandom dice(script);
        ScopedGenerator g(dice);
        cast(s, spell);
        QCOMPARE(dice.draws, script.size());
        // The FZad pop-up opens only when some damage is listed.
        QCOMPARE(s.visible("FZad"), !amounts.isEmpty());
        QCOMPARE(s.text("IleZad"), amounts);
        QCOMPARE(s.text("OpisZad"), QStringLiteral("Zabity!")); // a spell leaves the note alone
        QCOMPARE(s.hp(3), QList<qint16>({100, 100, qint16(hpAfter)}));
        QCOMPARE(s.f->Hero.CurMagic, magicAfter);
        QCOMPARE(s.text("Pstat", 2), QString::number(magicAfter));
        QCOMPARE(s.sound->played, QStringList{sound});
        QVERIFY(!s.f->CanCast && !s.f->CanShoot && !s.enabled("Rzuc"));
    }

    // 3k6 + 2 x (amount - 2), with the typed fraction counted in full and
    // only the damage and the Moc left rounded, halves to even.
    void bullShotsAmounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("magic");
        // Damage = 9 + 2 x (typed - 2), and Moc = magic - typed.
        QTest::addColumn<int>("damage"); // dice 3 + 4 + 2 = 9
        QTest::addColumn<int>("magicAfter");

        QTest::newRow("2 of 2") << "2" << 2 << 9 << 0;
        QTest::newRow("5 of 5") << "5" << 5 << 15 << 0;
        // 9 + 2 x 0.5 = 10. The Moc left, 5 - 2.5 = 2.5, rounds to the even 2.
        QTest::newRow("2.5 of 5") << "2.5" << 5 << 10 << 2;
        QTest::newRow("2,5 of 5") << "2,5" << 5 << 10 << 2;
        QTest::newRow("3.5 of 5: 1.5 left is 2") << "3.5" << 5 << 12 << 2;
        // 9 + 0.5 = 9.5 rounds to 10, and Moc 2.75 rounds to 3.
        QTest::newRow("2.25 of 5: 9.5 is 10") << "2.25" << 5 << 10 << 3;
        QTest::newRow("2.75 of 5: 10.5 is 10") << "2.75" << 5 << 10 << 2;
        // Blanks around the number are trimmed: 9 + 2 = 11, leaving Moc 2.
        QTest::newRow("blanks around") << " 3 " << 5 << 11 << 2;
        // 9 + 2 x 32765 = 65539, dealt as 32767, so the single monster drops to 0.
        QTest::newRow("all of 32767") << "32767" << 32767 << 32767 << 0;
    }
    void bullShotsAmounts()
    {
        QFETCH(QString, typed);
        QFETCH(int, magic);
        QFETCH(int, damage);
        QFETCH(int, magicAfter);
        FightStage s;
        // One monster of 32767 HP with no armour, so the whole damage shows in its HP.
        s.group(1, 32767, 0);
        s.f->Hero.CurMagic = qint16(magic);
        ScriptedRandom dice(rolls({{3, 6}, {4, 6}, {2, 6}}));
        ScopedGenerator g(dice);
        cast(s, QStringLiteral("BullShots"), typed);
        QCOMPARE(dice.draws, 3);
        // The pop-up reads the damage followed by " wszystkim!".
        QCOMPARE(s.text("IleZad"), QStringLiteral(" %1 wszystkim!").arg(damage));
        QCOMPARE(s.f->MonHP[0], 32767 - damage);
        QCOMPARE(s.f->Hero.CurMagic, magicAfter);
        QCOMPARE(s.text("Pstat", 2), QString::number(magicAfter));
    }

    // The hit on the group, and the weapon sound it plays: the melee
    // weapon at the current index, whatever kind is picked. The roll is 9:
    // armour 8 lets a net 1 through, and the whole group takes it.
    void bullShotsGroup_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("armour");
        QTest::addColumn<int>("net"); // 0: the armour holds

        // The net damage is 9 - armour in every row.
        QTest::newRow("three left, net 4") << 3 << 5 << 4;
        QTest::newRow("only monster 0 left") << 1 << 5 << 4;
        QTest::newRow("three left, net 2") << 3 << 7 << 2;
        QTest::newRow("three left, net 1") << 3 << 8 << 1;
        QTest::newRow("armour equals the roll") << 3 << 9 << 0;
    }
    void bullShotsGroup()
    {
        QFETCH(int, size);
        QFETCH(int, armour);
        QFETCH(int, net);
        FightStage s;
        s.group(size, 20, qint16(armour));
        // The picked weapon kind is ranged, at index 3.
        s.ranged(3);
        ScriptedRandom dice(rolls({{3, 6}, {4, 6}, {2, 6}}));
        ScopedGenerator g(dice);
        // An amount of 2 costs 2 of the stage's starting Moc, leaving the 8 checked below.
        cast(s, QStringLiteral("BullShots"), QStringLiteral("2"));
        // Every member of the group loses the same net amount.
        QCOMPARE(s.hp(size), QList<qint16>(size, qint16(20 - net)));
        QStringList sounds{QStringLiteral("czarbul.wav")};
        if (net > 0)
            sounds.prepend(QStringLiteral("ww3.wav")); // the weapon's, only when the group is hit
        QCOMPARE(s.sound->played, sounds);
        QCOMPARE(s.f->Hero.CurMagic, 8);
        QCOMPARE(s.visible("FZad"), net > 0);
        if (net > 0)
            QCOMPARE(s.text("IleZad"), QStringLiteral(" %1 wszystkim!").arg(net));
    }

    // A roll of 9 against three members of 4 HP with no armour kills all of them.
    void bullShotsBeatsTheGroup()
    {
        FightStage s;
        s.group(3, 4, 0);
        ScriptedRandom dice(rolls({{3, 6}, {4, 6}, {2, 6}}));
        ScopedGenerator g(dice);
        cast(s, QStringLiteral("BullShots"), QStringLiteral("2"));
        // TargetIndex -1 marks a group with no member left alive.
        QCOMPARE(s.f->TargetIndex, -1);
        QCOMPARE(s.text("OpisZad"), QStringLiteral("Czysto!"));
        // With the group beaten, none of the three actions stays enabled.
        QVERIFY(!s.enabled("Atak") && !s.enabled("Rzuc") && !s.enabled("Uzyj"));
    }

    // A second "Klasa III A" starts afresh; "Kaczy Fart" charges add up.
    void protectionsInTwoTurns()
    {
        // Moc 20 covers two Klasa III A casts at 2 each and two Kaczy Fart casts at 4 each: 20 →
        // 16 → 8.
        FightStage s;
        s.f->Hero.CurMagic = 20;
        // The first cast uses 3 and 4 of k6 and 8 of k10; the second uses 1, 2 and 3.
        ScriptedRandom dice(rolls({{3, 6}, {4, 6}, {8, 10}, {1, 6}, {2, 6}, {3, 10}}));
        ScopedGenerator g(dice);
        cast(s, QStringLiteral("Klasa III A"));
        // Turns are the two k6 added, 3+4 = 7; the bonus is the k10 roll, 8.
        QCOMPARE(s.f->ArmourBonusTurns, 7);
        QCOMPARE(s.f->ArmourBonus, 8);
        QCOMPARE(s.sound->played.last(), QStringLiteral("czar3a.wav"));
        // A cast clears CanCast, so each further cast needs a new turn.
        s.nextTurn();
        cast(s, QStringLiteral("Klasa III A"));
        // The second cast replaces the first rather than adding to it: 1+2 = 3 turns and bonus 3.
        QCOMPARE(s.f->ArmourBonusTurns, 3);
        QCOMPARE(s.f->ArmourBonus, 3);
        QCOMPARE(s.f->Hero.CurMagic, 16);

        s.nextTurn();
        cast(s, QStringLiteral("Kaczy Fart"));
        s.nextTurn();
        cast(s, QStringLiteral("Kaczy Fart"));
        // Kaczy Fart draws no dice and adds one charge per cast.
        QCOMPARE(s.f->LuckCharges, 2);
        QCOMPARE(s.f->Hero.CurMagic, 8);
        QCOMPARE(s.sound->played.last(), QStringLiteral("czarkac.wav"));
        // All six draws come from the two Klasa III A casts.
        QCOMPARE(dice.draws, 6);

        // At the 16-bit top the charge count does not grow.
        s.f->LuckCharges = 32767;
        s.nextTurn();
        cast(s, QStringLiteral("Kaczy Fart"));
        QCOMPARE(s.f->LuckCharges, 32767);
    }

    // The protections change what the fight shows (the armour) or nothing on
    // screen but the Moc; either way every read-out is drawn afresh after
    // them, as after any action of the fight.
    void protectionsRedrawTheFight_data()
    {
        QTest::addColumn<QString>("spell");
        QTest::addColumn<QVector<float>>("script");
        QTest::addColumn<QString>("armour"); // Pancerz 2 and the spell's bonus
        QTest::addColumn<QString>("magic");  // 10 less the cost

        // Klasa III A: Pancerz 2 + 8 gives "10", and Moc is 10 - 2. Kaczy Fart: no dice, armour
        // stays 2, and Moc is 10 - 4.
        QTest::newRow("Klasa III A") << "Klasa III A" << rolls({{3, 6}, {4, 6}, {8, 10}}) << "10" << "8";
        QTest::newRow("Kaczy Fart") << "Kaczy Fart" << QVector<float>{} << "2" << "6";
    }
    void protectionsRedrawTheFight()
    {
        QFETCH(QString, spell);
        QFETCH(QVector<float>, script);
        QFETCH(QString, armour);
        QFETCH(QString, magic);
        FightStage s;
        // Armour 4 is what Mstat 1 must show after the redraw.
        s.group(3, 100, 4);
        s.f->Monster.Speed = 7;
        s.f->Monster.Damage = {1, 6, 2, 3};
        s.f->Monster.Picture = QStringLiteral("potwory\\szczur.bmp");
        // What changed since the last redraw: a monster fell, the hero was hurt.
        s.f->TargetIndex = 1;
        // The member at TargetIndex 1 has 37 HP, which becomes the Mstat 0 read-out.
        s.f->MonHP[1] = 37;
        s.f->Hero.CurEndurance = 23;
        // Each read-out is marked stale so the test can prove it is rewritten.
        for (const char* name : {"LIle", "Odl"})
            s.f->ctl(QLatin1String(name)).text = QStringLiteral("stale");
        for (int i = 0; i < 4; ++i) {
            s.f->ctl(QStringLiteral("Pstat"), i).text = QStringLiteral("stale");
            s.f->ctl(QStringLiteral("Mstat"), i).text = QStringLiteral("stale");
        }
        // The picture is cleared so the test can prove it is reloaded from Monster.Picture.
        s.f->ctl(QStringLiteral("Potwór")).picture.clear();

        ScriptedRandom dice(script);
        ScopedGenerator g(dice);
        cast(s, spell);
        QCOMPARE(dice.draws, script.size());
        // Living members are TargetIndex + 1 = 2.
        QCOMPARE(s.text("LIle"), QStringLiteral("2"));
        QCOMPARE(s.text("Odl"), QStringLiteral("BLISKA"));
        QCOMPARE(s.text("Pstat", 0), QStringLiteral("23"));
        QCOMPARE(s.text("Pstat", 1), armour);
        QCOMPARE(s.text("Pstat", 2), magic);
        QCOMPARE(s.text("Pstat", 3), QStringLiteral(" 1k 4")); // nothing picked: the modifier alone
        QCOMPARE(s.text("Mstat", 0), QStringLiteral("37"));
        QCOMPARE(s.text("Mstat", 1), QStringLiteral("4"));
        QCOMPARE(s.text("Mstat", 2), QStringLiteral("7"));
        QCOMPARE(s.text("Mstat", 3), Kosci::DiceText(s.f->Monster.Damage));
        QCOMPARE(s.f->at(QStringLiteral("Potwór")).picture, QStringLiteral("potwory\\szczur.bmp"));
    }

    // After a cast: no second spell, no shot; a staff blow and the items stay.
    void whatACastLeavesOpen()
    {
        FightStage s;
        s.group(1, 100, 0);
        // Leczenie uses the first die. The other three are used only by the blow with melee(1).
        ScriptedRandom dice(rolls({{4, 6}, {2, 4}, {3, 6}, {50, 120}}));
        ScopedGenerator g(dice);
        cast(s, QStringLiteral("Leczenie"));
        QVERIFY(s.enabled("Atak") && s.enabled("Uzyj") && !s.enabled("Rzuc"));

        // A second spell after a cast is refused: no charge is added.
        cast(s, QStringLiteral("Kaczy Fart"));
        QCOMPARE(s.f->LuckCharges, 0);

        // After a cast the shot with ranged(0) is refused, and the melee(0) attack that follows
        // draws nothing either.
        s.ranged(0);
        s.f->Atak_Click();
        s.melee(0);
        s.f->Atak_Click();
        QCOMPARE(s.f->MonHP[0], 100);
        QCOMPARE(dice.draws, 1);

        // The melee(1) blow takes the three remaining dice and brings HP from 100 to 95.
        s.melee(1);
        s.f->Atak_Click();
        QCOMPARE(s.f->MonHP[0], 95);
        QCOMPARE(dice.draws, 4);
    }
};

QTEST_GUILESS_MAIN(TestFightSpells)
#include "tst_fightspells.moc"
