#include "app/platformchoice.h"

#include "app/playstart.h"
#include "app/startup.h"
#include "shell/widgets/qtwindowmanager.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const pel::PlayFolder::StartPlan plan = pel::planFromCommandLine(argc, argv);
    if (plan.exitStatus >= 0)
        return plan.exitStatus;
    pel::preferPlatform(argc, argv);
    QApplication app(argc, argv);
    if (!plan.refusal.isEmpty())
        return pel::refuseToStart(plan.refusal);
    pel::QtWindowManager windows;
    pel::startProgram(windows);
    if (windows.quitRequested())
        return 0;
    pel::reportStartIfAsked();
    return app.exec();
}
