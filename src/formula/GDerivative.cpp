#include "formula/GDerivative.h"

namespace
{
GTreeNode* Number(double value) { return new GTreeNode(kNodeConstant, value, std::string()); }
GTreeNode* Copy(const GTreeNode* node) { return GTreeNode::RecursiveCopyNode(nullptr, node); }

GTreeNode* Make(ENodeType type, std::initializer_list<GTreeNode*> children)
{
    auto* node = new GTreeNode(type, 0.0, std::string());
    for (GTreeNode* child : children)
        node->AddChild(child);
    return node;
}

bool IsFirst(const GTreeNode* u) { return u->GetParent() && u->GetParent()->GetLeftChild() == u; }
GTreeNode* Other(const GTreeNode* u) { return u->GetParent()->GetOtherChild(u); }
}  // namespace

void GDerivative::BuildDerivativeList(GTreeNode* /*root*/, std::vector<GTreeNode*> nodes,
                                      std::vector<GTreeNode*>* derivatives)
{
    if (!derivatives)
        return;
    for (GTreeNode* node : nodes)
    {
        GTreeNode* derivative = Number(1.0);
        for (GTreeNode* c = node; c && c->GetParent(); c = c->GetParent())
            BuildDerivativeForNode(&derivative, c);
        derivatives->push_back(derivative);
    }
}

void GDerivative::BuildDerivativeForNode(GTreeNode** derivative, GTreeNode* u)
{
    if (!derivative || !u || !u->GetParent())
        return;
    const ENodeType parent = u->GetParent()->GetNodeType();
    switch (parent)
    {
    case kNodeAdd:
    case kNodeSubtract:
    case kNodeMultiply:
    case kNodeDivide: BuildArithmeticDerivative(parent, derivative, u); break;
    case kNodePower: BuildPowerDerivative(parent, derivative, u); break;
    case kNodeSin:
    case kNodeCos: BuildSinCosDerivative(parent, derivative, u); break;
    case kNodeTan: BuildTanDerivative(parent, derivative, u); break;
    case kNodeExp: BuildExponentialDerivative(parent, derivative, u); break;
    case kNodeLn:
    case kNodeLog: BuildLogarithmDerivative(parent, derivative, u); break;
    case kNodeAsin:
    case kNodeAcos:
    case kNodeAtan: BuildInvTrigometricDerivative(parent, derivative, u); break;
    case kNodeAtan2: BuildAtan2Derivative(parent, derivative, u); break;
    case kNodeSqrt: BuildSqrtDerivative(parent, derivative, u); break;
    case kNodeSinh:
    case kNodeCosh: BuildSinhCoshDerivative(parent, derivative, u); break;
    case kNodeTanh: BuildTanhDerivative(parent, derivative, u); break;
    case kNodeUnaryMinus: BuildUnaryMinusDerivative(parent, derivative, u); break;
    default: break;  // parentheses pass D on; other functions have no rule
    }
}

void GDerivative::BuildArithmeticDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u)
{
    GTreeNode*& d = *derivative;
    switch (parent)
    {
    case kNodeAdd: break;
    case kNodeSubtract:
        if (!IsFirst(u))
            d = GTreeNode::MultiplyNodes(Number(-1.0), d);
        break;
    case kNodeMultiply: d = GTreeNode::MultiplyNodes(d, Copy(Other(u))); break;
    case kNodeDivide:
        if (IsFirst(u))
            d = GTreeNode::DivideNodes(d, Copy(Other(u)));
        else
            d = GTreeNode::MultiplyNodes(GTreeNode::MultiplyNodes(Number(-1.0), d),
                                         GTreeNode::DivideNodes(Copy(Other(u)), GTreeNode::NodeToPower(Copy(u), Number(2.0))));
        break;
    default: break;
    }
}

void GDerivative::BuildPowerDerivative(ENodeType /*parent*/, GTreeNode** derivative, GTreeNode* u)
{
    GTreeNode*& d = *derivative;
    const GTreeNode* v = Other(u);
    if (IsFirst(u))
        d = GTreeNode::MultiplyNodes(
            d, GTreeNode::MultiplyNodes(
                   Copy(v), GTreeNode::NodeToPower(Copy(u), GTreeNode::SubtractNodes(Copy(v), Number(1.0)))));
    else
        d = GTreeNode::MultiplyNodes(
            d, GTreeNode::MultiplyNodes(
                   Make(kNodeLn, {Copy(v)}),
                   Make(kNodeExp, {GTreeNode::MultiplyNodes(Copy(u), Make(kNodeLn, {Copy(v)}))})));
}

