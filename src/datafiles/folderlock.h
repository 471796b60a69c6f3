#pragma once

#include <QString>
#include <QtGlobal>

// One copy of the game per play folder.
//
// The lock is a POSIX record lock on the file pelmorian.lock in the folder,
// held on one descriptor that stays open for the whole run. The kernel lets
// go of it when the process ends, however it ends, so a copy that was killed
// never blocks the next start. The file itself stays, empty: removing it at
// the end would let a third copy lock a fresh file while a second one still
// holds the old one.
//
// A POSIX lock belongs to the process and goes with the first close of any
// descriptor of that file in it, so nothing but this module opens the file.
namespace pel::FolderLock {

inline constexpr auto kFileName = "pelmorian.lock";

enum class Result {
    // This process holds the folder until it ends.
    Taken,
    // Another process does: this one must change nothing there.
    HeldElsewhere,
    // The folder cannot be locked here (a file system without record locks,
    // or a folder this user cannot write in): the game plays unguarded, as it
    // did before there was a lock.
    Unguarded,
    // Something else stands where the lock file belongs (a link, a folder,
    // a pipe): the game does not start until it is gone.
    Refused,
};

struct Outcome {
    Result result = Result::Unguarded;
    // HeldElsewhere: the holder as the kernel names it; 0 when it cannot name
    // one (a process of another machine or of another process namespace).
    // Never read from a file, so it cannot be forged to point at another
    // program.
    qint64 holder = 0;
    // Unguarded and Refused: why, in Polish.
    QString reason;
};

// Takes the lock of `folder` (an existing folder) for the rest of the run.
Outcome take(const QString& folder);

// Whether a process other than this one holds the lock of `folder` now.
// False when nobody does, when this process does, and when there is no lock
// file at all.
bool heldElsewhere(const QString& folder);

} // namespace pel::FolderLock
