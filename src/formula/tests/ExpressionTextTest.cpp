// Trees written back as equation text, in the stored English form and the user's form.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BasePreferences.h"
#include "CommaLocale.h"
#include "FormulaHooks.h"
#include "FormulaTestKit.h"
#include "Hooks.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "formula/GParser.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InExpressionTextTest
{
using FormulaTest::English;
using FormulaTest::Localized;
using FormulaTest::Narrow;
using FormulaTest::Parse;

namespace
{
std::string NodeText(const GTreeNode& node, bool english = true, bool offset = false, bool symbolic = false,
                     double offsetValue = 0.0)
{
    return Narrow(node.GetNodeTypeAsString(english, offset, symbolic, offsetValue));
}

std::vector<SMathConstant> g_constants;
GraphoniTest::FormulaDocumentQueriesScope InstallConstants(std::vector<SMathConstant> constants)
{
    g_constants = std::move(constants);
    SFormulaDocumentQueries queries;
    queries.mathConstants = [] { return g_constants; };
    return GraphoniTest::FormulaDocumentQueriesScope(queries);
}
}  // namespace

TEST(ExpressionText, ParsedEquationsAreWrittenBackAsTyped)
{
    const char* equations[] = {
        "x+2",
        "-(a+b)*c",
        "sin(x)^2+cos(x)^2",
        "max2(1, -2)/x",
        "rate(x, 2, 3, 4, 5, 6, 7)",
        "A*exp(-B*x)+C",
        "2.5E+20-1E-05",
        "0.1*0.333333333333",
    };
    for (const char* equation : equations)
    {
        const GTreeNode::TreeOwner tree = Parse(equation);
        ASSERT_NE(tree, nullptr) << equation;
        EXPECT_EQ(English(tree.get()), equation);
        EXPECT_EQ(Localized(tree.get()), equation);
    }
}

TEST(ExpressionText, NumbersTakeTheUsersDecimalCharacterOnlyInTheLocalizedForm)
{
    const GTreeNode::TreeOwner third(GTreeNode::Constant(1.0 / 3.0, std::string()));
    EXPECT_EQ(NodeText(*third), "0.333333333333");
    const GTreeNode::TreeOwner nan(GTreeNode::Constant(std::numeric_limits<double>::quiet_NaN(), std::string()));
    EXPECT_EQ(NodeText(*nan), Narrow(QLBResourceStrings::StringValueForKey(L"IDSX_NOT_A_NUMBER")));

    GraphoniTest::BasePreferencesScope preferences(GraphoniTest::CommaLocale());
    const GTreeNode::TreeOwner half(GTreeNode::Constant(2.5, std::string()));
    EXPECT_EQ(NodeText(*half, false), "2,5");
    EXPECT_EQ(NodeText(*half, true), "2.5");
}

TEST(ExpressionText, TheVariableWithATimeOffset)
{
    const GTreeNode t(kNodeVariable, 0.0, "t");
    EXPECT_EQ(NodeText(t), "t");
    EXPECT_EQ(NodeText(t, true, true, false, 2.5), "(t-2.5)");
    EXPECT_EQ(NodeText(t, true, true, false, 1234567.0), "(t-1.23457e+06)");
    EXPECT_EQ(NodeText(t, true, true, true, 2.5),
              "(t-t" + Narrow(QLBResourceStrings::StringValueForKey(L"IDSX_TIME_OFFSET_T0")) + ")");
}

TEST(ExpressionText, ConstantsAndColumnsByName)
{
    SMathConstant g;
    g.name = L"g";
    SMathConstant d;
    d.name = L"d1";
    SMathConstant k;
    k.name = L"k";
    const auto scope = InstallConstants({g, d, k});
    GraphoniTest::TraceCapture traces;
    EXPECT_EQ(NodeText(GTreeNode(kNodeConstant, 1.0, "z2")), "k");
    EXPECT_EQ(NodeText(GTreeNode(kNodeConstant, 1.0, "z3")), "");
    EXPECT_FALSE(traces.Contains(L"Bad constant"));
    EXPECT_EQ(NodeText(GTreeNode(kNodeConstant, 1.0, "z")), "");
    EXPECT_EQ(NodeText(GTreeNode(kNodeConstant, 1.0, "q3")), "");
    EXPECT_EQ(traces.CountContaining(L"Bad constant in GetNodeTypeAsString: "), 2);

    GDataSet dataSet(nullptr);
    dataSet.SetName(L"Run 1");
    // The data set does not own its columns here: no data world deletes them.
    const auto column = std::make_unique<GColumn>(&dataSet);
    column->SetName(L"Time", false);
    const std::string id = std::to_string(column->GetID());
    EXPECT_EQ(NodeText(GTreeNode(kNodeColumn, 0.0, "@" + id)), Narrow(L"\"" + column->GetFullName() + L"\""));
    EXPECT_EQ(NodeText(GTreeNode(kNodeColumn, 0.0, "!" + id)), "\"Time\"");
    EXPECT_EQ(NodeText(GTreeNode(kNodeColumn, 0.0, "!")), "");
    EXPECT_EQ(NodeText(GTreeNode(kNodeColumn, 0.0, "!" + std::to_string(dataSet.GetID()))), "");
}

TEST(ExpressionText, NodesWithoutTextAndTheWritersJoins)
{
    GraphoniTest::TraceCapture traces;
    for (int type : {int{kNodeParentheses}, int{kNodeUnaryMinus}, 128, -5})
        EXPECT_EQ(NodeText(GTreeNode(static_cast<ENodeType>(type), 0.0, std::string())), "") << type;
    EXPECT_EQ(traces.CountContaining(L"Bad Node in GetNodeTypeAsString"), 4);
    for (int type = kNodeAdd; type <= kNodePower; ++type)
    {
        const GTreeNode node(static_cast<ENodeType>(type), 0.0, std::string());
        EXPECT_EQ(NodeText(node, false, true, true), NodeText(node, true, false, false));
    }

    // No parentheses of the writer's own: a product over a sum built without them.
    GTreeNode::TreeOwner product(GTreeNode::MultiplyNodes(
        GTreeNode::AddNodes(GTreeNode::Constant(1, ""), GTreeNode::Constant(2, "")), GTreeNode::Constant(3, "")));
    EXPECT_EQ(English(product.get()), "1+2*3");
    GTreeNode::TreeOwner bare(new GTreeNode(kNodeSin, 0.0, std::string()));
    EXPECT_EQ(English(bare.get()), "sin()");
    cppstring twice;
    GTreeNode::MakeExpressionString(product.get(), &twice, true, false, true, 0.0);
    GTreeNode::MakeExpressionString(product.get(), &twice, true, false, true, 0.0);
    GTreeNode::MakeExpressionString(nullptr, &twice, true, false, true, 0.0);
    EXPECT_EQ(Narrow(twice), "1+2*31+2*3");
}

TEST(ExpressionText, TTestIsWrittenUnderItsStoredNameInBothForms)
{
    const GTreeNode::TreeOwner tree = Parse("TTest(1, 2, 3, 4)");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(English(tree.get()), "TTest(1, 2, 3, 4)");
    EXPECT_EQ(Localized(tree.get()), "TTest(1, 2, 3, 4)");
    // And read back.
    EXPECT_EQ(FormulaTest::Shape(Parse(English(tree.get())).get()), "f86(1,2,3,4)");
}
}  // namespace InExpressionTextTest
