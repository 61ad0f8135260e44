// Derivatives, the integral and smoothing: the windowed slope's rule, gaps and their re-alignment,
// the document's point counts, argument errors, and long columns against numpy and scipy.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FormulaHooks.h"
#include "FormulaTestKit.h"
#include "OutsideTools.h"
#include "core/SRealPoint.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDerivativesTest
{
namespace
{
using FormulaTest::Col;

using GRealNumbers::kNaN;

unsigned g_derivativePoints = 7;
unsigned g_smoothingPoints = 7;

// The document's point counts, as the test sets them.
class DocumentPoints
{
public:
    DocumentPoints(unsigned derivative, unsigned smoothing) : m_scope(Queries())
    {
        g_derivativePoints = derivative;
        g_smoothingPoints = smoothing;
    }

private:
    static SFormulaDocumentQueries Queries()
    {
        SFormulaDocumentQueries queries;
        queries.numDerivativePoints = [] { return g_derivativePoints; };
        queries.numSmoothingPoints = [] { return g_smoothingPoints; };
        return queries;
    }
    GraphoniTest::FormulaDocumentQueriesScope m_scope;
};

std::vector<double> Range(int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(i);
    return values;
}

// Equal entry by entry, NaN matching NaN, within the tolerance.
void ExpectColumn(const GTreeValue& value, const std::vector<double>& expected, double tolerance = 1e-12,
                  const std::string& what = std::string())
{
    ASSERT_FALSE(value.IsReal()) << what;
    ASSERT_EQ(value.m_vfVector.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(value.m_vfVector[i])) << what << " row " << i << ": " << value.m_vfVector[i];
        else
            EXPECT_NEAR(value.m_vfVector[i], expected[i], tolerance * std::max(1.0, std::fabs(expected[i])))
                << what << " row " << i;
    }
}

std::string Numbers(const std::vector<double>& values)
{
    std::ostringstream text;
    text.precision(17);
    for (double v : values)
        text << v << ' ';
    return text.str();
}

std::vector<double> ParseNumbers(const std::string& text)
{
    std::istringstream in(text);
    std::vector<double> values;
    std::string word;
    while (in >> word)
        values.push_back(word == "nan" ? kNaN : std::stod(word));
    return values;
}

GTreeValue Evaluate(const std::string& equation, const std::vector<ColumnIDValue>& columns)
{
    const GTreeNode::TreeOwner tree = FormulaTest::Parse(equation);
    EXPECT_NE(tree, nullptr) << equation;
    GTreeValue result;
    GTreeNode::EvaluateTree(tree.get(), columns, &result);
    return result;
}
}  // namespace

