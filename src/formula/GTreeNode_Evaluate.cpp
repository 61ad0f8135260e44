#include <vector>

#include "core/GUtils.h"
#include "formula/GMathEngine.h"
#include "formula/GParser.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"

// Evaluation over whole columns, and the searches for nodes.

void GTreeNode::EvaluateTree(const GTreeNode* root, const std::vector<ColumnIDValue>& columns, GTreeValue* result)
{
    if (!GSTD_ASSERT(result != nullptr))
        return;
    GTreeValue working = *result;
    RecursiveEvaluateTree(root, columns, &working);
    *result = working;
}

void GTreeNode::RecursiveEvaluateTree(const GTreeNode* node, const std::vector<ColumnIDValue>& columns,
                                      GTreeValue* result)
{
    if (!node)
        return;
    const ENodeType type = node->m_eNodeType;

    switch (type)
    {
    case kNodeConstant:
        result->SetValue(node->m_fValue);
        return;
    case kNodeColumn:
    {
        result->m_bIsReal = false;
        const auto id = static_cast<std::uint64_t>(node->m_fValue);
        for (const ColumnIDValue& column : columns)
        {
            if (column.m_nID == id)
            {
                result->m_vfVector = column.m_vfValues;
                result->m_nID = column.m_nID;
                break;
            }
        }
        return;
    }
    case kNodeParentheses:
    case kNodeUnaryMinus:
    {
        GTreeValue a;
        EvaluateTree(node->GetChild(0), columns, &a);
        if (type == kNodeParentheses)
            *result = a;
        else if (a.IsReal())
            result->SetValue(-a.m_fReal);
        else
        {
            for (double v : a.m_vfVector)
                result->m_vfVector.push_back(-v);
            result->m_bIsReal = false;
        }
        return;
    }
    default:
        break;
    }

    const bool isOperator = type >= kNodeAdd && type <= kNodePower;
    const int count = isOperator ? 2 : GetFunctionArgumentCount(type);
    if (count == 0)
    {
        GUtils::Trace(L"Bad Node in EvaluateTree", __FILE__, __func__, __LINE__);
        return;
    }
    // Every operand of the node's kind is evaluated, also those the operation does not use.
    // On the heap: deeply nested equations recurse once per level.
    std::vector<GTreeValue> v(7);
    for (int i = 0; i < count; ++i)
        EvaluateTree(node->GetChild(static_cast<std::size_t>(i)), columns, &v[static_cast<std::size_t>(i)]);
    const GTreeValue& A = v[0];
    const GTreeValue& B = v[1];
    const GTreeValue& D = v[3];
    const GTreeValue& C = v[2];

    switch (type)
    {
    case kNodeAdd: *result = A + B; return;
    case kNodeSubtract: *result = A - B; return;
    case kNodeMultiply: *result = A * B; return;
    case kNodeDivide: *result = A / B; return;
    case kNodePower: *result = GMathEngine::tv_pow(A, B); return;
    case kNodeSin: *result = GMathEngine::tv_sin(A); return;
    case kNodeCos: *result = GMathEngine::tv_cos(A); return;
    case kNodeTan: *result = GMathEngine::tv_tan(A); return;
    case kNodeExp: *result = GMathEngine::tv_exp(A); return;
    case kNodeLn: *result = GMathEngine::tv_ln(A); return;
    case kNodeLog: *result = GMathEngine::tv_log(A); return;
    case kNodeAsin: *result = GMathEngine::tv_asin(A); return;
    case kNodeAcos: *result = GMathEngine::tv_acos(A); return;
    case kNodeAtan: *result = GMathEngine::tv_atan(A); return;
    case kNodeAtan2: *result = GMathEngine::tv_atan2(A, B); return;
    case kNodeSqrt: *result = GMathEngine::tv_sqrt(A); return;
    case kNodeSinh: *result = GMathEngine::tv_sinh(A); return;
    case kNodeCosh: *result = GMathEngine::tv_cosh(A); return;
    case kNodeTanh: *result = GMathEngine::tv_tanh(A); return;
    case kNodeAbs: *result = GMathEngine::tv_abs(A); return;
    case kNodeCeil: *result = GMathEngine::tv_ceiling(A); return;
    case kNodeFloor: *result = GMathEngine::tv_floor(A); return;
    case kNodeRound: *result = GMathEngine::tv_round(A); return;
    case kNodeInteger: *result = GMathEngine::tv_integer(A); return;
    case kNodeModulo: *result = GMathEngine::tv_modulo(A, B); return;
    case kNodeMin2: *result = GMathEngine::tv_min2(A, B); return;
    case kNodeMax2: *result = GMathEngine::tv_max2(A, B); return;
    case kNodeAnd: *result = GMathEngine::tv_AND(A, B); return;
    case kNodeOr: *result = GMathEngine::tv_OR(A, B); return;
    case kNodeNot: *result = GMathEngine::tv_NOT(A); return;
    case kNodeXor: *result = GMathEngine::tv_XOR(A, B); return;
    case kNodeTTest: *result = GMathEngine::tv_TTest(A, B, C, D); return;
    default:
        // The column functions of the calculation library that are not available yet.
        GUtils::Trace(L"Function not available in EvaluateTree", __FILE__, __func__, __LINE__);
        return;
    }
}

// ---- Finding nodes ----

void GTreeNode::GetNodeOfType(ENodeType type, GTreeNode* node, GTreeNode** found)
{
    if (!node || !found)
        return;
    if (node->m_eNodeType == type)
    {
        *found = node;
        return;
    }
    for (GTreeNode* child : node->m_vpChildren)
        GetNodeOfType(type, child, found);
}

void GTreeNode::GetMultiNodesOfType(ENodeType type, GTreeNode* node, std::vector<GTreeNode*>* list)
{
    if (!node || !list)
        return;
    if (node->m_eNodeType == type)
        list->push_back(node);
    for (GTreeNode* child : node->m_vpChildren)
        GetMultiNodesOfType(type, child, list);
}

void GTreeNode::GetAnalysisNodes(GTreeNode* node, std::vector<GTreeNode*>* list)
{
    if (!node || !list)
        return;
    if (node->m_eNodeType == kNodeAnalysis || node->m_eNodeType == kNodeDataSets)
        list->push_back(node);
    for (GTreeNode* child : node->m_vpChildren)
        GetAnalysisNodes(child, list);
}

void GTreeNode::GetCoefficientVector(GTreeNode* node, std::vector<GTreeNode*>* list)
{
    if (!list)
        return;
    list->clear();
    for (int type = kNodeFirstCoefficient; type <= kNodeLastCoefficient; ++type)
    {
        GTreeNode* candidate = nullptr;
        GetNodeOfType(static_cast<ENodeType>(type), node, &candidate);
        if (candidate)
            list->push_back(candidate);
    }
}
