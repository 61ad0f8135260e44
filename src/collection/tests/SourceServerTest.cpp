#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DataHooks.h"
#include "collection/GMBLBrain.h"
#include "collection/GSourceServer.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataSource.h"
#include "data/GDataWorld.h"
#include "fileio/GFileIO.h"
#include "formula/GBulkSource.h"
#include "formula/GCalcColumnSource.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "sensors/GMBLSensor.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSourceServerTest
{
namespace
{
// A source of any kind that writes one tag naming its ID, and counts its destruction.
class RecordingSource : public GDataSource
{
public:
    RecordingSource(EStdObjectType type, GStdObject* parent, std::vector<StdIDT>* deleted)
        : GDataSource(type, parent), m_deleted(deleted)
    {
    }
    ~RecordingSource() override
    {
        if (m_deleted)
            m_deleted->push_back(GetID());
    }
    void WriteToXMBLStream(std::wostream* stream) override
    {
        GFileIO::WriteLeafTag(stream, kTagName, L"source " + std::to_wstring(GetType()));
    }

private:
    std::vector<StdIDT>* m_deleted;
};

class SourceServerTest : public ::testing::Test
{
protected:
    SourceServerTest() { GFileIO::nTab = 0; }
    ~SourceServerTest() override { GFileIO::nTab = 0; }

    RecordingSource* Add(EStdObjectType type)
    {
        return static_cast<RecordingSource*>(
            m_server.AddNewSource(std::make_unique<RecordingSource>(type, &m_server, &m_deleted)));
    }

    std::vector<EStdObjectType> Types() const
    {
        std::vector<EStdObjectType> types;
        for (const GStdObject* source : m_server.GetChildPtrList())
            types.push_back(source->GetType());
        return types;
    }

    std::wstring Written(bool withDeviceSources)
    {
        std::wostringstream out;
        if (withDeviceSources)
            m_server.Message(GMsg::kWriteToStream, &out);
        else
            m_server.WriteNonRIRToXMBLStream(&out);
        return out.str();
    }

    ObjectTest::ApplicationStandIn m_brain;
    std::vector<StdIDT> m_deleted;
    GSourceServer m_server{nullptr};
};

std::size_t Occurrences(const std::wstring& text, const std::wstring& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}
}  // namespace

TEST_F(SourceServerTest, DeviceSourcesAreTheInterfacesAndInstrumentsOnly)
{
    const struct
    {
        EStdObjectType type;
        bool device;
    } cases[] = {{kSourceTextImportType, false}, {kSourceCalcColumnType, false}, {kSourceFFTType, false},
                 {kSourceTICalculatorZ80Type, false}, {kSourceDCUType, false}, {kSourceCoraboxType, true},
                 {kSourceGPSGarminType, true}, {kSourceNexbenchStreamType, true}, {kSourceWattsUpType, true},
                 {kMBLInterfaceWindowType, false}};
    for (const auto& c : cases)
        EXPECT_EQ(GSourceServer::IsDeviceSourceType(c.type), c.device) << c.type;
}

TEST_F(SourceServerTest, AddingASourceTwiceKeepsOneEntry)
{
    RecordingSource* source = Add(kSourceCalcColumnType);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetParent(), &m_server);
    m_server.AddNewSource(source);
    EXPECT_EQ(m_server.GetNumChildren(), 1u);
    EXPECT_EQ(m_server.AddNewSource(std::unique_ptr<GDataSource>()), nullptr);
    EXPECT_EQ(m_server.GetNumChildren(), 1u);
}

TEST_F(SourceServerTest, UndoKeepsTheDeviceAndDigitalControlSourcesAndDeletesTheRest)
{
    Add(kSourceCoraboxType);
    const StdIDT calc = Add(kSourceCalcColumnType)->GetID();
    Add(kSourceDCUType);
    const StdIDT import = Add(kSourceTextImportType)->GetID();
    Add(kSourceNexbenchType);

    m_server.DeleteAllNonRIRSources();
    EXPECT_EQ(Types(), (std::vector<EStdObjectType>{kSourceCoraboxType, kSourceDCUType, kSourceNexbenchType}));
    EXPECT_EQ(m_deleted, (std::vector<StdIDT>{calc, import}));

    m_server.DeleteAllSources();
    EXPECT_EQ(m_server.GetNumChildren(), 0u);
    EXPECT_EQ(m_deleted.size(), 5u);
}

