// What the leaves of a tree name: coefficients, document constants, columns; the checks on them
// and the rows an output row depends on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DataWorldScene.h"
#include "FormulaHooks.h"
#include "FormulaTestKit.h"
#include "Hooks.h"
#include "core/SStdIDPair.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTreeLeavesTest
{
using FormulaTest::English;
using FormulaTest::Parse;
using FormulaTest::Shape;

namespace
{
std::vector<SMathConstant> g_constants;
unsigned g_smoothing = 1;
unsigned g_derivative = 1;

SFormulaDocumentQueries Document()
{
    SFormulaDocumentQueries queries;
    queries.mathConstants = [] { return g_constants; };
    queries.mathConstantIndex = [](const cppstring& name) -> long {
        for (std::size_t i = g_constants.size(); i-- > 0;)
            if (g_constants[i].name == name)
                return static_cast<long>(i);
        return -1;
    };
    queries.numSmoothingPoints = [] { return g_smoothing; };
    queries.numDerivativePoints = [] { return g_derivative; };
    return queries;
}

SMathConstant Named(const wchar_t* name, double value)
{
    SMathConstant constant;
    constant.name = name;
    constant.value = value;
    return constant;
}
}  // namespace

TEST(TreeLeaves, CoefficientNamesOnceInOrder)
{
    const GTreeNode::TreeOwner tree = Parse("A*x+B*sin(A*x)");
    std::vector<cppstring> names = {L"Z"};
    GTreeNode::GetCoefficientNames(tree.get(), &names);
    EXPECT_EQ(names, (std::vector<cppstring>{L"Z", L"A", L"B"}));
    GTreeNode::GetCoefficientNames(tree.get(), &names);
    EXPECT_EQ(names.size(), 3U);
}

TEST(TreeLeaves, ACoefficientBecomesADocumentConstant)
{
    g_constants = {Named(L"g", 9.8), Named(L"m", 2.0)};
    GraphoniTest::FormulaDocumentQueriesScope document(Document());
    const GTreeNode::TreeOwner tree = Parse("m*x+B*m+C");
    GTreeNode::ChangeCoeficientToConstant(tree.get(), g_constants[1]);
    EXPECT_EQ(Shape(tree.get()), "Add(Add(Mul(z1=2,x:var),Mul(B:88,z1=2)),C:89)");
    const GTreeNode::TreeOwner other = Parse("q*x+B");
    GTreeNode::ChangeCoeficientToConstant(other.get(), g_constants[1]);
    EXPECT_EQ(Shape(other.get()), "Add(Mul(q:88,x:var),B:89)");
}

TEST(TreeLeaves, ConstantReferencesAreRenumberedAndNamed)
{
    g_constants = {Named(L"a", 1), Named(L"b", 2)};
    GraphoniTest::FormulaDocumentQueriesScope document(Document());
    const GTreeNode::TreeOwner tree = Parse("z0+z1+2");
    GTreeNode* fifth = GTreeNode::Constant(5, "z5");
    tree->AddChild(fifth);  // a reference the map does not know, hung on for the walk
    const std::map<unsigned long, unsigned long> swap = {{0, 1}, {1, 0}};
    GraphoniTest::TraceCapture traces;
    GTreeNode::ChangeConstantIndex(tree.get(), &swap);
    EXPECT_EQ(Shape(tree.get()), "Add(Add(z1=1,z0=2),2,z5=5)");
    EXPECT_EQ(traces.CountContaining(L"Bad Constant!"), 1);

    const GTreeNode::TreeOwner names = Parse("z1*z1+z0");
    names->GetLeftChild()->AddChild(GTreeNode::Constant(0, "z7"));
    std::vector<cppstring> found;
    GTreeNode::GetMathConstantNames(names.get(), {L"a", L"b"}, &found);
    EXPECT_EQ(found, (std::vector<cppstring>{L"b", L"", L"a"}));
}

TEST(TreeLeaves, RemappedColumnReferencesKeepTheirPrefixAndRewriteTheirDigits)
{
    const GTreeNode::TreeOwner tree = Parse("@12.+!12.*!3.+analysis(@12., 1, 2)");
    GTreeNode::ChangeOldIDToNewID(tree.get(), SStdIDPair(12, 345));
    EXPECT_EQ(Shape(tree.get()), "Add(Add(col345,Mul(col345,col3)),f41(col345,1,2))");
    std::vector<GTreeNode*> columns;
    GTreeNode::GetMultiNodesOfType(kNodeColumn, tree.get(), &columns);
    std::vector<std::string> tokens;
    for (GTreeNode* column : columns)
        tokens.push_back(column->GetToken());
    EXPECT_EQ(tokens, (std::vector<std::string>{"@345.", "!345.", "!3.", "@345."}));
    GTreeNode::ChangeOldIDToNewID(tree.get(), SStdIDPair(99, 1));
    EXPECT_EQ(Shape(tree.get()), "Add(Add(col345,Mul(col345,col3)),f41(col345,1,2))");

    std::vector<std::uint64_t> ids;
    GTreeNode::GetColumnIDs(tree.get(), &ids);
    // The analysis call's column names no column here: one 0, then its own ID again.
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{345, 345, 3, 0, 345}));
}

