#include "combat/fightcalc.h"
#include "combat/fightmodel.h"

#include "catalogues/vocabulary.h"

#include <cmath>
#include <optional>

namespace pel {

using namespace fightcalc;

namespace {

// The Moc typed for BullShots. Players write fractions either way round
// ("2.5" or "2,5"); anything that is not a finite number casts nothing.
std::optional<double> typedAmount(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double amount = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(amount))
        return std::nullopt;
    return amount;
}

// A spell's hit on the target: its armour is taken off once. Returns the net
// damage dealt, 0 when the armour held.
// pattern: the caption of the amount dealt, %1 the amount.
qint16 hitTarget(FightModel& f, int roll, const QString& pattern)
{
    if (f.TargetIndex < 0 || f.TargetIndex >= FightModel::MaxGroup)
        return 0;
    const qint16 net = saturate16(roll - f.MonArm[f.TargetIndex]);
    if (net <= 0)
        return 0;
    f.ctl(QStringLiteral("FZad")).visible = true;
    f.ctl(QStringLiteral("IleZad")).text = pattern.arg(plain(net));
    f.MonHP[f.TargetIndex] = saturate16(f.MonHP[f.TargetIndex] - net);
    return net;
}

qint16 healed(const HeroRecord& hero, int heal)
{
    const qint16 raised = saturate16(hero.CurEndurance + heal);
    return raised > hero.StatValue[0] ? hero.StatValue[0] : raised;
}

} // namespace

void FightModel::Rzuc_Click()
{
    if (fromFileName<HeroClassId>(Hero.HeroClass) == HeroClassId::Berserker || !CanCast)
        return;

    enum class Then { ShowEndurance, Kills, Refresh };
    const std::optional<SpellId> spell = fromShownName<SpellId>(shownText(QStringLiteral("Czar")));
    if (!spell || !rowOf(*spell).inFight)
        return;
    const SpellRow& row = rowOf(*spell);
    const qint16 magic = Hero.CurMagic;
    qint16 magicLeft = saturate16(magic - row.moc); // CurMagic after the cast
    Then then = Then::Refresh;
    if (*spell != SpellId::BullShots && magic < row.moc)
        return;

    switch (*spell) {
    case SpellId::Leczenie:
        Hero.CurEndurance = healed(Hero, Kosci::RollRange(1, 6));
        then = Then::ShowEndurance;
        break;
    case SpellId::CzarLeczniczy: {
        const int roll = Kosci::RollDice(1, 6, 2);
        Hero.CurEndurance = healed(Hero, roll + saturate16(2 * (Hero.Items[2] - 1)));
        then = Then::ShowEndurance;
        break;
    }
    case SpellId::Damage:
        hitTarget(*this, Kosci::RollDice(1, 6, 3), QStringLiteral(" %1"));
        then = Then::Kills;
        break;
    case SpellId::BullShots: {
        const std::optional<double> amount = typedAmount(at(QStringLiteral("mana")).text);
        if (!amount || *amount < row.moc || *amount > magic)
            return;
        // The fraction counts in full and only the results are rounded: 2.5
        // Moc rolls 3k6 + 1 and leaves 5 - 2.5 = 2.5, that is 2.
        const int dice = Kosci::RollDice(1, 6, 3);
        const qint16 net =
            hitTarget(*this, saturate16(dice + 2 * (*amount - row.moc)), tr(" %1 wszystkim!"));
        if (net > 0) {
            for (int m = 0; m < TargetIndex; ++m)
                MonHP[m] = saturate16(MonHP[m] - net);
            SFX().play(weaponAt(WeaponsWW, WeaponIndex).SoundFile);
        }
        magicLeft = saturate16(magic - *amount);
        then = Then::Kills;
        break;
    }
    case SpellId::Boom:
        hitTarget(*this, Kosci::RollDice(1, 30, 2), QStringLiteral(" %1"));
        then = Then::Kills;
        break;
    case SpellId::KlasaIIIA:
        // A second cast starts the protection afresh rather than adding to it.
        ArmourBonusTurns = Kosci::RollDice(1, 6, 2);
        ArmourBonus = Kosci::RollDice(1, 10, 1);
        break;
    case SpellId::KaczyFart:
        LuckCharges = saturate16(LuckCharges + 1);
        break;
    default:
        return; // not a fight spell
    }

    Hero.CurMagic = magicLeft;
    ctl(QStringLiteral("Pstat"), 2).text = plain(Hero.CurMagic);
    if (then == Then::ShowEndurance)
        ctl(QStringLiteral("Pstat"), 0).text = plain(Hero.CurEndurance);
    CanCast = false;
    CanShoot = false;
    ctl(QStringLiteral("Rzuc")).enabled = false;
    if (then == Then::Kills) {
        CheckKills();
        RefreshStats();
    } else if (then == Then::Refresh) {
        RefreshStats();
    }
    SFX().play(QString::fromLatin1(row.sound));
}

} // namespace pel
