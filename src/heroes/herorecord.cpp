#include "heroes/herorecord.h"

#include "datafiles/dataerror.h"
#include "datafiles/textfile.h"

#include <algorithm>

namespace pel {
namespace {

void write(TextFileWriter& w, const HeroRecord& h)
{
    w.exactText(h.Imie);
    w.number(h.Points);
    w.exactText(h.HeroClass);
    w.number(h.CurEndurance);
    w.number(h.CurMagic);
    for (int s = 0; s < 5; ++s) {
        w.number(h.StatLevel[s]);
        w.number(h.StatValue[s]);
    }
    // Levels 5 and 6 are written apart from the first five because they have no value line: level
    // 5 is followed by the damage dice and level 6 by Lives.
    w.number(h.StatLevel[5]);
    w.dice(h.DamageMod);
    w.number(h.StatLevel[6]);
    w.number(h.Lives);
    for (int i = 0; i < 10; ++i) {
        w.flag(h.OwnedWW[i]);
        w.number(h.PercentWW[i]);
        w.number(h.FlatWW[i]);
    }
    for (int i = 0; i < 10; ++i) {
        w.flag(h.OwnedSS[i]);
        w.number(h.PercentSS[i]);
        w.number(h.FlatSS[i]);
    }
    for (bool b : h.SpellBought)
        w.flag(b);
    w.number(h.Grenades);
    w.number(h.AmmoRounds);
    for (bool b : h.SpecialBought)
        w.flag(b);
    for (qint16 v : h.Items)
        w.number(v);
    w.number(h.TurnNumber);
    w.exactText(h.LastSpell);
    w.exactText(h.LastItem);
    w.exactText(h.LastWeapon);
    for (qint16 v : h.Kills)
        w.number(v);
}

// Declared ahead so that Player_Load and heroFromBytes, outside this anonymous namespace, can call
// it before its definition further down.
HeroRecord read(TextFileReader& r);

// A text of the hero file goes back out through exactText(), which refuses
// what would not read back the same (a quoted comma, a leading blank). Such a
// hero could be played but never saved again, so it is turned away here,
// where the message can still name its line.
QString savableText(TextFileReader& r)
{
    const QString value = r.readText();
    const QString why = TextFileWriter::whyNotExact(value);
    if (!why.isEmpty())
        r.fail(Files::tr("%1, więc bohatera nie dałoby się potem zapisać.").arg(why));
    return value;
}

} // namespace

DiceSpec DamageModForLevel(int level)
{
    static constexpr std::array<DiceSpec, 5> table{{
        {1, 4, 1, 0},
        {1, 6, 1, 0},
        {1, 6, 1, 2},
        {1, 6, 2, 0},
        {1, 6, 2, 3},
    }};
    // The level is clamped to 1 to 5 and then lowered by one for the index, so level 0 takes the
    // first row and level 7 the last.
    return table[std::clamp(level, 1, 5) - 1];
}

HeroRecord Player_Load(const QString& fileName)
{
    TextFileReader r(fileName);
    return read(r);
}

HeroRecord heroFromBytes(const QString& fileName, const QByteArray& bytes)
{
    TextFileReader r(fileName, bytes);
    return read(r);
}

namespace {

HeroRecord read(TextFileReader& r)
{
    HeroRecord h;
    // Every free text of the file goes through savableText, so a hero that loads can also be saved
    // again; numbers and flags are read as they stand.
    h.Imie = savableText(r);
    h.Points = r.readNumber();
    h.HeroClass = savableText(r);
    h.CurEndurance = r.readNumber();
    h.CurMagic = r.readNumber();
    for (int s = 0; s < 5; ++s) {
        h.StatLevel[s] = r.readNumber();
        h.StatValue[s] = r.readNumber();
    }
    h.StatLevel[5] = r.readNumber();
    h.DamageMod = r.readDice();
    h.StatLevel[6] = r.readNumber();
    h.Lives = r.readNumber();
    for (int i = 0; i < 10; ++i) {
        h.OwnedWW[i] = r.readFlag();
        h.PercentWW[i] = r.readNumber();
        h.FlatWW[i] = r.readNumber();
    }
    for (int i = 0; i < 10; ++i) {
        h.OwnedSS[i] = r.readFlag();
        h.PercentSS[i] = r.readNumber();
        h.FlatSS[i] = r.readNumber();
    }
    for (bool& b : h.SpellBought)
        b = r.readFlag();
    h.Grenades = r.readNumber();
    h.AmmoRounds = r.readNumber();
    for (bool& b : h.SpecialBought)
        b = r.readFlag();
    for (qint16& v : h.Items)
        v = r.readNumber();
    h.TurnNumber = r.readNumber();
    h.LastSpell = savableText(r);
    h.LastItem = savableText(r);
    h.LastWeapon = savableText(r);
    for (qint16& v : h.Kills)
        v = r.readNumber();
    return h;
}

} // namespace

QByteArray heroFileBytes(const HeroRecord& hero, const QString& fileName)
{
    TextFileWriter w;
    write(w, hero);
    return w.bytes(fileName);
}

void Player_Save(const QString& fileName, const HeroRecord& hero)
{
    TextFileWriter w;
    write(w, hero);
    w.commit(fileName);
}

} // namespace pel
