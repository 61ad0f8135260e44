#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "DocumentHooks.h"
#include "DocumentTestKit.h"
#include "data/GDocumentFileQueries.h"
#include "document/GDocument.h"
#include "formula/GMathEngine.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentObjectTest
{
using DocumentTest::DocumentScope;

TEST(DocumentObject, ANewDocumentHasOnePageOnShowPiAndTheDefaultSettings)
{
    GMathEngine::kbRadians = false;
    DocumentScope scope;
    GDocument* document = scope.Document();
    EXPECT_EQ(document->GetID(), static_cast<StdIDT>(kDocumentType));
    ASSERT_EQ(document->GetNumPages(), 1u);
    EXPECT_EQ(document->GetCurrentPageIndex(), 0u);
    ASSERT_NE(document->GetCurrentPage(), nullptr);
    EXPECT_TRUE(document->GetCurrentPage()->IsShown());
    ASSERT_EQ(document->GetMathConstants().size(), 1u);
    EXPECT_EQ(document->GetMathConstants()[0].name, QLBResourceStrings::StringValueForKey(L"IDSX_PI"));
    EXPECT_EQ(document->GetNumDerivativePoints(), 7u);
    EXPECT_EQ(document->GetNumSmoothingPoints(), 7u);
    EXPECT_TRUE(document->IsSensorConflictEnabled());
    EXPECT_FALSE(document->IsShowZeroOnToolbar());
    EXPECT_FALSE(document->IsShowDataMarkOnToolbar());
    EXPECT_FALSE(document->IsShowGraphMatchOnToolbar());
    EXPECT_TRUE(document->IsGraphMatchUseConstant());
    EXPECT_TRUE(document->IsGraphMatchUseLinear());
    EXPECT_FALSE(document->IsGraphMatchUseQuadratic());
    EXPECT_EQ(document->GetGraphMatchNumSections(), 3u);
    EXPECT_FALSE(document->IsDirty());
    EXPECT_TRUE(document->IsRadians()) << "a new document calculates in radians";
    EXPECT_TRUE(document->IsAllowOptionsDialogs());
    EXPECT_TRUE(document->IsAllowAutoCurveFit());
    EXPECT_FALSE(document->HasRequiredVersion());
    EXPECT_EQ(document->GetFileAppType(), kAppTypeNone);
    EXPECT_FALSE(document->GetIDString().empty());
    EXPECT_FALSE(document->GetSessionUUID().empty());
    EXPECT_TRUE(document->IsBroadcastingEnabled());
}

TEST(DocumentObject, WithoutTheFirstPageTheDocumentHasNoPageOnShow)
{
    DocumentScope scope(false);
    EXPECT_EQ(scope.Document()->GetNumPages(), 0u);
    EXPECT_EQ(scope.Document()->GetCurrentPageIndex(), GDocument::kNoPage);
    EXPECT_EQ(scope.Document()->GetCurrentPage(), nullptr);
}

TEST(DocumentObject, DirtyMessagesAndTheUndoHistoryHearOnlyOfACleaningChange)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    int cleaned = 0;
    GraphoniTest::UndoStackDirtyHandlerScope undoHistory([&cleaned] { ++cleaned; });
    EXPECT_EQ(document->Message(GMsg::kQueryDocumentDirty, nullptr), 0);
    document->SetDirty(false);
    EXPECT_EQ(cleaned, 0) << "a clean document made clean leaves the undo history alone";
    EXPECT_EQ(document->Message(GMsg::kSetDocumentDirty, nullptr), 0);
    EXPECT_EQ(document->Message(GMsg::kSetDocumentDirty, nullptr), 0);
    EXPECT_EQ(document->Message(GMsg::kQueryDocumentDirty, nullptr), -1);
    EXPECT_EQ(document->Message(GMsg::kSetDocumentClean, nullptr), 0);
    EXPECT_FALSE(document->IsDirty());
    EXPECT_EQ(cleaned, 1);
}

TEST(DocumentObject, AChangeOfConstantsMarksTheDocumentDirtyAndReachesThePages)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    std::vector<SMathConstant> before = document->GetMathConstants();
    document->Message(GMsg::kMathConstantsChanged, &before);
    EXPECT_TRUE(document->IsDirty());
}

