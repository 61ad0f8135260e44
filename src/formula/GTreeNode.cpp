#include "formula/GTreeNode.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/GUtils.h"
#include "formula/GCurveFitException.h"
#include "formula/GFormulaDocument.h"
#include "formula/GMathEngine.h"
#include "formula/GParser.h"
#include "text/GTextUtils.h"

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

GTreeNode* GTreeNode::GetOtherChild(const GTreeNode* child) const
{
    return GetChild(0) == child ? GetChild(1) : GetChild(0);
}

// ---- Kinds of node ----

bool GTreeNode::IsOperator(const GTreeNode* node)
{
    GSTD_ASSERT(node != nullptr);
    return node && node->m_eNodeType >= kNodeAdd && node->m_eNodeType <= kNodePower;
}

bool GTreeNode::IsDifferentiableFunction(const GTreeNode* node)
{
    GSTD_ASSERT(node != nullptr);
    return node && node->m_eNodeType >= kNodeSin && node->m_eNodeType <= kNodeTanh;
}

bool GTreeNode::IsNonDifferentiableFunction(const GTreeNode* node)
{
    GSTD_ASSERT(node != nullptr);
    if (!node)
        return false;
    const ENodeType type = node->m_eNodeType;
    return (type >= kNodeAbs && type <= kNodeElectrophoresisInterpolate) || type == kNodePeriod ||
           type == kNodeAmplitude;
}

bool GTreeNode::IsFunction(const GTreeNode* node)
{
    return IsDifferentiableFunction(node) || IsNonDifferentiableFunction(node);
}

bool GTreeNode::IsCoefficient(const GTreeNode* node)
{
    return node->m_eNodeType >= kNodeFirstCoefficient && node->m_eNodeType <= kNodeLastCoefficient;
}

bool GTreeNode::IsConstant(const GTreeNode* node) { return node->m_eNodeType == kNodeConstant; }

// ---- Functions of the language ----

