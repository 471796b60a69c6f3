#include "heroes/heroshow.h"

#include "shell/windowmanager.h"

#include <QString>

namespace pel {

void openHeroSheet(WindowManager& windows)
{
    const QString sheet = QStringLiteral("FHero");
    if (windows.isLoaded(sheet))
        windows.unload(sheet);
    windows.load(sheet);
    windows.show(sheet);
}

} // namespace pel
