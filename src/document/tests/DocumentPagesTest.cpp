#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "DataHooks.h"
#include "DocumentHooks.h"
#include "DocumentTestKit.h"
#include "data/GDataApplicationServices.h"
#include "document/GDocument.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentPagesTest
{
using DocumentTest::DocumentScope;

namespace
{

std::vector<cppstring>& RecordedSteps()
{
    static std::vector<cppstring> steps;
    return steps;
}

void RecordStep(const cppstring& label, bool, bool) { RecordedSteps().push_back(label); }

// Undo steps recorded while it lives.
class UndoRecorder
{
public:
    UndoRecorder()
    {
        RecordedSteps().clear();
        SDataApplicationServices services = GHook<SDataApplicationServices>::Get();
        services.recordComboUndo = &RecordStep;
        m_services.Install(services);
    }

    const std::vector<cppstring>& Steps() const { return RecordedSteps(); }

private:
    GraphoniTest::DataApplicationServicesScope m_services;
};

// A document with n pages, the first on show; the pages are titled "p1" ... "pn".
void AddPages(GDocument* document, std::uint64_t count)
{
    while (document->GetNumPages() < count)
    {
        SAddNewPage request;
        request.bInsertAfterCurrent = true;
        document->SetCurrentPageIndex(document->GetNumPages() - 1, true);
        document->InsertNewPage(request);
    }
    for (std::uint64_t i = 0; i < count; ++i)
        document->GetPageByIndex(i)->SetTitle(L"p" + std::to_wstring(i + 1));
    document->SetCurrentPageIndex(0, true);
}

std::vector<cppstring> Titles(const GDocument* document)
{
    std::vector<cppstring> titles;
    for (std::uint64_t i = 0; i < document->GetNumPages(); ++i)
        titles.push_back(document->GetPageByIndex(i)->GetTitle());
    return titles;
}

// Exactly the page at index is shown.
void ExpectOnlyShown(const GDocument* document, std::uint64_t index)
{
    EXPECT_EQ(document->GetCurrentPageIndex(), index);
    for (std::uint64_t i = 0; i < document->GetNumPages(); ++i)
        EXPECT_EQ(document->GetPageByIndex(i)->IsShown(), i == index) << "page " << i;
}
}  // namespace

TEST(DocumentPages, DeletingThePageOnShowShowsTheOneBeforeIt)
{
    const struct
    {
        std::uint64_t onShow;
        std::vector<cppstring> left;
        std::uint64_t nowOnShow;
    } cases[] = {
        {1, {L"p1", L"p3"}, 0},
        {0, {L"p2", L"p3"}, 0},
        {2, {L"p1", L"p2"}, 1},
    };
    for (const auto& c : cases)
    {
        DocumentScope scope;
        GDocument* document = scope.Document();
        AddPages(document, 3);
        document->SetCurrentPageIndex(c.onShow, true);
        UndoRecorder undo;
        EXPECT_EQ(document->Message(GMsg::kDeleteCurrentPage, nullptr), 0);
        EXPECT_EQ(Titles(document), c.left);
        ExpectOnlyShown(document, c.nowOnShow);
        EXPECT_EQ(undo.Steps(), (std::vector<cppstring>{QLBResourceStrings::StringValueForKey(L"IDSX_DELETEPAGE")}));
    }
}

TEST(DocumentPages, TheLastPageStaysAndRecordsNoUndoStep)
{
    DocumentScope scope;
    UndoRecorder undo;
    scope.Document()->Message(GMsg::kDeleteCurrentPage, nullptr);
    EXPECT_EQ(scope.Document()->GetNumPages(), 1u);
    EXPECT_TRUE(undo.Steps().empty());
}

TEST(DocumentPages, PageChangesOutsideTheListChangeNothingAndSendNothing)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    AddPages(document, 2);
    auto& application = scope.Application();

    application.messages.clear();
    document->Message(GMsg::kPreviousPage, nullptr);
    ExpectOnlyShown(document, 0);
    std::int32_t minusOne = -1;
    document->Message(GMsg::kGoToPage, &minusOne);
    ExpectOnlyShown(document, 0);
    std::int32_t beyond = 2;
    document->Message(GMsg::kGoToPage, &beyond);
    ExpectOnlyShown(document, 0);
    EXPECT_TRUE(application.messages.empty());

    document->Message(GMsg::kNextPage, nullptr);
    ExpectOnlyShown(document, 1);
    EXPECT_EQ(application.messages,
              (std::vector<GMsg::EMessage>{GMsg::kRecordReplayPosition, GMsg::kEndLocalEdit,
                                           GMsg::kCurrentPageChanged, GMsg::kUpdateToolbar}));
    application.messages.clear();
    document->Message(GMsg::kNextPage, nullptr);
    ExpectOnlyShown(document, 1);
    EXPECT_TRUE(application.messages.empty());

    // Without notice only the index moves.
    document->SetCurrentPageIndex(0, false);
    EXPECT_EQ(document->GetCurrentPageIndex(), 0u);
    EXPECT_TRUE(document->GetPageByIndex(1)->IsShown());
    EXPECT_TRUE(application.messages.empty());
}

