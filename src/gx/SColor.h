#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

#include "text/cppstring.h"

// The number of a standard colour (0 to 46, an entry of GXColor's table) or of a special colour
// (-1 none/custom and the other negative codes of the drawing toolkit).
using EColor = std::int32_t;

// A colour: red, green, blue and alpha as 16-bit components (0xFFFF full), and the number of the
// standard colour it was taken from, -1 for none.
struct SColor
{
    unsigned short red = 0;
    unsigned short green = 0;
    unsigned short blue = 0;
    unsigned short alpha = 0xFFFF;
    EColor eColor = 0;

    SColor() = default;
    SColor(unsigned short inRed, unsigned short inGreen, unsigned short inBlue)
        : red(inRed), green(inGreen), blue(inBlue)
    {
    }

    // The components as fractions from 0 to 1.
    float GetRPercent() const;
    float GetGPercent() const;
    float GetBPercent() const;
    float GetAPercent() const;

    // Scales alpha by the percentage (truncated); the other components stay.
    void OSSoften(double percentage);

    // "#rrggbb" in lower-case hexadecimal; alpha is not part of it.
    cppstring GetHTMLColor() const;
};

// Equal when red, green and blue are; alpha and the standard colour are not compared.
bool operator==(SColor const& a, SColor const& b);
bool operator!=(SColor const& a, SColor const& b);

// The text form stored in documents and preferences.
std::wostream& operator<<(std::wostream& stream, SColor const& color);
std::wistream& operator>>(std::wistream& stream, SColor& color);