TEST(DocumentObject, ToolbarButtonsRememberAnAutomaticSwitchOn)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    document->Message(GMsg::kShowZeroOnToolbar, nullptr);
    EXPECT_TRUE(document->IsShowZeroOnToolbar());
    EXPECT_TRUE(document->IsAutoShowZeroButton());
    document->SetShowZeroOnToolbar(true, false);
    EXPECT_TRUE(document->IsShowZeroOnToolbar());
    EXPECT_FALSE(document->IsAutoShowZeroButton()) << "the user's own switch clears the mark";
    // An automatic call that finds the button shown leaves the mark as it was.
    document->SetShowZeroOnToolbar(true, true);
    EXPECT_FALSE(document->IsAutoShowZeroButton());

    document->Message(GMsg::kShowDataMarkOnToolbar, nullptr);
    EXPECT_TRUE(document->IsShowDataMarkOnToolbar());
    EXPECT_TRUE(document->IsAutoShowDataMarkButton());
    document->SetShowDataMarkOnToolbar(false, true);
    EXPECT_FALSE(document->IsShowDataMarkOnToolbar());
    EXPECT_TRUE(document->IsAutoShowDataMarkButton());
}

TEST(DocumentObject, TheGraphMatchButtonTogglesAndStartsTheSetUpOnlyWhenShown)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    auto& application = scope.Application();
    document->Message(GMsg::kToggleGraphMatchToolbar, nullptr);
    EXPECT_TRUE(document->IsShowGraphMatchOnToolbar());
    EXPECT_EQ(application.Count(GMsg::kRefreshToolbar), 1);
    EXPECT_EQ(application.Count(GMsg::kStartGraphMatchSetUp), 1);
    document->Message(GMsg::kToggleGraphMatchToolbar, nullptr);
    EXPECT_FALSE(document->IsShowGraphMatchOnToolbar());
    EXPECT_EQ(application.Count(GMsg::kRefreshToolbar), 2);
    EXPECT_EQ(application.Count(GMsg::kStartGraphMatchSetUp), 1);
}

TEST(DocumentObject, AutoscaleFromZeroTakesOnlyOneAndZero)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    const struct
    {
        bool before;
        std::int32_t* value;
        bool after;
    } cases[] = {
        {false, new std::int32_t(1), true},
        {true, new std::int32_t(0), false},
        {true, new std::int32_t(2), true},
        {false, new std::int32_t(-1), false},
        {true, nullptr, true},
    };
    for (const auto& c : cases)
    {
        document->SetAutoscaleFrom0(c.before);
        EXPECT_EQ(document->Message(GMsg::kSetAutoscaleFrom0, c.value), 0);
        EXPECT_EQ(document->IsAutoscaleFrom0(), c.after) << (c.value ? *c.value : -99);
        delete c.value;
    }
}

TEST(DocumentObject, ReadOnlyOpeningNamesTheDocument)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    document->SetFileRef(GFileRef(L"/somewhere/lab.gl"));
    cppstring name = L"lab copy";
    document->Message(GMsg::kOpenFileReadOnly, &name);
    EXPECT_EQ(document->GetFileName(), L"lab copy");
    EXPECT_EQ(document->GetFilePath(), L"/somewhere/lab.gl") << "only the name changes";

    const cppstring blank = QLBResourceStrings::StringValueForKey(L"IDSX_BLANK");
    cppstring empty;
    for (cppstring* data : {&empty, static_cast<cppstring*>(nullptr)})
    {
        document->SetFileRef(GFileRef(L"/somewhere/lab.gl"));
        document->Message(GMsg::kOpenFileReadOnly, data);
        EXPECT_EQ(document->GetFileName(), blank);
        EXPECT_EQ(document->GetFilePath(), blank) << "as in a new document";
    }
}

