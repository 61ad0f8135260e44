// A data set's options record, its columns by role, new calculated columns, the curve-fit data
// set, dropping data objects and the debug trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "DataSetOpsKit.h"
#include "Hooks.h"
#include "data/SColumnOptions.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataSetOptionsTest
{
using namespace DataSetOpsTest;

namespace
{
class DataSetOptions : public DataWorldTest
{
};

using GResourceText::Text;
}  // namespace

TEST_F(DataSetOptions, ThePrimaryColumnIsTimeThenTheFirstEntryColumnThenTheFirstColumn)
{
    GDataSet* run = AddDataSet(L"Run");
    EXPECT_EQ(run->GetPrimaryColumnID(), 0u);
    GColumn* y = AppendColumn(run, L"Y");
    EXPECT_EQ(run->GetPrimaryColumnID(), y->GetID());
    GColumn* entry = AppendColumn(run, L"X");
    entry->SetMatchTag(GColumn::k_sIdentifierEWE + L"1");
    EXPECT_EQ(run->GetPrimaryColumnID(), entry->GetID());
    GColumn* clock = AppendColumn(run, L"Clock");
    clock->SetMatchTag(GColumn::k_sIdentifierTime);
    EXPECT_EQ(run->GetPrimaryColumnID(), clock->GetID());
}

TEST_F(DataSetOptions, RoleLookupsFallBackToTheDefaultNamesExceptForWavelength)
{
    GDataSet* run = AddDataSet(L"Run");
    GColumn* time = AppendColumn(run, Text(L"IDSX_TIME"));
    GColumn* row = AppendColumn(run, Text(L"IDSX_ROW_INDEX"));
    AppendColumn(run, L"Wavelength");
    EXPECT_EQ(run->GetTimeColumnID(), time->GetID());
    EXPECT_EQ(run->GetRowIndexColumnID(), row->GetID());
    EXPECT_EQ(run->GetWavelengthColumnID(), 0u);

    GColumn* tagged = AppendColumn(run, L"t");
    tagged->SetMatchTag(GColumn::k_sIdentifierTime);
    GColumn* light = AppendColumn(run, L"λ");
    light->SetMatchTag(GColumn::k_sIdentifierWavelength);
    EXPECT_EQ(run->GetTimeColumnID(), tagged->GetID()) << "the match tag comes first";
    EXPECT_EQ(run->GetWavelengthColumnID(), light->GetID());
    EXPECT_EQ(run->GetColumnIDByMatchTag(L"time"), 0u) << "match tags compare exactly";
}

TEST_F(DataSetOptions, ColumnsByIndexSourceAndCreator)
{
    GDataSet* run = AddDataSet(L"Run");
    GColumn* a = AppendColumn(run, L"A");
    GColumn* b = AppendColumn(run, L"B");
    b->SetUserCreated(false);
    b->SetDataSourceID(4242);
    a->SetDataSourceID(4242);
    EXPECT_EQ(run->GetColumnByIndex(1), b);
    EXPECT_EQ(run->GetColumnByIndex(2), nullptr);
    EXPECT_EQ(run->GetNonUserCreatedColumns(), (StdIDVector{b->GetID()}));
    EXPECT_EQ(run->GetNumColumnsByDataSource(4242), 2);
    EXPECT_EQ(run->GetDataObjectName(b->GetID()), L"B");
    EXPECT_EQ(run->GetDataObjectName(b->GetID() + 1000), L"");
}

TEST_F(DataSetOptions, ColumnNamesInFourForms)
{
    GDataSet* run = AddDataSet(L"Run");
    GColumn* a = AppendColumn(run, L"Position", L"m");
    auto* model = new GStdObject(kFunctionModelType, run);
    run->GetChildPtrList().push_back(model);
    const struct
    {
        bool full, units;
        cppstring expected;
    } cases[] = {
        {false, false, a->GetName()},
        {true, false, a->GetFullName()},
        {false, true, a->GetNameWithUnits()},
        {true, true, a->GetFullNameWithUnits()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run->GetColumnNames(c.full, c.units), (std::vector<cppstring>{c.expected})) << c.full << c.units;
}

TEST_F(DataSetOptions, TheRecordDescribesTheDataSet)
{
    GDataSet* run = AddDataSet(L"Run");
    run->SetComments(L"windy");
    run->SetSourceName(L"Sensor box");
    run->SetVisible(false);
    SDataSetOptions options = run->GetDataSetOptions();
    EXPECT_EQ(options.name, L"Run");
    EXPECT_EQ(options.comments, L"windy");
    EXPECT_EQ(options.sourceName, L"Sensor box");
    EXPECT_TRUE(options.hidden);
    EXPECT_EQ(options.dataSet, run);
    EXPECT_EQ(options.creationTime, Text(L"IDSX_BLANK")) << "no primary column";

    GColumn* time = AppendColumn(run, L"Time");
    time->SetStartTime(1700000000);
    EXPECT_EQ(run->GetDataSetOptions().creationTime, Text(L"IDSX_BLANK")) << "an empty primary column";
    AddValues(time, {0});
    const cppstring shown = run->GetDataSetOptions().creationTime;
    EXPECT_NE(shown, Text(L"IDSX_BLANK"));
    EXPECT_FALSE(shown.empty());
    run->SetFFT(true);
    EXPECT_EQ(run->GetDataSetOptions().creationTime, Text(L"IDSX_BLANK")) << "an FFT data set";
}

TEST_F(DataSetOptions, ApplyingANameAnotherDataSetBearsMakesItUniqueAndColumnsAnnounceIt)
{
    AddDataSet(L"Run 1");
    GDataSet* run2 = AddDataSet(L"Run 2");
    GColumn* column = AppendColumn(run2, L"A");
    Listener listener;
    column->RegisterListener(listener.GetID());

    SDataSetOptions options = run2->GetDataSetOptions();
    options.name = L"Run 1";
    options.comments = L"second try";
    options.creationTime = L"ignored";
    run2->SetDataSetOptions(options);
    EXPECT_EQ(run2->GetName(), L"Run 1 2");
    EXPECT_EQ(run2->GetComments(), L"second try");
    const bool announced = std::any_of(listener.heard.begin(), listener.heard.end(), [run2](const auto& heard) {
        return heard.message == GMsg::kNameChanged && heard.data == run2;
    });
    EXPECT_TRUE(announced);

    listener.heard.clear();
    options = run2->GetDataSetOptions();
    run2->SetDataSetOptions(options);
    EXPECT_EQ(run2->GetName(), L"Run 1 2") << "its own name stays";
    const bool renamedAgain = std::any_of(listener.heard.begin(), listener.heard.end(),
                                          [](const auto& heard) { return heard.message == GMsg::kNameChanged; });
    EXPECT_FALSE(renamedAgain);
}

TEST_F(DataSetOptions, HidingHidesTheChildren)
{
    GDataSet* run = AddDataSet(L"Run");
    GColumn* column = AppendColumn(run, L"A");
    auto* model = new GStdObject(kFunctionModelType, run);
    run->GetChildPtrList().push_back(model);

    SDataSetOptions options = run->GetDataSetOptions();
    options.hidden = true;
    run->SetDataSetOptions(options);
    EXPECT_FALSE(run->IsVisible());
    EXPECT_FALSE(column->IsVisible());
    EXPECT_FALSE(model->IsVisible());
}

TEST_F(DataSetOptions, PositionIsStoredAndAnnounced)
{
    GDataSet* run = AddDataSet(L"Run");
    Listener listener;
    run->RegisterListener(listener.GetID());
    run->SetPosition(41);
    EXPECT_EQ(run->GetPosition(), 41);
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].message, GMsg::kDataSetPositionChanged);
    EXPECT_EQ(listener.heard[0].data, run);
}

