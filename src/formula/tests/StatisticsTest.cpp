// Column statistics and row functions: the valid-pair record that the derivatives and filters
// build on, the statistics against numpy, the NIST accuracy sets, and the argument errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FormulaTestKit.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "OutsideTools.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InStatisticsTest
{
namespace
{
using FormulaTest::Col;
using FormulaTest::Same;
using FormulaTest::Show;

using GRealNumbers::kNaN;
using GRealNumbers::kInf;

using E = GMathEngine;
}  // namespace

TEST(StripOutNANs, KeepsValidPairsAndCountsTheRowsDroppedBeforeEach)
{
    struct Case
    {
        const char* what;
        std::vector<double> x, y;
        std::vector<double> keptX, keptY;
        std::vector<std::uint64_t> gaps;
    };
    const Case cases[] = {
        {"dropped last row recorded nowhere", {0, 1, 2, 3, 4}, {5, kNaN, kNaN, 8, kNaN}, {0, 3}, {5, 8}, {0, 2}},
        {"leading gap, invalid x, infinities", {kNaN, 1, kInf, 3, 4}, {1, 2, 3, -kInf, 5}, {1, 4}, {2, 5}, {1, 2}},
        {"longer y ignored past x", {1, 2}, {3, 4, 5, 6}, {1, 2}, {3, 4}, {0, 0}},
        {"nothing valid", {kNaN, 1}, {1, kNaN}, {}, {}, {}},
        {"empty", {}, {}, {}, {}, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<double> keptX, keptY;
        std::vector<std::uint64_t> gaps;
        E::StripOutNANs(c.x, c.y, &keptX, &keptY, &gaps);
        EXPECT_TRUE(Same(keptX, c.keptX)) << c.what << ": " << Show(keptX);
        EXPECT_TRUE(Same(keptY, c.keptY)) << c.what << ": " << Show(keptY);
        EXPECT_EQ(gaps, c.gaps) << c.what;
    }
}

TEST(StripOutNANs, ReinsertingPutsEachResultBackInItsRow)
{
    const std::vector<double> x = {kNaN, 1, 2, kNaN, kNaN, 5, kNaN};
    const std::vector<double> y = {0, 10, 20, 30, 40, 50, 60};
    std::vector<double> keptX, keptY;
    std::vector<std::uint64_t> gaps;
    E::StripOutNANs(x, y, &keptX, &keptY, &gaps);
    std::vector<double> results;
    for (std::size_t j = 0; j < keptX.size(); ++j)
        results.push_back(keptX[j] + keptY[j]);
    // Every result stands in its pair's row, dropped rows read NaN, and the column ends at the
    // last kept row.
    EXPECT_TRUE(Same(E::ReinsertNANs(results, gaps), {kNaN, 11, 22, kNaN, kNaN, 55})) << Show(E::ReinsertNANs(results, gaps));
    // Results running short leave NaN in the rows of the pairs without one.
    EXPECT_TRUE(Same(E::ReinsertNANs({11}, gaps), {kNaN, 11, kNaN, kNaN, kNaN, kNaN}));
    EXPECT_TRUE(E::ReinsertNANs({}, {}).empty());
}

namespace
{
using Call = std::function<GTreeValue()>;

// A call and what it gives: a real (real set) or a column.
struct Outcome
{
    const char* what;
    Call call;
    bool real;
    std::vector<double> expected;  // one entry for a real
};

void ExpectOutcomes(const std::vector<Outcome>& cases)
{
    for (const Outcome& c : cases)
    {
        GTreeNode::ClearError();
        const GTreeValue value = c.call();
        EXPECT_EQ(value.IsReal(), c.real) << c.what;
        if (value.IsReal())
            EXPECT_TRUE(Same({value.m_fReal}, c.expected)) << c.what << ": " << value.m_fReal;
        else
            EXPECT_TRUE(Same(value.m_vfVector, c.expected)) << c.what << ": " << Show(value.m_vfVector);
        EXPECT_EQ(value.m_nID, 0U) << c.what;
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), "") << c.what;
    }
}

GTreeValue Texts()
{
    GTreeValue value;
    value.m_bIsReal = false;
    value.m_bIsStringVector = true;
    value.m_vsStringVector = {L"a", L"b"};
    return value;
}

std::string Message(const wchar_t* templateKey, const wchar_t* ordinalKey, const wchar_t* nameKey)
{
    std::string text = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(templateKey));
    const std::string ordinal = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(ordinalKey));
    const std::string name = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(nameKey));
    text.replace(text.find("^N"), 2, ordinal);
    text.replace(text.find("^W"), 2, name);
    return text;
}
}  // namespace

