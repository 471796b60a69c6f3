// The game's sounds, synthesised from sines, plucked strings and filtered
// noise. Every recipe is deterministic (a fixed noise seed per sound), so a
// rebuild produces the same bytes.

#include "sounds.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <stdexcept>

namespace pel::gamedata {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

enum class Wave { Sine, Square, Saw, Triangle };

// Attack rises linearly, then the sound dies away exponentially with the
// given time constant.
struct Env {
    // The defaults are a 2 ms attack and a 0.1 s decay time constant. With these, at(0.001) is 0.5
    // and at(0.102) is e^-1, about 0.37.
    double attack = 0.002;
    double decay = 0.1;
    double at(double t) const { return t < attack ? t / attack : std::exp(-(t - attack) / decay); }
};

// Phase is measured in cycles and only its fractional part matters, so callers can let it grow
// without bound. Square sits at plus or minus 0.7 while the other waves span -1 to 1. The triangle
// is 1 at the start of a cycle and -1 at its middle.
double waveAt(Wave w, double phase)
{
    const double x = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine: return std::sin(kTwoPi * x);
    case Wave::Square: return x < 0.5 ? 0.7 : -0.7;
    case Wave::Saw: return 2.0 * x - 1.0;
    case Wave::Triangle: return 4.0 * std::abs(x - 0.5) - 1.0;
    }
    return 0.0;
}

// A mono buffer of float samples at kSampleRate, silent at first. tone, noise and pluck add into
// it, so overlapping parts mix. distort rewrites everything mixed so far, and normalised reads the
// result. noise and pluck share the one generator, so reordering their calls changes the samples;
// the same order and seed always give the same samples.
class Track {
public:
    // The length is truncated to whole samples, and anything scheduled past it is dropped.
    Track(double seconds, unsigned seed)
        : s_(std::size_t(seconds * kSampleRate), 0.0f), rng_(seed)
    {
    }

    // A tone gliding exponentially from f0 to f1 over its length.
    void tone(double start, double dur, double f0, double f1, double amp, Wave w, Env env, double vibrato = 0.0)
    {
        // Phase is summed sample by sample from the current frequency, so a glide stays
        // continuous. The frequency moves geometrically: 660 to 1320 Hz passes about 933 Hz
        // halfway. Vibrato adds plus or minus that fraction of the frequency at 6 Hz. f0 must be
        // nonzero.
        double phase = 0.0;
        forSpan(start, dur, [&](std::size_t i, double t) {
            const double f = f0 * std::pow(f1 / f0, t / dur) * (1.0 + vibrato * std::sin(kTwoPi * 6.0 * t));
            phase += f / kSampleRate;
            s_[i] += float(amp * env.at(t) * fade(t, dur) * waveAt(w, phase));
        });
    }

    // White noise through a one-pole low-pass (and a high-pass when asked).
    void noise(double start, double dur, double amp, double lowHz, Env env, double highHz = 0.0, double tremolo = 0.0)
    {
        // A one-pole smoothing factor: low moves this fraction of the way toward each new noise
        // sample. slow follows low at the high-pass factor, so low minus slow removes what lies
        // below highHz. Both states start at zero on every call.
        const double a = coefficient(lowHz);
        const double b = highHz > 0 ? coefficient(highHz) : 0.0;
        double low = 0.0, slow = 0.0;
        std::uniform_real_distribution<double> white(-1.0, 1.0);
        forSpan(start, dur, [&](std::size_t i, double t) {
            low += a * (white(rng_) - low);
            slow += b * (low - slow);
            const double v = highHz > 0 ? low - slow : low;
            // Tremolo swings the gain between 0.1 and 1.0 at the given rate.
            const double trem = tremolo > 0 ? 0.55 + 0.45 * std::sin(kTwoPi * tremolo * t) : 1.0;
            s_[i] += float(amp * env.at(t) * fade(t, dur) * trem * v * 2.5);
        });
    }

