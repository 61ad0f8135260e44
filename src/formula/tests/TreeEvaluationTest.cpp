// Tree values and their arithmetic; trees evaluated over columns and at x; searches for nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "FormulaTestKit.h"
#include "Hooks.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTreeEvaluationTest
{
using FormulaTest::Parse;

namespace
{
using FormulaTest::Same;

using GRealNumbers::kNaN;

GTreeValue Vector(std::vector<double> values, std::uint64_t id = 0)
{
    GTreeValue value;
    value.SetValue(values);
    value.SetID(id);
    return value;
}

GTreeValue Texts(std::vector<cppstring> texts)
{
    GTreeValue value;
    value.m_bIsReal = false;
    value.m_bIsStringVector = true;
    value.m_vsStringVector = std::move(texts);
    return value;
}

GTreeValue Evaluate(const std::string& equation, const std::vector<ColumnIDValue>& columns = {})
{
    const GTreeNode::TreeOwner tree = Parse(equation);
    EXPECT_NE(tree, nullptr) << equation;
    GTreeValue result;
    GTreeNode::EvaluateTree(tree.get(), columns, &result);
    return result;
}

double At(const std::string& equation, double x, double start = kNaN, const std::vector<double>& coefficients = {})
{
    const GTreeNode::TreeOwner tree = Parse(equation);
    EXPECT_NE(tree, nullptr) << equation;
    double result = start;
    GTreeNode::EvaluateTreeAtX(tree.get(), x, coefficients, &result);
    return result;
}
}  // namespace

TEST(TreeValues, ArithmeticOverRealsAndVectors)
{
    struct Case
    {
        GTreeValue result;
        bool real;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {GTreeValue(6) / GTreeValue(0), true, {kNaN}},
        {GTreeValue(6) / GTreeValue(kNaN), true, {kNaN}},
        {GTreeValue(0) / GTreeValue(-0.0), true, {kNaN}},
        {GTreeValue(2) * GTreeValue(3), true, {6}},
        {Vector({1, 2, 3}, 17) - GTreeValue(1), false, {0, 1, 2}},
        {Vector({1, 2, 3}) * Vector({2, 2}), false, {2, 4}},
        {GTreeValue(10) / Vector({2, 0, -5}), false, {5, kNaN, -2}},
        {Vector({1, 2}) / GTreeValue(0), false, {kNaN, kNaN}},
        {GTreeValue(1) + Vector({}), false, {}},
        {Texts({L"a"}) + GTreeValue(1), false, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        EXPECT_EQ(c.result.IsReal(), c.real) << i;
        EXPECT_EQ(c.result.m_nID, 0U) << i;
        if (c.real)
            EXPECT_TRUE(Same({c.result.m_fReal}, c.expected)) << i;
        else
            EXPECT_TRUE(Same(c.result.m_vfVector, c.expected)) << i;
    }
    const GTreeValue quotient = GTreeValue(6) / GTreeValue(0);
    EXPECT_FALSE(std::signbit(quotient.m_fReal));

    const GTreeValue joined = Texts({L"a", L"b", L"c"}) + Texts({L"x"});
    EXPECT_TRUE(joined.IsStringVector());
    EXPECT_EQ(joined.m_vsStringVector, (std::vector<cppstring>{L"ax", L"b", L"c"}));

    GTreeValue value = Vector({1, 2});
    value.SetValue(3.5);
    EXPECT_TRUE(value.IsReal());
    EXPECT_EQ(value.m_fReal, 3.5);
    EXPECT_EQ(value.m_vfVector.size(), 2U);
    EXPECT_TRUE(GTreeValue().IsReal());
    EXPECT_EQ(GTreeValue().m_fReal, 0.0);
}

TEST(TreeEvaluation, OverColumns)
{
    const std::vector<ColumnIDValue> columns = {{5, {1, 2, 3, 4, 5}}, {7, {10, 20, 30}}};
    EXPECT_EQ(Evaluate("2+3").m_fReal, 5.0);
    const GTreeValue column = Evaluate("!5.", columns);
    EXPECT_FALSE(column.IsReal());
    EXPECT_EQ(column.m_nID, 5U);
    EXPECT_EQ(column.m_vfVector, (std::vector<double>{1, 2, 3, 4, 5}));
    const GTreeValue plusOne = Evaluate("!5.+1", columns);
    EXPECT_EQ(plusOne.m_nID, 0U);
    EXPECT_EQ(plusOne.m_vfVector, (std::vector<double>{2, 3, 4, 5, 6}));
    EXPECT_EQ(Evaluate("!5.*!7.", columns).m_vfVector, (std::vector<double>{10, 40, 90}));
    EXPECT_EQ(Evaluate("-!7.", columns).m_vfVector, (std::vector<double>{-10, -20, -30}));
    EXPECT_EQ(Evaluate("-(2)").m_fReal, -2.0);
    EXPECT_EQ(Evaluate("!9.", columns).m_vfVector, (std::vector<double>{}));
    EXPECT_EQ(Evaluate("max2(!5., 3)", columns).m_vfVector, (std::vector<double>{3, 3, 3, 4, 5}));
    EXPECT_EQ(Evaluate("sqrt(!5.-2)", columns).m_vfVector.size(), 5U);
    EXPECT_TRUE(std::isnan(Evaluate("sqrt(!5.-2)", columns).m_vfVector[0]));
    EXPECT_EQ(Evaluate("TTest(1, 2, 3, 4)").m_fReal, 0.0);

    GraphoniTest::TraceCapture traces;
    const GTreeValue coefficient = Evaluate("A+1");
    EXPECT_EQ(coefficient.m_fReal, 1.0);  // the coefficient's operand stays the real 0
    EXPECT_TRUE(traces.Contains(L"Bad Node in EvaluateTree"));
}

TEST(CalculationFunctions, EntryByEntry)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* equation;
        std::vector<double> expected;  // one entry: a real
    };
    const Case cases[] = {
        {"sqrt(-1)", {kNaN}},
        {"exp(1000)", {inf}},
        {"ln(0)", {kNaN}},
        {"log(0)", {kNaN}},
        {"round(2.5)", {3}},
        {"round(-2.5)", {-2}},
        {"round(-0.5)", {0}},
        {"integer(2.7)", {2}},
        {"integer(-2.7)", {-2}},
        {"modulo(-7, 3)", {2}},
        {"modulo(7, -3)", {-2}},
        {"modulo(7, 0)", {kNaN}},
        {"2^-1", {0.5}},
        {"(-8)^(1/3)", {kNaN}},
        {"atan2(1, 0)", {std::acos(0.0)}},
        {"sqrt(!1.)", {2, kNaN, kNaN}},
        {"atan2(!2., !3.)", {std::atan(1.0), kNaN}},
        {"atan2(0, !3.)", {0, kNaN}},
        {"and(!4., !5.)", {1, 0, 0, kNaN, kNaN}},
        {"xor(!4., !5.)", {0, 1, 1, kNaN, kNaN}},
        {"not(!4.)", {0, 0, 1, kNaN}},
        {"min2(!1., !2.)", {1, kNaN}},
        {"max2(!1., 0)", {4, kNaN, 0}},
    };
    const std::vector<ColumnIDValue> columns = {
        {1, {4, kNaN, -1}}, {2, {1, 5}}, {3, {1, 0}}, {4, {1, 1, 0, 2}}, {5, {1, 0, 1, 1, 0}}};
    for (const Case& c : cases)
    {
        const GTreeValue value = Evaluate(c.equation, columns);
        if (c.expected.size() == 1 && value.IsReal())
            EXPECT_TRUE(Same({value.m_fReal}, c.expected)) << c.equation << " = " << value.m_fReal;
        else
            EXPECT_TRUE(Same(value.m_vfVector, c.expected)) << c.equation;
        EXPECT_EQ(value.m_nID, 0U) << c.equation;
    }
    // A real where a column belongs: the user's message, and evaluation goes on.
    GTreeNode::ClearError();
    EXPECT_TRUE(std::isnan(Evaluate("min2(1, !1.)", columns).m_fReal));
    std::string expected = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN"));
    expected.replace(expected.find("^N"), 2, "first");
    expected.replace(expected.find("^W"), 2, "min2");
    EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), expected);
    EXPECT_EQ(Evaluate("and(!4., 1)", columns).m_fReal, 0.0);
    GTreeNode::ClearError();
}

