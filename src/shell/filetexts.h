#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Texts a window keeps in a file of its own (the fight's and the pre-fight's
// saved state: captions, list rows, the log) are kept in Polish, the
// language the texts are written in, whatever language the windows show: a
// game writes the same bytes in every language and continues in any other.
// A window turns its shown texts back into Polish as it writes them and
// shows them in its own language as it reads them. With Polish shown
// (nothing loaded here) both ways leave every text as it is.
namespace pel::FileTexts {

// Each text as written (Polish source) with its shown form, as a .ts file
// pairs them; %1, %2... stand for parts that are themselves turned, or kept
// as they are (numbers, names typed). An empty list: Polish, nothing turns.
void use(const QList<std::pair<QString, QString>>& sourceAndShown);
// A .ts file's messages in order: each source with its translation, and
// whether the translation is finished. None when the file cannot be read.
struct TsMessage {
    QString source;
    QString translation;
    bool finished = false;
};
std::optional<QList<TsMessage>> readTsFile(const QString& path);
// The pairs of a .ts file (its finished translations). False when it cannot
// be read; nothing changes then.
bool useTsFile(const QString& path);
bool inUse();

// The Polish of a shown text, for a file; the text itself when it is none
// the translations know (a number, a name a player typed).
QString toFile(const QString& shown);
// The shown form of a text a file holds.
QString toShown(const QString& written);

} // namespace pel::FileTexts
