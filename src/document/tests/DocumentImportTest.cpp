// Importing the data sets and calculated columns of another document file into the open document,
// the document beside its data world and source server in place of the brain's (the undo of an
// import, which needs the brain's undo, is tested with the app tests).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DataHooks.h"
#include "DocumentTestKit.h"
#include "Hooks.h"
#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "collection/GSourceServer.h"
#include "data/EUserCollectMode.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "formula/GCalcColumnSource.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentImportTest
{
namespace
{
using GraphoniTest::AlertResponderScope;
using GraphoniTest::DataApplicationServicesScope;
using GraphoniTest::DataCollectionQueriesScope;

std::vector<cppstring> gUndoSteps;
void RecordUndo(const cppstring& label, bool, bool) { gUndoSteps.push_back(label); }

// What the data-collection controller answers in a test.
struct SCollectionState
{
    bool collecting = false;
    std::int32_t mode = 0;
    GDataSet* latest = nullptr;
};
SCollectionState gCollection;

SDataCollectionQueries CollectionQueries()
{
    SDataCollectionQueries queries = GHook<SDataCollectionQueries>::Get();
    queries.isUserCollecting = [] { return gCollection.collecting; };
    queries.userCollectMode = [](std::int32_t* mode) {
        *mode = gCollection.mode;
        return true;
    };
    queries.latestDataSet = [] { return gCollection.latest; };
    return queries;
}

SDataApplicationServices UndoServices()
{
    SDataApplicationServices services = GHook<SDataApplicationServices>::Get();
    services.recordComboUndo = &RecordUndo;
    return services;
}

// A data set as another document stores it; the objects are gone once it is written, so their
// IDs are free again unless the test keeps objects of its own under them.
struct SStoredDataSet
{
    cppstring name;
    std::vector<cppstring> columns;  // the first is the time column
    bool fft = false;
};

class DocumentImportTest : public ::testing::Test
{
protected:
    DocumentImportTest() : m_collection(CollectionQueries()), m_undo(UndoServices())
    {
        GXColor::InitializeColors();
        gUndoSteps.clear();
        gCollection = SCollectionState();
        Clear();
    }
    ~DocumentImportTest() override
    {
        Clear();
        std::remove(Path().c_str());
    }

    void Clear()
    {
        GMessenger::DeleteAllPendingMessages();
        World()->DestroyDataWorld();
        GetSourceServer()->DeleteAllSources();
    }

    GDocument* Document() const { return m_scene.Document(); }
    GDataWorld* World() const { return m_scene.World(); }
    static std::string Path() { return GraphoniTest::TemporaryHome() + "/import-source.gmbl"; }

    // Writes the data set's block; the column IDs go to ids, in column order.
    std::wstring DataSetBlock(const SStoredDataSet& stored, StdIDVector* ids, StdIDT* dataSetID)
    {
        auto dataSet = std::make_unique<GDataSet>(World());
        dataSet->SetName(stored.name);
        dataSet->SetFFT(stored.fft);
        for (std::size_t i = 0; i < stored.columns.size(); ++i)
        {
            GColumn* column = dataSet->AddNewColumn(stored.columns[i]);
            if (i == 0)
                column->SetMatchTag(GColumn::k_sIdentifierTime);
            for (int row = 0; row < 3; ++row)
                column->SetCellValue(row, row * (i + 1.0));
            if (ids)
                ids->push_back(column->GetID());
        }
        if (dataSetID)
            *dataSetID = dataSet->GetID();
        std::wostringstream out;
        dataSet->WriteToXMBLStream(&out);
        return out.str();
    }

    static std::wstring CalcBlock(StdIDT outputID, const cppstring& equation)
    {
        GCalcColumnSource source(nullptr);
        source.SetOutputColumnID(outputID);
        source.SetEquation(equation);
        std::wostringstream out;
        source.WriteToXMBLStream(&out);
        return out.str();
    }

    static void WriteFile(const std::wstring& body)
    {
        std::wofstream out(Path());
        out << L"<Document>\n" << body << L"</Document>\n";
    }

    SFileImportInfo Import(bool keepColors = true, EFileType type = kFileTypeAllDocuments, std::string path = Path())
    {
        GFileRef file;
        file.Assign(std::wstring(path.begin(), path.end()).c_str());
        return Document()->OnFileImportGraphoniPro(type, &file, false, true, keepColors);
    }

    static std::vector<GCalcColumnSource*> CalcSources()
    {
        std::vector<GCalcColumnSource*> sources;
        for (GStdObject* child : GetSourceServer()->GetChildPtrList())
            if (auto* source = dynamic_cast<GCalcColumnSource*>(child))
                sources.push_back(source);
        return sources;
    }

    static bool GenerateDataPosted(StdIDT id)
    {
        for (const SMessage& record : GMessenger::GetPendingMessages())
            if (record.targetID == id && record.message == GMsg::kGenerateData)
                return true;
        return false;
    }

    DocumentTest::DocumentWorldScene m_scene;
    DataCollectionQueriesScope m_collection;
    DataApplicationServicesScope m_undo;
};

TEST_F(DocumentImportTest, DataSetsAndCalculatedColumnsAreAddedInFileOrder)
{
    World()->AddNewDataSet(L"Run 1");
    StdIDVector first;
    StdIDVector second;
    StdIDT firstID = 0;
    StdIDT secondID = 0;
    std::wstring body = DataSetBlock({L"Run 1", {L"Time", L"Position"}}, &first, &firstID);
    body += DataSetBlock({L"Run 2", {L"Time", L"Velocity"}}, &second, &secondID);
    body += L"<Page>\n<GraphPlotBaseColumnID>" + std::to_wstring(first[0]) + L"</GraphPlotBaseColumnID>\n</Page>\n";
    body += L"<DataSourceServer>\n" + CalcBlock(second[1], L"\"Time\"*2") + L"</DataSourceServer>\n";
    WriteFile(body);

    const SFileImportInfo info = Import();
    EXPECT_EQ(info.dataSetIDs, (std::vector<StdIDT>{firstID, secondID}));
    EXPECT_EQ(info.baseColumnID, first[0]);
    EXPECT_EQ(World()->GetDataSetIDs().size(), 3u);
    // The open document's data set keeps its name; the imported one is renamed.
    EXPECT_NE(World()->GetDataSet(firstID)->GetName(), L"Run 1");
    EXPECT_EQ(World()->GetDataSet(secondID)->GetName(), L"Run 2");
    EXPECT_FALSE(World()->GetDataSet(firstID)->IsLatest());
    EXPECT_EQ(World()->GetColumn(first[1])->GetCellValue(2), 4.0);

    const std::vector<GCalcColumnSource*> sources = CalcSources();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->GetEquation(), L"\"Time\"*2");
    EXPECT_EQ(sources[0]->GetOutputColumnID(), second[1]);
    EXPECT_TRUE(GenerateDataPosted(sources[0]->GetID()));
    EXPECT_EQ(gUndoSteps, (std::vector<cppstring>{QLBResourceStrings::StringValueForKey(L"IDSX_FILEIMPORTGRAPHONIPRO")}));
}

TEST_F(DocumentImportTest, ClashingIDsAreRenumberedAndReferencesFollow)
{
    // The file is written from objects the open document keeps, so every ID clashes.
    auto kept = std::make_unique<GDataSet>(World());
    kept->SetName(L"Run 1");
    GColumn* time = kept->AddNewColumn(L"Time");
    GColumn* out = kept->AddNewColumn(L"Twice");
    GCalcColumnSource keptSource(nullptr);
    keptSource.SetOutputColumnID(out->GetID());
    keptSource.SetEquation(L"\"Time\"*2");
    out->SetDataSourceID(keptSource.GetID());
    std::wostringstream text;
    kept->WriteToXMBLStream(&text);
    keptSource.WriteToXMBLStream(&text);
    WriteFile(text.str() + L"<GraphPlotBaseColumnID>" + std::to_wstring(time->GetID()) + L"</GraphPlotBaseColumnID>\n");
    World()->AddNewDataSet(kept.release());

    const SFileImportInfo info = Import();
    ASSERT_EQ(info.dataSetIDs.size(), 1u);
    GDataSet* added = World()->GetDataSet(info.dataSetIDs[0]);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added->GetID(), World()->GetDataSetIDs()[0]);
    const auto* newTime = dynamic_cast<GColumn*>(added->GetChildPtrByIndex(0));
    const auto* newOut = dynamic_cast<GColumn*>(added->GetChildPtrByIndex(1));
    ASSERT_TRUE(newTime && newOut);
    EXPECT_NE(newTime->GetID(), time->GetID());
    EXPECT_EQ(info.baseColumnID, newTime->GetID());

    const std::vector<GCalcColumnSource*> sources = CalcSources();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_NE(sources[0]->GetID(), keptSource.GetID());
    EXPECT_EQ(sources[0]->GetOutputColumnID(), newOut->GetID());
    EXPECT_EQ(newOut->GetDataSourceID(), sources[0]->GetID());
    // The open document's objects are untouched.
    EXPECT_EQ(out->GetDataSourceID(), keptSource.GetID());
}