TEST(TreeEvaluation, LongColumnsGiveWhatEachNodeGivesAlone)
{
    // Columns longer than a block of rows, of unequal lengths, holding zeros, negatives, NaN and
    // infinities. An equation of operators and entry-by-entry functions is computed by blocks of
    // rows; in parentheses, node by node. Both must agree entry for entry.
    std::vector<ColumnIDValue> columns = {{1, {}}, {2, {}}};
    for (int row = 0; row < 1500; ++row)
        columns[0].m_vfValues.push_back(row % 7 == 0 ? 0.0 : (row % 5) - 2.5 + row / 100.0);
    for (int row = 0; row < 1300; ++row)
        columns[1].m_vfValues.push_back(row % 11 == 0 ? kNaN : row % 13 == 0 ? 0.0 : row % 17 == 0 ? -1e308 * 10 : row / 7.0 - 20);
    const char* const equations[] = {
        "2.5*!1.+!2./3-1",
        "!1./!2.",
        "-(!1.)*sin(!2.)",
        "sqrt(!1.)+ln(!2.)^2",
        "modulo(!1., 3)+abs(!2.)-integer(!1.)",
        "(1+2)*!1.",
        "!2.^!1.+exp(log(!1.))",
        "arcsin(!1./100)+cosh(!2./50)*round(!1.)",
        "!1./0-!2./(2-2)",
        "3/!1.-2^!2.+(10-!1.)",
    };
    for (const char* equation : equations)
    {
        const GTreeValue byBlocks = Evaluate(equation, columns);
        const GTreeValue byNodes = Evaluate("(" + std::string(equation) + ")", columns);
        EXPECT_FALSE(byBlocks.IsReal()) << equation;
        EXPECT_TRUE(Same(byBlocks.m_vfVector, byNodes.m_vfVector)) << equation;
        EXPECT_EQ(byBlocks.m_nID, 0U) << equation;
    }
    EXPECT_EQ(Evaluate("!1.+!2.", columns).m_vfVector.size(), 1300U);
    EXPECT_EQ(Evaluate("2*!1.", columns).m_vfVector.size(), 1500U);
    const GTreeValue quotient = Evaluate("1/!1.", columns);
    EXPECT_TRUE(std::isnan(quotient.m_vfVector[0]) && std::isnan(quotient.m_vfVector[1400]));
    EXPECT_EQ(quotient.m_vfVector[1], 1 / columns[0].m_vfValues[1]);
    // Nested deeper than blocks go: node by node, the same numbers.
    std::string nested = "!1.";
    for (int level = 0; level < 100; ++level)
        nested = "1+(" + nested + ")";
    const GTreeValue deep = Evaluate(nested, columns);
    ASSERT_EQ(deep.m_vfVector.size(), 1500U);
    EXPECT_NEAR(deep.m_vfVector[1], columns[0].m_vfValues[1] + 100, 1e-9);
    // A column the evaluation was not given: nothing to compute by blocks.
    EXPECT_TRUE(Evaluate("!1.+!9.", columns).m_vfVector.empty());
}

