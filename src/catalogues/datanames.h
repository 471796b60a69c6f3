#pragma once

#include <QString>
#include <QStringList>

// The names the shipped data set gives its weapons (bron.cfg) and monsters
// (monsters.cfg). Files keep them as they are; a window shows each through
// the translation of the "Data" context, so a table playing in English reads
// English names. A data set of the player's own may hold names the
// translations do not know: those show as the file spells them.
namespace pel {

// The name a window shows for `name`, as a file holds it.
QString shownDataName(const QString& name);

// Back from a shown name to the file's: the one of `names` (as the catalogue
// read spells them) that shows as `shown`; `shown` itself when none does.
// Every place that turns a picked or shown name back into file data goes
// through here, so a game continues in any language.
QString dataNameShownAs(const QString& shown, const QStringList& names);

// The names the translations hold, in the data set's order: weapons, then
// monsters.
QStringList shippedDataNames();

} // namespace pel