TEST_F(DocumentImportTest, SpectraAndHistogramsAreLeftOutAndAFileWithoutMarkersAddsNothing)
{
    StdIDT fftID = 0;
    WriteFile(DataSetBlock({L"Spectrum", {L"Frequency", L"Amplitude"}, true}, nullptr, &fftID));
    SFileImportInfo info = Import();
    EXPECT_TRUE(info.dataSetIDs.empty());
    EXPECT_EQ(World()->GetDataSet(fftID), nullptr);
    EXPECT_TRUE(World()->GetDataSetIDs().empty());

    WriteFile(L"<Page>\n</Page>\n");
    info = Import();
    EXPECT_TRUE(info.dataSetIDs.empty());
    EXPECT_EQ(info.baseColumnID, 0u);
    // The undo step is recorded once the file is open, whatever it holds.
    EXPECT_EQ(gUndoSteps.size(), 2u);
}

TEST_F(DocumentImportTest, WithoutKeepColorsTimeIsBlackAndOthersGetTheirDataSetsColour)
{
    StdIDVector ids;
    WriteFile(DataSetBlock({L"Run 1", {L"Time", L"Position", L"Velocity"}}, &ids, nullptr));
    const SFileImportInfo info = Import(false);
    ASSERT_EQ(info.dataSetIDs.size(), 1u);
    GDataSet* added = World()->GetDataSet(info.dataSetIDs[0]);
    EXPECT_EQ(World()->GetColumn(ids[0])->GetColor().eColor, GXColor::GetStandardColor(kColorBlack).eColor);
    // What the data set would choose for each column, asked again afterwards.
    for (std::size_t i = 1; i < ids.size(); ++i)
    {
        GColumn* column = World()->GetColumn(ids[i]);
        const SColor given = column->GetColor();
        added->ChooseColumnColor(column);
        EXPECT_EQ(given.eColor, column->GetColor().eColor) << i;
    }
}

