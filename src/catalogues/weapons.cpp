/*
 * Reads bron.cfg into a WeaponCatalogue and holds the fixed name lists of the catalogue's melee
 * and ranged weapons. The file is read in one pass: a melee count and its entries, then a ranged
 * count and its entries. The WeaponReader picks how each count is parsed and how many slots each
 * list has. Both vectors are sized to that capacity before reading, so slots past the read entries
 * stay default records.
 */
#include "catalogues/weapons.h"

#include "catalogues/vocabulary.h"
#include "datafiles/dataerror.h"
#include "datafiles/textfile.h"
#include "datafiles/workdir.h"

#include <cmath>

namespace pel {
namespace {

// How many entries a count announces, and whether the window can hold them.
int entriesFor(TextFileReader& r, WeaponReader reader, double& count)
{
    int entries = 0;
    if (reader == WeaponReader::Creation) {
        count = r.readReal();
        // The creation window loops to the count less one, rounded to the even
        // neighbour: a count of 2.5 reads three entries.
        const double last = std::nearbyint(count - 1.0);
        // Counts beyond 1e6 map to 1000001 so the int cast cannot overflow; that is above either
        // capacity, so such a count always fails below. A count of 0.4 gives last -1, so nothing
        // is read.
        entries = last < 0 ? 0 : (last > 1e6 ? 1000001 : int(last) + 1);
    } else {
        count = r.readNumber();
        // A count of 0 or below reads nothing; a count of 3 reads three entries.
        entries = count > 0 ? int(count) : 0;
    }
    const int capacity = weaponCapacity(reader);
    // Quote the count as written: "1e309" must not turn into a made-up number.
    if (entries > capacity)
        r.fail(Files::tr("%1 pozycji broni to więcej niż mieści okno (najwyżej %2 na listę).")
                   .arg(r.lastNumberText())
                   .arg(capacity));
    return entries;
}

WeaponRecord readEntry(TextFileReader& r, bool melee)
{
    WeaponRecord w;
    w.Name = r.readText();
    w.SoundFile = r.readText();
    // An empty sound name means no sound and skips the check; any other name is checked against
    // the game folder, citing this file and line.
    if (!w.SoundFile.isEmpty())
        WorkDir::checkFormOrThrow(w.SoundFile, r.fileName(), r.lastLine());
    // The order name, sound, low, high, count, bonus, two specials, price is fixed; reading a
    // field out of place would shift every entry after it.
    w.Damage.Low = r.readNumber();
    w.Damage.High = r.readNumber();
    w.Damage.Count = r.readNumber();
    w.Damage.Bonus = r.readNumber();
    w.Special1 = melee ? qint16(r.readFlag() ? 1 : 0) : r.readNumber();
    w.Special2 = r.readNumber();
    w.Price = r.readNumber();
    return w;
}

} // namespace

const QStringList& meleeWeaponNames()
{
    static const QStringList names{
        QStringLiteral("Nóż"),   QStringLiteral("Okuty kij"),       QStringLiteral("Laska"),
        QStringLiteral("Magustaffi"), QStringLiteral("Rózgacz"),    QStringLiteral("Tasak"),
        QStringLiteral("Miecz"), QStringLiteral("Kordelas Chaosu"), QStringLiteral("Rysik Ślusarski"),
        QStringLiteral("Oczożłop"),
    };
    return names;
}

const QStringList& rangedWeaponNames()
{
    static const QStringList names{
        QStringLiteral("Łuk"),        QStringLiteral("Pistolet"),        QStringLiteral("Strzelba"),
        QStringLiteral("Karabin"),    fileName(SpecialWeaponId::Dzialo), QStringLiteral("Marker"),
        QStringLiteral("MultiBleed"), QStringLiteral("Intrusion Rifle"),  QStringLiteral("Reaper Cannon"),
        fileName(SpecialWeaponId::UltiGun),
    };
    return names;
}

int weaponCapacity(WeaponReader reader) { return reader == WeaponReader::Fight ? 101 : 11; }

WeaponCatalogue readWeapons(WeaponReader reader)
{
    return readWeapons(reader, QLatin1String(WeaponCatalogue::FileName));
}

WeaponCatalogue readWeapons(WeaponReader reader, const QString& fileName)
{
    TextFileReader r(fileName);
    WeaponCatalogue c;
    // The fight picks weapons by index, so unread slots must exist as empty records.
    c.WeaponsWW.resize(weaponCapacity(reader));
    c.WeaponsSS.resize(weaponCapacity(reader));
    c.readWW = entriesFor(r, reader, c.CountWW);
    for (int i = 0; i < c.readWW; ++i)
        c.WeaponsWW[i] = readEntry(r, true);
    // The ranged count follows the last melee entry, so it can only be read after the melee loop
    // ends.
    c.readSS = entriesFor(r, reader, c.CountSS);
    for (int j = 0; j < c.readSS; ++j)
        c.WeaponsSS[j] = readEntry(r, false);
    return c;
}

} // namespace pel
