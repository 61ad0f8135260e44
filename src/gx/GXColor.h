#pragma once

#include <cstdint>

#include "gx/SColor.h"

// The program's colour vocabulary. Static members only.
class GXColor
{
public:
    GXColor() = delete;

    static constexpr int kNumStandardColors = 47;
    static constexpr EColor kNoStandardColor = -1;

    // The red, green and blue components (16-bit) of a standard colour.
    struct SStandardRGB
    {
        unsigned short red;
        unsigned short green;
        unsigned short blue;
    };
    static const SStandardRGB kStandardColorRGB[kNumStandardColors];

    // The first standard colour whose components, taken as 8-bit values, equal the three values;
    // -1 when none does.
    static EColor GetEColorForRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
};
