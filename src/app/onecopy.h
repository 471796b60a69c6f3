#pragma once

#include <QString>
#include <QtGlobal>

namespace pel {

class QtWindowManager;

// One copy of the game per play folder (datafiles/folderlock.h holds the
// lock). A second start in a folder where the game runs changes nothing
// there: it says so, and knocks at the running copy (SIGUSR1, sent to the
// process the kernel names as the lock's holder), which brings its window in
// play to the front.

// Makes a knock safe to receive: from the moment the lock is ours a second
// copy may send one, and unhandled, SIGUSR1 would end this program. The
// signal only writes a byte into a pipe; answerKnocks() reads it in the
// event loop. Call before the lock is taken.
void prepareForKnocks();

// From now on a knock (and any that came during the start) brings the
// window in play to the front. Needs the application object.
void answerKnocks(QtWindowManager& windows);

// The second copy's whole part: a message naming `folder`, then, once it is
// closed, the knock at `holder` (0: unknown, no knock). Returns the exit
// status, 0. With PEL_EXIT_AFTER_START set the message is shown, not waited
// for; the knock follows at once, and standard output gets the lines
// "windows: alert", "already running: <folder>" and "message: <text>".
int giveWayToRunningCopy(const QString& folder, qint64 holder);

// The message of the second copy.
QString alreadyRunningMessage(const QString& folder);

} // namespace pel
