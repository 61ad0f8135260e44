#include "gx/GXColor.h"

#include "text/GBasePreferences.h"
#include "core/GUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
const wchar_t* const kStandardColorNameKeys[GXColor::kNumStandardColors] = {
    L"IDSX_PINK",
    L"IDSX_DARKPINK",
    L"IDSX_RED",
    L"IDSX_TOMATO",
    L"IDSX_BRICKRED",
    L"IDSX_DARKRED",
    L"IDSX_CREAM",
    L"IDSX_LEMON",
    L"IDSX_YELLOW",
    L"IDSX_GOLDENROD",
    L"IDSX_PEACH",
    L"IDSX_BUTTERSCOTCH",
    L"IDSX_ORANGE",
    L"IDSX_DARKORANGE",
    L"IDSX_PUMPKIN",
    L"IDSX_LIGHTGREEN",
    L"IDSX_PALEGREEN",
    L"IDSX_GREEN",
    L"IDSX_TEAL",
    L"IDSX_HUNTERGREEN",
    L"IDSX_DARKGREEN",
    L"IDSX_SKYBLUE",
    L"IDSX_STEELBLUE",
    L"IDSX_AZURE",
    L"IDSX_ROYALBLUE",
    L"IDSX_BLUE",
    L"IDSX_DARKBLUE",
    L"IDSX_COBALT",
    L"IDSX_BLUEZIRCON",
    L"IDSX_TANZANITE",
    L"IDSX_CORNFLOWER",
    L"IDSX_MIDNIGHTBLUE",
    L"IDSX_INDIGO",
    L"IDSX_THISTLE",
    L"IDSX_LAVENDER",
    L"IDSX_VIOLET",
    L"IDSX_PANSY",
    L"IDSX_PLUM",
    L"IDSX_DARKPURPLE",
    L"IDSX_TAUPE",
    L"IDSX_BISQUE",
    L"IDSX_WHITE",
    L"IDSX_LIGHTGRAY",
    L"IDSX_GRAY",
    L"IDSX_DARKGRAY",
    L"IDSX_GRAPHITE",
    L"IDSX_BLACK",
};

const EColor kFamilyColors[GXColor::kNumColorFamilies * GXColor::kNumColorsPerFamily] = {
    2, 25, 19, 12, 35,  // red, blue, hunter green, orange, violet
    5, 26, 20, 14, 38,  // dark red, dark blue, dark green, pumpkin, dark purple
    1, 23, 18, 9, 37,   // dark pink, azure, teal, goldenrod, plum
    3, 21, 16, 11, 34,  // tomato, sky blue, pale green, butterscotch, lavender
};

const EColor kSingleColumnColors[GXColor::kNumSingleColumnColors] = {
    2, 25, 19, 12, 35, 5, 20, 26, 14, 38, 1, 18, 23, 9, 37,
};

SColor TableColor(EColor color)
{
    const GXColor::SStandardRGB& rgb = GXColor::kStandardColorRGB[color];
    return SColor(rgb.red, rgb.green, rgb.blue);
}
}  // namespace

SColor GXColor::gStandardColors[GXColor::kNumStandardColors];
std::uint64_t GXColor::gStandardColorNameIDs[GXColor::kNumStandardColors] = {};
SColor GXColor::gDefaultNewColumnColor[GXColor::kNumColorFamilies * GXColor::kNumColorsPerFamily];
SColor GXColor::gDefaultNewSingleColumnColor[GXColor::kNumSingleColumnColors];
const EColor GXColor::gTickColors[GXColor::kNumTickColors] = {kColorCustom, kColorBlack, kColorDarkGray,
                                                              kColorLightGray, kColorGray, kColorWhite};
SColor GXColor::gDarkSelectColor;
SColor GXColor::gLightSelectColor;

