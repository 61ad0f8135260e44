#include <gtest/gtest.h>

#include <sstream>

#include "fileio/GFileIO.h"
#include "gx/GDrawing.h"
#include "gx/GFontSpec.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InFontSpecTest
{
namespace
{
GFontSpec ReadFont(const std::wstring& text, GFontSpec start = GFontSpec())
{
    std::wistringstream stream(text);
    GFileIO io(&stream, 0, L"font");
    EXPECT_EQ(io.GetNextTag(), kTagFont);
    start.ReadFromFile(&io);
    return start;
}

std::wstring WriteFont(const GFontSpec& font)
{
    std::wostringstream out;
    font.WriteToXMBLStream(&out);
    return out.str();
}

TEST(FontSpec, StartsAsTheDefaultFont)
{
    const GFontSpec font;
    EXPECT_EQ(font.GetFontSize(), 12);
    EXPECT_EQ(font.GetFontJustification(), kTextJustifyLeft);
    EXPECT_EQ(font.GetFontVerticalJustification(), kTextVerticalJustifyDefault);
    EXPECT_EQ(font.GetFontStyles(), SFontStyles());
    EXPECT_EQ(font.GetFontFamily(), 3);
    EXPECT_EQ(font.GetFontColor(), SColor(0, 0, 0));
    EXPECT_EQ(font.GetFontName(), L"DejaVu Sans");
    EXPECT_EQ(font.GetOSFontRef(), 0u);
    EXPECT_EQ(font.GetFontRotation(), 0.0);
    EXPECT_FALSE(font.IsHorizontalFlip());

    EXPECT_EQ(GDrawing::GetDefaultFontSpec(true)->GetFontFamily(), 1);
    EXPECT_EQ(GDrawing::GetDefaultControlFontSpec(false)->GetFontSize(), 8);
    EXPECT_EQ(GDrawing::JustificationFromText(L"center"), kTextJustifyCenter);
    EXPECT_EQ(GDrawing::JustificationFromText(L"right"), kTextJustifyRight);
    EXPECT_EQ(GDrawing::JustificationFromText(L"Center"), kTextJustifyLeft);
}

TEST(FontSpec, TestsNamesAndKeepsColourAlphaAndCode)
{
    GFontSpec font;
    font.SetFontName(L"");
    EXPECT_EQ(font.GetFontName(), L"");
    font.SetFontName(L"DejaVu Serif");
    EXPECT_EQ(font.GetFontName(), L"DejaVu Serif");
    // Names of other systems are kept as stored; drawing substitutes an installed family.
    font.SetFontName(L"Helvetica");
    EXPECT_EQ(font.GetFontName(), L"Helvetica");
    font.SetFontName(L"No Such Font Family 42");
    EXPECT_EQ(font.GetFontName(), L"DejaVu Sans");

    SColor odd(1, 2, 3);
    odd.alpha = 0;
    odd.eColor = -3;
    font.SetFontColor(odd);
    EXPECT_EQ(font.GetFontColor(), SColor(1, 2, 3));
    EXPECT_EQ(font.GetFontColor().alpha, 0xFFFF);
    EXPECT_EQ(font.GetFontColor().eColor, 0);

    // A copy keeps even a name that would not pass the test.
    GFontSpec copy(font);
    EXPECT_EQ(copy, font);
}

TEST(FontSpec, ComparesEveryKeptField)
{
    const GFontSpec base;
    using Change = void (*)(GFontSpec&);
    const Change changes[] = {
        [](GFontSpec& f) { f.SetFontSize(13); },
        [](GFontSpec& f) { f.SetFontJustification(kTextJustifyRight); },
        [](GFontSpec& f) { f.SetFontVerticalJustification(kTextVerticalJustifyCenter); },
        [](GFontSpec& f) { f.SetFontFamily(1); },
        [](GFontSpec& f) { f.SetFontName(L"DejaVu Serif"); },
        [](GFontSpec& f) { f.SetFontColor(SColor(0, 1, 0)); },
        [](GFontSpec& f)
        {
            SFontStyles s;
            s.condensed = true;
            f.SetFontStyles(s);
        },
        [](GFontSpec& f) { f.SetOSFontRef(1); },
        [](GFontSpec& f) { f.SetFontRotation(1e-12); },
        [](GFontSpec& f) { f.SetHorizontalFlip(true); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i)
    {
        GFontSpec changed = base;
        EXPECT_EQ(changed, base);
        changes[i](changed);
        EXPECT_NE(changed, base) << i;
    }
}

TEST(FontSpec, ListsSizesAndHtmlTags)
{
    EXPECT_EQ(GFontSpec::GetFontSizeIndex(13), -1);
    EXPECT_EQ(GFontSpec::GetFontSizeIndex(72), 15);
    EXPECT_EQ(GFontSpec::GetFontSizeIndex(8), 0);
    EXPECT_EQ(GFontSpec::GetFontSizeByIndex(13), 36);

    GFontSpec font;
    EXPECT_TRUE(font.GetHTMLTagPairs().empty());
    SFontStyles styles;
    styles.bold = true;
    styles.underline = true;
    styles.shadow = true;
    font.SetFontStyles(styles);
    const auto pairs = font.GetHTMLTagPairs();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].first, L"<b>");
    EXPECT_EQ(pairs[0].second, L"</b>");
    EXPECT_EQ(pairs[1].first, L"<u>");
    EXPECT_EQ(pairs[1].second, L"</u>");
}

TEST(FontSpec, WritesTheFontBlockAndReadsItBack)
{
    GFontSpec font;
    font.SetFontSize(18);
    font.SetFontJustification(kTextJustifyCenter);
    font.SetFontVerticalJustification(kTextVerticalJustifyCenter);
    SFontStyles styles;
    styles.bold = true;
    styles.outline = true;
    font.SetFontStyles(styles);
    font.SetFontFamily(1);
    font.SetFontColor(SColor(0xFFFF, 0, 0x3333));
    font.SetFontName(L"DejaVu Serif");
    font.SetFontRotation(90);
    font.SetOSFontRef(7);
    font.SetHorizontalFlip(true);

    const std::wstring text = WriteFont(font);
    const std::wstring expectedStart = L"<Font>\n  <Size> 18 </Size>\n  <Justification> 1 </Justification>\n"
                                       L"  <VerticalJustification> 1 </VerticalJustification>\n"
                                       L"  <Styles> 1 0 0 1 0 0 </Styles>\n  <Family> 1 </Family>\n  <Color>";
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    EXPECT_NE(text.find(L"<Name>DejaVu Serif</Name>\n  <Rotation>90</Rotation>\n</Font>\n"), std::wstring::npos)
        << text;

    GFontSpec back = ReadFont(text);
    // The platform reference and the flip are not stored: they keep the receiver's values.
    EXPECT_EQ(back.GetOSFontRef(), 0u);
    EXPECT_FALSE(back.IsHorizontalFlip());
    back.SetOSFontRef(7);
    back.SetHorizontalFlip(true);
    EXPECT_EQ(back, font);

    GFontSpec missing = font;
    missing.SetFontName(L"Not Installed Anywhere");  // falls back when set
    std::wstring stored = text;
    stored.replace(stored.find(L"DejaVu Serif"), 12, L"Not Installed Anywhere");
    EXPECT_EQ(ReadFont(stored).GetFontName(), L"DejaVu Sans");
}

TEST(FontSpec, ReadsTagsInAnyOrderAndSkipsOthers)
{
    const GFontSpec read = ReadFont(L"<Font><Rotation>12.5</Rotation><Unknown>x<Size>99</Size></Unknown>"
                                    L"<Styles>1 0 1 0 0 0</Styles><Size> 20 </Size></Font><Size>30</Size>");
    EXPECT_EQ(read.GetFontSize(), 20);
    EXPECT_DOUBLE_EQ(read.GetFontRotation(), 12.5);
    EXPECT_TRUE(read.GetFontStyles().bold);
    EXPECT_FALSE(read.GetFontStyles().italic);
    EXPECT_TRUE(read.GetFontStyles().underline);
    EXPECT_EQ(read.GetFontJustification(), GFontSpec().GetFontJustification());

    const GFontSpec partial = ReadFont(L"<Font><Styles>1 x 1 1 1 1</Styles></Font>");
    EXPECT_TRUE(partial.GetFontStyles().bold);
    EXPECT_FALSE(partial.GetFontStyles().underline);
    EXPECT_FALSE(partial.GetFontStyles().condensed);

    // A block cut short ends at the end of the input.
    const GFontSpec cut = ReadFont(L"<Font><Size>14</Size>");
    EXPECT_EQ(cut.GetFontSize(), 14);
}
}  // namespace
}  // namespace InFontSpecTest
