// Printing a table of 10^5 rows by 5 columns to PDF through the table-data printer: counting the
// sheets (which measures every cell) and drawing each sheet onto a US Letter PDF page with half-inch
// margins. The same iteration runs the reference, a bare QPainter writing the same cell texts
// (made once beforehand) into the same boxes, the same blocks to a page, with the row numbers and
// their frames, and reports the ratio ("vs_reference"; 1 means as fast). The goal is 10 s a job
// ("goal_ms", against the time of an iteration).
// The second benchmark runs the table's own print request end to end: the sheet estimate, the
// question (answered Yes), the print job with its progress panel shown, sheet by sheet through
// the print view, against the same bare reference on the job's own sheets.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressDialog>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataWorld.h"
#include "gx/GXColor.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "page/MCPrinting.h"
#include "table/GUITable.h"
#include "table/GXDataTablePrinter.h"
#include "text/GHook.h"
#include "text/QLBStringConversion.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr std::size_t kRows = 100000;
constexpr std::size_t kColumns = 5;
const GRealRect kContent(0.5, 0.5, 8.0, 10.5);
constexpr double kGoalMilliseconds = 10000;

// Prints every sheet; countSeconds receives the time the sheet count (with its measuring) took.
unsigned long PrintWithPrinter(GXDataTablePrinter& printer, const std::string& path, double* countSeconds)
{
    std::unique_ptr<QPdfWriter> writer = GXQt::MakeLetterPdfWriter(QString::fromStdString(path));
    QPainter painter(writer.get());
    GXQt::PreparePainter(painter, true);
    GXDrawingContext context;
    GXQt::BindContext(context, &painter, kRenderToPrinter);
    const GRealRect sheet(0, 0, kContent.Width(), kContent.Height());
    const auto start = Clock::now();
    const unsigned long sheets = printer.GetNumberOfPages(&context, sheet);
    *countSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    for (unsigned long n = 1; n <= sheets; ++n)
    {
        if (n > 1)
            writer->newPage();
        painter.save();
        painter.translate(kContent.left_ * 72, kContent.top_ * 72);
        printer.XDrawPage(n, &context, sheet);
        painter.restore();
    }
    return sheets;
}

// The same boxes drawn bare: per block its row numbers framed, then each column's cells.
void PrintBare(const GXDataTablePrinter& printer, const std::vector<std::vector<QString>>& texts,
               const std::string& path, const GRealRect& content = kContent)
{
    std::unique_ptr<QPdfWriter> writer = GXQt::MakeLetterPdfWriter(QString::fromStdString(path));
    QPainter painter(writer.get());
    GXQt::PreparePainter(painter, true);
    QFont font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    const double line = printer.GetLineHeight() * 72;
    const double numbers = printer.GetRowNumberWidth() * 72;
    const std::vector<SColumnPrinter>& plan = printer.GetColumnPlan();
    std::size_t blockOnSheet = 0;
    double x = content.left_ * 72;
    for (std::size_t entry = 0; entry < plan.size(); entry += kColumns)
    {
        if (blockOnSheet == printer.GetBlocksAcross())
        {
            writer->newPage();
            blockOnSheet = 0;
            x = content.left_ * 72;
        }
        const double top = content.top_ * 72 + 4 * line;
        for (std::uint64_t row = plan[entry].firstRow; row <= plan[entry].lastRow; ++row)
        {
            const QRectF box(x, top + static_cast<double>(row - plan[entry].firstRow) * line, numbers, line);
            painter.drawText(box, Qt::AlignRight | Qt::AlignTop, QString::number(row + 1));
            painter.drawRect(box);
        }
        x += numbers;
        for (std::size_t c = 0; c < kColumns; ++c)
        {
            const double width = plan[entry + c].width * 72;
            for (std::uint64_t row = plan[entry].firstRow; row <= plan[entry].lastRow; ++row)
                painter.drawText(QRectF(x, top + static_cast<double>(row - plan[entry].firstRow) * line, width, line),
                                 Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, texts[c][row]);
            x += width;
        }
        x += GXDataTablePrinter::kBlockGap * 72;
        ++blockOnSheet;
    }
}

// The cell texts of the table's columns, as the reference draws them.
std::vector<std::vector<QString>> CellTexts(const GUITable& table)
{
    std::vector<std::vector<QString>> texts;
    for (const StdIDT id : table.GetColumnIDList())
    {
        auto* column = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(id));
        texts.emplace_back();
        for (std::size_t row = 0; row < kRows; ++row)
            texts.back().push_back(QStringFromCppString(column->GetCellAsText(row)));
    }
    return texts;
}

