#include "shell/startermodel.h"

#include "datafiles/workdir.h"
#include "shell/newgame.h"

#include <cstdio>

namespace pel {

StarterModel::StarterModel(WindowManager& windows)
    : FormModel(QStringLiteral("Starter")), windows_(windows)
{
}

void StarterModel::Form_Load()
{
    // A step a killed program left half done is completed before anything
    // reads a game file; the temporary files of a step that never reached
    // its commit, or of a single save, go (the files they were replacing are
    // whole); nothing else would ever remove them.
    const QString unfinished = WorkDir::recoverInterruptedStep();
    if (!unfinished.isEmpty()) {
        std::fprintf(stderr, "Pelmorian: the step under way when the game stopped cannot be completed: %s\n",
                     unfinished.simplified().toLocal8Bit().constData());
        std::fflush(stderr);
    }
    WorkDir::removeStaleTemporaries();
    // A new run gathers a new game: no hero is saved for it yet.
    NewGame::forget();
    windows_.show(QStringLiteral("Pelmorian"));
    // The title's own load already showed the roster, but the title came up
    // after it and covers it; showing it again puts it in front.
    windows_.show(QStringLiteral("Main"));
    windows_.unload(QStringLiteral("Starter"));
}

} // namespace pel
