#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "formula/SMathConstant.h"
#include "text/cppstring.h"

class GTreeValue;
struct ColumnIDValue;
struct SStdIDPair;

// What a node of an expression tree is. The numbers are fixed: the scanner, the grammar, the
// builders, the evaluators and the printer all dispatch on them.
enum ENodeType : std::int32_t
{
    // Operators of two operands (left, right).
    kNodeAdd = 0,
    kNodeSubtract = 1,
    kNodeMultiply = 2,
    kNodeDivide = 3,
    kNodePower = 4,
    // Differentiable functions.
    kNodeSin = 5,
    kNodeCos = 6,
    kNodeTan = 7,
    kNodeExp = 8,
    kNodeLn = 9,
    kNodeLog = 10,
    kNodeAsin = 11,
    kNodeAcos = 12,
    kNodeAtan = 13,
    kNodeAtan2 = 14,
    kNodeSqrt = 15,
    kNodeSinh = 16,
    kNodeCosh = 17,
    kNodeTanh = 18,
    // Functions without a symbolic derivative.
    kNodeAbs = 19,
    kNodeCeil = 20,
    kNodeCollapse = 21,
    kNodeCollapseIndirect = 22,
    kNodeSystolic = 23,
    kNodeDiastolic = 24,
    kNodePulse = 25,
    kNodeMeanArterialPressure = 26,
    kNodeOscillations = 27,
    kNodeOscillatoryPeaks = 28,
    kNodeFloor = 29,
    kNodeRound = 30,
    kNodeSum = 31,
    kNodeMean = 32,
    kNodeMedian = 33,
    kNodeStddev = 34,
    kNodeModulo = 35,
    kNodeMin2 = 36,
    kNodeMax2 = 37,
    kNodeMin = 38,
    kNodeMax = 39,
    kNodeDataSets = 40,
    kNodeAnalysis = 41,
    kNodeSmoothAve = 42,
    kNodeSmoothSG = 43,
    kNodeDerivative = 44,
    kNodeDerivativeSG = 45,
    kNodeSecondDerivative = 46,
    kNodeSecondDerivativeSG = 47,
    kNodeDerivativeTimeShift = 48,
    kNodeSecondDerivativeTimeShift = 49,
    kNodeIntegral = 50,
    kNodeDelta = 51,
    kNodeRate = 52,
    kNodeBeatsPerMinute = 53,
    kNodeLowPassFilter = 54,
    kNodeHighPassFilter = 55,
    kNodeBandPassFilter = 56,
    kNodeBandStopFilter = 57,
    kNodeTimeDecayFilter = 58,
    kNodeNumRows = 59,
    kNodeStep = 60,
    kNodeStepColumnBased = 61,
    kNodeRandInt = 62,
    kNodeRandReal = 63,
    kNodeSubset = 64,
    kNodeConstantFunction = 65,
    kNodeBlockedToBlocked = 66,
    kNodeBlockedToUnblocked = 67,
    kNodeUnblockedToBlocked = 68,
    kNodeUnblockedToUnblocked = 69,
    kNodeBlockedMidTimes = 70,
    kNodeBlockedToUnblockedMidTimes = 71,
    kNodeUnblockedToBlockedMidTimes = 72,
    kNodeUnblockedMidTimes = 73,
    kNodePendulumPeriod = 74,
    kNodeCountEventsOverTimeX = 75,
    kNodeCountEventsOverTimeY = 76,
    kNodeInterpolate = 77,
    kNodeInteger = 78,
    kNodeAnd = 79,
    kNodeOr = 80,
    kNodeNot = 81,
    kNodeXor = 82,
    kNodeValue = 83,
    kNodeGreatCircleDistance = 84,
    kNodeStraightLineDistance = 85,
    kNodeTTest = 86,
    kNodeElectrophoresisInterpolate = 87,
    // Fit coefficients: the i-th distinct coefficient name of an equation is 88 + i.
    kNodeFirstCoefficient = 88,
    kNodeLastCoefficient = 120,
    // Leaves and wrappers.
    kNodeVariable = 121,     // the independent variable
    kNodeConstant = 122,     // a number, or a document constant ("z" and its index as the token)
    kNodeColumn = 123,       // a column reference; the value holds the column's ID
    kNodeParentheses = 124,  // one child
    kNodeUnaryMinus = 125,   // one child
    kNodePeriod = 126,
    kNodeAmplitude = 127,
};

