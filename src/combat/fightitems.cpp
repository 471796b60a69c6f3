#include "combat/fightcalc.h"
#include "combat/fightmodel.h"

#include "catalogues/vocabulary.h"

namespace pel {

using namespace fightcalc;

namespace {

constexpr int kMozdzierzBonus = 8;

// A grenade that flies hurts the whole group by what got through the
// target's armour; the others' armour is not asked.
void grenadeHits(FightModel& f, int roll)
{
    if (f.Hero.SpecialBought[0])
        roll += kMozdzierzBonus;
    const int last = f.TargetIndex;
    if (last >= 0 && last < FightModel::MaxGroup) {
        const qint16 net = saturate16(roll - f.MonArm[last]);
        if (net > 0) {
            Control& amounts = f.ctl(QStringLiteral("IleZad"));
            amounts.text.clear();
            f.ctl(QStringLiteral("FZad")).visible = true;
            for (int m = 0; m <= last; ++m) {
                amounts.text += QLatin1Char(' ') + plain(net) + QLatin1Char(' ');
                f.MonHP[m] = saturate16(f.MonHP[m] - net);
            }
        }
    }
    f.CheckKills();
}

// A grenade that goes off at the hero's feet: armour and luck first.
void grenadeBackfires(FightModel& f)
{
    const int armour = int(f.Hero.StatValue[1]) + f.TabakaBonus + f.ArmourBonus;
    const qint16 damage = saturate16(Kosci::RollDice(1, 30, 1) - armour);
    if (damage <= 0)
        return;
    if (f.LuckCharges > 0) {
        --f.LuckCharges;
        return;
    }
    f.ctl(QStringLiteral("FDamage")).visible = true;
    // The strikes of the monsters' last phase stay listed in front of it.
    f.ctl(QStringLiteral("IleDMG")).text += plain(damage) + QLatin1Char(' ');
    f.Hero.CurEndurance = saturate16(f.Hero.CurEndurance - damage);
    if (f.Hero.CurEndurance <= 0) {
        f.ctl(QStringLiteral("Atak")).enabled = false;
        f.ctl(QStringLiteral("Rzuc")).enabled = false;
        f.ctl(QStringLiteral("Uzyj")).enabled = false;
        f.ctl(QStringLiteral("OpisDMG")).text = FightModel::tr("Śmierć!");
    }
}

} // namespace

void FightModel::Uzyj_Click()
{
    const std::optional<FightItemId> item = fromShownName<FightItemId>(shownText(QStringLiteral("Przedmiot")));
    if (item == FightItemId::Granat) {
        SFX().play(QString::fromLatin1(rowOf(FightItemId::Granat).sound));
        Hero.Grenades = saturate16(Hero.Grenades - 1);
        if (Hero.Grenades == 0)
            FillItemList();
        // The throw is the last act of the turn, whatever else was left open.
        ctl(QStringLiteral("Rzuc")).enabled = false;
        ctl(QStringLiteral("Atak")).enabled = false;
        ctl(QStringLiteral("Uzyj")).enabled = false;

        const int roll = Kosci::RollDice(1, 30, 1);
        if (roll >= 2)
            grenadeHits(*this, roll);
        else
            grenadeBackfires(*this);
    } else if (item == FightItemId::Ammo) {
        SFX().play(QString::fromLatin1(rowOf(FightItemId::Ammo).sound));
        AmmoLoaded = true;
        Hero.AmmoRounds = saturate16(Hero.AmmoRounds - 1);
        if (Hero.AmmoRounds == 0)
            FillItemList();
    }
    RefreshStats();
}

} // namespace pel