TEST(ColumnStatistics, StatisticsOfColumnsAndReals)
{
    const GTreeValue gapped = Col({1, kNaN, 2}, 7);
    const GTreeValue none = Col({kNaN, kInf, -kInf});
    const GTreeValue spread = Col({2, 4, 4, 4, 5, 5, 7, 9});
    ExpectOutcomes({
        {"sum repeats the total over gaps", [&] { return E::tv_sum(gapped); }, false, {1, 1, 3}},
        {"sum before the first valid entry", [] { return E::tv_sum(Col({kNaN, 5})); }, false, {0, 5}},
        {"sum of a real", [] { return E::tv_sum(7); }, true, {7}},
        {"sum of a NaN real", [] { return E::tv_sum(kNaN); }, true, {kNaN}},
        {"sum of an empty column", [] { return E::tv_sum(Col({})); }, false, {}},
        {"sum of texts", [] { return E::tv_sum(Texts()); }, false, {}},
        {"mean", [&] { return E::tv_mean(gapped); }, true, {1.5}},
        {"mean of a real", [] { return E::tv_mean(kNaN); }, true, {kNaN}},
        {"mean of nothing valid", [&] { return E::tv_mean(none); }, true, {kNaN}},
        {"median odd", [] { return E::tv_median(Col({3, 1, 2})); }, true, {2}},
        {"median even", [] { return E::tv_median(Col({4, 1, 3, 2})); }, true, {2.5}},
        {"median one entry", [] { return E::tv_median(Col({kNaN, -6})); }, true, {-6}},
        {"median of a real", [] { return E::tv_median(7); }, true, {7}},
        {"median of nothing valid", [&] { return E::tv_median(none); }, true, {kNaN}},
        {"median of huge entries", [] { return E::tv_median(Col({1.5e308, 1.7e308})); }, true, {1.6e308}},
        {"stddev sample", [&] { return E::tv_stddev(spread); }, true, {std::sqrt(32.0 / 7.0)}},
        {"stddev one valid entry", [] { return E::tv_stddev(Col({kNaN, 3})); }, true, {kNaN}},
        {"stddev of texts", [] { return E::tv_stddev(Texts()); }, true, {kNaN}},
        {"min", [] { return E::tv_min(Col({kNaN, 3, -1, 5})); }, true, {-1}},
        {"max", [] { return E::tv_max(Col({kNaN, 3, -1, 5, kInf})); }, true, {5}},
        {"max of nothing valid", [&] { return E::tv_max(none); }, true, {kNaN}},
        {"numRows counts invalid rows", [&] { return E::tv_numRows(Col({1, kNaN, 3})); }, true, {3}},
        {"numRows of an empty column", [] { return E::tv_numRows(Col({})); }, true, {kNaN}},
        {"numRows of a real", [] { return E::tv_numRows(kNaN); }, true, {1}},
    });
}

