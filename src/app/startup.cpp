#include "app/startup.h"

#include "app/registerwindows.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/qtwindowmanager.h"

#include <QApplication>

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
    QApplication::setWindowIcon(programIcon());
}

void startProgram(QtWindowManager& windows)
{
    prepareApplication();
    registerWindows(windows);
    windows.load(QStringLiteral("Starter"));
}

} // namespace pel
