// A calculated column's source under the application: computing its column and following its
// inputs, live readings, renumbered and deleted objects, and keeping its equation text in step
// with renamed columns and data sets and with edited math constants.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "DataHooks.h"
#include "FormulaHooks.h"
#include "Hooks.h"
#include "CalcColumnScene.h"
#include "collection/GSourceServer.h"
#include "data/GCalculationSources.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SChannelReadout.h"
#include "data/SColumnDataChange.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GFormulaDocument.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GRealNumbers.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InCalcColumnSourceTest
{
namespace
{
using GRealNumbers::kNaN;

// Counts what a column broadcasts.
class Listener : public GStdObject
{
public:
    Listener() : GStdObject(kPageGraphCartesianType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kLiveReadoutChanged && data != nullptr)
            readouts.push_back(*static_cast<SChannelReadout*>(data));
        if (message == GMsg::kColumnDataChanged && data != nullptr)
            ranges.push_back(*static_cast<SColumnDataChange*>(data));
        if (message == GMsg::kDataChanged)
            ++dataChanged;
        return GStdObject::Message(message, data);
    }
    std::vector<SChannelReadout> readouts;
    std::vector<SColumnDataChange> ranges;
    int dataChanged = 0;
};

class CalcColumnSources : public CalcColumnTest::Scene
{
protected:
    void SetConstants(const std::vector<cppstring>& names)
    {
        std::vector<SMathConstant> constants;
        for (const cppstring& name : names)
        {
            SMathConstant constant;
            constant.name = name;
            constant.value = 2.0;
            constants.push_back(constant);
        }
        m_document.SetMathConstants(constants);
    }
};
}  // namespace

TEST_F(CalcColumnSources, ANewSourceHasNothingAndBuildsNoTreeUntilAsked)
{
    GCalcColumnSource source(m_run);
    GColumn* output = m_run->AddNewColumn(L"Out");
    EXPECT_TRUE(source.GetEquation().empty());
    EXPECT_EQ(source.GetOutputColumnID(), 0u);
    EXPECT_TRUE(source.IsEquationUserEditable());
    EXPECT_TRUE(source.IsWantNANs());
    EXPECT_EQ(source.GetTreeRoot(), nullptr);
    EXPECT_TRUE(source.IsBroadcastingEnabled());
    source.SetEquation(L"\"Time\"*2");
    source.SetOutputColumnID(output->GetID());
    EXPECT_EQ(source.GetTreeRoot(), nullptr);
    source.InitSource();
    const GTreeNode* built = source.GetTreeRoot();
    ASSERT_NE(built, nullptr);
    source.InitSource();
    EXPECT_EQ(source.GetTreeRoot(), built) << "a second InitSource parses nothing again";
    source.SetEquation(L"\"Time\"*3");
    EXPECT_EQ(source.GetTreeRoot(), nullptr);
}

TEST_F(CalcColumnSources, StoringAnEquationDropsMissingArgumentsAndOldSeparators)
{
    struct Case
    {
        bool olderFile;
        const wchar_t* stored;
        const wchar_t* kept;
    };
    const Case cases[] = {
        {false, L"smoothAve(\"Speed\", #NAN)", L"smoothAve(\"Speed\")"},
        {false, L"f(1, #NAN, #NAN)", L"f(1)"},
        {false, L"\"Run 1::Speed\"*2", L"\"Run 1::Speed\"*2"},
        {true, L"\"Run 1::Speed\"*2", L"\"Run 1|Speed\"*2"},
        {true, L"\"Speed\"*2", L"\"Speed\"*2"},
    };
    for (const Case& c : cases)
    {
        GraphoniTest::DocumentFileQueriesScope queries;
        SDocumentFileQueries answers = GHook<SDocumentFileQueries>::Get();
        answers.fileVersionOlderThan = c.olderFile ? [](const cppstring&, const cppstring&, const cppstring&) { return true; }
                                                   : [](const cppstring&, const cppstring&, const cppstring&) { return false; };
        queries.Install(answers);
        GCalcColumnSource source(m_run);
        source.SetEquation(c.stored);
        EXPECT_EQ(source.GetEquation(), c.kept) << c.stored;
    }
}

