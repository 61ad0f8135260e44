#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DataHooks.h"
#include "DataWorldScene.h"
#include "ObjectTree.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGDataWorldTest
{
namespace
{
using GraphoniTest::AddChild;
}  // namespace

TEST(GDataWorld, IsTheSingletonWithID6)
{
    GDataWorld world(nullptr);
    EXPECT_EQ(world.GetID(), 6u);
    EXPECT_EQ(world.GetType(), kDataWorldType);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(6), &world);
}

TEST(GDataWorld, ObjectsInDataSetAreItsChildrenInOrder)
{
    GDataWorld world(nullptr);
    GStdObject* first = AddChild(&world, kDataSetType);
    GStdObject* second = AddChild(&world, kDataSetType);
    GStdObject* c = AddChild(second, kColumnType);
    GStdObject* f = AddChild(second, kFunctionModelType);
    GStdObject* e = AddChild(second, kColumnType);

    EXPECT_EQ(world.GetObjectsInDataSet(second->GetID()), (std::vector<StdIDT>{c->GetID(), f->GetID(), e->GetID()}));
    EXPECT_TRUE(world.GetObjectsInDataSet(first->GetID()).empty());
    // A column is no data set, and neither is an ID of no object.
    EXPECT_TRUE(world.GetObjectsInDataSet(c->GetID()).empty());
    EXPECT_TRUE(world.GetObjectsInDataSet(e->GetID() + 1000).empty());
    EXPECT_TRUE(world.GetObjectsInDataSet(0).empty());
}

TEST(GDataWorld, DestroyingTheWorldDestroysEveryDataObject)
{
    std::vector<StdIDT> ids;
    {
        GDataWorld world(nullptr);
        GStdObject* dataSet = AddChild(&world, kDataSetType);
        ids = {dataSet->GetID(), AddChild(dataSet, kColumnType)->GetID(),
               AddChild(dataSet, kFunctionModelType)->GetID()};
    }
    for (StdIDT id : ids)
        EXPECT_EQ(GStdObject::GetStdObjectPtr(id), nullptr);
}

TEST(GDataWorld, UnansweredMessagesGoToTheDataSetsUntilOneAnswers)
{
    class Answering : public GStdObject
    {
    public:
        Answering(GStdObject* parent, long answer, int* calls)
            : GStdObject(kDataSetType, parent), m_answer(answer), m_calls(calls)
        {
        }
        long Message(GMsg::EMessage, void*) override
        {
            ++*m_calls;
            return m_answer;
        }

    private:
        long m_answer;
        int* m_calls;
    };

    GDataWorld world(nullptr);
    int calls = 0;
    for (long answer : {0L, 3L, 9L})
        world.GetChildPtrList().push_back(new Answering(&world, answer, &calls));
    EXPECT_EQ(world.Message(static_cast<GMsg::EMessage>(100000), nullptr), 3);
    EXPECT_EQ(calls, 2);
}

// ---- Data sets of the data world ----

namespace
{
using GraphoniTest::AddDataSet;

using GResourceText::Text;

struct SUndoStep
{
    cppstring label;
    bool snapshotDocument;
    bool keepRedo;
    // What the data set's visibility was when the step was taken.
    bool visibleThen;
};
std::vector<SUndoStep> g_undoSteps;
GDataSet* g_watched = nullptr;

void RecordUndo(const cppstring& label, bool snapshotDocument, bool keepRedo)
{
    g_undoSteps.push_back({label, snapshotDocument, keepRedo, g_watched ? g_watched->IsVisible() : false});
}

class UndoRecorder
{
public:
    explicit UndoRecorder(GDataSet* watched)
    {
        g_undoSteps.clear();
        g_watched = watched;
        SDataApplicationServices services = m_scope.Previous();
        services.recordComboUndo = &RecordUndo;
        m_scope.Install(services);
    }
    ~UndoRecorder() { g_watched = nullptr; }
    UndoRecorder(const UndoRecorder&) = delete;
    UndoRecorder& operator=(const UndoRecorder&) = delete;

private:
    GraphoniTest::DataApplicationServicesScope m_scope;
};
}  // namespace

TEST(GDataWorld, UniqueDataSetNamesCountFromTwoAndLoseTheSeparator)
{
    GDataWorld world(nullptr);
    const cppstring space = Text(L"IDSX_SPACE");
    EXPECT_EQ(world.GetUniqueDataSetName(L""), Text(L"IDSX_DATA_SET"));
    AddDataSet(&world, L"Run");
    AddDataSet(&world, L"Run" + space + L"2");
    EXPECT_EQ(world.GetUniqueDataSetName(L"Run"), L"Run" + space + L"3");
    EXPECT_EQ(world.GetUniqueDataSetName(L"run"), L"run") << "names compare with case";
    EXPECT_EQ(world.GetUniqueDataSetName(L"A" + Text(L"IDSX_SEPARATOR") + L"B"), L"A" + Text(L"IDSX_BLANK") + L"B");

    // The reader's data sets come in under a free name, at the end.
    GDataSet* read = AddDataSet(&world, L"Run");
    EXPECT_EQ(read->GetName(), L"Run" + space + L"3");
    EXPECT_EQ(world.GetChildPtrList().back(), read);
    EXPECT_EQ(read->GetParent(), &world);
}

TEST(GDataWorld, FactoryMakesDataSetsAndColumnsOnly)
{
    GDataWorld world(nullptr);
    std::unique_ptr<GStdObject> dataSet(GDataWorld::FactoryCreate(kDataSetType, &world));
    ASSERT_NE(dynamic_cast<GDataSet*>(dataSet.get()), nullptr);
    EXPECT_EQ(dataSet->GetParent(), &world);
    EXPECT_TRUE(world.GetChildPtrList().empty()) << "the caller appends";
    std::unique_ptr<GStdObject> column(GDataWorld::FactoryCreate(kColumnType, dataSet.get()));
    EXPECT_NE(dynamic_cast<GColumn*>(column.get()), nullptr);
    EXPECT_EQ(GDataWorld::FactoryCreate(kPageGraphCartesianType, &world), nullptr);
}

