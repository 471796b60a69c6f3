#include "app/startup.h"

#include "app/registerwindows.h"
#include "datafiles/workdir.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/qtwindowmanager.h"
#include "datafiles/windownames.h"

#include <QApplication>
#include <QResource>

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The windows' pictures as the build painted them (src/app/renderedresource.cpp).
extern "C" const unsigned char pel_rendered_rcc[];

namespace pel {

void loadRenderedPictures()
{
    static const bool registered = QResource::registerResource(pel_rendered_rcc);
    Q_UNUSED(registered);
}

void prepareApplication()
{
#if defined(__GLIBC__)
    // Screen buffers and pictures of a megabyte or more come and go with the
    // windows. With a fixed threshold the C library maps each of them apart
    // and gives it back when its window goes; by default it soon starts taking
    // them from the heap, which keeps the freed space for the rest of the run.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QApplication::setApplicationName(QStringLiteral("Pelmorian"));
    // Windows come and go while the title stays; only closing the title ends
    // the game, never the last of the others going away.
    QApplication::setQuitOnLastWindowClosed(false);
    installLook();
    loadRenderedPictures();
    // No icon for the whole program: the title and the tool windows show
    // none; the roster and the fight set the program's icon themselves.
}

void settlePlayFolder()
{
    // A step of several files that a killed run left half done is completed
    // here, first, before anything reads a game file: the clean-up below
    // would take its new files for left-overs.
    const QString unfinished = WorkDir::recoverInterruptedStep();
    if (!unfinished.isEmpty()) {
        std::fprintf(stderr, "Pelmorian: the step under way when the game stopped cannot be completed: %s\n",
                     unfinished.simplified().toLocal8Bit().constData());
        std::fflush(stderr);
    }
    // A program killed in the middle of a save leaves its temporary file
    // beside the file it was replacing (that file itself is whole); nothing
    // else would ever remove it.
    WorkDir::removeStaleTemporaries();
}

void startProgram(QtWindowManager& windows)
{
    prepareApplication();
    settlePlayFolder();
    registerWindows(windows);
    windows.load(windows::Starter);
}

} // namespace pel
