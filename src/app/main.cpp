#include "shell/widgets/artwork.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/qtwindowmanager.h"
#include "app/registerwindows.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmorian"));
    // Windows come and go while the title stays; only closing the title ends
    // the game, never the last of the others going away.
    QApplication::setQuitOnLastWindowClosed(false);
    pel::installFontSubstitutions();
    QApplication::setWindowIcon(pel::programIcon());

    pel::QtWindowManager windows;
    pel::registerWindows(windows);
    windows.load(QStringLiteral("Starter"));
    if (windows.quitRequested())
        return 0;
    return app.exec();
}
