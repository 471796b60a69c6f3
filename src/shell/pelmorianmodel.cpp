#include "shell/pelmorianmodel.h"

namespace pel {

PelmorianModel::PelmorianModel(WindowManager& windows)
    : FormModel(QStringLiteral("Pelmorian")), windows_(windows)
{
}

void PelmorianModel::Form_Load() { windows_.show(QStringLiteral("Main")); }

// Nothing is saved: whatever a window holds unsaved is given up with it.
void PelmorianModel::Form_Unload() { windows_.quit(); }

} // namespace pel
