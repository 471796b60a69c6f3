#pragma once

#include "datafiles/workdir.h"

namespace pel::Progress {

// Where the pre-fight and the fight window keep their progress after every
// action, so that the window reopened after a kill, a close box or in a
// later run is the window as it was left. Each belongs to the step that
// opened its window: any step that moves play on makes both stale.
inline constexpr auto PrefightFile = "przygot.cfg";
inline constexpr auto FightFile = "walka.cfg";

// Progress that could not be written (a full or read-only disk) is kept in
// memory instead, so that a window closed by its frame and reopened in the
// same run still comes back as it was left; a later run can only find what
// the disk holds. Empty when none is kept for that file.
void keepUnsaved(const QString& file, const QByteArray& bytes);
QByteArray unsaved(const QString& file);
void saved(const QString& file);
// A new run: memory holds nothing of an earlier one.
void forgetUnsaved();

// Adds the removal of both files to a step, and forgets what memory kept of
// them.
void forgetAll(WorkDir::FileBatch& files);

} // namespace pel::Progress
