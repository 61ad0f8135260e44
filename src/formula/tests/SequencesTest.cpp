// Generated sequences: stepped values, a repeated value and random numbers,
// their argument errors and the bounds on what they may generate.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "FormulaTestKit.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSequencesTest
{
namespace
{
using FormulaTest::Col;
using FormulaTest::Same;
using FormulaTest::Show;

using GRealNumbers::kNaN;
using GRealNumbers::kInf;

// The message an argument error gives: the template with the ordinal and the
// name put in.
std::string Message(const wchar_t* templateKey, const wchar_t* ordinalKey, const wchar_t* nameKey)
{
    std::string text = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(templateKey));
    const std::string ordinal = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(ordinalKey));
    const std::string name = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(nameKey));
    text.replace(text.find("^N"), 2, ordinal);
    text.replace(text.find("^W"), 2, name);
    return text;
}

using Call = std::function<GTreeValue()>;

struct Generated
{
    const char* what;
    Call call;
    std::vector<double> expected;
};

// Each call gives a column of exactly the expected entries and reports nothing.
void ExpectColumns(const std::vector<Generated>& cases)
{
    for (const Generated& c : cases)
    {
        GTreeNode::ClearError();
        const GTreeValue value = c.call();
        EXPECT_FALSE(value.IsReal()) << c.what;
        EXPECT_EQ(value.m_nID, 0U) << c.what;
        EXPECT_TRUE(Same(value.m_vfVector, c.expected)) << c.what << ": " << Show(value.m_vfVector);
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), "") << c.what;
    }
}

using E = GMathEngine;
} // namespace

TEST(Sequences, StepMakesTheSequenceWithItsEmptyRows)
{
    const GTreeValue four = Col({kNaN, 7, kNaN, 1});
    ExpectColumns({
        {"step 0.1", [] { return E::tv_step(0, 0.1, 5, 1, 0); }, {0, 0.1, 0.2, 0.3, 0.4}},
        {"leading and after", [] { return E::tv_step(1, 2, 3, 3, 1); }, {kNaN, kNaN, 1, kNaN, 3, kNaN, 5, kNaN}},
        {"descending", [] { return E::tv_step(5, -1, 3, 1, 0); }, {5, 4, 3}},
        {"quarters", [] { return E::tv_step(1, 0.25, 4, 1, 0); }, {1, 1.25, 1.5, 1.75}},
        {"count truncated", [] { return E::tv_step(0, 1, 2.9, 1, 0); }, {0, 1}},
        {"column as count", [&] { return E::tv_step(0, 1, four, 1, 0); }, {0, 1, 2, 3}},
        {"fractional first row", [] { return E::tv_step(7, 1, 1, 2.5, 0); }, {kNaN, kNaN, 7}},
        {"fractional empty rows", [] { return E::tv_step(7, 1, 2, 1, 0.5); }, {7, kNaN, 8, kNaN}},
        {"NaN count: only the leading rows", [] { return E::tv_step(0, 1, kNaN, 2, 0); }, {kNaN}},
        {"infinite count: empty", [] { return E::tv_step(0, 1, kInf, 1, 0); }, {}},
        {"NaN first row: no leading rows", [] { return E::tv_step(0, 1, 2, kNaN, 0); }, {0, 1}},
        // A value whose text does not read back ends the sequence there, without
        // an error.
        {"infinite start with decimals", [] { return E::tv_step(kInf, 0.5, 3, 1, 0); }, {}},
        {"whole steps pass NaN through", [] { return E::tv_step(kNaN, 1, 2, 1, 0); }, {kNaN, kNaN}},
    });
    // The rounding makes the decimal values themselves, not the sum of rounding
    // errors.
    EXPECT_EQ(E::tv_step(0, 0.1, 5, 1, 0).m_vfVector[3], 0.3);
}

TEST(Sequences, StepColumnBasedFollowsTheGuidesValidRows)
{
    const GTreeValue gaps = Col({kNaN, 7, 8, kNaN, 9, 6});
    const GTreeValue seven = Col({1, 2, 3, 4, 5, 6, 7});
    const GTreeValue empty = Col({kNaN, kNaN});
    ExpectColumns({
        {"every valid row", [&] { return E::tv_stepColumnBased(gaps, 10, 1, 1, 0); }, {kNaN, 10, 11, kNaN, 12, 13}},
        {"second, then every other",
         [&] { return E::tv_stepColumnBased(seven, 0, 1, 2, 1); },
         {kNaN, 0, kNaN, 1, kNaN, 2, kNaN}},
        {"first position past the end",
         [&] { return E::tv_stepColumnBased(seven, 0, 1, 9, 0); },
         {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN}},
        {"no valid row", [&] { return E::tv_stepColumnBased(empty, 0, 1, 1, 0); }, {kNaN, kNaN}},
        {"huge rows between",
         [&] { return E::tv_stepColumnBased(seven, 0.5, 1, 1, 1e300); },
         {0.5, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN}},
        {"empty guide", [] { return E::tv_stepColumnBased(Col({}), 0, 1, 1, 0); }, {}},
    });
}

