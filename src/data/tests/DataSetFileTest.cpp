// A data set's block in the document file: what is written and in which order, what reads back,
// older and damaged blocks, and write -> read -> write giving the same text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DataWorldScene.h"
#include "MessageHooks.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "fileio/GFileIO.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataSetFileTest
{
namespace
{
// Keeps the messages a data set broadcasts to it.
class Listener : public GStdObject
{
public:
    Listener() : GStdObject(kPageType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        m_heard.push_back(message);
        return GStdObject::Message(message, data);
    }
    std::vector<GMsg::EMessage> m_heard;
};

class DataSetFileTest : public ::testing::Test
{
protected:
    DataSetFileTest()
    {
        GFileIO::InitTagTypes();
        GXColor::InitializeColors();  // as the application does at start-up: colours read back whole
    }
    ~DataSetFileTest() override { GMessenger::DeleteAllPendingMessages(); }

    GDataSet* NewDataSet(const cppstring& name) { return GraphoniTest::AppendDataSet(&m_world, name); }

    // Not the kit's: a column whose colour must read back whole, filled and then adopted.
    static GColumn* AddColumn(GDataSet* dataSet, const cppstring& name, const std::vector<double>& values)
    {
        auto* column = new GColumn(dataSet);
        column->SetName(name);
        // A colour of the palette with its number, as colours read from a file carry it (the
        // palette's own entries leave it to the reader to find).
        SColor color = GXColor::GetDefaultNewColumnColor(0, dataSet->GetNumChildren());
        color.eColor = GXColor::GetEColorForColor(color);
        column->SetColor(color);
        for (double value : values)
            column->AddValueCell(value);
        dataSet->AddNewColumn(column, false);
        return column;
    }

    static std::wstring Write(GDataSet* dataSet)
    {
        std::wostringstream out;
        dataSet->WriteToXMBLStream(&out);
        return out.str();
    }

    // Reads a DataSet block as the document does: a new data set of the data world reads it and
    // is then handed to the data world.
    GDataSet* Read(const std::wstring& text)
    {
        auto* dataSet = new GDataSet(&m_world);
        std::wistringstream input(text);
        GFileIO reader(&input, 0, cppstring());
        EXPECT_EQ(reader.GetNextTag(), kTagDataSet);
        dataSet->ReadFromFile(&reader);
        return m_world.AddNewDataSet(dataSet);
    }

    void Delete(GDataSet* dataSet)
    {
        m_world.GetChildPtrList().remove(dataSet);
        delete dataSet;
        GDataWorld::InvalidateLookups();
    }

    // The data set's own lines: from the start of the block up to its first child's block.
    static std::wstring OwnLines(const std::wstring& block)
    {
        const std::size_t metadata = block.find(L"  <Metadata>");
        return block.substr(0, metadata);
    }

    // Objects broadcast only while an application object exists.
    GStdObject m_application{kApplicationBrainType, nullptr};
    GraphoniTest::ApplicationObjectScope m_applicationScope{&m_application};
    GDataWorld m_world{&m_application};
};

TEST_F(DataSetFileTest, WritesItsTagsInOrderThenItsMetadataThenItsChildren)
{
    GDataSet* dataSet = NewDataSet(L"R&D <2>");
    dataSet->SetComments(L"first\rsecond");
    dataSet->SetSourceName(L"Probe </DataSetSourceName> & more \u00b5");
    dataSet->SetPosition(-7);
    dataSet->SetHistogram(true);
    dataSet->SetStoredRun(true);
    dataSet->SetGraphMatch(true);
    AddColumn(dataSet, L"Time", {0, 1});
    AddColumn(dataSet, L"Force", {2.5, 3.5});

    const std::wstring written = Write(dataSet);
    const std::wstring id = std::to_wstring(dataSet->GetID());
    // The object base's tags come first.
    EXPECT_TRUE(written.starts_with(L"<DataSet>\n  <ID>" + id + L" </ID>\n  <BroadcastTo>")) << written;
    const std::size_t own = written.find(L"  <Visible>1</Visible>\n  <DataSetName>");
    ASSERT_NE(own, std::wstring::npos);
    EXPECT_EQ(OwnLines(written.substr(own)), L"  <Visible>1</Visible>\n"
                                 L"  <DataSetName>R&#38;D &#60;2&#62;</DataSetName>\n"
                                 L"  <DataSetComments>first\rsecond</DataSetComments>\n"
                                 L"  <DataSetPosition>-7</DataSetPosition>\n"
                                 L"  <DataSetSourceName>Probe &#60;/DataSetSourceName> &#38; more \u00b5</DataSetSourceName>\n"
                                 L"  <DataSetShowInDataBrowser>1</DataSetShowInDataBrowser>\n"
                                 L"  <DataSetHistogram>1</DataSetHistogram>\n"
                                 L"  <DataSetFFT>0</DataSetFFT>\n"
                                 L"  <DataSetLatest>0</DataSetLatest>\n"
                                 L"  <DataSetAutoCreated>0</DataSetAutoCreated>\n"
                                 L"  <DataSetStoredRun>1</DataSetStoredRun>\n"
                                 L"  <DataSetPrediction>0</DataSetPrediction>\n"
                                 L"  <DataSetVideoAnalysis>0</DataSetVideoAnalysis>\n"
                                 L"  <DataSetGraphMatch>1</DataSetGraphMatch>\n");
    // Then the metadata, always present, the columns in child order, and the block's end.
    const std::size_t metadata = written.find(L"  <Metadata>\n    <DataMark>\n    </DataMark>\n    <DataTag>\n    </DataTag>\n  </Metadata>\n");
    const std::size_t time = written.find(L"<DataObjectName>Time</DataObjectName>");
    const std::size_t force = written.find(L"<DataObjectName>Force</DataObjectName>");
    ASSERT_NE(metadata, std::wstring::npos) << written;
    ASSERT_NE(time, std::wstring::npos);
    ASSERT_NE(force, std::wstring::npos);
    EXPECT_LT(metadata, time);
    EXPECT_LT(time, force);
    EXPECT_TRUE(written.ends_with(L"  </DataColumn>\n</DataSet>\n"));

    dataSet->SetWriteOn(false);
    EXPECT_EQ(Write(dataSet), L"");
    dataSet->SetWriteOn(true);
    dataSet->WriteToXMBLStream(nullptr);
}

TEST_F(DataSetFileTest, WriteReadWriteGivesTheSameText)
{
    GDataSet* dataSet = NewDataSet(L"Run \u00e9t\u00e9 & <co>");
    dataSet->SetComments(L"Two\rlines & <more>");
    dataSet->SetSourceName(L"a<b & c</DataSetSourceName>");
    dataSet->SetPosition(12);
    dataSet->SetLatest(true);
    dataSet->SetPrediction(true);
    dataSet->SetVideoAnalysis(true);
    dataSet->SetShowInDataBrowser(false);
    GColumn* time = AddColumn(dataSet, L"Time", {0, 0.5, 1});
    GColumn* position = AddColumn(dataSet, L"Position", {1.25, -2, 3e-9});
    GColumn* velocity = AddColumn(dataSet, L"Velocity", {});
    velocity->AddTextCell(L"fast </ColumnCells> & slow");
    dataSet->AddMetadataElement(GMetadataElement(1, L"Push </ElementText> & go", {GMetadataColumnInfo(position->GetID())}, true));
    dataSet->AddMetadataElement(GMetadataElement(2, L"", {GMetadataColumnInfo(time->GetID()), GMetadataColumnInfo(velocity->GetID())}, false));

    const std::wstring first = Write(dataSet);
    const StdIDT id = dataSet->GetID();
    const StdIDVector columnIDs = dataSet->GetColumnIDs(true);
    Delete(dataSet);

    GDataSet* readBack = Read(first);
    EXPECT_EQ(readBack->GetID(), id);
    EXPECT_EQ(readBack->GetColumnIDs(true), columnIDs);
    EXPECT_EQ(readBack->GetName(), L"Run \u00e9t\u00e9 & <co>");
    EXPECT_EQ(readBack->GetComments(), L"Two\rlines & <more>");
    EXPECT_EQ(readBack->GetSourceName(), L"a<b & c</DataSetSourceName>");
    EXPECT_EQ(readBack->GetPosition(), 12);
    EXPECT_TRUE(readBack->IsLatest());
    EXPECT_FALSE(readBack->IsShowInDataBrowser());
    EXPECT_EQ(readBack->GetMetadata().GetNumberOfMetadataElements(), 2u);
    GMetadataElement marker;
    ASSERT_TRUE(readBack->FindMetadataElementByRowIndex(1, &marker, kMetadataTypeEventMarker));
    EXPECT_EQ(marker.GetElementText(), L"Push </ElementText> & go");
    ASSERT_NE(readBack->GetColumn(L"Velocity"), nullptr);
    EXPECT_EQ(readBack->GetColumn(L"Velocity")->GetCell(0).GetText(), L"fast </ColumnCells> & slow");

    EXPECT_EQ(Write(readBack), first);
}

TEST_F(DataSetFileTest, NamesReadBackWithoutEscapesAndUniqueAmongTheDataSets)
{
    NewDataSet(L"Run 1");
    struct Case
    {
        std::wstring stored;
        std::wstring name;
    };
    const Case cases[] = {
        {L"Salt &#38; pepper", L"Salt & pepper"},
        {L"Salt &amp; pepper", L"Salt & pepper"},
        {L"Salt & pepper", L"Salt & pepper"},
        {L"Run 1", L"Run 1 2"},
        {L"Run 1&#176;", L"Run 1\u00b0"},
    };
    for (const Case& c : cases)
    {
        GDataSet* dataSet = Read(L"<DataSet><DataSetName>" + c.stored + L"</DataSetName></DataSet>");
        EXPECT_EQ(dataSet->GetName(), c.name) << c.stored;
        Delete(dataSet);
    }
}

TEST_F(DataSetFileTest, MissingTagsKeepTheDefaultsAndOddContentReadsAsFalseOrZero)
{
    GDataSet* plain = Read(L"<DataSet><DataSetCreationTime>12345</DataSetCreationTime></DataSet>");
    EXPECT_TRUE(plain->IsShowInDataBrowser());
    EXPECT_FALSE(plain->IsLatest());
    EXPECT_FALSE(plain->IsHistogram());
    EXPECT_EQ(plain->GetComments(), L"");
    EXPECT_EQ(plain->GetSourceName(), L"");
    EXPECT_EQ(plain->GetMetadata().GetNumberOfMetadataElements(), 0u);
    EXPECT_EQ(plain->GetNumChildren(), 0u);

    GDataSet* odd = Read(L"<DataSet>"
                         L"<DataSetShowInDataBrowser>yes</DataSetShowInDataBrowser>"
                         L"<DataSetLatest>2</DataSetLatest>"
                         L"<DataSetFFT></DataSetFFT>"
                         L"<DataSetHistogram> 1</DataSetHistogram>"
                         L"<DataSetPosition>twelve</DataSetPosition>"
                         L"<DataSetComments>a\r\nb\nc</DataSetComments>"
                         L"</DataSet>");
    EXPECT_FALSE(odd->IsShowInDataBrowser());
    EXPECT_FALSE(odd->IsLatest());
    EXPECT_FALSE(odd->IsFFT());
    EXPECT_TRUE(odd->IsHistogram());
    EXPECT_EQ(odd->GetPosition(), 0);
    // Line ends come back as the platform's.
    EXPECT_EQ(odd->GetComments(), L"a\rb\rc");
}

// Older files stored source names raw: they read as they were.
TEST_F(DataSetFileTest, RawSourceNamesOfOlderFilesReadUnchanged)
{
    GDataSet* dataSet = Read(L"<DataSet><DataSetSourceName>Lab Pro & Co \u00e9</DataSetSourceName></DataSet>");
    EXPECT_EQ(dataSet->GetSourceName(), L"Lab Pro & Co \u00e9");
}

// Tags the data set does not know are passed over with their content, also when what they hold
// looks like the data set's own tags; what follows them is read.
TEST_F(DataSetFileTest, UnknownBlocksArePassedOverAndReadingGoesOn)
{
    GDataSet* dataSet = Read(L"<DataSet>\n"
                             L"<DataSetName>Kept</DataSetName>\n"
                             L"<Future><DataSetName>Wrong</DataSetName><DataColumn></DataColumn></Future>\n"
                             L"<FunctionModel><DataObjectName>Linear fit</DataObjectName></FunctionModel>\n"
                             L"<DataColumn><DataObjectName>After</DataObjectName></DataColumn>\n"
                             L"<DataSetLatest>1</DataSetLatest>\n"
                             L"</DataSet>\n"
                             L"<DataSetName>Outside</DataSetName>\n");
    EXPECT_EQ(dataSet->GetName(), L"Kept");
    ASSERT_EQ(dataSet->GetNumChildren(), 1u);
    ASSERT_NE(dataSet->GetColumn(L"After"), nullptr);
    EXPECT_TRUE(dataSet->IsLatest());
}

TEST_F(DataSetFileTest, ColumnsReadBackInBlockOrderUnderUniqueNames)
{
    GDataSet* dataSet = Read(L"<DataSet>"
                             L"<DataColumn><DataObjectName>X</DataObjectName><DataObjectShortName>x</DataObjectShortName></DataColumn>"
                             L"<DataColumn><DataObjectName>Y</DataObjectName></DataColumn>"
                             L"<DataColumn><DataObjectName>X</DataObjectName><DataObjectShortName>x</DataObjectShortName></DataColumn>"
                             L"</DataSet>");
    std::vector<cppstring> names;
    for (StdIDT id : dataSet->GetColumnIDs(true))
        names.push_back(dataSet->GetColumn(id)->GetName());
    EXPECT_EQ(names, (std::vector<cppstring>{L"X", L"Y", L"X 2"}));
    EXPECT_EQ(dataSet->GetColumn(L"X 2")->GetShortName(), L"x 2");
}

// A block read while its stored IDs are taken (a paste, an import of a copy): its columns take
// fresh IDs, and its event markers and tags follow them.
TEST_F(DataSetFileTest, MarkersFollowColumnsThatTookFreshIDs)
{
    GDataSet* original = NewDataSet(L"Run");
    GColumn* force = AddColumn(original, L"Force", {1, 2});
    GColumn* time = AddColumn(original, L"Time", {0, 1});
    original->AddMetadataElement(GMetadataElement(
        1, L"Kick", {GMetadataColumnInfo(force->GetID()), GMetadataColumnInfo(999999), GMetadataColumnInfo(time->GetID())},
        true));

    GDataSet* copy = Read(Write(original));
    const StdIDVector columns = copy->GetColumnIDs(true);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_NE(columns[0], force->GetID());
    EXPECT_NE(columns[1], time->GetID());
    GMetadataElement element;
    ASSERT_TRUE(copy->FindMetadataElementByKey(0, &element, kMetadataTypeEventMarker));
    std::vector<StdIDT> referred;
    for (const GMetadataColumnInfo& info : element.GetColumnInfos())
        referred.push_back(info.GetColumnID());
    // An ID that names no column of the block is kept as it was.
    EXPECT_EQ(referred, (std::vector<StdIDT>{columns[0], 999999, columns[1]}));

    ASSERT_TRUE(original->FindMetadataElementByKey(0, &element, kMetadataTypeEventMarker));
    EXPECT_EQ(element.GetColumnInfos().front().GetColumnID(), force->GetID());
}

TEST_F(DataSetFileTest, NothingIsBroadcastWhileABlockIsRead)
{
    Listener listener;
    auto* dataSet = new GDataSet(&m_world);
    dataSet->RegisterListener(listener.GetID());
    std::wistringstream input(L"<DataSet><DataSetName>Quiet</DataSetName><DataSetPosition>3</DataSetPosition>"
                              L"<DataColumn><DataObjectName>A</DataObjectName></DataColumn></DataSet>");
    GFileIO reader(&input, 0, cppstring());
    ASSERT_EQ(reader.GetNextTag(), kTagDataSet);
    dataSet->ReadFromFile(&reader);
    m_world.GetChildPtrList().push_back(dataSet);
    GDataWorld::InvalidateLookups();

    EXPECT_TRUE(listener.m_heard.empty());
    // Afterwards the data set broadcasts again.
    listener.m_heard.clear();
    dataSet->SetName(L"Loud");
    EXPECT_EQ(listener.m_heard, (std::vector<GMsg::EMessage>{GMsg::kNameChanged}));
    EXPECT_EQ(dataSet->GetBroadcastingEnabled(), 1);
}
}  // namespace
}  // namespace InDataSetFileTest