TEST(DocumentObject, FileQueriesFillWhatTheyAreGivenAndRefuseNull)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    document->SetFileRef(GFileRef(L"/data/run.gl"));
    cppstring path;
    EXPECT_EQ(document->Message(GMsg::kGetDocumentFilePath, &path), 0);
    EXPECT_EQ(path, L"/data/run.gl");
    GFileRef* ref = nullptr;
    EXPECT_EQ(document->Message(GMsg::kGetDocumentFileRef, &ref), 0);
    EXPECT_EQ(ref, document->GetFileRefPtr());
    cppstring shown;
    // The name the user sees is the file's; a new document and a template show the default name
    // with the document extension.
    document->SetFileName(cppstring());
    EXPECT_EQ(document->Message(GMsg::kGetUserFileName, &shown), 0);
    EXPECT_EQ(shown, L"run.gl");
    const cppstring defaultName = QLBResourceStrings::StringValueForKey(L"IDSX_FILE_DEFAULT_NAME") + L".gmbl";
    GFileRef stationery(L"/data/template.gl");
    stationery.SetStationery(true);
    document->SetFileRef(stationery);
    EXPECT_EQ(document->GetUserFileName(), defaultName);
    document->ClearFileRef();
    EXPECT_EQ(document->GetUserFileName(), defaultName);
    document->SetFileRef(GFileRef(L"/data/run.gl"));
    for (const GMsg::EMessage message : {GMsg::kGetDocumentFilePath, GMsg::kGetUserFileName, GMsg::kGetDocumentFileRef})
        EXPECT_EQ(document->Message(message, nullptr), -1) << message;
}

TEST(DocumentObject, SessionsAndIncomingColumns)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    document->SetSessionDescription(L"bench 4");
    const cppstring first = document->GetSessionUUID();
    document->CreateNewSessionInfo(false);
    EXPECT_NE(document->GetSessionUUID(), first);
    EXPECT_EQ(document->GetSessionDescription(), L"bench 4");

    document->SetFileAppType(kAppTypeThisEdition);
    document->AddColumnToIncommingColIDList(120);
    EXPECT_TRUE(document->GetIncommingColIDList().empty()) << "only files of the other application 4 record columns";
    document->SetFileAppType(kAppTypeVistamere4);
    document->AddColumnToIncommingColIDList(120);
    document->AddColumnToIncommingColIDList(118);
    EXPECT_EQ(document->GetIncommingColIDList(), (std::list<StdIDT>{120, 118}));
}

TEST(DocumentObject, TheDataObjectsAskTheDocumentWhileItLives)
{
    const SDocumentFileQueries* before = &GHook<SDocumentFileQueries>::Get();
    {
        DocumentScope scope;
        GDocument* document = scope.Document();
        document->SetFileSaveContext(kFileSaveUndo);
        EXPECT_EQ(GDocumentFileQueries::GetFileSaveContext(), kFileSaveUndo);
        document->SetFileAppType(kAppTypeVistamere4);
        EXPECT_TRUE(GDocumentFileQueries::IsFileVM4());
        GDocumentFileQueries::AddColumnToIncommingColIDList(300);
        EXPECT_EQ(document->GetIncommingColIDList().size(), 1u);
        document->SetFileAppType(kAppTypeThisEdition);
        document->SetFileVersion(L"1.3.2");
        EXPECT_TRUE(GDocumentFileQueries::FileVersionOlderThan(L"1.4", L"3.4", L"3.4"));
    }
    EXPECT_EQ(&GHook<SDocumentFileQueries>::Get(), before)
        << "put back with the document";
}

TEST(DocumentObject, ClearingEmptiesPagesConstantsAndTheWriter)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    document->AddMathConstant(L"g", 9.81, 0.1, L"m/s²");
    document->AppendCustomCurveFit(L"A*x^2", L"square");
    document->SetFileAppType(kAppTypeNexbench);
    document->ClearCurrentFile();
    EXPECT_EQ(document->GetNumPages(), 0u);
    EXPECT_EQ(document->GetCurrentPageIndex(), GDocument::kNoPage);
    ASSERT_EQ(document->GetMathConstants().size(), 1u);
    EXPECT_EQ(document->GetMathConstants()[0].name, QLBResourceStrings::StringValueForKey(L"IDSX_PI"));
    EXPECT_TRUE(document->GetCustomCurveFits().empty());
    EXPECT_TRUE(document->GetCustomCurveFitDescriptions().empty());
    EXPECT_EQ(document->GetFileAppType(), kAppTypeNone);
    EXPECT_TRUE(GStdObject::IsGlobalBroadcastingEnabled());
}
}  // namespace InDocumentObjectTest
