#pragma once

// The crash soak's parent: games in which the program is killed (SIGKILL)
// and started again in the same folder, played by child processes of this
// same tool (`pel_soak --child`, the real windows in-process, the library
// shim/soakshim.cpp preloaded), and the kill tests of every kind of step.

#include <QString>
#include <QtGlobal>

namespace pel::soak {

struct CrashOptions {
    QString self;    // this program, started as the child
    QString dataDir; // the data set
    QString shim;    // the preloaded library
    QString program; // the game's own program, for the second copies
    quint64 seed = 0;
    int games = 10;
    int jobs = 1;
    int actions = 1500; // a child's cap
    bool trace = false;
};

// make soak CRASH=1: kills at random instants and between the renames of
// steps, frames closed and windows brought back, second copies, a full or
// read-only disk. Returns 1 when there was a finding.
int runCrashSoak(const CrashOptions& options);

// The kill tests: goal-directed games that reach every kind of step, each
// killed before each rename and unlink of that step, started again and
// continued. Returns 1 when there was a finding.
int runKillSteps(const CrashOptions& options);

} // namespace pel::soak
