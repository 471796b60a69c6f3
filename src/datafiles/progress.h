#pragma once

#include "datafiles/workdir.h"

namespace pel::Progress {

// Where the pre-fight and the fight window keep their progress after every
// action, so that the window reopened after a kill, a close box or in a
// later run is the window as it was left. Each belongs to the step that
// opened its window: any step that moves play on makes both stale.
inline constexpr auto PrefightFile = "przygot.cfg";
inline constexpr auto FightFile = "walka.cfg";

// Adds the removal of both files to a step.
inline void forgetAll(WorkDir::FileBatch& files)
{
    files.remove(QLatin1String(PrefightFile));
    files.remove(QLatin1String(FightFile));
}

} // namespace pel::Progress