    // A plucked string (Karplus-Strong): damping near 1 rings long.
    void pluck(double start, double dur, double freq, double amp, double damping, double brightness = 0.5)
    {
        // The delay line's length n makes the pitch the sample rate divided by n. Rounding n to
        // whole samples therefore slightly detunes high notes. The line starts as noise from the
        // shared generator.
        const int n = std::max(2, int(std::lround(kSampleRate / freq)));
        std::vector<double> line(std::size_t(n), 0.0);
        std::uniform_real_distribution<double> white(-1.0, 1.0);
        for (double& v : line)
            v = white(rng_);
        std::size_t k = 0;
        forSpan(start, dur, [&](std::size_t i, double t) {
            const std::size_t next = (k + 1) % line.size();
            const double out = line[k];
            // Each pass blends a sample with its neighbour by brightness and scales it by damping,
            // so the string loses a little each period; 0.998 rings far longer than 0.985. pluck
            // has no Env, only the edge fade.
            line[k] = damping * (brightness * line[k] + (1.0 - brightness) * line[next]);
            k = next;
            s_[i] += float(amp * out * fade(t, dur));
        });
    }

    // Soft clipping for the guitar's crunch.
    void distort(double drive)
    {
        // Maps plus or minus 1 to plus or minus 1 and squashes the peaks; with drive 2, 0.5
        // becomes about 0.79. Only what is already in the buffer is affected, so parts added
        // afterwards stay clean.
        for (float& v : s_)
            v = float(std::tanh(drive * v) / std::tanh(drive));
    }

    // Scales a copy so the loudest sample reaches peak. A silent track is returned unscaled rather
    // than divided by zero.
    QVector<float> normalised(double peak = 0.85) const
    {
        float top = 0.0f;
        for (float v : s_)
            top = std::max(top, std::abs(v));
        const float k = top > 0 ? float(peak) / top : 1.0f;
        QVector<float> out;
        out.reserve(qsizetype(s_.size()));
        for (float v : s_)
            out << v * k;
        return out;
    }

private:
    template <typename F>
    void forSpan(double start, double dur, F body)
    {
        // A negative start is clamped to 0. The sample count is truncated, and the loop stops at
        // the buffer's end. body receives the time since the span's first sample.
        const auto first = std::size_t(std::max(0.0, start) * kSampleRate);
        const auto count = std::size_t(dur * kSampleRate);
        for (std::size_t j = 0; j < count && first + j < s_.size(); ++j)
            body(first + j, double(j) / kSampleRate);
    }
    static double coefficient(double hz) { return 1.0 - std::exp(-kTwoPi * hz / kSampleRate); }
    // A few milliseconds of fade at both ends keep the edges from clicking.
    static double fade(double t, double dur)
    {
        // The gain ramps over the first and last 4 ms, reaching 0.5 at t = 2 ms. Spans shorter
        // than 8 ms never reach full level.
        const double edge = 0.004;
        return std::clamp(std::min(t, dur - t) / edge, 0.0, 1.0);
    }

    std::vector<float> s_;
    std::mt19937 rng_;
};

using Recipe = std::function<QVector<float>()>;

// A noise burst plus a falling sine thump. A bigger size gives a longer, darker burst and a lower,
// longer thump. For size 0.2 that is 0.22 s of noise below 4400 Hz decaying with 0.054 s, and a
// 0.18 s tone falling from 148 to 45 Hz.
void bang(Track& tr, double at, double size)
{
    tr.noise(at, 0.12 + 0.5 * size, 0.9, 5000 - 3000 * size, {0.001, 0.03 + 0.12 * size});
    tr.tone(at, 0.1 + 0.4 * size, 160 - 60 * size, 45, 0.9, Wave::Sine, {0.001, 0.05 + 0.2 * size});
}

// A long low rumble, a shorter brighter crack lasting 0.4 of the length, and a sine falling from
// 70 to 24 Hz.
void explosion(Track& tr, double at, double length)
{
    tr.noise(at, length, 1.0, 420, {0.004, length / 3.5});
    tr.noise(at, length * 0.4, 0.5, 3000, {0.001, 0.05});
    tr.tone(at, length, 70, 24, 1.0, Wave::Sine, {0.003, length / 3.0});
}

// The attack is 60 % of dur, so the noise swells before it dies away. highHz thins out its low
// end.
void swish(Track& tr, double at, double dur, double highHz)
{
    tr.noise(at, dur, 0.5, 9000, {dur * 0.6, dur * 0.25}, highHz);
}

