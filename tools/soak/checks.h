#pragma once

#include <QStringList>

namespace pel::soak {

// What must hold in the working directory after every action of a game:
// every hero file is whole (161 lines, CR LF) and reads back, its levels lie
// in their rows, and every hand-over file the program wrote reads back.
// Returns one line per broken rule; empty when all is well.
QStringList checkWorkingFiles();

// Whether a message of the game, or a warning of Qt, is one that random play
// on the shipped data set may cause (a run without faults allows no other).
bool messageAllowed(const QString& text);
bool warningAllowed(const QString& text);

} // namespace pel::soak
