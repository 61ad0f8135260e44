// Finding data sets and data objects by name and by ID, and the lists of IDs the data world hands out.
#include <gtest/gtest.h>

#include <limits>

#include "DataWorldScene.h"
#include "ObjectTree.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataWorldLookupsTest
{
namespace
{
using GraphoniTest::AddDataSet;
using GraphoniTest::FullName;

class DataWorldLookups : public ::testing::Test
{
protected:
    DataWorldLookups()
        : run1(AddDataSet(&world, L"Run 1", {L"Time", L"Position"})),
          run2(AddDataSet(&world, L"Run 2", {L"Time", L"Velocity"}))
    {
    }

    GColumn* Column(GDataSet* dataSet, const cppstring& name) const { return dataSet->GetColumn(name); }

    GDataWorld world{nullptr};
    GDataSet* run1;
    GDataSet* run2;
};

TEST_F(DataWorldLookups, FullAndPlainNamesResolveInDataSetOrder)
{
    const cppstring separator = QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR");
    const struct
    {
        cppstring name;
        GQLBData* expected;
        const char* why;
    } cases[] = {
        {L"Time", Column(run1, L"Time"), "a plain name means the first data set that has it"},
        {FullName(L"Run 2", L"Time"), Column(run2, L"Time"), "a full name names its data set"},
        {L"Velocity", Column(run2, L"Velocity"), "a plain name found in a later data set"},
        {FullName(L"Run 1", L"Velocity"), nullptr, "an existing data set never falls back to another"},
        {FullName(L"Run 9", L"Velocity"), Column(run2, L"Velocity"), "an unknown data set is searched like a plain name"},
        {FullName(L"Run 1", L"Time") + separator + L"x", nullptr, "split at the first separator"},
        {L"time", nullptr, "names compare with case"},
        {L"Run 1", nullptr, "a data-set name is no data object"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(world.GetDataObject(c.name), c.expected) << c.why;
        EXPECT_EQ(world.GetColumn(c.name), c.expected) << c.why;
        EXPECT_EQ(world.GetFunctionModel(c.name), nullptr) << c.why;
    }
    EXPECT_EQ(world.GetDataObject(L"Run 2", L"Time"), Column(run2, L"Time"));
    EXPECT_EQ(world.GetDataObject(run2->GetID(), L"Time"), Column(run2, L"Time"));
    EXPECT_EQ(world.GetDataObject(Column(run2, L"Time")->GetID(), L"Time"), nullptr) << "that ID is no data set";
}

TEST_F(DataWorldLookups, NameIndexesFollowRenamesDeletionsAndNewObjects)
{
    GColumn* firstTime = Column(run1, L"Time");
    GColumn* secondTime = Column(run2, L"Time");
    ASSERT_EQ(world.GetColumn(L"Time"), firstTime);

    firstTime->SetName(L"Clock");
    EXPECT_EQ(world.GetColumn(L"Time"), secondTime);
    EXPECT_EQ(world.GetColumn(L"Clock"), firstTime);
    firstTime->SetName(L"Time", false);
    EXPECT_EQ(world.GetColumn(L"Time"), firstTime) << "an unannounced rename counts as well";

    run1->SetName(L"Trial");
    EXPECT_EQ(world.GetDataSet(L"Run 1"), nullptr);
    EXPECT_EQ(world.GetColumn(FullName(L"Trial", L"Position")), Column(run1, L"Position"));

    run1->DeleteDataObject(L"Time");
    EXPECT_EQ(world.GetColumn(L"Time"), secondTime);

    GColumn* added = run1->AddNewColumn(L"Time");
    EXPECT_EQ(world.GetColumn(L"Time"), added) << "first in data-set order again";
    EXPECT_EQ(world.GetDataObject(added->GetID()), added);
}

TEST_F(DataWorldLookups, AChildListEditedByHandIsSeen)
{
    GColumn* time = Column(run1, L"Time");
    ASSERT_EQ(world.GetDataObject(time->GetID()), time);
    ASSERT_EQ(world.GetColumn(L"Time"), time);

    // Taken out of the tree, the column still lives: only the ID lookups that consult the
    // registry find it.
    run1->RemoveChild(time->GetID());
    EXPECT_EQ(world.GetDataObject(time->GetID()), nullptr);
    EXPECT_EQ(world.GetColumn(L"Time"), Column(run2, L"Time"));
    EXPECT_EQ(world.GetColumn(time->GetID()), time);
    EXPECT_EQ(world.GetColumnName(time->GetID()), L"Time");
    EXPECT_EQ(world.GetDataSetByDataObjectID(time->GetID()), run1) << "its parent is still the data set";
    delete time;
    EXPECT_EQ(world.GetColumn(L"Time"), Column(run2, L"Time"));
}

TEST_F(DataWorldLookups, DataSetsByNameIDBaseNameAndIndex)
{
    GDataSet* run10 = AddDataSet(&world, L"Run 10");
    GDataSet* runA = AddDataSet(&world, L"Run A");
    GDataSet* running = AddDataSet(&world, L"Running");
    GDataSet* run = AddDataSet(&world, L"Run");

    EXPECT_EQ(world.GetDataSet(L"Run 2"), run2);
    EXPECT_EQ(world.GetDataSet(L"run 2"), nullptr) << "case counts";
    EXPECT_EQ(world.GetDataSetID(L"Nothing"), 0u);
    EXPECT_EQ(world.GetDataSet(run10->GetID()), run10);
    EXPECT_EQ(world.GetDataSet(Column(run1, L"Time")->GetID()), nullptr);
    EXPECT_EQ(world.GetDataSetIDsByBaseName(L"Run"),
              (StdIDVector{run1->GetID(), run2->GetID(), run10->GetID(), run->GetID()}));
    EXPECT_EQ(world.GetDataSetIDsByBaseName(L"Run A"), (StdIDVector{runA->GetID()}));
    EXPECT_EQ(world.GetDataSetIDs(),
              (StdIDVector{run1->GetID(), run2->GetID(), run10->GetID(), runA->GetID(), running->GetID(), run->GetID()}));
    EXPECT_EQ(world.GetDataSetIndex(run10->GetID()), 2u);
    EXPECT_EQ(world.GetDataSetIndex(999999), std::numeric_limits<unsigned long>::max());
    EXPECT_EQ(world.GetDataSetByDataObjectID(Column(run2, L"Velocity")->GetID()), run2);
    EXPECT_EQ(world.GetDataSetByDataObjectID(run2->GetID()), nullptr);
}

TEST_F(DataWorldLookups, ChildIDPrefersADataObjectOverADataSetOfTheSameName)
{
    EXPECT_EQ(world.GetChildID(L"Run 2"), run2->GetID());
    EXPECT_EQ(world.GetChildID(FullName(L"Run 2", L"Velocity")), Column(run2, L"Velocity")->GetID());
    GColumn* clash = run1->AddNewColumn(L"Run 2");
    EXPECT_EQ(world.GetChildID(L"Run 2"), clash->GetID());
    EXPECT_EQ(world.GetChildID(L"Nothing"), 0u);
}

TEST_F(DataWorldLookups, ColumnTextsAndColourAnswerEmptyForNoColumn)
{
    GColumn* velocity = Column(run2, L"Velocity");
    velocity->SetShortName(L"v");
    velocity->SetUnits(L"m/s");
    SColor red(0xFFFF, 0, 0);
    velocity->SetColor(red);
    EXPECT_EQ(world.GetColumnName(velocity->GetID()), L"Velocity");
    EXPECT_EQ(world.GetColumnShortName(velocity->GetID()), L"v");
    EXPECT_EQ(world.GetColumnUnits(velocity->GetID()), L"m/s");
    EXPECT_EQ(world.GetColumnColorByID(velocity->GetID()), red);
    for (StdIDT none : {StdIDT(0), run2->GetID(), StdIDT(999999)})
    {
        EXPECT_EQ(world.GetColumnName(none), L"");
        EXPECT_EQ(world.GetColumnShortName(none), L"");
        EXPECT_EQ(world.GetColumnUnits(none), L"");
        EXPECT_EQ(world.GetColumnColorByID(none), SColor(0, 0, 0));
    }
    EXPECT_EQ(world.GetColumnWithUnits(velocity->GetNameWithUnits()), velocity);
    EXPECT_EQ(world.GetColumnWithUnits(L"Run 1", velocity->GetNameWithUnits()), nullptr);
    EXPECT_EQ(world.GetColumnWithUnits(L"Run 9", velocity->GetNameWithUnits()), nullptr);
}

TEST_F(DataWorldLookups, ListsOfIDsKeepDataSetAndChildOrder)
{
    // A function model's kind, made plainly: function models are made above this area.
    GStdObject* model = GraphoniTest::AddChild(run2, kFunctionModelType);
    GColumn* speed = run2->AddNewColumn(L"Speed");
    speed->SetCalculationInputs({Column(run2, L"Velocity")->GetID()}, 1);
    const StdIDT t1 = Column(run1, L"Time")->GetID(), p1 = Column(run1, L"Position")->GetID();
    const StdIDT t2 = Column(run2, L"Time")->GetID(), v2 = Column(run2, L"Velocity")->GetID();

    EXPECT_EQ(world.GetObjectsInDataSet(run2->GetID()), (StdIDVector{t2, v2, model->GetID(), speed->GetID()}));
    EXPECT_EQ(world.GetColumnsInDataSet(run2->GetID()), (StdIDVector{t2, v2, speed->GetID()}));
    EXPECT_EQ(world.GetFunctionModelsInDataSet(run2->GetID()), (StdIDVector{model->GetID()}));
    EXPECT_TRUE(world.GetObjectsInDataSet(t1).empty()) << "a column is no data set";
    EXPECT_EQ(world.GetAllColumnIDs(), (StdIDVector{t1, p1, t2, v2, speed->GetID()}));
    EXPECT_EQ(world.GetColumnIDs(), world.GetAllColumnIDs());
    EXPECT_EQ(world.GetAllFunctionModelIDs(), (StdIDVector{model->GetID()}));
    EXPECT_EQ(world.FindColumnsByName(L"Time"), (StdIDVector{t1, t2}));
    EXPECT_EQ(world.GetFunctionModel(model->GetID()), nullptr) << "a plain object of the kind is no data object";

    Column(run2, L"Time")->SetUnits(L"s");
    EXPECT_EQ(world.GetColumnIDs(L"Time", L"s"), (StdIDVector{t2}));
    EXPECT_EQ(world.GetColumnIDs(L"Time", L""), (StdIDVector{t1}));
    EXPECT_TRUE(world.GetColumnIDs(L"Time", L"S").empty());
}
}  // namespace
}  // namespace InDataWorldLookupsTest