// Four sine partials at inharmonic ratios, each gliding down 0.5 %. Higher partials are quieter
// (amp / r) and die faster (length / (2 + r)). For a 523 Hz base and 0.65 s length they sit near
// 523, 1391, 2306 and 3101 Hz, with time constants of about 0.22, 0.14, 0.10 and 0.08 s.
void clang(Track& tr, double at, double base, double length, double amp)
{
    const double ratios[] = {1.0, 2.66, 4.41, 5.93};
    for (double r : ratios)
        tr.tone(at, length, base * r, base * r * 0.995, amp / r, Wave::Sine, {0.001, length / (2.0 + r)});
}

// Maps each file name, written with forward slashes, to a recipe; nothing is synthesised until
// makeSounds calls it. Each recipe builds its own Track with its own seed, numbered 1 to 30, and
// returns it normalised.
QHash<QString, Recipe> recipes()
{
    QHash<QString, Recipe> r;
    r[QStringLiteral("noz.wav")] = [] {
        Track t(0.25, 1);
        swish(t, 0.0, 0.16, 2500);
        t.tone(0.14, 0.1, 3300, 3100, 0.25, Wave::Sine, {0.001, 0.02});
        return t.normalised();
    };
    r[QStringLiteral("kij.wav")] = [] {
        Track t(0.35, 2);
        swish(t, 0.0, 0.12, 800);
        t.tone(0.1, 0.25, 190, 90, 1.0, Wave::Sine, {0.001, 0.06});
        t.noise(0.1, 0.06, 0.5, 900, {0.001, 0.015});
        return t.normalised();
    };
    r[QStringLiteral("laska.wav")] = [] {
        Track t(0.4, 3);
        swish(t, 0.0, 0.14, 1200);
        t.tone(0.12, 0.25, 430, 420, 0.8, Wave::Triangle, {0.001, 0.05});
        t.tone(0.12, 0.25, 650, 640, 0.5, Wave::Sine, {0.001, 0.04});
        return t.normalised();
    };
    r[QStringLiteral("magustaf.wav")] = [] {
        Track t(0.65, 4);
        swish(t, 0.0, 0.15, 1500);
        for (double f : {880.0, 1320.0, 1760.0})
            t.tone(0.1, 0.55, f, f * 1.02, 0.35, Wave::Sine, {0.01, 0.18}, 0.01);
        t.tone(0.1, 0.2, 200, 100, 0.7, Wave::Sine, {0.001, 0.05});
        return t.normalised();
    };
    r[QStringLiteral("rozgacz.wav")] = [] {
        Track t(0.5, 5);
        t.tone(0.0, 0.45, 660, 1320, 0.4, Wave::Saw, {0.01, 0.15});
        // Six short high-passed clicks scattered over a rising saw.
        for (double at : {0.05, 0.11, 0.16, 0.24, 0.3, 0.37})
            t.noise(at, 0.03, 0.8, 7000, {0.0005, 0.008}, 1500);
        return t.normalised();
    };
    r[QStringLiteral("tasak.wav")] = [] {
        Track t(0.35, 6);
        swish(t, 0.0, 0.1, 1500);
        t.noise(0.09, 0.15, 0.9, 2500, {0.001, 0.03});
        t.tone(0.09, 0.22, 130, 70, 0.9, Wave::Sine, {0.001, 0.06});
        return t.normalised();
    };
    r[QStringLiteral("miecz.wav")] = [] {
        Track t(0.8, 7);
        swish(t, 0.0, 0.15, 2000);
        clang(t, 0.13, 523, 0.65, 0.8);
        return t.normalised();
    };
    r[QStringLiteral("kordelas.wav")] = [] {
        Track t(0.8, 8);
        swish(t, 0.0, 0.12, 1800);
        clang(t, 0.11, 410, 0.65, 0.6);
        // The second strike is slightly higher and later than the first. The distort call below
        // then crunches all three parts together.
        clang(t, 0.12, 437, 0.6, 0.5);
        t.tone(0.11, 0.6, 220, 110, 0.3, Wave::Saw, {0.005, 0.2}, 0.05);
        t.distort(2.0);
        return t.normalised();
    };
    r[QStringLiteral("rysik.wav")] = [] {
        Track t(0.5, 9);
        // A 28 Hz tremolo chops the high-passed noise into a rapid flutter.
        t.noise(0.0, 0.45, 0.8, 6000, {0.03, 0.2}, 1800, 28.0);
        t.tone(0.0, 0.45, 1900, 2300, 0.15, Wave::Square, {0.02, 0.2});
        return t.normalised();
    };
    r[QStringLiteral("oczozlop.wav")] = [] {
        Track t(0.7, 10);
        swish(t, 0.0, 0.18, 700);
        t.tone(0.15, 0.5, 95, 38, 0.9, Wave::Square, {0.002, 0.15});
        // highHz of 0 leaves this noise low-passed only, with a 14 Hz tremolo.
        t.noise(0.15, 0.45, 0.8, 600, {0.005, 0.12}, 0, 14.0);
        return t.normalised();
    };
    r[QStringLiteral("luk.wav")] = [] {
        Track t(0.5, 11);
        // Plucked at 196 Hz with damping 0.996, so the string rings through most of the track.
        t.pluck(0.0, 0.45, 196, 0.9, 0.996, 0.6);
        swish(t, 0.02, 0.25, 3000);
        return t.normalised();
    };
    r[QStringLiteral("pistolet.wav")] = [] {
        Track t(0.35, 12);
        bang(t, 0.0, 0.2);
        return t.normalised();
    };
    r[QStringLiteral("strzelba.wav")] = [] {
        Track t(0.6, 13);
        bang(t, 0.0, 0.6);
        t.noise(0.0, 0.4, 0.4, 8000, {0.001, 0.08}, 2500);
        return t.normalised();
    };
    r[QStringLiteral("karabin.wav")] = [] {
        Track t(0.5, 14);
        // A bright high-passed crack lands together with the bang, and a duller tail follows at
        // 0.12 s.
        t.noise(0.0, 0.08, 1.0, 9000, {0.0005, 0.02}, 1500);
        bang(t, 0.0, 0.3);
        t.noise(0.12, 0.3, 0.25, 1500, {0.01, 0.08});
        return t.normalised();
    };
    r[QStringLiteral("dzialo.wav")] = [] {
        Track t(1.0, 15);
        explosion(t, 0.0, 0.95);
        return t.normalised();
    };
    r[QStringLiteral("marker.wav")] = [] {
        Track t(0.4, 16);
        t.tone(0.0, 0.08, 700, 200, 0.9, Wave::Sine, {0.001, 0.02});
        t.noise(0.0, 0.05, 0.5, 4000, {0.001, 0.01});
        t.noise(0.14, 0.2, 0.7, 1500, {0.002, 0.05});
        return t.normalised();
    };
    r[QStringLiteral("multibleed.wav")] = [] {
        Track t(0.55, 17);
        // Three small bangs, 0.1 s apart.
        for (double at : {0.0, 0.1, 0.2})
            bang(t, at, 0.15);
        t.tone(0.0, 0.5, 90, 60, 0.3, Wave::Saw, {0.01, 0.2});
        return t.normalised();
    };
    r[QStringLiteral("intrusion.wav")] = [] {
        Track t(0.45, 18);
        t.tone(0.0, 0.4, 2200, 280, 0.8, Wave::Square, {0.002, 0.15});
        // Two falling tones only a few hertz apart, so they beat against each other.
        t.tone(0.0, 0.4, 2210, 285, 0.5, Wave::Sine, {0.002, 0.15});
        return t.normalised();
    };
    r[QStringLiteral("reaper.wav")] = [] {
        Track t(0.95, 19);
        // The 0.3 s attack lets the saw rise through most of its 0.35 s before the explosion at
        // 0.33 s.
        t.tone(0.0, 0.35, 180, 1400, 0.5, Wave::Saw, {0.3, 0.5});
        explosion(t, 0.33, 0.6);
        t.tone(0.33, 0.6, 55, 30, 0.6, Wave::Square, {0.002, 0.2});
        return t.normalised();
    };
    r[QStringLiteral("ultigun.wav")] = [] {
        Track t(0.95, 20);
        // Each saw falls to a sixth of its starting frequency over 0.8 s.
        for (double f : {1760.0, 2217.0, 2637.0})
            t.tone(0.0, 0.8, f, f / 6.0, 0.3, Wave::Saw, {0.002, 0.3}, 0.02);
        bang(t, 0.0, 0.5);
        clang(t, 0.05, 880, 0.8, 0.3);
        t.distort(1.5);
        return t.normalised();
    };
    r[QStringLiteral("czar.wav")] = [] {
        Track t(0.9, 21);
        const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
        // Entries start 80 ms apart and each lasts 0.9 - 0.08 i, so all four end together at 0.9
        // s, the track's end.
        for (int i = 0; i < 4; ++i)
            t.tone(0.08 * i, 0.9 - 0.08 * i, notes[i], notes[i], 0.45, Wave::Sine, {0.005, 0.3}, 0.004);
        return t.normalised();
    };
    r[QStringLiteral("czaramg.wav")] = [] {
        Track t(0.5, 22);
        t.tone(0.0, 0.45, 1600, 140, 0.7, Wave::Saw, {0.002, 0.15});
        t.noise(0.0, 0.3, 0.4, 3000, {0.002, 0.08});
        return t.normalised();
    };
    r[QStringLiteral("czarbul.wav")] = [] {
        Track t(0.65, 23);
        // Five blips 0.1 s apart, starting at 1800, 1650, 1500, 1350 and 1200 Hz, each falling to
        // 400 Hz.
        for (int i = 0; i < 5; ++i)
            t.tone(0.1 * i, 0.12, 1800 - 150 * i, 400, 0.6, Wave::Square, {0.001, 0.04});
        return t.normalised();
    };
    r[QStringLiteral("czarboom.wav")] = [] {
        Track t(1.0, 24);
        t.tone(0.0, 0.15, 300, 1200, 0.3, Wave::Saw, {0.1, 0.1});
        // Starting at 0.12 s and lasting 0.88 s, the explosion ends exactly at the track's 1.0 s
        // end.
        explosion(t, 0.12, 0.88);
        return t.normalised();
    };
    r[QStringLiteral("czar3a.wav")] = [] {
        Track t(0.8, 25);
        t.tone(0.0, 0.75, 220, 220, 0.5, Wave::Square, {0.08, 0.35}, 0.01);
        t.tone(0.0, 0.75, 330, 332, 0.4, Wave::Triangle, {0.08, 0.35});
        clang(t, 0.0, 660, 0.7, 0.3);
        return t.normalised();
    };
    r[QStringLiteral("czarkac.wav")] = [] {
        // "Kaczy Fart": two quacks.
        Track t(0.55, 26);
        // Each quack is a falling saw with a square wave an octave above it, and the two quacks
        // are 0.25 s apart.
        for (double at : {0.0, 0.25}) {
            t.tone(at, 0.18, 620, 420, 0.8, Wave::Saw, {0.01, 0.08});
            t.tone(at, 0.18, 1240, 840, 0.3, Wave::Square, {0.01, 0.06});
        }
        return t.normalised();
    };
    r[QStringLiteral("specgran.wav")] = [] {
        Track t(1.0, 27);
        t.noise(0.0, 0.3, 0.3, 9000, {0.02, 1.0}, 4000);
        explosion(t, 0.3, 0.7);
        return t.normalised();
    };
    r[QStringLiteral("specammo.wav")] = [] {
        Track t(0.4, 28);
        // Two clicks, each with a short high ping, 0.2 s apart.
        for (double at : {0.0, 0.2}) {
            t.noise(at, 0.05, 0.8, 8000, {0.0005, 0.01}, 1200);
            t.tone(at, 0.08, 2500, 2400, 0.4, Wave::Sine, {0.0005, 0.02});
        }
        return t.normalised();
    };
    r[QStringLiteral("wygr.wav")] = [] {
        // Victory fanfare: C, E, G, then a held high C.
        Track t(1.0, 29);
        const double notes[] = {523.25, 659.25, 783.99, 1046.5};
        const double starts[] = {0.0, 0.12, 0.24, 0.36};
        for (int i = 0; i < 4; ++i) {
            // The last note starts at 0.36 s and lasts 0.62 s, ending at 0.98 s within the 1.0 s
            // track. A saw doubles each note an octave lower.
            const double len = i == 3 ? 0.62 : 0.14;
            t.tone(starts[i], len, notes[i], notes[i], 0.5, Wave::Square, {0.01, i == 3 ? 0.4 : 0.12}, 0.006);
            t.tone(starts[i], len, notes[i] / 2, notes[i] / 2, 0.3, Wave::Saw, {0.01, i == 3 ? 0.4 : 0.12});
        }
        return t.normalised();
    };
    r[QStringLiteral("guit/hard2.wav")] = [] {
        // A palm-muted power-chord riff in E with kick, snare and hat, then a
        // ringing chord: a few seconds of music while the monster is shown.
        const double eighth = 60.0 / 140.0 / 2.0;
        // Semitones above the low E root, one entry per eighth.
        const int riff[] = {0, 0, 0, 3, 0, 0, 5, 3, 0, 0, 0, 3, 0, 0, 6, 5};
        Track t(16 * eighth + 0.8, 30);
        const auto chord = [&t](double at, double dur, int semis, double damping) {
            // Each chord is the root, a near-fifth and an octave; semis 5 gives a root of about
            // 110 Hz.
            const double root = 82.41 * std::pow(2.0, semis / 12.0);
            for (double ratio : {1.0, 1.4983, 2.0})
                t.pluck(at, dur, root * ratio, 0.35, damping, 0.55);
        };
        // Damping 0.985 keeps the riff's notes short, while the closing chord's 0.998 lets it
        // ring.
        for (int i = 0; i < 16; ++i)
            chord(i * eighth, eighth, riff[i], 0.985);
        chord(16 * eighth, 0.8, 0, 0.998);
        // Applied before the drums are added, so only the strings are distorted.
        t.distort(4.0);
        // Eight quarter beats: a falling sine on even beats and high-passed noise on odd beats. A
        // quiet, very high noise tick falls on each off-beat eighth.
        for (int beat = 0; beat < 8; ++beat) {
            const double at = beat * 2 * eighth;
            if (beat % 2 == 0)
                t.tone(at, 0.2, 120, 45, 0.9, Wave::Sine, {0.001, 0.07});
            else
                t.noise(at, 0.18, 0.5, 5000, {0.001, 0.05}, 200);
            t.noise(at + eighth, 0.05, 0.15, 10000, {0.0005, 0.015}, 6000);
        }
        // One more low hit under the closing chord.
        t.tone(16 * eighth, 0.4, 120, 45, 0.9, Wave::Sine, {0.001, 0.09});
        // Normalised to 0.8 rather than the default 0.85.
        return t.normalised(0.8);
    };
    return r;
}

} // namespace

