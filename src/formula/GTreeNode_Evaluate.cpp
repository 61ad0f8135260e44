#include <algorithm>
#include <limits>
#include <vector>

#include "core/GUtils.h"
#include "formula/GMathEngine.h"
#include "formula/GParser.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"

// Evaluation over whole columns, and the searches for nodes.

namespace
{
// An operand of an arithmetic operator. An input column is read where it lies rather than
// copied, and a vector the operand computed for itself is reused for the result: a column of
// 10^6 rows costs a pass over memory per copy.
struct Operand
{
    GTreeValue own;
    const std::vector<double>* column = nullptr;  // an input column, not owned

    bool IsReal() const { return !column && own.IsReal(); }
    const std::vector<double>& Values() const { return column ? *column : own.m_vfVector; }
    std::vector<double>* Storage() { return column || own.IsReal() ? nullptr : &own.m_vfVector; }
};

void EvaluateOperand(const GTreeNode* node, const std::vector<ColumnIDValue>& columns, Operand* operand)
{
    if (node && node->GetNodeType() == kNodeColumn)
    {
        const auto id = static_cast<std::uint64_t>(node->GetValue());
        for (const ColumnIDValue& column : columns)
        {
            if (column.m_nID == id)
            {
                operand->column = &column.m_vfValues;
                return;
            }
        }
    }
    GTreeNode::EvaluateTree(node, columns, &operand->own);
}

// The operator entry by entry, as GTreeValue's operators compute it (a vector with a vector as
// long as the shorter), into the storage of an operand that owns its vector when there is one.
template <typename Op>
void Combine(Operand& a, Operand& b, Op op, GTreeValue* result)
{
    if (a.IsReal() && b.IsReal())
    {
        *result = GTreeValue(op(a.own.m_fReal, b.own.m_fReal));
        return;
    }
    std::vector<double> out;
    if (a.IsReal())
    {
        const double x = a.own.m_fReal;
        const std::vector<double>& y = b.Values();
        if (std::vector<double>* storage = b.Storage())
            out = std::move(*storage);
        else
            out.resize(y.size());
        const double* in = out.empty() ? nullptr : (b.column ? y.data() : out.data());
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = op(x, in[i]);
    }
    else if (b.IsReal())
    {
        const double y = b.own.m_fReal;
        const std::vector<double>& x = a.Values();
        if (std::vector<double>* storage = a.Storage())
            out = std::move(*storage);
        else
            out.resize(x.size());
        const double* in = out.empty() ? nullptr : (a.column ? x.data() : out.data());
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = op(in[i], y);
    }
    else
    {
        const std::size_t n = std::min(a.Values().size(), b.Values().size());
        if (std::vector<double>* storage = a.Storage())
        {
            const double* y = b.Values().data();
            out = std::move(*storage);
            out.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                out[i] = op(out[i], y[i]);
        }
        else if (std::vector<double>* storage = b.Storage())
        {
            const double* x = a.Values().data();
            out = std::move(*storage);
            out.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                out[i] = op(x[i], out[i]);
        }
        else
        {
            const double* x = a.Values().data();
            const double* y = b.Values().data();
            out.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                out[i] = op(x[i], y[i]);
        }
    }
    GTreeValue value;
    value.m_bIsReal = false;
    value.m_vfVector = std::move(out);
    *result = std::move(value);
}

double QuotientOrNaN(double a, double b)
{
    // A zero divisor gives no number rather than an infinity, as GTreeValue's division does.
    return b == 0.0 ? std::numeric_limits<double>::quiet_NaN() : a / b;
}

// ---- Evaluation by blocks of rows ----
// An equation made only of numbers, input columns, the four operators, powers, minus signs,
// parentheses and functions that work entry by entry gives each row from the same row of its
// columns. It is computed a block of rows at a time through buffers that stay in the cache, into
// the one vector of the result, instead of one column-long vector per node.

constexpr std::size_t kBlockRows = 512;

const ColumnIDValue* FindColumn(const GTreeNode* node, const std::vector<ColumnIDValue>& columns)
{
    const auto id = static_cast<std::uint64_t>(node->GetValue());
    for (const ColumnIDValue& column : columns)
        if (column.m_nID == id)
            return &column;
    return nullptr;
}

// The inner nodes computation by blocks takes.
bool IsBlockOperation(ENodeType type)
{
    return type == kNodeParentheses || type == kNodeUnaryMinus || (type >= kNodeAdd && type <= kNodePower) ||
           GMathEngine::GetEntryFunction(type) || GMathEngine::GetPairedEntryFunction(type);
}

// Whether the subtree can be computed by blocks; rows becomes the length of its shortest input
// column, depth the number of buffers it needs.
bool ComputableByBlocks(const GTreeNode* node, const std::vector<ColumnIDValue>& columns, std::size_t* rows,
                        bool* anyColumn, std::size_t* depth)
{
    if (!node)
        return false;
    const ENodeType type = node->GetNodeType();
    const std::size_t children = node->GetNumberOfChildren();
    std::size_t needed = 0;
    bool ok = true;
    auto child = [&](std::size_t index) {
        std::size_t childDepth = 0;
        ok = ok && ComputableByBlocks(node->GetChild(index), columns, rows, anyColumn, &childDepth);
        needed = std::max(needed, childDepth + index);
    };
    if (type == kNodeConstant)
        ok = children == 0;
    else if (type == kNodeColumn)
    {
        const ColumnIDValue* column = FindColumn(node, columns);
        ok = children == 0 && column != nullptr;
        if (ok)
        {
            *rows = std::min(*rows, column->m_vfValues.size());
            *anyColumn = true;
        }
    }
    else if ((type == kNodeParentheses || type == kNodeUnaryMinus || GMathEngine::GetEntryFunction(type)) &&
             children == 1)
        child(0);
    else if (((type >= kNodeAdd && type <= kNodePower) || GMathEngine::GetPairedEntryFunction(type)) && children == 2)
    {
        child(0);
        child(1);
    }
    else
        ok = false;
    *depth = needed;
    return ok;
}

class BlockEvaluation
{
public:
    BlockEvaluation(const std::vector<ColumnIDValue>& columns, std::size_t depth)
        : m_columns(columns), m_buffers(depth * kBlockRows)
    {
    }

