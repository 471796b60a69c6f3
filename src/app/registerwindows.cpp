/*
 * Makes each window known to the window manager by name, through a factory that builds the view
 * around the keeper's manager for that window rather than the shared one, so PlayKeeper sees every
 * step the window's model takes. The keeper is made here and parented to the window manager. Each
 * built view's closedByUser signal is routed to the keeper with the window's name. The Wznow and
 * KoniecGry views are handed the keeper's unfinished game and game end as they stand when the
 * window is built.
 */
#include "app/registerwindows.h"

#include "app/playkeeper.h"
#include "combat/widgets/fightview.h"
#include "combat/widgets/prefightview.h"
#include "heroes/widgets/creationview.h"
#include "heroes/widgets/herosheetview.h"
#include "heroes/widgets/shopview.h"
#include "game/widgets/koniecgryview.h"
#include "shell/widgets/mainview.h"
#include "shell/widgets/pelmorianview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "shell/widgets/starterview.h"
#include "game/widgets/wznowview.h"
#include "datafiles/windownames.h"

#include <functional>

namespace pel {

void registerWindows(QtWindowManager& windows)
{
    // The keeper goes with the window manager, after the windows it serves.
    auto* keeper = new PlayKeeper(windows);
    // As a Qt child of the window manager, the keeper is deleted with it, so the raw keeper
    // pointer captured by every factory below stays valid as long as the manager can call them.
    keeper->setParent(&windows);

    using Build = std::function<FormView*(WindowManager&)>;
    // The name and the builder are moved into the factory by value: the factory is called on each
    // load, long after registerWindows has returned.
    auto add = [&windows, keeper](const QString& name, Build build) {
        windows.registerWindow(name, [keeper, name, build = std::move(build)](QtWindowManager&) {
            // The view's model gets the keeper's manager for this name, so each load, unload or
            // quit it asks for passes through the keeper first.
            FormView* view = build(keeper->managerFor(name));
            // Connected before the manager's own unload on a close, so the
            // title learns where the way back leads while the window is there.
            QObject::connect(view, &FormView::closedByUser, keeper, [keeper, name] { keeper->closedByFrame(name); });
            return view;
        });
    };
    add(windows::Starter, [](WindowManager& wm) { return new StarterView(wm); });
    add(windows::Pelmorian, [](WindowManager& wm) { return new PelmorianView(wm); });
    add(windows::Main, [](WindowManager& wm) { return new MainView(wm); });
    add(windows::CTmhero, [](WindowManager& wm) { return new CTmheroView(wm); });
    add(windows::Prefight, [](WindowManager& wm) { return new PrefightView(wm); });
    add(windows::CTsklep, [](WindowManager& wm) { return new CTsklepView(wm); });
    add(windows::Fight, [](WindowManager& wm) { return new FightView(wm); });
    add(windows::FHero, [](WindowManager& wm) { return new FHeroView(wm); });
    // Built anew on each load, the view reads whatever interrupted() holds at that moment, so the
    // record must be in place before Wznow is loaded.
    add(windows::Wznow,
        [keeper](WindowManager& wm) { return new WznowView(wm, keeper->interrupted()); });
    add(windows::KoniecGry, [keeper](WindowManager& wm) { return new KoniecGryView(wm, keeper->gameEnd()); });
}

} // namespace pel
