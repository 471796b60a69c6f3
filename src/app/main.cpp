#include "app/startup.h"
#include "shell/widgets/qtwindowmanager.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    pel::QtWindowManager windows;
    pel::startProgram(windows);
    if (windows.quitRequested())
        return 0;
    return app.exec();
}
