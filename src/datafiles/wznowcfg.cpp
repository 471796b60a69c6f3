#include "datafiles/wznowcfg.h"

#include "datafiles/dataerror.h"
#include "datafiles/textfile.h"
#include "datafiles/workdir.h"
#include "datafiles/windownames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pel {
namespace {

constexpr int kMaxHeroes = 4;

QString recordName() { return QLatin1String(WznowCfg::FileName); }

// The record's own entry in the game folder, a link itself rather than what
// it points at: the name is ours, so it cannot lead out of the folder.
QString recordPath() { return QDir::current().filePath(recordName()); }

} // namespace

bool WznowCfg::isResumable(const QString& window)
{
    return window == windows::CTsklep || window == windows::Prefight
        || window == windows::Fight;
}

QByteArray WznowCfg::bytes() const
{
    // Never leave a record behind that the next start would refuse.
    if (!isResumable(Window))
        throw DataError(Files::tr("Nie zapisano pliku %1: okna %2 nie da się wznowić.").arg(recordName(), Window));
    if (StartingHeroes.isEmpty() || StartingHeroes.size() > kMaxHeroes)
        throw DataError(Files::tr("Nie zapisano pliku %1: liczba bohaterów %2 musi leżeć między 1 a 4.")
                            .arg(recordName())
                            .arg(StartingHeroes.size()));
    TextFileWriter w;
    w.text(Window);
    w.number(qint16(StartingHeroes.size()));
    for (const QString& hero : StartingHeroes)
        w.text(hero);
    return w.bytes(recordName());
}

// A step that hands play on commits its record with its other files; this
// is for the record alone (a window opened outside a step).
void WznowCfg::save() const { WorkDir::replaceFile(recordName(), bytes(), WorkDir::Keep::ForThisRun); }

WznowCfg WznowCfg::load()
{
    TextFileReader r{recordName()};
    WznowCfg cfg;
    cfg.Window = r.readText();
    if (!isResumable(cfg.Window))
        r.fail(Files::tr("okna \"%1\" nie da się wznowić.").arg(cfg.Window));
    const qint16 count = r.readNumber();
    if (count < 1 || count > kMaxHeroes)
        r.fail(Files::tr("liczba bohaterów %1 musi leżeć między 1 a 4.").arg(count));
    for (int i = 0; i < count; ++i) {
        cfg.StartingHeroes << r.readText();
        WorkDir::resolveOrThrow(cfg.StartingHeroes.last(), r.fileName(), r.lastLine());
    }
    return cfg;
}

bool WznowCfg::exists()
{
    const QFileInfo info(recordPath());
    return info.exists() || info.isSymLink();
}

void WznowCfg::clear()
{
    if (!exists())
        return;
    QFile file(recordPath());
    if (!file.remove())
        throw DataError(Files::tr("Nie usunięto pliku %1: %2.").arg(recordName(), file.errorString()));
}

} // namespace pel
