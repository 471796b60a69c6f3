#include "shell/startermodel.h"

namespace pel {

StarterModel::StarterModel(WindowManager& windows)
    : FormModel(QStringLiteral("Starter")), windows_(windows)
{
}

void StarterModel::Form_Load()
{
    windows_.show(QStringLiteral("Pelmorian"));
    // The title's own load already showed the roster, but the title came up
    // after it and covers it; showing it again puts it in front.
    windows_.show(QStringLiteral("Main"));
    windows_.unload(QStringLiteral("Starter"));
}

} // namespace pel