TEST(RowFunctions, RowsRelatedToOtherRows)
{
    const GTreeValue tens = Col({10, 20, 30}, 3);
    const GTreeValue ranks = Col({1, kNaN, 2, 3, 4, 5});
    ExpectOutcomes({
        {"delta across a gap", [] { return E::tv_delta(Col({1, kNaN, 4, 6})); }, false, {kNaN, kNaN, 3, 2}},
        {"delta from a leading gap", [] { return E::tv_delta(Col({kNaN, 1, 3})); }, false, {kNaN, kNaN, 2}},
        {"delta of a real", [] { return E::tv_delta(5); }, true, {kNaN}},
        {"delta of an empty column", [] { return E::tv_delta(Col({})); }, true, {kNaN}},
        {"Value later rows", [&] { return E::tv_Value(1, tens); }, false, {20, 30, kNaN}},
        {"Value earlier rows", [&] { return E::tv_Value(-1, tens); }, false, {kNaN, 10, 20}},
        {"Value copies invalid entries", [] { return E::tv_Value(0, Col({kInf, 1})); }, false, {kInf, 1}},
        // Offsets beyond 32 bits reach no row rather than wrapping onto one.
        {"Value offset 2^32 + 1", [&] { return E::tv_Value(4294967297.0, tens); }, false, {kNaN, kNaN, kNaN}},
        {"Value offset -2^32", [&] { return E::tv_Value(-4294967296.0, tens); }, false, {kNaN, kNaN, kNaN}},
        {"Value offset 1e300", [&] { return E::tv_Value(1e300, tens); }, false, {kNaN, kNaN, kNaN}},
        {"Value infinite offset", [&] { return E::tv_Value(-kInf, tens); }, false, {kNaN, kNaN, kNaN}},
        {"subset second, every other", [&] { return E::tv_subset(ranks, 2, 2); }, false, {kNaN, kNaN, 2, kNaN, 4, kNaN}},
        {"subset 0, 0 keeps all", [&] { return E::tv_subset(ranks, 0, 0); }, false, {1, kNaN, 2, 3, 4, 5}},
        {"subset -1, 1 keeps all", [&] { return E::tv_subset(ranks, -1, 1); }, false, {1, kNaN, 2, 3, 4, 5}},
        {"subset fractional step", [&] { return E::tv_subset(ranks, 1, -2.9); }, false, {1, kNaN, kNaN, 3, kNaN, 5}},
        // Positions and steps beyond 32 bits are bounded, not converted.
        {"subset first beyond the column", [&] { return E::tv_subset(ranks, 1e12, 1); }, false, {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN}},
        {"subset infinite first", [&] { return E::tv_subset(ranks, kInf, 1); }, false, {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN}},
        {"subset huge step", [&] { return E::tv_subset(ranks, 2, 1e300); }, false, {kNaN, kNaN, 2, kNaN, kNaN, kNaN}},
        {"subset NaN step", [&] { return E::tv_subset(ranks, 5, kNaN); }, false, {kNaN, kNaN, kNaN, kNaN, kNaN, 5}},
        {"collapse", [] { return E::tv_collapse(Col({1, kNaN, 2, -kInf})); }, false, {1, 2}},
        {"collapse nothing valid", [] { return E::tv_collapse(Col({kNaN})); }, false, {}},
        {"collapse a real", [] { return E::tv_collapse(4); }, true, {4}},
        {"collapse an invalid real", [] { return E::tv_collapse(kInf); }, true, {kNaN}},
        {"collapseIndirect keeps invalid data",
         [] { return E::tv_collapseIndirect(Col({1, kNaN, 3, 4}), Col({0, 5, kNaN})); }, false, {1, kNaN}},
    });
}

TEST(RowFunctions, InterpolateFillsTheGaps)
{
    const GTreeValue y = Col({kNaN, 1, kNaN, 3, kNaN}, 4);
    const GTreeValue x = Col({0, 1, 2, 4, 5}, 5);
    const GTreeValue computedY = Col({kNaN, 1, kNaN, 3, kNaN});
    const GTreeValue computedX = Col({0, 1, 2, 4, 5});
    ExpectOutcomes({
        {"over x", [&] { return E::tv_interpolate(y, x); }, false, {kNaN, 1, 1 + (2.0 - 1) * 2 / 3, 3, 3}},
        {"same column: over the rows", [&] { return E::tv_interpolate(y, y); }, false, {kNaN, 1, 2, 3, 3}},
        // Computed values both carry ID 0: still over x, not over the row index.
        {"computed y and computed x", [&] { return E::tv_interpolate(computedY, computedX); }, false,
         {kNaN, 1, 1 + (2.0 - 1) * 2 / 3, 3, 3}},
        {"computed y and a column x", [&] { return E::tv_interpolate(computedY, x); }, false,
         {kNaN, 1, 1 + (2.0 - 1) * 2 / 3, 3, 3}},
        {"x too short leaves the gap", [&] { return E::tv_interpolate(y, Col({0, 1, 2}, 5)); }, false,
         {kNaN, 1, kNaN, 3, 3}},
        {"a real x fills only the tail", [&] { return E::tv_interpolate(y, 2); }, false, {kNaN, 1, kNaN, 3, 3}},
        {"nothing valid", [] { return E::tv_interpolate(Col({kNaN, kNaN}), Col({1, 2})); }, true, {kNaN}},
        {"empty", [] { return E::tv_interpolate(Col({}), Col({})); }, true, {kNaN}},
    });
}

