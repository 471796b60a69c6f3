#include "combat/fightmodel.h"

#include "catalogues/vocabulary.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "dice/numbers16.h"
#include "heroes/herorecord.h"
#include "shell/windowmanager.h"
#include "datafiles/windownames.h"

#include <algorithm>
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

std::optional<FightModel::Settlement> FightModel::settle()
{
    GraCfg gra;
    try {
        // The reader refuses a count outside 1 to 4, so the first name, the
        // hero who just fought, is always there.
        gra = GraCfg::load();
    } catch (const DataError& e) {
        setAlert(e.message());
        return std::nullopt;
    }
    const QStringList& names = gra.HeroFiles;
    const int count = gra.PlayerCount;

    Settlement s;
    HeroRecord& hero = s.hero;
    hero = Hero;
    const auto keep = WorkDir::Keep::ForThisRun;
    try {
        if (!HeroSurvived) {
            // The file of a fallen hero holds him as he fell, with the lives
            // he had: the closing of the pop-up saves him so.
            const HeroRecord fallen = withPicks(Hero);
            hero.Lives = saturate16(qint64(hero.Lives) - 1);
            if (hero.Lives < 1) {
                s.files.add(HeroFile, heroFileBytes(fallen, HeroFile), WorkDir::Keep::AcrossPowerCuts);
                // The last hero's last life: nothing else is left to write.
                if (count <= 1) {
                    s.endsGame = true;
                    return s;
                }
                s.files.add(QLatin1String(GraCfg::FileName), GraCfg{qint16(count - 1), names.mid(1)}.bytes(), keep);
                s.files.add(QLatin1String(SklepCfg::FileName), SklepCfg{names[1], newShopMode()}.bytes(), keep);
                return s;
            }
            hero.CurEndurance = hero.StatValue[0];
            hero.CurMagic = hero.StatValue[2];
        } else {
            if (Monster.Name == QString::fromUtf8(kFinalMonster)) {
                // The game is won: nothing is written, no kill counted.
                s.endsGame = true;
                return s;
            }
            if (MonsterIndex >= 0 && MonsterIndex < qint16(hero.Kills.size()))
                hero.Kills[MonsterIndex] = saturate16(qint64(hero.Kills[MonsterIndex]) + 1);

            double x = groupReward(Monster, MonArm[0]);
            const std::optional<HeroClassId> heroClass = fromFileName<HeroClassId>(hero.HeroClass);
            if (heroClass == HeroClassId::Awanturnik) {
                x = std::nearbyint(x * 1.45);
            } else if (heroClass == HeroClassId::Ryzykant) {
                x = x * 3.0;
            } else if (heroClass == HeroClassId::ZabobonnyMnichZakonny) {
                hero.CurMagic = hero.StatValue[2];
                hero.CurEndurance = hero.StatValue[0];
            }
            // Points stop at the 16-bit ceiling instead of turning negative.
            const double points = std::nearbyint(double(hero.Points) + x);
            hero.Points = saturate16(qint64(std::clamp(points, -40000.0, 40000.0)));

            hero.CurEndurance = saturate16(qint64(hero.CurEndurance) + hero.StatValue[4]);
            if (hero.CurEndurance > hero.StatValue[0])
                hero.CurEndurance = hero.StatValue[0];
            hero.CurMagic = saturate16(qint64(hero.CurMagic) + hero.StatValue[4]);
            if (hero.CurMagic > hero.StatValue[2])
                hero.CurMagic = hero.StatValue[2];
        }
        s.files.add(HeroFile, heroFileBytes(withPicks(hero), HeroFile), WorkDir::Keep::AcrossPowerCuts);
        // The hero who fought goes to the end of the turn order.
        s.files.add(QLatin1String(GraCfg::FileName), GraCfg{qint16(count), names.mid(1) << names[0]}.bytes(), keep);
        s.files.add(QLatin1String(SklepCfg::FileName),
                    SklepCfg{count > 1 ? names[1] : names[0], newShopMode()}.bytes(), keep);
    } catch (const DataError& e) {
        // Data the files cannot hold: nothing was written.
        setAlert(e.message());
        return std::nullopt;
    }
    return s;
}

void FightModel::EndFight()
{
    // The fight is settled once: the reward, the lost life, the kill and the
    // shop's offer are decided at the first try and kept with the files they
    // make, so a try after a failed write writes the same bytes again instead
    // of paying, taking or rolling a second time, and the turn passes once.
    if (!settlement_) {
        settlement_ = settle();
        if (!settlement_)
            return;
    }
    try {
        windows_.commitStep(settlement_->files, settlement_->endsGame ? QString() : windows::CTsklep);
    } catch (const DataError& e) {
        // "Następna Tura" (or the pop-up's OK) stays there to try again once
        // the cause is gone; the message says which files are written.
        setAlert(e.message());
        return;
    }
    handedOver_ = true;
    Hero = settlement_->hero;
    const bool endsGame = settlement_->endsGame;
    settlement_.reset();
    ctl(QStringLiteral("FDamage")).visible = false;
    if (endsGame) {
        windows_.quit();
        return;
    }

    const QString shop = windows::CTsklep;
    windows_.unload(shop);
    windows_.hide(name());
    windows_.show(shop);
    // The window manager defers the destruction, so this handler may still
    // return through the model.
    windows_.unload(name());
}

} // namespace pel