TEST(Calculus, WindowedSlopeFollowsItsRule)
{
    const std::vector<double> x = Range(5);
    const std::vector<double> square = {0, 1, 4, 9, 16};
    struct Case
    {
        std::vector<double> x, y;
        std::uint64_t index, points;
        double expected;
        const char* what;
    };
    const Case cases[] = {
        {x, square, 2, 5, 4.0, "pairs 1-3 and 0-4 both give 4"},
        {x, square, 0, 5, 4.0 / 3.0, "at the end: pair 0-1 weighs 2, pair 0-2 weighs 1"},
        {x, square, 2, 3, 4.0, "three points: the central difference"},
        {x, square, 2, 4, 4.0, "four points as three"},
        {x, square, 0, 3, 1.0, "three points at the start: one-sided"},
        {x, square, 4, 4, 7.0, "four points at the end: one-sided"},
        {x, square, 0, 9, 2.0, "all pairs clamped onto row 0: (4*1 + 3*2 + 2*3 + 1*4) / 10"},
        {x, square, 0, 11, 34.0 / 15.0, "pairs beyond the end repeat the end pair"},
        {x, square, 2, 97, 4.0, "a wide window over a short series"},
        {x, square, 2, 2, kNaN, "fewer than three points"},
        {x, square, 2, 1, kNaN, "one point"},
        {x, square, 2, 0, kNaN, "no points"},
        {{3}, {5}, 0, 7, kNaN, "a one-point series"},
        {{0, 1, 2, 1, 3}, square, 2, 5, kNaN, "a repeated x in the window, although the other pair is fine"},
        {{0, 1, 1, 2, 3}, square, 3, 3, (16.0 - 4.0) / (3.0 - 1.0), "the repeated x outside the window"},
        {{0, 1, kNaN, 3, 4}, square, 1, 3, kNaN, "a NaN step is no zero step but spoils the sum"},
        {x, square, 9, 5, kNaN, "an index past the end"},
    };
    for (const Case& c : cases)
    {
        const double expected = c.expected;
        const double slope = GMathEngine::FindSlopeAtPoint(c.x, c.y, c.index, c.points);
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(slope)) << c.what << ": " << slope;
        else
            EXPECT_NEAR(slope, expected, 1e-12) << c.what;
        // The points form gives the same.
        std::vector<SRealPoint> points;
        for (std::size_t i = 0; i < std::min(c.x.size(), c.y.size()); ++i)
            points.emplace_back(c.x[i], c.y[i]);
        const double fromPoints = GMathEngine::FindSlopeAtPoint(points, c.index, c.points);
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(fromPoints)) << c.what;
        else
            EXPECT_NEAR(fromPoints, expected, 1e-12) << c.what;
    }
}

TEST(Calculus, DerivativeOfALineAndAroundGaps)
{
    {
        const DocumentPoints document(7, 7);
        const std::vector<double> x = Range(10);
        std::vector<double> y;
        for (double v : x)
            y.push_back(2 * v);
        ExpectColumn(GMathEngine::tv_derivative(Col(y), Col(x)), std::vector<double>(10, 2.0));
    }
    // Three points: row 3 invalid; rows 2 and 4 reach across it to rows 1 and 5.
    const DocumentPoints document(3, 7);
    const std::vector<double> x = Range(10);
    std::vector<double> y;
    for (double v : x)
        y.push_back(v * v);
    y[3] = kNaN;
    ExpectColumn(GMathEngine::tv_derivative(Col(y), Col(x)),
                 {1, 2, (16.0 - 1.0) / 3.0, kNaN, (25.0 - 4.0) / 3.0, 10, 12, 14, 16, 17});
    // Rows 8 and 9 invalid (in x or in y): the column ends at row 7.
    std::vector<double> shortX = x;
    std::vector<double> shortY(x.begin(), x.end());
    shortX[8] = kNaN;
    shortY[9] = std::numeric_limits<double>::infinity();
    const GTreeValue result = GMathEngine::tv_derivative(Col(shortY), Col(shortX));
    ExpectColumn(result, std::vector<double>(8, 1.0));
    EXPECT_EQ(result.m_nID, 0U);
    // No valid row: an empty column.
    ExpectColumn(GMathEngine::tv_derivative(Col({kNaN, 1}), Col({1, kNaN})), {});
}

TEST(Calculus, SecondDerivativeDerivesTheDerivative)
{
    const DocumentPoints document(3, 7);
    const std::vector<double> x = Range(8);
    std::vector<double> y;
    for (double v : x)
        y.push_back(v * v);
    // The first pass is 1, 2, 4, ..., 12, 13 (one-sided at the ends).
    ExpectColumn(GMathEngine::tv_secondDerivative(Col(y), Col(x)), {1, 1.5, 2, 2, 2, 2, 1.5, 1});
    // A repeated x gives NaN slopes to the rows whose windows take it; the second pass drops
    // those rows and reaches across them.
    const std::vector<double> repeated = {0, 1, 2, 3, 2, 5, 6, 7};
    const GTreeValue second = GMathEngine::tv_secondDerivative(Col(y), Col(repeated));
    ASSERT_EQ(second.m_vfVector.size(), 8U);
    EXPECT_TRUE(std::isnan(second.m_vfVector[3]));
    for (std::size_t row : {0U, 1U, 2U, 4U, 5U, 6U, 7U})
        EXPECT_FALSE(std::isnan(second.m_vfVector[row])) << row;
}

