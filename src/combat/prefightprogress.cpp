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

QString fileName() { return QLatin1String(Progress::PrefightFile); }

} // namespace

void PrefightModel::saveProgress()
{
    if (!ready_ || handedOver_)
        return;
    ProgressFile p(fileName());
    try {
        p.setBytes(QStringLiteral("pref.cfg"), prefCfg_);
        p.setNumber(QStringLiteral("MonsterIndex"), MonsterIndex);
        p.setBytes(QStringLiteral("Monster"), SavedProgress::monsterBytes(fileName(), Monsters[MonsterIndex]));
        p.setBytes(QStringLiteral("Hero"), heroFileBytes(Hero, HeroFile));
        p.setNumber(QStringLiteral("Initiative"), Initiative);
        p.setNumber(QStringLiteral("TabakaBonus"), TabakaBonus);
        p.setNumber(QStringLiteral("ImmortalRounds"), ImmortalRounds);
        p.setControls(*this);
        p.save(&lastProgress_);
        progressFailed_ = false;
    } catch (const DataError& e) {
        if (!progressFailed_)
            setAlert(e.message());
        progressFailed_ = true;
    }
}

bool PrefightModel::restoreProgress()
{
    try {
        const std::optional<ProgressFile> saved = ProgressFile::load(fileName());
        if (!saved)
            return false;
        const ProgressFile& p = *saved;
        const QByteArray cfg = WorkDir::readFile(QLatin1String(PrefCfg::FileName));
        if (p.bytes(QStringLiteral("pref.cfg")) != cfg) {
            SavedProgress::reportUnusable("preparation", QStringLiteral("it belongs to another preparation"));
            return false;
        }
        const PrefCfg pref = PrefCfg::load();
        const qint16 index = p.number(QStringLiteral("MonsterIndex"));
        const MonsterRecord monster = SavedProgress::monsterFrom(fileName(), p.bytes(QStringLiteral("Monster")));
        const HeroRecord hero = heroFromBytes(fileName(), p.bytes(QStringLiteral("Hero")));
        const qint16 initiative = p.number(QStringLiteral("Initiative"));
        const qint16 tabaka = p.number(QStringLiteral("TabakaBonus"));
        const qint16 immortal = p.number(QStringLiteral("ImmortalRounds"));

        HeroFile = pref.HeroFile;
        LowestMonster = pref.LowestMonster;
        HighestMonster = pref.HighestMonster;
        MonsterFile = pref.MonsterFile;
        LoadMonsters();
        checkDrawnMonster(index + 1);
        p.restoreControls(*this);

        prefCfg_ = cfg;
        MonsterIndex = index;
        Monsters[MonsterIndex] = monster;
        Hero = hero;
        Initiative = initiative;
        TabakaBonus = tabaka;
        ImmortalRounds = immortal;
        lastProgress_.clear();
        return true;
    } catch (const DataError& e) {
        SavedProgress::reportUnusable("preparation", e.message());
        return false;
    }
}

} // namespace pel
