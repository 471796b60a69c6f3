#pragma once

#include <Qt>

namespace pel {

// The frames the game's windows ask a window manager for: a caption with a
// close box only, no minimise or maximise box.
constexpr Qt::WindowFlags kCloseBoxOnly = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The title, the backdrop of the whole game: the program's own window, the
// one a task bar lists.
constexpr Qt::WindowFlags kTitleFrame = Qt::Window | kCloseBoxOnly;

// Every other window belongs to the title (the window manager keeps it in
// front of the title) and is a dialog of it. Not a utility window, which
// would look more like a tool window: weston's XWayland never gives the
// keyboard to a utility window, and one owned by a utility window brings
// weston down.
constexpr Qt::WindowFlags kOwnedFrame = Qt::Dialog | kCloseBoxOnly;

} // namespace pel
