// The print commands of a document under the application: footers from the print options,
// the options dialog before printing, and large text off while printing.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <memory>
#include <string>
#include <vector>

#include "FakeDlgHost.h"
#include "OutsideTools.h"
#include "PageHooks.h"
#include "TestEnvironment.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "document/GDocument.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/GPrintOptionsDlg.h"
#include "page/MCPage.h"
#include "page/MCPrinting.h"
#include "prefs/GPreferences.h"
#include "page/GXQtPageHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPrintDocumentTest
{
namespace
{
// The brain's document with two titled pages, each with a page view, and the print options,
// large text and pages put back at the end.
class PrintDocumentScope
{
public:
    PrintDocumentScope()
        : m_options(GetAppPrefs()->GetPrintOptions()),
          m_largeText(GetAppPrefs()->IsLargeText()),
          m_pages(Document()->GetNumPages()),
          m_title(Document()->GetCurrentPage()->GetTitle())
    {
        while (Document()->GetNumPages() < 2)
        {
            std::unique_ptr<GPage> page = Document()->CreatePage();
            Document()->InsertObject(page.release(), 0, true);
        }
        const wchar_t* titles[] = {L"First sheet", L"Second sheet"};
        for (std::uint64_t i = 0; i < 2; ++i)
        {
            GPage* page = Document()->GetPageByIndex(i);
            page->SetTitle(titles[i]);
            m_views.push_back(std::make_unique<MCPage>());
            m_views.back()->resize(612, 792);
            m_saved.push_back({GXQt::Widget(page->GetXOSUIObjectPtr()), page->GetXDrawingContextPtr()});
            page->SetXOSUIObjectPtr(GXQt::ViewHandle(m_views.back().get()));
            page->SetXDrawingContextPtr(m_views.back()->drawingContext());
        }
    }
    ~PrintDocumentScope()
    {
        for (std::uint64_t i = 0; i < 2; ++i)
        {
            GPage* page = Document()->GetPageByIndex(i);
            page->SetXOSUIObjectPtr(GXQt::ViewHandle(m_saved[i].first));
            page->SetXDrawingContextPtr(m_saved[i].second);
        }
        GetAppPrefs()->SetPrintOptions(m_options);
        GetAppPrefs()->SetLargeText(m_largeText);
        while (Document()->GetNumPages() > m_pages)
            GStdObject::DeleteObject(Document(), Document()->GetPageByIndex(Document()->GetNumPages() - 1)->GetID());
        Document()->GetCurrentPage()->SetTitle(m_title);
    }
    PrintDocumentScope(const PrintDocumentScope&) = delete;
    PrintDocumentScope& operator=(const PrintDocumentScope&) = delete;

    GDocument* Document() const { return m_brain->GetDocument(); }

private:
    GraphoniTest::BrainScope m_brain;
    SPrintOptions m_options;
    bool m_largeText;
    std::uint64_t m_pages;
    cppstring m_title;
    std::vector<std::unique_ptr<MCPage>> m_views;
    std::vector<std::pair<QWidget*, GXDrawingContext*>> m_saved;
};

struct PanelRecord
{
    int runs = 0;
    bool largeTextWhilePrinting = true;
};

MCPrinting::PrintPanelRunner PrintTo(const std::string& path, PanelRecord* record)
{
    return [path, record](QPrinter& printer, MCPrintOptionsDlg*) {
        ++record->runs;
        record->largeTextWhilePrinting = GetAppPrefs()->IsLargeText();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
}

TEST(PrintDocument, EverySheetCarriesItsPagesFooterFromThePrintOptions)
{
    PrintDocumentScope scope;
    SPrintOptions options;
    options.m_bShowFooter = true;
    options.m_sFooterName = L"Ada";
    options.m_sFooterComment = L"Pendulum lab";
    options.m_bFooterPageTitle = true;
    options.m_bFooterPageNumber = true;
    GetAppPrefs()->SetPrintOptions(options);
    GetAppPrefs()->SetLargeText(true);
    const std::string path = GraphoniTest::TemporaryHome() + "/document.pdf";
    PanelRecord panel;
    GraphoniTest::PrintPanelRunnerScope runner{PrintTo(path, &panel)};

    GMessenger::AppMessage(GMsg::kPrintDocumentNoDialog, nullptr);

    EXPECT_EQ(panel.runs, 1);
    EXPECT_FALSE(panel.largeTextWhilePrinting);
    EXPECT_TRUE(GetAppPrefs()->IsLargeText());
    const std::string text = GraphoniTest::RunCommand({"pdftotext", path, "-"});
    const std::size_t first = text.find("Ada Pendulum lab First sheet (1)");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find("Ada Pendulum lab Second sheet (2)", first), std::string::npos) << text;
}

TEST(PrintDocument, TheOptionsDialogComesFirstAndCancellingItPrintsNothing)
{
    PrintDocumentScope scope;
    SPrintOptions options;
    options.m_bShowFooter = false;
    GetAppPrefs()->SetPrintOptions(options);
    const std::string path = GraphoniTest::TemporaryHome() + "/after-dialog.pdf";
    PanelRecord panel;
    GraphoniTest::PrintPanelRunnerScope runner{PrintTo(path, &panel)};

    {
        ScopedFakeDialogs dialogs([](FakeDlgHost& host) { host.Click(IDCANCEL); });
        GMessenger::AppMessage(GMsg::kPrintDocument, nullptr);
        EXPECT_EQ(dialogs.GetRunCount(), 1);
    }
    EXPECT_EQ(panel.runs, 0);

    {
        ScopedFakeDialogs dialogs([](FakeDlgHost& host) {
            host.Click(IDC_FILE_PRINT_OPTIONS_FOOTER);
            host.Type(IDC_FILE_PRINT_OPTIONS_NAME, L"Grace");
            host.Click(IDOK);
        });
        GMessenger::AppMessage(GMsg::kPrintDocument, nullptr);
        EXPECT_EQ(dialogs.GetRunCount(), 1);
    }
    EXPECT_EQ(panel.runs, 1);
    EXPECT_TRUE(GetAppPrefs()->GetPrintOptions().m_bShowFooter);
    const std::string text = GraphoniTest::RunCommand({"pdftotext", path, "-"});
    EXPECT_NE(text.find("Grace"), std::string::npos) << text;
}
TEST(PrintDocument, ThePrintGraphsCommandPrintsTheSelectedGraphsOfThePageOnShowOnePerSheet)
{
    PrintDocumentScope scope;
    GPage* page = scope.Document()->GetCurrentPage();
    ASSERT_NE(page, nullptr);
    StdIDVector graphs;
    for (int i = 0; i < 2; ++i)
        graphs.push_back(page->CreateNewUIObject(GMsg::kCreateGraphCartesian, nullptr));
    for (const StdIDT id : graphs)
        ASSERT_NE(id, 0U);
    page->SelectAll(false);
    for (const StdIDT id : graphs)
        dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id))->SetSelected(true);
    ASSERT_EQ(page->GetSelectedObjectIDs(), graphs);
    // Their views, as the page view gives its objects.
    for (const StdIDT id : graphs)
    {
        auto* graph = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id));
        if (GXQt::Widget(graph->GetOSUIObjectPtr()) == nullptr)
            graph->OS_XInitializeOSUIObject(page);
        ASSERT_NE(GXQt::Widget(graph->GetOSUIObjectPtr()), nullptr);
    }
    const std::string path = GraphoniTest::TemporaryHome() + "/graphs.pdf";
    PanelRecord panel;
    GraphoniTest::PrintPanelRunnerScope runner{PrintTo(path, &panel)};

    GMessenger::AppMessage(GMsg::kPrintGraph, nullptr);

    EXPECT_EQ(panel.runs, 1);
    const std::string info = GraphoniTest::RunCommand({"pdfinfo", path});
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), 2) << info;
    GStdObject::DeleteObject(page, graphs[0]);
    GStdObject::DeleteObject(page, graphs[1]);
}
}  // namespace
}  // namespace InPrintDocumentTest