namespace
{
struct SFunction
{
    ENodeType type;
    int arguments;
    const wchar_t* localizedKey;
    const wchar_t* englishKey;
};

#define GRAPHONI_FUNCTION(type, arguments, stem) {type, arguments, L"IDSX_" stem, L"IDSX_" stem L"_ENGLISH"}
// In the order in which a scanned name is compared with them: where two English names are equal,
// the earlier wins.
const SFunction kFunctions[] = {
    GRAPHONI_FUNCTION(kNodeSin, 1, "sin"),
    GRAPHONI_FUNCTION(kNodeCos, 1, "cos"),
    GRAPHONI_FUNCTION(kNodeTan, 1, "tan"),
    GRAPHONI_FUNCTION(kNodeExp, 1, "exp"),
    GRAPHONI_FUNCTION(kNodeLn, 1, "ln"),
    GRAPHONI_FUNCTION(kNodeLog, 1, "log"),
    GRAPHONI_FUNCTION(kNodeAsin, 1, "asin"),
    GRAPHONI_FUNCTION(kNodeAcos, 1, "acos"),
    GRAPHONI_FUNCTION(kNodeAtan, 1, "atan"),
    GRAPHONI_FUNCTION(kNodeSinh, 1, "sinh"),
    GRAPHONI_FUNCTION(kNodeCosh, 1, "cosh"),
    GRAPHONI_FUNCTION(kNodeTanh, 1, "tanh"),
    GRAPHONI_FUNCTION(kNodeAbs, 1, "abs"),
    GRAPHONI_FUNCTION(kNodeSqrt, 1, "sqrt"),
    GRAPHONI_FUNCTION(kNodeCeil, 1, "ceil"),
    GRAPHONI_FUNCTION(kNodeFloor, 1, "floor"),
    GRAPHONI_FUNCTION(kNodeRound, 1, "round"),
    GRAPHONI_FUNCTION(kNodeCollapse, 1, "collapse"),
    GRAPHONI_FUNCTION(kNodeSum, 1, "sum"),
    GRAPHONI_FUNCTION(kNodeMean, 1, "mean"),
    GRAPHONI_FUNCTION(kNodeMedian, 1, "median"),
    GRAPHONI_FUNCTION(kNodeStddev, 1, "stddev"),
    GRAPHONI_FUNCTION(kNodeInteger, 1, "integer"),
    GRAPHONI_FUNCTION(kNodeDataSets, 1, "dataSets"),
    GRAPHONI_FUNCTION(kNodeNot, 1, "NOT"),
    GRAPHONI_FUNCTION(kNodeMin, 1, "min"),
    GRAPHONI_FUNCTION(kNodeMax, 1, "max"),
    GRAPHONI_FUNCTION(kNodeSmoothAve, 1, "smoothAve"),
    GRAPHONI_FUNCTION(kNodeDelta, 1, "delta"),
    GRAPHONI_FUNCTION(kNodeNumRows, 1, "numRows"),
    GRAPHONI_FUNCTION(kNodeModulo, 2, "modulo"),
    GRAPHONI_FUNCTION(kNodeAnd, 2, "AND"),
    GRAPHONI_FUNCTION(kNodeOr, 2, "OR"),
    GRAPHONI_FUNCTION(kNodeXor, 2, "XOR"),
    GRAPHONI_FUNCTION(kNodeValue, 2, "Value"),
    GRAPHONI_FUNCTION(kNodeGreatCircleDistance, 2, "GreatCircleDistance"),
    GRAPHONI_FUNCTION(kNodeCollapseIndirect, 2, "collapseIndirect"),
    GRAPHONI_FUNCTION(kNodeSystolic, 2, "systolic"),
    GRAPHONI_FUNCTION(kNodeDiastolic, 2, "diastolic"),
    GRAPHONI_FUNCTION(kNodePulse, 2, "pulse"),
    GRAPHONI_FUNCTION(kNodeMeanArterialPressure, 2, "meanArterialPressure"),
    GRAPHONI_FUNCTION(kNodeOscillations, 2, "Oscillations"),
    GRAPHONI_FUNCTION(kNodeOscillatoryPeaks, 2, "OscillatoryPeaks"),
    GRAPHONI_FUNCTION(kNodeAtan2, 2, "atan2"),
    GRAPHONI_FUNCTION(kNodeMin2, 2, "min2"),
    GRAPHONI_FUNCTION(kNodeMax2, 2, "max2"),
    GRAPHONI_FUNCTION(kNodeSmoothSG, 2, "smoothSG"),
    GRAPHONI_FUNCTION(kNodeDerivative, 2, "derivative"),
    GRAPHONI_FUNCTION(kNodeDerivativeSG, 2, "derivativeSG"),
    GRAPHONI_FUNCTION(kNodeDerivativeTimeShift, 2, "derivativeTimeShift"),
    GRAPHONI_FUNCTION(kNodeSecondDerivative, 2, "secondDerivative"),
    GRAPHONI_FUNCTION(kNodeSecondDerivativeSG, 2, "secondDerivativeSG"),
    GRAPHONI_FUNCTION(kNodeSecondDerivativeTimeShift, 2, "secondDerivativeTimeShift"),
    GRAPHONI_FUNCTION(kNodeInterpolate, 2, "interpolate"),
    GRAPHONI_FUNCTION(kNodeStraightLineDistance, 3, "StraightLineDistance"),
    GRAPHONI_FUNCTION(kNodeTTest, 4, "TTest"),
    GRAPHONI_FUNCTION(kNodeIntegral, 2, "integral"),
    GRAPHONI_FUNCTION(kNodeRate, 7, "rate"),
    GRAPHONI_FUNCTION(kNodeBeatsPerMinute, 7, "beatsPerMinute"),
    GRAPHONI_FUNCTION(kNodeLowPassFilter, 4, "lowPassFilter"),
    GRAPHONI_FUNCTION(kNodeHighPassFilter, 4, "highPassFilter"),
    GRAPHONI_FUNCTION(kNodeBandPassFilter, 4, "bandPassFilter"),
    GRAPHONI_FUNCTION(kNodeBandStopFilter, 4, "bandStopFilter"),
    GRAPHONI_FUNCTION(kNodeTimeDecayFilter, 3, "timeDecayFilter"),
    GRAPHONI_FUNCTION(kNodeRandInt, 3, "randInt"),
    GRAPHONI_FUNCTION(kNodeAnalysis, 3, "analysis"),
    GRAPHONI_FUNCTION(kNodeElectrophoresisInterpolate, 3, "ElectrophoresisInterpolate"),
    GRAPHONI_FUNCTION(kNodeStep, 5, "step"),
    GRAPHONI_FUNCTION(kNodeStepColumnBased, 5, "stepColumnBased"),
    GRAPHONI_FUNCTION(kNodeRandReal, 3, "randReal"),
    GRAPHONI_FUNCTION(kNodeSubset, 3, "subset"),
    GRAPHONI_FUNCTION(kNodeConstantFunction, 2, "constant"),
    GRAPHONI_FUNCTION(kNodeBlockedToBlocked, 3, "BlockedToBlocked"),
    GRAPHONI_FUNCTION(kNodeBlockedToUnblocked, 3, "BlockedToUnblocked"),
    GRAPHONI_FUNCTION(kNodeUnblockedToBlocked, 3, "UnblockedToBlocked"),
    GRAPHONI_FUNCTION(kNodeUnblockedToUnblocked, 3, "UnblockedToUnblocked"),
    GRAPHONI_FUNCTION(kNodeBlockedMidTimes, 3, "BlockedMidTimes"),
    GRAPHONI_FUNCTION(kNodeBlockedToUnblockedMidTimes, 3, "BlockedToUnblockedMidTimes"),
    GRAPHONI_FUNCTION(kNodeUnblockedToBlockedMidTimes, 3, "UnblockedToBlockedMidTimes"),
    GRAPHONI_FUNCTION(kNodeUnblockedMidTimes, 3, "UnblockedMidTimes"),
    GRAPHONI_FUNCTION(kNodePendulumPeriod, 2, "PendulumPeriod"),
    GRAPHONI_FUNCTION(kNodeCountEventsOverTimeX, 3, "CountEventsOverTimeX"),
    GRAPHONI_FUNCTION(kNodeCountEventsOverTimeY, 3, "CountEventsOverTimeY"),
    GRAPHONI_FUNCTION(kNodePeriod, 5, "period"),
    GRAPHONI_FUNCTION(kNodeAmplitude, 5, "amplitude"),
};
#undef GRAPHONI_FUNCTION

const SFunction* FindFunction(ENodeType type)
{
    for (const SFunction& function : kFunctions)
        if (function.type == type)
            return &function;
    return nullptr;
}
}  // namespace

