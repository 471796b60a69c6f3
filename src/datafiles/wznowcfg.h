#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pel {

// wznow.cfg: the point of play of a game under way, so that a later run can
// take it up again. Line 1 names the window in play ("CTsklep", "Prefight"
// or "Fight"), line 2 the number of heroes who started the game, then their
// hero files, one a line. Every other file those windows read at their load
// is in the folder already; this record only says which of them to open.
struct WznowCfg {
    QString Window;
    QStringList StartingHeroes;

    static constexpr auto FileName = "wznow.cfg";

    friend bool operator==(const WznowCfg&, const WznowCfg&) = default;

    // Whether a window can be taken up again from the files alone.
    static bool isResumable(const QString& window);

    // The file as save() writes it; throws DataError for what its reader
    // would refuse.
    QByteArray bytes() const;
    // Replaces the file whole; throws DataError when it cannot be written or
    // holds what its reader would refuse.
    void save() const;
    // Throws DataError for a missing, short or foreign file, a window that
    // cannot be resumed, a count outside 1 to 4 or a file name leading out
    // of the game folder.
    static WznowCfg load();
    static bool exists();
    // The game is over or replaced: no later run may offer it. Throws
    // DataError when the file stays behind.
    static void clear();
};

} // namespace pel
