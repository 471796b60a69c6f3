#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QtGlobal>

namespace pel {

// Dice carried by weapons, monsters and the hero's damage modifier:
// roll Count values from Low to High, sum them, and the caller adds Bonus.
struct DiceSpec {
    qint16 Low = 0;
    qint16 High = 0;
    qint16 Count = 0;
    qint16 Bonus = 0;

    friend bool operator==(const DiceSpec&, const DiceSpec&) = default;
};

// The uniform source behind every roll. next() must stay strictly below 1:
// a draw of exactly 1 would push RollRange past its high end.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    virtual void reseed(float seed) = 0;
};

namespace Kosci {

// One whole number from low..high (either order). The end values are half as
// likely as the inner ones: that rounding is part of the game's balance.
int RollRange(int low, int high);

// Sum of count draws; no draw at all when count <= 0. The sum saturates at
// the 16-bit limits instead of wrapping.
qint16 RollDice(int low, int high, int count);

// "2k6+ 3" with a positive bonus, " 2k 6" otherwise; empty for count <= 0.
QString DiceText(qint16 low, qint16 high, qint16 count, qint16 bonus);
inline QString DiceText(const DiceSpec& d) { return DiceText(d.Low, d.High, d.Count, d.Bonus); }

// Reseeds from the time of day in seconds since midnight, as the roster,
// pre-fight and fight windows do when they load.
void Randomize();

// The generator every roll uses. Tests put a scripted one in place.
RandomSource& generator();
void setGenerator(RandomSource* source); // nullptr restores the built-in one

} // namespace Kosci

// Installs a generator for the lifetime of the object.
class ScopedGenerator {
public:
    explicit ScopedGenerator(RandomSource& source) { Kosci::setGenerator(&source); }
    ~ScopedGenerator() { Kosci::setGenerator(nullptr); }
    ScopedGenerator(const ScopedGenerator&) = delete;
    ScopedGenerator& operator=(const ScopedGenerator&) = delete;
};

// Rolls from one seed, whatever the windows reseed with as they load: the
// tools and tests that must play the same game twice put it in place.
class SeededDice final : public RandomSource {
public:
    explicit SeededDice(quint32 seed) : rng_(seed) {}
    float next() override { return float(rng_.bounded(1u << 24)) / float(1u << 24); }
    void reseed(float) override {}

private:
    QRandomGenerator rng_;
};

} // namespace pel
