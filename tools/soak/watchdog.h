#pragma once

#include <QString>
#include <QtGlobal>

namespace pel::soak {

// A hung action is a finding too, and the soak must go on past it. A thread
// of its own watches the step under way; when one runs longer than the limit
// it prints the finding with the seed and action number, and the tagged line
// "@hung <seed>" for the parent process, and ends this process at once (a
// thread stuck in open() on a named pipe cannot be called back). The parent
// starts a new worker on the next seed.
// `replayOptions` are added to the replay command (" --faults", say).
void startWatchdog(int limitMs, const QString& replayOptions);
// Starts timing a step of the game of `seed`: the action `action`, described.
void armWatchdog(quint64 seed, int action, const QString& what);
// Changes only the description of the step under way.
void describeStep(const QString& what);
// What the finding of a hung step also tells: the fault in place, the last
// actions. Kept until changed.
void describeCircumstances(const QString& text);
void disarmWatchdog();

} // namespace pel::soak
