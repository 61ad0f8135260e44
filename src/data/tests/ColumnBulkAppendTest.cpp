#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ColumnCellTestKit.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnBulkAppendTest
{
using namespace ColumnCellTest;

namespace
{
// An item of a sequence: a number, a text cell, or (monostate) an empty cell.
using Item = std::variant<std::monostate, double, std::wstring>;

// The readout flag is the column's own business; the comparison needs to see it.
class CColumn : public GColumn
{
public:
    using GColumn::GColumn;
    using GColumn::IsReadoutStale;
    using GColumn::SetReadoutStale;
};

struct SBulkCase
{
    const char* name;
    int precision;
    bool automatic;
    double liveBefore;  // NaN: none yet
    std::vector<Item> items;
};

// One by one, as a reader of cells appends them.
void AppendOneByOne(GColumn& column, const std::vector<Item>& items)
{
    for (const Item& item : items)
    {
        if (const double* x = std::get_if<double>(&item))
            column.AddValueCell(*x);
        else if (const std::wstring* text = std::get_if<std::wstring>(&item))
            column.AddTextCell(*text);
        else
            column.AddEmptyCell();
    }
}

// Runs of numbers together, everything else as it comes.
void AppendInRuns(GColumn& column, const std::vector<Item>& items)
{
    std::vector<double> run;
    const auto flush = [&] {
        column.AddValueCells(run);
        run.clear();
    };
    for (const Item& item : items)
    {
        if (const double* x = std::get_if<double>(&item))
        {
            run.push_back(*x);
            continue;
        }
        flush();
        if (const std::wstring* text = std::get_if<std::wstring>(&item))
            column.AddTextCell(*text);
        else
            column.AddEmptyCell();
    }
    flush();
}

// The column as the cases start it: a first number through the caches, then a smaller one past
// them (AddCell keeps the caches), so an answer taken from the caches differs from one worked
// out afresh.
void Prepare(CColumn& column, const SBulkCase& c)
{
    column.SetPrecisionDecimal(true);
    column.SetAutomaticDecimal(c.automatic);
    column.AddValueCell(50.0);
    GCell hidden;
    hidden.SetValue(-1000.0);
    column.AddCell(hidden);
    column.SetPrecision(c.precision);
    column.ClearLiveDataValue();
    if (!std::isnan(c.liveBefore))
        column.SetLiveDataValue(c.liveBefore);
    column.SetReadoutStale(false);
}

void ExpectSameState(CColumn& a, CColumn& b, const char* name)
{
    SCOPED_TRACE(name);
    ASSERT_EQ(a.GetNumberOfCells(), b.GetNumberOfCells());
    for (std::uint64_t row = 0; row < a.GetNumberOfCells(); ++row)
    {
        const GCell x = a.GetCell(row);
        const GCell y = b.GetCell(row);
        EXPECT_EQ(x.GetType(), y.GetType()) << row;
        EXPECT_EQ(x.GetState(), y.GetState()) << row;
        EXPECT_EQ(x.GetText(), y.GetText()) << row;
        EXPECT_TRUE(SameNumbers({x.GetValue()}, {y.GetValue()})) << row;
    }
    EXPECT_EQ(a.GetPrecision(), b.GetPrecision());
    EXPECT_TRUE(SameNumbers({a.GetLiveDataValue()}, {b.GetLiveDataValue()}));
    EXPECT_EQ(a.IsReadoutStale(), b.IsReadoutStale());
    for (bool positiveOnly : {false, true})
    {
        double minA = 0, minB = 0, maxA = 0, maxB = 0;
        std::uint64_t minRowA = 0, minRowB = 0, maxRowA = 0, maxRowB = 0;
        EXPECT_EQ(a.GetValidMin(&minA, &minRowA, positiveOnly), b.GetValidMin(&minB, &minRowB, positiveOnly));
        EXPECT_EQ(a.GetValidMax(&maxA, &maxRowA, positiveOnly), b.GetValidMax(&maxB, &maxRowB, positiveOnly));
        EXPECT_TRUE(SameNumbers({minA, maxA}, {minB, maxB})) << positiveOnly;
        EXPECT_EQ(minRowA, minRowB) << positiveOnly;
        EXPECT_EQ(maxRowA, maxRowB) << positiveOnly;
    }
    EXPECT_EQ(a.IsSorted(), b.IsSorted());
}
}  // namespace

TEST_F(ColumnCells, NumbersTogetherLeaveTheColumnAsOneByOne)
{
    const Item empty = std::monostate{};
    const SBulkCase cases[] = {
        {"whole numbers", 0, true, kNaN, {1.0, 2.0, 3.0, 4.0}},
        {"decimals grow along the run", 0, true, kNaN, {1.0, 1.5, 1.25, 2.0, 0.125, 7.0}},
        {"decimals capped at nine", 2, true, kNaN, {0.5, 0.123456789012, 0.1}},
        {"already nine places", 9, true, kNaN, {0.1234567891}},
        {"above nine stays", 12, true, kNaN, {0.5}},
        {"not automatic", 1, false, kNaN, {0.125, 3.5}},
        {"NaN, infinities and clamping", 0, true, kNaN, {kNaN, 2.5, kInf, -kInf, 1e300, -1e-120, kNaN}},
        {"only NaN", 0, true, 3.0, {kNaN, kNaN}},
        {"texts and empties mixed in", 0, true, kNaN,
         {1.5, std::wstring(L"label"), 2.0, empty, -3.25, std::wstring(L""), 40.0, 0.001}},
        {"live value unchanged", 0, true, 8.0, {8.0, 8.0}},
        {"live value left and back", 0, true, 8.0, {3.0, 8.0}},
        {"live value back through a text", 0, true, 8.0, {8.0, std::wstring(L"t"), 8.0}},
        {"new extremes and ties keep the first row", 0, true, kNaN, {60.0, -5.0, 60.0, -5.0, 0.0, -0.0, 70.0}},
        {"falling values", 0, true, kNaN, {9.0, 7.0, 5.0, 0.5}},
        {"nothing", 0, true, 4.0, {}},
    };
    for (const SBulkCase& c : cases)
    {
        const auto dataSet = std::make_unique<GStdObject>(kDataSetType, m_application.World());
        CColumn oneByOne(dataSet.get());
        CColumn together(dataSet.get());
        Prepare(oneByOne, c);
        Prepare(together, c);
        // Cached texts of number cells go when the precision rises: one cell carries one.
        GCell cached;
        cached.SetValue(2.0);
        cached.SetText(L"2");
        cached.SetType(kCellNumber);
        oneByOne.AddCell(cached);
        together.AddCell(cached);
        AppendOneByOne(oneByOne, c.items);
        AppendInRuns(together, c.items);
        ExpectSameState(oneByOne, together, c.name);
    }
}

TEST_F(ColumnCells, ARangeRewrittenTogetherLeavesTheColumnAsOneByOne)
{
    const SBulkCase cases[] = {
        {"decimals grow along the run", 0, true, kNaN, {1.0, 1.5, 1.25, 2.0, 0.125, 7.0}},
        {"not automatic", 1, false, kNaN, {0.125, 3.5}},
        {"NaN, infinities and clamping", 0, true, kNaN, {kNaN, 2.5, kInf, -kInf, 1e300, -1e-120, kNaN}},
        {"only NaN", 0, true, 3.0, {kNaN, kNaN}},
        {"live value unchanged", 0, true, 8.0, {8.0, 8.0}},
        {"live value left and back", 0, true, 8.0, {3.0, 8.0}},
        {"new extremes and ties keep the first row", 0, true, kNaN, {60.0, -5.0, 60.0, -5.0, 0.0, -0.0, 70.0}},
        {"nothing", 0, true, 4.0, {}},
    };
    for (const SBulkCase& c : cases)
    {
        const auto dataSet = std::make_unique<GStdObject>(kDataSetType, m_application.World());
        CColumn oneByOne(dataSet.get());
        CColumn together(dataSet.get());
        for (CColumn* column : {&oneByOne, &together})
        {
            Prepare(*column, c);
            // Rows the rewrite meets: a text cell, a struck-out number, and rows past the end.
            column->AddTextCell(L"label");
            column->AddValueCell(5.0);
            column->SetCellState(3, kCellStruckOut);
            column->SetReadoutStale(false);
        }
        std::vector<double> values;
        for (const Item& item : c.items)
            values.push_back(std::get<double>(item));
        for (std::size_t k = 0; k < values.size(); ++k)
            oneByOne.SetCellValue(1 + k, GRealNumbers::Restrict(values[k]));
        together.SetCellRangeValues(1, values);
        ExpectSameState(oneByOne, together, c.name);
    }
}
}  // namespace InColumnBulkAppendTest
