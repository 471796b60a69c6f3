#pragma once

#include "datafiles/progress.h"
#include "datafiles/workdir.h"

#include <QString>

namespace pel {

// Window operations as the models use them, by window name ("Main",
// "CTmhero", ...). load creates a window from its initial state and runs its
// load handler, show loads it when needed and displays it modeless, hide keeps
// it loaded, unload destroys it. quit ends the program.
class WindowManager {
public:
    virtual ~WindowManager() = default;
    virtual void load(const QString& window) = 0;
    virtual void show(const QString& window) = 0;
    virtual void hide(const QString& window) = 0;
    virtual void unload(const QString& window) = 0;
    virtual bool isLoaded(const QString& window) const = 0;
    virtual void quit() = 0;

    // Commits the files of a step that hands play on to window `next` (empty
    // when the step ends the game) as one commit, with the window progress
    // it makes stale. The program's manager adds the record of the window in
    // play to the same commit. Throws DataError as FileBatch::commit does,
    // with every file as it was.
    virtual void commitStep(WorkDir::FileBatch files, const QString& next)
    {
        (void)next;
        Progress::forgetAll(files);
        files.commit();
    }
};

} // namespace pel
