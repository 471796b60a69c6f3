#pragma once

#include <QtGlobal>

namespace pel {

// A text colour as the windows know it: either the system's button-text
// colour, which follows the desktop theme, or a fixed RGB value.
class Colour {
public:
    constexpr Colour() = default; // the button-text colour
    static constexpr Colour buttonText() { return Colour(); }
    static constexpr Colour rgb(int r, int g, int b) { return Colour(quint32((r << 16) | (g << 8) | b)); }
    static constexpr Colour red() { return rgb(255, 0, 0); }
    static constexpr Colour black() { return rgb(0, 0, 0); }

    constexpr bool isButtonText() const { return system_; }
    constexpr int red8() const { return int((rgb_ >> 16) & 0xFF); }
    constexpr int green8() const { return int((rgb_ >> 8) & 0xFF); }
    constexpr int blue8() const { return int(rgb_ & 0xFF); }
    constexpr quint32 value() const { return rgb_; }

    friend constexpr bool operator==(const Colour& a, const Colour& b)
    {
        return a.system_ == b.system_ && (a.system_ || a.rgb_ == b.rgb_);
    }

private:
    constexpr explicit Colour(quint32 v) : rgb_(v), system_(false) {}
    quint32 rgb_ = 0;
    bool system_ = true;
};

} // namespace pel
