// New manual and calculated columns, the data-set options and sorting through the data world:
// the dialog's starting record, what OK makes, one undo step, and the data browser's view kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "DataWorldCommandsKit.h"
#include "data/GCalculationSources.h"
#include "data/SDataSetOptions.h"
#include "data/SSortDataSet.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataWorldNewColumnsTest
{
namespace
{
using namespace DataWorldCommandsTest;
using IDs = std::vector<StdIDT>;
using Messages = std::vector<GMsg::EMessage>;

// The calculated-column sources made, kept as the source server would keep them.
std::vector<std::unique_ptr<GStdObject>>& Sources()
{
    static std::vector<std::unique_ptr<GStdObject>> sources;
    return sources;
}

class NewColumns : public Document
{
protected:
    NewColumns()
    {
        SCalculationSourceAccess access;
        access.newCalcColumnSource = [](GStdObject* parent, StdIDT) {
            return std::make_unique<GStdObject>(kSourceCalcColumnType, parent);
        };
        access.startCalcColumnSource = [](std::unique_ptr<GStdObject> source, const cppstring&) {
            Sources().push_back(std::move(source));
        };
        m_calculations.Install(access);
    }
    ~NewColumns() override
    {
        m_world.reset();
        Sources().clear();
    }

    static StdIDT Id(const GStdObject* object) { return object->GetID(); }
    static IDs ColumnIDs(const GDataSet* dataSet) { return dataSet->GetColumnIDs(true); }
    static GColumn* LastColumn(const GDataSet* dataSet)
    {
        return dynamic_cast<GColumn*>(dataSet->GetChildPtrList().empty() ? nullptr : dataSet->GetChildPtrList().back());
    }

    GraphoniTest::CalculationSourcesScope m_calculations;
    int dialogs = 0;
};

TEST_F(NewColumns, NewCalculatedColumnIsRefusedWhenNoDataSetCanTakeIt)
{
    // Data sets hidden from the browser, and FFT and histogram data sets, take no new column.
    run1->SetShowInDataBrowser(false);
    run2->SetFFT(true);
    GDataSet* histogram = AddDataSet(L"Histogram");
    histogram->SetHistogram(true);
    GDialogs::SColumnDialogRunners runners;
    runners.calcColumn = [this](SCalcColumnMultiDlgOptions*) { return ++dialogs > 0; };
    m_dialogs.Install(runners);
    GraphoniTest::AlertCapture alerts;
    const std::size_t children = World().GetDeepChildIDVector().size();

    World().Message(GMsg::kNewCalculatedColumn, nullptr);

    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(alerts.Texts().size(), 1u);
    EXPECT_TRUE(UndoSteps().empty());
    EXPECT_TRUE(app.Commands().empty());
    EXPECT_EQ(World().GetDeepChildIDVector().size(), children);
}

TEST_F(NewColumns, ANewCalculatedColumnIsNamedAfterWhatItsDataSetsHold)
{
    GColumn* time1 = AdoptColumn(run1, L"Time");
    GColumn* taken = AdoptColumn(run1, Text(L"IDSX_CALC_COLUMN"));
    GColumn* time2 = AdoptColumn(run2, L"Time");
    run2->SetVisible(false);
    app.view.m_SelectedItemIDs = {Id(time1)};
    SCalcColumnMultiDlgOptions shown;
    GDialogs::SColumnDialogRunners runners;
    runners.calcColumn = [&](SCalcColumnMultiDlgOptions* record) {
        shown = *record;
        record->definition.addToSimilarDataSets = false;
        record->definition.destinationDataSet = Id(run2);
        return true;
    };
    m_dialogs.Install(runners);

    World().NewCalculatedColumn();

    const cppstring name = Text(L"IDSX_CALC_COLUMN") + Text(L"IDSX_SPACE") + L"2";
    EXPECT_EQ(shown.definition.name, name);
    EXPECT_EQ(shown.definition.shortName, Text(L"IDSX_CALC_COLUMN_SHORT_NAME") + Text(L"IDSX_SPACE") + L"2");
    EXPECT_FALSE(shown.existingColumns);
    EXPECT_EQ(shown.dataSets.dataSetIDs, (IDs{Id(run1), Id(run2)}));
    // Two data sets: each chooses its own colour and marker.
    EXPECT_FALSE(shown.options.setColor);
    EXPECT_FALSE(shown.options.setMarkerStyle);
    const std::vector<cppstring> everyColumn{time1->GetFullName(), taken->GetFullName(), time2->GetFullName()};
    EXPECT_EQ(shown.options.markerColumnNames, everyColumn);
    EXPECT_EQ(shown.options.errorColumnNames, everyColumn);
    EXPECT_EQ(shown.options.markerColumnRow, SColumnOptions::kNoRow);
    EXPECT_EQ(shown.options.errorColumnRow, SColumnOptions::kNoRow);

    ASSERT_EQ(ColumnIDs(run2).size(), 2u);
    GColumn* made = LastColumn(run2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), name);
    EXPECT_TRUE(made->IsUserCalculatedColumn());
    // It follows its hidden data set.
    EXPECT_FALSE(made->IsVisible());
    EXPECT_EQ(ColumnIDs(run1).size(), 2u);
    EXPECT_EQ(UndoSteps(), (std::vector<cppstring>{Text(L"IDSX_NEWCALCULATEDCOLUMN")}));
    EXPECT_EQ(app.Commands(), (Messages{GMsg::kGetDataBrowserState, GMsg::kNewDataObjects, GMsg::kSyncDataBrowser,
                                        GMsg::kSetDataBrowserState}));
    // The browser shows the new column selected below its open data set, beside what was selected.
    ASSERT_EQ(app.restored.size(), 1u);
    EXPECT_EQ(app.restored[0].m_SelectedItemIDs, (IDs{Id(time1), Id(made)}));
    EXPECT_EQ(app.restored[0].m_ExpandedItemIDs, (IDs{Id(run2)}));
}

TEST_F(NewColumns, ACalculatedColumnGoesIntoEverySimilarDataSetWhenAsked)
{
    AdoptColumn(run1, L"Time");
    AdoptColumn(run2, L"Time");
    AdoptColumn(run2, L"Position");
    GDataSet* run3 = AddDataSet(L"Run 3");
    AdoptColumn(run3, L"Count");
    GDialogs::SColumnDialogRunners runners;
    runners.calcColumn = [&](SCalcColumnMultiDlgOptions* record) {
        record->definition.addToSimilarDataSets = true;
        record->definition.destinationDataSet = Id(run1);
        return true;
    };
    m_dialogs.Install(runners);
    World().NewCalculatedColumn();
    // Run 2 holds every column name of run 1; run 3 does not.
    EXPECT_EQ(ColumnIDs(run1).size(), 2u);
    EXPECT_EQ(ColumnIDs(run2).size(), 3u);
    EXPECT_EQ(ColumnIDs(run3).size(), 1u);
    EXPECT_EQ(UndoSteps().size(), 1u);
    ASSERT_EQ(app.restored.size(), 1u);
    EXPECT_EQ(app.restored[0].m_ExpandedItemIDs, (IDs{Id(run2), Id(run1)}));
}

TEST_F(NewColumns, CancelledNewColumnsChangeNothingButTheBrowserKeepsItsView)
{
    AdoptColumn(run1, L"Time");
    app.view.m_ExpandedItemIDs = {Id(run1)};
    GDialogs::SColumnDialogRunners runners;
    runners.calcColumn = [this](SCalcColumnMultiDlgOptions*) { return ++dialogs < 0; };
    runners.manualColumn = [this](SManualColumnMultiDlgOptions*) { return ++dialogs < 0; };
    m_dialogs.Install(runners);
    const std::size_t children = World().GetDeepChildIDVector().size();
    World().Message(GMsg::kNewCalculatedColumn, nullptr);
    World().Message(GMsg::kNewManualColumn, nullptr);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(World().GetDeepChildIDVector().size(), children);
    EXPECT_TRUE(UndoSteps().empty());
    const Messages keep{GMsg::kGetDataBrowserState, GMsg::kSyncDataBrowser, GMsg::kSetDataBrowserState};
    Messages twice = keep;
    twice.insert(twice.end(), keep.begin(), keep.end());
    EXPECT_EQ(app.Commands(), twice);
    ASSERT_EQ(app.restored.size(), 2u);
    EXPECT_EQ(app.restored[1].m_ExpandedItemIDs, (IDs{Id(run1)}));
}

TEST_F(NewColumns, RunningOutOfMemoryIsReportedAndTheBrowserStillRebuilds)
{
    GDialogs::SColumnDialogRunners runners;
    runners.calcColumn = [](SCalcColumnMultiDlgOptions*) -> bool { throw std::bad_alloc(); };
    runners.manualColumn = [](SManualColumnMultiDlgOptions*) -> bool { throw std::bad_alloc(); };
    m_dialogs.Install(runners);
    GraphoniTest::AlertCapture alerts;
    World().NewCalculatedColumn();
    World().NewManualColumn(nullptr);
    EXPECT_EQ(alerts.Texts().size(), 2u);
    EXPECT_TRUE(UndoSteps().empty());
    EXPECT_EQ(app.restored.size(), 2u);
}

TEST_F(NewColumns, ANewManualColumnGoesIntoEachListedDataSet)
{
    SManualColumnMultiDlgOptions shown;
    GDialogs::SColumnDialogRunners runners;
    runners.manualColumn = [&](SManualColumnMultiDlgOptions* record) {
        shown = *record;
        // The user gives the colour; the marker stays each data set's choice.
        record->options.setColor = true;
        record->options.color = GXColor::GetStandardColor(kColorRed);
        return true;
    };
    m_dialogs.Install(runners);
    const IDs listed{Id(run2), Id(run1)};
    World().Message(GMsg::kNewManualColumn, const_cast<IDs*>(&listed));

    EXPECT_EQ(shown.dataSets.dataSetIDs, listed);
    EXPECT_EQ(shown.definition.name, Text(L"IDSX_COLUMN"));
    EXPECT_EQ(shown.definition.shortName, Text(L"IDSX_COLUMN_SHORT_NAME"));
    EXPECT_FALSE(shown.existingColumns);
    EXPECT_FALSE(shown.options.setMarkerStyle);
    for (GDataSet* dataSet : {run1, run2})
    {
        ASSERT_EQ(ColumnIDs(dataSet).size(), 1u);
        const GColumn* column = LastColumn(dataSet);
        EXPECT_EQ(column->GetName(), Text(L"IDSX_COLUMN"));
        EXPECT_EQ(column->GetShortName(), Text(L"IDSX_COLUMN_SHORT_NAME"));
        EXPECT_EQ(column->GetColor(), GXColor::GetStandardColor(kColorRed));
        EXPECT_NE(column->GetPointProtectorStyle(), kPointProtectorNone);
    }
    EXPECT_EQ(UndoSteps(), (std::vector<cppstring>{Text(L"IDSX_NEWMANUALCOLUMNS")}));
    ASSERT_EQ(app.restored.size(), 1u);
    EXPECT_EQ(app.restored[0].m_ExpandedItemIDs, listed);
}

TEST_F(NewColumns, ANewManualColumnWithoutADataSetMakesOne)
{
    const struct
    {
        bool askForNewDataSet;
        cppstring newName;
        std::size_t columnsInRun1;
    } cases[] = {
        {false, L"", 0},          // nothing listed: a data set with the default name
        {true, L"Trial", 1},      // asked for: the listed data sets and a new one of that name
    };
    for (const auto& c : cases)
    {
        GDialogs::SColumnDialogRunners runners;
        runners.manualColumn = [&](SManualColumnMultiDlgOptions* record) {
            record->dataSets.addToNewDataSet = c.askForNewDataSet;
            record->dataSets.newDataSetName = c.newName;
            return true;
        };
        m_dialogs.Install(runners);
        const IDs before = World().GetDataSetIDs();
        const IDs none;
        const IDs onlyRun1{Id(run1)};
        World().NewManualColumn(c.askForNewDataSet ? &onlyRun1 : &none);
        const IDs after = World().GetDataSetIDs();
        ASSERT_EQ(after.size(), before.size() + 1);
        const GDataSet* made = World().GetDataSet(after.back());
        ASSERT_NE(made, nullptr);
        if (!c.newName.empty())
        {
            EXPECT_EQ(made->GetName(), c.newName);
        }
        EXPECT_EQ(ColumnIDs(made).size(), 1u);
        EXPECT_EQ(ColumnIDs(run1).size(), c.columnsInRun1);
    }
}

TEST_F(NewColumns, EditingADataSetAppliesItsOptionsAndTellsEveryView)
{
    AdoptColumn(run1, L"Time");
    GDialogs::SColumnDialogRunners runners;
    runners.dataSetOptions = [](SDataSetOptions* options) {
        options->name = L"Trial 1";
        options->comments = L"Cart on the ramp";
        return true;
    };
    m_dialogs.Install(runners);
    const StdIDT id = Id(run1);
    World().Message(GMsg::kEditDataSet, const_cast<StdIDT*>(&id));
    EXPECT_EQ(run1->GetName(), L"Trial 1");
    EXPECT_EQ(run1->GetComments(), L"Cart on the ramp");
    EXPECT_EQ(UndoSteps(), (std::vector<cppstring>{Text(L"IDSX_EDITCURRENTDATASET")}));
    EXPECT_EQ(app.Commands(), (Messages{GMsg::kDataSetVisibilityChanged, GMsg::kRefreshHelpers, GMsg::kRefresh,
                                        GMsg::kSyncDataBrowser, GMsg::kResyncDataBrowser, GMsg::kDataObjectsDeleted}));

    // An ID of no data set, and null, do nothing.
    app.heard.clear();
    const StdIDT column = ColumnIDs(run1).front();
    World().EditDataSet(&column);
    World().EditDataSet(nullptr);
    EXPECT_TRUE(app.Commands().empty());
    EXPECT_EQ(UndoSteps().size(), 1u);
}

TEST_F(NewColumns, SortingOffersTheColumnsThatAreNotCalculated)
{
    GColumn* time = AdoptColumn(run1, L"Time");
    GColumn* position = AdoptColumn(run1, L"Position");
    for (double value : {3.0, 1.0, 2.0})
    {
        time->AddValueCell(value);
        position->AddValueCell(value * 10);
    }
    // A column that its equation fills.
    AddSourcedColumn(run1, L"Speed", kSourceCalcColumnType)->SetCalculationInputs({Id(position), Id(time)}, 3);
    SSortDataSet shown;
    GDialogs::SColumnDialogRunners runners;
    runners.sortDataSet = [&](SSortDataSet* record) {
        shown = *record;
        record->columnName = L"Time";
        record->ascending = true;
        return true;
    };
    m_dialogs.Install(runners);
    const StdIDT id = Id(run1);
    World().Message(GMsg::kSortDataSet, const_cast<StdIDT*>(&id));
    EXPECT_EQ(shown.columnNames, (std::vector<cppstring>{L"Time", L"Position"}));
    EXPECT_EQ(shown.dataSetName, L"Run 1");
    EXPECT_EQ(time->GetCellValue(0), 1.0);
    EXPECT_EQ(position->GetCellValue(0), 10.0);
    EXPECT_EQ(position->GetCellValue(2), 30.0);
    EXPECT_EQ(UndoSteps(), (std::vector<cppstring>{Text(L"IDSX_SORTDATASET")}));
    EXPECT_EQ(app.Commands(), (Messages{GMsg::kClearDataSelection}));
}

TEST_F(NewColumns, ADataSetOfCalculatedColumnsOnlyCannotBeSorted)
{
    GColumn* input = AdoptColumn(run1, L"Time");
    AddSourcedColumn(run2, L"Speed", kSourceCalcColumnType)->SetCalculationInputs({Id(input)}, 0);
    GDialogs::SColumnDialogRunners runners;
    runners.sortDataSet = [this](SSortDataSet*) { return ++dialogs > 0; };
    m_dialogs.Install(runners);
    GraphoniTest::AlertCapture alerts;
    for (GDataSet* dataSet : {run2, static_cast<GDataSet*>(nullptr)})
    {
        const StdIDT id = dataSet ? Id(dataSet) : 0;
        World().SortDataSet(dataSet ? &id : nullptr);
    }
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(alerts.Texts().size(), 1u);
    EXPECT_NE(alerts.Texts()[0].find(Text(L"IDSX_ALL_CALC_COLUMNS")), cppstring::npos);
    EXPECT_TRUE(UndoSteps().empty());
}
}  // namespace
}  // namespace InDataWorldNewColumnsTest
