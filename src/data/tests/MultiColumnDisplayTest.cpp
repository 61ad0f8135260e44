#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BasePreferences.h"
#include "data/GColumn.h"
#include "data/GQLBData.h"
#include "data/GXDrawing_Text.h"
#include "gx/GXColor.h"
#include "gx/GXDrawing.h"
#include "gx/GXStTextPen.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InMultiColumnDisplayTest
{
namespace
{
GFontSpec DejaVu12()
{
    GFontSpec font;
    font.SetFontName(L"DejaVu Sans");
    font.SetFontSize(12);
    return font;
}

std::unique_ptr<GColumn> MakeColumn(const cppstring& name, const cppstring& shortName, const cppstring& units,
                                    const SColor& color)
{
    auto column = std::make_unique<GColumn>(nullptr);
    column->SetName(name);
    column->SetShortName(shortName);
    column->SetUnits(units);
    column->SetColor(color);
    return column;
}

std::vector<cppstring> Texts(const std::vector<SDisplayString>& pieces)
{
    std::vector<cppstring> texts;
    for (const SDisplayString& piece : pieces)
        texts.push_back(piece.text);
    return texts;
}

class MultiColumnDisplayTest : public ::testing::Test
{
protected:
    GraphoniTest::BasePreferencesScope preferences;
    GXDrawingContext context;
    GFontSpec font = DejaVu12();

    double Width(const std::vector<cppstring>& texts)
    {
        GXStTextPen pen(&context, &font);
        double total = 0.0;
        for (const cppstring& text : texts)
            total += text.empty() ? 0.0 : pen.OSGetDrawAtPointExtent(text).x;
        return total;
    }
    std::vector<SDisplayString> Generate(const std::vector<unsigned long>& ids, double maxWidth)
    {
        return GXDrawingText::XGenerateMultiColumnDisplayStrings(&context, ids, maxWidth, &font);
    }
};

const SColor kRed(0xFFFF, 0, 0);
const SColor kGreen(0, 0xFFFF, 0);
const SColor kBlue(0, 0, 0xFFFF);
}  // namespace

TEST_F(MultiColumnDisplayTest, LikeColumnsShareOneBlackPieceAtTheLaterPlace)
{
    auto time1 = MakeColumn(L"Time", L"t", L"s", kRed);
    auto position = MakeColumn(L"Position", L"x", L"m", kGreen);
    auto time2 = MakeColumn(L"Time", L"t", L"s", kBlue);
    const std::vector<SDisplayString> pieces =
        Generate({time1->GetID(), position->GetID(), 999999UL, time2->GetID()}, 1.0e6);

    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].text, position->GetNameWithUnits() + L"   ");
    EXPECT_EQ(pieces[0].colour, kGreen);
    EXPECT_EQ(pieces[1].text, time2->GetNameWithUnits());
    EXPECT_EQ(pieces[1].colour, GXColor::GetStandardColor(kColorBlack));
    EXPECT_GT(pieces[1].extent.x, 0.0);
    EXPECT_DOUBLE_EQ(GXDrawingText::XTotalDisplayStringsExtents(pieces).x, pieces[0].extent.x + pieces[1].extent.x);
}

TEST_F(MultiColumnDisplayTest, DifferentUnitsKeepTheirOwnPiecesAndColours)
{
    auto celsius = MakeColumn(L"Temperature", L"T", L"C", kRed);
    auto kelvin = MakeColumn(L"Temperature", L"T", L"K", kBlue);
    const std::vector<SDisplayString> pieces = Generate({celsius->GetID(), kelvin->GetID()}, 1.0e6);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].colour, kRed);
    EXPECT_EQ(pieces[1].colour, kBlue);
    EXPECT_EQ(Texts(pieces), (std::vector<cppstring>{L"Temperature (C)   ", L"Temperature (K)"}));
}