void GDerivative::BuildSinCosDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u)
{
    GTreeNode*& d = *derivative;
    if (parent == kNodeSin)
        d = GTreeNode::MultiplyNodes(d, Make(kNodeCos, {Copy(u)}));
    else
        d = GTreeNode::MultiplyNodes(d, GTreeNode::MultiplyNodes(Number(-1.0), Make(kNodeSin, {Copy(u)})));
}

void GDerivative::BuildTanDerivative(ENodeType /*parent*/, GTreeNode** derivative, GTreeNode* u)
{
    *derivative = GTreeNode::DivideNodes(
        *derivative, GTreeNode::MultiplyNodes(Make(kNodeCos, {Copy(u)}), Make(kNodeCos, {Copy(u)})));
}

void GDerivative::BuildExponentialDerivative(ENodeType /*parent*/, GTreeNode** derivative, GTreeNode* u)
{
    *derivative = GTreeNode::MultiplyNodes(*derivative, Make(kNodeExp, {Copy(u)}));
}

void GDerivative::BuildLogarithmDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u)
{
    if (parent == kNodeLog)
        *derivative = GTreeNode::DivideNodes(*derivative,
                                             GTreeNode::MultiplyNodes(Copy(u), Make(kNodeLn, {Number(10.0)})));
    else
        *derivative = GTreeNode::DivideNodes(*derivative, Copy(u));
}

void GDerivative::BuildInvTrigometricDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u)
{
    GTreeNode* square = GTreeNode::SquareNode(Copy(u));
    GTreeNode* factor = nullptr;
    if (parent == kNodeAtan)
        factor = GTreeNode::OneDividedByNode(Make(kNodeAdd, {Number(1.0), square}));
    else
    {
        factor = GTreeNode::OneDividedByNode(GTreeNode::PowerNode(Make(kNodeSubtract, {Number(1.0), square}), 0.5F));
        if (parent == kNodeAcos)
            factor = GTreeNode::MultiplyNodeByMinusOne(factor);
    }
    *derivative = GTreeNode::MultiplyNodes(*derivative, factor);
}

void GDerivative::BuildAtan2Derivative(ENodeType /*parent*/, GTreeNode** derivative, GTreeNode* u)
{
    // atan2(y; x): the first argument is y, the second x.
    const GTreeNode* v = Other(u);
    const bool isY = IsFirst(u);
    GTreeNode* y = isY ? Copy(u) : Copy(v);
    GTreeNode* x = isY ? Copy(v) : Copy(u);
    GTreeNode* sum = Make(kNodeAdd, {GTreeNode::SquareNode(x), GTreeNode::SquareNode(y)});
    GTreeNode* numerator = isY ? Copy(v) : GTreeNode::MultiplyNodeByMinusOne(Copy(v));
    *derivative = GTreeNode::MultiplyNodes(*derivative, GTreeNode::DivideNodes(numerator, sum));
}

void GDerivative::BuildSqrtDerivative(ENodeType /*parent*/, GTreeNode** derivative, GTreeNode* u)
{
    *derivative = GTreeNode::MultiplyNodes(GTreeNode::MultiplyNodes(Number(0.5), *derivative),
                                           GTreeNode::NodeToPower(Copy(u), Number(-0.5)));
}

void GDerivative::BuildSinhCoshDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u)
{
    *derivative = GTreeNode::MultiplyNodes(*derivative, Make(parent == kNodeSinh ? kNodeCosh : kNodeSinh, {Copy(u)}));
}

void GDerivative::BuildTanhDerivative(ENodeType /*parent*/, GTreeNode** derivative, GTreeNode* u)
{
    *derivative = GTreeNode::DivideNodes(
        *derivative, GTreeNode::MultiplyNodes(Make(kNodeCosh, {Copy(u)}), Make(kNodeCosh, {Copy(u)})));
}

void GDerivative::BuildUnaryMinusDerivative(ENodeType /*parent*/, GTreeNode** derivative, GTreeNode* /*u*/)
{
    auto* negation = new GTreeNode();
    negation->SetNodeType(kNodeUnaryMinus);
    negation->AddChild(*derivative);
    *derivative = negation;
}
