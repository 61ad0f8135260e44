#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "DocumentTestKit.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "page/GPage.h"
#include "page/GUIStoredPageObject.h"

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
    // A graph block with nested containers, odd spacing and text this program does not know.
    const cppstring name = GFileIO::GetTagString(kTagPageGraphCartesian);
    const cppstring block = L"<" + name + L">\n    <ID>412</ID>\n    <Mystery>  a < b & c  </Mystery>\n"
                            L"    <Visible>1</Visible>\n</" + name + L">\n";
    std::wistringstream input(block);
    GFileIO reader(&input, 0, cppstring());
    ASSERT_EQ(reader.GetNextTag(), kTagPageGraphCartesian);
    std::unique_ptr<GStdObject> object = GDocument::FactoryCreate(kPageGraphCartesianType, scope.Document()->GetCurrentPage());
    auto* stored = dynamic_cast<GUIStoredPageObject*>(object.get());
    ASSERT_NE(stored, nullptr);
    stored->ReadStoredBlock(&reader, kTagPageGraphCartesian);
    std::wostringstream output;
    GFileIO::nTab = 0;
    stored->WriteToXMBLStream(&output);
    EXPECT_EQ(output.str(), block);
}