TEST(Sequences, ConstantRepeatsItsValue)
{
    const GTreeValue three = Col({kNaN, 1, 2});
    ExpectColumns({
        {"three", [] { return E::tv_constant(2.5, 3); }, {2.5, 2.5, 2.5}},
        {"column as count", [&] { return E::tv_constant(2.5, three); }, {2.5, 2.5, 2.5}},
        {"floor of the count", [] { return E::tv_constant(1, 2.9); }, {1, 1}},
        {"zero", [] { return E::tv_constant(2.5, 0); }, {}},
        {"NaN value", [] { return E::tv_constant(kNaN, 2); }, {kNaN, kNaN}},
        {"NaN count", [] { return E::tv_constant(1, kNaN); }, {}},
        {"infinite count", [] { return E::tv_constant(1, kInf); }, {}},
        {"minus infinite count", [] { return E::tv_constant(1, -kInf); }, {}},
        {"random with infinite count", [] { return E::tv_randInt(1, 6, kInf); }, {}},
        {"random reals with NaN count", [] { return E::tv_randReal(1, 6, kNaN); }, {}},
        {"equal whole bounds", [] { return E::tv_randInt(2.7, 2.2, 5); }, {2, 2, 2, 2, 2}},
        {"equal real bounds", [] { return E::tv_randReal(3, 3, 4); }, {3, 3, 3, 3}},
    });
}

