// Which columns a calculated column reads: equations placed in a data set, the inputs a source
// listens to, circular references, dependencies within the data set and dependent points.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CalcColumnScene.h"
#include "formula/GParser.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InCalcColumnInputsTest
{
namespace
{
using CalcColumnInputs = CalcColumnTest::Scene;

std::size_t CountOf(const StdIDVector& ids, StdIDT id) { return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), id)); }
}  // namespace

TEST_F(CalcColumnInputs, EquationsNameTheColumnsOfTheDataSetTheyStandIn)
{
    GDataSet* other = m_scene.World()->AddNewDataSet(L"Run 2");
    GColumn* otherTime = other->AddNewColumn(L"Time");
    EXPECT_EQ(GCalcColumnSource::GetIDsFromEquation(L"\"Time\"*2+\"Speed\"", m_run->GetID()),
              (StdIDVector{m_time->GetID(), m_speed->GetID()}));
    EXPECT_EQ(GCalcColumnSource::GetIDsFromEquation(L"\"Time\"*2", other->GetID()), StdIDVector{otherTime->GetID()});
    EXPECT_EQ(GCalcColumnSource::GetIDsFromEquation(L"\"Run 1|Speed\"+\"Time\"", other->GetID()),
              (StdIDVector{m_speed->GetID(), otherTime->GetID()}));

    EXPECT_TRUE(GCalcColumnSource::GetIDsFromEquation(L"(\"Time\"))*2", m_run->GetID()).empty());
    EXPECT_TRUE(GParser::IsError()) << "the parser's error is left for the caller";
    EXPECT_TRUE(GCalcColumnSource::GetAnalysisInputIDs(L"(\"Time\"))*2", m_run->GetID()).empty());

    // Only what the analysis and data-sets calls read; every column of the name comes along.
    const StdIDVector analysed = GCalcColumnSource::GetAnalysisInputIDs(L"\"Speed\"+analysis(\"Time\", 0, 1)", m_run->GetID());
    EXPECT_EQ(CountOf(analysed, m_speed->GetID()), 0u);
    EXPECT_GE(CountOf(analysed, m_time->GetID()), 1u);
    EXPECT_GE(CountOf(analysed, otherTime->GetID()), 1u);
}

TEST_F(CalcColumnInputs, AnalysisCallsListenToEveryColumnOfTheName)
{
    GDataSet* second = m_scene.World()->AddNewDataSet(L"Run 2");
    GDataSet* third = m_scene.World()->AddNewDataSet(L"Run 3");
    GColumn* x1 = m_run->AddNewColumn(L"X");
    GColumn* x2 = second->AddNewColumn(L"X");
    GColumn* x3 = third->AddNewColumn(L"X");
    for (GColumn* x : {x1, x2, x3})
        x->AddValueCell(1.0);

    GCalcColumnSource* unbuilt = AddCalculated(L"Unbuilt", L"\"Time\"*2", nullptr, nullptr, false);
    EXPECT_TRUE(unbuilt->GetInputIDs().empty()) << "no tree, no inputs";
    EXPECT_EQ(unbuilt->GetNumDependentPoints(), 1u);

    GColumn* output = nullptr;
    GCalcColumnSource* source = AddCalculated(L"Across", L"analysis(\"X\", 0, 0)+\"Time\"", &output);
    const StdIDVector inputs = source->GetInputIDs();
    for (GColumn* x : {x1, x2, x3})
        EXPECT_GE(CountOf(inputs, x->GetID()), 2u) << "the call's names and the listening list both";
    EXPECT_EQ(CountOf(inputs, m_time->GetID()), 1u);

    // A change in another data set's X recomputes the column.
    CalcColumnTest::Announcements heard;
    heard.ListenTo(output);
    x3->SetCellValue(0, 2.0);
    x3->Broadcast(GMsg::kDataChanged, x3);
    EXPECT_FALSE(heard.heard.empty());
}

TEST_F(CalcColumnInputs, CircularReferencesNameTheFirstInputThatComesBack)
{
    GColumn* c = nullptr;
    GColumn* b = nullptr;
    GColumn* d = nullptr;
    AddCalculated(L"C", L"\"Time\"*2", &c);
    AddCalculated(L"B", L"\"C\"+1", &b);
    AddCalculated(L"D", L"\"B\"+\"Speed\"", &d);
    struct SCase
    {
        const char* what;
        StdIDT column;
        StdIDVector inputs;
        StdIDT circular;
    };
    const SCase cases[] = {
        {"no inputs", c->GetID(), {}, 0},
        {"itself", c->GetID(), {c->GetID()}, c->GetID()},
        {"a measured column, then one computed from C", c->GetID(), {m_speed->GetID(), b->GetID()}, b->GetID()},
        {"the first met wins", c->GetID(), {b->GetID(), c->GetID()}, b->GetID()},
        {"further back", c->GetID(), {d->GetID()}, d->GetID()},
        {"no object", c->GetID(), {987654321, m_time->GetID()}, 0},
        {"downstream is no circle", d->GetID(), {c->GetID(), b->GetID()}, 0},
    };
    for (const SCase& one : cases)
        EXPECT_EQ(GCalcColumnSource::IsCircular(one.column, one.inputs), one.circular) << one.what;
}

