#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "collection/GMBLBrain.h"
#include "collection/GSourceServer.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SImportText.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentReadingTest
{
namespace
{
// The brain with an empty document and data world, emptied again at the end so that the next
// test finds the document as a new one.
class DocumentReading : public ::testing::Test
{
protected:
    DocumentReading()
    {
        GFileIO::nTab = 0;
        Document()->ClearCurrentFile();
        m_brain.World()->DestroyDataWorld();
    }
    ~DocumentReading() override
    {
        Document()->ClearCurrentFile();
        Document()->CreateDummyFirstPage();
        m_brain.World()->DestroyDataWorld();
        GFileIO::nTab = 0;
    }

    GDocument* Document() const { return m_brain->GetDocument(); }
    GDataWorld* World() const { return m_brain.World(); }

    // The data-set blocks that the data world writes for these data sets.
    std::wstring DataSetBlocks(const std::vector<std::wstring>& names)
    {
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            GDataSet* dataSet = World()->AddNewDataSet(names[i]);
            GColumn* column = dataSet->AddNewColumn(L"X");
            column->AddValueCell(1.5 + static_cast<double>(i));
            column->AddValueCell(-2.0);
        }
        std::wostringstream out;
        World()->Message(GMsg::kWriteToStream, &out);
        World()->DestroyDataWorld();
        return out.str();
    }

    // Reads the whole text as a document file, through the brain as opening does.
    void ReadThroughBrain(const std::wstring& text)
    {
        Document()->SetFileCoherent(true);
        std::wistringstream input(text);
        GFileIO reader(&input, 0, cppstring());
        m_brain->ReadFromFile(&reader);
    }

    std::vector<cppstring> DataSetNames() const
    {
        std::vector<cppstring> names;
        for (StdIDT id : World()->GetDataSetIDs())
            names.push_back(World()->GetDataSet(id)->GetName());
        return names;
    }

    GraphoniTest::BrainScope m_brain;
};
}  // namespace

TEST_F(DocumentReading, TheBrainHandsTheDocumentBlockToTheDocumentWhichFillsTheDataWorld)
{
    const std::wstring sets = DataSetBlocks({L"Run 1", L"Run 1"});
    ASSERT_EQ(DataSetNames().size(), 0u);
    ReadThroughBrain(L"<Document>\n  <FileCoherence>1</FileCoherence>\n  <CreatorApp>2</CreatorApp>\n"
                     L"  <Page>\n  </Page>\n" +
                     sets + L"  <MathType>5</MathType>\n  <FileCoherence>1</FileCoherence>\n</Document>\n");
    EXPECT_TRUE(Document()->IsFileCoherent());
    EXPECT_EQ(Document()->GetNumPages(), 1u);
    EXPECT_EQ(Document()->GetMathType(), 5);
    const std::vector<cppstring> names = DataSetNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], L"Run 1");
    EXPECT_NE(names[1], names[0]) << "each data set gets a name of its own";
    GDataSet* first = World()->GetDataSet(names[0]);
    ASSERT_NE(first, nullptr);
    GColumn* column = first->GetColumn(cppstring(L"X"));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->GetCellValue(0), 1.5);
    EXPECT_EQ(column->GetCellValue(1), -2.0);
    EXPECT_EQ(first->GetParent(), World());
}

TEST_F(DocumentReading, TheSparklineDataSetIsDroppedFromHandheldStyleFilesOnly)
{
    const cppstring sparklines = QLBResourceStrings::StringValueForKey(L"IDSX_DONT_LOAD_DATA_SET_SPARKLINES");
    ASSERT_FALSE(sparklines.empty());
    struct Case
    {
        int app;
        bool kept;
    } const cases[] = {{3, false}, {4, false}, {2, true}, {1, true}, {0, true}};
    for (const Case& c : cases)
    {
        const std::wstring sets = DataSetBlocks({L"Run 1", sparklines});
        Document()->ClearCurrentFile();
        ReadThroughBrain(L"<Document>\n<CreatorApp>" + std::to_wstring(c.app) + L"</CreatorApp>\n" + sets +
                         L"</Document>\n");
        const std::vector<cppstring> names = DataSetNames();
        EXPECT_EQ(names.size(), c.kept ? 2u : 1u) << c.app;
        EXPECT_EQ(World()->GetDataSet(sparklines) != nullptr, c.kept) << c.app;
        World()->DestroyDataWorld();
    }
}

