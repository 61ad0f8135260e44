// A table's data printed through the whole print path: the table counts its sheets, asks before
// printing many, and runs the print job as a print client, which the PDF output shows sheet by
// sheet (pdfinfo, pdftotext). Cancelling, declining and having nothing to print end the request
// with the page's drawing context as it was.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProgressDialog>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DataWorldScene.h"
#include "Hooks.h"
#include "MessageHooks.h"
#include "PdfChecks.h"
#include "OutsideTools.h"
#include "PageHooks.h"
#include "TestEnvironment.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "gx/GXColor.h"
#include "gx/GXDrawingContext.h"
#include "page/GPage.h"
#include "page/MCPage.h"
#include "page/MCView.h"
#include "page/MCPrinting.h"
#include "table/GUITable.h"
#include "table/GXDataTablePrinter.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "page/GXQtPageHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTablePrintJobTest
{
namespace
{
using GraphoniTest::InOrder;
using GraphoniTest::PdfPages;
using GraphoniTest::Words;
using GUTF8Text::Narrow;

// A table that notes what the print job asks of it as a print client.
class WatchedTable : public GUITable
{
public:
    using GUITable::GUITable;
    unsigned long XPrGetNumberOfPages(GXDrawingContext* context, const GRealRect& content) override
    {
        countRect = content;
        countContext = context;
        counted = GUITable::XPrGetNumberOfPages(context, content);
        return counted;
    }
    void XPrDrawPage(unsigned long sheet, GXDrawingContext* context, const GRealRect& content) override
    {
        drawnSheets.push_back(sheet);
        GUITable::XPrDrawPage(sheet, context, content);
    }
    GRealRect countRect;
    GXDrawingContext* countContext = nullptr;
    unsigned long counted = 0;
    std::vector<unsigned long> drawnSheets;
};

// The user in the print panel: US Letter portrait into a PDF file, OK; counts the panels.
MCPrinting::PrintPanelRunner PrintTo(const std::string& path, int* panels)
{
    return [path, panels](QPrinter& printer, MCPrintOptionsDlg*) {
        ++*panels;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
}

// Answers No to every question and keeps the texts asked.
std::vector<cppstring>& Questions()
{
    static std::vector<cppstring> questions;
    return questions;
}
int AnswerNo(const GUtils::SAlertRequest& request)
{
    Questions().push_back(request.message + L" " + request.info);
    return 1;
}

class TablePrintJob : public ::testing::Test
{
protected:
    TablePrintJob()
    {
        GXColor::InitializeColors();
        SPrintServices services;
        services.numberedFooterString = [](std::uint64_t sheet, bool numberWhenOff) -> cppstring {
            EXPECT_FALSE(numberWhenOff);
            return L"Lab footer " + std::to_wstring(sheet);
        };
        m_services.Install(services);
        // The page the table sits on, with the drawing context it shows through.
        page = new GPage(&document);
        document.GetChildPtrList().push_back(page);
        page->SetXDrawingContextPtr(&pageContext);
        table = new WatchedTable(page);
        page->GetChildPtrList().push_back(table);
        pageContext.SetDPI(72);
        pageContext.SetTransformation(GRealRect(0, 0, 10, 7.5), GRealRect(0, 0, 720, 540));
    }
    ~TablePrintJob() override { page->SetXDrawingContextPtr(nullptr); }

    GColumn* Column(GDataSet* dataSet, std::size_t index)
    {
        auto it = dataSet->GetChildPtrList().begin();
        std::advance(it, static_cast<long>(index));
        return dynamic_cast<GColumn*>(*it);
    }

    // Two runs of three columns with rows texts unique to each cell.
    void FillTable(std::uint64_t rows)
    {
        GDataSet* heating = GraphoniTest::AddDataSet(&world, L"Heating", {L"Time", L"Temperature"});
        GDataSet* labels = GraphoniTest::AddDataSet(&world, L"Notes", {L"Label"});
        for (std::uint64_t row = 0; row < rows; ++row)
        {
            Column(heating, 0)->SetCellText(row, L"t" + std::to_wstring(row));
            Column(heating, 1)->SetCellValue(row, 1000.0 + static_cast<double>(row) + 0.25);
            Column(labels, 0)->SetCellText(row, L"n" + std::to_wstring(row));
        }
        table->AddDataObjects({heating->GetID(), labels->GetID()}, 0);
    }

    // The page context's state that a print request must leave as it found it.
    void ExpectContextAsBefore()
    {
        EXPECT_TRUE(pageContext.IsDrawingToScreen());
        EXPECT_EQ(pageContext.GetDPI(), 72);
        EXPECT_EQ(pageContext.GetLogicalPage().right_, 10.0);
        EXPECT_EQ(pageContext.GetDevicePage().right_, 720.0);
        EXPECT_FALSE(table->HasTablePrinter());
    }

    GraphoniTest::PrintServicesScope m_services;
    GStdObject application{kApplicationBrainType, nullptr};
    GraphoniTest::ApplicationObjectScope m_application{&application};
    GDataWorld world{nullptr};
    GXDrawingContext pageContext;
    GStdObject document{kDocumentType, nullptr};
    GPage* page = nullptr;
    WatchedTable* table = nullptr;
};

TEST_F(TablePrintJob, EveryValuePrintsInOrderOnTheCountedSheetsWithTheirFootersAfterOneQuestion)
{
    FillTable(700);
    const std::string path = GraphoniTest::TemporaryHome() + "/table-job.pdf";
    int panels = 0;
    GraphoniTest::PrintPanelRunnerScope panel{PrintTo(path, &panels)};
    int progressCount = -1;
    GraphoniTest::PrintProgressObserverScope observer{
        [&progressCount](int, int count, QProgressDialog&) { progressCount = count; }};
    GraphoniTest::AlertCapture alerts;
    // The estimate is made for the sheets of the printer the last job used, before the panel.
    unsigned long estimate = 0;
    {
        const std::unique_ptr<MCPrintInfo> info = MCPrinting::graphoniSpecificPrintInfo();
        const QRectF sheet =
            MCPrinting::imageableBoundsForPageNumber(1, info->userMarginBounds(), info->imageablePageBounds());
        GXDataTablePrinter printer(table);
        GXDrawingContext measuring;
        estimate = printer.GetNumberOfPages(&measuring, GRealRect(0, 0, sheet.width() / 72, sheet.height() / 72));
    }

    EXPECT_EQ(table->PrintTableData(), ETablePrintResult::kPrinted);

    // Many sheets: one question, naming the estimate, answered Yes.
    ASSERT_EQ(GraphoniTest::AlertCapture::Alerts().size(), 1u);
    EXPECT_EQ(panels, 1);
    ASSERT_GE(table->counted, 3u);
    EXPECT_EQ(static_cast<unsigned long>(progressCount), table->counted);
    EXPECT_EQ(PdfPages(path), static_cast<int>(table->counted));
    std::vector<unsigned long> everySheet(table->counted);
    for (unsigned long n = 0; n < table->counted; ++n)
        everySheet[n] = n + 1;
    EXPECT_EQ(table->drawnSheets, everySheet);
    ExpectContextAsBefore();

    // The same plan made apart: its cells in block and column order, each sheet then its footer.
    GXDataTablePrinter plan(table);
    GXDrawingContext measuring;
    ASSERT_EQ(plan.GetNumberOfPages(&measuring, table->countRect), table->counted);
    std::vector<std::string> expected;
    for (const SColumnPrinter& entry : plan.GetColumnPlan())
    {
        auto* column = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(entry.columnID));
        for (std::uint64_t row = entry.firstRow; row <= entry.lastRow; ++row)
            expected.push_back(Narrow(column->GetCellAsText(row)));
    }
    ASSERT_EQ(expected.size(), 2100u);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), "t699"), 1);
    const std::vector<std::string> words = Words(GraphoniTest::RunCommand({"pdftotext", "-raw", path, "-"}));
    EXPECT_TRUE(InOrder(expected, words));
    std::vector<std::string> footers;
    for (unsigned long n = 1; n <= table->counted; ++n)
        for (const std::string& word : {std::string("Lab"), std::string("footer"), std::to_string(n)})
            footers.push_back(word);
    EXPECT_TRUE(InOrder(footers, words));
    const std::string question = Narrow(GraphoniTest::AlertCapture::Texts().front());
    EXPECT_NE(question.find(" " + std::to_string(estimate) + " "), std::string::npos) << question;
}

