/*
 * Reads and writes the three hand-over files (makehro.cfg, gra.cfg, sklep.cfg) through
 * TextFileWriter and TextFileReader. Each bytes() builds the lines and encodes them, and each
 * save() replaces the file for this run only. Each load() reads the fields back in the order they
 * were written. Every hero file name is passed to WorkDir::resolveOrThrow with the reader's file
 * name and line, so a bad name is reported at the line it stands on.
 */
#include "datafiles/handover.h"

#include "datafiles/dataerror.h"
#include "datafiles/textfile.h"
#include "datafiles/workdir.h"

namespace pel {

namespace {

// Shared by bytes() and save() so that both give the same lines: the hero file, then the starting
// points exactly as typed rather than re-formatted as a number.
TextFileWriter makehroLines(const MakehroCfg& cfg)
{
    TextFileWriter w;
    w.text(cfg.HeroFile);
    w.numberText(cfg.StartPointsText);
    return w;
}

} // namespace

QByteArray MakehroCfg::bytes() const { return makehroLines(*this).bytes(QLatin1String(FileName)); }

void MakehroCfg::save() const { makehroLines(*this).commit(QLatin1String(FileName), WorkDir::Keep::ForThisRun); }

MakehroCfg MakehroCfg::load()
{
    TextFileReader r{QLatin1String(FileName)};
    MakehroCfg cfg;
    cfg.HeroFile = r.readText();
    WorkDir::resolveOrThrow(cfg.HeroFile, r.fileName(), r.lastLine());
    cfg.StartPoints = r.readNumber();
    // The text is rebuilt from the parsed number, so a typed " 12" comes back as "12".
    cfg.StartPointsText = QString::number(cfg.StartPoints);
    return cfg;
}

QByteArray GraCfg::bytes() const
{
    // Never leave a file behind that its reader would refuse.
    if (PlayerCount < 1 || PlayerCount > 4)
        throw DataError(Files::tr("Nie zapisano pliku %1: liczba graczy %2 musi leżeć między 1 a 4.")
                            .arg(QLatin1String(FileName))
                            .arg(PlayerCount));
    // Extra names are allowed. With 2 players and 3 names, only the first two are written.
    if (HeroFiles.size() < PlayerCount)
        throw DataError(Files::tr("Nie zapisano pliku %1: graczy jest %2, a plików bohaterów tylko %3.")
                            .arg(QLatin1String(FileName))
                            .arg(PlayerCount)
                            .arg(HeroFiles.size()));
    TextFileWriter w;
    w.number(PlayerCount);
    for (int i = 0; i < PlayerCount; ++i)
        w.text(HeroFiles[i]);
    return w.bytes(QLatin1String(FileName));
}

void GraCfg::save() const { WorkDir::replaceFile(QLatin1String(FileName), bytes(), WorkDir::Keep::ForThisRun); }

GraCfg GraCfg::load()
{
    TextFileReader r{QLatin1String(FileName)};
    return read(r);
}

GraCfg GraCfg::fromBytes(const QByteArray& bytes)
{
    TextFileReader r{QLatin1String(FileName), bytes};
    return read(r);
}

GraCfg GraCfg::read(TextFileReader& r)
{
    GraCfg cfg;
    cfg.PlayerCount = r.readNumber();
    // Four player slots are all the roster has, and a game without a hero
    // has no turn to hand on.
    if (cfg.PlayerCount < 1 || cfg.PlayerCount > 4)
        r.fail(Files::tr("liczba graczy %1 musi leżeć między 1 a 4.").arg(cfg.PlayerCount));
    for (int i = 0; i < cfg.PlayerCount; ++i) {
        cfg.HeroFiles << r.readText();
        // lastLine() is still the line of the name just read, so an error names that line.
        WorkDir::resolveOrThrow(cfg.HeroFiles.last(), r.fileName(), r.lastLine());
    }
    return cfg;
}

QByteArray SklepCfg::bytes() const
{
    TextFileWriter w;
    w.text(HeroFile);
    w.number(ShopMode);
    return w.bytes(QLatin1String(FileName));
}

void SklepCfg::save() const { WorkDir::replaceFile(QLatin1String(FileName), bytes(), WorkDir::Keep::ForThisRun); }

SklepCfg SklepCfg::load()
{
    TextFileReader r{QLatin1String(FileName)};
    SklepCfg cfg;
    cfg.HeroFile = r.readText();
    WorkDir::resolveOrThrow(cfg.HeroFile, r.fileName(), r.lastLine());
    // The mode is not range-checked here: any 16-bit number read is kept.
    cfg.ShopMode = r.readNumber();
    return cfg;
}

} // namespace pel
