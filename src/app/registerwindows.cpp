#include "app/registerwindows.h"

#include "combat/widgets/fightview.h"
#include "combat/widgets/prefightview.h"
#include "heroes/widgets/creationview.h"
#include "heroes/widgets/herosheetview.h"
#include "heroes/widgets/shopview.h"
#include "shell/widgets/mainview.h"
#include "shell/widgets/pelmorianview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "shell/widgets/starterview.h"

namespace pel {

void registerWindows(QtWindowManager& windows)
{
    windows.registerWindow(QStringLiteral("Starter"), [](QtWindowManager& wm) { return new StarterView(wm); });
    windows.registerWindow(QStringLiteral("Pelmorian"), [](QtWindowManager& wm) { return new PelmorianView(wm); });
    windows.registerWindow(QStringLiteral("Main"), [](QtWindowManager& wm) { return new MainView(wm); });
    windows.registerWindow(QStringLiteral("CTmhero"), [](QtWindowManager& wm) { return new CTmheroView(wm); });
    windows.registerWindow(QStringLiteral("Prefight"), [](QtWindowManager& wm) { return new PrefightView(wm); });
    windows.registerWindow(QStringLiteral("CTsklep"), [](QtWindowManager& wm) { return new CTsklepView(wm); });
    windows.registerWindow(QStringLiteral("Fight"), [](QtWindowManager& wm) { return new FightView(wm); });
    windows.registerWindow(QStringLiteral("FHero"), [](QtWindowManager& wm) { return new FHeroView(wm); });
}

} // namespace pel