TEST_F(TablePrintJob, CancellingAfterTheFirstSheetStopsThereAndReportsCancelled)
{
    FillTable(700);
    const std::string path = GraphoniTest::TemporaryHome() + "/table-cancelled.pdf";
    int panels = 0;
    GraphoniTest::PrintPanelRunnerScope panel{PrintTo(path, &panels)};
    GraphoniTest::PrintProgressObserverScope observer{[](int done, int, QProgressDialog& progress) {
        if (done == 1)
            progress.cancel();
    }};
    GraphoniTest::AlertCapture alerts;

    EXPECT_EQ(table->PrintTableData(), ETablePrintResult::kCancelled);
    ASSERT_GE(table->counted, 3u);
    EXPECT_EQ(table->drawnSheets, (std::vector<unsigned long>{1}));
    ExpectContextAsBefore();
}

// Nothing to print and a declined question: no print panel, the user hears why, and the next
// request starts afresh.
TEST_F(TablePrintJob, NothingToPrintOrDecliningPrintsNothing)
{
    const std::string path = GraphoniTest::TemporaryHome() + "/table-none.pdf";
    int panels = 0;
    GraphoniTest::PrintPanelRunnerScope panel{PrintTo(path, &panels)};
    {
        GraphoniTest::AlertCapture alerts;
        // Shown columns without cells.
        GDataSet* empty = GraphoniTest::AddDataSet(&world, L"Empty", {L"Time"});
        table->AddDataObjects({empty->GetID()}, 0);
        EXPECT_EQ(table->PrintTableData(), ETablePrintResult::kNothingToPrint);
        ASSERT_EQ(GraphoniTest::AlertCapture::Alerts().size(), 1u);
        EXPECT_EQ(GraphoniTest::AlertCapture::Texts().front().find(
                      QLBResourceStrings::StringValueForKey(L"IDSX_NO_DATA_FOR_TABLE").substr(0, 10)),
                  0u);
        ExpectContextAsBefore();
    }
    {
        FillTable(700);
        Questions().clear();
        GraphoniTest::AlertResponderScope no{&AnswerNo};
        EXPECT_EQ(table->PrintTableData(), ETablePrintResult::kDeclined);
        EXPECT_EQ(Questions().size(), 1u);
        ExpectContextAsBefore();
    }
    EXPECT_EQ(panels, 0);
    EXPECT_TRUE(table->drawnSheets.empty());
}