TEST(Calculus, ThreePointForms)
{
    const DocumentPoints document(7, 7);
    // Three valid rows: empty; four: NaN, value, value, NaN.
    ExpectColumn(GMathEngine::tv_derivativeTimeShift(Col({0, 1, 4}), Col({0, 1, 2})), {});
    ExpectColumn(GMathEngine::tv_derivativeTimeShift(Col({0, 1, kNaN, 4, 9}), Col({0, 1, 5, 2, kNaN})), {});
    ExpectColumn(GMathEngine::tv_derivativeTimeShift(Col({0, 1, 4, 9}), Col({0, 1, 2, 3})), {kNaN, 2, 4, kNaN});
    // The second derivative of a square is 2 inside, on uneven steps too.
    const std::vector<double> x = {0, 0.5, 1.7, 2, 3.5, 4, 6.25};
    std::vector<double> y;
    for (double v : x)
        y.push_back(v * v);
    ExpectColumn(GMathEngine::tv_secondDerivativeTimeShift(Col(y), Col(x)), {kNaN, 2, 2, 2, 2, 2, kNaN}, 1e-12);
    // Gaps come back in their rows, the last valid row's too; a zero step gives NaN.
    ExpectColumn(GMathEngine::tv_derivativeTimeShift(Col({0, kNaN, 1, 4, kNaN, kNaN, 9, 10}),
                                                     Col({0, 7, 1, 2, kNaN, 8, 3, kNaN})),
                 {kNaN, kNaN, 2, 4, kNaN, kNaN, kNaN});
    ExpectColumn(GMathEngine::tv_derivativeTimeShift(Col({0, 1, 4, 9, 16}), Col({0, 1, 1, 3, 4})),
                 {kNaN, kNaN, kNaN, (5.0 * 1 / 2 + 7.0 * 2 / 1) / 3, kNaN});
}

TEST(Calculus, IntegralIsARunningTrapezoidSum)
{
    struct Case
    {
        std::vector<double> y, x, expected;
        const char* what;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, {0, 1, 2, 3}, {0, 1, 2, 3}, "constant"},
        {{1, kNaN, 1, 1}, {0, 1, 2, 3}, {0, kNaN, 2, 3}, "row 1 bridged"},
        {{kNaN, 1, 1, 1}, {0, kNaN, 2, 3}, {kNaN, kNaN, 0, 1}, "starts at the first valid row"},
        {{1, 2, 3, 4, 5}, {0, 1, 2}, {0, 1.5, 4}, "the shorter column decides"},
        {{2, 4}, {1, -1}, {0, -6}, "x running backwards"},
        {{kNaN, kNaN}, {0, 1}, {kNaN, kNaN}, "no valid row"},
    };
    for (const Case& c : cases)
        ExpectColumn(GMathEngine::tv_integral(Col(c.y), Col(c.x)), c.expected, 1e-12, c.what);
    // An empty column: the real NaN, no error.
    GTreeNode::ClearError();
    const GTreeValue empty = GMathEngine::tv_integral(Col({}), Col({1, 2}));
    EXPECT_TRUE(empty.IsReal());
    EXPECT_TRUE(std::isnan(empty.m_fReal));
    EXPECT_TRUE(GTreeNode::GetError().empty());
}

