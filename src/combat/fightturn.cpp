#include "combat/fightmodel.h"

namespace pel {

// TODO(fight turns): the turn cycle and the monsters' blows.
void FightModel::NastTura_Click() {}
void FightModel::MonstersAttack() {}
void FightModel::CloseDMG_Click() {}
void FightModel::CloseZad_Click() {}

} // namespace pel