const GXColor::SStandardRGB GXColor::kStandardColorRGB[GXColor::kNumStandardColors] = {
    {0xFFFF, 0xCCCC, 0xCCCC},  //  0 pink
    {0xCCCC, 0x6666, 0x6666},  //  1 dark pink
    {0xFFFF, 0x0000, 0x3333},  //  2 red
    {0xCCCC, 0x3333, 0x3333},  //  3 tomato
    {0xD1D1, 0x0000, 0x1616},  //  4 brick red
    {0x9999, 0x0000, 0x0000},  //  5 dark red
    {0xFFFF, 0xFFFF, 0xE0E0},  //  6 cream
    {0xFFFF, 0xFFFF, 0x9999},  //  7 lemon
    {0xFFFF, 0xFFFF, 0x0000},  //  8 yellow
    {0xDADA, 0xA5A5, 0x2020},  //  9 goldenrod
    {0xFFFF, 0xD3D3, 0x9696},  // 10 peach
    {0xFFFF, 0x9999, 0x0000},  // 11 butterscotch
    {0xFFFF, 0x7F7F, 0x0000},  // 12 orange
    {0xFFFF, 0x6666, 0x0000},  // 13 dark orange
    {0xCDCD, 0x6666, 0x0000},  // 14 pumpkin
    {0xCCCC, 0xFFFF, 0xCCCC},  // 15 light green
    {0x9898, 0xDEDE, 0xDEDE},  // 16 pale green
    {0x6666, 0xCCCC, 0x6666},  // 17 green
    {0x0000, 0x9999, 0x9999},  // 18 teal
    {0x0000, 0x8B8B, 0x4545},  // 19 hunter green
    {0x2F2F, 0x4F4F, 0x2F2F},  // 20 dark green
    {0xB0B0, 0xE2E2, 0xFFFF},  // 21 sky blue
    {0x6363, 0xB8B8, 0xFFFF},  // 22 steel blue
    {0x6666, 0x9999, 0xFFFF},  // 23 azure
    {0x4141, 0x6969, 0xE1E1},  // 24 royal blue
    {0x0000, 0x0000, 0xFFFF},  // 25 blue
    {0x0000, 0x0000, 0x9999},  // 26 dark blue
    {0x2727, 0x4040, 0x8B8B},  // 27 cobalt
    {0xE6E6, 0xE4E4, 0xEEEE},  // 28 blue zircon
    {0xCCCC, 0xCCCC, 0xFFFF},  // 29 tanzanite
    {0x8484, 0x7070, 0xFFFF},  // 30 cornflower
    {0x6666, 0x3333, 0xCCCC},  // 31 midnight blue
    {0x4848, 0x3D3D, 0x8B8B},  // 32 indigo
    {0xFFFF, 0xE1E1, 0xFFFF},  // 33 thistle
    {0xEEEE, 0xAEAE, 0xEEEE},  // 34 lavender
    {0xCCCC, 0x0000, 0xFFFF},  // 35 violet
    {0x9999, 0x0000, 0x9999},  // 36 pansy
    {0x8B8B, 0x4747, 0x8989},  // 37 plum
    {0x6666, 0x0000, 0x6666},  // 38 dark purple
    {0xCDCD, 0xC8C8, 0xB1B1},  // 39 taupe
    {0xFFFF, 0xE4E4, 0xC4C4},  // 40 bisque
    {0xFFFF, 0xFFFF, 0xFFFF},  // 41 white
    {0xDADA, 0xDADA, 0xDADA},  // 42 light gray
    {0xC0C0, 0xC0C0, 0xC0C0},  // 43 gray
    {0x8080, 0x8080, 0x8080},  // 44 dark gray
    {0x6363, 0x6363, 0x6363},  // 45 graphite
    {0x0000, 0x0000, 0x0000},  // 46 black
};


void GXColor::InitializeColors()
{
    OSInitSelectionColors();
    for (EColor i = 0; i < kNumStandardColors; ++i)
    {
        gStandardColors[i] = TableColor(i);
        gStandardColorNameIDs[i] = QLBResourceStrings::GetStringIndexByKey(kStandardColorNameKeys[i]);
    }
    for (int i = 0; i < kNumColorFamilies * kNumColorsPerFamily; ++i)
        gDefaultNewColumnColor[i] = gStandardColors[kFamilyColors[i]];
    for (int i = 0; i < kNumSingleColumnColors; ++i)
        gDefaultNewSingleColumnColor[i] = gStandardColors[kSingleColumnColors[i]];

    const SColor dark = GetStandardColorWithSub(kColorDarkSelection, kColorBlack);
    if (dark.eColor == kColorDarkSelection)
        gDarkSelectColor = dark;
    const SColor light = GetStandardColorWithSub(kColorLightSelection, kColorBlack);
    if (light.eColor == kColorLightSelection)
        gLightSelectColor = light;
}