TEST_F(CalcColumnSources, ComputesItsColumnAndFollowsItsInputsDownAChain)
{
    GColumn* twice = nullptr;
    GColumn* plusOne = nullptr;
    AddCalculated(L"Twice", L"\"Time\"*2", &twice);
    AddCalculated(L"PlusOne", L"\"Twice\"+1", &plusOne);
    EXPECT_EQ(Values(twice), (std::vector<double>{0, 2, 4, 6}));
    EXPECT_EQ(Values(plusOne), (std::vector<double>{1, 3, 5, 7}));

    // Fewer rows: the output loses its extra rows too, and the chain follows.
    m_time->DeleteCells(2, GColumn::kNoCellRow);
    EXPECT_EQ(Values(twice), (std::vector<double>{0, 2}));
    EXPECT_EQ(Values(plusOne), (std::vector<double>{1, 3}));

    // A range change travels on as a range: one row read per value keeps the rows as they came.
    Listener listener;
    plusOne->RegisterListener(listener.GetID());
    m_time->AddValueCell(7.0);
    SColumnDataChange change;
    change.column = m_time->GetID();
    change.firstRow = 2;
    change.lastRow = 2;
    m_time->Broadcast(GMsg::kColumnDataChanged, &change);
    EXPECT_EQ(Values(plusOne), (std::vector<double>{1, 3, 15}));
    ASSERT_EQ(listener.ranges.size(), 1u);
    EXPECT_EQ(listener.ranges[0].column, plusOne->GetID());
    ASSERT_EQ(plusOne->GetNumDependentPoints(), 1);
    EXPECT_EQ(listener.ranges[0].firstRow, 2u);
    EXPECT_EQ(listener.ranges[0].lastRow, 2u);
    EXPECT_TRUE(listener.ranges[0].appended);

    // A single real fills row 0 only.
    GColumn* single = nullptr;
    AddCalculated(L"Single", L"3.5", &single);
    EXPECT_EQ(Values(single), std::vector<double>{3.5});
}

TEST_F(CalcColumnSources, InvalidCellsReachTheEquationAsNaNOnlyWhenWanted)
{
    m_time->SetCellText(1, L"x");
    GColumn* withNaNs = nullptr;
    AddCalculated(L"WithNaNs", L"\"Time\"*2", &withNaNs);
    const std::vector<double> values = Values(withNaNs);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_TRUE(std::isnan(values[1]));

    GColumn* validOnly = nullptr;
    GCalcColumnSource* source = AddCalculated(L"ValidOnly", L"\"Time\"*2", &validOnly);
    source->SetWantNANs(false);
    source->FilterData(nullptr);
    EXPECT_EQ(Values(validOnly), (std::vector<double>{0, 4, 6}));
}

TEST_F(CalcColumnSources, AnEquationThatDoesNotParseLeavesTheColumnAndListensToNothing)
{
    GColumn* broken = nullptr;
    GCalcColumnSource* source = AddCalculated(L"Broken", L"\"Time\"*", &broken);
    EXPECT_EQ(source->GetTreeRoot(), nullptr);
    EXPECT_TRUE(source->GetInputIDs().empty());
    EXPECT_TRUE(Values(broken).empty());
}

TEST_F(CalcColumnSources, LiveReadoutsFollowTheInputsReadings)
{
    struct Case
    {
        const wchar_t* equation;
        bool broadcast;
        double reading;  // the output's live reading afterwards
    };
    const Case cases[] = {
        {L"\"Time\"*2+1", true, 9.0},
        {L"\"Time\"*", true, 0.0},  // no tree: the real 0
        {L"1+2", true, 3.0},
    };
    m_time->SetLiveDataValue(4.0);
    for (const Case& c : cases)
    {
        GColumn* output = nullptr;
        GCalcColumnSource* source = AddCalculated(L"Live", c.equation, &output);
        output->SetLiveDataValue(-1.0);
        Listener listener;
        output->RegisterListener(listener.GetID());
        SChannelReadout incoming;
        incoming.value = 4.0;
        incoming.columnID = m_time->GetID();
        incoming.channel = 3;
        EXPECT_EQ(source->Message(GMsg::kLiveReadoutChanged, &incoming), 0);
        EXPECT_EQ(output->GetLiveDataValue(), c.reading) << c.equation;
        ASSERT_EQ(listener.readouts.size(), c.broadcast ? 1u : 0u) << c.equation;
        EXPECT_EQ(listener.readouts[0].value, c.reading);
        EXPECT_EQ(listener.readouts[0].columnID, output->GetID());
        EXPECT_EQ(listener.readouts[0].channel, 3);
        source->Message(GMsg::kLiveReadoutChanged, nullptr);
        EXPECT_EQ(listener.readouts.size(), 1u) << "no readout, nothing done";
    }
}