// One or two sheets print without a question.
TEST_F(TablePrintJob, AFewRowsPrintWithoutAQuestion)
{
    FillTable(20);
    const std::string path = GraphoniTest::TemporaryHome() + "/table-short.pdf";
    int panels = 0;
    GraphoniTest::PrintPanelRunnerScope panel{PrintTo(path, &panels)};
    GraphoniTest::AlertCapture alerts;
    EXPECT_EQ(table->PrintTableData(), ETablePrintResult::kPrinted);
    EXPECT_TRUE(GraphoniTest::AlertCapture::Alerts().empty());
    EXPECT_EQ(PdfPages(path), 1);
    const std::vector<std::string> words = Words(GraphoniTest::RunCommand({"pdftotext", "-raw", path, "-"}));
    // Column by column: each run's data-set name comes with its last column.
    EXPECT_TRUE(InOrder({"Time", "t0", "t19", "Heating", "Temperature", "Notes", "Label", "n0", "n19", "Lab",
                         "footer", "1"},
                        words));
}
}  // namespace

namespace
{
// Counting again for the same sheets rewinds the plan; rows added or columns shown since make a
// new one, so nothing added before the job starts is left off.
TEST_F(TablePrintJob, CountingAgainFollowsRowsAndColumnsAddedSince)
{
    FillTable(100);
    GXDataTablePrinter printer(table);
    GXDrawingContext measuring;
    const GRealRect sheet(0, 0, 2.0, 3.0);
    const unsigned long first = printer.GetNumberOfPages(&measuring, sheet);
    ASSERT_GT(first, 1u);
    printer.XDrawPage(1, &measuring, sheet);
    EXPECT_EQ(printer.GetNumberOfPages(&measuring, sheet), first);
    const std::size_t entries = printer.GetColumnPlan().size();

    GDataSet* more = GraphoniTest::AddDataSet(&world, L"More", {L"Extra"});
    for (std::uint64_t row = 0; row < 300; ++row)
        Column(more, 0)->SetCellText(row, L"x" + std::to_wstring(row));
    EXPECT_EQ(printer.GetNumberOfPages(&measuring, sheet), first);  // not shown yet
    table->AddDataObjects({more->GetID()}, 0);
    EXPECT_GT(printer.GetNumberOfPages(&measuring, sheet), first);
    EXPECT_GT(printer.GetColumnPlan().size(), entries);
    EXPECT_EQ(printer.GetColumnPlan().back().lastRow, 299u);
}
}  // namespace

namespace
{
// A table on show prints through its view's drawing context, the page's, which is as before
// afterwards; the view stays the table's.
TEST_F(TablePrintJob, ATableOnShowPrintsThroughItsViewsContext)
{
    FillTable(30);
    MCPage pageView;
    pageView.resize(612, 792);
    page->SetXOSUIObjectPtr(GXQt::ViewHandle(&pageView));
    table->SetXBounds(GRealRect(0.5, 0.5, 4.0, 3.0));
    table->OS_XInitializeOSUIObject(page);
    auto* view = qobject_cast<MCView*>(GXQt::Widget(table->GetOSUIObjectPtr()));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->page(), nullptr);
    const std::string path = GraphoniTest::TemporaryHome() + "/table-view.pdf";
    int panels = 0;
    GraphoniTest::PrintPanelRunnerScope panel{PrintTo(path, &panels)};
    GraphoniTest::AlertCapture alerts;

    EXPECT_EQ(table->PrintTableData(), ETablePrintResult::kPrinted);
    EXPECT_EQ(table->countContext, &pageContext);
    EXPECT_EQ(PdfPages(path), static_cast<int>(table->counted));
    EXPECT_TRUE(InOrder({"t0", "t29", "n29"}, Words(GraphoniTest::RunCommand({"pdftotext", "-raw", path, "-"}))));
    ExpectContextAsBefore();
    EXPECT_EQ(GXQt::Widget(table->GetOSUIObjectPtr()), view);
    page->SetXOSUIObjectPtr(nullptr);
}
}  // namespace
}  // namespace InTablePrintJobTest