int GTreeNode::GetFunctionArgumentCount(ENodeType type)
{
    const SFunction* function = FindFunction(type);
    return function ? function->arguments : 0;
}

const wchar_t* GTreeNode::GetFunctionLocalizedKey(ENodeType type)
{
    const SFunction* function = FindFunction(type);
    return function ? function->localizedKey : L"";
}

const wchar_t* GTreeNode::GetFunctionEnglishKey(ENodeType type)
{
    const SFunction* function = FindFunction(type);
    return function ? function->englishKey : L"";
}

const std::vector<ENodeType>& GTreeNode::GetFunctionsInLexingOrder()
{
    static const std::vector<ENodeType> order = [] {
        std::vector<ENodeType> types;
        for (const SFunction& function : kFunctions)
            types.push_back(function.type);
        return types;
    }();
    return order;
}

// ---- Trees ----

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

// ---- The evaluation error text ----

cppstring GTreeNode::ksError;

void GTreeNode::SetError(cppstring text) { ksError = std::move(text); }
void GTreeNode::ClearError() { ksError.clear(); }
cppstring GTreeNode::GetError() { return ksError; }

// ---- Building ----

namespace
{
// The grammar's nodes go on the parser's list, which frees them when the parse fails.
GTreeNode* Registered(GTreeNode* node)
{
    GParser::AddToAllocatedNodes(node);
    return node;
}
}  // namespace