TEST(TreeLeaves, AnAnalysisCallReadsTheSameNamedColumnOfEveryDataSet)
{
    GDataWorld world(nullptr);
    GDataSet* run1 = GraphoniTest::AddDataSet(&world, L"Run 1", {L"Time", L"Position"});
    GDataSet* run2 = GraphoniTest::AddDataSet(&world, L"Run 2", {L"Time"});
    const std::uint64_t time1 = run1->GetColumn(L"Time")->GetID();
    const std::uint64_t time2 = run2->GetColumn(L"Time")->GetID();
    const std::uint64_t position = run1->GetColumn(L"Position")->GetID();
    const std::string equation = "analysis(@" + std::to_string(time2) + "., 1, !" + std::to_string(position) + ".)";
    std::vector<std::uint64_t> ids;
    GTreeNode::GetColumnIDs(Parse(equation).get(), &ids);
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{time1, time2, time2, position}));
}

TEST(TreeLeaves, Checks)
{
    const GTreeNode::TreeOwner tree = Parse("sin(abs(x))+floor(Alpha)");
    cppstring name = L"none";
    GTreeNode::CheckForNonDifferentialFunction(tree.get(), &name);
    EXPECT_EQ(name, L"floor");
    name = L"none";
    GTreeNode::CheckForNonDifferentialFunction(Parse("sin(x)^2").get(), &name);
    EXPECT_EQ(name, L"none");
    bool exists = false;
    GTreeNode::CheckForVariableExistance(tree.get(), &exists);
    EXPECT_TRUE(exists);
    exists = false;
    GTreeNode::CheckForCoeffientExistanceByName(tree.get(), "ALPHA", &exists);
    EXPECT_TRUE(exists);
    exists = false;
    GTreeNode::CheckForCoeffientExistanceByName(tree.get(), "Alph", &exists);
    EXPECT_FALSE(exists);
    bool analysis = false;
    GTreeNode::IsContainsAnalysisNodes(tree.get(), &analysis);
    EXPECT_FALSE(analysis);
    GTreeNode::IsContainsAnalysisNodes(Parse("1+dataSets(!2.)").get(), &analysis);
    EXPECT_TRUE(analysis);
}

TEST(TreeLeaves, RowsAnOutputRowDependsOn)
{
    GraphoniTest::FormulaDocumentQueriesScope document(Document());
    struct Case
    {
        unsigned derivative;
        unsigned smoothing;
        const char* equation;
        unsigned width;
    };
    const Case cases[] = {
        {5, 5, "derivative(!1., !2.)", 5},
        {5, 5, "smoothAve(derivative(!1., !2.))", 9},
        {5, 5, "sin(!1.)", 1},
        {5, 5, "!1.", 1},
        {5, 5, "derivativeTimeShift(!1., !2.)", 3},
        {5, 5, "!1.+sum(!2.)", 0},
        {4, 5, "derivative(!1., !2.)", 5},
    };
    for (const Case& c : cases)
    {
        g_derivative = c.derivative;
        g_smoothing = c.smoothing;
        unsigned width = 77;
        GTreeNode::GetNumTreeDependentPoints(Parse(c.equation).get(), &width);
        EXPECT_EQ(width, c.width) << c.equation;
    }
    unsigned width = 77;
    GTreeNode::GetNumTreeDependentPoints(nullptr, &width);
    EXPECT_EQ(width, 1U);
}

// Row by row: each value row from the same row of the columns, so that the rows from any k on
// can be computed from the columns' rows from k on. Width 1 alone does not say that: a filter
// or a gate scan reads one row per value yet carries what came before.
TEST(TreeLeaves, RowByRowTreesReadOnlyTheOutputRowsOwnRow)
{
    GraphoniTest::FormulaDocumentQueriesScope document(Document());
    const std::pair<const char*, bool> cases[] = {
        {"!1.*2+1", true},
        {"-(sqrt(!1.)^2-!2./3)", true},
        {"!1.", true},
        {"7*2", false},  // no column: one number
        {"!1.+sum(!2.)", false},
        {"smoothAve(!1.)", false},
        {"delta(!1.)", false},
        {"lowPassFilter(!1., !2., 0.5, 10)", false},
        {"BlockedToUnblocked(!1., !2., !2.)", false},
    };
    for (const auto& [equation, rowByRow] : cases)
        EXPECT_EQ(GTreeNode::IsRowByRow(Parse(equation).get()), rowByRow) << equation;
    EXPECT_FALSE(GTreeNode::IsRowByRow(nullptr));
}
}  // namespace InTreeLeavesTest
