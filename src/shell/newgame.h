#pragma once

#include <QString>

namespace pel::NewGame {

// The hero files this run's creation window saved, for the game the roster
// gathers. A file of the same name left in the folder by an earlier game, or
// put there by hand, is no hero of this game, whatever it holds: "Zacznij"
// takes a marked player only when his hero is among these.
void heroSaved(const QString& heroFile);
bool wasSaved(const QString& heroFile);

// A new run (the start-up window's load), or a test that is one.
void forget();

} // namespace pel::NewGame
