#include <gtest/gtest.h>

#include "BasePreferences.h"
#include "gx/GXColor.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColorTableTest
{
namespace
{
class ColorTable : public ::testing::Test
{
protected:
    void SetUp() override { GXColor::InitializeColors(); }
};

void ExpectColor(const SColor& c, unsigned short r, unsigned short g, unsigned short b, EColor code)
{
    EXPECT_EQ(c.red, r);
    EXPECT_EQ(c.green, g);
    EXPECT_EQ(c.blue, b);
    EXPECT_EQ(c.alpha, 0xFFFF);
    EXPECT_EQ(c.eColor, code);
}

TEST_F(ColorTable, FillsTheStandardColoursAndTheirNames)
{
    ExpectColor(GXColor::GetStandardColor(0), 0xFFFF, 0xCCCC, 0xCCCC, 0);
    ExpectColor(GXColor::GetStandardColor(12), 0xFFFF, 0x7F7F, 0, 0);
    ExpectColor(GXColor::GetStandardColor(46), 0, 0, 0, 0);
    EXPECT_EQ(GXColor::GetStandardColorName(2), L"Red");
    EXPECT_EQ(GXColor::GetStandardColorName(46), L"Black");
    EXPECT_EQ(GXColor::GetStandardColorName(-1), QLBResourceStrings::StringValueForKey(L"IDSX_CUSTOM"));
    EXPECT_EQ(GXColor::GetStandardColorStringID(-2), QLBResourceStrings::GetStringIndexByKey(L"IDSX_TRANSPARENT"));
    // Colour pop-ups walk the names by index: pink to black, then custom and transparent.
    const auto first = GXColor::GetStandardColorStringID(0);
    for (EColor i = 0; i < GXColor::kNumStandardColors; ++i)
        EXPECT_EQ(GXColor::GetStandardColorStringID(i), first + i);
    EXPECT_EQ(GXColor::GetStandardColorStringID(-1), first + 47);
    EXPECT_EQ(GXColor::GetStandardColorStringID(-2), first + 48);
}

TEST_F(ColorTable, SubstitutesWhatThePlatformCannotShow)
{
    struct Case
    {
        EColor color, substitute;
        SColor expected;
        EColor code;
    };
    const Case cases[] = {
        {-2, 41, SColor(0xFFFF, 0xFFFF, 0xFFFF), 0}, {-2, -2, SColor(0, 0, 0), 0}, {-1, 41, SColor(0, 0, 0), -1},
        {25, 41, SColor(0, 0, 0xFFFF), 0},           {-5, 2, SColor(0, 0, 0), -5}, {47, -9, SColor(0, 0, 0), 0},
        {-6, 2, SColor(0xFFFF, 0, 0x3333), 0},
    };
    for (const Case& c : cases)
    {
        const SColor result = GXColor::GetStandardColorWithSub(c.color, c.substitute);
        EXPECT_EQ(result, c.expected) << c.color << " " << c.substitute;
        EXPECT_EQ(result.eColor, c.code) << c.color << " " << c.substitute;
    }

    struct Support
    {
        EColor color;
        bool supported, tableEntry;
    };
    const Support support[] = {{0, true, true},    {46, true, true},    {-1, true, false}, {-3, true, false},
                               {-5, true, false},  {-2, false, true},   {47, false, true}, {-6, false, true}};
    for (const Support& s : support)
    {
        bool entry = false;
        EXPECT_EQ(GXColor::OSSupportsThisColor(s.color, &entry), s.supported) << s.color;
        EXPECT_EQ(entry, s.tableEntry) << s.color;
    }

    // On this platform the selection colours are the platform's, named by their codes.
    ExpectColor(GXColor::GetDarkSelectColor(), 0, 0, 0, -3);
    ExpectColor(GXColor::GetLightSelectColor(), 0, 0, 0, -4);
}

TEST_F(ColorTable, GivesDefaultColumnColoursByFamilyOrCycle)
{
    GraphoniTest::BasePreferencesScope prefs;  // puts the colour family back at the end

    prefs.SetColorFamilySame(true);
    EXPECT_EQ(GXColor::GetDefaultNewColumnColor(5, 7), GXColor::GetStandardColor(26));
    EXPECT_EQ(GXColor::GetDefaultNewColumnColor(0, 1), GXColor::GetStandardColor(2));
    EXPECT_EQ(GXColor::GetDefaultNewColumnColor(3, 5), GXColor::GetStandardColor(34));
    EXPECT_EQ(GXColor::GetDefaultNewColumnColor(4, 0), GXColor::GetStandardColor(46));
    prefs.SetColorFamilySame(false);
    EXPECT_EQ(GXColor::GetDefaultNewColumnColor(5, 7), GXColor::GetStandardColor(5));
    EXPECT_EQ(GXColor::GetDefaultNewColumnColor(6, 1), GXColor::GetStandardColor(20));
    EXPECT_EQ(GXColor::GetDefaultNewColumnColor(9, 0), GXColor::GetStandardColor(46));

    const EColor cycle[] = {2, 25, 19, 12, 35, 5, 20, 26, 14, 38, 1, 18, 23, 9, 37};
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(GXColor::GetDefaultNewSingleColumnColor(i), GXColor::GetStandardColor(cycle[i % 15])) << i;

    const EColor ticks[] = {-1, 46, 44, 42, 43, 41};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(GXColor::GetTickColor(i), ticks[i]);
}

TEST(ColorConversions, KeepsTheHighFiveBitsAndSoftens)
{
    ExpectColor(GXColor::RGBToSColor(255, 128, 7), 0xF800, 0x8000, 0, 0);
    ExpectColor(GXColor::RGBToSColor(0x0F, 0xF9, 0x10), 0x0800, 0xF800, 0x1000, 0);

    const std::pair<double, unsigned short> soften[] = {{50, 32767}, {100, 65535}, {0, 0}, {10, 6553}};
    for (const auto& [percent, alpha] : soften)
    {
        SColor color(1, 2, 3);
        color.OSSoften(percent);
        EXPECT_EQ(color.alpha, alpha) << percent;
        EXPECT_EQ(color, SColor(1, 2, 3));
    }
}

TEST(ColorTableDeathTest, RefusesNumbersOutsideTheTable)
{
    EXPECT_DEATH(GXColor::GetStandardColor(47), "");
    EXPECT_DEATH(GXColor::GetStandardColorName(-2), "");
}
}  // namespace
}  // namespace InColorTableTest
