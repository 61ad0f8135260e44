#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Hooks.h"
#include "data/GColumn.h"
#include "data/SColumnDataChange.h"
#include "formula/GBulkSource.h"
#include "formula/GDataFilterSource.h"
#include "objects/GMsg.h"
#include "objects/tests/ApplicationStandIn.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataFilterSourceTest
{
namespace
{
// A filter source whose inputs and outputs the test sets, recording what the base calls.
class RecordingSource : public GDataFilterSource
{
public:
    explicit RecordingSource(GStdObject* parent) : GDataFilterSource(kSourceCalcColumnType, parent) {}
    StdIDVector GetInputIDs() const override { return inputs; }
    StdIDVector GetOutputIDs() const override { return outputs; }
    void FilterData(GColumn* column) override { filtered.push_back(column); }
    void DependentObjectDeleted(StdIDT id) override { deleted.push_back(id); }

    StdIDVector inputs;
    StdIDVector outputs;
    std::vector<GColumn*> filtered;
    StdIDVector deleted;
};

class DataFilterSources : public ::testing::Test
{
protected:
    DataFilterSources() : m_dataSet(std::make_unique<GStdObject>(kDataSetType, m_application.World())) {}
    ~DataFilterSources() override
    {
        m_sources.clear();
        m_columns.clear();
        m_dataSet.reset();
    }

    GColumn* NewColumn()
    {
        m_columns.push_back(std::make_unique<GColumn>(m_dataSet.get()));
        return m_columns.back().get();
    }
    // A column filled by a new source that reads the inputs.
    GColumn* Computed(RecordingSource** source, const StdIDVector& inputs)
    {
        GColumn* column = NewColumn();
        m_sources.push_back(std::make_unique<RecordingSource>(nullptr));
        RecordingSource* made = m_sources.back().get();
        made->inputs = inputs;
        made->outputs = {column->GetID()};
        column->SetDataSourceID(made->GetID());
        if (source != nullptr)
            *source = made;
        return column;
    }

    ObjectTest::ApplicationStandIn m_application;
    std::unique_ptr<GStdObject> m_dataSet;
    std::vector<std::unique_ptr<GColumn>> m_columns;
    std::vector<std::unique_ptr<RecordingSource>> m_sources;
};
}  // namespace

TEST_F(DataFilterSources, ChangeNoticesRecomputeEverything)
{
    RecordingSource source(nullptr);
    for (GMsg::EMessage message : {GMsg::kDependentObjectChanged, GMsg::kLatestRunStored, GMsg::kDataChanged,
                                   GMsg::kFileSettingsChanged, GMsg::kGenerateData, GMsg::kColumnCellsRead})
    {
        source.filtered.clear();
        EXPECT_EQ(source.Message(message, nullptr), 0) << message;
        EXPECT_EQ(source.filtered, std::vector<GColumn*>{nullptr}) << message;
    }
}

TEST_F(DataFilterSources, RangeChangeReachesFilterRangeOfDataWhichRecomputesAll)
{
    RecordingSource source(nullptr);
    SColumnDataChange change{};
    change.column = 5;
    change.firstRow = 2;
    change.lastRow = 3;
    EXPECT_EQ(source.Message(GMsg::kColumnDataChanged, &change), 0);
    EXPECT_EQ(source.filtered, std::vector<GColumn*>{nullptr});
    source.filtered.clear();
    EXPECT_EQ(source.Message(GMsg::kColumnDataChanged, nullptr), 0);
    EXPECT_TRUE(source.filtered.empty());
}

TEST_F(DataFilterSources, IDQueriesFillTheListAndRefuseNone)
{
    RecordingSource source(nullptr);
    source.inputs = {12, 15};
    source.outputs = {20};
    StdIDVector ids{1, 2, 3};
    EXPECT_EQ(source.Message(GMsg::kGetInputIDs, &ids), 0);
    EXPECT_EQ(ids, (StdIDVector{12, 15}));
    EXPECT_EQ(source.Message(GMsg::kGetOutputIDs, &ids), 0);
    EXPECT_EQ(ids, StdIDVector{20});
    EXPECT_EQ(source.Message(GMsg::kGetInputIDs, nullptr), -1);
    EXPECT_EQ(source.Message(GMsg::kGetOutputIDs, nullptr), -1);
    EXPECT_EQ(source.GetInputAndOutputIDs(), (StdIDVector{12, 15, 20}));
    source.inputs.clear();
    EXPECT_EQ(source.GetInputAndOutputIDs(), StdIDVector{20});
}

TEST_F(DataFilterSources, DeletedObjectIsHandedOnEvenWhenUnrelated)
{
    RecordingSource source(nullptr);
    StdIDT id = 987654;
    EXPECT_EQ(source.Message(GMsg::kObjectDeleted, &id), 0);
    EXPECT_EQ(source.deleted, StdIDVector{987654});
    EXPECT_EQ(source.Message(GMsg::kObjectDeleted, nullptr), 0);
    EXPECT_EQ(source.deleted.size(), 1u);
}

TEST_F(DataFilterSources, CircularReferenceTest)
{
    // No inputs: never circular.
    RecordingSource empty(nullptr);
    EXPECT_TRUE(empty.TestForCircularRef({42}));

    // A from B, B from A; C reads A. The cycle does not pass through C, yet the walk ends.
    GColumn* device = NewColumn();
    RecordingSource* sourceA = nullptr;
    RecordingSource* sourceB = nullptr;
    GColumn* a = Computed(&sourceA, {});
    GColumn* b = Computed(&sourceB, {a->GetID()});
    sourceA->inputs = {b->GetID()};
    RecordingSource* sourceC = nullptr;
    GColumn* c = Computed(&sourceC, {a->GetID()});
    EXPECT_FALSE(sourceC->TestForCircularRef({c->GetID()}));

    // A diamond: D reads E and F, both computed from the device column. Not circular.
    RecordingSource* sourceE = nullptr;
    RecordingSource* sourceF = nullptr;
    GColumn* e = Computed(&sourceE, {device->GetID()});
    GColumn* f = Computed(&sourceF, {device->GetID()});
    RecordingSource* sourceD = nullptr;
    GColumn* d = Computed(&sourceD, {e->GetID(), f->GetID()});
    EXPECT_TRUE(sourceD->TestForCircularRef({d->GetID()}));
    // Reading itself through a chain is circular.
    sourceE->inputs = {d->GetID()};
    EXPECT_FALSE(sourceD->TestForCircularRef({d->GetID()}));
    // Inputs that name no object or no column end their branch.
    sourceE->inputs = {999999, m_dataSet->GetID()};
    EXPECT_TRUE(sourceD->TestForCircularRef({d->GetID()}));
}

TEST_F(DataFilterSources, CircularReferenceWalkEndsWhenAColumnNamesASourceThatDoesNotListIt)
{
    // Two sources that list no outputs but fill each other's input: the walk must still end.
    RecordingSource* first = nullptr;
    RecordingSource* second = nullptr;
    GColumn* x = Computed(&first, {});
    GColumn* y = Computed(&second, {x->GetID()});
    first->inputs = {y->GetID()};
    first->outputs.clear();
    second->outputs.clear();
    EXPECT_FALSE(second->TestForCircularRef({12345}));
}

TEST_F(DataFilterSources, DependentIDsReachOneLevelFurtherAndNeverTwice)
{
    GColumn* device = NewColumn();
    GColumn* a = Computed(nullptr, {device->GetID()});
    GColumn* b = Computed(nullptr, {a->GetID()});
    RecordingSource* sourceC = nullptr;
    Computed(&sourceC, {b->GetID(), 999999});
    StdIDVector ids;
    sourceC->GetDependentIDs(&ids, true);
    EXPECT_EQ(ids, (StdIDVector{b->GetID(), a->GetID()}));
    sourceC->GetDependentIDs(&ids, true);
    EXPECT_EQ(ids, (StdIDVector{b->GetID(), a->GetID()}));
    StdIDVector flat;
    sourceC->GetDependentIDs(&flat, false);
    EXPECT_EQ(flat, StdIDVector{b->GetID()});

    RecordingSource empty(nullptr);
    StdIDVector none;
    empty.GetDependentIDs(&none, true);
    EXPECT_TRUE(none.empty());
}

TEST_F(DataFilterSources, DebugTraceListsInputsAndOutputsWithCounts)
{
    RecordingSource source(nullptr);
    source.inputs = {12, 15};
    source.outputs = {20};
    GraphoniTest::TraceCapture trace;
    source.DebugTrace();
    EXPECT_EQ(GraphoniTest::TraceCapture::CountContaining(L"    InputIDs: 2 12 15 \r    OutputIDs: 1 20 \r"), 1u)
        << GTextUtils::ConvertUTF16WideStringToUTF8String(GraphoniTest::TraceCapture::All());
}

namespace
{
class TwoForOneBulk : public GBulkSource
{
public:
    TwoForOneBulk() : GBulkSource(kSourceHistogramType, nullptr) {}
    void FilterData(GColumn* /*column*/) override {}
    void DependentObjectDeleted(StdIDT /*id*/) override {}
    void NewInputs(const StdIDVector& /*ids*/, GDataSet* /*dataSet*/, StdIDVector* /*inputs*/,
                   StdIDVector* /*outputs*/) override
    {
    }
    GDataSet* MakeNewDataSet() override { return nullptr; }
    StdIDVector GetOutputIDsFromInputIDs(const StdIDVector& inputs) override
    {
        StdIDVector outputs;
        for (StdIDT id : inputs)
            outputs.insert(outputs.end(), {id * 10, id * 10 + 1});
        return outputs;
    }
};
}  // namespace

TEST_F(DataFilterSources, BulkSourceListsAndRenumbering)
{
    TwoForOneBulk bulk;
    EXPECT_TRUE(bulk.IsBroadcastingEnabled());
    bulk.SetInputIDs({3, 4});
    bulk.SetOutputIDs({30, 40});
    bulk.SetInputIDs(bulk.GetInputIDs());
    EXPECT_EQ(bulk.GetInputIDs(), (StdIDVector{3, 4}));
    EXPECT_TRUE(bulk.IsInputID(4));
    EXPECT_FALSE(bulk.IsInputID(30));
    EXPECT_EQ(bulk.GetOutputIDsFromInputID(7), (StdIDVector{70, 71}));
    bulk.SetOutputDataSetID(8);
    SStdIDPair pair(4, 44);
    bulk.ChangeOldIDToNewID(&pair);
    pair = SStdIDPair(8, 88);
    bulk.ChangeOldIDToNewID(&pair);
    pair = SStdIDPair(0, 5);
    bulk.ChangeOldIDToNewID(&pair);
    bulk.ChangeOldIDToNewID(nullptr);
    EXPECT_EQ(bulk.GetInputIDs(), (StdIDVector{3, 44}));
    EXPECT_EQ(bulk.GetOutputIDs(), (StdIDVector{30, 40}));
    EXPECT_EQ(bulk.GetOutputDataSetID(), 88u);
}
}  // namespace InDataFilterSourceTest
