/*
 * Drives the fight model's item button through a FightStage fixture and checks what a grenade and
 * a round of ammunition do to the hero, the monster group, the item list, the sounds and the
 * action buttons. Each test sets hero and monster values directly on the stage's model. It then
 * scripts the dice with ScriptedRandom, installs them through ScopedGenerator for the test's
 * scope, and clicks. The helpers select an item before Uzyj_Click, and build on a second stage the
 * list a refill would give, so it can be compared by entries and selected row.
 */
#include "fightstage.h"

#include <QTest>

using namespace pel;
using namespace pel::test;

namespace {

// Selects the item's row in Przedmiot first, because Uzyj_Click acts on the current pick;
// nothingPicked shows that without a pick the click changes nothing.
void use(FightStage& s, const QString& item)
{
    s.pick(QStringLiteral("Przedmiot"), item);
    s.f->Uzyj_Click();
}

// The item list a refill gives for the hero as the model holds it now,
// starting from the list as it was before the item was used.
Control refilled(FightStage& s, const Control& before)
{
    // A second, separate stage is used so that refilling does not alter the list under test.
    // Copying the hero after the use carries the spent counts, and restoring the old control lets
    // FillItemList see the previous pick.
    FightStage other;
    other.f->Hero = s.f->Hero;
    other.f->ctl(QStringLiteral("Przedmiot")) = before;
    other.f->FillItemList();
    return other.f->at(QStringLiteral("Przedmiot"));
}

// Only the entries and the selected row are compared, so a refill that keeps both counts as
// unchanged.
bool sameList(const Control& a, const Control& b) { return a.items == b.items && a.currentRow == b.currentRow; }

} // namespace

class TestFightItems : public QObject {
    Q_OBJECT

private slots:
    // The grenade ends the hero's actions whatever it does; the turn's flags
    // stay as they were. The list is refilled only by the last grenade.
    void grenadeCountAndList_data()
    {
        QTest::addColumn<int>("grenades");
        QTest::addColumn<bool>("refill");
        QTest::newRow("the last grenade") << 1 << true;
        QTest::newRow("two left") << 2 << false;
    }
    void grenadeCountAndList()
    {
        QFETCH(int, grenades);
        QFETCH(bool, refill);
        FightStage s;
        s.f->Hero.Grenades = qint16(grenades);
        // Ammo stays available in both rows, so only the grenade count decides whether the list
        // changes.
        s.f->Hero.AmmoRounds = 3;
        s.f->ctl(QStringLiteral("Przedmiot")).items = QStringList{QStringLiteral("Granat"), QStringLiteral("Ammo")};
        s.pick(QStringLiteral("Przedmiot"), QStringLiteral("Granat"));
        const Control before = s.f->at(QStringLiteral("Przedmiot"));
        // The single draw of 15 on 1k30 is the grenade's damage; the first monster ends at 85, 15
        // below the 100 it starts with on a default stage.
        ScriptedRandom dice(rolls({{15, 30}}));
        ScopedGenerator g(dice);
        s.f->Uzyj_Click();

        QCOMPARE(s.f->Hero.Grenades, grenades - 1);
        const Control& list = s.f->at(QStringLiteral("Przedmiot"));
        if (refill)
            QVERIFY(sameList(list, refilled(s, before)));
        else
            QVERIFY(sameList(list, before));
        QCOMPARE(s.sound->played, QStringList{QStringLiteral("specgran.wav")});
        // The grenade closes all three actions but leaves the next-turn button, and it does not
        // clear the CanCast, CanShoot or CanStrike flags.
        QVERIFY(!s.enabled("Atak") && !s.enabled("Rzuc") && !s.enabled("Uzyj"));
        QVERIFY(s.enabled("NastTura"));
        QVERIFY(s.f->CanCast && s.f->CanShoot && s.f->CanStrike);
        QCOMPARE(s.f->MonHP[0], 85);
    }

