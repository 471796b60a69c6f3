/*
 * Chooses XWayland (xcb) for Qt on a Wayland desktop with an X display, unless the player set a
 * platform. preferPlatform collects the environment and arguments and sets QT_QPA_PLATFORM, so it
 * must run before the application object is made.
 */
#include "app/platformchoice.h"

namespace pel {

QByteArray preferredPlatform(const DesktopSession& session)
{
    if (!session.platform.isEmpty())
        return {};
    // The first argument is the program's name, so it is skipped.
    for (const QString& argument : session.arguments.mid(1)) {
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")
            || argument.startsWith(QLatin1String("-platform=")) || argument.startsWith(QLatin1String("--platform=")))
            return {};
    }
    // Either sign counts: XDG_SESSION_TYPE=wayland with DISPLAY=:0 gives xcb even without
    // WAYLAND_DISPLAY.
    const bool wayland = !session.wayland.isEmpty() || session.sessionType == "wayland";
    // Without an X display there is no XWayland to run on.
    if (!wayland || session.x11.isEmpty())
        return {};
    return QByteArrayLiteral("xcb");
}

void preferPlatform(int argc, char** argv)
{
    DesktopSession session{qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"),
                           qgetenv("DISPLAY"), {}};
    for (int i = 0; i < argc; ++i)
        session.arguments << QString::fromLocal8Bit(argv[i]);
    const QByteArray platform = preferredPlatform(session);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace pel
