#include "combat/fightmodel.h"

namespace pel {

// TODO(fight end): reward, lost life and the hand-over to the next hero.
void FightModel::EndFight() {}

} // namespace pel
