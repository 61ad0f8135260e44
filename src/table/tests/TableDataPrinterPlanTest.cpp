// The table-data printer's sheet plan: row blocks, column widths, blocks side by side and the
// sheet count, measured with the printer's own font on a context without a painter.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DataWorldScene.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "gx/GFontSpec.h"
#include "gx/GXColor.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXStTextPen.h"
#include "table/GUITable.h"
#include "table/GXDataTablePrinter.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTableDataPrinterPlanTest
{
namespace
{
// The printer's measures: line height and row-number width from "55555y" in 8 points.
struct SMeasures
{
    double line = 0;
    double rowNumbers = 0;
};

SMeasures Measure()
{
    GXDrawingContext context;
    GFontSpec font;
    font.SetFontSize(8);
    GXStTextPen pen(&context, &font);
    const SRealPoint extent = pen.OSGetDrawAtPointExtent(L"55555y");
    return {1.3 * extent.y, extent.x};
}

class TablePrinterPlan : public ::testing::Test
{
protected:
    TablePrinterPlan() { GXColor::InitializeColors(); }

    GDataSet* AddRun(const cppstring& name, std::initializer_list<cppstring> columns, std::uint64_t rows)
    {
        GDataSet* dataSet = GraphoniTest::AddDataSet(&world, name, columns);
        for (GStdObject* child : dataSet->GetChildPtrList())
            if (auto* column = dynamic_cast<GColumn*>(child))
                for (std::uint64_t row = 0; row < rows; ++row)
                    column->SetCellValue(row, static_cast<double>(row % 10));
        return dataSet;
    }

    // A content rectangle R + 5 lines high: blocks of R + 1 rows.
    GRealRect SheetForExtraRows(double width, int extraRows) const
    {
        return GRealRect(0, 0, width, measures.line * (extraRows + 5) + measures.line / 4);
    }

    GDataWorld world{nullptr};
    GUITable table{nullptr};
    GXDrawingContext context;
    SMeasures measures = Measure();
};

TEST_F(TablePrinterPlan, DataSetsAddTheirColumnsOnceInPlace)
{
    GDataSet* first = AddRun(L"Run 1", {L"Time", L"Temperature"}, 0);
    GDataSet* second = AddRun(L"Run 2", {L"Time", L"Pressure"}, 0);
    const StdIDVector one = {first->GetChildPtrList().front()->GetID(), first->GetChildPtrList().back()->GetID()};
    const StdIDVector two = {second->GetChildPtrList().front()->GetID(), second->GetChildPtrList().back()->GetID()};

    struct Case
    {
        const char* what;
        StdIDVector add;
        StdIDT after;
        bool answer;
        StdIDVector shown;
    };
    const std::vector<Case> cases = {
        {"a data set brings its columns", {first->GetID()}, 0, true, one},
        {"columns already shown are passed over", {one[1], first->GetID()}, 0, true, one},
        {"after a shown column", {two[1]}, one[0], true, {one[0], two[1], one[1]}},
        {"after a column not shown: at the end", {second->GetID()}, 999999, true, {one[0], one[1], two[0], two[1]}},
        {"vanished objects only", {999998, 999999}, 0, false, one},
    };
    for (const Case& c : cases)
    {
        table.ClearColumnIDList();
        table.AddDataObjects({first->GetID()}, 0);
        EXPECT_EQ(table.AddDataObjects(c.add, c.after), c.answer) << c.what;
        EXPECT_EQ(table.GetColumnIDList(), c.shown) << c.what;
    }
}

TEST_F(TablePrinterPlan, NothingToPrintGivesNoSheets)
{
    GXDataTablePrinter printer(&table);
    EXPECT_EQ(printer.GetNumberOfPages(&context, GRealRect(0, 0, 7.5, 10)), 0u) << "no shown columns";
    table.AddDataObjects({AddRun(L"Run 1", {L"Time", L"Temperature"}, 0)->GetID()}, 0);
    EXPECT_EQ(printer.GetNumberOfPages(&context, GRealRect(0, 0, 7.5, 10)), 0u) << "columns without cells";
    EXPECT_TRUE(printer.GetColumnPlan().empty());
    // Asking for a sheet anyway draws nothing and does not fail.
    printer.XDrawPage(1, &context, GRealRect(0, 0, 7.5, 10));
}

TEST_F(TablePrinterPlan, RowBlocksFillTheSheetHeightAndFollowOn)
{
    GDataSet* run = AddRun(L"Run 1", {L"Time", L"Temperature"}, 100);
    table.AddDataObjects({run->GetID()}, 0);
    GXDataTablePrinter printer(&table);
    // 35 extra rows: blocks of 36 rows, as the rows 1-36, 37-72 and 73-100 of the sheet.
    printer.GetNumberOfPages(&context, SheetForExtraRows(7.5, 35));
    EXPECT_NEAR(printer.GetLineHeight(), measures.line, 1e-9);
    EXPECT_NEAR(printer.GetRowNumberWidth(), measures.rowNumbers, 1e-9);

    const StdIDVector shown = table.GetColumnIDList();
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> blocks = {{0, 35}, {36, 71}, {72, 99}};
    const std::vector<SColumnPrinter>& plan = printer.GetColumnPlan();
    ASSERT_EQ(plan.size(), blocks.size() * shown.size());
    for (std::size_t i = 0; i < plan.size(); ++i)
    {
        EXPECT_EQ(plan[i].firstRow, blocks[i / shown.size()].first) << i;
        EXPECT_EQ(plan[i].lastRow, blocks[i / shown.size()].second) << i;
        EXPECT_EQ(plan[i].columnID, shown[i % shown.size()]) << i;
        EXPECT_GT(plan[i].width, 0.0) << i;
    }
}

TEST_F(TablePrinterPlan, NarrowTablesPutBlocksSideBySide)
{
    GDataSet* run = AddRun(L"Run 1", {L"Time", L"Temperature"}, 100);
    table.AddDataObjects({run->GetID()}, 0);
    GXDataTablePrinter printer(&table);
    printer.GetNumberOfPages(&context, SheetForExtraRows(100, 35));
    const double tableWidth = printer.GetTableWidth();
    EXPECT_NEAR(tableWidth, measures.rowNumbers + printer.GetColumnPlan()[0].width + printer.GetColumnPlan()[1].width,
                1e-9);

    // Sheet widths around the room for two and three blocks with their half-inch gaps.
    struct Case
    {
        const char* what;
        double width;
        bool sideBySide;
        std::uint64_t across;
        unsigned long sheets;  // three blocks
    };
    const std::vector<Case> cases = {
        {"too narrow for two", 2 * tableWidth + 0.5 - 0.01, false, 1, 3},
        {"two fit, three do not", 3 * tableWidth + 3 * 0.5, true, 2, 2},
        {"three fit", 3 * tableWidth + 3 * 0.5 + 0.01, true, 3, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(printer.GetNumberOfPages(&context, SheetForExtraRows(c.width, 35)), c.sheets) << c.what;
        EXPECT_EQ(printer.IsBlocksSideBySide(), c.sideBySide) << c.what;
        EXPECT_EQ(printer.GetBlocksAcross(), c.across) << c.what;
    }
}

TEST_F(TablePrinterPlan, ColumnsAreCutAtHalfTheSheetWidth)
{
    GDataSet* run = AddRun(L"Run 1", {L"Notes"}, 0);
    auto* notes = dynamic_cast<GColumn*>(run->GetChildPtrList().front());
    notes->SetCellText(0, L"a remark far too long to stand in one column of a narrow sheet of paper");
    notes->SetCellText(1, L"short");
    table.AddDataObjects({run->GetID()}, 0);
    GXDataTablePrinter printer(&table);
    ASSERT_EQ(printer.GetNumberOfPages(&context, GRealRect(0, 0, 3, 10)), 1u);
    EXPECT_DOUBLE_EQ(printer.GetColumnPlan().front().width, 1.5);
    // Without a cut the width is the widest text and a space.
    const double free = printer.GetColumnWidth(notes->GetID(), 0, 1, 0);
    EXPECT_GT(free, 1.5);
    EXPECT_EQ(printer.GetColumnWidth(notes->GetID(), 1, 0, 0), 0.0) << "no rows";
    EXPECT_EQ(printer.GetColumnWidth(999999, 0, 1, 0), 0.0) << "no column";
}

// A sheet shorter than the headers still takes one row per block, so every row is printed.
TEST_F(TablePrinterPlan, ShortSheetsTakeOneRowPerBlock)
{
    GDataSet* run = AddRun(L"Run 1", {L"Time"}, 7);
    table.AddDataObjects({run->GetID()}, 0);
    GXDataTablePrinter printer(&table);
    printer.GetNumberOfPages(&context, GRealRect(0, 0, 100, 10));
    // Too narrow for two blocks side by side: one block, one row, per sheet.
    const double width = printer.GetTableWidth() + 0.2;
    for (const double lines : {0.5, 2.0, 4.9})
    {
        const unsigned long sheets = printer.GetNumberOfPages(&context, GRealRect(0, 0, width, lines * measures.line));
        const std::vector<SColumnPrinter>& plan = printer.GetColumnPlan();
        ASSERT_EQ(plan.size(), 7u) << lines;
        for (std::uint64_t row = 0; row < 7; ++row)
        {
            EXPECT_EQ(plan[row].firstRow, row) << lines;
            EXPECT_EQ(plan[row].lastRow, row) << lines;
        }
        EXPECT_EQ(sheets, 7u) << lines;
    }
}

// A table wider than a sheet: each sheet starts with the row numbers, so the columns that fit
// beside them set the sheet count. Eight columns of which two fit beside the row numbers take
// four sheets per block, although their widths add up to less than three sheet widths.
TEST_F(TablePrinterPlan, WideTablesCountTheSheetsTheyFill)
{
    GDataSet* run = AddRun(L"Run 1", {L"Temperature 1", L"Temperature 2", L"Temperature 3", L"Temperature 4",
                                      L"Temperature 5", L"Temperature 6", L"Temperature 7", L"Temperature 8"},
                           3);
    table.AddDataObjects({run->GetID()}, 0);
    GXDataTablePrinter printer(&table);
    printer.GetNumberOfPages(&context, GRealRect(0, 0, 100, 10));
    const double column = printer.GetColumnPlan().front().width;
    for (const SColumnPrinter& entry : printer.GetColumnPlan())
        ASSERT_DOUBLE_EQ(entry.width, column);

    const double width = column / 0.35;
    ASSERT_LT(measures.rowNumbers, 0.2 * width) << "the widths alone would count three sheets";
    EXPECT_EQ(printer.GetNumberOfPages(&context, GRealRect(0, 0, width, 10)), 4u);
    EXPECT_FALSE(printer.IsBlocksSideBySide());
    EXPECT_LT(std::ceil(printer.GetTableWidth() / width), 4.0);
}
// A column deleted after the table listed it is left out of the plan rather than failing the job.
TEST_F(TablePrinterPlan, ColumnsGoneSinceListingAreLeftOut)
{
    GDataSet* run = AddRun(L"Run 1", {L"Time", L"Temperature", L"Pressure"}, 10);
    table.AddDataObjects({run->GetID()}, 0);
    const StdIDVector shown = table.GetColumnIDList();
    run->DeleteDataObject(L"Temperature");
    ASSERT_EQ(GStdObject::GetStdObjectPtr(shown[1]), nullptr);

    GXDataTablePrinter printer(&table);
    EXPECT_EQ(printer.GetNumberOfPages(&context, GRealRect(0, 0, 7.5, 10)), 1u);
    std::vector<StdIDT> planned;
    for (const SColumnPrinter& entry : printer.GetColumnPlan())
        planned.push_back(entry.columnID);
    EXPECT_EQ(planned, (std::vector<StdIDT>{shown[0], shown[2]}));
    printer.XDrawPage(1, &context, GRealRect(0, 0, 7.5, 10));
}
}  // namespace
}  // namespace InTableDataPrinterPlanTest