// One node of an expression tree: a type, a value (a number's, or a referenced column's ID), the
// text it was made from, and its operands in order. Equations are held in memory as these trees:
// calculated columns, unit conversions, curve fits.
//
// A node never frees its children: a whole tree goes with DeleteTree on its root, and a tree
// handed around is held by a TreeOwner or a SharedTree, which do that. A built tree is not
// changed while it is evaluated, so one tree may be evaluated on several threads at once.
class GTreeNode
{
public:
    // The type of a node made without one.
    static constexpr ENodeType kUnsetNodeType = static_cast<ENodeType>(-1);

    GTreeNode() = default;
    GTreeNode(ENodeType type, double value, std::string token);
    // Shallow copies: the same type, value and token, the same children (shared, not copied)
    // and the same parent.
    GTreeNode(const GTreeNode& other) = default;
    explicit GTreeNode(const GTreeNode* other);
    GTreeNode& operator=(const GTreeNode&) = delete;
    virtual ~GTreeNode() = default;

    ENodeType GetNodeType() const { return m_eNodeType; }
    void SetNodeType(ENodeType type) { m_eNodeType = type; }
    double GetValue() const { return m_fValue; }
    void SetValue(double value) { m_fValue = value; }
    std::string GetToken() const { return m_sToken; }
    void SetToken(std::string token) { m_sToken = std::move(token); }
    void ClearToken() { m_sToken.clear(); }
    std::size_t GetNumberOfChildren() const { return m_vpChildren.size(); }
    // Null when there is no such child.
    GTreeNode* GetChild(std::size_t index) const { return index < m_vpChildren.size() ? m_vpChildren[index] : nullptr; }
    GTreeNode* GetLeftChild() const { return GetChild(0); }
    GTreeNode* GetRightChild() const { return GetChild(1); }
    GTreeNode* GetParent() const { return m_pParent; }
    // Of a node with two children: the second when given the first, else the first.
    GTreeNode* GetOtherChild(const GTreeNode* child) const;

    // Appends the child (which must be given) and becomes its parent; the tree now owns it.
    void AddChild(GTreeNode* child);

    // ---- Kinds of node (the node must be given) ----
    static bool IsOperator(const GTreeNode* node);                    // 0 to 4
    static bool IsDifferentiableFunction(const GTreeNode* node);      // 5 to 18
    static bool IsNonDifferentiableFunction(const GTreeNode* node);   // 19 to 87, 126, 127
    static bool IsFunction(const GTreeNode* node);
    static bool IsCoefficient(const GTreeNode* node);                 // 88 to 120
    static bool IsConstant(const GTreeNode* node);

    // ---- Functions of the language ----
    // The number of arguments of a function type, 0 for any other type.
    static int GetFunctionArgumentCount(ENodeType type);
    // The string keys of a function's localized and English names (empty for other types; the
    // localized key of kNodeTTest is its own, outside the name blocks' pairing rule).
    static const wchar_t* GetFunctionLocalizedKey(ENodeType type);
    static const wchar_t* GetFunctionEnglishKey(ENodeType type);
    // The functions in the order in which names are compared with them.
    static const std::vector<ENodeType>& GetFunctionsInLexingOrder();

    // Deletes the tree, children before their parent; null entries and a null root are passed
    // over.
    static void DeleteTree(GTreeNode* root);

    // Owners of a whole tree.
    struct TreeDeleter
    {
        void operator()(GTreeNode* root) const { DeleteTree(root); }
    };
    using TreeOwner = std::unique_ptr<GTreeNode, TreeDeleter>;
    // Copies share the tree, which goes with the last of them.
    using SharedTree = std::shared_ptr<const GTreeNode>;
    static SharedTree MakeSharedTree(GTreeNode* root);