GTreeNode* GTreeNode::Operator(ENodeType type, GTreeNode* a, GTreeNode* b)
{
    return Function(type, {a, b});
}

GTreeNode* GTreeNode::Function(ENodeType type, std::initializer_list<GTreeNode*> arguments)
{
    auto* node = Registered(new GTreeNode(type, 0.0, std::string()));
    for (GTreeNode* argument : arguments)
        node->AddChild(argument);
    return node;
}

GTreeNode* GTreeNode::AddNodes(GTreeNode* a, GTreeNode* b) { return Operator(kNodeAdd, a, b); }
GTreeNode* GTreeNode::SubtractNodes(GTreeNode* a, GTreeNode* b) { return Operator(kNodeSubtract, a, b); }
GTreeNode* GTreeNode::MultiplyNodes(GTreeNode* a, GTreeNode* b) { return Operator(kNodeMultiply, a, b); }
GTreeNode* GTreeNode::DivideNodes(GTreeNode* a, GTreeNode* b) { return Operator(kNodeDivide, a, b); }
GTreeNode* GTreeNode::NodeToPower(GTreeNode* a, GTreeNode* b) { return Operator(kNodePower, a, b); }
GTreeNode* GTreeNode::Function1(ENodeType type, GTreeNode* a) { return Function(type, {a}); }
GTreeNode* GTreeNode::Function2(ENodeType type, GTreeNode* a, GTreeNode* b) { return Function(type, {a, b}); }
GTreeNode* GTreeNode::Function3(ENodeType type, GTreeNode* a, GTreeNode* b, GTreeNode* c)
{
    return Function(type, {a, b, c});
}
GTreeNode* GTreeNode::Function4(ENodeType type, GTreeNode* a, GTreeNode* b, GTreeNode* c, GTreeNode* d)
{
    return Function(type, {a, b, c, d});
}
GTreeNode* GTreeNode::Function5(ENodeType type, GTreeNode* a, GTreeNode* b, GTreeNode* c, GTreeNode* d, GTreeNode* e)
{
    return Function(type, {a, b, c, d, e});
}
GTreeNode* GTreeNode::Function6(ENodeType type, GTreeNode* a, GTreeNode* b, GTreeNode* c, GTreeNode* d, GTreeNode* e,
                                GTreeNode* f)
{
    return Function(type, {a, b, c, d, e, f});
}
GTreeNode* GTreeNode::Function7(ENodeType type, GTreeNode* a, GTreeNode* b, GTreeNode* c, GTreeNode* d, GTreeNode* e,
                                GTreeNode* f, GTreeNode* g)
{
    return Function(type, {a, b, c, d, e, f, g});
}

GTreeNode* GTreeNode::Parentheses(GTreeNode* a)
{
    auto* node = Registered(new GTreeNode());
    node->SetNodeType(kNodeParentheses);
    node->AddChild(a);
    return node;
}

GTreeNode* GTreeNode::UnaryMinus(GTreeNode* a)
{
    auto* node = Registered(new GTreeNode());
    node->SetNodeType(kNodeUnaryMinus);
    node->AddChild(a);
    return node;
}

GTreeNode* GTreeNode::Constant(double value, std::string token)
{
    return Registered(new GTreeNode(kNodeConstant, value, std::move(token)));
}