TEST(GDataWorld, HidingADataSetHidesItsObjectsAfterTheUndoStep)
{
    GDataWorld world(nullptr);
    GDataSet* run = AddDataSet(&world, L"Run 1", {L"Time", L"Position"});
    UndoRecorder undo(run);
    run->GetColumn(L"Time")->SetVisible(false);

    cppstring name = L"Run 1";
    EXPECT_EQ(world.Message(GMsg::kHideDataSet, &name), 0);
    EXPECT_FALSE(run->IsVisible());
    EXPECT_FALSE(run->GetColumn(L"Position")->IsVisible());
    ASSERT_EQ(g_undoSteps.size(), 1u);
    EXPECT_EQ(g_undoSteps[0].label, Text(L"IDSX_HIDE_DATASET"));
    EXPECT_TRUE(g_undoSteps[0].snapshotDocument);
    EXPECT_FALSE(g_undoSteps[0].keepRedo);
    EXPECT_TRUE(g_undoSteps[0].visibleThen) << "the step is recorded before the change";

    EXPECT_EQ(world.Message(GMsg::kShowDataSet, &name), 0);
    EXPECT_TRUE(run->IsVisible());
    EXPECT_TRUE(run->GetColumn(L"Time")->IsVisible()) << "every object follows, whatever it was before";
    ASSERT_EQ(g_undoSteps.size(), 2u);
    EXPECT_EQ(g_undoSteps[1].label, Text(L"IDSX_SHOW_DATASET"));

    cppstring unknown = L"Run 9";
    EXPECT_EQ(world.Message(GMsg::kHideDataSet, &unknown), 0);
    EXPECT_EQ(world.Message(GMsg::kHideDataSet, nullptr), 0);
    EXPECT_EQ(g_undoSteps.size(), 2u) << "no data set, no step";
}

TEST(GDataWorld, UndoAndRedoNeverReachTheDataSets)
{
    GDataWorld world(nullptr);
    int calls = 0;
    class Counting : public GStdObject
    {
    public:
        Counting(GStdObject* parent, int* calls) : GStdObject(kDataSetType, parent), m_calls(calls) {}
        long Message(GMsg::EMessage, void*) override { return ++*m_calls; }

    private:
        int* m_calls;
    };
    world.GetChildPtrList().push_back(new Counting(&world, &calls));
    EXPECT_EQ(world.Message(GMsg::kUndo, nullptr), 0);
    EXPECT_EQ(world.Message(GMsg::kRedo, nullptr), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(world.Message(GMsg::kDidWriteDocument, nullptr), 1) << "other messages pass on";
}

TEST(GDataWorld, QueriesOverTheDataSetsFlags)
{
    GDataWorld world(nullptr);
    GDataSet* run = AddDataSet(&world, L"Run 1", {L"Time"});
    GDataSet* fft = AddDataSet(&world, L"FFT", {L"Frequency"});
    fft->SetFFT(true);
    GDataSet* histogram = AddDataSet(&world, L"Histogram", {L"Bins"});
    histogram->SetHistogram(true);
    GDataSet* hidden = AddDataSet(&world, L"Fit", {L"Fit"});
    hidden->SetShowInDataBrowser(false);
    GDataSet* latest = AddDataSet(&world, L"Run 2");
    GDataSet* alsoLatest = AddDataSet(&world, L"Run 3");
    latest->SetLatest(true);
    alsoLatest->SetLatest(true);

    const StdIDT timeID = run->GetColumn(L"Time")->GetID();
    const StdIDT frequencyID = fft->GetColumn(L"Frequency")->GetID();
    const StdIDT binsID = histogram->GetColumn(L"Bins")->GetID();
    EXPECT_EQ(world.GetExposedDeepChildIDVector(false, false),
              (StdIDVector{run->GetID(), timeID, latest->GetID(), alsoLatest->GetID()}));
    EXPECT_EQ(world.GetExposedDeepChildIDVector(true, true),
              (StdIDVector{run->GetID(), timeID, fft->GetID(), frequencyID, histogram->GetID(), binsID, latest->GetID(),
                           alsoLatest->GetID()}));
    EXPECT_EQ(world.GetAddColumnDataSetIDs(), (StdIDVector{run->GetID(), latest->GetID(), alsoLatest->GetID()}));
    EXPECT_EQ(world.GetLatestDataSetID(), latest->GetID()) << "the first latest one";
    latest->SetLatest(false);
    alsoLatest->SetLatest(false);
    EXPECT_EQ(world.GetLatestDataSetID(), 0u);
}

TEST(GDataWorld, DestroyingTheDataWorldEmptiesItAndItsIndexes)
{
    GDataWorld world(nullptr);
    GDataSet* run = AddDataSet(&world, L"Run 1", {L"Time"});
    const StdIDT timeID = run->GetColumn(L"Time")->GetID();
    ASSERT_NE(world.GetColumn(L"Time"), nullptr);
    world.DestroyDataWorld();
    EXPECT_TRUE(world.GetChildPtrList().empty());
    EXPECT_EQ(GStdObject::GetStdObjectPtr(timeID), nullptr);
    EXPECT_EQ(world.GetColumn(L"Time"), nullptr);
    EXPECT_EQ(world.GetDataSet(L"Run 1"), nullptr);
    EXPECT_EQ(world.GetDataObject(timeID), nullptr);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(6), &world) << "the data world itself stays";
}
}  // namespace InGDataWorldTest
