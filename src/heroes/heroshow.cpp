/*
 * Opens the hero sheet afresh: a loaded copy is unloaded first, so loading rereads its data.
 */
#include "heroes/heroshow.h"

#include "shell/windowmanager.h"
#include "datafiles/windownames.h"

#include <QString>

namespace pel {

void openHeroSheet(WindowManager& windows)
{
    const QString sheet = windows::FHero;
    if (windows.isLoaded(sheet))
        windows.unload(sheet);
    windows.load(sheet);
    windows.show(sheet);
}

} // namespace pel
