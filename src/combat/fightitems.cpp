#include "combat/fightmodel.h"

namespace pel {

// TODO(fight items).
void FightModel::Uzyj_Click() {}

} // namespace pel
