#include "combat/fightmodel.h"

namespace pel {

// TODO(fight spells).
void FightModel::Rzuc_Click() {}

} // namespace pel
