/*
 * Builds, writes and reads fight.cfg, the hand-over from the pre-fight window to the fight.
 * fightCfgBytes and readFightCfg go through the same fields in the same order, with the monster
 * record in the middle, so the two must change together.
 */
#include "combat/fightcfg.h"

#include "datafiles/dataerror.h"
#include "datafiles/textfile.h"
#include "datafiles/workdir.h"

namespace pel {

FightCfg fightCfgFor(qint16 initiative, const QString& heroFile, qint16 tabakaBonus, qint16 immortalRounds,
                     const MonsterRecord& drawn, qint16 monsterIndex)
{
    FightCfg cfg;
    // Initiative 6 against speed 5 gives 0, the hero first; 5 against 5 gives 1.
    cfg.MonsterFirst = initiative > drawn.Speed ? 0 : 1;
    cfg.HeroFile = heroFile;
    cfg.TabakaBonus = tabakaBonus;
    cfg.ImmortalRounds = immortalRounds;
    cfg.Monster = drawn;
    cfg.MonsterIndex = monsterIndex;
    return cfg;
}

QByteArray fightCfgBytes(const FightCfg& cfg)
{
    TextFileWriter w;
    w.number(cfg.MonsterFirst);
    w.text(cfg.HeroFile);
    w.number(cfg.TabakaBonus);
    w.number(cfg.ImmortalRounds);
    writeMonster(w, cfg.Monster);
    w.number(cfg.MonsterIndex);
    return w.bytes(QLatin1String(FightCfg::FileName));
}

void saveFightCfg(const FightCfg& cfg)
{
    // The bytes are built before replaceFile is called, so a DataError from fightCfgBytes leaves
    // the old file in place.
    WorkDir::replaceFile(QLatin1String(FightCfg::FileName), fightCfgBytes(cfg), WorkDir::Keep::ForThisRun);
}

FightCfg readFightCfg()
{
    TextFileReader r{QLatin1String(FightCfg::FileName)};
    FightCfg cfg;
    cfg.MonsterFirst = r.readNumber();
    cfg.HeroFile = r.readText();
    // The hero file named here is checked before any later field is read, so an error cites this
    // line.
    WorkDir::resolveOrThrow(cfg.HeroFile, r.fileName(), r.lastLine());
    cfg.TabakaBonus = r.readNumber();
    cfg.ImmortalRounds = r.readNumber();
    cfg.Monster = readMonster(r);
    cfg.MonsterIndex = r.readNumber();
    // The kill counters hold 45 monsters.
    if (cfg.MonsterIndex < 0 || cfg.MonsterIndex > 44)
        r.fail(Files::tr("numer potwora %1 musi leżeć między 0 a 44.").arg(cfg.MonsterIndex));
    return cfg;
}

} // namespace pel