TEST(Sequences, ArgumentErrorsAreReportedAndGiveNaN)
{
    const GTreeValue column = Col({1, 2, 3});
    const double cap = static_cast<double>(GMathEngine::kMostGeneratedRows);
    struct Case
    {
        const char* what;
        Call call;
        const wchar_t* templateKey;
        const wchar_t* ordinalKey;
        const wchar_t* nameKey;
    };
    const Case cases[] = {
        {"step start column", [&] { return E::tv_step(column, 1, 3, 1, 0); }, L"IDSX_ARGUMENT_SHOULD_BE_REAL",
         L"IDSX_FIRST", L"IDSX_step"},
        {"step increment column", [&] { return E::tv_step(0, column, 3, 1, 0); }, L"IDSX_ARGUMENT_SHOULD_BE_REAL",
         L"IDSX_SECOND_NUM", L"IDSX_step"},
        {"step increment 0", [] { return E::tv_step(0, 0, 5, 1, 0); }, L"IDSX_ARGUMENT_CANNOT_BE_ZERO",
         L"IDSX_SECOND_NUM", L"IDSX_step"},
        {"step count 0", [] { return E::tv_step(0, 1, 0, 1, 0); }, L"IDSX_ARGUMENT_SHOULD_BE_POSITIVE", L"IDSX_THIRD",
         L"IDSX_step"},
        {"step count -inf", [] { return E::tv_step(0, 1, -kInf, 1, 0); }, L"IDSX_ARGUMENT_SHOULD_BE_POSITIVE",
         L"IDSX_THIRD", L"IDSX_step"},
        {"step first row 0", [] { return E::tv_step(0, 1, 3, 0, 0); }, L"IDSX_ARGUMENT_SHOULD_BE_POSITIVE",
         L"IDSX_FOURTH", L"IDSX_step"},
        {"step first row column", [&] { return E::tv_step(0, 1, 3, column, 0); }, L"IDSX_ARGUMENT_SHOULD_BE_POSITIVE",
         L"IDSX_FOURTH", L"IDSX_step"},
        {"step empty rows -1", [] { return E::tv_step(0, 1, 3, 1, -1); }, L"IDSX_ARGUMENT_CANNOT_BE_NEGATIVE",
         L"IDSX_FIFTH", L"IDSX_step"},
        // Sizes that would exhaust memory (or never end) are refused.
        {"step count above the cap", [&] { return E::tv_step(0, 1, cap + 1, 1, 0); }, L"IDSX_ARGUMENT_OUT_OF_RANGE",
         L"IDSX_THIRD", L"IDSX_step"},
        {"step first row above the cap", [&] { return E::tv_step(0, 1, 3, 1e18, 0); }, L"IDSX_ARGUMENT_OUT_OF_RANGE",
         L"IDSX_FOURTH", L"IDSX_step"},
        {"step infinite first row", [] { return E::tv_step(0, 1, 3, kInf, 0); }, L"IDSX_ARGUMENT_OUT_OF_RANGE",
         L"IDSX_FOURTH", L"IDSX_step"},
        {"step infinite empty rows", [] { return E::tv_step(0, 1, 3, 1, kInf); }, L"IDSX_ARGUMENT_OUT_OF_RANGE",
         L"IDSX_FIFTH", L"IDSX_step"},
        {"step rows together above the cap", [&] { return E::tv_step(0, 1, column, 1, cap / 2); },
         L"IDSX_ARGUMENT_OUT_OF_RANGE", L"IDSX_THIRD", L"IDSX_step"},
        {"stepColumnBased guide real", [] { return E::tv_stepColumnBased(1, 0, 1, 1, 0); },
         L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", L"IDSX_stepColumnBased"},
        {"stepColumnBased start column", [&] { return E::tv_stepColumnBased(column, column, 1, 1, 0); },
         L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_SECOND_NUM", L"IDSX_stepColumnBased"},
        {"stepColumnBased increment column", [&] { return E::tv_stepColumnBased(column, 0, column, 1, 0); },
         L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_THIRD", L"IDSX_stepColumnBased"},
        {"stepColumnBased increment 0", [&] { return E::tv_stepColumnBased(column, 0, 0, 1, 0); },
         L"IDSX_ARGUMENT_CANNOT_BE_ZERO", L"IDSX_THIRD", L"IDSX_stepColumnBased"},
        {"stepColumnBased position 0", [&] { return E::tv_stepColumnBased(column, 0, 1, 0, 0); },
         L"IDSX_ARGUMENT_SHOULD_BE_POSITIVE", L"IDSX_FOURTH", L"IDSX_stepColumnBased"},
        {"stepColumnBased position column", [&] { return E::tv_stepColumnBased(column, 0, 1, column, 0); },
         L"IDSX_ARGUMENT_SHOULD_BE_POSITIVE", L"IDSX_FOURTH", L"IDSX_stepColumnBased"},
        {"stepColumnBased between -1", [&] { return E::tv_stepColumnBased(column, 0, 1, 1, -1); },
         L"IDSX_ARGUMENT_CANNOT_BE_NEGATIVE", L"IDSX_FIFTH", L"IDSX_stepColumnBased"},
        {"constant value column", [&] { return E::tv_constant(column, 3); }, L"IDSX_ARGUMENT_SHOULD_BE_REAL",
         L"IDSX_FIRST", L"IDSX_constant"},
        {"constant count -1", [] { return E::tv_constant(1, -1); }, L"IDSX_ARGUMENT_CANNOT_BE_NEGATIVE",
         L"IDSX_SECOND_NUM", L"IDSX_constant"},
        {"constant count huge", [] { return E::tv_constant(1, 1e300); }, L"IDSX_ARGUMENT_OUT_OF_RANGE",
         L"IDSX_SECOND_NUM", L"IDSX_constant"},
        {"randInt first bound column", [&] { return E::tv_randInt(column, 1, 3); }, L"IDSX_ARGUMENT_SHOULD_BE_REAL",
         L"IDSX_FIRST", L"IDSX_randInt"},
        {"randInt second bound column", [&] { return E::tv_randInt(1, column, 3); }, L"IDSX_ARGUMENT_SHOULD_BE_REAL",
         L"IDSX_SECOND_NUM", L"IDSX_randInt"},
        // Bounds that do not convert to 32-bit whole numbers.
        {"randInt NaN bound", [] { return E::tv_randInt(kNaN, 1, 3); }, L"IDSX_ARGUMENT_OUT_OF_RANGE", L"IDSX_FIRST",
         L"IDSX_randInt"},
        {"randInt infinite bound", [] { return E::tv_randInt(1, kInf, 3); }, L"IDSX_ARGUMENT_OUT_OF_RANGE",
         L"IDSX_SECOND_NUM", L"IDSX_randInt"},
        {"randInt bound above 32 bits", [] { return E::tv_randInt(0, 2147483648.0, 3); }, L"IDSX_ARGUMENT_OUT_OF_RANGE",
         L"IDSX_SECOND_NUM", L"IDSX_randInt"},
        {"randInt floor below 32 bits", [] { return E::tv_randInt(-2147483648.5, 0, 3); },
         L"IDSX_ARGUMENT_OUT_OF_RANGE", L"IDSX_FIRST", L"IDSX_randInt"},
        {"randInt count -1", [] { return E::tv_randInt(1, 6, -1); }, L"IDSX_ARGUMENT_CANNOT_BE_NEGATIVE", L"IDSX_THIRD",
         L"IDSX_randInt"},
        {"randInt count above the cap", [&] { return E::tv_randInt(1, 6, cap + 1); }, L"IDSX_ARGUMENT_OUT_OF_RANGE",
         L"IDSX_THIRD", L"IDSX_randInt"},
        {"randReal first bound column", [&] { return E::tv_randReal(column, 1, 3); }, L"IDSX_ARGUMENT_SHOULD_BE_REAL",
         L"IDSX_FIRST", L"IDSX_randReal"},
        {"randReal second bound column", [&] { return E::tv_randReal(1, column, 3); }, L"IDSX_ARGUMENT_SHOULD_BE_REAL",
         L"IDSX_SECOND_NUM", L"IDSX_randReal"},
        {"randReal count -0.5", [] { return E::tv_randReal(0, 1, -0.5); }, L"IDSX_ARGUMENT_CANNOT_BE_NEGATIVE",
         L"IDSX_THIRD", L"IDSX_randReal"},
        {"randReal count 1e19", [] { return E::tv_randReal(0, 1, 1e19); }, L"IDSX_ARGUMENT_OUT_OF_RANGE", L"IDSX_THIRD",
         L"IDSX_randReal"},
    };
    for (const Case& c : cases)
    {
        GTreeNode::ClearError();
        const GTreeValue value = c.call();
        EXPECT_TRUE(value.IsReal() && std::isnan(value.m_fReal)) << c.what;
        EXPECT_TRUE(value.m_vfVector.empty()) << c.what;
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), Message(c.templateKey, c.ordinalKey, c.nameKey))
            << c.what;
    }
    GTreeNode::ClearError();
}

TEST(Sequences, CountsUpToTheCapAreGenerated)
{
    const std::size_t cap = static_cast<std::size_t>(GMathEngine::kMostGeneratedRows);
    GTreeNode::ClearError();
    EXPECT_EQ(E::tv_constant(1, static_cast<double>(cap)).m_vfVector.size(), cap);
    EXPECT_EQ(E::tv_step(0, 1, static_cast<double>(cap) - 1, 2, 0).m_vfVector.size(), cap);
    EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), "");
}