    // ---- The evaluation error text ----
    // Calculation functions record why an argument was unusable; evaluation goes on and the
    // calculated column reads the text afterwards. Main thread only.
    static cppstring ksError;
    static void SetError(cppstring text);
    static void ClearError();
    static cppstring GetError();

    // ---- Building ----
    // Each makes one new node that takes over the subtrees given as its children. Those used by
    // the grammar also record the node in the parser's list, so a failed parse can free it.
    static GTreeNode* AddNodes(GTreeNode* a, GTreeNode* b);
    static GTreeNode* SubtractNodes(GTreeNode* a, GTreeNode* b);
    static GTreeNode* MultiplyNodes(GTreeNode* a, GTreeNode* b);
    static GTreeNode* DivideNodes(GTreeNode* a, GTreeNode* b);
    static GTreeNode* NodeToPower(GTreeNode* a, GTreeNode* b);
    static GTreeNode* Function1(ENodeType type, GTreeNode* a);
    static GTreeNode* Function2(ENodeType type, GTreeNode* a, GTreeNode* b);
    static GTreeNode* Function3(ENodeType type, GTreeNode* a, GTreeNode* b, GTreeNode* c);
    static GTreeNode* Function4(ENodeType type, GTreeNode* a, GTreeNode* b, GTreeNode* c, GTreeNode* d);
    static GTreeNode* Function5(ENodeType type, GTreeNode* a, GTreeNode* b, GTreeNode* c, GTreeNode* d,
                                GTreeNode* e);
    static GTreeNode* Function6(ENodeType type, GTreeNode* a, GTreeNode* b, GTreeNode* c, GTreeNode* d,
                                GTreeNode* e, GTreeNode* f);
    static GTreeNode* Function7(ENodeType type, GTreeNode* a, GTreeNode* b, GTreeNode* c, GTreeNode* d,
                                GTreeNode* e, GTreeNode* f, GTreeNode* g);
    static GTreeNode* Parentheses(GTreeNode* a);
    static GTreeNode* UnaryMinus(GTreeNode* a);
    // A number (empty token) or a document constant's value under its token.
    static GTreeNode* Constant(double value, std::string token);
    // A column reference: the prefix character and the decimal column ID.
    static GTreeNode* Column(std::string token);
    // A plain name: a reference to a document constant ("z" and its index, when the document has
    // that constant), else a node of the given type (a coefficient, the variable, or unset).
    static GTreeNode* CoefficientOrConstant(ENodeType type, const char* token);
    // Fixed forms for the derivative builder; not recorded in the parser's list.
    static GTreeNode* MultiplyNodeByMinusOne(GTreeNode* u);
    static GTreeNode* OneDividedByNode(GTreeNode* u);
    static GTreeNode* SquareNode(GTreeNode* u);
    static GTreeNode* PowerNode(GTreeNode* u, float exponent);
    // A deep copy under the given parent (null for a new root); shares no node with the source.
    static GTreeNode* RecursiveCopyNode(GTreeNode* parent, const GTreeNode* node);

    // ---- Text ----
    // The text of this node alone: an operator's symbol, a function's name (English or
    // localized), a number, a constant's or column's name, a coefficient or the variable (with
    // the time offset when asked). Empty, with a trace, for nodes that have no text.
    cppstring GetNodeTypeAsString(bool english, bool offset, bool symbolicOffset, double offsetValue) const;
    // Appends the tree's equation text: no blanks around operators, ", " between arguments,
    // parentheses only where the tree holds them.
    static void MakeExpressionString(const GTreeNode* node, cppstring* text, bool english, bool offset,
                                     bool symbolicOffset, double offsetValue);

    // ---- Evaluation over columns ----
    // Computes a calculated column's equation: operators on GTreeValues, functions by the math
    // engine, column references from the input columns. result must be given.
    static void EvaluateTree(const GTreeNode* root, const std::vector<ColumnIDValue>& columns, GTreeValue* result);
    static void RecursiveEvaluateTree(const GTreeNode* node, const std::vector<ColumnIDValue>& columns,
                                      GTreeValue* result);

