#include "datafiles/handover.h"

#include "datafiles/textfile.h"
#include "datafiles/workdir.h"

namespace pel {

void MakehroCfg::save() const
{
    TextFileWriter w;
    w.text(HeroFile);
    w.text(StartPointsText);
    w.commit(QLatin1String(FileName));
}

MakehroCfg MakehroCfg::load()
{
    TextFileReader r{QLatin1String(FileName)};
    MakehroCfg cfg;
    cfg.HeroFile = r.readText();
    WorkDir::resolveOrThrow(cfg.HeroFile, r.fileName(), r.lastLine());
    cfg.StartPoints = r.readNumber();
    cfg.StartPointsText = QString::number(cfg.StartPoints);
    return cfg;
}

void GraCfg::save() const
{
    TextFileWriter w;
    w.number(PlayerCount);
    for (int i = 0; i < PlayerCount && i < HeroFiles.size(); ++i)
        w.text(HeroFiles[i]);
    w.commit(QLatin1String(FileName));
}

GraCfg GraCfg::load()
{
    TextFileReader r{QLatin1String(FileName)};
    GraCfg cfg;
    cfg.PlayerCount = r.readNumber();
    // Four player slots are all the roster has.
    if (cfg.PlayerCount > 4)
        r.fail(QStringLiteral("liczba graczy %1 jest większa niż 4.").arg(cfg.PlayerCount));
    for (int i = 0; i < cfg.PlayerCount; ++i) {
        cfg.HeroFiles << r.readText();
        WorkDir::resolveOrThrow(cfg.HeroFiles.last(), r.fileName(), r.lastLine());
    }
    return cfg;
}

void SklepCfg::save() const
{
    TextFileWriter w;
    w.text(HeroFile);
    w.number(ShopMode);
    w.commit(QLatin1String(FileName));
}

SklepCfg SklepCfg::load()
{
    TextFileReader r{QLatin1String(FileName)};
    SklepCfg cfg;
    cfg.HeroFile = r.readText();
    WorkDir::resolveOrThrow(cfg.HeroFile, r.fileName(), r.lastLine());
    cfg.ShopMode = r.readNumber();
    return cfg;
}

} // namespace pel