TEST_F(DocumentImportTest, HandheldEventColumnTakesTheLatestRunsPrimaryName)
{
    GDataSet* latest = World()->AddNewDataSet(L"Latest");
    latest->AddNewColumn(L"Trial");
    gCollection.latest = latest;
    gCollection.mode = kUserCollectModeEventsWithEntry;
    StdIDVector ids;
    WriteFile(DataSetBlock({L"Run 1", {L"Event", L"Position"}}, &ids, nullptr));

    Import(true, kFileTypeNexbenchDocument);
    EXPECT_EQ(World()->GetColumn(ids[0])->GetName(), L"Trial");
    EXPECT_EQ(World()->GetColumn(ids[0])->GetShortName(), L"Event");
    EXPECT_EQ(World()->GetColumn(ids[1])->GetName(), L"Position");
}

TEST_F(DocumentImportTest, KeepingARunningCollectionChangesNothing)
{
    gCollection.collecting = true;
    WriteFile(DataSetBlock({L"Run 1", {L"Time", L"Position"}}, nullptr, nullptr));
    int asked = 0;
    static int* sAsked = nullptr;
    sAsked = &asked;
    AlertResponderScope no([](const GUtils::SAlertRequest&) {
        ++*sAsked;
        return 1;
    });
    const SFileImportInfo info = Import();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(info.dataSetIDs.empty());
    EXPECT_TRUE(World()->GetDataSetIDs().empty());
    EXPECT_TRUE(gUndoSteps.empty());
}

TEST_F(DocumentImportTest, AGzipFileImportsLikeAPlainOne)
{
    StdIDT dataSetID = 0;
    WriteFile(DataSetBlock({L"Run 1", {L"Time", L"Position"}}, nullptr, &dataSetID));
    GraphoniTest::RunCommand({"gzip", "-9", "-f", Path()});
    const SFileImportInfo info = Import(true, kFileTypeAllDocuments, Path() + ".gz");
    std::remove((Path() + ".gz").c_str());
    EXPECT_EQ(info.dataSetIDs, (std::vector<StdIDT>{dataSetID}));
}

TEST_F(DocumentImportTest, ACutFileKeepsWhatWasReadBeforeTheCut)
{
    StdIDT firstID = 0;
    std::wstring second = DataSetBlock({L"Run 2", {L"Time", L"Position"}}, nullptr, nullptr);
    const std::wstring first = DataSetBlock({L"Run 1", {L"Time", L"Position"}}, nullptr, &firstID);
    WriteFile(first + second.substr(0, second.size() / 2));
    const SFileImportInfo info = Import();
    ASSERT_GE(info.dataSetIDs.size(), 1u);
    EXPECT_EQ(info.dataSetIDs[0], firstID);
}
}  // namespace
}  // namespace InDocumentImportTest
