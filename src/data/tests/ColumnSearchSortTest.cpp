#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CellDumpFiles.h"
#include "ColumnCellTestKit.h"
#include "OutsideTools.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnSearchSortTest
{
using namespace ColumnCellTest;

TEST_F(ColumnCells, ClosestValueOnEitherSide)
{
    const struct
    {
        std::vector<double> values;
        double x;
        EClosestValue rule;
        std::uint64_t row;
    } cases[] = {
        {{1, 2, 3}, 2, kClosestValueBelow, 0},     {{1, 2, 3}, 2, kClosestValueAbove, 2},
        {{1, 2, 3}, 2, kClosestValueEitherSide, 1}, {{1, 3}, 2, kClosestValueEitherSide, 0},
        {{1, 2, 3}, 0.5, kClosestValueBelow, kEnd}, {{1, 2, 3}, 9, kClosestValueAbove, kEnd},
        {{}, 1, kClosestValueEitherSide, kEnd},     {{kNaN, 5, 4}, 4.6, kClosestValueEitherSide, 1},
        {{3, 1, 2}, 2.9, kClosestValueBelow, 2},
    };
    for (const auto& c : cases)
    {
        Column().DeleteAllCells(false);
        Fill(c.values);
        EXPECT_EQ(Column().GetIndexOfClosestValue(c.x, c.rule), c.row) << c.x << " rule " << c.rule;
    }
}

TEST_F(ColumnCells, ClosestRowOfATextColumnByPosition)
{
    for (const wchar_t* t : {L"a", L"b", L"c"})
        Column().AddTextCell(t);
    const struct
    {
        double x;
        std::uint64_t row;
    } cases[] = {{2.4, 1}, {2.5, 1}, {2.6, 2}, {0, 0}, {10, 2}, {-1e300, 0}, {1e300, 2}, {kNaN, kEnd}};
    for (const auto& c : cases)
        EXPECT_EQ(Column().GetIndexOfClosestValue(c.x, kClosestValueAbove), c.row) << c.x;
    // Rows that are not valid are passed over.
    Column().StrikeThroughOrRestoreCells(1, 1, true, false);
    EXPECT_EQ(Column().GetIndexOfClosestValue(1.9, kClosestValueBelow), 0u);
    EXPECT_EQ(Column().GetIndexOfClosestValue(2.4, kClosestValueBelow), 2u);
}

TEST_F(ColumnCells, ClosestFromTheEndAndFirstAtOrAbove)
{
    Column().AddValueCell(4);
    EXPECT_EQ(Column().GetIndexOfClosestValidNumberFromEndOfSortedColumn(100), 0u);
    Fill({5, 6, 6, 7});
    EXPECT_EQ(Column().GetIndexOfClosestValidNumberFromEndOfSortedColumn(6), 3u);     // ties: the later row
    EXPECT_EQ(Column().GetIndexOfClosestValidNumberFromEndOfSortedColumn(4.5), 1u);  // 4 and 5 tie: later
    const struct
    {
        double x;
        bool clamp;
        std::uint64_t row;
    } cases[] = {{5.5, false, 2}, {4, false, 0}, {7, false, 4}, {8, false, kEnd}, {8, true, 4}, {kNaN, true, kEnd}};
    for (const auto& c : cases)
        EXPECT_EQ(Column().GetFirstIndexByValue(c.x, c.clamp), c.row) << c.x << c.clamp;
    GColumn empty(m_dataSet.get());
    EXPECT_EQ(empty.GetFirstIndexByValue(1, true), kEnd);
    EXPECT_EQ(empty.GetIndexOfClosestValidNumberFromEndOfSortedColumn(1), kEnd);
    empty.AddTextCell(L"t");
    EXPECT_EQ(empty.GetIndexOfClosestValidNumberFromEndOfSortedColumn(1), kEnd);
}

TEST_F(ColumnCells, SortPlacesOldRowsByTheOrder)
{
    Fill({10, 11, 12, 13});
    Column().Sort({2, 0});
    EXPECT_TRUE(SameNumbers(Numbers(), {12, 10, 12, 13}));
    Column().Sort({1, 7});
    EXPECT_TRUE(SameNumbers(Numbers(), {10, kNaN, 12, 13}));
}

namespace
{
std::vector<std::uint64_t> OrderByComparer(const GColumn& column, bool ascending)
{
    std::vector<SCellAndIndex> items;
    for (std::uint64_t row = 0; row < column.GetNumberOfCells(); ++row)
        items.push_back(SCellAndIndex{column.GetCell(row), row});
    // The data set's sort is not stable; the comparers' ties by row make it so.
    std::sort(items.begin(), items.end(),
              ascending ? &GColumn::CompareCellIndexLessThan : &GColumn::CompareCellIndexGreaterThan);
    std::vector<std::uint64_t> order;
    for (const auto& item : items)
        order.push_back(item.index);
    return order;
}

std::vector<std::wstring> Shown(const GColumn& column)
{
    std::vector<std::wstring> shown;
    for (const GCell& cell : column.GetCells())
        shown.push_back(cell.GetState() == kCellEmpty ? L"empty"
                        : cell.GetType() == kCellText ? cell.GetText()
                                                      : std::to_wstring(static_cast<int>(cell.GetValue())));
    return shown;
}
}  // namespace

TEST_F(ColumnCells, AscendingAndDescendingSortOfMixedCells)
{
    const struct
    {
        bool ascending;
        std::vector<std::wstring> expected;
    } cases[] = {{true, {L"b", L"a", L"1", L"3", L"empty"}}, {false, {L"3", L"1", L"a", L"b", L"empty"}}};
    for (const auto& c : cases)
    {
        Column().DeleteAllCells(false);
        Column().AddTextCell(L"b");
        Column().AddValueCell(3);
        Column().AddValueCell(5);
        Column().ClearCells(2, 2);
        Column().AddTextCell(L"a");
        Column().AddValueCell(1);
        const auto order = Column().GetSortedOrder(c.ascending);
        EXPECT_EQ(order, OrderByComparer(Column(), c.ascending));
        Column().Sort(order);
        EXPECT_EQ(Shown(Column()), c.expected);
    }
}

// The sort of mixed cells with NaN, both zeros and infinities, judged by python's stable sorted()
// with the place of NaN spelled out in its keys.
TEST_F(ColumnCells, SortedOrderAgreesWithPython)
{
    std::mt19937 random(5);
    const double numbers[] = {kNaN, -0.0, 0.0, 1.0, -1.0, 2.5, kInf, -kInf, 1e-300};
    const wchar_t* const texts[] = {L"", L"a", L"ab", L"b", L"B", L"\u00e9", L"\U0001F600", L"a\U0001F600"};
    for (int trial = 0; trial < 6; ++trial)
    {
        Column().DeleteAllCells(false);
        std::ostringstream input;
        const int rows = 40 + trial * 30;
        for (int i = 0; i < rows; ++i)
        {
            GCell cell;
            cell.SetValue(numbers[random() % std::size(numbers)]);
            if (random() % 3 == 0)
                cell.SetText(texts[random() % std::size(texts)]);
            cell.SetState(static_cast<ECellState>(1 + random() % 3));
            if (trial == 0)  // numbers only
                cell.SetValue(cell.GetValue()), cell.SetState(kCellValid);
            Column().AddCell(cell);
            const GCell stored = Column().GetCell(static_cast<std::uint64_t>(i));
            char hex[64];
            std::snprintf(hex, sizeof hex, "%a", stored.GetValue());
            input << stored.GetState() << ' ' << stored.GetType() << ' ' << hex;
            for (wchar_t c : stored.GetText())
                input << ' ' << static_cast<unsigned>(c);
            input << '\n';
        }
        const std::string script = R"(
import math, sys
rows = []
for line in open(sys.argv[1]):
    parts = line.split()
    x = float.fromhex(parts[2]) if parts[2] not in ('nan', '-nan', 'inf', '-inf') else float(parts[2].lstrip('-') if 'nan' in parts[2] else parts[2])
    rows.append((int(parts[0]), int(parts[1]), x, tuple(int(u) for u in parts[3:])))
def up(x):    # ascending: NaN after every number
    return (1, 0.0) if math.isnan(x) else (0, x)
def down(x):  # descending: NaN before every number
    return (0, 0.0) if math.isnan(x) else (1, -x)
def asc(i):
    state, kind, x, text = rows[i]
    if state not in (1, 3):
        return (2, up(x), ())
    if kind == 2:   # texts first, in reverse code-unit order (a prefix is the smaller)
        return (0, (0, 0.0), tuple(-u for u in text) + (1,))
    return (1, up(x), ())
def desc(i):
    state, kind, x, text = rows[i]
    if state not in (1, 3):
        return (2, down(x), ())
    if kind == 2:   # texts after the numbers, in code-unit order
        return (1, (0, 0.0), text)
    return (0, down(x), ())
print(' '.join(map(str, sorted(range(len(rows)), key=asc))))
print(' '.join(map(str, sorted(range(len(rows)), key=desc))))
)";
        std::istringstream judged(GraphoniTest::RunPython(script, input.str()));
        for (const bool ascending : {true, false})
        {
            std::string line;
            std::getline(judged, line);
            std::istringstream numbersIn(line);
            std::vector<std::uint64_t> expected;
            for (std::uint64_t row; numbersIn >> row;)
                expected.push_back(row);
            EXPECT_EQ(Column().GetSortedOrder(ascending), expected) << "trial " << trial << " ascending " << ascending;
            EXPECT_EQ(OrderByComparer(Column(), ascending), expected) << "trial " << trial << " ascending " << ascending;
        }
    }
}