    // Rows start to start + count of the subtree into out; buffer is the first buffer it may use.
    void Evaluate(const GTreeNode* node, std::size_t start, std::size_t count, double* out, std::size_t buffer)
    {
        const ENodeType type = node->GetNodeType();
        switch (type)
        {
        case kNodeConstant: std::fill_n(out, count, node->GetValue()); return;
        case kNodeColumn: std::copy_n(FindColumn(node, m_columns)->m_vfValues.data() + start, count, out); return;
        case kNodeParentheses: Evaluate(node->GetChild(0), start, count, out, buffer); return;
        case kNodeUnaryMinus:
            Evaluate(node->GetChild(0), start, count, out, buffer);
            for (std::size_t i = 0; i < count; ++i)
                out[i] = -out[i];
            return;
        default: break;
        }
        if (const GMathEngine::EntryFunction f = GMathEngine::GetEntryFunction(type))
        {
            Evaluate(node->GetChild(0), start, count, out, buffer);
            for (std::size_t i = 0; i < count; ++i)
                out[i] = f(out[i]);
            return;
        }
        double* right = m_buffers.data() + buffer * kBlockRows;
        // A number on either side is used as it is, not as a block of copies of it, and a column
        // on the right is read where it lies.
        const GTreeNode* first = node->GetChild(0);
        const GTreeNode* second = node->GetChild(1);
        const bool numberOnRight = second->GetNodeType() == kNodeConstant;
        const bool numberOnLeft = !numberOnRight && first->GetNodeType() == kNodeConstant;
        const double number = numberOnRight ? second->GetValue() : numberOnLeft ? first->GetValue() : 0.0;
        const double* rightRows = right;
        if (numberOnLeft)
            Evaluate(second, start, count, out, buffer);
        else
        {
            Evaluate(first, start, count, out, buffer);
            if (second->GetNodeType() == kNodeColumn)
                rightRows = FindColumn(second, m_columns)->m_vfValues.data() + start;
            else if (!numberOnRight)
                Evaluate(second, start, count, right, buffer + 1);
        }
        auto combine = [&](auto op) {
            if (numberOnRight)
                ApplyNumber(out, number, count, op);
            else if (numberOnLeft)
                ApplyNumber(out, number, count, [op](double x, double y) { return op(y, x); });
            else
                Apply(out, rightRows, count, op);
        };
        switch (type)
        {
        case kNodeAdd: combine([](double x, double y) { return x + y; }); return;
        case kNodeSubtract: combine([](double x, double y) { return x - y; }); return;
        case kNodeMultiply: combine([](double x, double y) { return x * y; }); return;
        case kNodeDivide:
            // The divisors in out become the quotients: each is tested as it goes.
            if (numberOnLeft)
            {
                combine([](double x, double y) { return QuotientOrNaN(x, y); });
                return;
            }
            // As QuotientOrNaN: the quotients by blocks (which vectorize), then those by zero
            // replaced.
            combine([](double x, double y) { return x / y; });
            if (numberOnRight)
            {
                if (number == 0.0)
                    std::fill_n(out, count, std::numeric_limits<double>::quiet_NaN());
                return;
            }
            for (std::size_t i = 0; i < count; ++i)
                if (rightRows[i] == 0.0)
                    out[i] = std::numeric_limits<double>::quiet_NaN();
            return;
        case kNodePower: combine(GMathEngine::GetPairedEntryFunction(kNodePower)); return;
        default: combine(GMathEngine::GetPairedEntryFunction(type)); return;
        }
    }

private:
    // Shaped for speed: the operands never overlap (right is a deeper buffer than out, or an input
    // column), so a whole block, of a count fixed at compile time, vectorizes at -O2; only the
    // last block of a column is shorter. Not inlined: inlined, the compiler forgets that they do
    // not overlap.
    template <typename Op>
    [[gnu::noinline]] static void Apply(double* __restrict out, const double* __restrict right, std::size_t count,
                                        Op op)
    {
        if (count == kBlockRows)
            for (std::size_t i = 0; i < kBlockRows; ++i)
                out[i] = op(out[i], right[i]);
        else
            for (std::size_t i = 0; i < count; ++i)
                out[i] = op(out[i], right[i]);
    }

