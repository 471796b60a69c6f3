#include "app/startup.h"

#include "app/registerwindows.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/qtwindowmanager.h"

#include <QApplication>
#include <QPixmapCache>

// The resource lives in a static library: naming its initialiser is what
// links it into a program. The macro must stand outside any namespace.
static void initRenderedResource() { Q_INIT_RESOURCE(rendered); }

namespace pel {

void loadRenderedPictures() { initRenderedResource(); }

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Pelmorian"));
    // Windows come and go while the title stays; only closing the title ends
    // the game, never the last of the others going away.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    loadRenderedPictures();
    // Qt 6.4's pixmap cache keeps the key of every pixmap it ever held, and
    // the style's keys carry the palette of the widget they were painted for,
    // which is new at every window load: over a thousand fights the program
    // grew by some 10 MB that never came back. With no cache the style
    // paints its bevels afresh; the game's own pictures are kept elsewhere
    // (RenderedPicture).
    QPixmapCache::setCacheLimit(0);
    QApplication::setWindowIcon(programIcon());
}

void startProgram(QtWindowManager& windows)
{
    prepareApplication();
    registerWindows(windows);
    windows.load(QStringLiteral("Starter"));
}

} // namespace pel
