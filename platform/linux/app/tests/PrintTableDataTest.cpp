// The Print Table Data command (message 168) of a document under the application: the selected
// tables of the page on show print their data, or every table of the page when none is selected,
// each sheet with the application's numbered footer.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <string>
#include <vector>

#include "Hooks.h"
#include "OutsideTools.h"
#include "PageHooks.h"
#include "TestEnvironment.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/MCPrinting.h"
#include "prefs/GPreferences.h"
#include "table/GUITable.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPrintTableDataTest
{
namespace
{
// Two tables on the page on show, each with a data set of its own; options and objects put
// back at the end.
class TableDocumentScope
{
public:
    TableDocumentScope() : m_options(GetAppPrefs()->GetPrintOptions())
    {
        for (const wchar_t* name : {L"Alpha", L"Beta"})
        {
            GDataSet* dataSet = m_brain.World()->AddNewDataSet(name);
            GColumn* column = dataSet->AddNewColumn(L"Reading");
            for (int row = 0; row < 4; ++row)
                column->SetCellText(static_cast<std::uint64_t>(row),
                                    cppstring(name) + L"-" + std::to_wstring(row));
            const StdIDT id = Page()->CreateNewUIObject(GMsg::kCreateTable, nullptr);
            auto* table = dynamic_cast<GUITable*>(GStdObject::GetStdObjectPtr(id));
            EXPECT_NE(table, nullptr);
            if (table != nullptr)
                table->AddDataObjects({dataSet->GetID()}, 0);
            tables.push_back(id);
        }
    }
    ~TableDocumentScope()
    {
        for (const StdIDT id : tables)
            GStdObject::DeleteObject(Page(), id);
        GetAppPrefs()->SetPrintOptions(m_options);
        m_brain.World()->DestroyDataWorld();
    }
    TableDocumentScope(const TableDocumentScope&) = delete;
    TableDocumentScope& operator=(const TableDocumentScope&) = delete;

    GPage* Page() const { return m_brain->GetDocument()->GetCurrentPage(); }

private:
    GraphoniTest::BrainScope m_brain;
    SPrintOptions m_options;

public:
    StdIDVector tables;
};

// The user in the print panel: each job into its own PDF file (US Letter), OK.
MCPrinting::PrintPanelRunner PrintInto(std::vector<std::string>* paths)
{
    return [paths](QPrinter& printer, MCPrintOptionsDlg*) {
        paths->push_back(GraphoniTest::TemporaryHome() + "/table-data-" + std::to_string(paths->size()) + ".pdf");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(paths->back()));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
}

TEST(PrintTableData, TheSelectedTablePrintsWithTheNumberedFooterAndWithoutSelectionEveryTablePrints)
{
    TableDocumentScope scope;
    GPage* page = scope.Page();
    ASSERT_NE(page, nullptr);
    page->SetTitle(L"Cooling curve");
    SPrintOptions options;
    options.m_bShowFooter = true;
    options.m_sFooterName = L"Ada";
    options.m_sFooterComment = L"Table lab";
    options.m_bFooterPageTitle = true;
    options.m_bFooterPageNumber = true;
    GetAppPrefs()->SetPrintOptions(options);
    std::vector<std::string> paths;
    GraphoniTest::PrintPanelRunnerScope runner{PrintInto(&paths)};
    GraphoniTest::AlertCapture alerts;

    page->SelectAll(false);
    dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(scope.tables[1]))->SetSelected(true);
    GMessenger::AppMessage(GMsg::kPrintTableData, nullptr);

    ASSERT_EQ(paths.size(), 1u);
    std::string text = GraphoniTest::RunCommand({"pdftotext", paths[0], "-"});
    EXPECT_NE(text.find("Beta-3"), std::string::npos) << text;
    EXPECT_EQ(text.find("Alpha-0"), std::string::npos) << text;
    EXPECT_NE(text.find("Ada Table lab Cooling curve (1)"), std::string::npos) << text;

    page->SelectAll(false);
    GMessenger::AppMessage(GMsg::kPrintTableData, nullptr);

    ASSERT_EQ(paths.size(), 3u);
    EXPECT_NE(GraphoniTest::RunCommand({"pdftotext", paths[1], "-"}).find("Alpha-3"), std::string::npos);
    EXPECT_NE(GraphoniTest::RunCommand({"pdftotext", paths[2], "-"}).find("Beta-0"), std::string::npos);
    EXPECT_TRUE(GraphoniTest::AlertCapture::Alerts().empty());
}
}  // namespace
}  // namespace InPrintTableDataTest
