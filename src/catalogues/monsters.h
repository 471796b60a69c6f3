#pragma once

#include "dice/kosci.h"

#include <QString>
#include <QVector>

namespace pel {

struct MonsterRecord {
    qint16 GroupSize = 0;
    QString Name;
    QString Picture;
    qint16 Speed = 0;
    DiceSpec Damage;
    qint16 Endurance = 0;
    qint16 Armour = 0;

    friend bool operator==(const MonsterRecord&, const MonsterRecord&) = default;
};

inline constexpr auto kFinalMonster = "Król Zagłady";

class TextFileReader;
class TextFileWriter;

// The ten lines of one record, in catalogue order (fight.cfg carries the
// drawn monster the same way).
void writeMonster(TextFileWriter& w, const MonsterRecord& m);
// Reads them back; throws DataError for a group size outside 1 to 26 or a
// picture outside the game folder.
MonsterRecord readMonster(TextFileReader& r);

struct MonsterCatalogue {
    static constexpr auto FileName = "monsters.cfg";
    static constexpr int PrefightCapacity = 101;
    static constexpr int SheetCapacity = 46;
    static constexpr int MinimumCount = 45;

    QVector<MonsterRecord> Monsters; // always the reader's capacity long
    qint16 MonsterCount = 0;
};

// The LoadMonsters family: the pre-fight window reads the file that pref.cfg
// names into 101 places, the hero sheet "monsters.cfg" into 46. Throws
// DataError for a missing or short file, a number beyond 16 bits, a
// catalogue larger than the table or smaller than the 45 monsters the
// destinations and kill counters need, a group size outside 1 to 26 or a
// picture outside the game folder.
MonsterCatalogue readMonsters(const QString& fileName, int capacity);

} // namespace pel