TEST(ColumnStatistics, ArgumentErrorsAreReported)
{
    const GTreeValue column = Col({1, 2, 3});
    struct Case
    {
        const char* what;
        Call call;
        const wchar_t* templateKey;
        const wchar_t* ordinalKey;
        const wchar_t* nameKey;
        double result;
    };
    const Case cases[] = {
        {"collapseIndirect data real", [&] { return E::tv_collapseIndirect(1, column); },
         L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", L"IDSX_collapseIndirect", kNaN},
        {"collapseIndirect key real", [&] { return E::tv_collapseIndirect(column, 1); },
         L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_SECOND", L"IDSX_collapseIndirect", kNaN},
        {"stddev real", [] { return E::tv_stddev(2); }, L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST",
         L"IDSX_stddev", kNaN},
        {"min real", [] { return E::tv_min(2); }, L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", L"IDSX_min", kNaN},
        {"max real", [] { return E::tv_max(2); }, L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", L"IDSX_max", kNaN},
        {"subset column real", [] { return E::tv_subset(2, 1, 1); }, L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST",
         L"IDSX_subset", kNaN},
        {"subset first fractional", [&] { return E::tv_subset(column, 1.5, 1); }, L"IDSX_ARGUMENT_SHOULD_BE_INTEGER",
         L"IDSX_SECOND_NUM", L"IDSX_subset", kNaN},
        {"subset first NaN", [&] { return E::tv_subset(column, kNaN, 1); }, L"IDSX_ARGUMENT_SHOULD_BE_INTEGER",
         L"IDSX_SECOND_NUM", L"IDSX_subset", kNaN},
        {"subset first column", [&] { return E::tv_subset(column, column, 1); }, L"IDSX_ARGUMENT_SHOULD_BE_INTEGER",
         L"IDSX_SECOND_NUM", L"IDSX_subset", kNaN},
        {"subset step column", [&] { return E::tv_subset(column, 1, column); }, L"IDSX_ARGUMENT_SHOULD_BE_REAL",
         L"IDSX_THIRD", L"IDSX_subset", kNaN},
        {"Value offset fractional", [&] { return E::tv_Value(1.5, column); }, L"IDSX_ARGUMENT_SHOULD_BE_INTEGER",
         L"IDSX_FIRST", L"IDSX_Value", 0},
        {"Value offset NaN", [&] { return E::tv_Value(kNaN, column); }, L"IDSX_ARGUMENT_SHOULD_BE_INTEGER",
         L"IDSX_FIRST", L"IDSX_Value", 0},
        {"Value offset column", [&] { return E::tv_Value(column, column); }, L"IDSX_ARGUMENT_SHOULD_BE_INTEGER",
         L"IDSX_FIRST", L"IDSX_Value", 0},
        {"Value column real", [] { return E::tv_Value(1, 5); }, L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_SECOND_NUM",
         L"IDSX_Value", 0},
        {"interpolate y real", [&] { return E::tv_interpolate(1, column); }, L"IDSX_ARGUMENT_SHOULD_BE_COLUMN",
         L"IDSX_FIRST", L"IDSX_interpolate", kNaN},
    };
    for (const Case& c : cases)
    {
        GTreeNode::ClearError();
        const GTreeValue value = c.call();
        EXPECT_TRUE(value.IsReal()) << c.what;
        EXPECT_TRUE(Same({value.m_fReal}, {c.result})) << c.what << ": " << value.m_fReal;
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), Message(c.templateKey, c.ordinalKey, c.nameKey))
            << c.what;
    }
    GTreeNode::ClearError();
}

namespace
{
// Reproducible numbers: a linear congruential sequence, mapped to [-scale, scale).
struct Numbers
{
    std::uint64_t state;
    double Next(double scale)
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (static_cast<double>(state >> 11) / 9007199254740992.0 * 2.0 - 1.0) * scale;
    }
};

std::string Lines(const std::vector<std::vector<double>>& rows)
{
    std::ostringstream text;
    text.precision(17);
    for (const std::vector<double>& row : rows)
    {
        for (double v : row)
            text << v << " ";
        text << "\n";
    }
    return text.str();
}

std::vector<double> Read(std::istream& input, std::size_t count)
{
    std::vector<double> values;
    for (std::string word; values.size() < count && input >> word;)
        values.push_back(word == "nan" ? kNaN : std::stod(word));
    return values;
}

void ExpectClose(const std::vector<double>& value, const std::vector<double>& reference, double relative,
                 const char* what)
{
    ASSERT_EQ(value.size(), reference.size()) << what;
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        if (std::isnan(reference[i]))
            EXPECT_TRUE(std::isnan(value[i])) << what << " row " << i;
        else
            EXPECT_NEAR(value[i], reference[i], relative * std::max(1.0, std::fabs(reference[i])))
                << what << " row " << i;
    }
}
}  // namespace

