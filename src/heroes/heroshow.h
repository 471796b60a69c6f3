#pragma once

namespace pel {

class WindowManager;

// The "Heroshow" buttons of the shop, the pre-fight and the fight: the hero
// sheet reads its files only at load, so it is unloaded first and loaded
// again, and a second click gives one sheet with fresh data.
void openHeroSheet(WindowManager& windows);

} // namespace pel
