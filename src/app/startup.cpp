#include "app/startup.h"

#include "app/registerwindows.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/qtwindowmanager.h"

#include <QApplication>

namespace pel {

void startProgram(QtWindowManager& windows)
{
    QApplication::setApplicationName(QStringLiteral("Pelmorian"));
    // Windows come and go while the title stays; only closing the title ends
    // the game, never the last of the others going away.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    QApplication::setWindowIcon(programIcon());

    registerWindows(windows);
    windows.load(QStringLiteral("Starter"));
}

} // namespace pel