TEST(DocumentPages, APageIndexPastTheLastNamesTheFirstPage)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    AddPages(document, 2);
    EXPECT_EQ(document->GetPageByIndex(5), document->GetPageByIndex(0));
    EXPECT_EQ(document->GetPageDisplayString(5), L"6: p1");
    EXPECT_EQ(document->GetPageDisplayString(1), L"2: p2");
    document->GetPageByIndex(1)->SetTitle(cppstring());
    EXPECT_EQ(document->GetPageDisplayString(1), L"Page 2");
    EXPECT_EQ(document->GetPageNumber(document->GetPageByIndex(1)->GetID()), 2u);
    EXPECT_EQ(document->GetPageNumber(document->GetID()), 3u) << "an ID that is no page";

    DocumentScope empty(false);
    EXPECT_EQ(empty.Document()->GetPageDisplayString(0), cppstring());
}

TEST(DocumentPages, ANewPageGoesAfterOrBeforeThePageOnShowAndIsShown)
{
    for (const bool after : {true, false})
    {
        DocumentScope scope;
        GDocument* document = scope.Document();
        document->GetCurrentPage()->SetTitle(L"old");
        UndoRecorder undo;
        SAddNewPage request;
        request.bInsertAfterCurrent = after;
        request.newPageOptions.title = L"new";
        document->InsertNewPage(request);
        ASSERT_EQ(document->GetNumPages(), 2u);
        EXPECT_EQ(Titles(document), after ? (std::vector<cppstring>{L"old", L"new"})
                                          : (std::vector<cppstring>{L"new", L"old"}));
        ExpectOnlyShown(document, after ? 1 : 0);
        EXPECT_EQ(undo.Steps(), (std::vector<cppstring>{QLBResourceStrings::StringValueForKey(L"IDSX_NEWPAGE")}));
    }
}

TEST(DocumentPages, TheAddPageDialogFillsTheRequestAndItsCancelChangesNothing)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    document->GetCurrentPage()->SetTitle(L"first");
    SAddNewPage seen;
    bool confirm = false;
    GraphoniTest::AddPageDialogScope dialog([&](SAddNewPage* request) {
        seen = *request;
        request->newPageOptions.title = L"second";
        return confirm;
    });
    document->Message(GMsg::kAddNewPage, nullptr);
    EXPECT_EQ(document->GetNumPages(), 1u);
    EXPECT_EQ(seen.choice, SAddNewPage::kBlankPage);
    EXPECT_TRUE(seen.bInsertAfterCurrent);
    EXPECT_EQ(seen.newPageOptions.pageNumber, 2u);
    EXPECT_EQ(seen.currentPageOptions.pageNumber, 1u);
    EXPECT_EQ(seen.currentPageOptions.title, L"first");

    confirm = true;
    document->Message(GMsg::kAddNewPage, nullptr);
    EXPECT_EQ(Titles(document), (std::vector<cppstring>{L"first", L"second"}));
    ExpectOnlyShown(document, 1);
}

TEST(DocumentPages, TheCurrentPageAnswersItsQuery)
{
    DocumentScope scope;
    GPage* page = nullptr;
    scope.Document()->Message(GMsg::kGetCurrentPage, &page);
    EXPECT_EQ(page, scope.Document()->GetCurrentPage());
}

TEST(DocumentPages, ObjectsOfAKindAreFoundAndDeletedPageByPage)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    AddPages(document, 2);
    std::vector<StdIDT> tables;
    for (std::uint64_t page = 0; page < 2; ++page)
    {
        GPage* onPage = document->GetPageByIndex(page);
        for (const EStdObjectType type : {kPageTableType, kPageTextType})
        {
            std::unique_ptr<GStdObject> object = GDocument::FactoryCreate(type, onPage);
            if (type == kPageTableType)
                tables.push_back(object->GetID());
            onPage->InsertObject(object.release(), 0, true);
        }
    }
    EXPECT_EQ(document->GetDeepOfType(kPageTableType), tables);
    document->DeleteGUIObjects({tables[1]});
    EXPECT_EQ(document->GetDeepOfType(kPageTableType), std::vector<StdIDT>{tables[0]});
    EXPECT_EQ(GStdObject::GetStdObjectPtr(tables[1]), nullptr);
    EXPECT_EQ(document->GetDeepOfType(kPageTextType).size(), 2u);
}
}  // namespace InDocumentPagesTest
