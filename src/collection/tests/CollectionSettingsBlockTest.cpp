// The controller's collection settings: how the data objects reach them, the controller's block in
// a document (write, read, write again), older documents and the proposed Extend Collection length.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DataHooks.h"
#include "collection/GMBLBrain.h"
#include "data/GCollectionRecord.h"
#include "data/GColumn.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "fileio/GFileIO.h"
#include "objects/GSensorIDNames.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "sensors/GMBLSensor.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InCollectionSettingsBlockTest
{
namespace
{
std::wstring Tag(const std::wstring& name, const std::wstring& content)
{
    return L"<" + name + L">" + content + L"</" + name + L">\n";
}

std::wstring HeaderGroup(const std::wstring& name)
{
    return L"<RIRColumnHeader>\n" + Tag(L"RIRColumnHeaderName", name) + Tag(L"RIRColumnHeaderShortName", name) +
           Tag(L"RIRColumnHeaderUnits", L"") + L"</RIRColumnHeader>\n";
}

class CollectionSettingsBlockTest : public ::testing::Test
{
protected:
    CollectionSettingsBlockTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
    }

    static std::wstring Write(GMBLBrain& controller)
    {
        std::wostringstream out;
        controller.WriteToXMBLStream(&out);
        return out.str();
    }

    // Reads a whole RIRBrain block into the controller, as the document hands it over.
    static void Read(GMBLBrain& controller, const std::wstring& block)
    {
        std::wistringstream input(block);
        GFileIO reader(&input, 0, cppstring());
        ASSERT_EQ(reader.GetNextTag(), kTagRIRBrain);
        controller.ReadFromFile(&reader);
        EXPECT_EQ(reader.GetNextTag(), kEndOfStream) << "the block is read to its end";
    }

    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
    GraphoniTest::DataCollectionQueriesScope m_queries;
};

TEST_F(CollectionSettingsBlockTest, TheDataObjectsReachTheControllersSettingsWhileItLives)
{
    {
        GMBLBrain controller(nullptr);
        controller.GetCollectionRecord()->SetUserCollectMode(kUserCollectModeDigitalEvents);
        EXPECT_EQ(GDataCollectionQueries::GetCollectionRecord(), controller.GetCollectionRecord());
        std::int32_t mode = -1;
        EXPECT_TRUE(GDataCollectionQueries::GetUserCollectMode(&mode));
        EXPECT_EQ(mode, kUserCollectModeDigitalEvents);
        EXPECT_EQ(GDataCollectionQueries::GetTempAnalogOut(), controller.GetTempAnalogOutPtr());
        EXPECT_FALSE(GDataCollectionQueries::IsUserCollecting());

        EXPECT_EQ(GDataCollectionQueries::GetLatestDataSet(), nullptr);
        m_dataSet->SetLatest(true);
        EXPECT_EQ(GDataCollectionQueries::GetLatestDataSet(), m_dataSet);

        auto* counter = new GMBLSensor(&controller, GMBLCommon::k_sDropCounterIDName);
        controller.GetChildPtrList().push_back(counter);
        auto* probe = new GMBLSensor(&controller, L"TMP");
        controller.GetChildPtrList().push_back(probe);
        EXPECT_EQ(GDataCollectionQueries::GetNumSensors(GMBLCommon::k_sDropCounterIDName, 0), 1u);
        EXPECT_EQ(controller.GetNumSensors(cppstring(), 0), 2u);
        EXPECT_EQ(controller.GetNumSensors(L"TMP", 987654), 0u) << "a source that is gone has none";

        controller.GetCollectionRecord()->SetDeltaT(0.5);
        controller.CreateDefaultCollectionRecord();
        const GCollectionRecord defaults;
        EXPECT_TRUE(controller.GetCollectionRecord()->IsUnchangedFrom(&defaults));
    }
    EXPECT_EQ(GDataCollectionQueries::GetCollectionRecord(), nullptr);
    std::int32_t mode = -1;
    EXPECT_FALSE(GDataCollectionQueries::GetUserCollectMode(&mode));
    EXPECT_EQ(GDataCollectionQueries::GetLatestDataSet(), nullptr);
    EXPECT_EQ(GDataCollectionQueries::GetTempAnalogOut(), nullptr);
}

TEST_F(CollectionSettingsBlockTest, TheBlockHoldsTheSettingsTagsDirectlyAndReadsBack)
{
    GMBLBrain controller(nullptr);
    GCollectionRecord* settings = controller.GetCollectionRecord();
    settings->SetUserCollectMode(kUserCollectModeEventsWithEntry);
    settings->SetNumEWEColumns(2);
    settings->SetEWEColumnHeader(1, SColumnHeader(L"Mass & <weight>", L"m", L"kg"));
    settings->SetMaxDuration(180.0);
    settings->SetTimeUnit(kTimeUnitMinutes);
    settings->SetChromettePressure(8.25);
    const std::wstring first = Write(controller);
    EXPECT_EQ(first.rfind(L"<RIRBrain>\n", 0), 0u);
    EXPECT_NE(first.find(L"\n  <RIRCollectionUserCollectMode>1<"), std::wstring::npos) << "one level inside the block";
    EXPECT_EQ(first.find(L"<RIRCollection>"), std::wstring::npos) << "no container of their own";
    EXPECT_EQ(first.substr(first.size() - 12), L"</RIRBrain>\n");

    const StdIDT id = controller.GetID();
    {
        GMBLBrain reread(nullptr);
        Read(reread, first);
        EXPECT_TRUE(reread.GetCollectionRecord()->IsUnchangedFrom(settings));
        EXPECT_EQ(reread.GetCollectionRecord()->GetEWEColumnHeaderName(1), L"Mass & <weight>");
        EXPECT_EQ(reread.GetCollectionRecord()->GetChromettePressure(), 8.25);
        EXPECT_EQ(Write(reread), first);
    }
    // Older documents: the settings in a container of their own, common object tags that the
    // controller's fixed ID does not take.
    GMBLBrain older(nullptr);
    Read(older, L"<RIRBrain>\n" + Tag(L"ID", L"77") + L"<RIRCollection>\n" + Tag(L"RIRCollectionTimeUnit", L"3") +
                    Tag(L"RIRCollectionRepeat", L"1") + L"</RIRCollection>\n" + Tag(L"RIRCollectionOversampling", L"2") +
                    L"</RIRBrain>\n");
    EXPECT_EQ(older.GetCollectionRecord()->GetTimeUnit(), kTimeUnitHours);
    EXPECT_TRUE(older.GetCollectionRecord()->IsRepeat());
    EXPECT_TRUE(older.GetCollectionRecord()->IsOversampling()) << "the block goes on after the container";
    EXPECT_EQ(older.GetID(), id);
}

TEST_F(CollectionSettingsBlockTest, EachDocumentsHeaderGroupsStartAtTheFirstHeader)
{
    GMBLBrain controller(nullptr);
    const std::wstring twoGroups = L"<RIRBrain>\n" + HeaderGroup(L"A") + HeaderGroup(L"B") + L"</RIRBrain>\n";
    Read(controller, twoGroups);
    Read(controller, L"<RIRBrain>\n" + HeaderGroup(L"X") + HeaderGroup(L"Y") + HeaderGroup(L"Z") + L"</RIRBrain>\n");
    const GCollectionRecord* settings = controller.GetCollectionRecord();
    EXPECT_EQ(settings->GetEWEColumnHeaderName(0), L"X");
    EXPECT_EQ(settings->GetEWEColumnHeaderName(1), L"Y");
    EXPECT_EQ(settings->GetEWEColumnHeaderName(2), L"Z");
    // A document read after another, by a new controller as well.
    GMBLBrain next(nullptr);
    Read(next, twoGroups);
    EXPECT_EQ(next.GetCollectionRecord()->GetEWEColumnHeaderName(0), L"A");
}

TEST_F(CollectionSettingsBlockTest, HeadersTakeTheNamesOfTheLatestRunsEventColumns)
{
    GMBLBrain controller(nullptr);
    m_dataSet->SetLatest(true);
    auto* entry = new GColumn(m_dataSet);
    m_dataSet->GetChildPtrList().push_back(entry);
    entry->SetName(L"Drops");
    entry->SetShortName(L"D");
    entry->SetUnits(L"count");
    entry->SetMatchTag(L"EWE1");
    Read(controller, L"<RIRBrain>\n" + HeaderGroup(L"Stored") + L"</RIRBrain>\n");
    EXPECT_EQ(controller.GetCollectionRecord()->GetEWEColumnHeaderName(0), L"Drops");
    EXPECT_EQ(controller.GetCollectionRecord()->GetEWEColumnHeaderShortName(0), L"D");
    EXPECT_EQ(controller.GetCollectionRecord()->GetEWEColumnHeaderUnits(0), L"count");
}

TEST_F(CollectionSettingsBlockTest, ProposesHalfAsLongAgainInTheSettingsUnit)
{
    GMBLBrain controller(nullptr);
    struct SCase
    {
        double seconds;
        ETimeUnit unit;
        double proposed;
    };
    const std::vector<SCase> cases{
        {10.0, kTimeUnitSeconds, 15.0},   {100.0, kTimeUnitMinutes, 2.5},   {7.0, kTimeUnitSeconds, 10.5},
        {0.1234, kTimeUnitSeconds, 0.185}, {1.0, kTimeUnitMilliseconds, 1500.0}, {4000.0, kTimeUnitHours, 1.67},
        {12345.0, kTimeUnitSeconds, 18500.0}, {0.0, kTimeUnitSeconds, 0.0},
    };
    GCollectionRecord* settings = controller.GetCollectionRecord();
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.seconds);
        settings->SetMaxDuration(c.seconds);
        settings->SetTimeUnit(c.unit);
        EXPECT_DOUBLE_EQ(controller.GetExtendCollectionTime(), c.proposed);
        EXPECT_EQ(settings->GetMaxDuration(), c.seconds) << "the settings keep their length";
        double asked = -1.0;
        EXPECT_TRUE(GDataCollectionQueries::GetExtendCollectionTime(&asked));
        EXPECT_DOUBLE_EQ(asked, c.proposed);
    }
}
}  // namespace
}  // namespace InCollectionSettingsBlockTest
