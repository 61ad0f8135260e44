#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "DiagnosticsHooks.h"
#include "DocumentTestKit.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "page/GPage.h"
#include "graph/GUIGraphCartesian.h"
#include "objects/GMsg.h"
#include "page/GUIObject.h"
#include "page/GUIStoredPageObject.h"
#include "table/GUITable.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageObjectFactoryTest
{
using DocumentTest::DocumentScope;

TEST(PageObjectFactory, APageIsMadeOutsideThePageList)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    std::unique_ptr<GStdObject> page = GDocument::FactoryCreate(kPageType, document);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(dynamic_cast<GPage*>(page.get()), nullptr);
    EXPECT_EQ(page->GetParent(), document);
    EXPECT_EQ(document->GetNumPages(), 1u) << "the caller inserts it";
    EXPECT_GE(page->GetID(), GStdObject::kFirstDynamicID);
}

TEST(PageObjectFactory, EveryPageObjectKindIsMadeWithItsKindAndParentAndOthersAreRefused)
{
    DocumentScope scope;
    GPage* page = scope.Document()->GetCurrentPage();
    StdIDT lastID = 0;
    for (int type = kPageGraphCartesianType; type <= kPageConstantType; ++type)
    {
        std::unique_ptr<GStdObject> object = GDocument::FactoryCreate(static_cast<EStdObjectType>(type), page);
        ASSERT_NE(object, nullptr) << type;
        EXPECT_EQ(object->GetType(), type);
        EXPECT_EQ(object->GetParent(), page);
        EXPECT_NE(object->GetID(), lastID) << "each has its own ID";
        lastID = object->GetID();
    }
    EXPECT_EQ(page->GetNumChildren(), 0u);
    for (const int type : {0, 5, 76, 104, 200, -2})
        EXPECT_EQ(GDocument::FactoryCreate(static_cast<EStdObjectType>(type), page), nullptr) << type;
}

TEST(PageObjectFactory, AnObjectNotBuiltYetWritesBackTheBlockItWasReadFrom)
{
    DocumentScope scope;
    GFileIO::InitTagTypes();
    // A graph block with nested containers, odd spacing and text this program does not know:
    // graphs are made new by the factory but do not read their blocks yet.
    const cppstring name = GFileIO::GetTagString(kTagPageGraphCartesian);
    const cppstring block = L"<" + name + L">\n    <ID>412</ID>\n    <Mystery>  a < b & c  </Mystery>\n"
                            L"    <Visible>1</Visible>\n</" + name + L">\n";
    std::wistringstream input(block);
    GFileIO reader(&input, 0, cppstring());
    ASSERT_EQ(reader.GetNextTag(), kTagPageGraphCartesian);
    GPage* page = scope.Document()->GetCurrentPage();
    const std::uint64_t before = page->GetNumChildren();
    ASSERT_TRUE(page->ProcessTag(&reader, kTagPageGraphCartesian));
    ASSERT_EQ(page->GetNumChildren(), before + 1);
    auto* stored = dynamic_cast<GUIStoredPageObject*>(page->GetChildPtrByIndex(before));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetType(), kPageGraphCartesianType);
    std::wostringstream output;
    GFileIO::nTab = 0;
    stored->WriteToXMBLStream(&output);
    EXPECT_EQ(output.str(), block);
    GStdObject::DeleteObject(page, stored->GetID());
}

TEST(PageObjectFactory, CreateMessagesMakeGraphsAndTablesFrontmostThroughTheFactory)
{
    struct SCase
    {
        GMsg::EMessage message;
        EStdObjectType type;
    };
    for (const SCase& c : {SCase{GMsg::kCreateGraphCartesian, kPageGraphCartesianType}, SCase{GMsg::kCreateTable, kPageTableType}})
    {
        SCOPED_TRACE(c.message);
        DocumentScope scope;
        GPage* page = scope.Document()->GetCurrentPage();
        page->CreateNewUIObject(GMsg::kCreateTable, nullptr);
        const StdIDT id = page->CreateNewUIObject(c.message, nullptr);
        ASSERT_NE(id, 0u);
        const GStdObject* made = page->GetChildPtrList().back();
        EXPECT_EQ(made->GetID(), id);
        EXPECT_EQ(made->GetType(), c.type);
        EXPECT_EQ(made->GetParent(), page);
        EXPECT_NE(dynamic_cast<const GUIObject*>(made), nullptr);
        EXPECT_EQ(dynamic_cast<const GUIGraphCartesian*>(made) != nullptr, c.type == kPageGraphCartesianType);
        EXPECT_EQ(dynamic_cast<const GUITable*>(made) != nullptr, c.type == kPageTableType);
        EXPECT_EQ(scope.Document()->GetDeepOfType(c.type).back(), id);
        for (const StdIDT child : page->GetChildIDVector())
            GStdObject::DeleteObject(page, child);
    }
}

TEST(PageObjectFactory, AMessageThatMakesNothingIsAnAssertionAndMakesNothing)
{
    DocumentScope scope;
    GraphoniTest::AssertionCapture assertions;
    GPage* page = scope.Document()->GetCurrentPage();
    const std::uint64_t before = page->GetNumChildren();
    EXPECT_EQ(page->CreateNewUIObject(GMsg::kSetAutoscaleFrom0, nullptr), 0u);
    EXPECT_EQ(page->GetNumChildren(), before);
    EXPECT_EQ(GraphoniTest::AssertionCapture::Count(), 1u);
}

TEST(PageObjectFactory, ANewGraphWritesWhatItShowsAndReadsBackAsAStoredBlock)
{
    // Until graphs read their own blocks, a saved graph comes back unchanged as a stored block.
    DocumentScope scope;
    GFileIO::InitTagTypes();
    GPage* page = scope.Document()->GetCurrentPage();
    const StdIDT id = page->CreateNewUIObject(GMsg::kCreateGraphCartesian, nullptr);
    auto* graph = dynamic_cast<GUIGraphCartesian*>(page->GetChildPtrByID(id));
    ASSERT_NE(graph, nullptr);
    graph->SetAutoCreated(true);
    std::wostringstream written;
    GFileIO::nTab = 0;
    graph->WriteToXMBLStream(&written);
    EXPECT_NE(written.str().find(GFileIO::GetTagString(kTagGraphPlotBaseColumnID)), cppstring::npos);
    EXPECT_NE(written.str().find(GFileIO::GetTagString(kTagAutoCreated)), cppstring::npos);
    GStdObject::DeleteObject(page, id);

    std::wistringstream input(written.str());
    GFileIO reader(&input, 0, cppstring());
    ASSERT_EQ(reader.GetNextTag(), kTagPageGraphCartesian);
    ASSERT_TRUE(page->ProcessTag(&reader, kTagPageGraphCartesian));
    auto* stored = dynamic_cast<GUIStoredPageObject*>(page->GetChildPtrList().back());
    ASSERT_NE(stored, nullptr);
    std::wostringstream rewritten;
    GFileIO::nTab = 0;
    stored->WriteToXMBLStream(&rewritten);
    EXPECT_EQ(rewritten.str(), written.str());
    GStdObject::DeleteObject(page, stored->GetID());
}
}  // namespace InPageObjectFactoryTest
