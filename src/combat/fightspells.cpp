#include "combat/fightcalc.h"
#include "combat/fightmodel.h"

#include <cmath>
#include <optional>

namespace pel {

using namespace fightcalc;

namespace {

// The Moc typed for "BullShots". Players write fractions either way round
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
    if (Hero.HeroClass == QLatin1String("Berserker") || !CanCast)
        return;

    enum class Then { ShowEndurance, Kills, Refresh };
    const QString spell = shownText(QStringLiteral("Czar"));
    qint16 spent = 0;      // Moc paid, for every spell but "BullShots"
    qint16 magicLeft = 0;  // CurMagic after the cast
    Then then = Then::Refresh;
    QString sound;
    const qint16 magic = Hero.CurMagic;

    if (spell == QLatin1String("Leczenie")) {
        if (magic < 1)
            return;
        Hero.CurEndurance = healed(Hero, Kosci::RollRange(1, 6));
        spent = 1;
        then = Then::ShowEndurance;
        sound = QStringLiteral("czar.wav");
    } else if (spell == QLatin1String("Czar Leczniczy")) {
        if (magic < 2)
            return;
        const int roll = Kosci::RollDice(1, 6, 2);
        Hero.CurEndurance = healed(Hero, roll + saturate16(2 * (Hero.Items[2] - 1)));
        spent = 2;
        then = Then::ShowEndurance;
        sound = QStringLiteral("czar.wav");
    } else if (spell == QLatin1String("Damage!")) {
        if (magic < 2)
            return;
        hitTarget(*this, Kosci::RollDice(1, 6, 3), QStringLiteral(" %1"));
        spent = 2;
        then = Then::Kills;
        sound = QStringLiteral("czaramg.wav");
    } else if (spell == QLatin1String("BullShots")) {
        const std::optional<double> amount = typedAmount(at(QStringLiteral("mana")).text);
        if (!amount || *amount < 2 || *amount > magic)
            return;
        // The fraction counts in full and only the results are rounded: 2.5
        // Moc rolls 3k6 + 1 and leaves 5 - 2.5 = 2.5, that is 2.
        const int dice = Kosci::RollDice(1, 6, 3);
        const qint16 net = hitTarget(*this, roundSat16(dice + 2 * (*amount - 2)), tr(" %1 wszystkim!"));
        if (net > 0) {
            for (int m = 0; m < TargetIndex; ++m)
                MonHP[m] = saturate16(MonHP[m] - net);
            SFX().play(weaponAt(WeaponsWW, WeaponIndex).SoundFile);
        }
        magicLeft = roundSat16(magic - *amount);
        then = Then::Kills;
        sound = QStringLiteral("czarbul.wav");
    } else if (spell == QLatin1String("BOOM!")) {
        if (magic < 4)
            return;
        hitTarget(*this, Kosci::RollDice(1, 30, 2), QStringLiteral(" %1"));
        spent = 4;
        then = Then::Kills;
        sound = QStringLiteral("czarboom.wav");
    } else if (spell == QLatin1String("Klasa III A")) {
        if (magic < 2)
            return;
        // A second cast starts the protection afresh rather than adding to it.
        ArmourBonusTurns = Kosci::RollDice(1, 6, 2);
        ArmourBonus = Kosci::RollDice(1, 10, 1);
        spent = 2;
        sound = QStringLiteral("czar3a.wav");
    } else if (spell == QLatin1String("Kaczy Fart")) {
        if (magic < 4)
            return;
        LuckCharges = saturate16(LuckCharges + 1);
        spent = 4;
        sound = QStringLiteral("czarkac.wav");
    } else {
        return;
    }

    Hero.CurMagic = spell == QLatin1String("BullShots") ? magicLeft : saturate16(magic - spent);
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
    SFX().play(sound);
}

} // namespace pel