TEST_F(CalcColumnSources, RenumberedObjectsAreFollowedInOutputAndTree)
{
    GColumn* twice = nullptr;
    GCalcColumnSource* source = AddCalculated(L"Twice", L"\"Time\"*2", &twice);
    SStdIDPair pair(m_time->GetID(), 777777);
    source->Message(GMsg::kChangeObjectID, &pair);
    EXPECT_EQ(source->GetInputIDs(), StdIDVector{777777});
    pair = SStdIDPair(twice->GetID(), 888888);
    source->Message(GMsg::kChangeObjectID, &pair);
    EXPECT_EQ(source->GetOutputColumnID(), 888888u);
    pair = SStdIDPair(0, 5);
    source->Message(GMsg::kChangeObjectID, &pair);
    EXPECT_EQ(source->GetOutputColumnID(), 888888u);
    EXPECT_EQ(source->GetEquation(), L"\"Time\"*2") << "the text names columns by name";
}

TEST_F(CalcColumnSources, DeletingAnInputTakesTheCalculatedColumnAndItsSource)
{
    GColumn* twice = nullptr;
    GCalcColumnSource* source = AddCalculated(L"Twice", L"\"Speed\"*2", &twice);
    const StdIDT outputID = twice->GetID();
    const StdIDT sourceID = source->GetID();
    StdIDT unrelated = 99999999;
    source->Message(GMsg::kObjectDeleted, &unrelated);
    EXPECT_NE(m_scene.World()->GetColumn(outputID), nullptr);
    GStdObject::DeleteObject(m_run, m_speed->GetID());
    EXPECT_EQ(m_scene.World()->GetColumn(outputID), nullptr);
    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(GStdObject::GetStdObjectPtr(sourceID), nullptr);
}

// ---- Equation upkeep ----

TEST_F(CalcColumnSources, RenamedInputsAreRenamedInTheEquation)
{
    struct Case
    {
        const wchar_t* equation;
        bool renameDataSet;  // else the column Speed becomes Velocity
        const wchar_t* after;
        bool silentColumnRename = false;  // Speed was renamed without telling anyone first
    };
    const Case cases[] = {
        {L"\"Speed\"*2+\"Time\"", false, L"\"Velocity\"*2+\"Time\""},
        {L"\"Run 1|Speed\"*2", false, L"\"Run 1|Velocity\"*2"},
        {L"\"Run 1|Speed\"*2", true, L"\"Trial|Speed\"*2"},
        {L"\"Speed\"*2", true, L"\"Speed\"*2"},
        // A stale plain name with nothing to put in its place stays rather than vanish.
        {L"\"Speed\"*2", true, L"\"Speed\"*2", true},
    };
    for (const Case& c : cases)
    {
        m_speed->SetName(L"Speed");
        m_run->SetName(L"Run 1");
        GColumn* output = nullptr;
        GCalcColumnSource* source = AddCalculated(L"Out", c.equation, &output);
        if (c.silentColumnRename)
            m_speed->SetName(L"Velocity", false);
        if (c.renameDataSet)
            m_run->SetName(L"Trial");
        else
            m_speed->SetName(L"Velocity");
        EXPECT_EQ(source->GetEquation(), c.after) << c.equation;
        EXPECT_NE(source->GetTreeRoot(), nullptr);
        GetSourceServer()->DeleteAllSources();
    }
}

TEST_F(CalcColumnSources, AnUnbuiltTreeIgnoresNameChanges)
{
    GCalcColumnSource source(m_run);
    source.SetEquation(L"\"Speed\"*2");
    m_speed->RegisterListener(source.GetID());
    m_speed->SetName(L"Velocity");
    EXPECT_EQ(source.GetEquation(), L"\"Speed\"*2");
}

TEST_F(CalcColumnSources, ConstantsInUseAreAnswered)
{
    SetConstants({L"k", L"p"});
    GCalcColumnSource* source = AddCalculated(L"Out", L"k*\"Time\"");
    SIsConstantUsed asked{L"k", false};
    source->Message(GMsg::kIsConstantUsed, &asked);
    EXPECT_TRUE(asked.bUsed);
    SIsConstantUsed other{L"p", true};
    source->Message(GMsg::kIsConstantUsed, &other);
    EXPECT_TRUE(other.bUsed) << "a flag set by another column stays set";
    SIsConstantUsed unused{L"p", false};
    source->Message(GMsg::kIsConstantUsed, &unused);
    EXPECT_FALSE(unused.bUsed);
}