TEST(Calculus, SmoothAveWeighsTriangularly)
{
    const DocumentPoints document(7, 7);
    // A real, one row, two rows, nothing.
    const GTreeValue real = GMathEngine::tv_smoothAve(GTreeValue(2.5));
    EXPECT_TRUE(real.IsReal());
    EXPECT_EQ(real.m_fReal, 2.5);
    ExpectColumn(GMathEngine::tv_smoothAve(Col({4})), {4});
    ExpectColumn(GMathEngine::tv_smoothAve(Col({4, 7})), {5.5, 5.5});
    ExpectColumn(GMathEngine::tv_smoothAve(Col({})), {kNaN});

    // Ten rows: row 0 takes rows 0-6 with weights 7 ... 1, row 5 rows 2-8 with 4 5 6 7 6 5 4, row 9
    // rows 3-9 with 1 ... 7. Powers of two keep each row's part apart.
    std::vector<double> v;
    for (int i = 0; i < 10; ++i)
        v.push_back(std::ldexp(1.0, i));
    const GTreeValue smooth = GMathEngine::tv_smoothAve(Col(v));
    auto weighted = [&v](int from, std::vector<double> weights) {
        double sum = 0, total = 0;
        for (std::size_t k = 0; k < weights.size(); ++k)
        {
            sum += weights[k] * v[from + k];
            total += weights[k];
        }
        return sum / total;
    };
    ASSERT_EQ(smooth.m_vfVector.size(), 10U);
    EXPECT_DOUBLE_EQ(smooth.m_vfVector[0], weighted(0, {7, 6, 5, 4, 3, 2, 1}));
    EXPECT_DOUBLE_EQ(smooth.m_vfVector[5], weighted(2, {4, 5, 6, 7, 6, 5, 4}));
    EXPECT_DOUBLE_EQ(smooth.m_vfVector[9], weighted(3, {1, 2, 3, 4, 5, 6, 7}));
    // Four rows: a window of three.
    ExpectColumn(GMathEngine::tv_smoothAve(Col({0, 3, 6, 30})),
                 {(3 * 0 + 2 * 3 + 6) / 6.0, (2 * 0 + 3 * 3 + 2 * 6) / 7.0, (2 * 3 + 3 * 6 + 2 * 30) / 7.0,
                  (3 + 2 * 6 + 3 * 30) / 6.0});
    // An invalid row takes the weighted mean of its valid neighbours; a window without one is NaN.
    const GTreeValue gaps = GMathEngine::tv_smoothAve(Col({1, 1, 1, kNaN, 1, 1, 1, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(gaps.m_vfVector[3], 1.0);
    const DocumentPoints three(7, 3);
    ExpectColumn(GMathEngine::tv_smoothAve(Col({kNaN, kNaN, kNaN, 3})), {kNaN, kNaN, 3, 3});
}

TEST(Calculus, PointCountsComeFromTheDocumentAtEachCall)
{
    const std::vector<ColumnIDValue> columns = {{1, {0, 1, 4, 9, 16, 25, 36}}, {2, Range(7)}};
    const DocumentPoints document(3, 3);
    const GTreeValue narrow = Evaluate("derivative(!1., !2.)", columns);
    g_derivativePoints = 7;
    const GTreeValue wide = Evaluate("derivative(!1., !2.)", columns);
    EXPECT_DOUBLE_EQ(narrow.m_vfVector[0], 1.0);
    EXPECT_DOUBLE_EQ(wide.m_vfVector[0], (3 * 1.0 + 2 * 2.0 + 1 * 3.0) / 6);
    // Without a document both counts are 1: no slope, and a window too small to smooth.
    const GraphoniTest::FormulaDocumentQueriesScope none(SFormulaDocumentQueries{});
    ExpectColumn(Evaluate("derivative(!1., !2.)", columns), std::vector<double>(7, kNaN));
    ExpectColumn(Evaluate("smoothAve(!1.)", columns), {kNaN});
}

TEST(Calculus, EquationsCallEachFormAndSGFormsEqualTheirPlainForms)
{
    const DocumentPoints document(5, 5);
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> step(0.1, 1.0);
    std::uniform_real_distribution<double> level(-5, 5);
    ColumnIDValue y{1, {}};
    ColumnIDValue x{2, {}};
    double t = 0;
    for (int i = 0; i < 40; ++i)
    {
        t += step(random);
        x.m_vfValues.push_back(i % 11 == 5 ? kNaN : t);
        y.m_vfValues.push_back(i % 13 == 7 ? kNaN : level(random));
    }
    const std::vector<ColumnIDValue> columns = {y, x};
    struct Case
    {
        const char* equation;
        GTreeValue expected;
    };
    const GTreeValue Y = Col(y.m_vfValues);
    const GTreeValue X = Col(x.m_vfValues);
    const Case cases[] = {
        {"derivative(!1., !2.)", GMathEngine::tv_derivative(Y, X)},
        {"derivativeSG(!1., !2.)", GMathEngine::tv_derivative(Y, X)},
        {"secondDerivative(!1., !2.)", GMathEngine::tv_secondDerivative(Y, X)},
        {"secondDerivativeSG(!1., !2.)", GMathEngine::tv_secondDerivative(Y, X)},
        {"derivativeTimeShift(!1., !2.)", GMathEngine::tv_derivativeTimeShift(Y, X)},
        {"secondDerivativeTimeShift(!1., !2.)", GMathEngine::tv_secondDerivativeTimeShift(Y, X)},
        {"integral(!1., !2.)", GMathEngine::tv_integral(Y, X)},
        {"smoothAve(!1.)", GMathEngine::tv_smoothAve(Y)},
        {"smoothSG(!1., !2.)", GMathEngine::tv_smoothAve(Y)},
    };
    for (const Case& c : cases)
    {
        ASSERT_GT(c.expected.m_vfVector.size(), 30U) << c.equation;
        ExpectColumn(Evaluate(c.equation, columns), c.expected.m_vfVector, 0.0, c.equation);
    }
}

TEST(Calculus, ARealArgumentIsReportedAndGivesNaN)
{
    struct Case
    {
        const char* equation;
        const char* ordinal;
        const char* name;
    };
    const Case cases[] = {
        {"derivative(2, !1.)", "first", "derivative"},
        {"derivative(!1., 2)", "second", "derivative"},
        {"derivative(2, 3)", "first", "derivative"},
        {"derivativeSG(!1., 2)", "second", "derivative"},
        {"secondDerivative(2, !1.)", "first", "secondDerivative"},
        {"secondDerivativeSG(2, !1.)", "first", "secondDerivative"},
        {"secondDerivativeSG(!1., 2)", "second", "secondDerivative"},
        {"derivativeTimeShift(2, !1.)", "first", "derivativeTimeShift"},
        {"derivativeTimeShift(!1., 2)", "second", "derivativeTimeShift"},
        {"secondDerivativeTimeShift(!1., 2)", "second", "secondDerivativeTimeShift"},
        {"integral(2, !1.)", "first", "integral"},
        {"integral(!1., 2)", "second", "integral"},
    };
    const std::vector<ColumnIDValue> columns = {{1, {0, 1, 2, 3, 4}}};
    const DocumentPoints document(3, 3);
    for (const Case& c : cases)
    {
        GTreeNode::ClearError();
        const GTreeValue result = Evaluate(c.equation, columns);
        EXPECT_TRUE(result.IsReal()) << c.equation;
        EXPECT_TRUE(std::isnan(result.m_fReal)) << c.equation;
        std::string expected =
            FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN"));
        expected.replace(expected.find("^N"), 2, c.ordinal);
        expected.replace(expected.find("^W"), 2, c.name);
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), expected) << c.equation;
    }
    // Smoothing reports nothing.
    GTreeNode::ClearError();
    Evaluate("smoothAve(2)+smoothSG(2, 3)", columns);
    EXPECT_TRUE(GTreeNode::GetError().empty());
}

TEST(Calculus, LongColumnsAgreeWithNumpyAndScipy)
{
    // Uneven steps without gaps: the three-point derivative is numpy.gradient inside, and the
    // integral scipy's cumulative trapezoid from 0.
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> step(0.001, 0.05);
    std::normal_distribution<double> noise(0, 0.05);
    std::vector<double> x, y;
    double t = 0;
    for (int i = 0; i < 5000; ++i)
    {
        t += step(random);
        x.push_back(t);
        y.push_back(std::sin(3 * t) + noise(random));
    }
    const std::string output = GraphoniTest::RunPython(R"(
import sys, numpy as np
from scipy.integrate import cumulative_trapezoid
v = np.array([float(w) for w in open(sys.argv[1]).read().split()]).reshape(2, -1)
x, y = v[0], v[1]
g = np.gradient(y, x)
g[0] = g[-1] = np.nan
print(' '.join(repr(float(a)) for a in g))
print(' '.join(repr(float(a)) for a in cumulative_trapezoid(y, x, initial=0)))
)",
                                                       Numbers(x) + "\n" + Numbers(y));
    std::istringstream lines(output);
    std::string gradientLine, integralLine;
    std::getline(lines, gradientLine);
    std::getline(lines, integralLine);
    ExpectColumn(GMathEngine::tv_derivativeTimeShift(Col(y), Col(x)), ParseNumbers(gradientLine), 1e-9,
                 "gradient");
    ExpectColumn(GMathEngine::tv_integral(Col(y), Col(x)), ParseNumbers(integralLine), 1e-9, "integral");
}