    void grenadeFlies_data()
    {
        QTest::addColumn<int>("roll");
        QTest::addColumn<bool>("mortar");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("armour");
        QTest::addColumn<QString>("amounts"); // "old" when untouched
        QTest::addColumn<QList<qint16>>("hp");
        QTest::addColumn<int>("target");

        // Without Moździerz a member loses the roll less its armour: 2 against 1 leaves 29 of 30,
        // and 2 against 4 takes nothing, so IleZad keeps "old" and FZad stays hidden. With
        // Moździerz bought, 10 against armour 3 takes 15 from each member.
        QTest::newRow("Moździerz, 10 against 3, three left")
            << 10 << true << 3 << 3 << " 15  15  15 " << QList<qint16>{15, 15, 15} << 2;
        QTest::newRow("2 against 4") << 2 << false << 3 << 4 << "old" << QList<qint16>{30, 30, 30} << 2;
        QTest::newRow("2 against 1, one left") << 2 << false << 1 << 1 << " 1 " << QList<qint16>{29} << 0;
        // A member at 0 counts as dead: with all three gone the target becomes -1 and OpisZad
        // reads Czysto!.
        QTest::newRow("30 beats three") << 30 << false << 3 << 0 << " 30  30  30 " << QList<qint16>{0, 0, 0} << -1;
        // Damage is capped at 32767. Here 30 against an armour of -32768 would be 32798, so each
        // of the 26 members loses 32767 and drops from 30 to -32737. Each amount is written with a
        // space on both sides.
        QTest::newRow("26 left, armour -32768") << 30 << false << 26 << -32768 << QStringLiteral(" 32767 ").repeated(26)
                                                << QList<qint16>(26, -32737) << -1;
    }
    void grenadeFlies()
    {
        QFETCH(int, roll);
        QFETCH(bool, mortar);
        QFETCH(int, size);
        QFETCH(int, armour);
        QFETCH(QString, amounts);
        QFETCH(QList<qint16>, hp);
        QFETCH(int, target);
        FightStage s;
        s.f->Hero.Grenades = 5;
        s.f->Hero.SpecialBought[0] = mortar;
        s.group(size, 30, qint16(armour));
        s.f->ctl(QStringLiteral("IleZad")).text = QStringLiteral("old");
        s.f->ctl(QStringLiteral("OpisZad")).text = QStringLiteral("note");
        ScriptedRandom dice(rolls({{roll, 30}}));
        ScopedGenerator g(dice);
        use(s, QStringLiteral("Granat"));
        // All members share one draw rather than one draw each.
        QCOMPARE(dice.draws, 1);
        QCOMPARE(s.text("IleZad"), amounts);
        QCOMPARE(s.visible("FZad"), amounts != QLatin1String("old"));
        QCOMPARE(s.hp(size), hp);
        QCOMPARE(s.f->TargetIndex, target);
        // OpisZad is overwritten only when no target is left; otherwise the earlier note remains.
        QCOMPARE(s.text("OpisZad"), target < 0 ? QStringLiteral("Czysto!") : QStringLiteral("note"));
        QVERIFY(!s.enabled("Atak") && !s.enabled("Rzuc") && !s.enabled("Uzyj"));
    }

    // Members already dead still take the grenade, and stay at the floor.
    void grenadeOnTheDead()
    {
        FightStage s;
        s.f->Hero.Grenades = 1;
        s.group(3, 30, 0);
        // The living drop from 30 to 10. The dead member at -32760 would reach -32780, which is
        // held at -32768, and its 20 is still listed in IleZad.
        s.f->MonHP[1] = -32760;
        ScriptedRandom dice(rolls({{20, 30}}));
        ScopedGenerator g(dice);
        use(s, QStringLiteral("Granat"));
        QCOMPARE(s.hp(3), QList<qint16>({10, -32768, 10}));
        QCOMPARE(s.text("IleZad"), QStringLiteral(" 20  20  20 "));
    }

