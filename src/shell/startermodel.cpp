#include "shell/startermodel.h"

#include "datafiles/workdir.h"

namespace pel {

StarterModel::StarterModel(WindowManager& windows)
    : FormModel(QStringLiteral("Starter")), windows_(windows)
{
}

void StarterModel::Form_Load()
{
    // A program killed in the middle of a save leaves its temporary file
    // beside the file it was replacing (that file itself is whole); nothing
    // else would ever remove it.
    WorkDir::removeStaleTemporaries();
    windows_.show(QStringLiteral("Pelmorian"));
    // The title's own load already showed the roster, but the title came up
    // after it and covers it; showing it again puts it in front.
    windows_.show(QStringLiteral("Main"));
    windows_.unload(QStringLiteral("Starter"));
}

} // namespace pel
