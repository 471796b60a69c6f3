#include "app/language.h"
#include "app/onecopy.h"
#include "app/platformchoice.h"
#include "app/playstart.h"
#include "app/startup.h"
#include "shell/widgets/qtwindowmanager.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char** argv)
{
    // The options, the play folder made, its lock, then its data set: a
    // second copy in a folder where the game runs stops at the lock, before
    // anything there is written.
    const pel::PlayFolder::StartPlan plan = pel::planFromCommandLine(argc, argv);
    if (plan.exitStatus >= 0)
        return plan.exitStatus;
    pel::preferPlatform(argc, argv);
    QApplication app(argc, argv);
    // The texts are written in Polish; the translation of the language
    // chosen (--lang, else the desktop's) replaces them.
    const std::unique_ptr<QTranslator> translation = pel::Language::load(plan.language);
    if (translation)
        app.installTranslator(translation.get());
    if (plan.heldByAnotherCopy)
        return pel::giveWayToRunningCopy(plan.folder, plan.otherCopy);
    if (!plan.refusal.isEmpty())
        return pel::refuseToStart(plan.refusal);
    pel::QtWindowManager windows;
    pel::startProgram(windows);
    if (windows.quitRequested())
        return 0;
    pel::answerKnocks(windows);
    pel::reportStartIfAsked();
    return app.exec();
}
