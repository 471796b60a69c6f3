#include "combat/fightmodel.h"

namespace pel {

// TODO(fight attacks): the hero's blows and shots.
void FightModel::Atak_Click() {}
void FightModel::ApplyDamage(qint16 damage) { (void)damage; }
void FightModel::CheckKills() {}

} // namespace pel