void BM_PrintTableDataToPdf(benchmark::State& state)
{
    GDataWorld world(nullptr);
    GDataSet* run = GraphoniBench::AddNumericRun(&world, kColumns, kRows, [](std::size_t row, std::size_t column) {
        return static_cast<double>(row) * 0.013 + static_cast<double>(column) * 100.0;
    });
    GUITable table(nullptr);
    table.AddDataObjects({run->GetID()}, 0);
    const std::vector<std::vector<QString>> texts = CellTexts(table);
    const std::string ours = GraphoniBench::ScratchFolder() + "/table.pdf";
    const std::string bare = GraphoniBench::ScratchFolder() + "/bare.pdf";

    double oursSeconds = 0;
    double bareSeconds = 0;
    double countSeconds = 0;
    unsigned long sheets = 0;
    for (auto _ : state)
    {
        GXDataTablePrinter printer(&table);
        const auto start = Clock::now();
        sheets = PrintWithPrinter(printer, ours, &countSeconds);
        const auto printed = Clock::now();
        PrintBare(printer, texts, bare);
        const auto referenced = Clock::now();
        const double seconds = std::chrono::duration<double>(printed - start).count();
        oursSeconds += seconds;
        bareSeconds += std::chrono::duration<double>(referenced - printed).count();
        state.SetIterationTime(seconds);
    }
    if (sheets == 0)
        state.SkipWithError("nothing was printed");
    state.counters["sheets"] = static_cast<double>(sheets);
    state.counters["vs_reference"] = bareSeconds > 0 ? oursSeconds / bareSeconds : 0;
    state.counters["goal_ms"] = kGoalMilliseconds;
    state.counters["counting_s"] = benchmark::Counter(countSeconds / static_cast<double>(state.iterations()));
    state.counters["reference_s"] = benchmark::Counter(bareSeconds / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows * kColumns));
}
BENCHMARK(BM_PrintTableDataToPdf)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(2);

// The table as the print job sees it: notes the content rectangle the sheets are counted for.
class JobTable : public GUITable
{
public:
    using GUITable::GUITable;
    unsigned long XPrGetNumberOfPages(GXDrawingContext* context, const GRealRect& content) override
    {
        countRect = content;
        return GUITable::XPrGetNumberOfPages(context, content);
    }
    GRealRect countRect;
};

int AnswerYes(const GUtils::SAlertRequest&) { return 0; }

void BM_PrintTableDataJob(benchmark::State& state)
{
    GDataWorld world(nullptr);
    GDataSet* run = GraphoniBench::AddNumericRun(&world, kColumns, kRows, [](std::size_t row, std::size_t column) {
        return static_cast<double>(row) * 0.013 + static_cast<double>(column) * 100.0;
    });
    JobTable table(nullptr);
    table.AddDataObjects({run->GetID()}, 0);
    const std::vector<std::vector<QString>> texts = CellTexts(table);
    const std::string ours = GraphoniBench::ScratchFolder() + "/table-job.pdf";
    const std::string bare = GraphoniBench::ScratchFolder() + "/bare-job.pdf";
    auto responder = GHook<GUtils::SAlertResponder>::Install({&AnswerYes});
    GHook<MCPrinting::SPrintPanelRunner>::Token runner =
        GHook<MCPrinting::SPrintPanelRunner>::Install({[&ours](QPrinter& printer, MCPrintOptionsDlg*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(ours));
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageOrientation(QPageLayout::Portrait);
            return true;
        }});
    bool progressShown = false;
    int sheets = 0;
    GHook<MCPrinting::SProgressObserver>::Token observer =
        GHook<MCPrinting::SProgressObserver>::Install({[&](int, int count, QProgressDialog& progress) {
            progressShown = progressShown || progress.isVisible();
            sheets = count;
        }});

    double oursSeconds = 0;
    double bareSeconds = 0;
    bool printed = true;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        printed = printed && table.PrintTableData() == ETablePrintResult::kPrinted;
        const auto done = Clock::now();
        // The reference draws the job's own plan, made outside the timing.
        GXDataTablePrinter plan(&table);
        GXDrawingContext measuring;
        plan.GetNumberOfPages(&measuring, table.countRect);
        const auto referenceStart = Clock::now();
        PrintBare(plan, texts, bare);
        const auto referenced = Clock::now();
        const double seconds = std::chrono::duration<double>(done - start).count();
        oursSeconds += seconds;
        bareSeconds += std::chrono::duration<double>(referenced - referenceStart).count();
        state.SetIterationTime(seconds);
    }
    observer = {};
    runner = {};
    responder = {};
    if (!printed || sheets == 0)
        state.SkipWithError("the print job did not print");
    if (!progressShown)
        state.SkipWithError("the progress panel was not shown");
    state.counters["sheets"] = static_cast<double>(sheets);
    state.counters["vs_reference"] = bareSeconds > 0 ? oursSeconds / bareSeconds : 0;
    state.counters["goal_ms"] = kGoalMilliseconds;
    state.counters["reference_s"] = benchmark::Counter(bareSeconds / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows * kColumns));
}
BENCHMARK(BM_PrintTableDataJob)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(2);
}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    GXColor::InitializeColors();
    return GraphoniBench::RunBenchmarks(argc, argv);
}