    // A roll of 1: a fresh 1k30 against the hero's armour, a luck charge,
    // then the hero's Wytrzymałość. The monsters are not touched.
    void grenadeBackfires_data()
    {
        QTest::addColumn<int>("backfire");
        QTest::addColumn<int>("pancerz");
        QTest::addColumn<int>("tabaka");
        QTest::addColumn<int>("spellBonus");
        QTest::addColumn<int>("luck");
        QTest::addColumn<int>("endurance");
        QTest::addColumn<bool>("mortar");
        QTest::addColumn<int>("luckAfter");
        QTest::addColumn<int>("enduranceAfter");
        QTest::addColumn<QString>("received"); // IleDMG, "3 " before

        // Armour is Pancerz plus TabakaBonus plus ArmourBonus, so 20 + 4 + 6 = 30 stops a 30
        // outright. Whatever gets past it is taken whole by one luck charge if any is left, before
        // it can reach CurEndurance.
        QTest::newRow("armour 30 holds") << 30 << 20 << 4 << 6 << 0 << 50 << false << 0 << 50 << "3 ";
        QTest::newRow("luck takes 9") << 9 << 0 << 0 << 0 << 1 << 50 << false << 0 << 50 << "3 ";
        // A luck charge also absorbs a blow that would kill: two charges become one and the 5
        // endurance stays.
        QTest::newRow("luck takes a death") << 30 << 0 << 0 << 0 << 2 << 5 << false << 1 << 5 << "3 ";
        // 6 against armour 2 + 1 + 3 = 6 gets nothing through, so no charge is spent.
        QTest::newRow("armour holds, luck kept") << 6 << 2 << 1 << 3 << 1 << 50 << false << 1 << 50 << "3 ";
        QTest::newRow("7 hurts") << 7 << 0 << 0 << 0 << 0 << 50 << false << 0 << 43 << "3 7 ";
        // The three armour parts are summed without cutting to 16 bits: 32767 + 32767 + 10 = 65544
        // still stops the 30.
        QTest::newRow("armour past 16 bits") << 30 << 32767 << 32767 << 10 << 0 << 50 << false << 0 << 50 << "3 ";
        // 10 against 2 + 1 + 3 lets 4 through: 50 becomes 46, and "4 " is added after the earlier
        // "3 ".
        QTest::newRow("armour from three sources") << 10 << 2 << 1 << 3 << 0 << 50 << false << 0 << 46 << "3 4 ";
        QTest::newRow("Moździerz adds nothing") << 5 << 0 << 0 << 0 << 0 << 50 << true << 0 << 45 << "3 5 ";
        // Reaching exactly 0 already counts as death.
        QTest::newRow("equal to Wytrzymałość") << 9 << 0 << 0 << 0 << 0 << 9 << false << 0 << 0 << "3 9 ";
        QTest::newRow("above it") << 30 << 0 << 0 << 0 << 0 << 9 << false << 0 << -21 << "3 30 ";
        // -32760 minus 30 would pass the 16-bit floor, so the result is held at -32768.
        QTest::newRow("at the 16-bit floor") << 30 << 0 << 0 << 0 << 0 << -32760 << false << 0 << -32768 << "3 30 ";
    }
    void grenadeBackfires()
    {
        QFETCH(int, backfire);
        QFETCH(int, pancerz);
        QFETCH(int, tabaka);
        QFETCH(int, spellBonus);
        QFETCH(int, luck);
        QFETCH(int, endurance);
        QFETCH(bool, mortar);
        QFETCH(int, luckAfter);
        QFETCH(int, enduranceAfter);
        QFETCH(QString, received);
        FightStage s;
        s.f->Hero.Grenades = 3;
        s.f->Hero.SpecialBought[0] = mortar;
        s.f->Hero.StatValue[1] = qint16(pancerz);
        s.f->TabakaBonus = qint16(tabaka);
        s.f->ArmourBonus = qint16(spellBonus);
        s.f->LuckCharges = qint16(luck);
        s.f->Hero.CurEndurance = qint16(endurance);
        s.group(2, 30, 0);
        s.f->ctl(QStringLiteral("IleDMG")).text = QStringLiteral("3 ");
        // The first roll of 1 turns the grenade back on the hero; the second draw is the
        // backfire's own 1k30.
        ScriptedRandom dice(rolls({{1, 30}, {backfire, 30}}));
        ScopedGenerator g(dice);
        use(s, QStringLiteral("Granat"));

        const bool hurt = received != QLatin1String("3 ");
        // OpisDMG reads Śmierć! only when endurance ends at 0 or below; otherwise it stays empty.
        const bool dead = enduranceAfter <= 0;
        QCOMPARE(dice.draws, 2);
        QCOMPARE(s.f->LuckCharges, luckAfter);
        QCOMPARE(s.f->Hero.CurEndurance, enduranceAfter);
        QCOMPARE(s.text("IleDMG"), received);
        QCOMPARE(s.visible("FDamage"), hurt);
        QCOMPARE(s.text("OpisDMG"), dead ? QStringLiteral("Śmierć!") : QString());
        // The monsters are untouched, yet the grenade is still spent.
        QCOMPARE(s.hp(2), QList<qint16>({30, 30}));
        QVERIFY(!s.visible("FZad"));
        QCOMPARE(s.f->Hero.Grenades, 2);
        QVERIFY(!s.enabled("Atak") && !s.enabled("Rzuc") && !s.enabled("Uzyj"));
    }