TEST_F(SourceServerTest, TheBlockLeavesOutDeviceSourcesWithoutSensorsAndTheUndoFormAllDeviceSources)
{
    GMBLBrain controller(nullptr);
    RecordingSource* withSensor = Add(kSourceCoraboxType);
    auto* sensor = new GMBLSensor(withSensor, L"Temp");
    withSensor->GetChildPtrList().push_back(sensor);
    Add(kSourceNexbenchType);  // no sensor
    Add(kSourceDCUType);
    Add(kSourceCalcColumnType);

    const std::wstring whole = Written(true);
    EXPECT_EQ(whole.rfind(L"<DataSourceServer>\n", 0), 0u) << "a container of its own";
    EXPECT_NE(whole.find(L"<ID>13 </ID>"), std::wstring::npos);
    EXPECT_EQ(Occurrences(whole, L"source 34"), 1u);
    EXPECT_EQ(Occurrences(whole, L"source 47"), 0u);
    EXPECT_EQ(Occurrences(whole, L"source 43"), 1u);
    EXPECT_EQ(Occurrences(whole, L"source 28"), 1u);
    EXPECT_NE(whole.find(L"</DataSourceServer>\n"), std::wstring::npos);

    const std::wstring undo = Written(false);
    EXPECT_EQ(Occurrences(undo, L"source 34"), 0u);
    EXPECT_EQ(Occurrences(undo, L"source 47"), 0u);
    EXPECT_EQ(Occurrences(undo, L"source 43"), 1u);
    EXPECT_EQ(Occurrences(undo, L"source 28"), 1u);

    // Writing switched off writes nothing at all.
    m_server.SetWriteOn(false);
    EXPECT_TRUE(Written(true).empty());
    EXPECT_TRUE(Written(false).empty());
}

TEST_F(SourceServerTest, ReadingTheBlockNeverChangesTheServersIDAndPassesOverUnknownSources)
{
    std::wistringstream input(L"<DataSourceServer>\n<ID>4242</ID>\n<Visible>0</Visible>\n"
                              L"<NoSuchSource>\n<ID>77</ID>\n</NoSuchSource>\n</DataSourceServer>\n<Name>after</Name>\n");
    GFileIO reader(&input, 0, cppstring());
    ASSERT_EQ(reader.GetNextTag(), kTagDataSourceServer);
    m_server.ReadFromFile(&reader);
    EXPECT_EQ(m_server.GetID(), static_cast<StdIDT>(kSourceServerType));
    EXPECT_FALSE(m_server.IsVisible());
    EXPECT_EQ(m_server.GetNumChildren(), 0u);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(4242), nullptr);
    ASSERT_EQ(reader.GetNextTag(), kTagName);
    EXPECT_EQ(reader.GetTagContent(kTagName), L"after");
}

TEST_F(SourceServerTest, ACalculatedColumnsSourceIsReadAddedAndAskedToComputeItsColumn)
{
    GDataWorld world(nullptr);
    GDataSet* dataSet = world.AddNewDataSet(new GDataSet(&world));
    auto* time = new GColumn(dataSet);
    time->SetName(L"Time", false);
    dataSet->AddNewColumn(time, false);
    const std::wstring timeID = std::to_wstring(time->GetID());

    struct Case
    {
        bool fileVM4;
        const wchar_t* storedEquation;
        const wchar_t* equation;
    };
    const Case cases[] = {
        // The other application's file stores a function in place of the equation.
        {true, L"", L"\"Time\"+1.5"},
        {true, L"\"Time\"*2", L"\"Time\"*2"},
        // This program's files never get a made-up equation.
        {false, L"", L""},
        {false, L"\"Time\"*2", L"\"Time\"*2"},
    };
    for (const Case& c : cases)
    {
        SDocumentFileQueries queries;
        if (c.fileVM4)
            queries.isFileVM4 = [] { return true; };
        GraphoniTest::DocumentFileQueriesScope fileQueries(queries);
        GMessenger::DeleteAllPendingMessages();
        std::wistringstream input(L"<DataSourceServer>\n<CalcColumnSource2>\n<CalcEquation>" +
                                  std::wstring(c.storedEquation) +
                                  L"</CalcEquation>\n<CalcFunction>XaddA()</CalcFunction>\n"
                                  L"<CalcFunctionColumnArray>" + timeID +
                                  L" </CalcFunctionColumnArray>\n<CalcFunctionCoefficientArray>1.5 "
                                  L"</CalcFunctionCoefficientArray>\n</CalcColumnSource2>\n</DataSourceServer>\n");
        GFileIO reader(&input, 0, cppstring());
        ASSERT_EQ(reader.GetNextTag(), kTagDataSourceServer);
        m_server.ReadFromFile(&reader);

        ASSERT_EQ(m_server.GetNumChildren(), 1u) << c.fileVM4 << " " << c.storedEquation;
        auto* source = dynamic_cast<GCalcColumnSource*>(m_server.GetChildPtrList().front());
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->GetParent(), &m_server);
        EXPECT_EQ(source->GetEquation(), c.equation) << c.fileVM4 << " " << c.storedEquation;
        bool posted = false;
        for (const SMessage& record : GMessenger::GetPendingMessages())
            posted = posted || (record.targetID == source->GetID() && record.message == GMsg::kGenerateData);
        EXPECT_TRUE(posted);
        m_server.DeleteAllSources();
        GMessenger::DeleteAllPendingMessages();
    }
}

