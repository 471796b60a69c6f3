/*
 * Runs the title window: its load shows the roster, its unload quits the program, and offerReturn
 * arms the one Powrot button, which Powrot_Click spends to bring back the window it names.
 */
#include "shell/pelmorianmodel.h"
#include "datafiles/windownames.h"

namespace pel {

PelmorianModel::PelmorianModel(WindowManager& windows)
    : FormModel(windows::Pelmorian), windows_(windows)
{
    onClick(QStringLiteral("Powrot"), &PelmorianModel::Powrot_Click);
    Control& back = ctl(QStringLiteral("Powrot"));
    back.text = tr("Wróć do gry");
    back.visible = false;
}

void PelmorianModel::Form_Load() { windows_.show(windows::Main); }

// Nothing is saved: whatever a window holds unsaved is given up with it.
void PelmorianModel::Form_Unload() { windows_.quit(); }

void PelmorianModel::offerReturn(const QString& window)
{
    returnTo_ = window;
    ctl(QStringLiteral("Powrot")).visible = !window.isEmpty();
}

void PelmorianModel::Powrot_Click()
{
    // Copied first, since offerReturn clears returnTo_.
    const QString window = returnTo_;
    offerReturn(QString());
    if (!window.isEmpty())
        windows_.show(window);
}

} // namespace pel
