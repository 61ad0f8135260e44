#pragma once

#include <cstdint>

#include "gx/SColor.h"
#include "text/cppstring.h"

// Special colour numbers besides the standard colours 0 to 46.
constexpr EColor kColorCustom = -1;
constexpr EColor kColorTransparent = -2;
constexpr EColor kColorDarkSelection = -3;
constexpr EColor kColorLightSelection = -4;
constexpr EColor kColorWindowBackground = -5;

// Standard colours that code names directly.
constexpr EColor kColorRed = 2;
constexpr EColor kColorBlue = 25;
constexpr EColor kColorWhite = 41;
constexpr EColor kColorLightGray = 42;
constexpr EColor kColorGray = 43;
constexpr EColor kColorDarkGray = 44;
constexpr EColor kColorBlack = 46;

// The program's colour vocabulary: the standard colour table and its names, the selection
// colours, the tick colours and the default colours of new columns. Static members only; the
// application brain fills the tables once at start with InitializeColors.
class GXColor
{
public:
    GXColor() = delete;

    static constexpr int kNumStandardColors = 47;
    static constexpr EColor kNoStandardColor = -1;
    static constexpr int kNumColorFamilies = 4;
    static constexpr int kNumColorsPerFamily = 5;
    static constexpr int kNumSingleColumnColors = 15;
    static constexpr int kNumTickColors = 6;

    // The red, green and blue components (16-bit) of a standard colour.
    struct SStandardRGB
    {
        unsigned short red;
        unsigned short green;
        unsigned short blue;
    };
    // The constant source of the table, usable before InitializeColors.
    static const SStandardRGB kStandardColorRGB[kNumStandardColors];

    static SColor gStandardColors[kNumStandardColors];
    static std::uint64_t gStandardColorNameIDs[kNumStandardColors];
    static SColor gDefaultNewColumnColor[kNumColorFamilies * kNumColorsPerFamily];
    static SColor gDefaultNewSingleColumnColor[kNumSingleColumnColors];
    static const EColor gTickColors[kNumTickColors];
    static SColor gDarkSelectColor;
    static SColor gLightSelectColor;

    static void InitializeColors();

    static SColor GetStandardColor(EColor color);
    static cppstring GetStandardColorName(EColor color);
    static std::uint64_t GetStandardColorStringID(EColor color);
    static SColor GetStandardColorWithSub(EColor color, EColor substitute);
    static bool OSSupportsThisColor(EColor color, bool* isTableEntry);

    // The first standard colour whose components equal the 8-bit values widened to 16 bits
    // (0xAB becomes 0xABAB, the way the table repeats its bytes); -1 when none does.
    static EColor GetEColorForRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // The first standard colour whose 16-bit red, green and blue equal the colour's; -1 when none does.
    static EColor GetEColorForColor(const SColor& color);
    static SColor RGBToSColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    static SColor GetDefaultNewColumnColor(std::uint64_t dataSetNumber, std::uint64_t columnNumber);
    static SColor GetDefaultNewSingleColumnColor(std::uint64_t number);
    static EColor GetTickColor(int index);

    static SColor GetDarkSelectColor() { return gDarkSelectColor; }
    static SColor GetLightSelectColor() { return gLightSelectColor; }
    static void OSInitSelectionColors();
};