TEST(ColumnStatistics, AgreeWithNumpy)
{
    // A column with scattered empty cells and infinities (numpy's nan functions skip NaN only,
    // so the infinities become NaN for it).
    Numbers numbers{12345};
    std::vector<double> column;
    for (int row = 0; row < 2001; ++row)
        column.push_back(row % 7 == 3 ? kNaN : row % 97 == 5 ? kInf : numbers.Next(1000.0) + 50.0);
    std::vector<double> forNumpy = column;
    for (double& v : forNumpy)
        if (!std::isfinite(v))
            v = kNaN;
    const std::string script = R"(
import sys, numpy as np
a = np.array([float(w) for w in open(sys.argv[1]).read().split()])
print(' '.join(repr(float(v)) for v in np.nancumsum(a)))
print(repr(float(np.nanmean(a))), repr(float(np.nanmedian(a))), repr(float(np.nanstd(a, ddof=1))))
print(repr(float(np.nanmedian(a[:-1]))), repr(float(np.nanmin(a))), repr(float(np.nanmax(a))))
)";
    std::istringstream output(GraphoniTest::RunPython(script, Lines({forNumpy})));
    const std::vector<double> cumulative = Read(output, column.size());
    const std::vector<double> stats = Read(output, 6);
    ASSERT_EQ(stats.size(), 6U);

    const GTreeValue value = Col(column, 9);
    ExpectClose(E::tv_sum(value).m_vfVector, cumulative, 1e-12, "sum");
    EXPECT_NEAR(E::tv_mean(value).m_fReal, stats[0], 1e-12 * std::fabs(stats[0]));
    EXPECT_EQ(E::tv_median(value).m_fReal, stats[1]);
    EXPECT_NEAR(E::tv_stddev(value).m_fReal, stats[2], 1e-12 * stats[2]);
    // One row fewer: the other parity of the count of valid entries.
    EXPECT_EQ(E::tv_median(Col(std::vector<double>(column.begin(), column.end() - 1))).m_fReal, stats[3]);
    EXPECT_EQ(E::tv_min(value).m_fReal, stats[4]);
    EXPECT_EQ(E::tv_max(value).m_fReal, stats[5]);
}