    // The same with one number on the right.
    template <typename Op>
    [[gnu::noinline]] static void ApplyNumber(double* out, double number, std::size_t count, Op op)
    {
        if (count == kBlockRows)
            for (std::size_t i = 0; i < kBlockRows; ++i)
                out[i] = op(out[i], number);
        else
            for (std::size_t i = 0; i < count; ++i)
                out[i] = op(out[i], number);
    }

    const std::vector<ColumnIDValue>& m_columns;
    std::vector<double> m_buffers;
};

// Whether the subtree is made only of what computation by blocks takes (whatever columns are
// at hand); anyColumn is set where it reads a column.
bool RowByRow(const GTreeNode* node, bool* anyColumn)
{
    if (!node)
        return false;
    const ENodeType type = node->GetNodeType();
    const std::size_t children = node->GetNumberOfChildren();
    if (type == kNodeConstant)
        return children == 0;
    if (type == kNodeColumn)
    {
        *anyColumn = true;
        return children == 0;
    }
    if ((type == kNodeParentheses || type == kNodeUnaryMinus || GMathEngine::GetEntryFunction(type)) && children == 1)
        return RowByRow(node->GetChild(0), anyColumn);
    if (((type >= kNodeAdd && type <= kNodePower) || GMathEngine::GetPairedEntryFunction(type)) && children == 2)
        return RowByRow(node->GetChild(0), anyColumn) && RowByRow(node->GetChild(1), anyColumn);
    return false;
}

// Computes the node by blocks when it is an operator or an entry-by-entry function over input
// columns only; false, with the result untouched, otherwise.
bool EvaluateByBlocks(const GTreeNode* node, const std::vector<ColumnIDValue>& columns, GTreeValue* result)
{
    // Only where the result is a new vector: a column alone, or in parentheses or under a minus
    // sign, keeps its own ways.
    const ENodeType type = node->GetNodeType();
    if (type == kNodeColumn || type == kNodeParentheses || type == kNodeUnaryMinus || type == kNodeConstant)
        return false;
    // Under an operation that was not computed by blocks the subtree was looked at already: no
    // second look at every level of a long equation.
    if (node->GetParent() && IsBlockOperation(node->GetParent()->GetNodeType()))
        return false;
    std::size_t rows = std::numeric_limits<std::size_t>::max();
    bool anyColumn = false;
    std::size_t depth = 0;
    // Very deep nesting would need a buffer per level: node by node instead.
    constexpr std::size_t kMaxDepth = 64;
    if (!ComputableByBlocks(node, columns, &rows, &anyColumn, &depth) || !anyColumn || depth > kMaxDepth)
        return false;
    GTreeValue value;
    value.m_bIsReal = false;
    value.m_vfVector.resize(rows);
    BlockEvaluation evaluation(columns, depth + 1);
    for (std::size_t start = 0; start < rows; start += kBlockRows)
        evaluation.Evaluate(node, start, std::min(kBlockRows, rows - start), value.m_vfVector.data() + start, 0);
    *result = std::move(value);
    return true;
}

// +, -, * and / of two operands, as GTreeValue's operators compute them.
void EvaluateArithmetic(const GTreeNode* node, const std::vector<ColumnIDValue>& columns, GTreeValue* result)
{
    Operand a;
    Operand b;
    EvaluateOperand(node->GetChild(0), columns, &a);
    EvaluateOperand(node->GetChild(1), columns, &b);
    switch (node->GetNodeType())
    {
    case kNodeAdd:
        // Texts are joined; only computed values hold texts.
        if (a.own.IsStringVector() && b.own.IsStringVector() && !a.IsReal() && !b.IsReal() && !a.column &&
            !b.column)
            *result = a.own + b.own;
        else
            Combine(a, b, [](double x, double y) { return x + y; }, result);
        return;
    case kNodeSubtract: Combine(a, b, [](double x, double y) { return x - y; }, result); return;
    case kNodeMultiply: Combine(a, b, [](double x, double y) { return x * y; }, result); return;
    default: Combine(a, b, QuotientOrNaN, result); return;
    }
}
}  // namespace