// Writes a 44-byte header followed by 16-bit little-endian mono PCM. The RIFF size counts
// everything after its own field: 36 header bytes plus the data. The byte rate is the sample rate
// times 2, and each frame is 2 bytes.
QByteArray wavBytes(const QVector<float>& samples)
{
    const auto dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    const auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    const auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF", 4);
    u32(36 + dataBytes);
    out.append("WAVEfmt ", 8);
    // The length of the fmt chunk's body.
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    out.append("data", 4);
    u32(dataBytes);
    // Samples are clamped to plus or minus 1, scaled by 32767 and rounded, so 0.5 becomes 16384
    // and -1 becomes -32767. The cast through qint16 keeps the two's-complement bits.
    for (float v : samples)
        u16(quint16(qint16(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
    return out;
}

// Builds one WAV for each weapon sound, then for the ten fixed names. Names are matched exactly
// against the recipe keys, and any name without a recipe throws.
QVector<SoundFile> makeSounds(const QStringList& weaponSounds)
{
    const QHash<QString, Recipe> all = recipes();
    QStringList wanted = weaponSounds;
    wanted << QStringLiteral("czar.wav") << QStringLiteral("czaramg.wav") << QStringLiteral("czarbul.wav")
           << QStringLiteral("czarboom.wav") << QStringLiteral("czar3a.wav") << QStringLiteral("czarkac.wav")
           << QStringLiteral("specgran.wav") << QStringLiteral("specammo.wav") << QStringLiteral("wygr.wav")
           << QStringLiteral("guit/hard2.wav");
    // Keeps first occurrences, so a file shared by several weapons is synthesised once and the
    // weapon sounds stay first.
    wanted.removeDuplicates();
    QVector<SoundFile> out;
    for (const QString& name : wanted) {
        const auto it = all.constFind(name);
        if (it == all.constEnd())
            throw std::runtime_error("no recipe for sound " + name.toStdString());
        // The recipe runs here, so only the wanted sounds are ever synthesised.
        out << SoundFile{name, wavBytes((*it)())};
    }
    return out;
}

} // namespace pel::gamedata