TEST_F(DocumentReading, TheSourceServerAndTheControllerReadTheirOwnBlocks)
{
    GMBLBrain controller(nullptr);
    controller.GetCollectionRecord()->SetMaxDuration(42.0);
    std::wostringstream block;
    controller.WriteToXMBLStream(&block);
    controller.CreateDefaultCollectionRecord();
    ASSERT_NE(controller.GetCollectionRecord()->GetMaxDuration(), 42.0);

    GSourceServer* server = m_brain->GetSourceServer();
    ASSERT_NE(server, nullptr);
    ReadThroughBrain(L"<Document>\n<DataSourceServer>\n<ID>77</ID>\n<Visible>1</Visible>\n"
                     L"<RIRCoraboxSource>\n<ID>900</ID>\n</RIRCoraboxSource>\n</DataSourceServer>\n" +
                     block.str() + L"<MathType>6</MathType>\n</Document>\n");
    EXPECT_EQ(server->GetID(), static_cast<StdIDT>(kSourceServerType));
    EXPECT_EQ(GStdObject::GetStdObjectPtr(kSourceServerType), server);
    EXPECT_EQ(controller.GetCollectionRecord()->GetMaxDuration(), 42.0);
    EXPECT_EQ(Document()->GetMathType(), 6) << "the tags after both blocks are still the document's";
}

TEST_F(DocumentReading, OnlyTheDocumentBlockIsTakenFromAFile)
{
    const StdIDT brainID = m_brain->GetID();
    ReadThroughBrain(L"<ID>999</ID>\n<Document>\n<MathType>8</MathType>\n</Document>\n");
    EXPECT_EQ(m_brain->GetID(), brainID);
    EXPECT_EQ(Document()->GetMathType(), 8);
}

TEST_F(DocumentReading, ATextImportRequestMakesDataSetsThroughATemporaryImportSource)
{
    const std::string path = GraphoniTest::TemporaryHome() + "/import me.txt";
    {
        std::ofstream file(path, std::ios::binary);
        file << "0\t21.5\n1\t22\n2\t22.5\n";
    }
    // What is imported goes onto a graph of the page on show.
    Document()->CreateDummyFirstPage();
    GSourceServer* server = m_brain->GetSourceServer();
    ASSERT_NE(server, nullptr);
    SImportText request;
    request.m_FilePath = GTextUtils::ConvertUTF8StringToUTF16WideString(path);
    request.m_FileType = kFileTypeCSV;
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kImportTextFile, &request), 0);
    EXPECT_EQ(request.m_FileType, kFileTypeText);
    EXPECT_EQ(server->GetNumChildren(), 0u) << "the import source lives only for the import";
    const std::vector<cppstring> names = DataSetNames();
    ASSERT_EQ(names.size(), 1u);
    const GDataSet* imported = World()->GetDataSet(names[0]);
    ASSERT_NE(imported, nullptr);
    ASSERT_EQ(imported->GetNumChildren(), 2u);
    EXPECT_EQ(imported->GetColumnByIndex(1)->GetCellValue(2), 22.5);
    EXPECT_EQ(Document()->GetCurrentPage()->GetObjectIDsOfType(kPageGraphCartesianType).size(), 1u);

    SImportText missing;
    missing.m_FilePath = GTextUtils::ConvertUTF8StringToUTF16WideString(GraphoniTest::TemporaryHome() + "/no such file.txt");
    EXPECT_EQ(server->Message(GMsg::kImportTextFile, &missing), -1);
    EXPECT_EQ(DataSetNames().size(), 1u);
    EXPECT_EQ(server->GetNumChildren(), 0u);
}
}  // namespace InDocumentReadingTest
