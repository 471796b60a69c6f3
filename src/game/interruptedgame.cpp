#include "game/interruptedgame.h"

#include "combat/fightcfg.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "heroes/herorecord.h"
#include "heroes/prefcfg.h"
#include "shell/nobreak.h"

namespace pel {

QString InterruptedGame::placeOf(const QString& window)
{
    if (window == QLatin1String("CTsklep"))
        return QStringLiteral("w sklepie");
    if (window == QLatin1String("Prefight"))
        return QStringLiteral("przed walką");
    if (window == QLatin1String("Fight"))
        return QStringLiteral("w walce");
    return QString();
}

QString InterruptedGame::description() const
{
    return QStringLiteral("Bohaterowie w grze: %1.\nTeraz gra: %2, %3.")
        .arg(heroesIn.join(QStringLiteral(", ")), player, unbroken(placeOf(record.Window)));
}

std::optional<InterruptedGame> InterruptedGame::find(QString* why)
{
    if (why)
        why->clear();
    if (!WznowCfg::exists())
        return std::nullopt;
    try {
        InterruptedGame game;
        game.record = WznowCfg::load();
        const GraCfg gra = GraCfg::load();

        // The window's own hand-over names the hero it opens for; the turn
        // order must agree, or the files come from two different moments.
        QString handover;
        QString visitor;
        if (game.record.Window == QLatin1String("CTsklep")) {
            handover = QLatin1String(SklepCfg::FileName);
            visitor = SklepCfg::load().HeroFile;
        } else if (game.record.Window == QLatin1String("Prefight")) {
            handover = QLatin1String(PrefCfg::FileName);
            visitor = PrefCfg::load().HeroFile;
        } else {
            handover = QLatin1String(FightCfg::FileName);
            visitor = LoadFightCfg().HeroFile;
        }
        if (visitor != gra.HeroFiles.first())
            throw DataError(QStringLiteral("plik %1 nazywa bohatera %2, a kolej według pliku %3 jest na %4.")
                                .arg(handover, visitor, QLatin1String(GraCfg::FileName), gra.HeroFiles.first()));

        for (const QString& file : gra.HeroFiles) {
            const HeroRecord hero = Player_Load(file);
            // Shown in a text that wraps: a hero with his class never breaks.
            game.heroesIn << unbroken(QStringLiteral("%1 (%2)").arg(hero.Imie, hero.HeroClass));
            if (game.player.isEmpty())
                game.player = unbroken(hero.Imie);
        }
        // The end of the game lists every hero who started it.
        for (const QString& file : game.record.StartingHeroes) {
            if (!gra.HeroFiles.contains(file))
                Player_Load(file);
        }
        return game;
    } catch (const DataError& e) {
        if (why)
            *why = e.message();
        return std::nullopt;
    }
}

} // namespace pel