    // "Ammo" spends no action; the next shot that fires carries the 1k6,
    // a melee blow and a reload of "Działo" leave it waiting.
    void ammoWithOneRound()
    {
        FightStage s;
        s.f->Hero.AmmoRounds = 1;
        s.f->ctl(QStringLiteral("Przedmiot")).items = QStringList{QStringLiteral("Ammo")};
        s.pick(QStringLiteral("Przedmiot"), QStringLiteral("Ammo"));
        const Control before = s.f->at(QStringLiteral("Przedmiot"));
        // These draws serve the later melee blow and shot; using Ammo itself draws none.
        ScriptedRandom dice(rolls({{2, 4}, {3, 6}, {1, 120}, {1, 140}, {5, 6}}));
        ScopedGenerator g(dice);
        s.f->Uzyj_Click();
        QCOMPARE(dice.draws, 0);
        QVERIFY(s.f->AmmoLoaded);
        QCOMPARE(s.f->Hero.AmmoRounds, 0);
        // Spending the only round changes the hero's counts, so the list is rebuilt as
        // FillItemList would give it.
        QVERIFY(sameList(s.f->at(QStringLiteral("Przedmiot")), refilled(s, before)));
        QCOMPARE(s.sound->played, QStringList{QStringLiteral("specammo.wav")});
        // Unlike the grenade, using ammunition leaves every action available.
        QVERIFY(s.enabled("Atak") && s.enabled("Rzuc") && s.enabled("Uzyj"));
        QVERIFY(s.f->CanCast && s.f->CanShoot && s.f->CanStrike);

        // A melee blow does not use up the loaded round.
        s.melee(1);
        s.f->Atak_Click();
        QCOMPARE(s.f->MonHP[0], 95);
        QVERIFY(s.f->AmmoLoaded);

        s.nextTurn();
        s.ranged(2, {0, 0, 0, 4});
        s.f->Atak_Click();
        // The weapon's fixed 4 plus a 5 rolled on the round's 1k6 take 9 more, and the round is
        // then spent.
        QCOMPARE(s.f->MonHP[0], 95 - 4 - 5);
        QVERIFY(!s.f->AmmoLoaded);
        QCOMPARE(dice.draws, 5);
    }

    void ammoWaitsForTheReload()
    {
        FightStage s;
        s.f->Hero.AmmoRounds = 4;
        // With a reload pending, the next Atak only reloads.
        s.f->ReloadNeeded = true;
        s.ranged(4, {0, 0, 0, 10});
        ScriptedRandom dice(rolls({{1, 140}, {6, 6}}));
        ScopedGenerator g(dice);
        use(s, QStringLiteral("Ammo"));
        use(s, QStringLiteral("Ammo")); // twice: two rounds, one bonus
        QCOMPARE(s.f->Hero.AmmoRounds, 2);

        s.f->Atak_Click(); // reload
        QVERIFY(s.f->AmmoLoaded);
        // The reload deals no damage and rolls nothing, and the loaded round survives it.
        QCOMPARE(s.f->MonHP[0], 100);
        QCOMPARE(dice.draws, 0);

        s.nextTurn();
        s.f->Atak_Click();
        // 100 minus the weapon's 10 and a 6 on the round's 1k6 gives 84.
        QCOMPARE(s.f->MonHP[0], 84);
        QVERIFY(!s.f->AmmoLoaded);
        QCOMPARE(dice.draws, 2);
        QCOMPARE(s.sound->played, QStringList({QStringLiteral("specammo.wav"), QStringLiteral("specammo.wav"),
                                               QStringLiteral("specammo.wav"), QStringLiteral("ss4.wav")}));
    }

    void nothingPicked()
    {
        FightStage s;
        s.f->Hero.Grenades = 2;
        s.f->Hero.AmmoRounds = 2;
        s.f->ctl(QStringLiteral("Przedmiot")).items = QStringList{QStringLiteral("Granat"), QStringLiteral("Ammo")};
        const HeroRecord hero = s.f->Hero;
        // No rolls are scripted, because the click is expected to draw nothing.
        ScriptedRandom dice;
        ScopedGenerator g(dice);
        s.f->Uzyj_Click();
        // With no row selected in Przedmiot, the whole hero record compares equal: nothing was
        // spent.
        QVERIFY(s.f->Hero == hero);
        QVERIFY(!s.f->AmmoLoaded);
        QVERIFY(s.sound->played.isEmpty());
        QVERIFY(s.enabled("Uzyj") && s.enabled("Atak"));
    }
};

// Runs the tests without a GUI application; the controls are plain values read back through the
// stage.
QTEST_GUILESS_MAIN(TestFightItems)
#include "tst_fightitems.moc"
