// Balance of the weapon and monster catalogues.
//
// The economy is fixed by the game's rules: a new hero has 12 points, a
// statistic level costs 1 point at creation and 2 in the shop, and a won
// fight pays ((Low + High) / 2 * Count + Armour) / 10 * group factor + 1, so a
// monster pays roughly in proportion to how hard it hits, how thick its hide
// is and how many come at once. Endurance only comes back with Regeneracja
// after a won fight and with "Leczenie", so every fight should cost a hero who
// picked the right destination a few points of Wytrzymałość, not half of it.
//
// - Monsters 1 to 9 are set by hand for a fresh hero: 12 to 24
//   Wytrzymałość, Pancerz 0 to 3 and a knife or "Okuty kij" (5 to 9 damage
//   before the blade skill grows). They hit for 1k2 to 1k6+1 and die in one to
//   four blows, so any sensible 12-point build wins them (a hero with Pancerz
//   1 or more takes a handful of points per fight).
// - From monster 10 on each block of four or five monsters is sized against a
//   reference hero who has spent what about five wins of the previous block
//   pay: the single monsters take about three of his blows and hit for his
//   Pancerz plus a tenth of his Wytrzymałość, packs die in one or two blows
//   each and swarms hit barely above his armour, so they are a matter of
//   grenades and the weapons that hit the whole group. Speed rises with the
//   blocks, so Szybkość decides more and more who strikes first.
// - Weapons: melee damage grows with the damage modifier and the blade skill
//   (up to about +75 %), ranged damage does not, so the ranged dice are a
//   little larger for their price and the two group-hitting shotguns and the
//   overkill rifles are what swarms and packs call for. Melee weapons 1 to 4
//   let the hero cast in the same turn, which buys them a lower damage per
//   price than the heavy blades 5 to 9. "Działo" fires every other attack, so
//   its dice are twice a rifle's. Prices rise with power; weapon 0 of each
//   list costs 1 point and is owned from creation.
// - "Król Zagłady" (speed 36: he strikes first unless the hero raises his
//   initiative above that) has 220 Wytrzymałość, Pancerz 13 and hits 2k10+6.
//   A simulation of the fight rules gives a hero with everything bought
//   (Wytrzymałość 50, Pancerz 10, "Oczożłop", "UltiGun", modifier 2k6+3) about
//   nine wins in ten with plain blows, one with some 180 points spent
//   (Wytrzymałość 46, "Rysik Ślusarski") one in three;
//   monsters 42 to 44 beside him are won by a well-developed hero nearly
//   every time. A cautious simulated hero with two lives reaches and beats him
//   in about seventy fights.

#include "catalogue.h"

#include "datafiles/textfile.h"