TEST(ColumnStatistics, MedianOfLongColumnsIsTheMiddleOfTheSortedEntries)
{
    // Columns long enough for the search to be narrowed by a sample first, laid out to defeat
    // a sample spread evenly through them; each with both counts of valid entries.
    const std::size_t rows = 100001;
    Numbers numbers{2026};
    const std::vector<std::pair<const char*, std::function<double(std::size_t)>>> layouts = {
        {"scattered, with gaps and infinities",
         [&](std::size_t row) { return row % 9 == 4 ? kNaN : row % 101 == 7 ? -kInf : numbers.Next(1e6); }},
        {"ascending", [](std::size_t row) { return static_cast<double>(row); }},
        {"descending", [](std::size_t row) { return -static_cast<double>(row); }},
        {"few values, many ties", [&](std::size_t) { return std::floor(numbers.Next(3.0)); }},
        {"all equal", [](std::size_t) { return 5.0; }},
        // Every 46th row, the rows an even sample of this length takes, far above the rest.
        {"the sampled rows apart", [](std::size_t row) { return row % 46 == 0 ? 1e9 : static_cast<double>(row % 7); }},
    };
    for (const auto& [what, valueAt] : layouts)
    {
        std::vector<double> column;
        for (std::size_t row = 0; row < rows; ++row)
            column.push_back(valueAt(row));
        for (std::size_t length : {rows, rows - 1})
        {
            std::vector<double> sorted;
            for (std::size_t row = 0; row < length; ++row)
                if (std::isfinite(column[row]))
                    sorted.push_back(column[row]);
            std::sort(sorted.begin(), sorted.end());
            const std::size_t n = sorted.size();
            const double expected = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
            const std::vector<double> part(column.begin(), column.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_EQ(E::tv_median(Col(part)).m_fReal, expected) << what << ", " << length << " rows";
        }
    }
}

TEST(ColumnStatistics, ModuloAgreesWithTheFlooredRemainder)
{
    Numbers numbers{777};
    std::vector<double> a, b;
    for (int i = 0; i < 400; ++i)
    {
        a.push_back(i % 5 == 0 ? std::floor(numbers.Next(50)) : numbers.Next(1e6));
        b.push_back(i % 11 == 0 ? 0.0 : i % 5 == 0 ? std::floor(numbers.Next(9)) : numbers.Next(100));
    }
    a.insert(a.end(), {-1e-20, 7, -7, 7, 5.5, kNaN, 3, kInf});
    b.insert(b.end(), {1, 3, 3, -3, 2, 3, kNaN, 2});
    const std::string script = R"(
import sys, math
rows = [[float(w) for w in line.split()] for line in open(sys.argv[1])]
def mod(a, b):
    if not (math.isfinite(a) and math.isfinite(b)) or b == 0: return float('nan')
    return a - math.floor(a / b) * b
print(' '.join(repr(mod(x, y)) for x, y in zip(rows[0], rows[1])))
)";
    std::istringstream output(GraphoniTest::RunPython(script, Lines({a, b})));
    const std::vector<double> reference = Read(output, a.size());
    const GTreeValue remainders = E::tv_modulo(Col(a), Col(b));
    EXPECT_TRUE(Same(remainders.m_vfVector, reference)) << Show(remainders.m_vfVector);
    // Element by element and through the evaluator's entry function alike.
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(Same({E::mod(a[i], b[i])}, {reference[i]})) << i;
    EXPECT_EQ(E::tv_modulo(-1e-20, 1).m_fReal, 1.0);
}

TEST(RowFunctions, InterpolatedInnerGapsAgreeWithNumpy)
{
    // Uneven, increasing x; y with runs of empty cells of several lengths, a leading and a
    // trailing run.
    Numbers numbers{4242};
    std::vector<double> x, y;
    double at = 0.0;
    for (int row = 0; row < 500; ++row)
    {
        at += 0.05 + std::fabs(numbers.Next(1.0));
        x.push_back(at);
        const bool empty = row < 3 || row > 490 || row % 13 < (row % 4) || row % 29 == 0;
        y.push_back(empty ? kNaN : numbers.Next(10.0));
    }
    const std::string script = R"(
import sys, numpy as np
rows = [np.array([float(w) for w in line.split()]) for line in open(sys.argv[1])]
x, y = rows
ok = np.isfinite(y)
first, last = np.flatnonzero(ok)[[0, -1]]
out = np.interp(x, x[ok], y[ok])
out[:first] = np.nan
print(' '.join(repr(float(v)) for v in out))
)";
    std::istringstream output(GraphoniTest::RunPython(script, Lines({x, y})));
    const std::vector<double> reference = Read(output, x.size());
    const GTreeValue filled = E::tv_interpolate(Col(y, 3), Col(x, 4));
    // numpy holds the last valid value beyond it too, as interpolate does.
    ExpectClose(filled.m_vfVector, reference, 1e-12, "interpolate");
}

