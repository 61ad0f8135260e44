// Expression trees built in code: their nodes, ownership and evaluation at x.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "Hooks.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeNode.h"
#include "text/GRealNumbers.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGTreeNodeTest
{
namespace
{
using GRealNumbers::kNaN;

GTreeNode* X() { return new GTreeNode(kNodeVariable, 0.0, "x"); }
GTreeNode* N(double value) { return GTreeNode::Constant(value, std::string()); }
GTreeNode* Coefficient(int index) { return new GTreeNode(static_cast<ENodeType>(kNodeFirstCoefficient + index), 0.0, "A"); }

// The value at x, starting from the given value.
double At(const GTreeNode::TreeOwner& tree, double x, double start = kNaN, const std::vector<double>& coefficients = {})
{
    double result = start;
    GTreeNode::EvaluateTreeAtX(tree.get(), x, coefficients, &result);
    return result;
}

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Counts the nodes deleted.
int g_deleted = 0;
class CountedNode : public GTreeNode
{
public:
    CountedNode() : GTreeNode(kNodeVariable, 0.0, "x") {}
    ~CountedNode() override { ++g_deleted; }
};

struct AngleUnitScope
{
    explicit AngleUnitScope(bool radians) : m_radians(GMathEngine::kbRadians) { GMathEngine::kbRadians = radians; }
    ~AngleUnitScope() { GMathEngine::kbRadians = m_radians; }
    bool m_radians;
};
}  // namespace

TEST(TreeNode, ANewNodeHasNoTypeValueTokenOrLinks)
{
    const GTreeNode node;
    EXPECT_EQ(node.GetNodeType(), GTreeNode::kUnsetNodeType);
    EXPECT_EQ(static_cast<int>(node.GetNodeType()), -1);
    EXPECT_EQ(node.GetValue(), 0.0);
    EXPECT_EQ(node.GetToken(), "");
    EXPECT_EQ(node.GetNumberOfChildren(), 0u);
    EXPECT_EQ(node.GetParent(), nullptr);
    EXPECT_EQ(node.GetLeftChild(), nullptr);
}

TEST(TreeNode, BuildersLinkTheirOperandsInOrder)
{
    GTreeNode* left = X();
    GTreeNode* right = N(2.0);
    GTreeNode::TreeOwner sum(GTreeNode::AddNodes(left, right));
    EXPECT_EQ(sum->GetNodeType(), kNodeAdd);
    EXPECT_EQ(sum->GetLeftChild(), left);
    EXPECT_EQ(sum->GetRightChild(), right);
    EXPECT_EQ(sum->GetChild(2), nullptr);
    EXPECT_EQ(left->GetParent(), sum.get());
    EXPECT_EQ(right->GetParent(), sum.get());
    EXPECT_TRUE(GTreeNode::IsConstant(right));
    EXPECT_FALSE(GTreeNode::IsConstant(left));

    GTreeNode::TreeOwner minus(GTreeNode::UnaryMinus(X()));
    EXPECT_EQ(minus->GetNodeType(), kNodeUnaryMinus);
    EXPECT_EQ(minus->GetRightChild(), nullptr);

    // A copy shares the operands and the parent; it owns nothing.
    const GTreeNode copy(sum.get());
    EXPECT_EQ(copy.GetNodeType(), kNodeAdd);
    EXPECT_EQ(copy.GetLeftChild(), left);
    EXPECT_EQ(copy.GetRightChild(), right);
    EXPECT_EQ(copy.GetParent(), nullptr);
    const GTreeNode leafCopy(*left);
    EXPECT_EQ(leafCopy.GetParent(), sum.get());
    EXPECT_EQ(leafCopy.GetToken(), "x");
}

TEST(TreeNode, CoefficientsAreTheTypes88To120)
{
    for (const int type : {87, 88, 104, 120, 121, 122})
    {
        const GTreeNode node(static_cast<ENodeType>(type), 0.0, "");
        EXPECT_EQ(GTreeNode::IsCoefficient(&node), type >= 88 && type <= 120) << type;
        EXPECT_EQ(GTreeNode::IsConstant(&node), type == 122) << type;
    }
}

TEST(TreeNode, AWholeTreeGoesWithItsLastOwner)
{
    g_deleted = 0;
    GTreeNode::DeleteTree(nullptr);
    {
        GTreeNode::SharedTree first =
            GTreeNode::MakeSharedTree(GTreeNode::MultiplyNodes(new CountedNode, GTreeNode::Parentheses(new CountedNode)));
        GTreeNode::SharedTree second = first;
        first.reset();
        EXPECT_EQ(g_deleted, 0);
        EXPECT_EQ(second->GetNodeType(), kNodeMultiply);
    }
    EXPECT_EQ(g_deleted, 2);
    {
        GTreeNode::TreeOwner owner(GTreeNode::Function1(kNodeSqrt, new CountedNode));
    }
    EXPECT_EQ(g_deleted, 3);
}

TEST(TreeNode, EvaluationAtX)
{
    using Build = std::function<GTreeNode*()>;
    const struct
    {
        const char* what;
        Build build;
        double x;
        double start;  // what the result held before
        double expected;
    } cases[] = {
        {"A*x + B at 2 with (3, 1)", [] { return GTreeNode::AddNodes(GTreeNode::MultiplyNodes(Coefficient(0), X()), Coefficient(1)); },
         2.0, kNaN, 7.0},
        {"1/x at 0 keeps the result", [] { return GTreeNode::DivideNodes(N(1), X()); }, 0.0, kNaN, kNaN},
        {"1/x at 0 keeps a preset number", [] { return GTreeNode::DivideNodes(N(1), X()); }, 0.0, 5.0, 5.0},
        {"1/x at NaN divides", [] { return GTreeNode::DivideNodes(N(1), X()); }, kNaN, 5.0, kNaN},
        {"x^(1/3) at -8 keeps the result", [] { return GTreeNode::NodeToPower(X(), GTreeNode::DivideNodes(N(1), N(3))); },
         -8.0, 5.0, 5.0},
        {"x^3 at -8", [] { return GTreeNode::NodeToPower(X(), N(3)); }, -8.0, kNaN, -512.0},
        {"0^-1 keeps the result", [] { return GTreeNode::NodeToPower(X(), N(-1)); }, 0.0, 5.0, 5.0},
        {"10^x is held within 1e99", [] { return GTreeNode::NodeToPower(N(10), X()); }, 200.0, kNaN, 1e99},
        {"ln x at 0 keeps the result", [] { return GTreeNode::Function1(kNodeLn, X()); }, 0.0, 5.0, 5.0},
        {"ln of NaN", [] { return GTreeNode::Function1(kNodeLn, X()); }, kNaN, 5.0, kNaN},
        {"log x at 1000", [] { return GTreeNode::Function1(kNodeLog, X()); }, 1000.0, kNaN, 3.0},
        {"exp x at 0", [] { return GTreeNode::Function1(kNodeExp, X()); }, 0.0, kNaN, 1.0},
        {"sqrt x at -1 keeps the result", [] { return GTreeNode::Function1(kNodeSqrt, X()); }, -1.0, 5.0, 5.0},
        {"sqrt x at 16", [] { return GTreeNode::Function1(kNodeSqrt, X()); }, 16.0, kNaN, 4.0},
        {"asin x at 2 keeps the result", [] { return GTreeNode::Function1(kNodeAsin, X()); }, 2.0, 5.0, 5.0},
        {"acos x at 1", [] { return GTreeNode::Function1(kNodeAcos, X()); }, 1.0, kNaN, 0.0},
        {"-(x + 1) at 2", [] { return GTreeNode::UnaryMinus(GTreeNode::Parentheses(GTreeNode::AddNodes(X(), N(1)))); },
         2.0, kNaN, -3.0},
        // A node that meets a domain error gives its parent no number.
        {"1/x + 1 at 0", [] { return GTreeNode::AddNodes(GTreeNode::DivideNodes(N(1), X()), N(1)); }, 0.0, 5.0, kNaN},
        {"(F - 32) * 5 / 9 at 212",
         [] { return GTreeNode::DivideNodes(GTreeNode::MultiplyNodes(GTreeNode::Parentheses(GTreeNode::SubtractNodes(X(), N(32))), N(5)), N(9)); },
         212.0, kNaN, 100.0},
        {"no tree keeps the result", [] { return static_cast<GTreeNode*>(nullptr); }, 1.0, 5.0, 5.0},
    };
    for (const auto& c : cases)
    {
        const GTreeNode::TreeOwner tree(c.build());
        EXPECT_TRUE(Same(At(tree, c.x, c.start, {3.0, 1.0}), c.expected)) << c.what << ": " << At(tree, c.x, c.start, {3.0, 1.0});
    }
}

TEST(TreeNode, AnglesFollowTheDocumentsUnit)
{
    const GTreeNode::TreeOwner sine(GTreeNode::Function1(kNodeSin, X()));
    const GTreeNode::TreeOwner arcTangent(GTreeNode::Function1(kNodeAtan, X()));
    {
        const AngleUnitScope degrees(false);
        EXPECT_NEAR(At(sine, 90.0), 1.0, 1e-12);
        EXPECT_NEAR(At(arcTangent, 1.0), 45.0, 1e-12);
    }
    const AngleUnitScope radians(true);
    EXPECT_NEAR(At(sine, std::acos(-1.0) / 2), 1.0, 1e-12);
    EXPECT_NEAR(At(arcTangent, 1.0), std::acos(-1.0) / 4, 1e-12);
    EXPECT_TRUE(std::isnan(At(sine, std::numeric_limits<double>::infinity(), 5.0)));
}

TEST(TreeNode, CollectionThreadsReadTheAngleUnitWhileTheMainThreadChangesIt)
{
    // Unit conversions on collection threads while the user switches the document's unit: each
    // value is the sine in one unit or the other, and under TSan the flag must not race.
    const GTreeNode::TreeOwner sine(GTreeNode::Function1(kNodeSin, X()));
    const AngleUnitScope restore(GMathEngine::kbRadians);
    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&] {
            while (!done.load())
            {
                const double value = At(sine, 30.0);
                if (!(value == std::sin(30.0) || std::fabs(value - 0.5) < 1e-12))
                    ++wrong;
            }
        });
    for (int i = 0; i < 20000; ++i)
        GMathEngine::kbRadians.store(i % 2 == 0, std::memory_order_relaxed);
    done = true;
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(TreeNode, NodesTheEvaluationAtXDoesNotKnowAreTracedAndLeaveTheResult)
{
    GraphoniTest::TraceCapture capture;
    const GTreeNode::TreeOwner column(new GTreeNode(kNodeColumn, 12.0, "!12"));
    EXPECT_EQ(At(column, 1.0, 5.0), 5.0);
    EXPECT_TRUE(capture.Contains(L"Bad Node in EvaluateTreeAtX"));
}

TEST(TreeNode, EvaluationOverAVectorAndInPlace)
{
    const GTreeNode::TreeOwner twice(GTreeNode::MultiplyNodes(X(), N(2)));
    std::vector<double> values{1.0, 2.0, 3.0};
    GTreeNode::EvaluateTreeAtVector(twice.get(), &values);
    EXPECT_EQ(values, (std::vector<double>{2.0, 4.0, 6.0}));

    const GTreeNode::TreeOwner inverse(GTreeNode::DivideNodes(N(1), X()));
    std::vector<double> withZero{4.0, 0.0};
    GTreeNode::EvaluateTreeAtVector(inverse.get(), &withZero);
    EXPECT_EQ(withZero, (std::vector<double>{0.25, 0.0})) << "a value without an image stays";
}
}  // namespace InGTreeNodeTest
