#include "checks.h"

#include "combat/fightcfg.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "heroes/herorecord.h"
#include "heroes/prefcfg.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace pel::soak {
namespace {

QString lineShape(const QByteArray& bytes)
{
    if (!bytes.endsWith("\r\n"))
        return QStringLiteral("does not end with CR LF");
    const QList<QByteArray> lines = bytes.split('\n');
    // The last line end leaves an empty piece behind it.
    const qsizetype count = lines.size() - 1;
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray& line = lines[i];
        if (!line.endsWith('\r') || line.indexOf('\r') != line.size() - 1)
            return QStringLiteral("line %1 is not ended by one CR LF").arg(i + 1);
    }
    if (count != kHeroFileLines)
        return QStringLiteral("has %1 lines instead of %2").arg(count).arg(kHeroFileLines);
    return QString();
}

void checkHero(const QString& name, QStringList& broken)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        broken << QStringLiteral("%1: cannot be opened").arg(name);
        return;
    }
    const QString shape = lineShape(file.readAll());
    if (!shape.isEmpty())
        broken << QStringLiteral("%1: %2").arg(name, shape);
    try {
        const HeroRecord hero = Player_Load(name);
        for (int row = 0; row < int(kStatMax.size()); ++row) {
            const int level = hero.StatLevel[row];
            if (level < 1 || level > kStatMax[row])
                broken << QStringLiteral("%1: level %2 of row %3 lies outside 1..%4")
                              .arg(name)
                              .arg(level)
                              .arg(row)
                              .arg(kStatMax[row]);
        }
    } catch (const DataError& e) {
        broken << QStringLiteral("%1: does not read back: %2").arg(name, e.message());
    }
}

} // namespace

QStringList checkWorkingFiles()
{
    QStringList broken;
    const QDir here = QDir::current();
    const QStringList heroes = here.entryList({QStringLiteral("*.boh")}, QDir::Files, QDir::Name);
    for (const QString& name : heroes)
        checkHero(name, broken);

    // Every hand-over present was written by the program, so it must read.
    const std::pair<const char*, std::function<void()>> handovers[] = {
        {MakehroCfg::FileName, [] { MakehroCfg::load(); }},
        {GraCfg::FileName, [] { GraCfg::load(); }},
        {SklepCfg::FileName, [] { SklepCfg::load(); }},
        {PrefCfg::FileName, [] { PrefCfg::load(); }},
        {FightCfg::FileName, [] { LoadFightCfg(); }},
    };
    for (const auto& [name, load] : handovers) {
        if (!here.exists(QLatin1String(name)))
            continue;
        try {
            load();
        } catch (const DataError& e) {
            broken << QStringLiteral("%1: does not read back: %2").arg(QLatin1String(name), e.message());
        }
    }
    return broken;
}

} // namespace pel::soak
