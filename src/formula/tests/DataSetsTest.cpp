// Functions across data sets: analysis over the same-named columns of a data world with its row
// ranges, refused and repaired arguments, dataSets, and ElectrophoresisInterpolate through the
// graphs' curve-fit hook, which must never see posted messages delivered inside an evaluation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "DataWorldScene.h"
#include "FormulaHooks.h"
#include "FormulaTestKit.h"
#include "MessageHooks.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataSetsTest
{
namespace
{
using FormulaTest::Col;

using GRealNumbers::kNaN;

// Not the kit's: a column the user adds (name made unique, colour chosen), which formulas then find.
GColumn* AddColumn(GDataSet* dataSet, const cppstring& name, const std::vector<double>& values)
{
    GColumn* column = dataSet->AddNewColumn(name);
    for (double v : values)
        column->AddValueCell(v);
    return column;
}

void ExpectValues(const GTreeValue& value, const std::vector<double>& expected, const std::string& what)
{
    ASSERT_FALSE(value.IsReal()) << what;
    ASSERT_EQ(value.m_vfVector.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(value.m_vfVector[i])) << what << " entry " << i;
        else
            EXPECT_EQ(value.m_vfVector[i], expected[i]) << what << " entry " << i;
    }
}

// The finished message of a template, ordinal and function name.
std::string Message(const wchar_t* templateKey, const char* ordinal, const char* name)
{
    std::string text = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(templateKey));
    text.replace(text.find("^N"), 2, ordinal);
    text.replace(text.find("^W"), 2, name);
    return text;
}

GTreeValue Evaluate(const std::string& equation, const std::vector<ColumnIDValue>& columns = {})
{
    const GTreeNode::TreeOwner tree = FormulaTest::Parse(equation);
    EXPECT_NE(tree, nullptr) << equation;
    GTreeValue result;
    GTreeNode::EvaluateTree(tree.get(), columns, &result);
    return result;
}

std::string Reference(const GColumn* column) { return "!" + std::to_string(column->GetID()) + "."; }

// Three data sets holding "Pos": 3 rows, 5 rows and none; a column "pos" differs in case only.
class AnalysisWorld : public testing::Test
{
protected:
    AnalysisWorld()
    {
        GDataSet* run1 = GraphoniTest::AddDataSet(&m_world, L"Run 1");
        GDataSet* run2 = GraphoniTest::AddDataSet(&m_world, L"Run 2");
        GDataSet* run3 = GraphoniTest::AddDataSet(&m_world, L"Run 3");
        m_first = AddColumn(run1, L"Pos", {1, 2, 3});
        AddColumn(run1, L"Other", {7});
        m_second = AddColumn(run2, L"Pos", {10, 20, 30, 40, 50});
        AddColumn(run2, L"pos", {99, 99});
        AddColumn(run3, L"Pos", {});
    }

    GDataWorld m_world{nullptr};
    GColumn* m_first = nullptr;
    GColumn* m_second = nullptr;
};
}  // namespace

TEST_F(AnalysisWorld, RowRangesOverEverySameNamedColumn)
{
    struct Case
    {
        double first, last;
        std::vector<double> expected;
        const char* what;
    };
    const Case cases[] = {
        {1, 0, {1, 2, 3, 10, 20, 30, 40, 50}, "to the end: every row of each, none of the empty one"},
        {1, -3, {1, 2, 3, 10, 20, 30, 40, 50}, "a negative last row runs to the end too"},
        {2, 4, {2, 3, kNaN, 20, 30, 40, kNaN, kNaN, kNaN}, "each column gives rows 2 to 4"},
        {4, 2, {2, 3, 20, 30, 40}, "rows swapped"},
        {1.9, 3.2, {1, 2, 3, 10, 20, 30, kNaN, kNaN, kNaN}, "fractions are cut off"},
        {5, 0, {50}, "a first row beyond a column's end: nothing from it"},
        {5, 6, {kNaN, kNaN, 50, kNaN, kNaN, kNaN}, "rows beyond the end asked for: empty rows"},
        {1, kNaN, {1, 10, kNaN}, "a last row that is no number is row 1"},
        {0, 2, {1, 2, 10, 20, kNaN, kNaN}, "a first row of 0 is row 1"},
        {-1e300, 2, {1, 2, 10, 20, kNaN, kNaN}, "a hugely negative first row is row 1"},
        {kNaN, 2, {1, 2, 10, 20, kNaN, kNaN}, "a first row that is no number is row 1"},
    };
    for (const Case& c : cases)
    {
        GTreeNode::ClearError();
        const GTreeValue result = GMathEngine::tv_analysis(m_second->GetID(), GTreeValue(c.first), GTreeValue(c.last));
        ExpectValues(result, c.expected, c.what);
        EXPECT_TRUE(GTreeNode::GetError().empty()) << c.what;
        // The same through an equation, from either same-named column.
        const std::string equation =
            "analysis(" + Reference(m_first) + ", " + std::to_string(c.first) + ", " + std::to_string(c.last) + ")";
        if (std::isfinite(c.first) && std::isfinite(c.last) && std::fabs(c.first) < 1e6)
            ExpectValues(Evaluate(equation), c.expected, equation);
    }
}

