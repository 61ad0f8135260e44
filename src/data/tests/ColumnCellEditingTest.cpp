#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ColumnCellTestKit.h"
#include "core/SRealPoint.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnCellEditingTest
{
using namespace ColumnCellTest;

TEST_F(ColumnCells, SettingPastTheEndFillsWithBlankCells)
{
    Fill({1, 2, 3});
    Column().SetCellValue(5, 2.0);
    ASSERT_EQ(Column().GetNumberOfCells(), 6u);
    EXPECT_TRUE(SameNumbers(Numbers(), {1, 2, 3, kNaN, kNaN, 2}));
    for (std::uint64_t row : {3u, 4u})
    {
        EXPECT_TRUE(Column().IsCellValid(row));
        EXPECT_FALSE(Column().IsCellValidValue(row));
    }
    Column().SetCellText(8, L"eight");
    ASSERT_EQ(Column().GetNumberOfCells(), 9u);
    EXPECT_TRUE(Column().IsCellValidText(8));
    EXPECT_EQ(Column().GetCell(8).GetText(), L"eight");
    EXPECT_TRUE(Column().IsCellValid(7));
    EXPECT_THROW(Column().GetCell(9), std::out_of_range);
    // Past the end: NaN, valid, and every test false.
    EXPECT_TRUE(std::isnan(Column().GetCellValue(99)));
    EXPECT_EQ(Column().GetCellState(99), kCellValid);
    EXPECT_FALSE(Column().IsCellValid(99));
}

TEST_F(ColumnCells, SetCellValueClampsKeepsStrikesAndRevivesEmptyRows)
{
    const struct
    {
        double in;
        ECellState before;
        double stored;  // NaN: NaN
        ECellState after;
    } cases[] = {
        {1e300, kCellValid, 1e99, kCellValid},
        {-1e300, kCellValid, -1e99, kCellValid},
        {-1e-120, kCellValid, 1.1e-99, kCellValid},
        {kNaN, kCellValid, kNaN, kCellValid},
        {kInf, kCellValid, kNaN, kCellValid},
        {4.0, kCellStruckOut, 4.0, kCellStruckOut},
        {4.0, kCellEmpty, 4.0, kCellValid},
        {kNaN, kCellEmpty, kNaN, kCellValid},
    };
    for (const auto& c : cases)
    {
        Column().DeleteAllCells(false);
        Column().AddValueCell(7.0);
        Column().SetCellState(0, c.before);
        Column().SetCellValue(0, c.in);
        EXPECT_TRUE(SameNumbers(Numbers(), {c.stored})) << c.in;
        EXPECT_EQ(Column().GetCellState(0), c.after) << c.in;
        EXPECT_EQ(Column().GetCell(0).GetType(), kCellNumber);
    }
    // A NaN leaves the live value alone.
    Column().SetCellValue(0, 3.0);
    Column().SetCellValue(0, kNaN);
    EXPECT_EQ(Column().GetLiveDataValue(), 3.0);
}

TEST_F(ColumnCells, AppendingSetsTheLiveValue)
{
    Column().AddValueCell(2.5);
    EXPECT_EQ(Column().GetLiveDataValue(), 2.5);
    Column().AddValueCell(kNaN);  // a blank cell
    EXPECT_EQ(Column().GetLiveDataValue(), 2.5);
    EXPECT_TRUE(Column().IsCellValid(1));
    Column().AddValueCell(-kInf);
    EXPECT_EQ(Column().GetCellValue(2), -1e99);
    Column().AddTextCell(L"x");
    EXPECT_EQ(Column().GetLiveDataValue(), 3.0);  // the text's row
    Column().InsertTextCell(1, L"y");
    EXPECT_EQ(Column().GetLiveDataValue(), 1.0);
    EXPECT_EQ(Column().GetCell(1).GetText(), L"y");
    EXPECT_EQ(Column().GetNumberOfCells(), 5u);
}

TEST_F(ColumnCells, AddValueCellVectorReplacesTheCells)
{
    const std::vector<double> values{10, 11, 12, 13, 14, 15};
    const struct
    {
        std::uint64_t first;
        std::uint64_t last;
        std::vector<double> expected;
    } cases[] = {
        {0, 65535, {10, 11, 12, 13, 14, 15}},
        {2, 4, {12, 13, 14}},
        {3, 3, {13}},
        {4, 2, {}},
    };
    for (const auto& c : cases)
    {
        Fill({1, 2});
        Column().AddValueCellVector(values, c.first, c.last);
        EXPECT_TRUE(SameNumbers(Numbers(), c.expected)) << c.first << "-" << c.last;
    }
    const int before = Broadcasts();
    Column().AddValueCellVector({}, 0, 65535);
    EXPECT_EQ(Broadcasts(), before);
    EXPECT_EQ(Column().GetNumberOfCells(), 0u);
}

TEST_F(ColumnCells, RangesAreValidatedAsTheyAreGiven)
{
    const struct
    {
        std::uint64_t rows;
        std::uint64_t first, last;
        bool ok;
        std::uint64_t firstAfter, lastAfter;
    } cases[] = {
        {5, 2, kEnd, true, 2, 4}, {5, 7, 3, true, 3, 4}, {5, 7, 7, false, 7, 7}, {5, 5, 9, false, 5, 9},
        {5, 0, 0, true, 0, 0},    {5, 4, 1, true, 1, 4}, {0, 0, kEnd, false, 0, kEnd}, {0, 3, 1, false, kEnd, 0},
    };
    for (const auto& c : cases)
    {
        Column().DeleteAllCells(false);
        Column().AddEmptyCells(c.rows);
        std::uint64_t first = c.first;
        std::uint64_t last = c.last;
        EXPECT_EQ(Column().ValidateCellRange(&first, &last), c.ok) << c.first << "," << c.last;
        if (c.ok || c.rows == 0)
        {
            EXPECT_EQ(first, c.firstAfter) << c.first << "," << c.last;
            EXPECT_EQ(last, c.lastAfter) << c.first << "," << c.last;
        }
    }
}

TEST_F(ColumnCells, DeletingRemovesRowsAndBroadcastsOnlyWhenItDid)
{
    const struct
    {
        std::uint64_t first, last;
        std::vector<double> left;
        int broadcasts;
    } cases[] = {
        {2, kEnd, {0, 1}, 1},
        {7, 3, {0, 1, 2}, 1},
        {5, 9, {0, 1, 2, 3, 4}, 0},
        {1, 1, {0, 2, 3, 4}, 1},
    };
    for (const auto& c : cases)
    {
        Column().DeleteAllCells(false);
        Fill({0, 1, 2, 3, 4});
        const int before = Broadcasts();
        Column().DeleteCells(c.first, c.last);
        EXPECT_TRUE(SameNumbers(Numbers(), c.left)) << c.first << "," << c.last;
        EXPECT_EQ(Broadcasts() - before, c.broadcasts) << c.first << "," << c.last;
    }
    EXPECT_EQ(m_listener.lastData, static_cast<void*>(&Column()));

    // All cells: through DeleteCells a second notice; directly one; an empty column one.
    const struct
    {
        bool filled;
        bool throughDelete;
        int broadcasts;
    } all[] = {{true, true, 2}, {true, false, 1}, {false, true, 1}, {false, false, 1}};
    for (const auto& c : all)
    {
        Column().DeleteAllCells(false);
        if (c.filled)
            Fill({1, 2});
        const int before = Broadcasts();
        Column().DeleteAllCells(c.throughDelete);
        EXPECT_TRUE(Column().IsEmpty());
        EXPECT_EQ(Broadcasts() - before, c.broadcasts) << c.filled << c.throughDelete;
    }
}

TEST_F(ColumnCells, ClearedRowsAreEmptyUntilRestored)
{
    Fill({1, 2, 3});
    Column().SetCellText(1, L"text");
    Column().ClearCells(1, 2);
    for (std::uint64_t row : {1u, 2u})
    {
        const GCell cell = Column().GetCell(row);
        EXPECT_EQ(cell.GetState(), kCellEmpty);
        EXPECT_EQ(cell.GetType(), kCellText);
        EXPECT_EQ(cell.GetText(), L"");  // the blank text
        EXPECT_TRUE(std::isnan(cell.GetValue()));
    }
    EXPECT_EQ(Column().GetNumberOfCellsExcludingTrailingEmpties(), 1u);
    Column().StrikeThroughOrRestoreCells(1, 1, false, true);
    EXPECT_TRUE(Column().IsCellValid(1));
    Column().StrikeThroughOrRestoreCells(0, kEnd, true, false);
    EXPECT_EQ(Column().GetCellState(2), kCellStruckOut);
    const int before = Broadcasts();
    Column().ClearCells(3, 9);  // refused: nothing, no notice
    EXPECT_EQ(Broadcasts(), before);
}

TEST_F(ColumnCells, ExtremesWidenOnAppendAndAreRecomputedAfterDeletion)
{
    Fill({3, 1, 5});
    double x = 0;
    std::uint64_t row = 0;
    EXPECT_TRUE(Column().GetValidMin(&x, &row, false));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(row, 1u);
    EXPECT_TRUE(Column().GetValidMax(&x, &row, false));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(row, 2u);
    Column().AddValueCell(-2);
    EXPECT_TRUE(Column().GetValidMin(&x, &row, false));
    EXPECT_EQ(x, -2);
    EXPECT_TRUE(Column().GetValidMin(&x, &row, true));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(row, 1u);
    // Overwriting the maximum's cell with text leaves the widened extreme cached ...
    Column().SetCellText(2, L"five");
    EXPECT_TRUE(Column().GetValidMax(&x, nullptr, false));
    EXPECT_EQ(x, 5);
    // ... until a deletion invalidates the caches.
    Column().DeleteCells(0, 0);
    EXPECT_TRUE(Column().GetValidMax(&x, &row, false));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(row, 0u);
    SRealPoint range;
    EXPECT_TRUE(Column().GetValidMinMax(&range, false));
    EXPECT_EQ(range.x, -2);
    EXPECT_EQ(range.y, 1);

    Column().DeleteAllCells(true);
    Fill({-3, -1, -2});
    EXPECT_FALSE(Column().GetValidMax(&x, &row, true));
    EXPECT_TRUE(std::isnan(x));
    EXPECT_EQ(row, kEnd);
}

TEST_F(ColumnCells, RecomputedExtremesSkipAllButValidValuesAndKeepTheFirstRow)
{
    Column().AddValueCell(4);
    Column().AddValueCell(-0.0);
    Column().AddValueCell(0.0);
    Column().AddTextCell(L"-50");
    Column().AddValueCell(kNaN);
    Column().AddValueCell(-9);
    Column().AddValueCell(9);
    Column().AddValueCell(4);
    Column().StrikeThroughOrRestoreCells(5, 6, true, false);  // -9 and 9 struck out
    const struct
    {
        bool max;
        bool positive;
        double value;
        std::uint64_t row;
    } cases[] = {{false, false, -0.0, 1}, {true, false, 4, 0}, {false, true, 4, 0}, {true, true, 4, 0}};
    for (const auto& c : cases)
    {
        double x = 0;
        std::uint64_t row = 0;
        EXPECT_TRUE(c.max ? Column().GetValidMax(&x, &row, c.positive) : Column().GetValidMin(&x, &row, c.positive));
        EXPECT_EQ(x, c.value);
        EXPECT_EQ(row, c.row) << c.max << c.positive;
    }
}

TEST_F(ColumnCells, SortednessLooksAtValidValuesOnly)
{
    const struct
    {
        std::vector<double> values;
        bool sorted;
    } cases[] = {{{1, 1, 2}, true}, {{1, 3, 2}, false}, {{}, true}, {{5}, true}, {{1, kNaN, 0.5}, false}};
    for (const auto& c : cases)
    {
        Column().DeleteAllCells(true);
        Fill(c.values);
        EXPECT_EQ(Column().IsSorted(), c.sorted);
    }
    // Struck-out, empty, text and NaN rows are passed over.
    Column().DeleteAllCells(true);
    Fill({1, 9, 2, kNaN, 3, 0});
    Column().AddTextCell(L"0");
    Column().StrikeThroughOrRestoreCells(1, 1, true, false);
    Column().ClearCells(5, 5);
    EXPECT_TRUE(Column().IsSorted());
    Column().AddValueCell(2.5);  // marks the answer stale
    EXPECT_FALSE(Column().IsSorted());
}

TEST_F(ColumnCells, CountsTestsAndVectorsOfAMixedColumn)
{
    // rows: 0 valid 1.5, 1 blank, 2 text "a", 3 empty text, 4 struck 7, 5 cleared, 6 valid 2, 7 cleared
    Fill({1.5, kNaN});
    Column().AddTextCell(L"a");
    Column().AddTextCell(L"");
    Fill({7, 8, 2, 9});
    Column().StrikeThroughOrRestoreCells(4, 4, true, false);
    Column().ClearCells(5, 5);
    Column().ClearCells(7, 7);
    EXPECT_EQ(Column().GetNumValidCells(), 5u);
    EXPECT_EQ(Column().GetNumValidValueCells(), 2u);
    EXPECT_EQ(Column().GetNumNonEmptyCells(), 4u);
    EXPECT_EQ(Column().GetNumberOfCellsExcludingTrailingEmpties(), 7u);
    EXPECT_EQ(Column().GetNumberOfCellsExcludingTrailingEmptiesOrNANs(), 7u);
    EXPECT_TRUE(SameNumbers(Column().GetValidCellVector(), {1.5, 2}));
    EXPECT_TRUE(SameNumbers(Column().GetSelectedCellVector(1, 20), {2}));
    EXPECT_TRUE(SameNumbers(Column().GetValueCellVectorWithNANs(), {1.5, kNaN, kNaN, kNaN, kNaN, kNaN, 2, kNaN}));
    EXPECT_EQ(Column().GetDelta(), 0.5);
    EXPECT_EQ(Column().ValidIndexToCellIndex(2), 2u);
    EXPECT_EQ(Column().ValidIndexToCellIndex(4), 6u);
    EXPECT_EQ(Column().ValidIndexToCellIndex(5), kEnd);
    double x = -1;
    EXPECT_TRUE(Column().GetLastValidValue(&x));
    EXPECT_EQ(x, 2);
    EXPECT_FALSE(Column().IsTextColumn());
    EXPECT_TRUE(Column().HasValidValueCells());

    const struct
    {
        std::uint64_t row;
        bool meaningful;
        double value;
        bool anyNumber;  // GetValidCellValue without only-valid
    } rows[] = {{0, true, 1.5, true}, {1, false, 0, true}, {2, true, 3, false}, {3, false, 0, false},
                {4, false, 0, true},  {6, true, 2, true},  {8, false, 0, false}};
    for (const auto& r : rows)
    {
        double out = -1;
        EXPECT_EQ(Column().GetMeaningfulValueOrTextCellValue(r.row, &out), r.meaningful) << r.row;
        EXPECT_EQ(out, r.meaningful ? r.value : -1) << r.row;
        EXPECT_EQ(Column().IsCellMeaningfulValueOrText(r.row), r.meaningful) << r.row;
        EXPECT_EQ(Column().GetValidCellValue(r.row, &out, false), r.anyNumber) << r.row;
    }
}

TEST_F(ColumnCells, TextColumns)
{
    EXPECT_FALSE(Column().IsTextColumn());  // empty
    Column().AddTextCell(L"");
    EXPECT_FALSE(Column().IsTextColumn());  // only an empty text
    Column().AddTextCell(L"b");
    Column().AddValueCell(1);
    Column().StrikeThroughOrRestoreCells(2, 2, true, false);
    EXPECT_TRUE(Column().IsTextColumn());  // the number is struck out
    Column().StrikeThroughOrRestoreCells(2, 2, false, false);
    EXPECT_FALSE(Column().IsTextColumn());
    Column().SetDataType(kColumnDataTypeText);
    EXPECT_TRUE(Column().IsTextColumn());
    EXPECT_FALSE(Column().HasValidValueCells());
}

TEST_F(ColumnCells, AutomaticDecimalsGrowWithTheValues)
{
    const struct
    {
        int precisionBefore;
        bool decimal;
        bool automatic;
        double value;
        int precisionAfter;
    } cases[] = {
        {0, true, true, 1.25, 2},       {3, true, true, 1.25, 3},     {0, true, false, 1.25, 0},
        {2, false, true, 1.25, 2},      {8, true, true, 0.123456789012, 9},
        {9, true, true, 0.1234567891, 9}, {0, true, true, kNaN, 0},   {0, true, true, 1e300, 0},
    };
    for (const auto& c : cases)
    {
        Column().SetPrecisionDecimal(c.decimal);
        Column().SetAutomaticDecimal(c.automatic);
        Column().SetPrecisionDecimal(c.decimal);
        Column().SetPrecision(c.precisionBefore);
        Column().AddValueCell(c.value);
        EXPECT_EQ(Column().GetPrecision(), c.precisionAfter) << c.value << " from " << c.precisionBefore;
    }
    // A rise forgets the cached texts of number cells; texts stay.
    Column().SetPrecisionDecimal(true);
    Column().SetAutomaticDecimal(true);
    Column().SetPrecision(0);
    GCell cached;
    cached.SetValue(1.0);
    cached.SetText(L"1");
    cached.SetType(kCellNumber);
    Column().AddCell(cached);
    Column().AddTextCell(L"keep");
    Column().InsertValueCell(0, 0.5);
    EXPECT_EQ(Column().GetPrecision(), 1);
    EXPECT_EQ(Column().GetCell(Column().GetNumberOfCells() - 2).GetText(), L"");
    EXPECT_EQ(Column().GetCell(Column().GetNumberOfCells() - 1).GetText(), L"keep");
}

TEST_F(ColumnCells, CalculatedErrors)
{
    GColumn errors(m_dataSet.get());
    errors.AddValueCell(0.25);
    errors.AddValueCell(kNaN);
    Fill({-40, 10});
    const struct
    {
        bool use, constant, fixed;
        double errorValue;
        StdIDT errorColumn;
        std::uint64_t row;
        double expected;
    } cases[] = {
        {false, true, true, 5, 0, 0, 0},
        {true, true, false, 5, 0, 0, 2},        // 5 % of -40, made positive
        {true, true, true, -0.5, 0, 0, -0.5},   // as stored
        {true, false, true, 3, errors.GetID(), 0, 0.25},
        {true, false, true, 3, errors.GetID(), 1, 3},  // no valid value there: the column's own
        {true, false, false, 3, errors.GetID(), 0, 0.1},  // 0.25 % of -40
        {true, false, true, 3, 0, 0, 0},        // no error column
        {true, true, false, 5, 0, 7, 0},        // no valid value at the row
    };
    for (const auto& c : cases)
    {
        Column().SetUseErrorCalculations(c.use);
        Column().SetErrorConstant(c.constant);
        Column().SetErrorFixed(c.fixed);
        Column().SetErrorValue(c.errorValue);
        Column().SetErrorColumnID(c.errorColumn);
        EXPECT_DOUBLE_EQ(Column().GetCalculatedErrorValue(c.row, nullptr), c.expected) << c.errorValue << " row " << c.row;
    }
    Column().SetErrorConstant(true);
    Column().SetErrorFixed(true);
    Column().SetErrorValue(1);
    SRealPoint range;
    EXPECT_TRUE(Column().GetValidMinMax(&range, true));
    EXPECT_EQ(range.x, -41);
    EXPECT_EQ(range.y, 11);
}

TEST_F(ColumnCells, SpansAndCellsTellTheSame)
{
    Fill({1, 2});
    Column().AddTextCell(L"t");
    const std::vector<GCell> cells = Column().GetCells();
    ASSERT_EQ(Column().GetCellNumbers().size(), cells.size());
    for (std::size_t row = 0; row < cells.size(); ++row)
    {
        EXPECT_EQ(Column().GetCellStates()[row], cells[row].GetState());
        EXPECT_EQ(Column().GetCellTypes()[row], cells[row].GetType());
    }
    GColumn copy(m_dataSet.get());
    copy.SetCells(cells);
    EXPECT_EQ(copy.GetCell(2).GetText(), L"t");
    EXPECT_EQ(copy.GetCellValue(1), 2);
    // Inserting past the end fills; inside, rows move down.
    copy.InsertCell(5, cells[0]);
    EXPECT_EQ(copy.GetNumberOfCells(), 6u);
    copy.InsertValueCell(0, 9);
    EXPECT_TRUE(SameNumbers(std::vector<double>(copy.GetCellNumbers().begin(), copy.GetCellNumbers().end()),
                            {9, 1, 2, 0, kNaN, kNaN, 1}));
    EXPECT_EQ(copy.GetCell(3).GetText(), L"t");
}

// Cells from a document or a paste come as they are written; a state or type this program never
// writes must not reach the arrays that drawing and calculations trust.
TEST_F(ColumnCells, CellsOfUnknownStateOrTypeAreStoredEmpty)
{
    const struct
    {
        std::uint32_t state;
        std::uint32_t type;
        ECellState storedState;
        ECellType storedType;
        bool nan;
    } cases[] = {
        {0, kCellNumber, kCellEmpty, kCellNumber, false},   {4, kCellNumber, kCellEmpty, kCellNumber, false},
        {77, kCellText, kCellEmpty, kCellText, false},      {kCellStruckOut, kCellText, kCellStruckOut, kCellText, false},
        {kCellValid, 3, kCellEmpty, kCellNumber, true},     {kCellValid, 0, kCellEmpty, kCellNumber, true},
    };
    for (const auto& c : cases)
    {
        GCell cell;
        cell.SetValue(6.0);
        cell.SetState(static_cast<ECellState>(c.state));
        cell.SetType(static_cast<ECellType>(c.type));
        Column().DeleteAllCells(false);
        Column().AddCell(cell);
        Column().SetCell(1, cell);
        Column().InsertCell(0, cell);
        for (std::uint64_t row = 0; row < 3; ++row)
        {
            const GCell stored = Column().GetCell(row);
            EXPECT_EQ(stored.GetState(), c.storedState) << c.state << "/" << c.type;
            EXPECT_EQ(stored.GetType(), c.storedType) << c.state << "/" << c.type;
            EXPECT_EQ(std::isnan(stored.GetValue()), c.nan) << c.state << "/" << c.type;
        }
    }
}
}  // namespace InColumnCellEditingTest
