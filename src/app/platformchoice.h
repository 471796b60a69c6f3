#pragma once

#include <QByteArray>
#include <QStringList>

namespace pel {

// What the program sees of its desktop before it opens a window.
struct DesktopSession {
    QByteArray platform;    // QT_QPA_PLATFORM
    QByteArray wayland;     // WAYLAND_DISPLAY
    QByteArray sessionType; // XDG_SESSION_TYPE
    QByteArray x11;         // DISPLAY
    QStringList arguments;  // the command line, the program's name first
};

// The windowing platform the game asks Qt for, or an empty one to leave the
// choice to Qt. On a Wayland desktop that also runs XWayland the game takes
// XWayland: its windows are placed and stacked by the program (the title
// behind, the window in play in front, each one centred), which a native
// Wayland window may not do. A platform the player chose (QT_QPA_PLATFORM,
// -platform) is left alone, so QT_QPA_PLATFORM=wayland still runs natively.
QByteArray preferredPlatform(const DesktopSession& session);

// Puts the preferred platform in place for the windows' application.
void preferPlatform(int argc, char** argv);

} // namespace pel
