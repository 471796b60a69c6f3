#pragma once

// A fight set up in a temporary working directory with scripted dice: the
// three files the fight window reads, a model over a recording window manager
// and sound player, and the generator values that give wanted rolls.

#include "catalogues/weapons.h"
#include "combat/fightcfg.h"
#include "combat/fightmodel.h"
#include "datafiles/handover.h"
#include "datafiles/textfile.h"
#include "heroes/herorecord.h"
#include "testsupport.h"

#include <QStringDecoder>

#include <memory>

namespace pel::test {

// A sound hero of the middle of a game, owning the first melee and the first
// ranged weapon; every value differs from its neighbours.
inline HeroRecord fighter()
{
    HeroRecord h;
    h.Imie = QStringLiteral("Kosiarz");
    h.Points = 3;
    h.HeroClass = QStringLiteral("Wojownik");
    h.CurEndurance = 30;
    h.CurMagic = 7;
    h.StatLevel = {3, 2, 3, 2, 1, 1, 2};
    h.StatValue = {40, 3, 20, 12, 1};
    h.DamageMod = {1, 4, 1, 0};
    h.Lives = 2;
    h.OwnedWW[0] = true;
    h.OwnedSS[0] = true;
    h.PercentWW.fill(45);
    h.TurnNumber = 4;
    return h;
}

// A group of three, not striking first, monster number 5 of the catalogue.
inline FightCfg goblins()
{
    FightCfg c;
    c.MonsterFirst = 0;
    c.HeroFile = QStringLiteral("hero1.boh");
    c.TabakaBonus = 0;
    c.ImmortalRounds = 0;
    c.Monster.GroupSize = 3;
    c.Monster.Name = QStringLiteral("Gnom Żarłok");
    c.Monster.Picture = QStringLiteral("potwory\\gnom.bmp");
    c.Monster.Speed = 7;
    c.Monster.Damage = {1, 6, 1, 0};
    c.Monster.Endurance = 10;
    c.Monster.Armour = 1;
    c.MonsterIndex = 4;
    return c;
}

// Melee weapon i rolls 1k(4+i), ranged weapon i rolls 1k(6+i) + i.
inline DiceSpec meleeDice(int i) { return {1, qint16(4 + i), 1, 0}; }
inline DiceSpec rangedDice(int i) { return {1, qint16(6 + i), 1, qint16(i)}; }

// bron.cfg with the game's twenty weapons in their places.
inline void writeCatalogue()
{
    TextFileWriter w;
    for (int kind = 0; kind < 2; ++kind) {
        const QStringList& names = kind == 0 ? meleeWeaponNames() : rangedWeaponNames();
        w.number(qint16(names.size()));
        for (int i = 0; i < names.size(); ++i) {
            const DiceSpec d = kind == 0 ? meleeDice(i) : rangedDice(i);
            w.text(names[i]);
            w.text(QStringLiteral("%1%2.wav").arg(kind == 0 ? QStringLiteral("ww") : QStringLiteral("ss")).arg(i));
            w.number(d.Low);
            w.number(d.High);
            w.number(d.Count);
            w.number(d.Bonus);
            if (kind == 0)
                w.flag(i >= 1 && i <= 4);
            else
                w.number(0);
            w.number(0);
            w.number(qint16(10 + i));
        }
    }
    w.commit(QLatin1String(WeaponCatalogue::FileName));
}

// The generator value that makes Kosci::RollRange(low, high) give v.
inline float face(int v, int low, int high)
{
    if (high == low)
        return 0.0f;
    return std::max(0.0f, (float(v - low) - 0.25f) / float(high - low));
}

inline QStringList linesOf(const QByteArray& bytes)
{
    QStringDecoder dec("windows-1250");
    QStringList lines = QString(dec(bytes)).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

struct FightScene {
    WorkingDir dir;
    ScriptedRandom dice;
    ScopedGenerator generator{dice};
    RecordingWindowManager windows;
    RecordingSoundPlayer* sound = nullptr;
    std::unique_ptr<FightModel> fight;

    FightScene()
    {
        auto player = std::make_unique<RecordingSoundPlayer>();
        sound = player.get();
        fight = std::make_unique<FightModel>(windows, std::move(player));
    }

    void roll(int v, int low, int high) { dice.push(face(v, low, high)); }

    // Writes the three files and runs the load handler.
    void load(const FightCfg& cfg = goblins(), const HeroRecord& hero = fighter())
    {
        saveFightCfg(cfg);
        Player_Save(cfg.HeroFile, hero);
        writeCatalogue();
        fight->Form_Load();
    }

    FightModel& operator*() { return *fight; }
    FightModel* operator->() { return fight.get(); }
    QString text(const QString& name) const { return fight->at(name).text; }
    QString text(const QString& array, int i) const { return fight->at(array, i).text; }
};

} // namespace pel::test