GTreeNode* GTreeNode::Column(std::string token)
{
    const unsigned long id = GParser::LexColumnID(token);
    return Registered(new GTreeNode(kNodeColumn, static_cast<double>(id), std::move(token)));
}

GTreeNode* GTreeNode::CoefficientOrConstant(ENodeType type, const char* token)
{
    std::string text = token ? token : "";
    if (text.size() > 1 && text[0] == GParser::kConstantPrefix)
    {
        const std::vector<SMathConstant> constants = GFormulaDocument::MathConstants();
        const long index = GTextUtils::CPPStringToLong(GTextUtils::ConvertUTF8StringToUTF16WideString(text.substr(1)));
        if (index >= 0 && static_cast<unsigned long>(index) < constants.size())
            return Constant(constants[static_cast<std::size_t>(index)].value, std::move(text));
    }
    return Registered(new GTreeNode(type, 0.0, std::move(text)));
}

namespace
{
GTreeNode* NumberNode(double value) { return new GTreeNode(kNodeConstant, value, std::string()); }

GTreeNode* Unregistered(ENodeType type, GTreeNode* a, GTreeNode* b)
{
    auto* node = new GTreeNode(type, 0.0, std::string());
    node->AddChild(a);
    node->AddChild(b);
    return node;
}
}  // namespace

GTreeNode* GTreeNode::MultiplyNodeByMinusOne(GTreeNode* u) { return Unregistered(kNodeMultiply, NumberNode(-1.0), u); }
GTreeNode* GTreeNode::OneDividedByNode(GTreeNode* u) { return Unregistered(kNodeDivide, NumberNode(1.0), u); }
GTreeNode* GTreeNode::SquareNode(GTreeNode* u) { return Unregistered(kNodePower, u, NumberNode(2.0)); }
GTreeNode* GTreeNode::PowerNode(GTreeNode* u, float exponent)
{
    return Unregistered(kNodePower, u, NumberNode(static_cast<double>(exponent)));
}

GTreeNode* GTreeNode::RecursiveCopyNode(GTreeNode* parent, const GTreeNode* node)
{
    if (!node)
        return nullptr;
    auto* copy = new GTreeNode(node->m_eNodeType, node->m_fValue, node->m_sToken);
    copy->m_pParent = parent;
    for (const GTreeNode* child : node->m_vpChildren)
    {
        GTreeNode* childCopy = RecursiveCopyNode(copy, child);
        if (childCopy)
            copy->m_vpChildren.push_back(childCopy);
    }
    return copy;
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
    // As EvaluateTreeAtX does for the whole tree, without its checks: a node is called per
    // sample of every calibrated reading.
    auto operand = [&](std::size_t index)
    {
        double value = kNoValue;
        if (index >= node->m_vpChildren.size())
            return value;
        const GTreeNode* child = node->m_vpChildren[index];
        switch (child ? child->m_eNodeType : kUnsetNodeType)
        {
        case kNodeVariable: return x;
        case kNodeConstant: return child->m_fValue;
        default: break;
        }
        try
        {
            RecursiveEvaluateTreeAtX(child, x, coefficients, &value);
        }
        catch (...)
        {
            return kNoValue;  // a domain error: the operand has no number
        }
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
            // A square, the commonest power of calibrations, needs no call: x*x is the correctly
            // rounded square.
            *result = GUtils::RestrictReal(right == 2.0 ? left * left : std::pow(left, right));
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

    // Parentheses and a minus sign only wrap their operand: a domain error inside fails them as
    // well, so the enclosing operand (or, at the root, the caller's result) sees the failure
    // instead of a value made from what the result held before.
    case kNodeParentheses:
    case kNodeUnaryMinus:
    {
        double inner = kNoValue;
        if (node->GetChild(0))
            RecursiveEvaluateTreeAtX(node->GetChild(0), x, coefficients, &inner);
        *result = type == kNodeUnaryMinus ? -inner : inner;
        return;
    }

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