TEST(ColumnStatistics, NistUnivariateAccuracySets)
{
    // The StRD univariate sets NumAcc1 to NumAcc4: a first value, then the pattern below it and
    // above it alternating. Certified mean and sample standard deviation.
    struct Set
    {
        const char* name;
        double first, below, above;
        std::size_t count;
        double mean, stddev;
        double meanDigits, stddevDigits;  // the least log relative error accepted
    };
    const Set sets[] = {
        {"NumAcc1", 10000001, 10000003, 10000002, 3, 10000002, 1, 15, 15},
        {"NumAcc2", 1.2, 1.1, 1.3, 1001, 1.2, 0.1, 14, 13},
        {"NumAcc3", 1000000.2, 1000000.1, 1000000.3, 1001, 1000000.2, 0.1, 14, 9},
        {"NumAcc4", 10000000.2, 10000000.1, 10000000.3, 1001, 10000000.2, 0.1, 14, 8},
    };
    auto digits = [](double value, double certified) {
        const double error = std::fabs(value - certified) / std::fabs(certified);
        return error == 0.0 ? 16.0 : -std::log10(error);
    };
    for (const Set& set : sets)
    {
        std::vector<double> values = {set.first};
        // NumAcc1 lists its three values; the others alternate below and above.
        while (values.size() < set.count)
            values.push_back(values.size() % 2 == 1 ? set.below : set.above);
        const GTreeValue column = Col(values);
        EXPECT_GE(digits(E::tv_mean(column).m_fReal, set.mean), set.meanDigits) << set.name;
        EXPECT_GE(digits(E::tv_stddev(column).m_fReal, set.stddev), set.stddevDigits) << set.name;
        EXPECT_EQ(E::tv_median(column).m_fReal, set.count == 3 ? set.above : set.first) << set.name;
    }
}

TEST(ColumnStatistics, EquationsReachTheirFunctions)
{
    // Column 1 holds gaps; column 2 is its x. Through the parser and the evaluator, a column
    // reference keeps its ID, so the same column twice goes over the rows while a computed y
    // keeps its x.
    const std::vector<ColumnIDValue> columns = {{1, {kNaN, 1, kNaN, 3, kNaN}}, {2, {0, 1, 2, 4, 5}}};
    struct Case
    {
        const char* equation;
        bool real;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"sum(!1.)", false, {0, 1, 1, 4, 4}},
        {"mean(!1.)", true, {2}},
        {"median(!2.)", true, {2}},
        {"stddev(!2.)", true, {std::sqrt(4.3)}},
        {"min(!2.)+max(!2.)", true, {5}},
        // A statistic of a computed value, and of a column the evaluation was not given.
        {"median(!2.*1)", true, {2}},
        {"mean(!9.)", true, {kNaN}},
        {"sum(!9.)", false, {}},
        {"numRows(!1.)", true, {5}},
        {"delta(!1.)", false, {kNaN, kNaN, kNaN, 2, kNaN}},
        {"value(-1, !2.)", false, {kNaN, 0, 1, 2, 4}},
        {"subset(!2., 2, 3)", false, {kNaN, 1, kNaN, kNaN, 5}},
        {"collapse(!1.)", false, {1, 3}},
        {"collapseIndirect(!2., !1.)", false, {1, 4}},
        {"interpolate(!1., !1.)", false, {kNaN, 1, 2, 3, 3}},
        {"interpolate(!1., !2.)", false, {kNaN, 1, 1 + 2.0 / 3, 3, 3}},
        {"interpolate(!1.*1, !2.*1)", false, {kNaN, 1, 1 + 2.0 / 3, 3, 3}},
    };
    for (const Case& c : cases)
    {
        const GTreeNode::TreeOwner tree = FormulaTest::Parse(c.equation);
        ASSERT_NE(tree, nullptr) << c.equation;
        GTreeValue value;
        GTreeNode::EvaluateTree(tree.get(), columns, &value);
        EXPECT_EQ(value.IsReal(), c.real) << c.equation;
        if (value.IsReal())
            EXPECT_TRUE(std::isnan(c.expected[0]) ? std::isnan(value.m_fReal)
                                                  : std::fabs(value.m_fReal - c.expected[0]) < 1e-12)
                << c.equation << ": " << value.m_fReal;
        else
            EXPECT_TRUE(Same(value.m_vfVector, c.expected)) << c.equation << ": " << Show(value.m_vfVector);
    }
}
}  // namespace InStatisticsTest
