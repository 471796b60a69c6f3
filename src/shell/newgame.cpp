#include "shell/newgame.h"

#include <QSet>

namespace pel::NewGame {
namespace {

// One roster a run: the game it gathers is the only one there can be.
QSet<QString>& saved()
{
    static QSet<QString> files;
    return files;
}

} // namespace

void heroSaved(const QString& heroFile) { saved().insert(heroFile); }

bool wasSaved(const QString& heroFile) { return saved().contains(heroFile); }

void forget() { saved().clear(); }

} // namespace pel::NewGame
