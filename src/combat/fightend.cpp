#include "combat/fightmodel.h"

#include "combat/fightnumbers.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "shell/windowmanager.h"

#include <cmath>

namespace pel {
namespace {

// The development points a beaten group pays before the class modifiers.
// Each step is its own double operation, in this order, so the results
// match the game's reward table to the last bit.
double groupReward(const MonsterRecord& monster, qint16 armour)
{
    const double f = double(saturate16(qint64(monster.GroupSize) - 1)) * 0.33 + 1.0;
    double x = double(saturate16(qint64(monster.Damage.Low) + monster.Damage.High));
    x = x / 2.0;
    x = x * double(monster.Damage.Count);
    x = x + double(armour);
    x = x / 10.0;
    x = x * f;
    return x + 1.0;
}

qint16 newShopMode() { return qint16(Kosci::RollRange(1, 4)); }

} // namespace

void FightModel::EndFight()
{
    GraCfg gra;
    try {
        // The reader refuses a count outside 1 to 4, so the first name, the
        // hero who just fought, is always there.
        gra = GraCfg::load();
    } catch (const DataError& e) {
        setAlert(e.message());
        return;
    }
    const QStringList& names = gra.HeroFiles;
    const int count = gra.PlayerCount;

    // Kept so that a failed write leaves the fight as it was and a second
    // try does not take a second life or pay twice.
    const HeroRecord before = Hero;
    bool turnOrderWritten = false;
    try {
        if (!HeroSurvived)
            Hero.Lives = saturate16(qint64(Hero.Lives) - 1);

        if (Hero.Lives < 1) {
            if (count <= 1) {
                // The last hero's last life: the hero file was saved when the
                // pop-up closed, and nothing else is left to write.
                windows_.quit();
                return;
            }
            GraCfg{qint16(count - 1), names.mid(1)}.save();
            turnOrderWritten = true;
            SklepCfg{names[1], newShopMode()}.save();
        } else {
            if (HeroSurvived) {
                if (Monster.Name == QString::fromUtf8(kFinalMonster)) {
                    windows_.quit();
                    return;
                }
                if (MonsterIndex >= 0 && MonsterIndex < qint16(Hero.Kills.size()))
                    Hero.Kills[MonsterIndex] = saturate16(qint64(Hero.Kills[MonsterIndex]) + 1);

                double x = groupReward(Monster, MonArm[0]);
                if (Hero.HeroClass == QLatin1String("Awanturnik")) {
                    x = std::nearbyint(x * 1.45);
                } else if (Hero.HeroClass == QLatin1String("Ryzykant")) {
                    x = x * 3.0;
                } else if (Hero.HeroClass == QLatin1String("Zabobonny mnich zakonny")) {
                    Hero.CurMagic = Hero.StatValue[2];
                    Hero.CurEndurance = Hero.StatValue[0];
                }
                // Points stop at the 16-bit ceiling instead of turning negative.
                const double points = std::nearbyint(double(Hero.Points) + x);
                Hero.Points = saturate16(qint64(std::clamp(points, -40000.0, 40000.0)));

                Hero.CurEndurance = saturate16(qint64(Hero.CurEndurance) + Hero.StatValue[4]);
                if (Hero.CurEndurance > Hero.StatValue[0])
                    Hero.CurEndurance = Hero.StatValue[0];
                Hero.CurMagic = saturate16(qint64(Hero.CurMagic) + Hero.StatValue[4]);
                if (Hero.CurMagic > Hero.StatValue[2])
                    Hero.CurMagic = Hero.StatValue[2];
            } else {
                Hero.CurEndurance = Hero.StatValue[0];
                Hero.CurMagic = Hero.StatValue[2];
            }
            Player_Save();
            // The hero who fought goes to the end of the turn order.
            GraCfg{qint16(count), names.mid(1) << names[0]}.save();
            turnOrderWritten = true;
            SklepCfg{count > 1 ? names[1] : names[0], newShopMode()}.save();
        }
    } catch (const DataError& e) {
        Hero = before;
        setAlert(e.message());
        // Until gra.cfg is rewritten another try repeats the same writes; after
        // it, a second try would pass the turn on twice.
        if (turnOrderWritten)
            ctl(QStringLiteral("NastTura")).enabled = false;
        return;
    }

    const QString shop = QStringLiteral("CTsklep");
    windows_.unload(shop);
    windows_.hide(name());
    windows_.show(shop);
    // The window manager defers the destruction, so this handler may still
    // return through the model.
    windows_.unload(name());
}

} // namespace pel
