// Deleting data sets and columns on the user's behalf, and Clear All Data.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DataHooks.h"
#include "DataWorldScene.h"
#include "Hooks.h"
#include "ObjectTree.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "text/GHook.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataWorldDeleteTest
{
namespace
{
using GraphoniTest::AddDataSet;

using GResourceText::Text;

// What the application hears, in order: (message, the ID its data names).
struct SHeard
{
    GMsg::EMessage message;
    StdIDT id;
    bool operator==(const SHeard&) const = default;
};

// The application object while it lives: records the messages of the deletions and lets the
// data world's test see the undo steps in order with them.
class RecordingApplication : public GStdObject
{
public:
    RecordingApplication() : GStdObject(kApplicationBrainType, nullptr)
    {
        m_application = GHook<GMessenger::SApplicationObject>::Install({this});
    }
    ~RecordingApplication() override { m_application = {}; }
    RecordingApplication(const RecordingApplication&) = delete;
    RecordingApplication& operator=(const RecordingApplication&) = delete;

    long Message(GMsg::EMessage message, void* data) override
    {
        switch (message)
        {
        case GMsg::kColumnAboutToBeDeleted:
        case GMsg::kDeleteVideoForDataSet:
            // The column is still there when it is announced.
            heard.push_back({message, *static_cast<StdIDT*>(data)});
            stillThere.push_back(GetStdObjectPtr(*static_cast<StdIDT*>(data)) != nullptr);
            break;
        case GMsg::kSyncDataBrowser:
        case GMsg::kDataObjectsDeleted:
            heard.push_back({message, 0});
            break;
        case GMsg::kDeleteEmptyAutoCreatedObjects:
            static_cast<StdIDVector*>(data)->insert(static_cast<StdIDVector*>(data)->end(), pagesWithDeletions.begin(),
                                                    pagesWithDeletions.end());
            break;
        default:
            break;
        }
        return 0;
    }

    std::vector<SHeard> heard;
    std::vector<bool> stillThere;
    StdIDVector pagesWithDeletions;

private:
    GHook<GMessenger::SApplicationObject>::Token m_application;
};

struct SUndo
{
    cppstring label;
    std::size_t dataSetsThen;
};
std::vector<SUndo> g_undo;
const GDataWorld* g_world = nullptr;
void RecordUndo(const cppstring& label, bool snapshot, bool keepRedo)
{
    EXPECT_TRUE(snapshot);
    EXPECT_FALSE(keepRedo);
    g_undo.push_back({label, g_world ? g_world->GetNumChildren() : 0});
}

std::vector<std::pair<StdIDT, StdIDT>> g_graphs;
std::vector<StdIDVector> g_arranged;
void ShowColumns(StdIDT base, StdIDT trace) { g_graphs.emplace_back(base, trace); }
void Arrange(const StdIDVector& pages) { g_arranged.push_back(pages); }

class DataWorldDelete : public ::testing::Test
{
protected:
    DataWorldDelete()
    {
        g_undo.clear();
        g_graphs.clear();
        g_arranged.clear();
        g_world = &world;
        SDataApplicationServices services = m_services.Previous();
        services.recordComboUndo = &RecordUndo;
        services.showColumnsInEmptyGraphs = &ShowColumns;
        services.autoArrangePages = &Arrange;
        m_services.Install(services);
    }
    ~DataWorldDelete() override { g_world = nullptr; }

    GDataSet* StoredRun(const cppstring& name, std::initializer_list<cppstring> columns = {L"Time", L"Position"})
    {
        GDataSet* run = AddDataSet(&world, name, columns);
        run->SetStoredRun(true);
        for (StdIDT id : run->GetColumnIDs(true))
            run->GetColumn(id)->AddValueCell(1.0);
        return run;
    }

    // The alerts shown, each as its two parts (the first sentence in bold, the rest below).
    std::vector<std::pair<cppstring, cppstring>> Alerts() const
    {
        std::vector<std::pair<cppstring, cppstring>> texts;
        for (const auto& alert : GraphoniTest::AlertCapture::Alerts())
            texts.emplace_back(alert.message, alert.info);
        return texts;
    }

    // Whether an alert showed the text, or holds the name.
    static bool Mentions(const std::vector<std::pair<cppstring, cppstring>>& alerts, const cppstring& text)
    {
        return std::any_of(alerts.begin(), alerts.end(), [&text](const auto& alert) {
            const std::size_t at = text.find(alert.first);
            const bool whole = !alert.first.empty() && at != cppstring::npos &&
                               text.find(alert.second, at + alert.first.size()) != cppstring::npos;
            return whole || (alert.first + alert.second).find(text) != cppstring::npos;
        });
    }

    RecordingApplication application;
    GraphoniTest::DataApplicationServicesScope m_services;
    GraphoniTest::AlertCapture alerts;
    GDataWorld world{&application};
};

TEST_F(DataWorldDelete, TheOnlyDataSetIsRefusedWithItsName)
{
    GDataSet* run = StoredRun(L"Run 1");
    StdIDVector ids{run->GetID()};
    world.Message(GMsg::kDeleteDataObjects, &ids);
    EXPECT_EQ(world.GetDataSet(L"Run 1"), run);
    const cppstring expected = GTextUtils::StringReplace(Text(L"IDSX_CANT_DELETE_DATASET"),
                                                         Text(L"IDSX_CANT_DELETE_DATASET_SUB"), L"Run 1");
    EXPECT_TRUE(Mentions(Alerts(), expected));
    EXPECT_TRUE(g_undo.empty()) << "nothing deleted, nothing recorded";
    EXPECT_TRUE(application.heard.empty());
    EXPECT_TRUE(world.GetDeletableDataSetNames(false).empty());
    EXPECT_EQ(world.GetDeletableDataSetNames(true), (std::vector<cppstring>{L"Run 1"}));
}

TEST_F(DataWorldDelete, TwoStoredRunsMayBothGoInOneList)
{
    GDataSet* run1 = StoredRun(L"Run 1");
    GDataSet* run2 = StoredRun(L"Run 2");
    const StdIDT id1 = run1->GetID(), id2 = run2->GetID();
    StdIDVector ids{id1, id2};
    world.DeleteObjects(&ids, true);
    EXPECT_EQ(world.GetNumChildren(), 0u);
    EXPECT_TRUE(Alerts().empty());
    ASSERT_EQ(g_undo.size(), 1u);
    EXPECT_EQ(g_undo[0].label, Text(L"IDSX_EDITDELETE"));
    EXPECT_EQ(g_undo[0].dataSetsThen, 2u) << "the step comes before the change";
    EXPECT_EQ(std::count(application.heard.begin(), application.heard.end(), SHeard{GMsg::kDeleteVideoForDataSet, id2}), 1);
    EXPECT_EQ(application.heard.back(), (SHeard{GMsg::kDataObjectsDeleted, 0}));
    EXPECT_EQ(application.heard[application.heard.size() - 2], (SHeard{GMsg::kSyncDataBrowser, 0}));
}

TEST_F(DataWorldDelete, BesideALatestRunAStoredRunMayGo)
{
    GDataSet* latest = AddDataSet(&world, L"Latest", {L"Time"});
    latest->SetLatest(true);
    GDataSet* stored = StoredRun(L"Run 1");
    StdIDVector ids{stored->GetID(), latest->GetID()};
    world.DeleteObjects(&ids, true);
    EXPECT_EQ(world.GetDataSetIDs(), (StdIDVector{latest->GetID()}));
    EXPECT_TRUE(Mentions(Alerts(), L"Latest")) << "the latest run is refused";
}

TEST_F(DataWorldDelete, AColumnBeforeItsDataSetIsAnnouncedAndOneAfterItIsPassedOver)
{
    GDataSet* run1 = StoredRun(L"Run 1");
    GDataSet* run2 = StoredRun(L"Run 2");
    StoredRun(L"Run 3");
    const StdIDT position1 = run1->GetColumn(L"Position")->GetID();
    const StdIDT time2 = run2->GetColumn(L"Time")->GetID();
    const StdIDT position2 = run2->GetColumn(L"Position")->GetID();
    const StdIDT id1 = run1->GetID(), id2 = run2->GetID();

    // Column first: it goes alone, announced while it still exists; then its data set.
    const StdIDT time1 = run1->GetColumn(L"Time")->GetID();
    StdIDVector ids{position1, id1};
    world.Message(GMsg::kDeleteColumns, &ids);
    const std::vector<SHeard> first{{GMsg::kColumnAboutToBeDeleted, position1},
                                    {GMsg::kColumnAboutToBeDeleted, time1},
                                    {GMsg::kDeleteVideoForDataSet, id1},
                                    {GMsg::kSyncDataBrowser, 0},
                                    {GMsg::kDataObjectsDeleted, 0}};
    EXPECT_EQ(application.heard, first);
    EXPECT_EQ(application.stillThere, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(GStdObject::GetStdObjectPtr(id1), nullptr);

    // Data set first: its column's ID is passed over in the second walk.
    application.heard.clear();
    ids = {id2, time2};
    world.DeleteObjects(&ids, false);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(id2), nullptr);
    const std::vector<SHeard> expected{{GMsg::kColumnAboutToBeDeleted, time2},
                                       {GMsg::kColumnAboutToBeDeleted, position2},
                                       {GMsg::kDeleteVideoForDataSet, id2},
                                       {GMsg::kSyncDataBrowser, 0},
                                       {GMsg::kDataObjectsDeleted, 0}};
    EXPECT_EQ(application.heard, expected);
    EXPECT_EQ(g_undo.size(), 1u) << "only the first call asked for an undo step";
}

TEST_F(DataWorldDelete, RefusedColumnsAndIgnoredObjects)
{
    GDataSet* run1 = StoredRun(L"Run 1");
    GDataSet* run2 = StoredRun(L"Run 2");
    GColumn* sensor = run1->GetColumn(L"Time");
    sensor->SetAllowUserDelete(false);
    GDataSet* fft = AddDataSet(&world, L"FFT", {L"Frequency"});
    fft->SetFFT(true);
    GStdObject* model = GraphoniTest::AddChild(run2, kFunctionModelType);
    const StdIDT modelID = model->GetID();

    StdIDVector ids{sensor->GetID(), fft->GetColumn(L"Frequency")->GetID(), modelID, 999999};
    world.DeleteObjects(&ids, true);
    const auto shown = Alerts();
    EXPECT_TRUE(Mentions(shown, Text(L"IDSX_CANT_DELETE_SENSOR_COLUMN")));
    EXPECT_TRUE(Mentions(shown, Text(L"IDSX_NO_DELETE_HISTOGRAM_FFT_COLUMN")));
    EXPECT_EQ(shown.size(), 2u) << "function models and unknown IDs are passed over silently";
    EXPECT_NE(GStdObject::GetStdObjectPtr(modelID), nullptr);
    EXPECT_TRUE(g_undo.empty());
    EXPECT_TRUE(application.heard.empty());
    EXPECT_EQ(run1->GetNumChildren(), 2u);
}

TEST_F(DataWorldDelete, DeletingByNameAndByFullName)
{
    StoredRun(L"Run 1");
    GDataSet* run2 = StoredRun(L"Run 2");
    world.DeleteDataSet(L"Nothing", true);
    EXPECT_EQ(g_undo.size(), 1u) << "recorded before the search";
    EXPECT_EQ(g_undo[0].label, Text(L"IDSX_DELETE_DATASETS"));
    EXPECT_EQ(world.GetNumChildren(), 2u);

    world.DeleteDataObject(L"Position");
    EXPECT_NE(run2->GetColumn(L"Position"), nullptr) << "a plain name deletes nothing";
    world.DeleteDataObject(GraphoniTest::FullName(L"Run 2", L"Position"));
    EXPECT_EQ(run2->GetColumn(L"Position"), nullptr);
    world.DeleteDataObject(GraphoniTest::FullName(L"Run 9", L"Time"));
    EXPECT_NE(run2->GetColumn(L"Time"), nullptr);

    world.DeleteDataSet(L"Run 2", false);
    EXPECT_EQ(world.GetDataSet(L"Run 2"), nullptr);
}

TEST_F(DataWorldDelete, OnlyAnEmptyAutoCreatedDataSetGoesAndOnlyOne)
{
    GDataSet* full = AddDataSet(&world, L"Full", {L"Time"});
    full->SetAutoCreated(true);
    full->GetColumn(L"Time")->AddValueCell(2.0);
    GDataSet* empty1 = AddDataSet(&world, L"Empty 1", {L"Time"});
    empty1->SetAutoCreated(true);
    GDataSet* empty2 = AddDataSet(&world, L"Empty 2");
    empty2->SetAutoCreated(true);
    AddDataSet(&world, L"Typed");

    EXPECT_TRUE(world.DeleteEmptyAutoCreatedDataSets());
    EXPECT_EQ(world.GetDataSet(L"Empty 1"), nullptr);
    EXPECT_EQ(world.GetDataSet(L"Empty 2"), empty2) << "one per call";
    EXPECT_TRUE(world.DeleteEmptyAutoCreatedDataSets());
    EXPECT_FALSE(world.DeleteEmptyAutoCreatedDataSets());
    EXPECT_EQ(world.GetNumChildren(), 2u);
}

TEST_F(DataWorldDelete, ClearAllDataKeepsOneOfTheStoredRunsEmptied)
{
    GDataSet* run1 = StoredRun(L"Run 1");
    GDataSet* run2 = StoredRun(L"Run 2");
    GDataSet* run3 = StoredRun(L"Run 3");
    const StdIDT id2 = run2->GetID(), id3 = run3->GetID();
    application.pagesWithDeletions = {77, 78, 77};

    world.Message(GMsg::kClearAllData, nullptr);
    EXPECT_EQ(world.GetDataSetIDs(), (StdIDVector{run1->GetID()}));
    EXPECT_EQ(GStdObject::GetStdObjectPtr(id2), nullptr);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(id3), nullptr);
    ASSERT_NE(run1->GetColumn(L"Position"), nullptr) << "the kept data set keeps its columns";
    EXPECT_EQ(run1->GetColumn(L"Position")->GetNumberOfCells(), 0u);
    EXPECT_EQ(run1->GetColumn(L"Time")->GetNumberOfCells(), 0u);
    ASSERT_EQ(g_undo.size(), 1u);
    EXPECT_EQ(g_undo[0].label, Text(L"IDSX_CLEARALLDATA"));
    EXPECT_EQ(g_undo[0].dataSetsThen, 3u);
    // Without a latest run the graphs show the first objects of the one data set left.
    EXPECT_EQ(g_graphs, (std::vector<std::pair<StdIDT, StdIDT>>{
                            {run1->GetColumn(L"Time")->GetID(), run1->GetColumn(L"Position")->GetID()}}));
    ASSERT_EQ(g_arranged.size(), 1u);
    std::sort(g_arranged[0].begin(), g_arranged[0].end());
    EXPECT_EQ(g_arranged[0], (StdIDVector{77, 78}));
}

TEST_F(DataWorldDelete, ClearAllDataGivesTheLatestRunTheLastStoredRunsColours)
{
    GDataSet* latest = AddDataSet(&world, L"Latest", {L"Time", L"Position"});
    latest->SetLatest(true);
    latest->GetColumn(L"Time")->AddValueCell(3.0);
    GDataSet* run1 = StoredRun(L"Run 1");
    GDataSet* run2 = StoredRun(L"Run 2");
    run1->GetColumn(L"Time")->SetColor(SColor(1, 1, 1));
    run2->GetColumn(L"Time")->SetColor(SColor(2, 2, 2));
    run2->GetColumn(L"Position")->SetColor(SColor(3, 3, 3));
    GDataSet* fft = AddDataSet(&world, L"FFT", {L"Frequency"});
    fft->SetFFT(true);
    fft->GetColumn(L"Frequency")->AddValueCell(4.0);

    world.HandleClearAllData();
    EXPECT_EQ(world.GetDataSetIDs(), (StdIDVector{latest->GetID(), fft->GetID()}));
    EXPECT_EQ(latest->GetColumn(L"Time")->GetNumberOfCells(), 0u);
    EXPECT_EQ(latest->GetColumn(L"Time")->GetColor(), SColor(2, 2, 2));
    EXPECT_EQ(latest->GetColumn(L"Position")->GetColor(), SColor(3, 3, 3));
    EXPECT_EQ(fft->GetColumn(L"Frequency")->GetNumberOfCells(), 0u) << "kept, but emptied";
    EXPECT_NE(std::find(application.heard.begin(), application.heard.end(),
                        SHeard{GMsg::kDeleteVideoForDataSet, latest->GetID()}),
              application.heard.end());
    EXPECT_EQ(g_graphs, (std::vector<std::pair<StdIDT, StdIDT>>{
                            {latest->GetColumn(L"Time")->GetID(), latest->GetColumn(L"Position")->GetID()}}));
    EXPECT_TRUE(g_arranged.empty()) << "no page deleted anything";
}
}  // namespace
}  // namespace InDataWorldDeleteTest