void GXColor::OSInitSelectionColors()
{
    gLightSelectColor = SColor(0xF7F7, 0xF7F7, 0xF7F7);
    gDarkSelectColor = SColor(0xF0F0, 0xF0F0, 0xF0F0);
}

SColor GXColor::GetStandardColor(EColor color)
{
    GSTD_ASSERT(color >= 0 && color < kNumStandardColors);
    if (color < 0 || color >= kNumStandardColors)
        return SColor();
    return gStandardColors[color];
}

std::uint64_t GXColor::GetStandardColorStringID(EColor color)
{
    if (color == kColorTransparent)
        return QLBResourceStrings::GetStringIndexByKey(L"IDSX_TRANSPARENT");
    if (color == kColorCustom)
        return QLBResourceStrings::GetStringIndexByKey(L"IDSX_CUSTOM");
    const bool known = color >= 0 && color < kNumStandardColors;
    GSTD_ASSERT(known);
    return known ? gStandardColorNameIDs[color] : QLBResourceStrings::kNotFoundIndex;
}

cppstring GXColor::GetStandardColorName(EColor color)
{
    GSTD_ASSERT(color >= kColorCustom && color < kNumStandardColors);
    if (color < kColorCustom || color >= kNumStandardColors)
        return cppstring();
    return QLBResourceStrings::GetStringByIndex(GetStandardColorStringID(color));
}

bool GXColor::OSSupportsThisColor(EColor color, bool* isTableEntry)
{
    *isTableEntry = true;
    if (color >= kColorCustom && color < kNumStandardColors)
    {
        if (color == kColorCustom)
            *isTableEntry = false;
        return true;
    }
    if (color == kColorDarkSelection || color == kColorLightSelection || color == kColorWindowBackground)
    {
        *isTableEntry = false;
        return true;
    }
    return false;
}

SColor GXColor::GetStandardColorWithSub(EColor color, EColor substitute)
{
    SColor result = TableColor(kColorBlack);
    bool isTableEntry = true;
    EColor chosen = kColorBlack;
    bool found = false;
    if (OSSupportsThisColor(color, &isTableEntry))
    {
        chosen = color;
        found = true;
    }
    else if (OSSupportsThisColor(substitute, &isTableEntry))
    {
        chosen = substitute;
        found = true;
    }
    if (found)
    {
        if (isTableEntry)
            result = TableColor(chosen);
        else
            result.eColor = chosen;
    }
    return result;
}

// Colours read from text carry 16-bit components: compare them with the table as they are, so a
// colour matches only the entry it really is.
EColor GXColor::GetEColorForColor(const SColor& color)
{
    for (EColor i = 0; i < kNumStandardColors; ++i)
    {
        const SStandardRGB& entry = kStandardColorRGB[i];
        if (entry.red == color.red && entry.green == color.green && entry.blue == color.blue)
            return i;
    }
    return kNoStandardColor;
}

EColor GXColor::GetEColorForRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // Widening by 257 repeats the byte: 0xAB becomes 0xABAB.
    return GetEColorForColor(SColor(static_cast<unsigned short>(red * 257), static_cast<unsigned short>(green * 257),
                                    static_cast<unsigned short>(blue * 257)));
}

SColor GXColor::RGBToSColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return SColor(static_cast<unsigned short>((red & 0xF8) * 256), static_cast<unsigned short>((green & 0xF8) * 256),
                  static_cast<unsigned short>((blue & 0xF8) * 256));
}

SColor GXColor::GetDefaultNewColumnColor(std::uint64_t dataSetNumber, std::uint64_t columnNumber)
{
    if (columnNumber == 0)
        return gStandardColors[kColorBlack];
    if (GBasePreferences::ColorFamilySame())
        return gDefaultNewColumnColor[(dataSetNumber & 3) * kNumColorsPerFamily + (columnNumber - 1) % kNumColorsPerFamily];
    return GetDefaultNewSingleColumnColor(dataSetNumber);
}

SColor GXColor::GetDefaultNewSingleColumnColor(std::uint64_t number)
{
    return gDefaultNewSingleColumnColor[number % kNumSingleColumnColors];
}

EColor GXColor::GetTickColor(int index)
{
    GSTD_ASSERT(index >= 0 && index < kNumTickColors);
    if (index < 0 || index >= kNumTickColors)
        return kColorBlack;
    return gTickColors[index];
}
