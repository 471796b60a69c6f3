#pragma once

namespace pel {

class QtWindowManager;

// Makes every window of the program known to the window manager by name.
void registerWindows(QtWindowManager& windows);

} // namespace pel