namespace
{
struct SChoice
{
    bool ok = true;
    std::size_t index = 0;
    int asked = 0;
    std::vector<cppstring> offered;
};
SChoice gChoice;
}  // namespace

TEST_F(CalcColumnSources, AGoneConstantIsReplacedByTheUsersChoiceOrTheColumnGoes)
{
    GraphoniTest::FormulaDocumentQueriesScope queries;
    SFormulaDocumentQueries answers = GHook<SFormulaDocumentQueries>::Get();
    answers.chooseOneName = [](const cppstring&, const cppstring&, const std::vector<cppstring>& names, std::size_t* chosen) {
        ++gChoice.asked;
        gChoice.offered = names;
        *chosen = gChoice.index;
        return gChoice.ok;
    };
    queries.Install(answers);

    struct Case
    {
        std::vector<cppstring> before;
        std::vector<cppstring> after;
        bool ok;
        std::size_t index;
        const wchar_t* equation;
        const wchar_t* rewritten;  // null: the column is deleted
        int asked;
    };
    const Case cases[] = {
        // k gone, p stays: the user picks q in place of k.
        {{L"k", L"p"}, {L"p", L"q"}, true, 1, L"k*\"Time\"", L"q*\"Time\"", 1},
        // k gone while p, also used, moves from position 1 to 0: p must stay p.
        {{L"k", L"p"}, {L"p", L"q"}, true, 1, L"k*\"Time\"+p", L"q*\"Time\"+p", 1},
        {{L"k", L"p"}, {L"p", L"q"}, false, 0, L"k*\"Time\"", nullptr, 1},
        {{L"k"}, {}, true, 0, L"k*\"Time\"", nullptr, 0},
        // Nothing used is gone: the text stays and each constant is found by name.
        {{L"k", L"p"}, {L"p", L"k"}, true, 0, L"k*\"Time\"", L"k*\"Time\"", 0},
    };
    for (const Case& c : cases)
    {
        gChoice = SChoice{c.ok, c.index, 0, {}};
        SetConstants(c.before);
        GColumn* output = nullptr;
        GCalcColumnSource* source = AddCalculated(L"Out", c.equation, &output);
        const StdIDT outputID = output->GetID();
        const std::vector<SMathConstant> old = m_document.GetMathConstants();
        SetConstants(c.after);
        source->Message(GMsg::kMathConstantsChanged, const_cast<std::vector<SMathConstant>*>(&old));
        EXPECT_EQ(gChoice.asked, c.asked) << c.equation;
        if (c.rewritten == nullptr)
        {
            EXPECT_EQ(m_scene.World()->GetColumn(outputID), nullptr) << c.equation;
            GMessenger::DeliverAllPendingMessages();
            continue;
        }
        if (c.asked > 0)
        {
            EXPECT_EQ(gChoice.offered, c.after);
        }
        EXPECT_EQ(source->GetEquation(), c.rewritten) << c.equation;
        EXPECT_NE(source->GetTreeRoot(), nullptr);
        GetSourceServer()->DeleteAllSources();
    }
}

TEST_F(CalcColumnSources, RemovedConstantsRenumberTheTreeAndAnUnbuiltTextStays)
{
    SetConstants({L"a", L"b", L"c"});
    GColumn* output = nullptr;
    GCalcColumnSource* source = AddCalculated(L"Out", L"a+c*\"Time\"", &output);
    SetConstants({L"a", L"c"});
    std::vector<int> oldPositions{0, 2};
    source->Message(GMsg::kConstantsRenumbered, &oldPositions);
    EXPECT_EQ(source->GetEquation(), L"a+c*\"Time\"");
    source->FilterData(nullptr);
    EXPECT_EQ(Values(output), (std::vector<double>{2, 4, 6, 8}));

    // No tree at the time: the stored text is kept, never emptied.
    source->SetEquation(L"c*\"Time\"");
    source->Message(GMsg::kConstantsRenumbered, &oldPositions);
    EXPECT_EQ(source->GetEquation(), L"c*\"Time\"");
}

namespace
{
// Whether posted messages were still waiting when the equation read its standard curve.
bool gPendingWhileEvaluating = false;
int gCurveReads = 0;

bool StraightCurve(std::uint64_t, std::uint64_t, const std::vector<double>& at, std::vector<double>* values)
{
    ++gCurveReads;
    gPendingWhileEvaluating = gPendingWhileEvaluating || !GMessenger::GetPendingMessages().empty();
    *values = at;
    return true;
}
}  // namespace

