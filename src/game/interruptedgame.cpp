#include "game/interruptedgame.h"

#include "combat/fightcfg.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "heroes/herorecord.h"
#include "heroes/prefcfg.h"
#include "shell/nobreak.h"
#include "datafiles/windownames.h"

namespace pel {
namespace {

// The first name a list holds twice, or an empty string.
QString twice(const QStringList& names)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.indexOf(names[i], i + 1) >= 0)
            return names[i];
    }
    return QString();
}

// gra.cfg holds the heroes still in the game in turn order: the order they
// started in, turned round after every fight (the hero who fought goes
// last), less those out of lives. Any other list of heroes comes from another
// game or from another moment than the record, and taking it up would skip
// a turn or bring a stranger in.
void checkTurnOrder(const WznowCfg& record, const GraCfg& gra)
{
    const QString recordName = QLatin1String(WznowCfg::FileName);
    const QString graName = QLatin1String(GraCfg::FileName);
    if (const QString hero = twice(record.StartingHeroes); !hero.isEmpty())
        throw DataError(Files::tr("plik %1 wymienia bohatera %2 dwa razy.").arg(recordName, hero));
    if (const QString hero = twice(gra.HeroFiles); !hero.isEmpty())
        throw DataError(Files::tr("plik %1 wymienia bohatera %2 dwa razy.").arg(graName, hero));
    QList<qsizetype> places;
    for (const QString& hero : gra.HeroFiles) {
        places << record.StartingHeroes.indexOf(hero);
        if (places.last() < 0)
            throw DataError(Files::tr("bohater %1 z pliku %2 nie zaczynał tej gry według pliku %3.")
                                .arg(hero, graName, recordName));
    }
    // The starting order turned round falls back only once, going round
    // from the last hero to the first.
    int fallsBack = 0;
    for (qsizetype i = 0; i < places.size(); ++i)
        fallsBack += places[(i + 1) % places.size()] < places[i] ? 1 : 0;
    if (places.size() > 1 && fallsBack != 1)
        throw DataError(Files::tr("kolej bohaterów w pliku %1 (%2) nie zgadza się z ich kolejnością w pliku %3 (%4).")
                            .arg(graName, gra.HeroFiles.join(QStringLiteral(", ")), recordName,
                                 record.StartingHeroes.join(QStringLiteral(", "))));
}

} // namespace

QString InterruptedGame::placeOf(const QString& window)
{
    if (window == windows::CTsklep)
        return tr("w sklepie");
    if (window == windows::Prefight)
        return tr("przed walką");
    if (window == windows::Fight)
        return tr("w walce");
    return QString();
}

QString InterruptedGame::description() const
{
    return tr("Bohaterowie w grze: %1.\nTeraz gra: %2, %3.")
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
        checkTurnOrder(game.record, gra);

        // The window's own hand-over names the hero it opens for; the turn
        // order must agree, or the files come from two different moments.
        QString handover;
        QString visitor;
        if (game.record.Window == windows::CTsklep) {
            handover = QLatin1String(SklepCfg::FileName);
            visitor = SklepCfg::load().HeroFile;
        } else if (game.record.Window == windows::Prefight) {
            handover = QLatin1String(PrefCfg::FileName);
            visitor = PrefCfg::load().HeroFile;
        } else {
            handover = QLatin1String(FightCfg::FileName);
            visitor = readFightCfg().HeroFile;
        }
        if (visitor != gra.HeroFiles.first())
            throw DataError(Files::tr("plik %1 nazywa bohatera %2, a kolej według pliku %3 jest na %4.")
                                .arg(handover, visitor, QLatin1String(GraCfg::FileName), gra.HeroFiles.first()));

        for (const QString& file : gra.HeroFiles) {
            const HeroRecord hero = Player_Load(file);
            // Shown in a text that wraps: a hero with his class never breaks.
            //: a hero in play and his class
            game.heroesIn << unbroken(tr("%1 (%2)").arg(hero.Imie, hero.HeroClass));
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
