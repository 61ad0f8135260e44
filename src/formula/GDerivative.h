#pragma once

#include <vector>

#include "formula/GTreeNode.h"

// Symbolic partial derivatives of an expression tree with respect to its nodes, by the chain
// rule from the node up to the root. The results are new trees that share no node with the
// source; the caller deletes each with GTreeNode::DeleteTree. Nothing is simplified.
class GDerivative
{
public:
    GDerivative() = delete;

    // Appends, for each listed node in order, the derivative of the whole tree with respect to
    // it. The root is not consulted: each walk ends at the top of the listed node's tree.
    static void BuildDerivativeList(GTreeNode* root, std::vector<GTreeNode*> nodes, std::vector<GTreeNode*>* derivatives);
    // One step: D times the derivative of u's parent with respect to u.
    static void BuildDerivativeForNode(GTreeNode** derivative, GTreeNode* u);

    static void BuildArithmeticDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u);
    static void BuildPowerDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u);
    static void BuildSinCosDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u);
    static void BuildTanDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u);
    static void BuildExponentialDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u);
    // The natural logarithm, and the base-10 one: D / (u ln 10).
    static void BuildLogarithmDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u);
    static void BuildInvTrigometricDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u);
    // atan2(y, x): y / (x^2 + y^2) towards x's partner y, and -y / (x^2 + y^2) towards x.
    static void BuildAtan2Derivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u);
    static void BuildSqrtDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u);
    static void BuildSinhCoshDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u);
    static void BuildTanhDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u);
    static void BuildUnaryMinusDerivative(ENodeType parent, GTreeNode** derivative, GTreeNode* u);
};
