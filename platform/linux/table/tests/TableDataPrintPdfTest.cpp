// A table's data printed onto PDF sheets as a print view does it: the printer counts the sheets
// for the content rectangle, then draws each with the rectangle's origin at 0, 0 on a painter
// moved to the margins. The PDF is read back with poppler's tools.

#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DataWorldScene.h"
#include "OutsideTools.h"
#include "PdfChecks.h"
#include "TestEnvironment.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "gx/GXColor.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "table/GUITable.h"
#include "table/GXDataTablePrinter.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTableDataPrintPdfTest
{
namespace
{
using GraphoniTest::InOrder;
using GraphoniTest::Words;
// Letter paper with half-inch margins, in inches.
const GRealRect kContent(0.5, 0.5, 8.0, 10.5);

using GUTF8Text::Narrow;

class TableDataPrint : public ::testing::Test
{
protected:
    TableDataPrint() : m_folder(QString::fromStdString(GraphoniTest::TemporaryHome()) + "/table-print-XXXXXX")
    {
        GXColor::InitializeColors();
    }

    GColumn* Column(GDataSet* dataSet, std::size_t index)
    {
        auto it = dataSet->GetChildPtrList().begin();
        std::advance(it, static_cast<long>(index));
        return dynamic_cast<GColumn*>(*it);
    }

    // Prints sheets first to last (all when last is 0) of the job; answers the sheet count.
    unsigned long Print(GXDataTablePrinter& printer, const QString& name, const GRealRect& content = kContent,
                        unsigned long first = 1, unsigned long last = 0)
    {
        m_path = m_folder.filePath(name);
        std::unique_ptr<QPdfWriter> writer = GXQt::MakeLetterPdfWriter(m_path);
        QPainter painter(writer.get());
        GXQt::PreparePainter(painter, true);
        GXDrawingContext context;
        GXQt::BindContext(context, &painter, kRenderToPrinter);
        const GRealRect sheet(0, 0, content.Width(), content.Height());
        const unsigned long sheets = printer.GetNumberOfPages(&context, sheet);
        for (unsigned long n = first; n <= (last == 0 ? sheets : last); ++n)
        {
            if (n > first)
                writer->newPage();
            painter.save();
            painter.translate(content.left_ * GXQt::kPointsPerInch, content.top_ * GXQt::kPointsPerInch);
            printer.XDrawPage(n, &context, sheet);
            painter.restore();
        }
        return sheets;
    }

    int PdfPages() const
    {
        const std::string info = GraphoniTest::RunCommand({"/usr/bin/pdfinfo", m_path.toStdString()});
        const QRegularExpressionMatch match =
            QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromStdString(info));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    std::vector<std::string> PdfWords() const
    {
        return Words(GraphoniTest::RunCommand({"/usr/bin/pdftotext", "-raw", m_path.toStdString(), "-"}));
    }

    // The cell texts in the order the plan lays them out: block by block, column by column.
    static std::vector<std::string> PlannedCells(const GXDataTablePrinter& printer)
    {
        std::vector<std::string> cells;
        for (const SColumnPrinter& entry : printer.GetColumnPlan())
        {
            auto* column = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(entry.columnID));
            for (std::uint64_t row = entry.firstRow; row <= entry.lastRow; ++row)
                if (row < column->GetNumberOfCells())
                    cells.push_back(Narrow(column->GetCellAsText(row)));
        }
        return cells;
    }

    GDataWorld world{nullptr};
    GUITable table{nullptr};
    QTemporaryDir m_folder;
    QString m_path;
};

TEST_F(TableDataPrint, EveryValuePrintsInOrderOnTheCountedSheets)
{
    GDataSet* first = GraphoniTest::AddDataSet(&world, L"Heating", {L"Time", L"Temperature"});
    GDataSet* second = GraphoniTest::AddDataSet(&world, L"Cooling", {L"Label"});
    for (std::uint64_t row = 0; row < 150; ++row)
    {
        Column(first, 0)->SetCellValue(row, static_cast<double>(row));
        Column(first, 1)->SetCellValue(row, 1000.0 + static_cast<double>(row) + 0.25);
        Column(second, 0)->SetCellText(row, L"c" + std::to_wstring(7000 + row));
    }
    table.AddDataObjects({first->GetID(), second->GetID()}, 0);
    GXDataTablePrinter printer(&table);
    const unsigned long sheets = Print(printer, "narrow.pdf");

    EXPECT_TRUE(printer.IsBlocksSideBySide());
    EXPECT_GE(sheets, 2u);
    EXPECT_EQ(PdfPages(), static_cast<int>(sheets));
    const std::vector<std::string> words = PdfWords();
    const std::vector<std::string> cells = PlannedCells(printer);
    ASSERT_EQ(cells.size(), 450u);
    EXPECT_TRUE(InOrder(cells, words));
    // Each block has its header: the data sets' names over their own columns, then names.
    for (const char* header : {"Heating", "Cooling", "Time", "Temperature", "Label"})
        EXPECT_EQ(std::count(words.begin(), words.end(), header), static_cast<long>(printer.GetColumnPlan().size() / 3))
            << header;
    // Row numbers count from 1 and follow on from block to block.
    EXPECT_TRUE(InOrder({"1", "2", "3"}, words));
    EXPECT_NE(std::find(words.begin(), words.end(), "150"), words.end());
}

// A table wider than the sheet: each sheet starts with the row numbers and takes the columns that
// fit beside them; no column is left off or cut at the sheet's edge.
TEST_F(TableDataPrint, WideTablesPrintEveryColumnWithinTheSheet)
{
    GDataSet* run = GraphoniTest::AddDataSet(
        &world, L"Run 1",
        {L"Temperature 1", L"Temperature 2", L"Temperature 3", L"Temperature 4", L"Temperature 5", L"Temperature 6",
         L"Temperature 7", L"Temperature 8"});
    for (std::size_t c = 0; c < 8; ++c)
        for (std::uint64_t row = 0; row < 5; ++row)
            Column(run, c)->SetCellText(row, L"v" + std::to_wstring(c) + L"r" + std::to_wstring(row));
    table.AddDataObjects({run->GetID()}, 0);
    GXDataTablePrinter printer(&table);

    // A content width of which each column takes 0.35 (two fit beside the row numbers).
    GXDrawingContext measuring;
    printer.GetNumberOfPages(&measuring, GRealRect(0, 0, 100, 10));
    const double width = printer.GetColumnPlan().front().width / 0.35;
    const GRealRect content(0.5, 0.5, 0.5 + width, 10.5);
    EXPECT_EQ(Print(printer, "wide.pdf", content), 4u);
    EXPECT_EQ(PdfPages(), 4);
    const std::vector<std::string> words = PdfWords();
    EXPECT_TRUE(InOrder(PlannedCells(printer), words));
    EXPECT_EQ(std::count(words.begin(), words.end(), "v7r4"), 1);

    // Rendered at 72 dpi, every sheet's ink lies inside the content rectangle (2 px of slack).
    GraphoniTest::RunCommand({"/usr/bin/pdftoppm", "-r", "72", "-gray", m_path.toStdString(),
                              m_folder.filePath("wide").toStdString()});
    const std::string boxes = GraphoniTest::RunPython(R"(
import glob, sys
import numpy as np
folder = open(sys.argv[1]).read().strip()
for name in sorted(glob.glob(folder + '/wide-*.pgm')):
    data = open(name, 'rb').read()
    parts = data.split(maxsplit=4)
    w, h = int(parts[1]), int(parts[2])
    pixels = np.frombuffer(parts[4][:w * h], dtype=np.uint8).reshape(h, w)
    ys, xs = np.nonzero(pixels < 160)
    print(xs.min(), ys.min(), xs.max() + 1, ys.max() + 1)
)",
                                                      m_folder.path().toStdString());
    const std::vector<std::string> numbers = Words(boxes);
    ASSERT_EQ(numbers.size(), 16u) << boxes;
    for (std::size_t sheet = 0; sheet < 4; ++sheet)
    {
        const double left = std::stod(numbers[sheet * 4]);
        const double top = std::stod(numbers[sheet * 4 + 1]);
        const double right = std::stod(numbers[sheet * 4 + 2]);
        const double bottom = std::stod(numbers[sheet * 4 + 3]);
        EXPECT_GE(left, content.left_ * 72 - 2) << sheet;
        EXPECT_GE(top, content.top_ * 72 - 2) << sheet;
        EXPECT_LE(right, content.right_ * 72 + 2) << sheet;
        EXPECT_LE(bottom, content.bottom_ * 72 + 2) << sheet;
        // Each sheet starts with the row numbers at the content's left edge.
        EXPECT_LE(left, content.left_ * 72 + 2) << sheet;
    }
}

