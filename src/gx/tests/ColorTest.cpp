#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gx/GXColor.h"
#include "gx/SColor.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColorTest
{
namespace
{
SColor Read(const std::wstring& text, std::wistream** state = nullptr)
{
    static std::wistringstream stream;
    stream.clear();
    stream.str(text);
    SColor color(1, 2, 3);
    color.alpha = 4;
    color.eColor = 5;
    stream >> color;
    if (state)
        *state = &stream;
    return color;
}

std::wstring Write(const SColor& color)
{
    std::wostringstream stream;
    stream << color << 255;
    return stream.str();
}

SColor Make(unsigned short r, unsigned short g, unsigned short b, unsigned short a, EColor number)
{
    SColor color(r, g, b);
    color.alpha = a;
    color.eColor = number;
    return color;
}

TEST(Color, ConstructsOpaqueAndComparesRedGreenBlueOnly)
{
    const SColor black;
    EXPECT_EQ(black.red, 0);
    EXPECT_EQ(black.alpha, 0xFFFF);
    EXPECT_EQ(black.eColor, 0);
    const SColor made(1, 2, 3);
    EXPECT_EQ(made.alpha, 0xFFFF);
    EXPECT_EQ(made.eColor, 0);

    EXPECT_TRUE(black == SColor(0, 0, 0));
    EXPECT_TRUE(black == Make(0, 0, 0, 0x1234, 17));
    EXPECT_FALSE(black != Make(0, 0, 0, 0, -1));
    EXPECT_TRUE(SColor(1, 2, 3) != SColor(1, 2, 4));
    EXPECT_TRUE(SColor(1, 2, 3) != SColor(0, 2, 3));
    EXPECT_FALSE(SColor(1, 2, 3) == SColor(1, 9, 3));
}

TEST(Color, GivesFractionsAndTheHtmlForm)
{
    const SColor color = Make(0xFFFF, 0, 0x8080, 0x7FFF, 0);
    EXPECT_FLOAT_EQ(color.GetRPercent(), 1.0f);
    EXPECT_FLOAT_EQ(color.GetGPercent(), 0.0f);
    EXPECT_FLOAT_EQ(color.GetBPercent(), 32896.0f / 65535.0f);
    EXPECT_FLOAT_EQ(color.GetAPercent(), 32767.0f / 65535.0f);

    EXPECT_EQ(SColor(65535, 32896, 255).GetHTMLColor(), L"#ff8000");
    EXPECT_EQ(SColor(0x7FFF, 0x00FF, 0x8080).GetHTMLColor(), L"#7f0080");
    EXPECT_EQ(SColor(0x1234, 0xABCD, 0xFFFE).GetHTMLColor(), L"#12abfe");
}

TEST(Color, WritesTheStoredTextForm)
{
    EXPECT_EQ(Write(Make(0xFFFF, 0, 0, 0xFFFF, 2)), L"0xffff 0x0 0x0| 0xffff 0x2255");
    EXPECT_EQ(Write(Make(0x12, 0xabcd, 0x100, 0, -1)), L"0x12 0xabcd 0x100| 0x0 0xffffffff255");
}

TEST(Color, ReadsThreeWordsAndLooksUpTheStandardColour)
{
    std::wistream* state = nullptr;
    const SColor red = Read(L"0xffff 0x0 0x3333", &state);
    EXPECT_EQ(red, SColor(0xFFFF, 0, 0x3333));
    EXPECT_EQ(red.alpha, 0xFFFF);
    EXPECT_EQ(red.eColor, 2);
    // The scan for a bar reads past the end.
    EXPECT_TRUE(state->fail());

    // Any base the C library detects; fields are cut to 16 bits.
    const SColor mixed = Read(L"  65535\t0377\n0x1ffff  ");
    EXPECT_EQ(mixed.red, 0xFFFF);
    EXPECT_EQ(mixed.green, 0xFF);
    EXPECT_EQ(mixed.blue, 0xFFFF);
    // The look-up compares whole 16-bit components: a green of 00ff is not white's ffff.
    EXPECT_EQ(mixed.eColor, GXColor::kNoStandardColor);

    const SColor custom = Read(L"0x1234 0x5678 0x9abc");
    EXPECT_EQ(custom.eColor, GXColor::kNoStandardColor);

    const SColor empty = Read(L"");
    EXPECT_EQ(empty, SColor(0, 0, 0));
    EXPECT_EQ(empty.alpha, 0xFFFF);
    EXPECT_EQ(empty.eColor, 46);  // black

    const SColor garbage = Read(L"red green blue");
    EXPECT_EQ(garbage, SColor(0, 0, 0));
}

TEST(Color, ReadsAlphaAndNumberAfterAFreeStandingBar)
{
    const SColor color = Read(L"0xcccc 0x0 0xffff | 0x8000 0x23");
    EXPECT_EQ(color, SColor(0xCCCC, 0, 0xFFFF));
    EXPECT_EQ(color.alpha, 0x8000);
    EXPECT_EQ(color.eColor, 35);

    // A number that was stored but names no entry of the table counts as none and is looked up;
    // -1 written as ffffffff is such a number.
    const SColor none = Read(L"0xcccc 0x0 0xffff | 0xffff 0xffffffff");
    EXPECT_EQ(none.eColor, 35);
    const SColor past = Read(L"0x1 0x2 0x3 | 0xffff 0x2f");
    EXPECT_EQ(past.eColor, GXColor::kNoStandardColor);
    const SColor last = Read(L"0x1 0x2 0x3 | 0xffff 0x2e");
    EXPECT_EQ(last.eColor, 46);
    const SColor wide = Read(L"0x1 0x2 0x3 | 0x1fffe 0x10005");
    EXPECT_EQ(wide.alpha, 0xFFFE);
    EXPECT_EQ(wide.eColor, 5);

    // What follows the number stays in the stream.
    std::wistringstream stream(L"0x1 0x2 0x3 | 0x4 0x5,next");
    SColor read;
    stream >> read;
    EXPECT_EQ(read.eColor, 5);
    std::wstring rest;
    stream >> rest;
    EXPECT_EQ(rest, L",next");
}

TEST(Color, ReadsBackWhatItWrites)
{
    // The bar travels inside the blue word, so alpha and the number come from the table.
    const SColor written = Make(0xFFFF, 0x7F7F, 0, 0x1234, 9);
    std::wstringstream stream;
    stream << written;
    SColor read;
    stream >> read;
    EXPECT_EQ(read, written);
    EXPECT_EQ(read.alpha, 0xFFFF);
    EXPECT_EQ(read.eColor, 12);  // orange

    for (int i = 0; i < GXColor::kNumStandardColors; ++i)
    {
        const auto& rgb = GXColor::kStandardColorRGB[i];
        std::wstringstream text;
        text << Make(rgb.red, rgb.green, rgb.blue, 0xFFFF, -1);
        SColor back;
        text >> back;
        EXPECT_EQ(back, SColor(rgb.red, rgb.green, rgb.blue));
        EXPECT_EQ(back.eColor, i);
    }
}

TEST(Color, MatchesAStandardColourOnlyWhenAllSixteenBitsAgree)
{
    // Colours with one byte of a standard colour's components are not that colour.
    const std::wstring notStandard[] = {L"0xff 0xff 0xff", L"0xff00 0xff00 0xff00", L"0xffff 0xcccc 0xcccd",
                                        L"0x00ff 0x0 0x0033", L"0x7f 0x7f7f 0x7f7f"};
    for (const std::wstring& text : notStandard)
        EXPECT_EQ(Read(text).eColor, GXColor::kNoStandardColor) << text;
    EXPECT_EQ(Read(L"0xffff 0xcccc 0xcccc").eColor, 0);
    EXPECT_EQ(Read(L"0xffff 0xffff 0xffff").eColor, 41);
    EXPECT_EQ(Read(L"0xdada 0xa5a5 0x2020").eColor, 9);
    // The colour object look-up agrees with the text reader.
    EXPECT_EQ(GXColor::GetEColorForColor(SColor(0x6363, 0xB8B8, 0xFFFF)), 22);
    EXPECT_EQ(GXColor::GetEColorForColor(SColor(0x63, 0xB8, 0xFF)), GXColor::kNoStandardColor);
}

TEST(Color, FindsTheFirstStandardColourForEightBitValues)
{
    EXPECT_EQ(GXColor::GetEColorForRGB(0xFF, 0xCC, 0xCC), 0);
    EXPECT_EQ(GXColor::GetEColorForRGB(0xFF, 0x00, 0x33), 2);
    EXPECT_EQ(GXColor::GetEColorForRGB(0x00, 0x00, 0x00), 46);
    EXPECT_EQ(GXColor::GetEColorForRGB(0xFF, 0xFF, 0xFF), 41);
    EXPECT_EQ(GXColor::GetEColorForRGB(0xFF, 0x00, 0x34), -1);
    EXPECT_EQ(GXColor::GetEColorForRGB(1, 2, 3), -1);
}
}  // namespace
}  // namespace InColorTest
