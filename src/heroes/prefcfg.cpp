#include "heroes/prefcfg.h"

#include "datafiles/textfile.h"
#include "datafiles/workdir.h"

namespace pel {

void PrefCfg::save() const
{
    TextFileWriter w;
    w.text(HeroFile);
    w.number(LowestMonster);
    w.number(HighestMonster);
    w.text(MonsterFile);
    w.commit(QLatin1String(FileName), WorkDir::Keep::ForThisRun);
}

PrefCfg PrefCfg::load()
{
    TextFileReader r{QLatin1String(FileName)};
    PrefCfg cfg;
    cfg.HeroFile = r.readText();
    WorkDir::resolveOrThrow(cfg.HeroFile, r.fileName(), r.lastLine());
    cfg.LowestMonster = r.readNumber();
    cfg.HighestMonster = r.readNumber();
    cfg.MonsterFile = r.readText();
    WorkDir::resolveOrThrow(cfg.MonsterFile, r.fileName(), r.lastLine());
    return cfg;
}

} // namespace pel
