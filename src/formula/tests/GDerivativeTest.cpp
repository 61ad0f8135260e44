// Symbolic partial derivatives of expression trees: their shapes, their ownership, and their
// values against sympy's derivatives of the same equations.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "FormulaTestKit.h"
#include "OutsideTools.h"
#include "formula/GDerivative.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGDerivativeTest
{
using FormulaTest::Parse;
using FormulaTest::Shape;

namespace
{
// The derivatives with respect to the listed nodes, owned by the test.
std::vector<GTreeNode::TreeOwner> Derivatives(GTreeNode* root, const std::vector<GTreeNode*>& nodes)
{
    std::vector<GTreeNode*> built;
    GDerivative::BuildDerivativeList(root, nodes, &built);
    std::vector<GTreeNode::TreeOwner> owned;
    for (GTreeNode* tree : built)
        owned.emplace_back(tree);
    return owned;
}

std::string DerivativeShape(const std::string& equation, const std::string& name)
{
    const GTreeNode::TreeOwner tree = Parse(equation);
    std::vector<GTreeNode*> coefficients;
    GTreeNode::GetCoefficientVector(tree.get(), &coefficients);
    for (GTreeNode* coefficient : coefficients)
        if (coefficient->GetToken() == name)
            return Shape(Derivatives(tree.get(), {coefficient}).front().get());
    return "no such coefficient";
}
}  // namespace

TEST(Derivatives, FollowTheChainRuleWithoutSimplifying)
{
    struct Case
    {
        const char* equation;
        const char* coefficient;
        const char* shape;
    };
    const Case cases[] = {
        {"A", "A", "1"},
        {"A+B", "B", "1"},
        {"A-B", "B", "Mul(-1,1)"},
        {"A*!7.", "A", "Mul(1,col7)"},
        {"sin(A*!7.)", "A", "Mul(Mul(1,col7),f6(Mul(A:88,col7)))"},
        {"(A)", "A", "1"},
        {"!7.^A", "A", "Mul(1,Mul(f9(col7),f8(Mul(A:88,f9(col7)))))"},
        {"A^2", "A", "Mul(1,Mul(2,Pow(A:88,Sub(2,1))))"},
        {"-A", "A", "Neg(1)"},
        {"log(A)", "A", "Div(1,Mul(A:88,f9(10)))"},
        {"atan2(A, x)", "A", "Mul(1,Div(x:var,Add(Pow(x:var,2),Pow(A:88,2))))"},
        {"atan2(x, A)", "A", "Mul(1,Div(Mul(-1,x:var),Add(Pow(A:88,2),Pow(x:var,2))))"},
        {"abs(A)", "A", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DerivativeShape(c.equation, c.coefficient), c.shape) << c.equation;
}

TEST(Derivatives, EveryListedOccurrenceGetsItsOwnTreeSharingNothing)
{
    GTreeNode::TreeOwner tree = Parse("A*x+A");
    std::vector<GTreeNode*> occurrences;
    GTreeNode::GetMultiNodesOfType(kNodeFirstCoefficient, tree.get(), &occurrences);
    ASSERT_EQ(occurrences.size(), 2U);
    std::vector<GTreeNode::TreeOwner> derivatives = Derivatives(tree.get(), occurrences);
    ASSERT_EQ(derivatives.size(), 2U);
    EXPECT_EQ(Shape(derivatives[0].get()), "Mul(1,x:var)");
    EXPECT_EQ(Shape(derivatives[1].get()), "1");
    EXPECT_EQ(Shape(Derivatives(tree.get(), {tree.get()}).front().get()), "1");

    // Deleting the source leaves the results whole, and the other way round.
    const GTreeNode::TreeOwner sine = Parse("sin(A*x)");
    std::vector<GTreeNode*> coefficient;
    GTreeNode::GetCoefficientVector(sine.get(), &coefficient);
    std::vector<GTreeNode::TreeOwner> result = Derivatives(sine.get(), coefficient);
    tree.reset();
    const std::string before = Shape(sine.get());
    result.clear();
    EXPECT_EQ(Shape(sine.get()), before);
    GTreeNode::TreeOwner copy(GTreeNode::RecursiveCopyNode(nullptr, sine.get()));
    std::vector<GTreeNode*> copied;
    GTreeNode::GetCoefficientVector(copy.get(), &copied);
    result = Derivatives(copy.get(), copied);
    copy.reset();
    EXPECT_EQ(Shape(result.front().get()), "Mul(Mul(1,x:var),f6(Mul(A:88,x:var)))");
}

// Each equation names each coefficient once; every derivative is evaluated at a point and
// compared with sympy's.
TEST(Derivatives, AgreeWithSympy)
{
    const char* equations[] = {
        "log(A*x)",
        "log(A*x+B)",
        "atan2(A*x, B+x)",
        "atan2(x, A)",
        "atan2(A, B)",
        "A*sin(B*x)+C",
        "exp(A*x)/B",
        "B/(A+x)",
        "sqrt(A+x)",
        "x^A",
        "A^x",
        "arcsin(A*x)",
        "arccos(A*x)",
        "arctan(A/x)",
        "tan(A*x)",
        "tanh(A*x)",
        "cosh(A)*sinh(B*x)",
        "-A*x-ln(B)",
        "(A-x)^2",
    };
    const double x = 0.7;
    std::ostringstream input;
    input.precision(17);
    std::vector<double> ours;
    for (const char* equation : equations)
    {
        const GTreeNode::TreeOwner tree = Parse(equation);
        ASSERT_NE(tree, nullptr) << equation;
        std::vector<GTreeNode*> coefficients;
        GTreeNode::GetCoefficientVector(tree.get(), &coefficients);
        const std::vector<GTreeNode::TreeOwner> derivatives = Derivatives(tree.get(), coefficients);
        // Coefficient i is the i-th name met; A, B and C stand for 0.45, 1.3 and 0.8.
        std::vector<cppstring> names;
        GTreeNode::GetCoefficientNames(tree.get(), &names);
        std::vector<double> values;
        for (const cppstring& name : names)
            values.push_back(name == L"A" ? 0.45 : name == L"B" ? 1.3 : 0.8);
        for (std::size_t i = 0; i < coefficients.size(); ++i)
        {
            double value = std::nan("");
            GTreeNode::EvaluateTreeAtX(derivatives[i].get(), x, values, &value);
            ours.push_back(value);
            input << FormulaTest::English(tree.get()) << "|" << coefficients[i]->GetToken() << "\n";
        }
    }
    const std::string script = R"(
import sys
import sympy
from sympy.parsing.sympy_parser import parse_expr
x, A, B, C = sympy.symbols('x A B C')
names = {'x': x, 'A': A, 'B': B, 'C': C, 'ln': sympy.log, 'log': lambda u: sympy.log(u, 10),
         'arcsin': sympy.asin, 'arccos': sympy.acos, 'arctan': sympy.atan, 'atan2': sympy.atan2,
         'sin': sympy.sin, 'cos': sympy.cos, 'tan': sympy.tan, 'exp': sympy.exp, 'sqrt': sympy.sqrt,
         'sinh': sympy.sinh, 'cosh': sympy.cosh, 'tanh': sympy.tanh}
point = {x: sympy.Rational(7, 10), A: sympy.Rational(45, 100), B: sympy.Rational(13, 10), C: sympy.Rational(8, 10)}
for line in open(sys.argv[1]).read().splitlines():
    equation, name = line.split('|')
    expression = parse_expr(equation.replace('^', '**'), local_dict=names)
    print(repr(float(sympy.diff(expression, names[name]).subs(point).evalf(30))))
)";
    const std::string judged = GraphoniTest::RunPython(script, input.str());
    std::istringstream lines(judged);
    std::vector<double> theirs;
    for (double value = 0; lines >> value;)
        theirs.push_back(value);
    ASSERT_EQ(theirs.size(), ours.size()) << judged;
    std::istringstream asked(input.str());
    for (std::size_t i = 0; i < ours.size(); ++i)
    {
        std::string line;
        std::getline(asked, line);
        EXPECT_NEAR(ours[i], theirs[i], 1e-9 * std::max(1.0, std::fabs(theirs[i]))) << line;
    }
}
}  // namespace InGDerivativeTest