TEST(TreeEvaluation, AtX)
{
    EXPECT_EQ(At("A*x+B", 2, kNaN, {3, 1}), 7.0);
    EXPECT_TRUE(std::isnan(At("1/x", 0)));
    EXPECT_EQ(At("1/x", 0, 42.0), 42.0);
    EXPECT_EQ(At("x^(1/3)", -8, 42.0), 42.0);
    EXPECT_EQ(At("x^3", -8), -512.0);
    EXPECT_EQ(At("ln(x)", 0, 42.0), 42.0);
    EXPECT_TRUE(std::isnan(At("ln(x)", kNaN, 42.0)));
    // A domain error below the root leaves that operand without a number, which the nodes above
    // carry on: the result is no number, not a value made from a made-up operand.
    EXPECT_TRUE(std::isnan(At("sqrt(x)+1", -1, 42.0)));
    EXPECT_TRUE(std::isnan(At("2*ln(x)", -1, 42.0)));
    // Parentheses and a minus sign fail with what they wrap.
    EXPECT_EQ(At("-(1/x)", 0, 42.0), 42.0);
    EXPECT_TRUE(std::isnan(At("2*-(1/x)", 0, 42.0)));
    EXPECT_EQ(At("-(x)", 3, 42.0), -3.0);

    const GTreeNode::TreeOwner doubled = Parse("x*2");
    std::vector<double> values = {1, 2, 3};
    GTreeNode::EvaluateTreeAtVector(doubled.get(), &values);
    EXPECT_EQ(values, (std::vector<double>{2, 4, 6}));
}

TEST(TreeSearches, FindNodesInPreOrder)
{
    const GTreeNode::TreeOwner tree = Parse("!1.+sin(!2.)*A+B+A");
    GTreeNode* found = nullptr;
    GTreeNode::GetNodeOfType(kNodeColumn, tree.get(), &found);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetValue(), 2.0);
    std::vector<GTreeNode*> columns;
    GTreeNode::GetMultiNodesOfType(kNodeColumn, tree.get(), &columns);
    ASSERT_EQ(columns.size(), 2U);
    EXPECT_EQ(columns[0]->GetValue(), 1.0);
    std::vector<GTreeNode*> coefficients = {nullptr};
    GTreeNode::GetCoefficientVector(tree.get(), &coefficients);
    ASSERT_EQ(coefficients.size(), 2U);
    EXPECT_EQ(coefficients[0]->GetNodeType(), kNodeFirstCoefficient);
    EXPECT_EQ(coefficients[1]->GetToken(), "B");
    const GTreeNode::TreeOwner analysis = Parse("analysis(!1., 1, 2)+dataSets(!3.)");
    std::vector<GTreeNode*> nodes;
    GTreeNode::GetAnalysisNodes(analysis.get(), &nodes);
    ASSERT_EQ(nodes.size(), 2U);
    EXPECT_EQ(nodes[1]->GetNodeType(), kNodeDataSets);
}
}  // namespace InTreeEvaluationTest
