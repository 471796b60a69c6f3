#include "dice/kosci.h"

#include "dice/numbers16.h"

#include <QCoreApplication>
#include <QTime>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace pel {
namespace {

class TwisterSource final : public RandomSource {
public:
    float next() override
    {
        // 24 random bits fill a float's mantissa exactly, so the largest value
        // is 1 - 2^-24 and never rounds up to 1 (generate_canonical can).
        return float(engine_() >> 8) * (1.0f / 16777216.0f);
    }
    void reseed(float seed) override { engine_.seed(std::bit_cast<quint32>(seed)); }

private:
    std::mt19937 engine_{5489u};
};

TwisterSource& builtIn()
{
    static TwisterSource source;
    return source;
}

RandomSource* current = nullptr;

} // namespace

namespace Kosci {

RandomSource& generator() { return current ? *current : builtIn(); }

void setGenerator(RandomSource* source) { current = source; }

void Randomize()
{
    const float secondsSinceMidnight = float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    generator().reseed(secondsSinceMidnight);
}

int RollRange(int low, int high)
{
    const int d = high - low; // exact in int even for the widest 16-bit span
    const float r = generator().next();
    const float p = float(d) * r;
    const float x = float(low) + p;
    // lrint rounds halves to the even neighbour under the default mode.
    return int(std::lrint(x));
}

qint16 RollDice(int low, int high, int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        sum = saturate16(sum + RollRange(low, high));
    }
    return qint16(sum);
}

QString DiceText(qint16 /*low*/, qint16 high, qint16 count, qint16 bonus)
{
    if (count <= 0)
        return QString();
    // "k" is the Polish die (kostka): a language with another letter for it
    // has its own dice.
    if (bonus > 0)
        //: dice: how many, the sides of each, what is added
        return QCoreApplication::translate("Dice", "%1k%2+ %3")
            .arg(QString::number(count), QString::number(high), QString::number(bonus));
    //: dice: how many, the sides of each
    return QCoreApplication::translate("Dice", "%1k%2").arg(withSign(count), withSign(high));
}

} // namespace Kosci
} // namespace pel
