#include "formula/GTreeNode.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/GUtils.h"
#include "formula/GCurveFitException.h"
#include "formula/GMathEngine.h"

GTreeNode::GTreeNode(ENodeType type, double value, std::string token)
    : m_eNodeType(type), m_fValue(value), m_sToken(std::move(token))
{
}

GTreeNode::GTreeNode(const GTreeNode* other) : GTreeNode(*other) {}

void GTreeNode::AddChild(GTreeNode* child)
{
    if (!GUtils::AssertPreamble(child != nullptr, __FILE__, "AddChild", __LINE__, cppstring()))
        return;
    m_vpChildren.push_back(child);
    child->m_pParent = this;
}

bool GTreeNode::IsCoefficient(const GTreeNode* node)
{
    return node->m_eNodeType >= kNodeFirstCoefficient && node->m_eNodeType <= kNodeLastCoefficient;
}

bool GTreeNode::IsConstant(const GTreeNode* node) { return node->m_eNodeType == kNodeConstant; }

void GTreeNode::DeleteTree(GTreeNode* root)
{
    if (!root)
        return;
    for (GTreeNode* child : root->m_vpChildren)
        DeleteTree(child);
    delete root;
}

GTreeNode::SharedTree GTreeNode::MakeSharedTree(GTreeNode* root)
{
    // The deleter goes along even with a null root, so every handle deletes the same way.
    return SharedTree(root, TreeDeleter());
}

// ---- Building ----

GTreeNode* GTreeNode::Operator(ENodeType type, GTreeNode* a, GTreeNode* b)
{
    auto* node = new GTreeNode(type, 0.0, std::string());
    node->AddChild(a);
    node->AddChild(b);
    return node;
}

GTreeNode* GTreeNode::AddNodes(GTreeNode* a, GTreeNode* b) { return Operator(kNodeAdd, a, b); }
GTreeNode* GTreeNode::SubtractNodes(GTreeNode* a, GTreeNode* b) { return Operator(kNodeSubtract, a, b); }
GTreeNode* GTreeNode::MultiplyNodes(GTreeNode* a, GTreeNode* b) { return Operator(kNodeMultiply, a, b); }
GTreeNode* GTreeNode::DivideNodes(GTreeNode* a, GTreeNode* b) { return Operator(kNodeDivide, a, b); }
GTreeNode* GTreeNode::NodeToPower(GTreeNode* a, GTreeNode* b) { return Operator(kNodePower, a, b); }
GTreeNode* GTreeNode::Function2(ENodeType type, GTreeNode* a, GTreeNode* b) { return Operator(type, a, b); }

GTreeNode* GTreeNode::Function1(ENodeType type, GTreeNode* a)
{
    auto* node = new GTreeNode(type, 0.0, std::string());
    node->AddChild(a);
    return node;
}

GTreeNode* GTreeNode::Parentheses(GTreeNode* a)
{
    auto* node = new GTreeNode();
    node->SetNodeType(kNodeParentheses);
    node->AddChild(a);
    return node;
}

GTreeNode* GTreeNode::UnaryMinus(GTreeNode* a)
{
    auto* node = new GTreeNode();
    node->SetNodeType(kNodeUnaryMinus);
    node->AddChild(a);
    return node;
}

GTreeNode* GTreeNode::Constant(double value, std::string token)
{
    return new GTreeNode(kNodeConstant, value, std::move(token));
}

// ---- Evaluation at x ----

void GTreeNode::EvaluateTreeAtX(const GTreeNode* root, double x, const std::vector<double>& coefficients,
                                double* result)
{
    if (!GSTD_ASSERT(result != nullptr))
        return;
    double working = *result;
    try
    {
        RecursiveEvaluateTreeAtX(root, x, coefficients, &working);
    }
    catch (...)
    {
        return;  // a domain error: the result keeps what it held
    }
    *result = working;
}

void GTreeNode::EvaluateTreeAtX(const GTreeNode* root, double* place)
{
    if (!GSTD_ASSERT(place != nullptr))
        return;
    EvaluateTreeAtX(root, *place, std::vector<double>(), place);
}

void GTreeNode::EvaluateTreeAtVector(const GTreeNode* root, std::vector<double>* values)
{
    if (!values)
        return;
    for (double& value : *values)
        EvaluateTreeAtX(root, &value);
}