    // ---- Evaluation at x ----
    // Computes an equation of one variable and coefficients for one x in real arithmetic: the
    // operators, the elementary functions, coefficients (88 + i is coefficients[i]), the
    // variable, numbers, parentheses and unary minus. A domain error (a division by zero, the
    // logarithm or square root of a value out of range, the arc sine or cosine beyond 1, a
    // negative base to a fractional power) ends the node that meets it: its value stays what its
    // parent started it with, NaN, and at the root the result keeps what it held. Nothing is
    // thrown to the caller. result must be given. Any thread; the tree must not change meanwhile.
    static void EvaluateTreeAtX(const GTreeNode* root, double x, const std::vector<double>& coefficients,
                                double* result);
    // Without coefficients, at x = *place, into *place.
    static void EvaluateTreeAtX(const GTreeNode* root, double* place);
    // Each element replaced by the tree's value there.
    static void EvaluateTreeAtVector(const GTreeNode* root, std::vector<double>* values);

    // ---- Finding nodes (pre-order walks; lists are appended to) ----
    // The last match in pre-order that lies below no other match; nothing written without one.
    static void GetNodeOfType(ENodeType type, GTreeNode* node, GTreeNode** found);
    static void GetMultiNodesOfType(ENodeType type, GTreeNode* node, std::vector<GTreeNode*>* list);
    // Every kNodeAnalysis and kNodeDataSets node.
    static void GetAnalysisNodes(GTreeNode* node, std::vector<GTreeNode*>* list);
    // Replaces the list with one node per coefficient present, in coefficient order.
    static void GetCoefficientVector(GTreeNode* node, std::vector<GTreeNode*>* list);

    // ---- Coefficients, constants and column references ----
    static void GetCoefficientNames(const GTreeNode* node, std::vector<cppstring>* names);
    // Coefficients named like the constant become references to it; the later coefficients
    // move down to close the gap.
    static void ChangeCoeficientToConstant(GTreeNode* node, const SMathConstant& constant);
    static void ReplaceCoeficientToConstant(GTreeNode* node, const SMathConstant& constant, ENodeType* replaced);
    static void AdjustCoeficientsNodes(GTreeNode* node, ENodeType removed);
    static void ChangeConstantIndex(GTreeNode* node, const std::map<unsigned long, unsigned long>* map);
    static void GetMathConstantNames(const GTreeNode* node, const std::vector<cppstring>& documentNames,
                                     std::vector<cppstring>* names);
    static void IsTreeValid(const GTreeNode* node, bool* valid);
    static void GetColumnIDs(const GTreeNode* node, std::vector<std::uint64_t>* ids);
    // References to the old ID name the new one, value and token digits alike.
    static void ChangeOldIDToNewID(GTreeNode* node, const SStdIDPair& pair);
    static void CheckForNonDifferentialFunction(const GTreeNode* node, cppstring* name);
    static void CheckForVariableExistance(const GTreeNode* node, bool* exists);
    static void CheckForCoeffientExistanceByName(const GTreeNode* node, const std::string& name, bool* exists);
    static void IsContainsAnalysisNodes(const GTreeNode* node, bool* contains);
    // Whether each row of the tree's value comes from the same row of its columns alone (numbers,
    // columns, operators and functions that work entry by entry), with at least one column: its
    // value over the rows from k on is then its whole value's rows from k on.
    static bool IsRowByRow(const GTreeNode* root);
    // The rows one output row depends on, centred on it: 1 the row itself, 0 every row.
    unsigned GetNumDependentPoints() const;
    static void GetNumTreeDependentPoints(const GTreeNode* node, unsigned* width);

private:
    // May throw GCurveFitException; EvaluateTreeAtX absorbs it.
    static void RecursiveEvaluateTreeAtX(const GTreeNode* node, double x, const std::vector<double>& coefficients,
                                         double* result);
    static GTreeNode* Operator(ENodeType type, GTreeNode* a, GTreeNode* b);
    static GTreeNode* Function(ENodeType type, std::initializer_list<GTreeNode*> arguments);

    ENodeType m_eNodeType = kUnsetNodeType;
    double m_fValue = 0.0;
    std::string m_sToken;
    std::vector<GTreeNode*> m_vpChildren;  // owned through DeleteTree
    GTreeNode* m_pParent = nullptr;
};