bool GTreeNode::IsRowByRow(const GTreeNode* root)
{
    bool anyColumn = false;
    return RowByRow(root, &anyColumn) && anyColumn;
}

void GTreeNode::EvaluateTree(const GTreeNode* root, const std::vector<ColumnIDValue>& columns, GTreeValue* result)
{
    if (!GSTD_ASSERT(result != nullptr))
        return;
    GTreeValue working = std::move(*result);
    RecursiveEvaluateTree(root, columns, &working);
    *result = std::move(working);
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
            *result = std::move(a);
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
    // Functions that read a node's children themselves (column IDs in place of arguments).
    // ==== early section stats ====
    case kNodeSum:
    case kNodeMean:
    case kNodeMedian:
    case kNodeStddev:
    case kNodeMin:
    case kNodeMax:
    case kNodeCollapse:
    {
        // A statistic of a column reference reads the column where it lies: no copy of it.
        const GTreeNode* child = node->GetChild(0);
        const ColumnIDValue* column = child && child->GetNodeType() == kNodeColumn ? FindColumn(child, columns) : nullptr;
        if (!column)
            break;
        *result = GMathEngine::ColumnStatistic(type, column->m_vfValues);
        return;
    }
    case kNodeInterpolate:
    {
        // Two column references are read where they lie.
        const GTreeNode* y = node->GetChild(0);
        const GTreeNode* x = node->GetChild(1);
        const ColumnIDValue* yColumn = y && y->GetNodeType() == kNodeColumn ? FindColumn(y, columns) : nullptr;
        const ColumnIDValue* xColumn = x && x->GetNodeType() == kNodeColumn ? FindColumn(x, columns) : nullptr;
        if (!yColumn || !xColumn)
            break;
        *result = GMathEngine::Interpolate(yColumn->m_vfValues, xColumn->m_vfValues,
                                           yColumn->m_nID != 0 && yColumn->m_nID == xColumn->m_nID);
        return;
    }
    // ==== end early section stats ====
    // ==== early section derivatives ====
    case kNodeAnalysis:
    case kNodeDataSets:
    case kNodeElectrophoresisInterpolate:
    {
        // Every argument is evaluated, the column references too; the referenced columns go to
        // the engine by ID, read from the references' tokens.
        const int count = GetFunctionArgumentCount(type);
        std::vector<GTreeValue> v(3);
        for (int i = 0; i < count && i < 3; ++i)
            EvaluateTree(node->GetChild(static_cast<std::size_t>(i)), columns, &v[static_cast<std::size_t>(i)]);
        auto columnID = [node](std::size_t index) -> std::uint64_t {
            const GTreeNode* child = node->GetChild(index);
            return child ? GParser::LexColumnID(child->GetToken()) : 0;
        };
        if (type == kNodeAnalysis)
            *result = GMathEngine::tv_analysis(columnID(0), v[1], v[2]);
        else if (type == kNodeDataSets)
            *result = GMathEngine::tv_dataSets(columnID(0));
        else
            *result = GMathEngine::tv_ElectrophoresisInterpolate(columnID(0), columnID(1), v[2]);
        return;
    }
    // ==== end early section derivatives ====
    // ==== early section filters ====
    // ==== end early section filters ====
    // ==== early section spectrum ====
    // ==== end early section spectrum ====
    // ==== early section timing ====
    // ==== end early section timing ====
    // ==== early section rate ====
    // ==== end early section rate ====
    // ==== early section equations ====
    // ==== end early section equations ====
    default:
        break;
    }

    if (EvaluateByBlocks(node, columns, result))
        return;
    if (type >= kNodeAdd && type <= kNodeDivide)
    {
        EvaluateArithmetic(node, columns, result);
        return;
    }
    const bool isOperator = type == kNodePower;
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
    const GTreeValue& E = v[4];
    [[maybe_unused]] const GTreeValue& F = v[5];
    [[maybe_unused]] const GTreeValue& G = v[6];

    switch (type)
    {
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
    case kNodeStep: *result = GMathEngine::tv_step(A, B, C, D, E); return;
    case kNodeStepColumnBased: *result = GMathEngine::tv_stepColumnBased(A, B, C, D, E); return;
    case kNodeRandInt: *result = GMathEngine::tv_randInt(A, B, C); return;
    case kNodeRandReal: *result = GMathEngine::tv_randReal(A, B, C); return;
    case kNodeConstantFunction: *result = GMathEngine::tv_constant(A, B); return;
    case kNodeGreatCircleDistance: *result = GMathEngine::tv_GreatCircleDistance(A, B); return;
    case kNodeStraightLineDistance: *result = GMathEngine::tv_StraightLineDistance(A, B, C); return;
    // ==== section stats ====
    case kNodeSum: *result = GMathEngine::tv_sum(A); return;
    case kNodeMean: *result = GMathEngine::tv_mean(A); return;
    case kNodeMedian: *result = GMathEngine::tv_median(A); return;
    case kNodeStddev: *result = GMathEngine::tv_stddev(A); return;
    case kNodeMin: *result = GMathEngine::tv_min(A); return;
    case kNodeMax: *result = GMathEngine::tv_max(A); return;
    case kNodeNumRows: *result = GMathEngine::tv_numRows(A); return;
    case kNodeDelta: *result = GMathEngine::tv_delta(A); return;
    case kNodeValue: *result = GMathEngine::tv_Value(A, B); return;
    case kNodeSubset: *result = GMathEngine::tv_subset(A, B, C); return;
    case kNodeCollapse: *result = GMathEngine::tv_collapse(A); return;
    case kNodeCollapseIndirect: *result = GMathEngine::tv_collapseIndirect(A, B); return;
    case kNodeInterpolate: *result = GMathEngine::tv_interpolate(A, B); return;
    // ==== end section stats ====
    // ==== section derivatives ====
    case kNodeSmoothAve:
    case kNodeSmoothSG: *result = GMathEngine::tv_smoothAve(A); return;
    case kNodeDerivative:
    case kNodeDerivativeSG: *result = GMathEngine::tv_derivative(A, B); return;
    case kNodeSecondDerivative:
    case kNodeSecondDerivativeSG: *result = GMathEngine::tv_secondDerivative(A, B); return;
    case kNodeDerivativeTimeShift: *result = GMathEngine::tv_derivativeTimeShift(A, B); return;
    case kNodeSecondDerivativeTimeShift: *result = GMathEngine::tv_secondDerivativeTimeShift(A, B); return;
    case kNodeIntegral: *result = GMathEngine::tv_integral(A, B); return;
    // ==== end section derivatives ====
    // ==== section filters ====
    case kNodeLowPassFilter: *result = GMathEngine::tv_lowhighPassFilter(A, B, C, D, false); return;
    case kNodeHighPassFilter: *result = GMathEngine::tv_lowhighPassFilter(A, B, C, D, true); return;
    case kNodeBandPassFilter: *result = GMathEngine::tv_bandPassFilter(A, B, C, D, false); return;
    case kNodeBandStopFilter: *result = GMathEngine::tv_bandPassFilter(A, B, C, D, true); return;
    case kNodeTimeDecayFilter: *result = GMathEngine::tv_timeDecayFilter(A, B, C); return;
    // ==== end section filters ====
    // ==== section spectrum ====
    // ==== end section spectrum ====
    // ==== section timing ====
    case kNodeBlockedToBlocked: *result = GMathEngine::tv_BlockedToBlocked(A, B, C); return;
    case kNodeBlockedToUnblocked: *result = GMathEngine::tv_BlockedToUnblocked(A, B, C); return;
    case kNodeUnblockedToBlocked: *result = GMathEngine::tv_UnblockedToBlocked(A, B, C); return;
    case kNodeUnblockedToUnblocked: *result = GMathEngine::tv_UnblockedToUnblocked(A, B, C); return;
    case kNodeBlockedMidTimes: *result = GMathEngine::tv_BlockedMidTimes(A, B, C); return;
    case kNodeBlockedToUnblockedMidTimes: *result = GMathEngine::tv_BlockedToUnblockedMidTimes(A, B, C); return;
    case kNodeUnblockedToBlockedMidTimes: *result = GMathEngine::tv_UnblockedToBlockedMidTimes(A, B, C); return;
    case kNodeUnblockedMidTimes: *result = GMathEngine::tv_UnblockedMidTimes(A, B, C); return;
    case kNodePendulumPeriod: *result = GMathEngine::tv_PendulumPeriod(A, B); return;
    case kNodeCountEventsOverTimeX: *result = GMathEngine::tv_CountEventsOverTimeX(A, B, C); return;
    case kNodeCountEventsOverTimeY: *result = GMathEngine::tv_CountEventsOverTimeY(A, B, C); return;
    case kNodeSystolic: *result = GMathEngine::tv_systolic(A, B); return;
    case kNodeDiastolic: *result = GMathEngine::tv_diastolic(A, B); return;
    case kNodePulse: *result = GMathEngine::tv_pulse(A, B); return;
    case kNodeMeanArterialPressure: *result = GMathEngine::tv_meanArterialPressure(A, B); return;
    case kNodeOscillations: *result = GMathEngine::tv_Oscillations(A, B); return;
    case kNodeOscillatoryPeaks: *result = GMathEngine::tv_OscillatoryPeaks(A, B); return;
    // ==== end section timing ====
    // ==== section rate ====
    case kNodeRate: *result = GMathEngine::tv_rate(A, B, C, D, E, F, G); return;
    case kNodeBeatsPerMinute: *result = GMathEngine::tv_beatsPerMinute(A, B, C, D, E, F, G); return;
    case kNodePeriod: *result = GMathEngine::tv_period(A, B, C, D, E); return;
    case kNodeAmplitude: *result = GMathEngine::tv_amplitude(A, B, C, D, E); return;
    // ==== end section rate ====
    // ==== section equations ====
    // ==== end section equations ====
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
