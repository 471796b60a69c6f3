/*
 * Saves and restores the pre-fight preparation. The save stores the bytes of pref.cfg, the drawn
 * monster's index and record, the hero in hero-file form, and the three counters. The restore
 * parses every entry into locals first, then reloads the catalogue and checks the index. Only
 * after that does it bring back the controls and replace the members.
 */
#include "combat/prefightmodel.h"

#include "combat/savedprogress.h"
#include "datafiles/dataerror.h"
#include "datafiles/progress.h"
#include "heroes/prefcfg.h"
#include "shell/progressfile.h"

// The preparation after its draw and every action: a reopened pre-fight
// window shows the group that was drawn, with the items used gone.

namespace pel {
namespace {

QString progressName() { return QLatin1String(Progress::PrefightFile); }

} // namespace

void PrefightModel::saveProgress()
{
    // Nothing is saved before the load succeeds, nor after "Zakończ" has handed over to the fight.
    if (!ready_ || handedOver_)
        return;
    progress_.save(*this, [this](ProgressFile& p) {
        p.setBytes(QLatin1String(PrefCfg::FileName), prefCfg_);
        p.setNumber(QStringLiteral("MonsterIndex"), MonsterIndex);
        // Only the drawn monster is kept, since its endurance may have changed; the others are
        // read again from the catalogue file.
        p.setBytes(QStringLiteral("Monster"), SavedProgress::monsterBytes(progressName(), Monsters[MonsterIndex]));
        p.setBytes(QStringLiteral("Hero"), heroFileBytes(Hero, HeroFile));
        p.setNumber(QStringLiteral("Initiative"), Initiative);
        p.setNumber(QStringLiteral("TabakaBonus"), TabakaBonus);
        p.setNumber(QStringLiteral("ImmortalRounds"), ImmortalRounds);
    });
}

bool PrefightModel::restoreProgress()
{
    try {
        QByteArray cfg;
        const std::optional<ProgressFile> saved =
            ProgressFile::loadFor(progressName(), QLatin1String(PrefCfg::FileName), &cfg);
        if (!saved)
            return false;
        const ProgressFile& p = *saved;
        const PrefCfg pref = PrefCfg::load();
        const qint16 index = p.number(QStringLiteral("MonsterIndex"));
        const MonsterRecord monster = SavedProgress::monsterFrom(progressName(), p.bytes(QStringLiteral("Monster")));
        const HeroRecord hero = heroFromBytes(progressName(), p.bytes(QStringLiteral("Hero")));
        const qint16 initiative = p.number(QStringLiteral("Initiative"));
        const qint16 tabaka = p.number(QStringLiteral("TabakaBonus"));
        const qint16 immortal = p.number(QStringLiteral("ImmortalRounds"));

        HeroFile = pref.HeroFile;
        LowestMonster = pref.LowestMonster;
        HighestMonster = pref.HighestMonster;
        MonsterFile = pref.MonsterFile;
        LoadMonsters();
        // The index is checked as the 1-based number of a draw against the freshly loaded
        // catalogue.
        checkDrawnMonster(index + 1);
        p.restoreControls(*this);

        prefCfg_ = cfg;
        MonsterIndex = index;
        Monsters[MonsterIndex] = monster;
        Hero = hero;
        Initiative = initiative;
        TabakaBonus = tabaka;
        ImmortalRounds = immortal;
        progress_.restored();
        return true;
    } catch (const DataError& e) {
        // The unusable progress is reported, and Form_Load then draws a new monster.
        ProgressFile::reportUnusable(progressName(), e.message());
        return false;
    }
}

} // namespace pel
