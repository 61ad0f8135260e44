// Print jobs to PDF: pages, chosen views and print clients, with their sheet counts, layouts,
// footers, margins, the options tab of the print panel and cancelling.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetricsF>
#include <QApplication>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QProgressDialog>

#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DataHooks.h"
#include "Hooks.h"
#include "MessageHooks.h"
#include "PdfChecks.h"
#include "OutsideTools.h"
#include "PageHooks.h"
#include "TestEnvironment.h"
#include "dialogs/QtDlgHost.h"
#include "gx/GXDrawingContext.h"
#include "page/GPage.h"
#include "page/GPrintOptionsDlg.h"
#include "page/GUIObject.h"
#include "page/GXPrintClient.h"
#include "page/MCPage.h"
#include "page/MCPrintOptionsDlg.h"
#include "page/MCPrinting.h"
#include "page/MCPrintViewsView.h"
#include "page/MCView.h"
#include "page/GXQtPageHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPrintingTest
{
namespace
{
using GraphoniTest::PdfPages;
using GraphoniTest::ExpectBox;
using GraphoniTest::InkBoxes;
using EResult = MCPrintOperation::EResult;

// A page object that draws itself as a black rectangle filling its bounds.
class InkBox : public GUIObject
{
public:
    explicit InkBox(GStdObject* parent) : GUIObject(kPageRectangleType, parent) {}
    void XDrawSelf(GXDrawingContext* context) override
    {
        ++drawings;
        printing = context->IsPrinting();
        QPainter* painter = GXQt::PainterOf(context);
        const GRealRect bounds = GetXBounds();
        painter->fillRect(QRectF(0, 0, bounds.Width() * 72.0, bounds.Height() * 72.0), Qt::black);
    }
    int drawings = 0;
    bool printing = false;
};

// Lays out a number of sheets, each with five numbered values, and names each sheet's footer.
class ValueClient : public GXPrintClient
{
public:
    explicit ValueClient(unsigned long sheets) : m_sheets(sheets) {}
    unsigned long XPrGetNumberOfPages(GXDrawingContext*, const GRealRect& content) override
    {
        countRect = content;
        return m_sheets;
    }
    void XPrDrawPage(unsigned long sheet, GXDrawingContext* context, const GRealRect& content) override
    {
        drawnSheets.push_back(sheet);
        drawRects.push_back(content);
        printingWhileDrawn = context->IsPrinting();
        QPainter* painter = GXQt::PainterOf(context);
        // Sized in pixels, as the toolkit's fonts: one pixel is one point on every destination.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(10);
        painter->setFont(font);
        for (int row = 0; row < 5; ++row)
            painter->drawText(QPointF(10, 20 + 16 * row),
                              QStringLiteral("Value %1").arg((sheet - 1) * 5 + row + 1));
    }
    cppstring XPrGetFooterString(unsigned long sheet) override
    {
        return L"Sheet " + std::to_wstring(sheet) + L" footer";
    }

    GRealRect countRect;
    std::vector<unsigned long> drawnSheets;
    std::vector<GRealRect> drawRects;
    bool printingWhileDrawn = false;

private:
    unsigned long m_sheets;
};

std::string PdfPath(const std::string& name) { return GraphoniTest::TemporaryHome() + "/" + name + ".pdf"; }

// The user in the print panel: US Letter portrait into a PDF file, OK.
MCPrinting::PrintPanelRunner PrintTo(const std::string& path)
{
    return [path](QPrinter& printer, MCPrintOptionsDlg*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
}

class Printing : public ::testing::Test
{
protected:
    Printing()
    {
        SPrintServices services;
        services.printOptions = [this] { return options; };
        services.setPrintOptions = [this](const SPrintOptions& stored) { options = stored; };
        services.writeApplicationPrefs = [this] { ++prefsWrites; };
        services.footerString = [this](const GPage* page) -> cppstring {
            return options.m_bShowFooter ? L"Footer by " + options.m_sFooterName + L" of " + page->GetTitle()
                                         : cppstring();
        };
        services.numberedFooterString = [this](std::uint64_t sheet, bool) -> cppstring {
            return options.m_bShowFooter ? L"Numbered " + std::to_wstring(sheet) : cppstring();
        };
        m_services.Install(services);
    }

    // A document of pages, each with a view of the size (points) and ink boxes (inches).
    GPage& AddPage(const QSize& viewSize, const std::vector<GRealRect>& boxes, const cppstring& title)
    {
        auto* page = new GPage(document.get());
        document->GetChildPtrList().push_back(page);
        page->SetTitle(title);
        if (!viewSize.isEmpty())
        {
            views.push_back(std::make_unique<MCPage>());
            views.back()->resize(viewSize);
            page->SetXOSUIObjectPtr(GXQt::ViewHandle(views.back().get()));
            page->SetXDrawingContextPtr(views.back()->drawingContext());
        }
        for (const GRealRect& bounds : boxes)
        {
            auto* box = new InkBox(page);
            page->GetChildPtrList().push_back(box);
            box->SetXBounds(bounds);
        }
        return *page;
    }

    SPrintOptions options;
    int prefsWrites = 0;
    GraphoniTest::PrintServicesScope m_services;
    GStdObject application{kApplicationBrainType, nullptr};
    GraphoniTest::ApplicationObjectScope m_application{&application};
    std::vector<std::unique_ptr<MCPage>> views;  // outlive the document's pages
    std::unique_ptr<GStdObject> document = std::make_unique<GStdObject>(kDocumentType, nullptr);
};

TEST(PrintFooter, TheRecordTakesTheTruncatingWidthAndOneMoreLineForEachFurtherWidth)
{
    StFooterInfoRecord probe;
    MCPrinting::fillOutFooterInfoRecord(&probe, QStringLiteral("x"), 0.0F);
    const QFontMetricsF metrics(probe.font);
    const double line = metrics.height() + metrics.descent() + 5.0;
    const QString text = QStringLiteral("Footer text of a sheet");
    const double width = metrics.horizontalAdvance(text);

    struct Case
    {
        const char* name;
        QString text;
        float truncating;
        double expectWidth;
        double expectHeight;
    };
    const float step = static_cast<float>(line + 4.0);
    const Case cases[] = {
        {"fits", text, static_cast<float>(width * 2), width * 2, line},
        {"two and a half widths", text, static_cast<float>(width / 2.5), width / 2.5, line + 2.0 * step},
        {"no truncating width", text, 0.0F, width, line},
        {"empty text", QString(), 100.0F, 100.0, metrics.descent() + 5.0},
    };
    for (const Case& c : cases)
    {
        StFooterInfoRecord record;
        MCPrinting::fillOutFooterInfoRecord(&record, c.text, c.truncating);
        EXPECT_EQ(record.text, c.text) << c.name;
        EXPECT_NEAR(record.size.width(), c.expectWidth, 0.01) << c.name;
        EXPECT_NEAR(record.size.height(), c.expectHeight, 0.01) << c.name;
        EXPECT_EQ(record.font.pixelSize(), 9) << c.name;
    }
    MCPrinting::fillOutFooterInfoRecord(nullptr, text, 10.0F);  // nothing to fill, nothing happens
}

TEST(PrintLayout, TheMarginRectangleIsClippedToThePrintableAreaEdgeByEdge)
{
    struct Case
    {
        const char* name;
        QRectF shaved;
        QRectF margins;
        QRectF expected;
    };
    const Case cases[] = {
        {"inside", QRectF(10, 10, 592, 760), QRectF(36, 36, 540, 720), QRectF(36, 36, 540, 720)},
        {"beyond on every side", QRectF(18, 18, 576, 740), QRectF(9, 9, 594, 774), QRectF(18, 18, 576, 740)},
        {"beyond at the bottom only", QRectF(0, 0, 612, 700), QRectF(36, 36, 540, 720), QRectF(36, 36, 540, 664)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MCPrinting::imageableBoundsForShavedBounds(c.shaved, c.margins), c.expected) << c.name;
}

TEST(PrintLayout, MarginsAreReadInInchesAndAppliedInPoints)
{
    const std::unique_ptr<MCPrintInfo> info = MCPrinting::graphoniSpecificPrintInfo();
    EXPECT_EQ(info->margins(), QMarginsF(36, 36, 36, 36));
    EXPECT_TRUE(info->printer().fullPage());
}

TEST_F(Printing, AClientPrintsItsSheetsInOrderWithItsFootersAndContentRectanglesFromTheOrigin)
{
    const std::string path = PdfPath("client");
    GraphoniTest::PrintPanelRunnerScope panel{PrintTo(path)};
    ValueClient client(3);
    GXDrawingContext context;

    EXPECT_EQ(MCPrinting::printUsingClient(&client, &context), EResult::kPrinted);
    EXPECT_EQ(client.drawnSheets, (std::vector<unsigned long>{1, 2, 3}));
    EXPECT_TRUE(client.printingWhileDrawn);
    EXPECT_TRUE(context.IsDrawingToScreen());
    EXPECT_EQ(prefsWrites, 0);
    // Letter less half-inch margins; no numbered footer strip to speak of while footers are off.
    EXPECT_NEAR(client.countRect.Width(), 7.5, 1e-6);
    for (const GRealRect& rect : client.drawRects)
    {
        EXPECT_EQ(rect.left_, 0.0);
        EXPECT_EQ(rect.top_, 0.0);
        EXPECT_NEAR(rect.Width(), 7.5, 1e-6);
        EXPECT_NEAR(rect.Height(), 10.0, 1e-6);
    }

    EXPECT_EQ(PdfPages(path), 3);
    const std::string text = GraphoniTest::RunCommand({"pdftotext", "-layout", path, "-"});
    std::size_t at = 0;
    for (int value = 1; value <= 15; ++value)
    {
        const std::string wanted = "Value " + std::to_string(value);
        std::size_t found = text.find(wanted, at);
        // "Value 1" is not the start of "Value 10".
        while (found != std::string::npos && std::isdigit(static_cast<unsigned char>(text[found + wanted.size()])))
            found = text.find(wanted, found + 1);
        ASSERT_NE(found, std::string::npos) << wanted << "\n" << text;
        at = found;
        if (value % 5 == 0)
        {
            const std::string footer = "Sheet " + std::to_string(value / 5) + " footer";
            const std::size_t foot = text.find(footer, at);
            ASSERT_NE(foot, std::string::npos) << footer;
            at = foot;
        }
    }
}

TEST_F(Printing, CancellingAfterTheFirstSheetStopsThereAndReportsCancelled)
{
    const std::string path = PdfPath("cancelled");
    GraphoniTest::PrintPanelRunnerScope panel{PrintTo(path)};
    GraphoniTest::PrintProgressObserverScope observer{[](int done, int count, QProgressDialog& progress) {
        EXPECT_EQ(count, 5);
        if (done == 1)
            progress.cancel();  // the panel's Cancel button
    }};
    ValueClient client(5);
    GXDrawingContext context;

    EXPECT_EQ(MCPrinting::printUsingClient(&client, &context), EResult::kCancelled);
    EXPECT_EQ(client.drawnSheets, (std::vector<unsigned long>{1}));
    EXPECT_TRUE(context.IsDrawingToScreen());
}

TEST_F(Printing, CancellingPagesAfterTheFirstSheetReportsCancelledAndPutsThePagesBackOnScreen)
{
    const std::string path = PdfPath("pages-cancelled");
    GraphoniTest::PrintPanelRunnerScope panel{PrintTo(path)};
    GraphoniTest::PrintProgressObserverScope observer{[](int done, int, QProgressDialog& progress) {
        EXPECT_TRUE(GPrintServices::IsPrinting());
        if (done == 1)
            progress.cancel();
    }};
    std::vector<InkBox*> boxes;
    for (const wchar_t* title : {L"One", L"Two", L"Three"})
    {
        GPage& page = AddPage(QSize(612, 792), {GRealRect(1, 1, 2, 2)}, title);
        boxes.push_back(dynamic_cast<InkBox*>(page.GetChildPtrList().front()));
    }
    GraphoniTest::TraceCapture log;

    EXPECT_EQ(MCPrinting::printDocument(document.get()), EResult::kCancelled);
    EXPECT_EQ(boxes[0]->drawings, 1);
    EXPECT_TRUE(boxes[0]->printing);
    EXPECT_EQ(boxes[1]->drawings + boxes[2]->drawings, 0);
    EXPECT_TRUE(log.Contains(L"Print operation returned NO"));
    EXPECT_EQ(prefsWrites, 0);
    EXPECT_FALSE(GPrintServices::IsPrinting());
    for (const std::unique_ptr<MCPage>& view : views)
        EXPECT_TRUE(view->drawingContext()->IsDrawingToScreen());
}

TEST_F(Printing, CancellingThePanelPrintsNothingAndOnlyTheClientJobWritesThePreferences)
{
    GraphoniTest::PrintPanelRunnerScope panel{[](QPrinter&, MCPrintOptionsDlg*) { return false; }};
    AddPage(QSize(612, 792), {GRealRect(1, 1, 2, 2)}, L"One");
    GraphoniTest::TraceCapture log;

    EXPECT_EQ(MCPrinting::printDocument(document.get()), EResult::kCancelled);
    EXPECT_EQ(prefsWrites, 0);
    EXPECT_TRUE(log.Contains(L"Print operation returned NO"));
    EXPECT_FALSE(GPrintServices::IsPrinting());

    ValueClient client(2);
    GXDrawingContext context;
    EXPECT_EQ(MCPrinting::printUsingClient(&client, &context), EResult::kCancelled);
    EXPECT_TRUE(client.drawnSheets.empty());
    EXPECT_EQ(prefsWrites, 1);
}

TEST_F(Printing, PagesPrintOnePerSheetScaledToFitAndCentredWithTheirOwnFooters)
{
    const std::string path = PdfPath("pages");
    GraphoniTest::PrintPanelRunnerScope panel{PrintTo(path)};
    // Landscape page: scaled by the width ratio (540 / 720) and centred vertically.
    GPage& wide = AddPage(QSize(720, 540), {GRealRect(1, 1, 3, 2)}, L"Wide");
    // Small portrait page: enlarged by the height ratio (720 / 360) and centred horizontally.
    AddPage(QSize(180, 360), {GRealRect(0, 0, 2.5, 5)}, L"Narrow");
    options.m_bShowFooter = true;
    options.m_sFooterName = L"Ada";

    EXPECT_EQ(MCPrinting::printDocument(document.get()), EResult::kPrinted);
    EXPECT_EQ(prefsWrites, 1);
    EXPECT_FALSE(GPrintServices::IsPrinting());
    EXPECT_TRUE(wide.GetXDrawingContextPtr()->IsDrawingToScreen());

    EXPECT_EQ(PdfPages(path), 2);
    const std::string text = GraphoniTest::RunCommand({"pdftotext", path, "-"});
    const std::size_t first = text.find("Footer by Ada of Wide");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("Footer by Ada of Narrow", first), std::string::npos);
    // Each footer lies in the bottom strip of the sheet, below the content rectangle (which ends
    // at the bottom margin, 756 points down), and is centred.
    const std::string script = R"py(
import re, sys
text = open(sys.argv[1]).read()
for page in text.split('<page ')[1:]:
    words = re.findall(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<', page)
    line = [w for w in words if w[4] in ('Footer', 'by', 'Ada', 'of', 'Wide', 'Narrow')]
    print(min(float(w[0]) for w in line), min(float(w[1]) for w in line),
          max(float(w[2]) for w in line), max(float(w[3]) for w in line))
)py";
    const std::string bbox = GraphoniTest::TemporaryHome() + "/pages-bbox.html";
    GraphoniTest::RunCommand({"pdftotext", "-bbox", path, bbox});
    std::istringstream footers(GraphoniTest::RunCommand({"/usr/bin/python3", "-c", script, bbox}));
    for (int sheet = 0; sheet < 2; ++sheet)
    {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ASSERT_TRUE(footers >> x0 >> y0 >> x1 >> y1) << sheet;
        EXPECT_GT(y0, 756.0) << sheet;
        EXPECT_LE(y1, 792.0) << sheet;
        EXPECT_NEAR((x0 + x1) / 2, 306.0, 2.0) << sheet;
    }

    // The footer strip comes off the bottom of the sheet, so the content rectangle is 36, 36,
    // 540 wide and 720 high (the strip is shorter than the bottom margin).
    options.m_bShowFooter = false;
    const std::string plain = PdfPath("pages-plain");
    GraphoniTest::PrintPanelRunnerScope plainPanel{PrintTo(plain)};
    EXPECT_EQ(MCPrinting::printDocument(document.get()), EResult::kPrinted);
    const std::vector<std::vector<int>> boxes = InkBoxes(plain);
    ASSERT_EQ(boxes.size(), 2U);
    // Wide: page 540 x 405 at (36, 193.5); box 1..3 x 1..2 inches at 0.75.
    ExpectBox(boxes[0], 36 + 54, 193.5 + 54, 36 + 162, 193.5 + 108);
    // Narrow: page 360 x 720 at (126, 36); box 180 x 360 points at 2.
    ExpectBox(boxes[1], 126, 36, 126 + 360, 36 + 720);
}

TEST_F(Printing, APageShownScaledOnScreenPrintsAtItsOwnSize)
{
    const std::string path = PdfPath("scaled");
    GraphoniTest::PrintPanelRunnerScope panel{PrintTo(path)};
    AddPage(QSize(720, 540), {GRealRect(1, 1, 3, 2)}, L"Wide");
    // The holder shows the page at half its size; the page keeps its bounds in points.
    views.back()->setBoundsSize(QSizeF(720, 540));
    views.back()->resize(360, 270);

    EXPECT_EQ(MCPrinting::printDocument(document.get()), EResult::kPrinted);
    const std::vector<std::vector<int>> boxes = InkBoxes(path);
    ASSERT_EQ(boxes.size(), 1U);
    ExpectBox(boxes[0], 36 + 54, 193.5 + 54, 36 + 162, 193.5 + 108);
    EXPECT_EQ(views.back()->size(), QSize(360, 270));
}

TEST_F(Printing, APageWithoutASizeIsLeftOutAndAPageNeverShownTakesTheSizeOfThePageOnShow)
{
    const std::string path = PdfPath("sizes");
    GraphoniTest::PrintPanelRunnerScope panel{PrintTo(path)};
    GPage& shown = AddPage(QSize(720, 540), {}, L"Shown");
    GPage& unshown = AddPage(QSize(), {GRealRect(0, 0, 10, 7.5)}, L"Never shown");
    views.push_back(std::make_unique<MCPage>());
    views.back()->resize(0, 0);  // never laid out
    unshown.SetXOSUIObjectPtr(GXQt::ViewHandle(views.back().get()));
    unshown.SetXDrawingContextPtr(views.back()->drawingContext());
    AddPage(QSize(), {GRealRect(0, 0, 1, 1)}, L"No view");

    // No page on show: neither page without a size can be laid out.
    EXPECT_EQ(MCPrinting::printDocument(document.get()), EResult::kPrinted);
    EXPECT_EQ(PdfPages(path), 1);

    // With a page on show, both print at its size, and the never-shown view keeps that size.
    shown.Show();
    EXPECT_EQ(MCPrinting::printDocument(document.get()), EResult::kPrinted);
    EXPECT_EQ(PdfPages(path), 3);
    EXPECT_EQ(views.back()->size(), QSize(720, 540));
    const std::vector<std::vector<int>> boxes = InkBoxes(path);
    ASSERT_EQ(boxes.size(), 3U);
    EXPECT_EQ(boxes[0].size(), 0U);  // the shown page is empty
    ExpectBox(boxes[1], 36, 193.5, 576, 598.5);
    ExpectBox(boxes[2], 36, 193.5, 36 + 54, 193.5 + 54);
}

TEST_F(Printing, ChosenViewsPrintOnePerSheetScaledAndCentredAndAViewWithNothingToShowIsLeftOut)
{
    const std::string path = PdfPath("views");
    GraphoniTest::PrintPanelRunnerScope panel{PrintTo(path)};
    GPage& page = AddPage(QSize(612, 792), {GRealRect(1, 1, 3, 2), GRealRect(4, 4, 5, 8)}, L"Graphs");
    std::vector<QWidget*> chosen;
    QWidget plain;
    chosen.push_back(&plain);
    for (GStdObject* child : page.GetChildPtrList())
    {
        auto* box = dynamic_cast<InkBox*>(child);
        box->OS_XInitializeOSUIObject(&page);
        chosen.push_back(GXQt::Widget(box->GetOSUIObjectPtr()));
    }
    ASSERT_NE(chosen[1], nullptr);

    EXPECT_EQ(MCPrinting::printViewsOnePerPage(chosen), EResult::kPrinted);
    EXPECT_FALSE(GPrintServices::IsPrinting());
    EXPECT_EQ(PdfPages(path), 2);
    const std::vector<std::vector<int>> boxes = InkBoxes(path);
    ASSERT_EQ(boxes.size(), 2U);
    // 144 x 72 points at 3.75: 540 x 270, centred vertically.
    ExpectBox(boxes[0], 36, 36 + 225, 576, 36 + 495);
    // 72 x 288 points at 2.5: 180 x 720, centred horizontally.
    ExpectBox(boxes[1], 216, 36, 396, 756);
    for (GStdObject* child : page.GetChildPtrList())
        dynamic_cast<InkBox*>(child)->OS_XDestroyOSUIObject();
}

TEST_F(Printing, AViewPrintsWithItsSubordinatesEvenWhereTheyStickOut)
{
    const std::string path = PdfPath("subordinates");
    GraphoniTest::PrintPanelRunnerScope panel{PrintTo(path)};
    GPage& page = AddPage(QSize(612, 792), {GRealRect(1, 1, 3, 2)}, L"Graph");
    page.SetXBounds(GRealRect(0, 0, 8.5, 11));
    // Attaching a subordinate keeps it on the page on show.
    static StdIDT shownPage = 0;
    shownPage = page.GetID();
    SDataApplicationServices services;
    services.currentPageID = [] { return shownPage; };
    GraphoniTest::DataApplicationServicesScope onShow{services};
    auto* owner = dynamic_cast<InkBox*>(page.GetChildPtrList().front());
    auto* legend = new InkBox(&page);
    legend->SetXBounds(GRealRect(2.5, 1.5, 4, 3));
    owner->AddSubordinateObject(legend);
    owner->OS_XInitializeOSUIObject(&page);
    legend->OS_XInitializeOSUIObject(&page);
    ASSERT_EQ(MCPrintViewsView::subordinateViewsAndSelf(GXQt::Widget(owner->GetOSUIObjectPtr())),
              (std::vector<QWidget*>{GXQt::Widget(owner->GetOSUIObjectPtr()), GXQt::Widget(legend->GetOSUIObjectPtr())}));

    EXPECT_EQ(MCPrinting::printViewsOnePerPage({GXQt::Widget(owner->GetOSUIObjectPtr())}), EResult::kPrinted);
    EXPECT_EQ(PdfPages(path), 1);
    const std::vector<std::vector<int>> boxes = InkBoxes(path);
    ASSERT_EQ(boxes.size(), 1U);
    // The union, 216 x 144 points, at 2.5: 540 x 360, centred vertically.
    ExpectBox(boxes[0], 36, 216, 576, 576);
    legend->OS_XDestroyOSUIObject();
    owner->OS_XDestroyOSUIObject();
}

TEST_F(Printing, TheOptionsChosenInThePanelTabApplyToTheJobAndItsSuccessSavesThem)
{
    const std::string path = PdfPath("tab");
    GraphoniTest::PrintPanelRunnerScope panel{[path](QPrinter& printer, MCPrintOptionsDlg* tab) {
        EXPECT_NE(tab, nullptr);
        if (tab == nullptr)
            return false;
        // The user ticks the footer box and types a name.
        auto* footer = qobject_cast<QCheckBox*>(tab->host()->FindWidget(IDC_FILE_PRINT_OPTIONS_FOOTER));
        auto* name = qobject_cast<QLineEdit*>(tab->host()->FindWidget(IDC_FILE_PRINT_OPTIONS_NAME));
        EXPECT_TRUE(footer != nullptr && name != nullptr);
        if (footer == nullptr || name == nullptr)
            return false;
        footer->click();
        name->setText(QStringLiteral("Grace"));
        return PrintTo(path)(printer, tab);
    }};
    AddPage(QSize(612, 792), {}, L"Tabbed");
    options.m_bShowFooter = false;

    EXPECT_EQ(MCPrinting::printDocument(document.get()), EResult::kPrinted);
    EXPECT_TRUE(options.m_bShowFooter);
    EXPECT_EQ(options.m_sFooterName, L"Grace");
    EXPECT_EQ(prefsWrites, 1);
    const std::string text = GraphoniTest::RunCommand({"pdftotext", path, "-"});
    EXPECT_NE(text.find("Footer by Grace of Tabbed"), std::string::npos) << text;
}
TEST_F(Printing, ThePlatformPrintPanelCarriesTheOptionsTabAndItsCancelCancelsTheJob)
{
    GraphoniTest::PrintPanelRunnerScope panel{MCPrinting::PrintPanelRunner()};  // the real panel
    bool sawTab = false;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        sawTab = dialog->findChild<MCPrintOptionsDlg*>() != nullptr;
        user.stop();
        dialog->reject();
    });
    user.start();
    ValueClient client(2);
    GXDrawingContext context;

    EXPECT_EQ(MCPrinting::printUsingClient(&client, &context), EResult::kCancelled);
    EXPECT_TRUE(sawTab);
    EXPECT_TRUE(client.drawnSheets.empty());
}
}  // namespace
}  // namespace InPrintingTest
