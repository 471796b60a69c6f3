#include "shell/startermodel.h"

#include "datafiles/progress.h"
#include "shell/newgame.h"
#include "datafiles/windownames.h"

namespace pel {

StarterModel::StarterModel(WindowManager& windows)
    : FormModel(windows::Starter), windows_(windows)
{
}

void StarterModel::Form_Load()
{
    // A new run gathers a new game: no hero is saved for it yet, and no
    // window's progress is kept but what the disk holds.
    NewGame::forget();
    Progress::forgetUnsaved();
    windows_.show(windows::Pelmorian);
    // The title's own load already showed the roster, but the title came up
    // after it and covers it; showing it again puts it in front.
    windows_.show(windows::Main);
    windows_.unload(windows::Starter);
}

} // namespace pel