TEST(Sequences, RandomValuesStayWithinTheirBounds)
{
    struct Case
    {
        double a;
        double b;
        bool whole;
        double lo;
        double hi;
    };
    const Case cases[] = {
        {6, 1, true, 1, 6},
        {-2.5, 3.9, true, -3, 3},
        {-2147483648.0, 2147483647.0, true, -2147483648.0, 2147483647.0},
        {-1, 1, false, -1, 1},
        {1e6, -1e6, false, -1e6, 1e6},
    };
    for (const Case& c : cases)
    {
        GTreeNode::ClearError();
        const GTreeValue value = c.whole ? E::tv_randInt(c.a, c.b, 4000) : E::tv_randReal(c.a, c.b, 4000);
        ASSERT_EQ(value.m_vfVector.size(), 4000U) << c.a << " " << c.b;
        double least = kInf;
        double most = -kInf;
        for (double v : value.m_vfVector)
        {
            EXPECT_TRUE(v >= c.lo && v <= c.hi) << v;
            if (c.whole)
            {
                EXPECT_EQ(v, std::floor(v));
            }
            least = std::min(least, v);
            most = std::max(most, v);
        }
        // Both ends of the range are reached: the lower and the upper quarter each
        // hold values.
        const double quarter = (c.hi - c.lo) / 4;
        EXPECT_LT(least, c.lo + quarter) << c.a << " " << c.b;
        EXPECT_GT(most, c.hi - quarter) << c.a << " " << c.b;
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), "");
    }
    // A small span: every whole number from 1 to 6 occurs.
    const GTreeValue dice = E::tv_randInt(6, 1, 1000);
    EXPECT_EQ(std::set<double>(dice.m_vfVector.begin(), dice.m_vfVector.end()), (std::set<double>{1, 2, 3, 4, 5, 6}));
}

TEST(Sequences, EquationsCallTheGenerators)
{
    auto evaluate = [](const std::string& equation) {
        const GTreeNode::TreeOwner tree = FormulaTest::Parse(equation);
        EXPECT_NE(tree, nullptr) << equation;
        GTreeValue result;
        GTreeNode::EvaluateTree(tree.get(), {}, &result);
        return result;
    };
    EXPECT_TRUE(Same(evaluate("step(1, 2, 3, 3, 1)").m_vfVector, {kNaN, kNaN, 1, kNaN, 3, kNaN, 5, kNaN}));
    EXPECT_TRUE(Same(evaluate("constant(2.5, 2)").m_vfVector, {2.5, 2.5}));
    EXPECT_EQ(evaluate("randReal(0, 1, 7)").m_vfVector.size(), 7U);
    // Every evaluation draws fresh numbers.
    EXPECT_NE(evaluate("randInt(1, 1000000, 20)").m_vfVector, evaluate("randInt(1, 1000000, 20)").m_vfVector);
}
}  // namespace InSequencesTest