namespace pel::gamedata {
namespace {

WeaponRecord weapon(const char* name, const char* sound, qint16 high, qint16 count, qint16 bonus, qint16 special1,
                    qint16 special2, qint16 price)
{
    WeaponRecord w;
    w.Name = QString::fromUtf8(name);
    w.SoundFile = QString::fromUtf8(sound);
    w.Damage = DiceSpec{1, high, count, bonus};
    w.Special1 = special1;
    w.Special2 = special2;
    w.Price = price;
    return w;
}

MonsterRecord monster(int number, qint16 group, const char* name, qint16 speed, qint16 high, qint16 count,
                      qint16 bonus, qint16 endurance, qint16 armour)
{
    MonsterRecord m;
    m.GroupSize = group;
    m.Name = QString::fromUtf8(name);
    m.Picture = QStringLiteral("potwory\\%1.bmp").arg(number, 2, 10, QLatin1Char('0'));
    m.Speed = speed;
    m.Damage = DiceSpec{1, high, count, bonus};
    m.Endurance = endurance;
    m.Armour = armour;
    return m;
}

} // namespace

const QVector<WeaponRecord>& meleeWeapons()
{
    // Special1: 1 = spells may be cast while wielding it (written "True").
    static const QVector<WeaponRecord> list{
        weapon("Nóż", "noz.wav", 4, 1, 0, 0, 0, 1),
        weapon("Okuty kij", "kij.wav", 6, 1, 0, 1, 0, 2),
        weapon("Laska", "laska.wav", 8, 1, 1, 1, 0, 3),
        weapon("Magustaffi", "magustaf.wav", 6, 2, 1, 1, 0, 5),
        weapon("Rózgacz", "rozgacz.wav", 8, 2, 2, 1, 0, 7),
        weapon("Tasak", "tasak.wav", 6, 3, 3, 0, 0, 9),
        weapon("Miecz", "miecz.wav", 8, 3, 4, 0, 0, 12),
        weapon("Kordelas Chaosu", "kordelas.wav", 8, 4, 5, 0, 0, 15),
        weapon("Rysik Ślusarski", "rysik.wav", 10, 4, 6, 0, 0, 19),
        weapon("Oczożłop", "oczozlop.wav", 12, 5, 8, 0, 0, 24),
    };
    return list;
}

const QVector<WeaponRecord>& rangedWeapons()
{
    // Special1 1: overkill carries over to the next monster.
    // Special2 2: the shot hits the whole group.
    static const QVector<WeaponRecord> list{
        weapon("Łuk", "luk.wav", 6, 1, 1, 0, 0, 1),
        weapon("Pistolet", "pistolet.wav", 4, 2, 1, 0, 0, 2),
        weapon("Strzelba", "strzelba.wav", 6, 2, 1, 0, 2, 4),
        weapon("Karabin", "karabin.wav", 6, 3, 3, 1, 0, 6),
        weapon("Działo", "dzialo.wav", 8, 6, 6, 1, 0, 8),
        weapon("Marker", "marker.wav", 8, 3, 3, 0, 2, 10),
        weapon("MultiBleed", "multibleed.wav", 8, 4, 4, 1, 2, 13),
        weapon("Intrusion Rifle", "intrusion.wav", 10, 5, 5, 1, 0, 16),
        weapon("Reaper Cannon", "reaper.wav", 10, 6, 8, 1, 2, 20),
        weapon("UltiGun", "ultigun.wav", 10, 8, 10, 1, 2, 25),
    };
    return list;
}

const QVector<MonsterRecord>& monsters()
{
    // number, group, name, speed, damage 1kHigh x Count + Bonus, endurance, armour
    static const QVector<MonsterRecord> list{
        monster(1, 2, "Szczur Piwniczny", 4, 3, 1, 0, 4, 0),
        monster(2, 2, "Nietoperz Jaskiniowy", 9, 2, 1, 0, 3, 0),
        monster(3, 1, "Goblin Złodziejaszek", 5, 4, 1, 0, 10, 1),
        monster(4, 3, "Żuk Gnojarz", 5, 3, 1, 0, 4, 0),
        monster(5, 1, "Ropucha Bagienna", 3, 4, 1, 1, 14, 1),
        monster(6, 2, "Wilk Szary", 8, 4, 1, 1, 9, 1),
        monster(7, 4, "Kobold Kopacz", 6, 4, 1, 0, 5, 1),
        monster(8, 1, "Troll Leśny", 4, 6, 1, 1, 22, 2),
        monster(9, 6, "Rój Os", 11, 3, 1, 0, 3, 0),
        monster(10, 8, "Pająk Krzyżak", 9, 6, 1, 1, 5, 1),
        monster(11, 4, "Ork Zwiadowca", 8, 8, 1, 1, 10, 2),
        monster(12, 1, "Niedźwiedź Jaskiniowy", 6, 10, 1, 2, 31, 3),
        monster(13, 2, "Harpia", 10, 8, 1, 2, 18, 2),
        monster(14, 5, "Szkielet Wojownik", 7, 10, 1, 1, 12, 3),
        monster(15, 1, "Ogr Pasterz", 4, 12, 1, 2, 42, 6),
        monster(16, 10, "Szarańcza Pustynna", 12, 8, 1, 1, 7, 1),
        monster(17, 5, "Gnoll Łowca", 10, 8, 1, 2, 13, 2),
        monster(18, 1, "Minotaur", 6, 12, 1, 3, 43, 5),
        monster(19, 3, "Upiór Bagienny", 9, 12, 1, 2, 26, 3),
        monster(20, 6, "Jaszczuroczłek", 10, 10, 1, 2, 15, 3),
        monster(21, 1, "Golem Gliniany", 3, 12, 1, 4, 48, 7),
        monster(22, 12, "Chmara Chochlików", 14, 10, 1, 2, 8, 1),
        monster(23, 7, "Ghul Cmentarny", 9, 10, 1, 2, 19, 4),
        monster(24, 1, "Wywerna", 13, 12, 1, 3, 56, 6),
        monster(25, 3, "Bazyliszek", 8, 12, 1, 2, 33, 4),
        monster(26, 7, "Mroczny Elf", 12, 8, 1, 3, 20, 4),
        monster(27, 1, "Cyklop", 7, 10, 2, 1, 76, 10),
        monster(28, 16, "Szczurołak", 15, 12, 1, 2, 13, 1),
        monster(29, 7, "Kościany Łucznik", 11, 12, 1, 2, 23, 4),
        monster(30, 1, "Troll Górski", 8, 10, 2, 0, 68, 7),
        monster(31, 3, "Mantykora", 14, 10, 2, 0, 44, 6),
        monster(32, 8, "Wilkołak", 16, 12, 1, 4, 26, 5),
        monster(33, 1, "Żelazny Golem", 5, 12, 2, 0, 84, 12),
        monster(34, 18, "Rój Żądlaków", 18, 12, 1, 3, 15, 1),
        monster(35, 9, "Ognisty Diablik", 15, 12, 1, 4, 30, 6),
        monster(36, 1, "Hydra Bagienna", 10, 12, 2, 0, 87, 10),
        monster(37, 4, "Czarny Rycerz", 14, 10, 2, 0, 51, 7),
        monster(38, 9, "Nieumarły Legionista", 12, 10, 1, 5, 32, 6),
        monster(39, 1, "Zielony Smok", 20, 12, 2, 1, 98, 14),
        monster(40, 26, "Legion Cieni", 22, 10, 2, 0, 14, 2),
        monster(41, 10, "Strażnik Otchłani", 16, 10, 2, 0, 30, 6),
        monster(42, 1, "Czerwony Smok", 24, 12, 2, 1, 87, 10),
        monster(43, 4, "Licz Nekromanta", 20, 10, 2, 1, 51, 7),
        monster(44, 11, "Gwardzista Zagłady", 18, 10, 2, 0, 33, 7),
        monster(45, 1, kFinalMonster, 36, 10, 2, 6, 220, 13),
    };
    return list;
}

QByteArray weaponCatalogueBytes()
{
    TextFileWriter w;
    const auto writeList = [&w](const QVector<WeaponRecord>& list, bool melee) {
        w.number(qint16(list.size()));
        for (const WeaponRecord& e : list) {
            w.text(e.Name);
            w.text(e.SoundFile);
            w.number(e.Damage.Low);
            w.number(e.Damage.High);
            w.number(e.Damage.Count);
            w.number(e.Damage.Bonus);
            if (melee)
                w.flag(e.Special1 != 0);
            else
                w.number(e.Special1);
            w.number(e.Special2);
            w.number(e.Price);
        }
    };
    writeList(meleeWeapons(), true);
    writeList(rangedWeapons(), false);
    return w.bytes(QLatin1String(WeaponCatalogue::FileName));
}

QByteArray monsterCatalogueBytes()
{
    TextFileWriter w;
    w.number(qint16(monsters().size()));
    for (const MonsterRecord& m : monsters()) {
        writeMonster(w, m);
    }
    return w.bytes(QLatin1String(MonsterCatalogue::FileName));
}

} // namespace pel::gamedata
