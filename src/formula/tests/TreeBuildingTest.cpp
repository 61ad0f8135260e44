// Node kinds, the error text, the builders and their record of a parse's nodes, deep copies;
// equations in the user's number format.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BasePreferences.h"
#include "CommaLocale.h"
#include "DataWorldScene.h"
#include "FormulaHooks.h"
#include "FormulaTestKit.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTreeBuildingTest
{
using FormulaTest::Parse;
using FormulaTest::Shape;

namespace
{
GTreeNode* N(double value) { return GTreeNode::Constant(value, std::string()); }

bool Listed(const GTreeNode* node)
{
    return std::find(GParser::m_vpNode.begin(), GParser::m_vpNode.end(), node) != GParser::m_vpNode.end();
}
}  // namespace

TEST(TreeBuilding, KindsOfNodeByType)
{
    struct Case
    {
        int type;
        bool op;
        bool differentiable;
        bool other;
        bool coefficient;
    };
    const Case cases[] = {
        {0, true, false, false, false},   {4, true, false, false, false},   {5, false, true, false, false},
        {14, false, true, false, false},  {18, false, true, false, false},  {19, false, false, true, false},
        {86, false, false, true, false},  {87, false, false, true, false},  {88, false, false, false, true},
        {120, false, false, false, true}, {121, false, false, false, false}, {124, false, false, false, false},
        {125, false, false, false, false}, {126, false, false, true, false}, {127, false, false, true, false},
    };
    for (const Case& c : cases)
    {
        const GTreeNode node(static_cast<ENodeType>(c.type), 0.0, std::string());
        EXPECT_EQ(GTreeNode::IsOperator(&node), c.op) << c.type;
        EXPECT_EQ(GTreeNode::IsDifferentiableFunction(&node), c.differentiable) << c.type;
        EXPECT_EQ(GTreeNode::IsNonDifferentiableFunction(&node), c.other) << c.type;
        EXPECT_EQ(GTreeNode::IsFunction(&node), c.differentiable || c.other) << c.type;
        EXPECT_EQ(GTreeNode::IsCoefficient(&node), c.coefficient) << c.type;
        EXPECT_EQ(GTreeNode::IsConstant(&node), c.type == kNodeConstant) << c.type;
    }
    // 85 functions, each with its count of arguments; no function takes six.
    EXPECT_EQ(GTreeNode::GetFunctionsInLexingOrder().size(), 85U);
    for (ENodeType type : GTreeNode::GetFunctionsInLexingOrder())
        EXPECT_NE(GTreeNode::GetFunctionArgumentCount(type), 6) << type;
}

TEST(TreeBuilding, OneErrorTextForTheProgram)
{
    GTreeNode::SetError(L"first");
    GTreeNode::SetError(L"second");
    EXPECT_EQ(GTreeNode::GetError(), L"second");
    GTreeNode::ClearError();
    EXPECT_EQ(GTreeNode::GetError(), L"");
}

TEST(TreeBuilding, BuildersMakeTheirShapes)
{
    GTreeNode* a = N(1);
    GTreeNode* b = N(2);
    GTreeNode* c = N(3);
    const GTreeNode::TreeOwner three(GTreeNode::Function3(kNodeSubset, a, b, c));
    ASSERT_EQ(three->GetNumberOfChildren(), 3U);
    EXPECT_EQ(three->GetChild(2), c);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(three->GetChild(i)->GetParent(), three.get());
    EXPECT_EQ(three->GetChild(3), nullptr);
    EXPECT_EQ(three->GetOtherChild(a), b);

    EXPECT_EQ(Shape(GTreeNode::TreeOwner(GTreeNode::PowerNode(N(7), 0.5F)).get()), "Pow(7,0.5)");
    EXPECT_EQ(Shape(GTreeNode::TreeOwner(GTreeNode::SquareNode(N(7))).get()), "Pow(7,2)");
    EXPECT_EQ(Shape(GTreeNode::TreeOwner(GTreeNode::MultiplyNodeByMinusOne(N(7))).get()), "Mul(-1,7)");
    EXPECT_EQ(Shape(GTreeNode::TreeOwner(GTreeNode::OneDividedByNode(N(7))).get()), "Div(1,7)");
    const GTreeNode::TreeOwner column(GTreeNode::Column("@42."));
    EXPECT_EQ(column->GetValue(), 42.0);
    EXPECT_EQ(column->GetToken(), "@42.");
}

TEST(TreeBuilding, OnlyTheGrammarsBuildersRecordTheirNodes)
{
    ASSERT_NE(Parse("1"), nullptr);  // a parse starts the record anew
    const std::size_t before = GParser::m_vpNode.size();
    GTreeNode* u = new GTreeNode(kNodeVariable, 0.0, "x");
    const GTreeNode::TreeOwner fixed(GTreeNode::MultiplyNodeByMinusOne(GTreeNode::SquareNode(u)));
    const GTreeNode::TreeOwner copy(GTreeNode::RecursiveCopyNode(nullptr, fixed.get()));
    EXPECT_EQ(GParser::m_vpNode.size(), before);
    const GTreeNode::TreeOwner sum(GTreeNode::AddNodes(N(1), N(2)));
    EXPECT_TRUE(Listed(sum.get()));
    EXPECT_EQ(GParser::m_vpNode.size(), before + 3);
    ASSERT_NE(Parse("2"), nullptr);
    EXPECT_EQ(GParser::m_vpNode.size(), 1U);  // only the new parse's node
}

TEST(TreeBuilding, ADeepCopySharesNothing)
{
    GTreeNode::TreeOwner source = Parse("-(rate(1;2;3;4;5;6;x))");
    GTreeNode::TreeOwner copy(GTreeNode::RecursiveCopyNode(nullptr, source.get()));
    const std::string shape = Shape(source.get());
    EXPECT_EQ(Shape(copy.get()), shape);
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(copy->GetChild(0)->GetParent(), copy.get());
    source.reset();
    EXPECT_EQ(Shape(copy.get()), shape);
}

TEST(TreeBuilding, ConstantReferencesNeedTheDocumentsConstant)
{
    static std::vector<SMathConstant> constants;
    SFormulaDocumentQueries queries;
    queries.mathConstants = [] { return constants; };
    GraphoniTest::FormulaDocumentQueriesScope document(queries);
    constants.clear();
    EXPECT_EQ(Shape(GTreeNode::TreeOwner(GTreeNode::CoefficientOrConstant(kNodeFirstCoefficient, "z0")).get()),
              "z0:88");
    constants.resize(1);
    constants[0].value = 6.5;
    EXPECT_EQ(Shape(GTreeNode::TreeOwner(GTreeNode::CoefficientOrConstant(kNodeFirstCoefficient, "z0")).get()),
              "z0=6.5");
    EXPECT_EQ(Shape(GTreeNode::TreeOwner(GTreeNode::CoefficientOrConstant(kNodeVariable, "z")).get()), "z:var");
}

TEST(TreeBuilding, EquationsInTheUsersNumberFormat)
{
    GraphoniTest::BasePreferencesScope preferences(GraphoniTest::CommaLocale());
    // Names of existing columns keep their decimal characters.
    GDataWorld world(nullptr);
    GraphoniTest::AddDataSet(&world, L"Run 1", {L"a,1", L"a.1"});
    EXPECT_EQ(FormulaTest::Narrow(GMathEngine::TranslateEquationToEnglish(L"2,5*max2(1,5; \"a,1\")")),
              "2.5*max2(1.5; \"a,1\")");
    EXPECT_EQ(FormulaTest::Narrow(GMathEngine::TranslateEquationFromEnglish(L"2.5*\"a.1\"")), "2,5*\"a.1\"");
    GTreeValue value;
    GTreeNode::EvaluateTree(Parse("2,5*max2(1,5; 2)-2,5*2").get(), {}, &value);
    EXPECT_EQ(Shape(Parse("2,5*2").get()), "Mul(2.5,2)");
    EXPECT_EQ(Shape(Parse("max2(1; 2)").get()), "f37(1,2)");
    EXPECT_EQ(FormulaTest::Localized(Parse("2,5+x").get()), "2,5+x");
    EXPECT_EQ(FormulaTest::English(Parse("2,5+x").get()), "2.5+x");
}

TEST(TreeBuilding, TypedEquationsAreTidiedBeforeAFit)
{
    cppstring equation = L"max2(\"a\"\"b\"),1,   2...";
    GMathEngine::FixupEquationString(&equation, L"x");
    // A comma followed by blanks keeps them.
    EXPECT_EQ(FormulaTest::Narrow(equation), "max2(\"a\", \"b\"), 1,   2");
}
}  // namespace InTreeBuildingTest