// A job that starts past sheet 1 passes over the earlier sheets: the second sheet alone shows the
// second block's rows and not the first's.
TEST_F(TableDataPrint, AFirstRequestPastSheetOneCatchesUp)
{
    GDataSet* run = GraphoniTest::AddDataSet(&world, L"Run 1", {L"Label"});
    for (std::uint64_t row = 0; row < 60; ++row)
        Column(run, 0)->SetCellText(row, L"x" + std::to_wstring(row));
    table.AddDataObjects({run->GetID()}, 0);
    GXDataTablePrinter printer(&table);
    // Too narrow for two blocks side by side, 1.5 inches high: a few rows per sheet.
    const GRealRect content(0.5, 0.5, 1.6, 2.0);
    const unsigned long sheets = Print(printer, "second.pdf", content, 2, 2);
    ASSERT_GE(sheets, 3u);
    ASSERT_FALSE(printer.IsBlocksSideBySide());
    const SColumnPrinter& secondBlock = printer.GetColumnPlan()[1];
    const std::vector<std::string> words = PdfWords();
    EXPECT_EQ(PdfPages(), 1);
    EXPECT_EQ(std::count(words.begin(), words.end(), "x" + std::to_string(secondBlock.firstRow)), 1);
    EXPECT_EQ(std::count(words.begin(), words.end(), "x" + std::to_string(secondBlock.lastRow)), 1);
    EXPECT_EQ(std::count(words.begin(), words.end(), "x0"), 0);
}
// A struck-out cell keeps its value and gets a line across its whole box at half its height:
// the only ink that differs from the same sheet unstruck.
TEST_F(TableDataPrint, StruckOutCellsAreCrossedOut)
{
    GDataSet* run = GraphoniTest::AddDataSet(&world, L"Run 1", {L"Label"});
    GColumn* labels = Column(run, 0);
    for (std::uint64_t row = 0; row < 3; ++row)
        labels->SetCellText(row, L"item" + std::to_wstring(row));
    table.AddDataObjects({run->GetID()}, 0);
    GXDataTablePrinter printer(&table);

    Print(printer, "plain.pdf");
    const QString plain = m_path;
    labels->SetCellState(1, kCellStruckOut);
    Print(printer, "struck.pdf");
    EXPECT_TRUE(InOrder({"item0", "item1", "item2"}, PdfWords()));
    for (const QString& pdf : {plain, m_path})
        GraphoniTest::RunCommand({"/usr/bin/pdftoppm", "-r", "72", "-gray", "-singlefile", pdf.toStdString(),
                                  pdf.chopped(4).toStdString()});
    const std::string box = GraphoniTest::RunPython(R"(
import sys
import numpy as np
def read(name):
    parts = open(name, 'rb').read().split(maxsplit=4)
    w, h = int(parts[1]), int(parts[2])
    return np.frombuffer(parts[4][:w * h], dtype=np.uint8).reshape(h, w).astype(int)
plain, struck = open(sys.argv[1]).read().split()
ys, xs = np.nonzero(np.abs(read(struck) - read(plain)) > 60)
print(xs.min(), ys.min(), xs.max() + 1, ys.max() + 1)
)",
                                                    (plain.chopped(4) + ".pgm " + m_path.chopped(4) + ".pgm").toStdString());
    const std::vector<std::string> edges = Words(box);
    ASSERT_EQ(edges.size(), 4u) << box;
    const double line = printer.GetLineHeight() * 72;
    const double left = (kContent.left_ + printer.GetRowNumberWidth()) * 72;
    const double right = left + printer.GetColumnPlan().front().width * 72;
    const double middle = kContent.top_ * 72 + (GXDataTablePrinter::kFirstCellLine + 1.5) * line;
    EXPECT_NEAR(std::stod(edges[0]), left, 2);
    EXPECT_NEAR(std::stod(edges[2]), right, 2);
    EXPECT_NEAR(std::stod(edges[1]), middle, 2);
    EXPECT_NEAR(std::stod(edges[3]), middle, 2);
}
}  // namespace
}  // namespace InTableDataPrintPdfTest