TEST_F(DataSetOptions, MovingToTheFront)
{
    GDataSet* run = AddDataSet(L"Run");
    GColumn* a = AppendColumn(run, L"A");
    GColumn* b = AppendColumn(run, L"B");
    GColumn* c = AppendColumn(run, L"C");
    run->MoveColumnToFront(c->GetID());
    EXPECT_EQ(run->GetChildIDVector(), (StdIDVector{c->GetID(), a->GetID(), b->GetID()}));
    run->MoveColumnToFront(c->GetID());
    run->MoveColumnToFront(c->GetID() + 1000);
    EXPECT_EQ(run->GetChildIDVector(), (StdIDVector{c->GetID(), a->GetID(), b->GetID()}));
}

TEST_F(DataSetOptions, WhoMayDeleteADataSet)
{
    const struct
    {
        const char* what;
        void (*change)(GDataSet*, GColumn*);
        bool deletable;
    } cases[] = {
        {"plain", [](GDataSet*, GColumn*) {}, true},
        {"latest", [](GDataSet* d, GColumn*) { d->SetLatest(true); }, false},
        {"hidden from the browser", [](GDataSet* d, GColumn*) { d->SetShowInDataBrowser(false); }, false},
        {"FFT", [](GDataSet* d, GColumn*) { d->SetFFT(true); }, false},
        {"histogram", [](GDataSet* d, GColumn*) { d->SetHistogram(true); }, false},
        {"a column forbids it", [](GDataSet*, GColumn* c) { c->SetAllowUserDelete(false); }, false},
    };
    for (const auto& c : cases)
    {
        GDataSet* run = AddDataSet(L"Run");
        GColumn* column = AppendColumn(run, L"A");
        c.change(run, column);
        EXPECT_EQ(run->IsDataSetDeletableByUser(), c.deletable) << c.what;
    }
}

