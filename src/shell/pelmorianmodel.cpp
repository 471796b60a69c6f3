#include "shell/pelmorianmodel.h"

namespace pel {

PelmorianModel::PelmorianModel(WindowManager& windows)
    : FormModel(QStringLiteral("Pelmorian")), windows_(windows)
{
    Control& back = ctl(QStringLiteral("Powrot"));
    back.text = tr("Wróć do gry");
    back.visible = false;
}

void PelmorianModel::Form_Load() { windows_.show(QStringLiteral("Main")); }

// Nothing is saved: whatever a window holds unsaved is given up with it.
void PelmorianModel::Form_Unload() { windows_.quit(); }

void PelmorianModel::click(const QString& objectName)
{
    if (objectName == QLatin1String("Powrot"))
        Powrot_Click();
}

void PelmorianModel::offerReturn(const QString& window)
{
    returnTo_ = window;
    ctl(QStringLiteral("Powrot")).visible = !window.isEmpty();
}

void PelmorianModel::Powrot_Click()
{
    const QString window = returnTo_;
    offerReturn(QString());
    if (!window.isEmpty())
        windows_.show(window);
}

} // namespace pel
