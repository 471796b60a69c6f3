#include "combat/fightcalc.h"
#include "combat/fightmodel.h"

#include "catalogues/vocabulary.h"

namespace pel {

using namespace fightcalc;

namespace {

const QString kMelee = QStringLiteral("w");
const QString kRanged = QStringLiteral("s");

bool inWeaponRange(qint16 index) { return index >= 0 && index < 10; }

// The cannon, a ranged weapon, fires on every other attack.
bool isCannon(qint16 index) { return index == rowOf(SpecialWeaponId::Dzialo).rangedIndex; }

// Melee weapons 1 to 4 are the staves: a blow with one of them leaves the
// turn's spell open, and it may follow a spell.
bool isStaff(qint16 index) { return index >= 1 && index <= 4; }

// The skill of a weapon grows with use: a roll above the percent (or, once
// the percent is high, above a fixed threshold) adds two points.
void trainSkill(qint16& percent, int dieFaces, int threshold)
{
    const int r = Kosci::RollRange(1, dieFaces);
    if (r > percent || r > threshold)
        percent = saturate16(percent + 2);
}

} // namespace

void FightModel::Atak_Click()
{
    const int i = WeaponIndex;
    if (WeaponKind == kMelee && CanStrike && (CanCast || isStaff(WeaponIndex)) && inWeaponRange(WeaponIndex)) {
        if (fromFileName<HeroClassId>(Hero.HeroClass) == HeroClassId::Berserker && BerserkerBlow) {
            // The Berserker's free blow: it costs nothing of the turn.
            BerserkerBlow = false;
        } else {
            CanStrike = false;
            CanShoot = false;
            ctl(QStringLiteral("Atak")).enabled = false;
            if (!isStaff(WeaponIndex)) {
                CanCast = false;
                ctl(QStringLiteral("Rzuc")).enabled = false;
            }
        }

        // The modifier dice roll before the weapon's; the sum is rounded once,
        // at the very end, so a percent bonus keeps its fraction until then.
        const DiceSpec& mod = Hero.DamageMod;
        const int modRoll = Kosci::RollDice(mod.Low, mod.High, mod.Count);
        const int weaponRoll = Kosci::RollDice(WeaponDice.Low, WeaponDice.High, WeaponDice.Count);
        const double damage = (double(modRoll) + Hero.FlatWW[i] + mod.Bonus) * (1 + double(Hero.PercentWW[i]) / 100)
            + weaponRoll + WeaponDice.Bonus;
        AttackDamage = saturate16(damage);

        if (fromFileName<HeroClassId>(Hero.HeroClass) == HeroClassId::Wiedzmin)
            AttackDamage = saturate16(AttackDamage + saturate16(Hero.StatValue[3] / 3.4));

        trainSkill(Hero.PercentWW[i], 120, 75);
        SFX().play(weaponAt(WeaponsWW, i).SoundFile);

        ctl(QStringLiteral("IleZad")).text.clear();
        ctl(QStringLiteral("OpisZad")).text.clear();
        ApplyDamage(AttackDamage);
    } else if (WeaponKind == kRanged && CanShoot && inWeaponRange(WeaponIndex)) {
        CanStrike = false;
        CanShoot = false;
        CanCast = false;
        ctl(QStringLiteral("Rzuc")).enabled = false;
        ctl(QStringLiteral("Atak")).enabled = false;

        if (isCannon(WeaponIndex) && ReloadNeeded) {
            // The cannon spends this attack reloading; a loaded "Ammo" waits
            // for the shot after it.
            ReloadNeeded = false;
            SFX().play(QStringLiteral("specammo.wav"));
        } else {
            SFX().play(weaponAt(WeaponsSS, i).SoundFile);
            trainSkill(Hero.PercentSS[i], 140, 85);

            AttackDamage = saturate16(Kosci::RollDice(WeaponDice.Low, WeaponDice.High, WeaponDice.Count)
                                 + WeaponDice.Bonus);
            if (AmmoLoaded)
                AttackDamage = saturate16(AttackDamage + Kosci::RollRange(1, 6));

            // "Zasysacz" eats into the armour before this very shot lands.
            if (Hero.SpecialBought[2] && TargetIndex >= 0) {
                qint16& armour = MonArm[TargetIndex];
                if (armour > 0)
                    armour = qint16(qMax(0, armour - Kosci::RollRange(1, 3)));
                ctl(QStringLiteral("Mstat"), 1).text = plain(armour);
            }

            AmmoLoaded = false;
            ctl(QStringLiteral("IleZad")).text.clear();
            ctl(QStringLiteral("OpisZad")).text.clear();
            ApplyDamage(AttackDamage);
            if (isCannon(WeaponIndex))
                ReloadNeeded = true;
        }

        if (fromFileName<SpecialWeaponId>(pickedWeapon()) == SpecialWeaponId::UltiGun
            && Kosci::RollRange(1, 10) == 1) {
            ctl(QStringLiteral("Uwaga")).text = tr("Straciłeś 1 od Maxa Wytrzymałości");
            ctl(QStringLiteral("Uwaga")).visible = true;
            Hero.StatValue[0] = saturate16(Hero.StatValue[0] - 1);
            if (Hero.CurEndurance > Hero.StatValue[0])
                Hero.CurEndurance = Hero.StatValue[0];
            ctl(QStringLiteral("Pstat"), 0).text = plain(Hero.CurEndurance);
            RefreshStats();
        }
    }
    CheckKills();
}

void FightModel::ApplyDamage(qint16 damage)
{
    if (TargetIndex < 0 || TargetIndex >= MaxGroup)
        return; // no monster left to take it
    const qint16 net = saturate16(int(damage) - MonArm[TargetIndex]);
    if (net <= 0)
        return;

    ctl(QStringLiteral("FZad")).visible = true;
    ctl(QStringLiteral("IleZad")).text += withSign(net) + QLatin1Char(' ');
    MonHP[TargetIndex] = saturate16(MonHP[TargetIndex] - net);

    if (WeaponKind != kRanged)
        return;
    const WeaponRecord& weapon = weaponAt(WeaponsSS, WeaponIndex);
    if (weapon.Special2 == 2) {
        for (int m = 0; m < TargetIndex; ++m)
            MonHP[m] = saturate16(MonHP[m] - net);
    }
    // Overkill runs on to the next monster down, alive or already felled by
    // the hit on the group; the chain ends at monster 0.
    if (MonHP[TargetIndex] < 0 && weapon.Special1 == 1 && TargetIndex > 0) {
        ctl(QStringLiteral("OpisZad")).text = tr("Zabity - przenoszenie");
        const qint16 overkill = saturate16(-int(MonHP[TargetIndex]));
        --TargetIndex;
        ApplyDamage(overkill);
    }
}

void FightModel::CheckKills()
{
    if (TargetIndex >= MaxGroup)
        TargetIndex = MaxGroup - 1;
    while (TargetIndex >= 0 && MonHP[TargetIndex] <= 0) {
        ctl(QStringLiteral("OpisZad")).text = tr("Zabity!");
        --TargetIndex;
    }
    if (MonHP[0] <= 0 || TargetIndex < 0) {
        ctl(QStringLiteral("OpisZad")).text = tr("Czysto!");
        if (Monster.Name == QString::fromUtf8(kFinalMonster)) {
            ctl(QStringLiteral("OpisZad")).text = tr("Wygrałeś - tura %1").arg(withSign(Hero.TurnNumber));
            SFX().play(QStringLiteral("wygr.wav"));
        }
        ctl(QStringLiteral("Atak")).enabled = false;
        ctl(QStringLiteral("Rzuc")).enabled = false;
        ctl(QStringLiteral("Uzyj")).enabled = false;
    }
    RefreshStats();
}

} // namespace pel
