#pragma once

#include <QString>

namespace pel::WorkDir {

// Turns a file name taken from a data file ("guit\hard2.wav", "hero1.boh")
// into a path inside the working directory. Absolute names, drive letters and
// ".." are refused: a hand-edited file must not reach outside the game folder.
// Returns an empty string for a refused name.
QString resolve(const QString& name);

// Like resolve(), but throws DataError naming the source file and line.
QString resolveOrThrow(const QString& name, const QString& sourceFile, int line);

} // namespace pel::WorkDir
