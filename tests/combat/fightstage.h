#pragma once

// A fight set up in memory, without files: a plain hero, a catalogue whose
// weapons sound "ww<i>.wav" / "ss<i>.wav", and helpers that put the picks and
// the group where a test wants them.

#include "combat/fightmodel.h"
#include "testsupport.h"

#include <QTest>

#include <memory>
#include <utility>

namespace pel::test {

// The generator value that makes Kosci::RollRange(1, faces) give `value`.
inline float face(int value, int faces)
{
    if (faces <= 1 || value <= 1)
        return 0.0f;
    if (value >= faces)
        return (float(faces) - 1.25f) / float(faces - 1);
    return float(value - 1) / float(faces - 1);
}

// A script of rolls, each as {value, faces}.
inline QVector<float> rolls(std::initializer_list<std::pair<int, int>> list)
{
    QVector<float> out;
    for (const auto& [value, faces] : list)
        out << face(value, faces);
    return out;
}

struct FightStage {
    RecordingWindowManager windows;
    RecordingSoundPlayer* sound = nullptr;
    std::unique_ptr<FightModel> f;

    FightStage()
    {
        auto player = std::make_unique<RecordingSoundPlayer>();
        sound = player.get();
        f = std::make_unique<FightModel>(windows, std::move(player));

        HeroRecord& h = f->Hero;
        h.Imie = QStringLiteral("Zbych");
        h.HeroClass = QStringLiteral("Awanturnik");
        h.StatValue = {50, 2, 20, 10, 3};
        h.CurEndurance = 50;
        h.CurMagic = 10;
        h.DamageMod = {1, 4, 1, 0};
        h.TurnNumber = 3;

        f->WeaponsWW.clear();
        f->WeaponsSS.clear();
        for (int i = 0; i < 10; ++i) {
            f->WeaponsWW << WeaponRecord{meleeWeaponNames()[i], QStringLiteral("ww%1.wav").arg(i), {1, 6, 1, 0}, 1, 0, 10};
            f->WeaponsSS << WeaponRecord{rangedWeaponNames()[i], QStringLiteral("ss%1.wav").arg(i), {1, 6, 1, 0}, 0, 0, 10};
        }
        f->Monster.Name = QStringLiteral("Szczur");
        group(1, 100, 0);

        for (const char* name : {"FZad", "FDamage", "Uwaga"})
            f->ctl(QString::fromLatin1(name)).visible = false;
    }

    void group(int size, qint16 hp, qint16 armour)
    {
        f->MonHP.fill(0);
        f->MonArm.fill(0);
        for (int i = 0; i < size; ++i) {
            f->MonHP[i] = hp;
            f->MonArm[i] = armour;
        }
        f->Monster.GroupSize = qint16(size);
        f->TargetIndex = qint16(size - 1);
    }

    // What the weapon pick leaves behind: the combo's text and the three
    // variables the attack reads.
    void melee(int index, DiceSpec dice = {1, 6, 1, 0})
    {
        pick(QStringLiteral("Bron"), meleeWeaponNames()[index]);
        f->WeaponKind = QStringLiteral("w");
        f->WeaponIndex = qint16(index);
        f->WeaponDice = dice;
        f->WeaponsWW[index].Damage = dice;
    }
    void ranged(int index, DiceSpec dice = {1, 6, 1, 0})
    {
        pick(QStringLiteral("Bron"), rangedWeaponNames()[index]);
        f->WeaponKind = QStringLiteral("s");
        f->WeaponIndex = qint16(index);
        f->WeaponDice = dice;
        f->WeaponsSS[index].Damage = dice;
    }

    void pick(const QString& combo, const QString& entry)
    {
        Control& c = f->ctl(combo);
        if (!c.items.contains(entry))
            c.items << entry;
        c.currentRow = int(c.items.indexOf(entry));
    }

    // What the next turn gives back, without the monsters' strikes.
    void nextTurn()
    {
        f->CanCast = f->CanShoot = f->CanStrike = f->BerserkerBlow = true;
        for (const char* name : {"Atak", "Rzuc", "Uzyj"})
            f->ctl(QString::fromLatin1(name)).enabled = true;
    }

    bool enabled(const char* name) const { return f->at(QString::fromLatin1(name)).enabled; }
    bool visible(const char* name) const { return f->at(QString::fromLatin1(name)).visible; }
    QString text(const char* name) const { return f->at(QString::fromLatin1(name)).text; }
    QString text(const char* array, int index) const { return f->at(QString::fromLatin1(array), index).text; }
    QList<qint16> hp(int count) const { return QList<qint16>(f->MonHP.begin(), f->MonHP.begin() + count); }
};

} // namespace pel::test