namespace
{
// What an operand holds when its own evaluation meets a domain error: no number.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
}  // namespace

void GTreeNode::RecursiveEvaluateTreeAtX(const GTreeNode* node, double x, const std::vector<double>& coefficients,
                                         double* result)
{
    if (!node)
        return;
    const ENodeType type = node->m_eNodeType;
    auto operand = [&](std::size_t index)
    {
        double value = kNoValue;
        EvaluateTreeAtX(node->GetChild(index), x, coefficients, &value);
        return value;
    };

    switch (type)
    {
    case kNodeAdd:
    case kNodeSubtract:
    case kNodeMultiply:
    case kNodeDivide:
    case kNodePower:
    {
        const double left = operand(0);
        const double right = operand(1);
        if (type == kNodeAdd)
            *result = left + right;
        else if (type == kNodeSubtract)
            *result = left - right;
        else if (type == kNodeMultiply)
            *result = left * right;
        else if (type == kNodeDivide)
        {
            if (right == 0.0)
                throw GCurveFitException(GCurveFitException::kDivisionByZero);
            *result = left / right;
        }
        else
        {
            if (right < 0.0 && left == 0.0)
                throw GCurveFitException(GCurveFitException::kDivisionByZero);
            if (std::floor(right) - right < 0.0 && left < 0.0)
                throw GCurveFitException(GCurveFitException::kNegativeBaseFractionalPower);
            *result = GUtils::RestrictReal(std::pow(left, right));
        }
        return;
    }

    case kNodeSin:
    case kNodeCos:
    case kNodeTan:
    case kNodeSinh:
    case kNodeCosh:
    case kNodeTanh:
    case kNodeAtan:
    case kNodeAsin:
    case kNodeAcos:
    case kNodeExp:
    case kNodeLn:
    case kNodeLog:
    case kNodeSqrt:
    {
        const double a = operand(0);
        switch (type)
        {
        case kNodeSin: *result = GMathEngine::r_sin(a); break;
        case kNodeCos: *result = GMathEngine::r_cos(a); break;
        case kNodeTan: *result = GMathEngine::r_tan(a); break;
        case kNodeSinh: *result = GMathEngine::r_sinh(a); break;
        case kNodeCosh: *result = GMathEngine::r_cosh(a); break;
        case kNodeTanh: *result = GMathEngine::r_tanh(a); break;
        case kNodeAtan: *result = GMathEngine::r_atan(a); break;
        case kNodeAsin:
        case kNodeAcos:
            if (a < -1.0 || a > 1.0)
                throw GCurveFitException(GCurveFitException::kArgumentOutOfRange);
            *result = type == kNodeAsin ? GMathEngine::r_asin(a) : GMathEngine::r_acos(a);
            break;
        case kNodeExp: *result = std::exp(a); break;
        case kNodeLn:
        case kNodeLog:
            if (a <= 0.0)
                throw GCurveFitException(GCurveFitException::kNegativeArgument);
            *result = type == kNodeLn ? std::log(a) : std::log10(a);
            break;
        default:  // kNodeSqrt
            if (a < 0.0)
                throw GCurveFitException(GCurveFitException::kNegativeArgument);
            *result = std::sqrt(a);
            break;
        }
        return;
    }

    case kNodeVariable:
        *result = x;
        return;

    case kNodeConstant:
        *result = node->m_fValue;
        return;

    case kNodeParentheses:
        if (node->GetChild(0))
            EvaluateTreeAtX(node->GetChild(0), x, coefficients, result);
        return;

    case kNodeUnaryMinus:
        if (node->GetChild(0))
            EvaluateTreeAtX(node->GetChild(0), x, coefficients, result);
        *result = -*result;
        return;

    default:
        if (IsCoefficient(node))
        {
            // Callers pass a value for every coefficient of the equation; one beyond the list
            // has none.
            const auto index = static_cast<std::size_t>(type - kNodeFirstCoefficient);
            *result = index < coefficients.size() ? coefficients[index] : kNoValue;
            return;
        }
        GUtils::Trace(L"Bad Node in EvaluateTreeAtX", nullptr, nullptr, -1);
        return;
    }
}