TEST_F(DataSetOptions, TheCurveFitDataSetIsMadeOnceAndHidden)
{
    EXPECT_EQ(GDataSet::GetCurveFitDataSet(false), nullptr);
    GDataSet* fits = GDataSet::GetOrCreateCurveFitDataSet();
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(fits->GetName(), GDataSet::ksCurveFitDataSetName);
    EXPECT_FALSE(fits->IsShowInDataBrowser());
    EXPECT_FALSE(fits->IsDataSetDeletableByUser());
    EXPECT_EQ(GDataSet::GetOrCreateCurveFitDataSet(), fits);
    EXPECT_EQ(GDataSet::GetCurveFitDataSet(false), fits);
    EXPECT_EQ(World().GetChildPtrList().size(), 1u);
}

TEST_F(DataSetOptions, DroppingAddsObjectsLikeThoseNotAlreadyThere)
{
    GDataSet* target = AddDataSet(L"Target");
    GColumn* own = AppendColumn(target, L"A");
    GDataSet* source = AddDataSet(L"Source");
    GColumn* foreign = AppendColumn(source, L"B", L"m");
    AddValues(foreign, {1, 2});
    m_application.browserState.m_SelectedItemIDs = {own->GetID()};

    StdIDVector dragged{own->GetID(), foreign->GetID()};
    const SRealPoint where{};
    ASSERT_TRUE(target->AcceptDragData(static_cast<EDataType>(2), &dragged, where));
    ASSERT_EQ(target->GetColumnIDs(true).size(), 2u);
    GColumn* added = target->GetColumnByIndex(1);
    EXPECT_EQ(added->GetName(), L"B");
    EXPECT_TRUE(added->IsEmpty());
    EXPECT_EQ(UndoLabels().size(), 1u);
    EXPECT_EQ(m_application.BrowserMessages(),
              (std::vector<GMsg::EMessage>{GMsg::kGetDataBrowserState, GMsg::kNewDataObjects, GMsg::kSyncDataBrowser,
                                           GMsg::kSetDataBrowserState}));
    ASSERT_EQ(m_application.newObjects.size(), 1u);
    EXPECT_EQ(m_application.newObjects[0], (StdIDVector{added->GetID()}));
    ASSERT_EQ(m_application.appliedStates.size(), 1u);
    EXPECT_EQ(m_application.appliedStates[0].m_SelectedItemIDs, (StdIDVector{own->GetID()}));
}

TEST_F(DataSetOptions, DroppingADataSetOntoItselfOrTextAddsNothing)
{
    GDataSet* run = AddDataSet(L"Run");
    AppendColumn(run, L"A");
    StdIDVector dragged{run->GetID()};
    const SRealPoint where{};
    EXPECT_FALSE(run->AcceptDragData(static_cast<EDataType>(2), &dragged, where));
    EXPECT_FALSE(run->AcceptDragData(static_cast<EDataType>(0), &dragged, where));
    EXPECT_FALSE(run->AcceptDragData(static_cast<EDataType>(2), nullptr, where));
    EXPECT_EQ(run->GetChildPtrList().size(), 1u);
    EXPECT_TRUE(UndoLabels().empty());
    EXPECT_EQ(m_application.BrowserMessages(),
              (std::vector<GMsg::EMessage>(3, GMsg::kGetDataBrowserState)));
    EXPECT_TRUE(run->IsDraggable());
    EXPECT_EQ(run->OSGetCursorForDrop(SDevicePoint(3, 4), true), static_cast<ECursorType>(29));
}