TEST_F(AnalysisWorld, CellsWithoutANumberReadAsEmpty)
{
    GDataSet* run4 = GraphoniTest::AddDataSet(&m_world, L"Run 4");
    GColumn* mass = AddColumn(run4, L"Mass", {1});
    mass->AddEmptyCells(1);
    mass->AddTextCell(L"abc");
    mass->AddValueCell(4);
    mass->AddValueCell(5);
    mass->StrikeThroughOrRestoreCells(3, 3, true, false);
    ExpectValues(GMathEngine::tv_analysis(mass->GetID(), GTreeValue(1.0), GTreeValue(0.0)), {1, kNaN, kNaN, kNaN, 5},
                 "empty, text and struck-out cells");
}

TEST_F(AnalysisWorld, UnusableArgumentsAreReportedAndGiveZero)
{
    GDataSet* run1 = m_world.GetDataSet(L"Run 1");
    struct Case
    {
        std::uint64_t id;
        GTreeValue first, last;
        const wchar_t* templateKey;
        const char* ordinal;
        const char* what;
    };
    const Case cases[] = {
        {0, 1.0, 0.0, L"IDSX_BAD_COLUMN_NAME", "first", "no object"},
        {run1->GetID(), 1.0, 0.0, L"IDSX_BAD_COLUMN_NAME", "first", "a data set, not a column"},
        {0, Col({1}), Col({1}), L"IDSX_BAD_COLUMN_NAME", "first", "the column is checked first"},
        {m_first->GetID(), Col({1}), Col({1}), L"IDSX_ARGUMENT_SHOULD_BE_POSITIVE_INTEGER", "second",
         "a column as first row"},
        {m_first->GetID(), 1.0, Col({1}), L"IDSX_ARGUMENT_CANNOT_BE_NEGATIVE", "third", "a column as last row"},
        {m_first->GetID(), 1.0, 1e8, L"IDSX_ARGUMENT_OUT_OF_RANGE", "third", "a last row beyond any column"},
        {m_first->GetID(), 1.0, std::numeric_limits<double>::infinity(), L"IDSX_ARGUMENT_OUT_OF_RANGE", "third",
         "an infinite last row"},
    };
    for (const Case& c : cases)
    {
        GTreeNode::ClearError();
        const GTreeValue result = GMathEngine::tv_analysis(c.id, c.first, c.last);
        EXPECT_TRUE(result.IsReal()) << c.what;
        EXPECT_EQ(result.m_fReal, 0.0) << c.what;
        EXPECT_TRUE(result.m_vfVector.empty()) << c.what;
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), Message(c.templateKey, c.ordinal, "analysis")) << c.what;
    }
    // A number where the column belongs, in an equation.
    GTreeNode::ClearError();
    EXPECT_TRUE(Evaluate("analysis(3, 1, 0)").IsReal());
    EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), Message(L"IDSX_BAD_COLUMN_NAME", "first", "analysis"));
    GTreeNode::ClearError();
}

TEST_F(AnalysisWorld, DataSetsNamesTheHoldersOfTheName)
{
    const GTreeValue holders = GMathEngine::tv_dataSets(m_second->GetID());
    EXPECT_FALSE(holders.IsReal());
    EXPECT_TRUE(holders.IsStringVector());
    EXPECT_TRUE(holders.m_vfVector.empty());
    EXPECT_EQ(holders.m_vsStringVector, (std::vector<cppstring>{L"Run 1", L"Run 2", L"Run 3"}));
    const GTreeValue own = Evaluate("dataSets(" + Reference(m_world.GetDataSet(L"Run 1")->GetColumn(L"Other")) + ")");
    EXPECT_EQ(own.m_vsStringVector, (std::vector<cppstring>{L"Run 1"}));
    const GTreeValue lower = GMathEngine::tv_dataSets(m_world.GetDataSet(L"Run 2")->GetColumn(L"pos")->GetID());
    EXPECT_EQ(lower.m_vsStringVector, (std::vector<cppstring>{L"Run 2"}));

    GTreeNode::ClearError();
    const GTreeValue bad = GMathEngine::tv_dataSets(0);
    EXPECT_TRUE(bad.IsReal());
    EXPECT_EQ(bad.m_fReal, 0.0);
    EXPECT_FALSE(bad.IsStringVector());
    EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), Message(L"IDSX_BAD_COLUMN_NAME", "first", "dataSets"));
    GTreeNode::ClearError();
}