TEST_F(ColumnCells, DumpRoundTripAndRefusal)
{
    Fill({1.5, kNaN});
    Column().AddTextCell(L"t\u00e9");
    Column().ClearCells(1, 1);
    bool ok = false;
    const std::string dump = CellDumpFiles::Written([&](std::FILE* f) { return Column().SaveAsBinaryData(f); }, &ok);
    ASSERT_TRUE(ok);
    GColumn back(m_dataSet.get());
    back.AddTextCell(L"old");
    ASSERT_TRUE(CellDumpFiles::ReadBack(dump, [&](std::FILE* f) { return back.ReadAsBinaryData(f); }));
    ASSERT_EQ(back.GetNumberOfCells(), 3u);
    EXPECT_EQ(back.GetCellValue(0), 1.5);
    EXPECT_EQ(back.GetCellState(1), kCellEmpty);
    EXPECT_EQ(back.GetCell(1).GetText(), L"");
    EXPECT_EQ(back.GetCell(2).GetText(), L"t\u00e9");
    // Cut inside the text: no cells, false.
    EXPECT_FALSE(CellDumpFiles::ReadBack(dump.substr(0, dump.size() - 3), [&](std::FILE* f) { return back.ReadAsBinaryData(f); }));
    EXPECT_TRUE(back.IsEmpty());
    // A write that fails reports false.
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_FALSE(Column().SaveAsBinaryData(full));
    std::fclose(full);
}
}  // namespace InColumnSearchSortTest
