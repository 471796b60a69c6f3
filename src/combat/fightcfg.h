#pragma once

#include "catalogues/monsters.h"

#include <QByteArray>
#include <QString>

namespace pel {

// fight.cfg: the pre-fight window's hand-over to the fight.
struct FightCfg {
    static constexpr auto FileName = "fight.cfg";

    qint16 MonsterFirst = 0;
    QString HeroFile;
    qint16 TabakaBonus = 0;
    qint16 ImmortalRounds = 0;
    MonsterRecord Monster; // Endurance as the preparation left it
    qint16 MonsterIndex = 0;

    friend bool operator==(const FightCfg&, const FightCfg&) = default;
};

// fight.cfg for the monster the pre-fight drew; on equal initiative and speed
// the monsters strike first.
FightCfg fightCfgFor(qint16 initiative, const QString& heroFile, qint16 tabakaBonus, qint16 immortalRounds,
                     const MonsterRecord& drawn, qint16 monsterIndex);
// The file as saveFightCfg() writes it; throws DataError.
QByteArray fightCfgBytes(const FightCfg& cfg);
void saveFightCfg(const FightCfg& cfg);
FightCfg readFightCfg();

} // namespace pel
