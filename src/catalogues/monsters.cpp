/*
 * Reads and writes one monster record in its fixed ten-line order, and loads a whole catalogue
 * into a table whose length the caller chooses. Records are checked as they are read, so a bad
 * value stops the load at the line that holds it, through the reader's fail.
 */
#include "catalogues/monsters.h"

#include "datafiles/dataerror.h"
#include "datafiles/textfile.h"
#include "datafiles/workdir.h"

namespace pel {

MonsterRecord readMonster(TextFileReader& r)
{
    MonsterRecord m;
    // Checked at once, before the name is read, so the error points at the group-size line.
    // Example: 27 fails, and 1 and 26 both pass.
    m.GroupSize = r.readNumber();
    // The fight window lays out at most 26 monsters of a group.
    if (m.GroupSize < 1 || m.GroupSize > 26)
        r.fail(Files::tr("liczebność grupy %1 musi leżeć między 1 a 26.").arg(m.GroupSize));
    m.Name = r.readText();
    m.Picture = r.readText();
    // An empty picture is allowed and skips the folder check.
    if (!m.Picture.isEmpty())
        WorkDir::checkFormOrThrow(m.Picture, r.fileName(), r.lastLine());
    m.Speed = r.readNumber();
    m.Damage = r.readDice();
    m.Endurance = r.readNumber();
    m.Armour = r.readNumber();
    return m;
}

void writeMonster(TextFileWriter& w, const MonsterRecord& m)
{
    w.number(m.GroupSize);
    w.text(m.Name);
    w.text(m.Picture);
    w.number(m.Speed);
    // The dice take four lines in the order Low, High, Count, Bonus, which readDice must read back
    // in the same order.
    w.number(m.Damage.Low);
    w.number(m.Damage.High);
    w.number(m.Damage.Count);
    w.number(m.Damage.Bonus);
    w.number(m.Endurance);
    w.number(m.Armour);
}

MonsterCatalogue readMonsters(const QString& fileName, int capacity)
{
    TextFileReader r(fileName);
    MonsterCatalogue c;
    // Sized before the count is known, so Monsters is always capacity long; slots past
    // MonsterCount keep default records.
    c.Monsters.resize(capacity);
    c.MonsterCount = r.readNumber();
    // Example: with SheetCapacity 46, a count of 47 fails here, a count of 44 fails on the minimum
    // check below, and 45 or 46 load.
    if (c.MonsterCount > capacity)
        r.fail(Files::tr("%1 potworów to więcej niż mieści okno (najwyżej %2).").arg(c.MonsterCount).arg(capacity));
    // The destinations draw monster numbers up to 45 and the hero counts the
    // kills of each of them.
    if (c.MonsterCount < MonsterCatalogue::MinimumCount)
        r.fail(Files::tr("katalog ma %1 potworów, a gra potrzebuje co najmniej %2 (po jednym na każdy licznik "
                              "pokonanych potworów).")
                   .arg(c.MonsterCount)
                   .arg(MonsterCatalogue::MinimumCount));
    // Only MonsterCount records are read, so any lines after them are never consumed.
    for (int i = 0; i < c.MonsterCount; ++i)
        c.Monsters[i] = readMonster(r);
    return c;
}

} // namespace pel