TEST_F(DataSetOptions, ANewCalculatedColumnIsFilledByASourceTheCalculationsMake)
{
    struct SMade
    {
        std::vector<std::unique_ptr<GStdObject>> started;
        std::vector<cppstring> equations;
        StdIDT outputColumn = 0;
    };
    static SMade made;
    made = SMade();
    SCalculationSourceAccess access;
    access.newCalcColumnSource = [](GStdObject* parent, StdIDT outputColumnID) {
        made.outputColumn = outputColumnID;
        return std::make_unique<GStdObject>(kSourceCalcColumnType, parent);
    };
    access.startCalcColumnSource = [](std::unique_ptr<GStdObject> source, const cppstring& equation) {
        made.equations.push_back(equation);
        made.started.push_back(std::move(source));
    };
    GraphoniTest::CalculationSourcesScope calculations(access);

    GDataSet* run = AddDataSet(L"Run");
    AddChosenColumn(run, L"Time", L"s");
    SCalcColumnMultiDlgOptions options = GColumn::GetDefaultCalcColumnMultiDlgOptions();
    options.definition.name = L"Speed";
    options.definition.shortName = L"v";
    options.definition.units = L"m/s";
    options.definition.equation = L"\"Time\"*2";
    options.options.setColor = true;
    options.options.color = GXColor::GetStandardColor(static_cast<EColor>(18));
    options.options.setMarkerStyle = false;
    GColumn* column = run->AddNewCalcColumn(options);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(run->GetColumnByIndex(1), column);
    EXPECT_EQ(column->GetName(), L"Speed");
    EXPECT_TRUE(column->IsProtected());
    EXPECT_EQ(column->GetColor(), options.options.color) << "the record's colour";
    EXPECT_EQ(column->GetPointProtectorStyle(), 1) << "the chosen marker";
    ASSERT_EQ(made.started.size(), 1u);
    EXPECT_EQ(made.outputColumn, column->GetID());
    EXPECT_EQ(column->GetDataSourceID(), made.started[0]->GetID());
    EXPECT_TRUE(column->IsCalculatedColumn());
    EXPECT_EQ(made.equations, (std::vector<cppstring>{L"\"Time\"*2"}));

    GColumn* plain = run->AddNewCalcColumn(L"Twice", L"T", L"s", L"2*\"Time\"");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetColor(), GXColor::GetStandardColor(static_cast<EColor>(2))) << "the chosen colour: red is free";
    EXPECT_EQ(plain->GetUnits(), L"s");
    made.started.clear();
}

TEST_F(DataSetOptions, WithoutTheCalculationsNoCalculatedColumnIsAdded)
{
    GraphoniTest::CalculationSourcesScope calculations{SCalculationSourceAccess()};
    GDataSet* run = AddDataSet(L"Run");
    EXPECT_EQ(run->AddNewCalcColumn(L"Speed", L"v", L"m/s", L"1"), nullptr);
    EXPECT_TRUE(run->GetChildPtrList().empty());
}

TEST_F(DataSetOptions, TheTraceLineNamesTheFlags)
{
    GDataSet* run = AddDataSet(L"Run 7");
    run->SetShowInDataBrowser(false);
    run->SetLatest(true);
    run->SetStoredRun(true);
    GraphoniTest::TraceCapture traces;
    run->DebugTrace();
    EXPECT_TRUE(traces.Contains(L"    Run 7 (Hidden) (Latest) (StoredRun)")) ;
}

TEST_F(DataSetOptions, FunctionModelsByNameAndID)
{
    GDataSet* run = AddDataSet(L"Run");
    GColumn* column = AppendColumn(run, L"Fit");
    auto* model = new GQLBData(kFunctionModelType, run);
    run->AddGData(model);
    model->SetName(L"Linear fit", false);
    GDataWorld::InvalidateLookups();

    EXPECT_EQ(run->GetFunctionModel(L"Linear fit"), model);
    EXPECT_EQ(run->GetFunctionModel(model->GetID()), model);
    EXPECT_EQ(run->GetFunctionModel(L"Fit"), nullptr) << "a column";
    EXPECT_EQ(run->GetFunctionModel(column->GetID()), nullptr);
    EXPECT_EQ(run->GetFunctionModel(L"Nothing"), nullptr);
}
}  // namespace InDataSetOptionsTest
