#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace pel {

// pref.cfg: the shop's hand-over to the pre-fight window. The destination
// chosen in the shop becomes a range of 1-based monster numbers of the
// catalogue named on the last line.
struct PrefCfg {
    static constexpr auto FileName = "pref.cfg";
    static constexpr auto DefaultMonsterFile = "monsters.cfg";

    QString HeroFile;
    qint16 LowestMonster = 0;
    qint16 HighestMonster = 0;
    QString MonsterFile = QLatin1String(DefaultMonsterFile);

    friend bool operator==(const PrefCfg&, const PrefCfg&) = default;

    // The file as save() writes it; throws DataError for a text it cannot hold.
    QByteArray bytes() const;
    // Replaces pref.cfg whole; throws DataError when it cannot be written.
    void save() const;
    // Throws DataError for a missing or short file, a number beyond 16 bits
    // or a file name outside the game folder.
    static PrefCfg load();
};

} // namespace pel
