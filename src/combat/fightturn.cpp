#include "combat/fightmodel.h"

#include "catalogues/vocabulary.h"
#include "dice/numbers16.h"

#include <cmath>

namespace pel {

void FightModel::NastTura_Click()
{
    // A fight already settled whose files could not all be written: nothing
    // more happens in it; the click tries the writing again.
    if (settlement_ || MonHP[0] <= 0 || TargetIndex < 0) {
        EndFight();
        return;
    }

    // The armour spell wears off before the blows, so a bonus of N turns
    // covers N - 1 strike phases.
    if (ArmourBonusTurns > 0) {
        --ArmourBonusTurns;
        if (ArmourBonusTurns == 0)
            ArmourBonus = 0;
    }
    BerserkerBlow = true;
    ctl(QStringLiteral("FZad")).visible = false;
    ctl(QStringLiteral("FDamage")).visible = false;
    ctl(QStringLiteral("Uwaga")).visible = false;

    MonstersAttack();

    for (const char* button : {"Atak", "Rzuc", "Uzyj"})
        ctl(QLatin1String(button)).enabled = true;
    if (Hero.CurEndurance <= 0) {
        ctl(QStringLiteral("OpisDMG")).text = tr("Śmierć!");
        for (const char* button : {"Rzuc", "Atak", "Uzyj"})
            ctl(QLatin1String(button)).enabled = false;
    }

    if (fromFileName<HeroClassId>(Hero.HeroClass) == HeroClassId::Czarownik) {
        // nearbyint rounds halves to the even neighbour.
        const qint64 gain = qint64(std::nearbyint(Hero.StatValue[4] / 3.5));
        Hero.CurMagic = saturate16(Hero.CurMagic + gain);
        if (Hero.CurMagic > Hero.StatValue[2])
            Hero.CurMagic = Hero.StatValue[2];
    }

    CanCast = true;
    CanShoot = true;
    CanStrike = true;
    if (shownText(QStringLiteral("Bron")).isEmpty()) {
        WeaponKind.clear();
        WeaponIndex = 0;
    }
    RefreshStats();
}

void FightModel::MonstersAttack()
{
    QString& amounts = ctl(QStringLiteral("IleDMG")).text;
    amounts.clear();
    const int last = TargetIndex;
    for (int i = 0; i <= last; ++i) {
        const qint16 damage = saturate16(qint64(Kosci::RollDice(Monster.Damage.Low, Monster.Damage.High,
                                                                Monster.Damage.Count))
                                         + Monster.Damage.Bonus - Hero.StatValue[1] - TabakaBonus - ArmourBonus);
        if (damage <= 0)
            continue;
        if (LuckCharges > 0) {
            --LuckCharges;
            continue;
        }
        ctl(QStringLiteral("FDamage")).visible = true;
        amounts += QString::number(damage) + QLatin1Char(' ');
        // A dead hero keeps taking blows; the value stops at the 16-bit floor.
        Hero.CurEndurance = saturate16(qint64(Hero.CurEndurance) - damage);
        if (Hero.CurEndurance <= 0) {
            for (const char* button : {"Atak", "Rzuc", "Uzyj"})
                ctl(QLatin1String(button)).enabled = false;
            ctl(QStringLiteral("OpisDMG")).text = tr("Śmierć!");
        }
    }
}

void FightModel::CloseDMG_Click()
{
    if (Hero.CurEndurance > 0 && !settlement_) {
        ctl(QStringLiteral("FDamage")).visible = false;
        return;
    }
    // The pop-up of a fallen hero stays until his fall is written: a file
    // that cannot be written leaves its OK there to try again.
    if (!settlement_)
        HeroSurvived = false;
    EndFight();
}

void FightModel::CloseZad_Click() { ctl(QStringLiteral("FZad")).visible = false; }

} // namespace pel
