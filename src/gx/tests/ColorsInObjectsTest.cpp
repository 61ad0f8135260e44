#include <gtest/gtest.h>

#include "fileio/GFileIO.h"
#include "gx/GFileIO_Colors.h"
#include "gx/SColor.h"
#include "objects/GStdObject.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColorsInObjectsTest
{
// A colour as the lower layers handle it: the tag files' text form (written and read by the drawing
// toolkit) and the objects' change-reporting setter.
TEST(ColorsInObjects, ColoursReadBackThroughTheirTextForm)
{
    EXPECT_EQ(GFileIOColors::ConvertSColorToString(SColor(0x1234, 0xab, 0)), L"0x1234 0xab 0x0| 0xffff 0x0");
    for (const SColor& color : {SColor(0, 0, 0), SColor(0xFFFF, 0x8000, 0x0001), SColor(0x00CC, 0x0033, 0xFFFF)})
    {
        const SColor back = GFileIOColors::ConvertStringToSColor(GFileIOColors::ConvertSColorToString(color));
        EXPECT_EQ(back.red, color.red);
        EXPECT_EQ(back.green, color.green);
        EXPECT_EQ(back.blue, color.blue);
    }
}

// The objects' change-reporting setter with a colour: equal colours are no change.
TEST(ColorsInObjects, ChangeReportingSetterComparesColours)
{
    const struct
    {
        SColor before, after;
        bool changed;
    } cases[] = {
        {SColor(1, 2, 3), SColor(1, 2, 3), false},
        {SColor(1, 2, 3), SColor(1, 2, 4), true},
    };
    for (const auto& c : cases)
    {
        SColor member = c.before;
        EXPECT_EQ(GStdObject::SetMember(c.after, &member), c.changed);
        EXPECT_TRUE(member == c.after);
    }
}
}  // namespace InColorsInObjectsTest
