#pragma once

#include "catalogues/monsters.h"

#include <QByteArray>
#include <QString>

// What the fight's and the preparation's saved progress share: a monster kept
// in the catalogue's own lines.
namespace pel::SavedProgress {

QByteArray monsterBytes(const QString& progressFile, const MonsterRecord& m);
MonsterRecord monsterFrom(const QString& progressFile, const QByteArray& bytes);

} // namespace pel::SavedProgress
