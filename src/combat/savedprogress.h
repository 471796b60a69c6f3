#pragma once

#include "catalogues/monsters.h"

#include <QByteArray>
#include <QString>

// What the fight's and the preparation's saved progress share: a monster kept
// in the catalogue's own lines, and the word to the terminal when progress
// cannot be used (the window then opens as its step left it).
namespace pel::SavedProgress {

QByteArray monsterBytes(const QString& progressFile, const MonsterRecord& m);
MonsterRecord monsterFrom(const QString& progressFile, const QByteArray& bytes);
void reportUnusable(const char* what, const QString& why);

} // namespace pel::SavedProgress