// Histogram and FFT sources come back with their lists, under the server, broadcasting, and are
// asked to compute their outputs once the main loop runs.
TEST_F(SourceServerTest, HistogramAndFFTSourcesAreReadAddedAndAskedToCompute)
{
    const struct
    {
        const wchar_t* tag;
        EStdObjectType type;
    } kinds[] = {{L"HistogramSource", kSourceHistogramType}, {L"FFTSource", kSourceFFTType}};
    for (const auto& kind : kinds)
    {
        GMessenger::DeleteAllPendingMessages();
        std::wistringstream input(L"<DataSourceServer>\n<" + std::wstring(kind.tag) +
                                  L">\n<BulkSourceInIDs>2 11 12 </BulkSourceInIDs>\n<BulkSourceOutIDs>2 21 22 "
                                  L"</BulkSourceOutIDs>\n<BulkSourceOutDataSetID>30</BulkSourceOutDataSetID>\n</" +
                                  std::wstring(kind.tag) + L">\n</DataSourceServer>\n");
        GFileIO reader(&input, 0, cppstring());
        ASSERT_EQ(reader.GetNextTag(), kTagDataSourceServer);
        m_server.ReadFromFile(&reader);

        ASSERT_EQ(m_server.GetNumChildren(), 1u) << kind.tag;
        auto* source = dynamic_cast<GBulkSource*>(m_server.GetChildPtrList().front());
        ASSERT_NE(source, nullptr) << kind.tag;
        EXPECT_EQ(source->GetType(), kind.type);
        EXPECT_EQ(source->GetParent(), &m_server);
        EXPECT_EQ(source->GetInputIDs(), StdIDVector({11, 12}));
        EXPECT_EQ(source->GetOutputIDs(), StdIDVector({21, 22}));
        EXPECT_EQ(source->GetOutputDataSetID(), 30u);
        EXPECT_TRUE(source->IsBroadcastingEnabled());
        bool posted = false;
        for (const SMessage& record : GMessenger::GetPendingMessages())
            posted = posted || (record.targetID == source->GetID() && record.message == GMsg::kGenerateData);
        EXPECT_TRUE(posted) << kind.tag;
        m_server.DeleteAllSources();
        GMessenger::DeleteAllPendingMessages();
    }
}

// The 3.0 block of derived sources: the current sources it stands for join the server, the
// block's own object is gone once read, and the server reads on.
TEST_F(SourceServerTest, AnOld30BlockBecomesCurrentSourcesUnderTheServer)
{
    GDataWorld world(nullptr);
    GDataSet* dataSet = world.AddNewDataSet(new GDataSet(&world));
    GColumn* columns[3] = {};
    for (GColumn*& column : columns)
    {
        column = new GColumn(dataSet);
        dataSet->AddNewColumn(column, false);
    }
    columns[0]->SetName(L"Time", false);
    auto id = [&](int i) { return std::to_wstring(columns[i]->GetID()); };
    struct Case
    {
        std::wstring kind;
        std::size_t made;
        EStdObjectType type;
    };
    const Case cases[] = {{L"1", 1, kSourceCalcColumnType}, {L"2", 1, kSourceFFTType}, {L"3", 1, kSourceHistogramType},
                          {L"0", 0, kSourceCalcColumnType}, {L"4", 0, kSourceCalcColumnType}};
    for (const Case& c : cases)
    {
        GMessenger::DeleteAllPendingMessages();
        std::wistringstream input(L"<DataSourceServer>\n<CalcColumnSource>\n<ID>5000</ID>\n<FilterPipeFitterType>" +
                                  c.kind + L"</FilterPipeFitterType>\n<DataPipe>\n2 " + id(0) + L" " + id(1) +
                                  L" \n1 " + id(2) + L" \n</DataPipe>\n<CalcExpression>\"Time\"+1</CalcExpression>\n"
                                  L"</CalcColumnSource>\n<CalcColumnSource2>\n<CalcEquation>2</CalcEquation>\n"
                                  L"</CalcColumnSource2>\n</DataSourceServer>\n");
        GFileIO reader(&input, 0, cppstring());
        ASSERT_EQ(reader.GetNextTag(), kTagDataSourceServer);
        m_server.ReadFromFile(&reader);

        ASSERT_EQ(m_server.GetNumChildren(), c.made + 1) << c.kind;
        EXPECT_EQ(GStdObject::GetStdObjectPtr(5000), nullptr) << "the reader lives only for its block";
        auto* later = dynamic_cast<GCalcColumnSource*>(m_server.GetChildPtrList().back());
        ASSERT_NE(later, nullptr);
        EXPECT_EQ(later->GetEquation(), L"2") << "the blocks after it are read";
        if (c.made == 1)
        {
            auto* source = dynamic_cast<GDataSource*>(m_server.GetChildPtrList().front());
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(source->GetType(), c.type) << c.kind;
            EXPECT_EQ(source->GetParent(), &m_server);
            EXPECT_TRUE(source->IsBroadcastingEnabled());
            EXPECT_EQ(columns[2]->GetDataSourceID(), source->GetID());
        }
        columns[2]->SetDataSourceID(0);
        m_server.DeleteAllSources();
        GMessenger::DeleteAllPendingMessages();
    }
}
}  // namespace InSourceServerTest
