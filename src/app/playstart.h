#pragma once

#include "app/playfolder.h"

namespace pel {

// The options and the play folder, before any window: they need no display,
// so --help and --version answer in any terminal, and a folder the game
// cannot use is known before the title comes up. In this order: the options,
// the play folder made when missing, its lock taken (FolderLock; a folder
// another copy holds is left as it is, and the plan says so), the data set
// copied in, the folder entered.
PlayFolder::StartPlan planFromCommandLine(int argc, char** argv);

// Shows why the game cannot start, in a window, and prints it; returns the
// program's exit status.
int refuseToStart(const QString& message);

// With PEL_EXIT_AFTER_START set in the environment, the program prints the
// windows on the screen and the folder it plays in once the start-up is done,
// and ends: the installed program's test looks at a real start from outside.
// A refusal then is printed and shown but not waited for.
void reportStartIfAsked();

} // namespace pel