TEST(Calculus, WindowedFormsAgreeWithADirectComputationInPython)
{
    // A long column with scattered gaps: the slopes and the moving average, with blocks and ends,
    // against the rules computed row by row in python.
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> step(0.01, 0.2);
    std::uniform_real_distribution<double> level(-100, 100);
    std::uniform_int_distribution<int> chance(0, 99);
    std::vector<double> x, y;
    double t = 0;
    for (int i = 0; i < 3000; ++i)
    {
        t += step(random);
        x.push_back(chance(random) < 3 ? kNaN : t);
        y.push_back(chance(random) < 3 ? kNaN : level(random));
    }
    for (unsigned points : {7U, 21U})
    {
        const DocumentPoints document(points, points);
        const std::string output = GraphoniTest::RunPython(R"(
import sys, math
words = open(sys.argv[1]).read().split()
N = int(words[0]); n = (len(words) - 1) // 2
x = [float(w) for w in words[1:1 + n]]; y = [float(w) for w in words[1 + n:]]
ok = lambda v: math.isfinite(v)
keep = [i for i in range(n) if ok(x[i]) and ok(y[i])]
kx = [x[i] for i in keep]; ky = [y[i] for i in keep]
def slope(k):
    H = (N - 1) // 2; S = 0.0; W = 0
    for d in range(1, H + 1):
        lo = max(k - d, 0); hi = min(k + d, len(kx) - 1)
        dx = kx[hi] - kx[lo]
        if dx == 0: return float('nan')
        w = H - d + 1; S += w * (ky[hi] - ky[lo]) / dx; W += w
    return S / W if W >= 1 else float('nan')
der = [float('nan')] * (keep[-1] + 1)
for k, row in enumerate(keep): der[row] = slope(k)
w = min(N, n); w -= 1 if w % 2 == 0 else 0; half = (w - 1) // 2
sm = []
for i in range(n):
    lo = 0 if i <= half else i - half
    if lo + w - 1 >= n: lo = n - w
    s = t = 0.0
    for j in range(lo, lo + w):
        if ok(y[j]): s += (w - abs(i - j)) * y[j]; t += w - abs(i - j)
    sm.append(s / t if t > 0 else float('nan'))
print(' '.join(repr(v) for v in der))
print(' '.join(repr(v) for v in sm))
)",
                                                           std::to_string(points) + " " + Numbers(x) + Numbers(y));
        std::istringstream lines(output);
        std::string derivativeLine, smoothLine;
        std::getline(lines, derivativeLine);
        std::getline(lines, smoothLine);
        ExpectColumn(GMathEngine::tv_derivative(Col(y), Col(x)), ParseNumbers(derivativeLine), 1e-9,
                     "derivative");
        ExpectColumn(GMathEngine::tv_smoothAve(Col(y)), ParseNumbers(smoothLine), 1e-9, "smoothAve");
    }
}
}  // namespace InDerivativesTest
