#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "CellDumpFiles.h"
#include "data/GCell.h"
#include "text/GRealNumbers.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGCellTest
{
namespace
{
using GRealNumbers::kNaN;
using GRealNumbers::kInf;
using namespace CellDumpFiles;

GCell Number(double value, ECellState state = kCellValid)
{
    GCell cell;
    cell.SetValue(value);
    cell.SetState(state);
    return cell;
}

GCell Text(const cppstring& text, ECellState state = kCellValid, double value = 0.0)
{
    GCell cell;
    cell.SetValue(value);
    cell.SetText(text);
    cell.SetState(state);
    return cell;
}

bool SameCell(const GCell& a, const GCell& b)
{
    const bool sameNumber = a.GetValue() == b.GetValue() || (std::isnan(a.GetValue()) && std::isnan(b.GetValue()));
    return sameNumber && a.GetText() == b.GetText() && a.GetState() == b.GetState() && a.GetType() == b.GetType();
}
}  // namespace

TEST(Cell, FieldsFollowTheSetters)
{
    GCell cell;
    EXPECT_EQ(cell.GetValue(), 0.0);
    EXPECT_EQ(cell.GetText(), L"");
    EXPECT_EQ(cell.GetState(), kCellEmpty);
    EXPECT_EQ(cell.GetType(), kCellNumber);
    EXPECT_FALSE(cell.IsValid());

    cell.SetText(L"abc");
    EXPECT_EQ(cell.GetType(), kCellText);
    EXPECT_TRUE(cell.IsValid());
    EXPECT_EQ(cell.GetValue(), 0.0);  // the number stays

    cell.SetValue(2.5);
    EXPECT_EQ(cell.GetType(), kCellNumber);
    EXPECT_EQ(cell.GetText(), L"");  // the text goes

    cell.SetText(L"2.50");  // as a formatted text cached in a number cell
    cell.SetType(kCellNumber);
    cell.ClearCellCache();
    EXPECT_EQ(cell.GetText(), L"");
    GCell text = Text(L"keep");
    text.ClearCellCache();
    EXPECT_EQ(text.GetText(), L"keep");
}

TEST(Cell, ComparisonsOfTheSort)
{
    const GCell one = Number(1), two = Number(2), nan = Number(kNaN), struck = Number(0.5, kCellStruckOut);
    const GCell a = Text(L"a"), b = Text(L"b"), ab = Text(L"ab");
    const GCell empty1 = Number(1, kCellEmpty), emptyText = Text(L"z", kCellEmpty, 0.5), emptyNaN = Number(kNaN, kCellEmpty);
    const struct
    {
        const char* what;
        const GCell& left;
        const GCell& right;
        bool less;
        bool greater;
    } cases[] = {
        {"1 vs 2", one, two, true, false},
        {"2 vs 1", two, one, false, true},
        {"1 vs 1", one, one, false, false},
        {"struck out counts as filled", struck, one, true, false},
        {"number vs NaN", one, nan, true, false},
        {"NaN vs number", nan, one, false, true},
        {"NaN vs NaN", nan, nan, false, false},
        {"text vs number", a, one, true, false},
        {"number vs text", one, a, false, true},
        {"a vs b: texts reversed ascending", a, b, false, true},
        {"b vs a", b, a, true, false},
        {"a is a prefix of ab", ab, a, true, false},
        {"filled vs empty", two, empty1, true, true},
        {"empty vs filled", empty1, a, false, false},
        {"empty cells by number", emptyText, empty1, true, false},
        {"empty 1 vs empty 0.5", empty1, emptyText, false, true},
        {"empty NaN after empty numbers", empty1, emptyNaN, true, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.left < c.right, c.less) << c.what;
        EXPECT_EQ(c.left > c.right, c.greater) << c.what;
    }
}

// std::sort needs a strict weak order; with NaN among the numbers the comparisons once had none.
TEST(Cell, BothComparisonsAreStrictWeakOrders)
{
    std::vector<GCell> cells;
    for (const ECellState state : {kCellValid, kCellEmpty, kCellStruckOut})
    {
        for (const double x : {-kInf, -1.0, -0.0, 0.0, 1.0, kInf, kNaN, kNaN})
            cells.push_back(Number(x, state));
        for (const wchar_t* t : {L"", L"a", L"ab", L"b", L"\u00e9"})
            cells.push_back(Text(t, state, kNaN));
        cells.push_back(Text(L"a", state, 3.0));
    }
    for (const bool ascending : {true, false})
    {
        auto before = [ascending](const GCell& x, const GCell& y) { return ascending ? x < y : x > y; };
        auto equivalent = [&](const GCell& x, const GCell& y) { return !before(x, y) && !before(y, x); };
        for (const GCell& x : cells)
        {
            EXPECT_FALSE(before(x, x));
            for (const GCell& y : cells)
            {
                EXPECT_FALSE(before(x, y) && before(y, x));
                for (const GCell& z : cells)
                {
                    EXPECT_FALSE(before(x, y) && before(y, z) && !before(x, z));
                    EXPECT_FALSE(equivalent(x, y) && equivalent(y, z) && !equivalent(x, z));
                }
            }
        }
    }
}

TEST(Cell, BinaryRecordsAreLittleEndianAndReadBack)
{
    const GCell cells[] = {Number(1.5), Number(kNaN, kCellStruckOut), Number(-0.0, kCellEmpty), Text(L"A\u00e9\U0001F600", kCellValid, 7.0),
                           Text(L"", kCellStruckOut)};
    const std::string expected[] = {
        NumberRecord(1, 1.5), NumberRecord(3, kNaN), NumberRecord(2, -0.0),
        U32(1) + U32(2) + U32(0x41) + U32(0xE9) + U32(0x1F600) + U32(0), U32(3) + U32(2) + U32(0),
    };
    for (std::size_t i = 0; i < std::size(cells); ++i)
    {
        bool ok = false;
        const std::string bytes = Written([&](std::FILE* f) { return cells[i].SaveAsBinary(f); }, &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(bytes, expected[i]) << i;
        GCell back;
        EXPECT_TRUE(ReadBack(bytes, [&](std::FILE* f) { return back.ReadAsBinary(f); }));
        if (cells[i].GetType() == kCellText)  // a text record carries no number
            EXPECT_TRUE(back.GetType() == kCellText && back.GetText() == cells[i].GetText() &&
                        back.GetState() == cells[i].GetState()) << i;
        else
            EXPECT_TRUE(SameCell(back, cells[i])) << i;
    }
}

TEST(Cell, ReadingTakesNothingOnTrustFromTheRecord)
{
    const struct
    {
        const char* what;
        std::string bytes;
        bool ok;
        ECellState state;
        ECellType type;
        double value;  // NaN: NaN expected; not checked for text cells
        const wchar_t* text;
    } cases[] = {
        {"a state of 0 reads as empty", NumberRecord(0, 4.0), true, kCellEmpty, kCellNumber, 4.0, L""},
        {"a state of 77 reads as empty", NumberRecord(77, 4.0), true, kCellEmpty, kCellNumber, 4.0, L""},
        {"a state of 2^32-1 reads as empty", TextRecord(0xFFFFFFFF, L"x"), true, kCellEmpty, kCellText, 0, L"x"},
        {"an unknown type is an empty NaN number cell", U32(1) + U32(9), true, kCellEmpty, kCellNumber, kNaN, L""},
        {"units beyond Unicode become U+FFFD", U32(1) + U32(2) + U32(0x110000) + U32(0xD800) + U32(0x42) + U32(0), true,
         kCellValid, kCellText, 0, L"\uFFFD\uFFFD" L"B"},
        {"cut in the state", std::string("\x01\x00", 2), false, kCellEmpty, kCellNumber, 0, L""},
        {"cut in the number", U32(1) + U32(1) + std::string("\0\0\0", 3), false, kCellEmpty, kCellNumber, 0, L""},
        {"a text without its 0 unit", U32(1) + U32(2) + U32(0x41), false, kCellEmpty, kCellNumber, 0, L""},
    };
    for (const auto& c : cases)
    {
        GCell cell = Text(L"stale", kCellValid, 99.0);
        const bool ok = ReadBack(c.bytes, [&](std::FILE* f) { return cell.ReadAsBinary(f); });
        EXPECT_EQ(ok, c.ok) << c.what;
        if (!ok || !c.ok)
            continue;
        EXPECT_EQ(cell.GetState(), c.state) << c.what;
        EXPECT_EQ(cell.GetType(), c.type) << c.what;
        EXPECT_EQ(cell.GetText(), cppstring(c.text)) << c.what;
        if (c.type == kCellNumber)
        {
            if (std::isnan(c.value))
                EXPECT_TRUE(std::isnan(cell.GetValue())) << c.what;
            else
                EXPECT_EQ(cell.GetValue(), c.value) << c.what;
        }
    }
}

TEST(Cell, ATextCutShortKeepsWhatWasRead)
{
    GCell cell = Number(9.0);
    EXPECT_FALSE(ReadBack(U32(3) + U32(2) + U32(0x41) + U32(0x42), [&](std::FILE* f) { return cell.ReadAsBinary(f); }));
    EXPECT_EQ(cell.GetType(), kCellText);
    EXPECT_EQ(cell.GetState(), kCellStruckOut);
    EXPECT_EQ(cell.GetText(), L"AB");
    EXPECT_EQ(cell.GetValue(), 9.0) << "a text record carries no number";
}

TEST(Cell, EqualCellsAgreeInEveryField)
{
    GCell cached = Number(2.5);
    cached.GetCellAsText(1, kFloatStyleDecimalPlaces);
    const struct
    {
        const char* what;
        GCell left;
        GCell right;
        bool equal;
    } cases[] = {
        {"the same number", Number(2.5), Number(2.5), true},
        {"another number", Number(2.5), Number(2.25), false},
        {"NaN equals nothing", Number(kNaN), Number(kNaN), false},
        {"-0 and 0 are the same double", Number(-0.0), Number(0.0), true},
        {"another state", Number(2.5), Number(2.5, kCellStruckOut), false},
        {"the same text", Text(L"ab"), Text(L"ab"), true},
        {"a text cell's number counts", Text(L"ab", kCellValid, 1.0), Text(L"ab", kCellValid, 2.0), false},
        {"a cached text counts", cached, Number(2.5), false},
        {"a number and a text of it", Number(0.0), Text(L"", kCellValid, 0.0), false},
        {"two new cells", GCell(), GCell(), true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
        EXPECT_EQ(c.right == c.left, c.equal) << c.what;
    }
}

TEST(Cell, ValueTextsAndTheDisplayCache)
{
    const struct
    {
        double value;
        const wchar_t* text;
    } plain[] = {{2.5, L"2.5"}, {1234567.0, L"1.23457e+06"}, {0.1, L"0.1"}, {-1.0 / 3.0, L"-0.333333"}, {kNaN, L"nan"}};
    for (const auto& c : plain)
        EXPECT_EQ(Number(c.value).GetValueAsText(), cppstring(c.text)) << c.value;

    GCell pi = Number(3.14159);
    EXPECT_EQ(pi.GetCellAsText(2, kFloatStyleDecimalPlaces), L"3.14");
    EXPECT_EQ(pi.GetCellAsText(4, kFloatStyleDecimalPlaces), L"3.14") << "the cache keeps its first text";
    pi.ClearCellCache();
    EXPECT_EQ(pi.GetCellAsText(4, kFloatStyleDecimalPlaces), L"3.1416");
    pi.SetValue(2.0);
    EXPECT_EQ(pi.GetCellAsText(3, kFloatStyleSignificantFigures), L"2.00");

    GCell struck = Number(1.5, kCellStruckOut);
    EXPECT_EQ(struck.GetCellAsText(1, kFloatStyleDecimalPlaces), L"1.5");
    GCell empty = Number(1.5, kCellEmpty);
    EXPECT_EQ(empty.GetCellAsText(1, kFloatStyleDecimalPlaces), L"") << "an empty cell is not formatted";
    GCell text = Text(L"note", kCellValid, 7.0);
    EXPECT_EQ(text.GetCellAsText(1, kFloatStyleDecimalPlaces), L"note");
}
}  // namespace InGCellTest
