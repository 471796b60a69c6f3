/*
 * Writes and reads pref.cfg as four lines in a fixed order: hero file, lowest monster number,
 * highest monster number, monster file. load reads them back in that same order.
 */
#include "heroes/prefcfg.h"

#include "datafiles/textfile.h"
#include "datafiles/workdir.h"

namespace pel {

QByteArray PrefCfg::bytes() const
{
    TextFileWriter w;
    w.text(HeroFile);
    w.number(LowestMonster);
    w.number(HighestMonster);
    w.text(MonsterFile);
    return w.bytes(QLatin1String(FileName));
}

void PrefCfg::save() const { WorkDir::replaceFile(QLatin1String(FileName), bytes(), WorkDir::Keep::ForThisRun); }

PrefCfg PrefCfg::load()
{
    TextFileReader r{QLatin1String(FileName)};
    PrefCfg cfg;
    cfg.HeroFile = r.readText();
    // Each file name is checked straight after it is read, so the error can name the line that
    // held it.
    WorkDir::resolveOrThrow(cfg.HeroFile, r.fileName(), r.lastLine());
    cfg.LowestMonster = r.readNumber();
    cfg.HighestMonster = r.readNumber();
    cfg.MonsterFile = r.readText();
    WorkDir::resolveOrThrow(cfg.MonsterFile, r.fileName(), r.lastLine());
    return cfg;
}

} // namespace pel