TEST_F(MultiColumnDisplayTest, ShortensLevelByLevelUntilTheLabelFits)
{
    auto force = MakeColumn(L"Force", L"Fo", L"newtons per metre", kRed);
    auto pressure = MakeColumn(L"Pressure", L"Pr", L"kilopascals", kGreen);
    GQLBData model(kFunctionModelType, nullptr);
    model.SetName(L"Fit");
    model.SetShortName(L"Mo");
    const std::vector<unsigned long> ids{force->GetID(), pressure->GetID(), model.GetID()};
    const cppstring space = QLBResourceStrings::StringValueForKey(L"IDSX_SPACE");

    const std::vector<std::vector<cppstring>> levels{
        {L"Force (newtons per metre)   ", L"Pressure (kilopascals)   ", L"Fit"},
        {L"Fo (newtons per metre)" + space, L"Pr (kilopascals)" + space, L"Fit"},
        {L"Force  ", L"Pressure  ", L"Fit"},
        {L"Fo" + space, L"Pr" + space, L"Mo"},
        {L"F" + space, L"P" + space, L"M"},
        {L"F", L"P", L"M"},
    };
    for (std::size_t level = 0; level < levels.size(); ++level)
    {
        // Each level must be narrower than the ones before for the width to select it.
        if (level > 0)
        {
            ASSERT_LT(Width(levels[level]), Width(levels[level - 1])) << level;
        }
        const std::vector<SDisplayString> pieces = Generate(ids, Width(levels[level]));
        EXPECT_EQ(Texts(pieces), levels[level]) << "level " << level;
    }
}

TEST_F(MultiColumnDisplayTest, EllipsisMovesTowardsTheFrontThenNothingFits)
{
    auto force = MakeColumn(L"Force", L"Fo", L"N", kRed);
    auto pressure = MakeColumn(L"Pressure", L"Pr", L"kPa", kGreen);
    auto light = MakeColumn(L"Light", L"Li", L"lx", kBlue);
    const std::vector<unsigned long> ids{force->GetID(), pressure->GetID(), light->GetID()};
    const cppstring ellipsis = QLBResourceStrings::StringValueForKey(L"IDSX_ELLIPSIS");
    const cppstring blank = QLBResourceStrings::StringValueForKey(L"IDSX_BLANK");

    struct Case
    {
        std::vector<cppstring> expected;
    };
    const std::vector<Case> cases{
        {{L"F", ellipsis, blank}},
        {{ellipsis, blank, blank}},
    };
    for (const Case& c : cases)
    {
        const double width = Width(c.expected);
        ASSERT_LT(width, Width({L"F", L"P", L"L"}));
        const std::vector<SDisplayString> pieces = Generate(ids, width);
        EXPECT_EQ(Texts(pieces), c.expected);
        ASSERT_EQ(pieces.size(), 3u);
        EXPECT_EQ(pieces[2].extent.x, 0.0);
        EXPECT_EQ(pieces[2].extent.y, 0.0);
    }
    EXPECT_TRUE(Generate(ids, Width({ellipsis}) - 0.001).empty());
}

TEST_F(MultiColumnDisplayTest, EmptyInputOrNegativeWidthGiveNothing)
{
    EXPECT_TRUE(Generate({}, 100.0).empty());
    EXPECT_TRUE(Generate({}, -1.0).empty());
    auto force = MakeColumn(L"Force", L"Fo", L"N", kRed);
    EXPECT_TRUE(Generate({force->GetID()}, -1.0).empty());
    const SRealPoint none = GXDrawingText::XTotalDisplayStringsExtents({});
    EXPECT_EQ(none.x, 0.0);
    EXPECT_EQ(none.y, 0.0);
}

TEST(MultiColumnTotalExtents, SumsWidthsAndTakesTheTallest)
{
    SDisplayString a;
    a.extent = SRealPoint(1.5, 0.25);
    SDisplayString b;
    b.extent = SRealPoint(2.0, 0.5);
    const SRealPoint total = GXDrawingText::XTotalDisplayStringsExtents({a, b, a});
    EXPECT_DOUBLE_EQ(total.x, 5.0);
    EXPECT_DOUBLE_EQ(total.y, 0.5);
}
}  // namespace InMultiColumnDisplayTest
