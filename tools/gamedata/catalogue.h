#pragma once

#include "catalogues/monsters.h"
#include "catalogues/weapons.h"

#include <QByteArray>
#include <QVector>

namespace pel::gamedata {

// The ten melee weapons, then the ten ranged ones, in the order the fight
// window's fixed name table expects them.
const QVector<WeaponRecord>& meleeWeapons();
const QVector<WeaponRecord>& rangedWeapons();

// The 45 monsters, monster number 1 first; the last is the final monster.
const QVector<MonsterRecord>& monsters();

// The catalogue files exactly as the game reads them (cp1250, CR LF).
QByteArray weaponCatalogueBytes();
QByteArray monsterCatalogueBytes();

} // namespace pel::gamedata
