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
    // The C library's own choice of where large blocks come from stays: a
    // fixed threshold of 128 kB made every window's screen buffer a fresh
    // mapping, and filling its background first touched each of its pages,
    // most of a window's load (the title's 53 ms of 54 in a busy profile).
    // Taken from the heap, the buffers of a closed window serve the next one;
    // the peak over a thousand fights grew by 1.6 MB for it, and stays flat.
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