TEST_F(CalcColumnSources, PostedMessagesAreDeliveredBeforeAStandardCurveIsReadNeverDuring)
{
    GraphoniTest::StandardCurveQueryScope curves(&StraightCurve);
    struct Case
    {
        const wchar_t* equation;
        bool delivered;  // the posted message reached its target before the computation ended
    };
    const Case cases[] = {
        {L"ElectrophoresisInterpolate(\"Time\", \"Speed\", \"Time\")*2", true},
        {L"\"Time\"*2", false},
    };
    for (const Case& c : cases)
    {
        Listener target;
        gPendingWhileEvaluating = false;
        gCurveReads = 0;
        GColumn* output = nullptr;
        GCalcColumnSource* source = AddCalculated(L"Out", c.equation, &output);
        GMessenger::PostAsyncMessage(target.GetID(), GMsg::kDataChanged, __FILE__, __func__, __LINE__);
        source->FilterData(nullptr);
        EXPECT_EQ(target.dataChanged, c.delivered ? 1 : 0) << c.equation;
        EXPECT_FALSE(gPendingWhileEvaluating) << c.equation;
        EXPECT_EQ(Values(output), (std::vector<double>{0, 2, 4, 6})) << c.equation;
        GMessenger::DeleteAllPendingMessages();
        GetSourceServer()->DeleteAllSources();
    }
}

TEST_F(CalcColumnSources, ASourceDeletedByAPostedMessageStopsBeforeEvaluating)
{
    GraphoniTest::StandardCurveQueryScope curves(&StraightCurve);
    gCurveReads = 0;
    GColumn* output = nullptr;
    GCalcColumnSource* source =
        AddCalculated(L"Out", L"ElectrophoresisInterpolate(\"Time\", \"Speed\", \"Time\")", &output);
    const int readsBefore = gCurveReads;
    const StdIDT sourceID = source->GetID();
    source->DeleteSelf();
    source->FilterData(nullptr);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(sourceID), nullptr);
    EXPECT_EQ(gCurveReads, readsBefore);
}

TEST_F(CalcColumnSources, AnAttributeChangeKeepsTheTextAndRecomputesOnlyAnalysisEquations)
{
    struct Case
    {
        const wchar_t* equation;
        int recomputed;
    };
    const Case cases[] = {{L"analysis(\"Speed\", 1, 0)", 1}, {L"\"Speed\"*2", 0}};
    for (const Case& c : cases)
    {
        GColumn* output = nullptr;
        GCalcColumnSource* source = AddCalculated(L"Out", c.equation, &output);
        const cppstring before = source->GetEquation();
        Listener listener;
        output->RegisterListener(listener.GetID());
        m_speed->SetUnits(L"m/s");
        EXPECT_EQ(source->Message(GMsg::kAttributesChanged, m_speed), 0);
        EXPECT_EQ(source->GetEquation(), before) << c.equation;
        EXPECT_EQ(listener.dataChanged, c.recomputed) << c.equation;
        GetSourceServer()->DeleteAllSources();
    }
}

TEST_F(CalcColumnSources, ADataSetsNewCalculatedColumnComputesAndFollowsItsInputs)
{
    GColumn* doubled = m_run->AddNewCalcColumn(L"Doubled", L"D", L"m/s", L"2*\"Speed\"");
    ASSERT_NE(doubled, nullptr);
    auto* source = dynamic_cast<GCalcColumnSource*>(GStdObject::GetStdObjectPtr(doubled->GetDataSourceID()));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetParent(), GetSourceServer());
    EXPECT_EQ(Values(doubled), (std::vector<double>{0, 20, 40, 60}));

    cppstring equation;
    bool editable = false;
    ASSERT_TRUE(GCalculationSources::GetEquation(source, &equation, &editable));
    EXPECT_EQ(equation, L"2*\"Speed\"");
    EXPECT_TRUE(editable);
    StdIDVector inputs;
    ASSERT_TRUE(GCalculationSources::GetDependentColumnIDs(source, &inputs));
    EXPECT_EQ(inputs, StdIDVector{m_speed->GetID()});
    long width = -1;
    ASSERT_TRUE(GCalculationSources::GetNumDependentPoints(source, &width));
    EXPECT_EQ(width, 1);

    m_speed->AddValueCell(100);
    m_speed->Message(GMsg::kDataChanged, nullptr);
    EXPECT_EQ(Values(doubled).back(), 200);
}
}  // namespace InCalcColumnSourceTest