namespace
{
// A standard curve of trace 6 against base 5: 2x + 1; of trace 8 against base 5, a model that
// holds a fit error. The pending messages are counted at each call.
std::size_t g_pendingAtCall = 0;
int g_calls = 0;

bool StandardCurves(std::uint64_t base, std::uint64_t trace, const std::vector<double>& at, std::vector<double>* values)
{
    ++g_calls;
    g_pendingAtCall = GMessenger::GetPendingMessages().size();
    if (base != 5 || (trace != 6 && trace != 8))
        return false;
    for (double x : at)
        values->push_back(trace == 6 ? 2 * x + 1 : kNaN);
    return true;
}
}  // namespace

TEST(ElectrophoresisInterpolate, ReadsTheStandardCurveOfItsTraceAndBase)
{
    // Without the graphs no curve exists.
    GTreeNode::ClearError();
    ExpectValues(GMathEngine::tv_ElectrophoresisInterpolate(5, 6, Col({1, 2})), {}, "no curve fits");
    EXPECT_TRUE(GTreeNode::GetError().empty());

    const GraphoniTest::StandardCurveQueryScope curves(&StandardCurves);
    ExpectValues(GMathEngine::tv_ElectrophoresisInterpolate(5, 6, Col({1, 2.5, kNaN})), {3, 6, kNaN}, "the curve");
    ExpectValues(GMathEngine::tv_ElectrophoresisInterpolate(5, 8, Col({1, 2})), {kNaN, kNaN}, "a fit error");
    ExpectValues(GMathEngine::tv_ElectrophoresisInterpolate(6, 5, Col({1, 2})), {}, "no curve of that pair");
    ExpectValues(Evaluate("ElectrophoresisInterpolate(!5., !6., !7.)", {{7, {0, 10}}}), {1, 21}, "in an equation");
    EXPECT_TRUE(GTreeNode::GetError().empty());

    // A single real as the values: reported, and the real 0.
    const GTreeValue real = GMathEngine::tv_ElectrophoresisInterpolate(5, 6, GTreeValue(2.0));
    EXPECT_TRUE(real.IsReal());
    EXPECT_EQ(real.m_fReal, 0.0);
    EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()),
              Message(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", "third", "ElectrophoresisInterpolate"));
    GTreeNode::ClearError();
}

TEST(ElectrophoresisInterpolate, PostedMessagesWaitForTheTreesOwner)
{
    // A handler run in the middle of an evaluation could change or delete the tree being
    // evaluated: the evaluation leaves posted messages queued, and its owner learns from the tree
    // that it must deliver them first.
    const GraphoniTest::MessageDeliveryScope delivering(true);
    const GraphoniTest::StandardCurveQueryScope curves(&StandardCurves);
    GMessenger::DeleteAllPendingMessages();
    GMessenger::PostAsyncMessage(0, GMsg::kDataChanged, __FILE__, __func__, __LINE__);
    g_calls = 0;
    ExpectValues(Evaluate("1+ElectrophoresisInterpolate(!5., !6., !7.)", {{7, {1}}}), {4}, "the curve");
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_pendingAtCall, 1U);
    EXPECT_EQ(GMessenger::GetPendingMessages().size(), 1U);
    GMessenger::DeleteAllPendingMessages();

    struct Case
    {
        const char* equation;
        bool needs;
    };
    const Case cases[] = {
        {"ElectrophoresisInterpolate(!5., !6., !7.)", true},
        {"derivative(1+ElectrophoresisInterpolate(!5., !6., !7.), !7.)", true},
        {"analysis(!5., 1, 0)", false},
        {"sin(!7.)*2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GMathEngine::TreeNeedsPostedMessagesFirst(FormulaTest::Parse(c.equation).get()), c.needs)
            << c.equation;
    EXPECT_FALSE(GMathEngine::TreeNeedsPostedMessagesFirst(nullptr));
}
}  // namespace InDataSetsTest