TEST_F(CalcColumnInputs, DependentPointsAreTheWidestNeedAlongTheChain)
{
    m_document.SetNumSmoothingPoints(5);
    m_document.SetNumDerivativePoints(3);
    GColumn* slope = nullptr;
    GColumn* total = nullptr;
    GCalcColumnSource* slopeSource = AddCalculated(L"Slope", L"derivative(\"Speed\", \"Time\")", &slope);
    GCalcColumnSource* totalSource = AddCalculated(L"Total", L"sum(\"Speed\")", &total);
    GCalcColumnSource* smoothSlope = AddCalculated(L"SmoothSlope", L"smoothAve(\"Slope\")");
    GCalcColumnSource* slopeOfSmooth = AddCalculated(L"Outer", L"derivative(\"SmoothSlope\", \"Time\")");
    GCalcColumnSource* overTotal = AddCalculated(L"OverTotal", L"smoothAve(\"Total\")");
    GCalcColumnSource* plain = AddCalculated(L"Plain", L"\"Slope\"*2");
    EXPECT_EQ(slopeSource->GetNumDependentPoints(), 3u);
    EXPECT_EQ(totalSource->GetNumDependentPoints(), 0u);
    EXPECT_EQ(smoothSlope->GetNumDependentPoints(), 5u) << "5 over 3: the larger";
    EXPECT_EQ(slopeOfSmooth->GetNumDependentPoints(), 5u);
    EXPECT_EQ(overTotal->GetNumDependentPoints(), 0u) << "over a whole-column input";
    EXPECT_EQ(plain->GetNumDependentPoints(), 3u);
    EXPECT_EQ(slope->GetNumDependentPoints(), 3) << "the column answers its source's number";
    EXPECT_EQ(total->GetNumDependentPoints(), 0);
}

TEST_F(CalcColumnInputs, RelativeDependenciesResolveInTheColumnsOwnDataSet)
{
    GDataSet* second = m_scene.World()->AddNewDataSet(L"Run 2");
    GColumn* secondTime = second->AddNewColumn(L"Time");
    GColumn* twice = nullptr;
    GCalcColumnSource* inRun1 = AddCalculated(L"Twice", L"\"Time\"*2", &twice);
    GCalcColumnSource* naming = AddCalculated(L"Shifted", L"\"Run 1|Time\"+\"Twice\"", nullptr, second);
    GCalcColumnSource* chained = AddCalculated(L"Chained", L"\"Twice\"+1");

    StdIDVector ids;
    naming->GetRelativeDependentIDs(&ids);
    EXPECT_EQ(ids, StdIDVector{secondTime->GetID()}) << "Run 2 has a Time but no Twice";
    naming->GetRelativeDependentIDs(&ids);
    EXPECT_EQ(ids, StdIDVector{secondTime->GetID()}) << "a second call adds nothing";

    ids.clear();
    chained->GetRelativeDependentIDs(&ids);
    EXPECT_EQ(ids, (StdIDVector{twice->GetID(), m_time->GetID()})) << "through the calculated column";
    StdIDVector preset{999};
    inRun1->GetRelativeDependentIDs(&preset);
    EXPECT_EQ(preset, (StdIDVector{999, m_time->GetID()})) << "the list is extended, never cleared";
}

TEST_F(CalcColumnInputs, DeletingAnObjectTheEquationDoesNotUseChangesNothing)
{
    GColumn* output = nullptr;
    GCalcColumnSource* source = AddCalculated(L"Twice", L"\"Time\"*2", &output);
    const StdIDT outputID = output->GetID();
    const StdIDT sourceID = source->GetID();
    source->DependentObjectDeleted(m_speed->GetID());
    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(m_scene.World()->GetColumn(outputID), output);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(sourceID), source);
}

TEST_F(CalcColumnInputs, ColumnsSharingInputsAreWalkedOnceEach)
{
    // Each column reads the two before it: walked path by path, 40 of them would take 2^40 steps.
    std::vector<GColumn*> lattice(40);
    std::vector<GCalcColumnSource*> sources(40);
    sources[0] = AddCalculated(L"L0", L"\"Time\"*1", &lattice[0]);
    sources[1] = AddCalculated(L"L1", L"\"L0\"+\"Time\"", &lattice[1]);
    for (std::size_t k = 2; k < lattice.size(); ++k)
    {
        const cppstring equation = L"\"L" + std::to_wstring(k - 1) + L"\"+\"L" + std::to_wstring(k - 2) + L"\"";
        sources[k] = AddCalculated(L"L" + std::to_wstring(k), equation, &lattice[k]);
    }
    GColumn* fresh = m_run->AddNewColumn(L"Fresh");
    EXPECT_EQ(GCalcColumnSource::IsCircular(fresh->GetID(), {lattice.back()->GetID()}), 0u);
    EXPECT_EQ(GCalcColumnSource::IsCircular(lattice[0]->GetID(), {lattice.back()->GetID()}), lattice.back()->GetID());
    EXPECT_EQ(sources.back()->GetNumDependentPoints(), 1u);
    EXPECT_TRUE(lattice.back()->IsDependentOn(m_time->GetID()));
    EXPECT_FALSE(lattice.back()->IsDependentOn(m_speed->GetID()));
    StdIDVector relative;
    sources.back()->GetRelativeDependentIDs(&relative);
    EXPECT_EQ(relative.size(), lattice.size()) << "every column before it and Time, each once";
}
}  // namespace InCalcColumnInputsTest
