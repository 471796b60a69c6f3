#pragma once

#include "dice/kosci.h"

#include <QString>

#include <array>

namespace pel {

// The whole persistent state of one hero: one hero file, 161 lines.
struct HeroRecord {
    QString Imie;
    qint16 Points = 0;
    QString HeroClass;
    qint16 CurEndurance = 0;
    qint16 CurMagic = 0;
    std::array<qint16, 7> StatLevel{};
    std::array<qint16, 5> StatValue{};
    DiceSpec DamageMod;
    qint16 Lives = 0;
    std::array<bool, 10> OwnedWW{};
    std::array<qint16, 10> PercentWW{};
    std::array<qint16, 10> FlatWW{};
    std::array<bool, 10> OwnedSS{};
    std::array<qint16, 10> PercentSS{};
    std::array<qint16, 10> FlatSS{};
    std::array<bool, 10> SpellBought{};
    qint16 Grenades = 0;
    qint16 AmmoRounds = 0;
    std::array<bool, 4> SpecialBought{};
    std::array<qint16, 17> Items{};
    qint16 TurnNumber = 0;
    QString LastSpell;
    QString LastItem;
    QString LastWeapon;
    std::array<qint16, 45> Kills{};

    friend bool operator==(const HeroRecord&, const HeroRecord&) = default;
};

inline constexpr int kHeroFileLines = 161;
inline constexpr std::array<qint16, 7> kStatMax{12, 11, 8, 8, 5, 5, 6};

// Damage-modifier dice of Modyfikator Obrażeń levels 1 to 5; levels outside
// that range take the nearest one.
DiceSpec DamageModForLevel(int level);

// Throws DataError naming the file (and line) when the file is missing,
// short or holds a number beyond 16 bits, or a text that Player_Save could
// not write back (a quoted comma or leading blank).
HeroRecord Player_Load(const QString& fileName);
// Replaces the file whole or not at all; throws DataError on failure, and for
// a text that would not read back as written (a name with a comma, a leading
// blank or a leading double quote, or characters code page 1250 lacks).
void Player_Save(const QString& fileName, const HeroRecord& hero);
QByteArray heroFileBytes(const HeroRecord& hero, const QString& fileName);
// Reads a hero file's bytes as Player_Load reads the file; fileName names
// them in messages.
HeroRecord heroFromBytes(const QString& fileName, const QByteArray& bytes);

} // namespace pel
