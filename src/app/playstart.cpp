#include "app/playstart.h"

#include "app/language.h"
#include "app/onecopy.h"
#include "datafiles/dataerror.h"
#include "datafiles/folderlock.h"
#include "datafiles/workdir.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace pel {
namespace {

bool exitAfterStart() { return !qEnvironmentVariableIsEmpty("PEL_EXIT_AFTER_START"); }

} // namespace

PlayFolder::StartPlan planFromCommandLine(int argc, char** argv)
{
    // A core application for the options alone; the windows get their own
    // once it is gone.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pelmorian"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PEL_VERSION));
    // What this start says about its folder is said in the game's language.
    std::unique_ptr<QTranslator> translation;
    PlayFolder::StartPlan plan =
        PlayFolder::planStart(QCoreApplication::arguments(), QCoreApplication::applicationDirPath(),
                              Language::systemLanguages(), [&translation](const QString& language) {
                                  translation = Language::load(language);
                                  if (translation)
                                      QCoreApplication::installTranslator(translation.get());
                              });
    if (plan.exitStatus >= 0 || !plan.refusal.isEmpty())
        return plan;

    const QString folder = plan.folder.isEmpty() ? QDir::currentPath() : plan.folder;
    // Before the lock: a second copy may knock as soon as it is ours.
    prepareForKnocks();
    const FolderLock::Outcome lock = FolderLock::take(folder);
    switch (lock.result) {
    case FolderLock::Result::Taken:
    case FolderLock::Result::Unguarded:
        break;
    case FolderLock::Result::HeldElsewhere:
        plan.folder = folder;
        plan.heldByAnotherCopy = true;
        plan.otherCopy = lock.holder;
        return plan;
    case FolderLock::Result::Refused:
        plan.refusal = lock.reason;
        return plan;
    }

    if (!plan.dataSet.isEmpty()) {
        try {
            PlayFolder::prepare(plan.folder, plan.dataSet);
        } catch (const DataError& e) {
            plan.refusal = e.message();
            return plan;
        }
    }
    if (!plan.folder.isEmpty() && ::chdir(QFile::encodeName(plan.folder).constData()) != 0) {
        plan.refusal = QCoreApplication::translate("Startup", "Nie można wejść do folderu gry %1: %2.")
                           .arg(QDir::toNativeSeparators(plan.folder), WorkDir::systemReason(errno, false));
        return plan;
    }
    // The game plays all the same, as it did before there was a lock; the
    // one who started it from a terminal learns that a second copy would not
    // be stopped.
    if (lock.result == FolderLock::Result::Unguarded)
        std::fprintf(stderr, "pelmorian: %s\n", qUtf8Printable(lock.reason));
    return plan;
}

int refuseToStart(const QString& message)
{
    std::fprintf(stderr, "pelmorian: %s\n", qUtf8Printable(message));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Pelmorian"), message, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("alert"));
    if (exitAfterStart()) {
        box.show();
        return 1;
    }
    box.exec();
    return 1;
}

void reportStartIfAsked()
{
    if (!exitAfterStart())
        return;
    QTimer::singleShot(0, [] {
        QStringList shown;
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                shown << w->objectName();
        }
        std::sort(shown.begin(), shown.end());
        std::printf("windows: %s\nfolder: %s\n", qUtf8Printable(shown.join(QLatin1Char(' '))),
                    qUtf8Printable(QDir::currentPath()));
        std::fflush(stdout);
        QApplication::exit(0);
    });
}

} // namespace pel
