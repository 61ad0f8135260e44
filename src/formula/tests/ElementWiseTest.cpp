// The element-wise functions, the two-argument functions and logic: angle units, domains,
// the pairing of reals and columns of unequal length, and the argument errors.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "FormulaTestKit.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InElementWiseTest
{
namespace
{
using FormulaTest::Col;
using FormulaTest::Show;

using GRealNumbers::kNaN;
using GRealNumbers::kInf;

using E = GMathEngine;

GTreeValue Texts()
{
    GTreeValue value;
    value.m_bIsReal = false;
    value.m_bIsStringVector = true;
    value.m_vsStringVector = {L"a"};
    return value;
}

// Equal entries; NaN equals NaN, and zeros must agree in sign.
bool Same(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (std::isnan(a[i]) || std::isnan(b[i]))
        {
            if (!(std::isnan(a[i]) && std::isnan(b[i])))
                return false;
        }
        else if (std::fabs(a[i] - b[i]) > 1e-12 * std::max(1.0, std::fabs(b[i])) ||
                 std::signbit(a[i]) != std::signbit(b[i]))
            return false;
    }
    return true;
}

// Sets the angle unit for a test and puts radians back after it.
class AngleUnit
{
public:
    explicit AngleUnit(bool radians) { E::kbRadians = radians; }
    ~AngleUnit() { E::kbRadians = true; }
    AngleUnit(const AngleUnit&) = delete;
    AngleUnit& operator=(const AngleUnit&) = delete;
};

struct Outcome
{
    const char* what;
    std::function<GTreeValue()> call;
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

using GRealNumbers::kPi;
}  // namespace

TEST(ElementWise, AnglesInDegrees)
{
    const AngleUnit degrees(false);
    ExpectOutcomes({
        {"sin 90", [] { return E::tv_sin(90); }, true, {1}},
        {"asin 1", [] { return E::tv_asin(1); }, true, {90}},
        {"sinh reads degrees", [] { return E::tv_sinh(180); }, true, {std::sinh(kPi)}},
        {"atan2 second quadrant", [] { return E::tv_atan2(1, -1); }, true, {135}},
        {"atan2 third quadrant", [] { return E::tv_atan2(-1, -1); }, true, {-135}},
        {"atan2 on the axis, reals", [] { return E::tv_atan2(1, 0); }, true, {90}},
        {"atan2 on the axis, column", [] { return E::tv_atan2(Col({1, 1}), 0); }, false, {kNaN, kNaN}},
        {"atan2 negative x axis, column", [] { return E::tv_atan2(Col({0, -0.0}), -1); }, false, {180, -180}},
        {"atan2 negative x axis, reals", [] { return E::tv_atan2(0, -1); }, true, {180}},
    });
    // The operations the functions are built on, and the conversion applied in one order.
    EXPECT_EQ(E::r_trig(30, [](double x) { return x; }), (kPi * 30) / 180);
    EXPECT_EQ(E::r_arc_trig(0.5, [](double x) { return x; }), (180 * 0.5) / kPi);
    EXPECT_TRUE(std::isnan(E::r_trig(kInf, [](double x) { return x; })));
    EXPECT_TRUE(Same(E::tv_trig(Col({90, kNaN}), E::r_cos).m_vfVector, {std::cos(kPi / 2), kNaN}));
}

TEST(ElementWise, OneArgumentFunctions)
{
    ExpectOutcomes({
        {"asin 1 in radians", [] { return E::tv_asin(1); }, true, {kPi / 2}},
        {"asin outside", [] { return E::tv_asin(2); }, true, {kNaN}},
        {"sqrt of -0", [] { return E::tv_sqrt(-0.0); }, true, {-0.0}},
        {"sqrt of -1", [] { return E::tv_sqrt(-1); }, true, {kNaN}},
        {"sqrt of infinity", [] { return E::tv_sqrt(kInf); }, true, {kNaN}},
        {"sqrt of a column", [] { return E::tv_sqrt(Col({4, kNaN, -1}, 3)); }, false, {2, kNaN, kNaN}},
        {"ln 0", [] { return E::tv_ln(0); }, true, {kNaN}},
        {"log 0", [] { return E::tv_log(0); }, true, {kNaN}},
        {"exp overflows", [] { return E::tv_exp(1000); }, true, {kInf}},
        {"abs clears the sign", [] { return E::tv_abs(-0.0); }, true, {0.0}},
        {"round 2.5", [] { return E::tv_round(2.5); }, true, {3}},
        {"round -2.5", [] { return E::tv_round(-2.5); }, true, {-2}},
        {"round -0.5", [] { return E::tv_round(-0.5); }, true, {0}},
        {"round just below a half", [] { return E::tv_round(0.49999999999999994); }, true, {1}},
        {"integer 2.7", [] { return E::tv_integer(2.7); }, true, {2}},
        {"integer -2.7", [] { return E::tv_integer(-2.7); }, true, {-2}},
        {"integer passes invalid entries", [] { return E::tv_integer(Col({kInf, kNaN})); }, false, {kInf, kNaN}},
        {"floor of infinity", [] { return E::tv_floor(kInf); }, true, {kNaN}},
        {"ceil of infinity", [] { return E::tv_ceiling(kInf); }, true, {kNaN}},
        {"empty column", [] { return E::tv_cos(Col({})); }, false, {}},
        {"texts as an empty column", [] { return E::tv_tanh(Texts()); }, false, {}},
    });
}

TEST(ElementWise, TwoArgumentFunctionsPairRealsAndColumns)
{
    ExpectOutcomes({
        {"power", [] { return E::tv_pow(2, 10); }, true, {1024}},
        {"power odd root of a negative", [] { return E::tv_pow(-8, 1.0 / 3); }, true, {kNaN}},
        {"power 0 to -1", [] { return E::tv_pow(0, -1); }, true, {kInf}},
        {"power of a column", [] { return E::tv_pow(Col({1, 2, 3}), 2); }, false, {1, 4, 9}},
        {"power stops at the shorter", [] { return E::tv_pow(Col({2, 3, 4}), Col({3, 2})); }, false, {8, 9}},
        {"power of NaN to 0", [] { return E::tv_pow(kNaN, 0); }, true, {kNaN}},
        {"modulo 7, 3", [] { return E::tv_modulo(7, 3); }, true, {1}},
        {"modulo -7, 3", [] { return E::tv_modulo(-7, 3); }, true, {2}},
        {"modulo 7, -3", [] { return E::tv_modulo(7, -3); }, true, {-2}},
        {"modulo 5.5, 2", [] { return E::tv_modulo(5.5, 2); }, true, {1.5}},
        {"modulo by 0", [] { return E::tv_modulo(5, 0); }, true, {kNaN}},
        {"modulo of columns", [] { return E::tv_modulo(Col({7, 8, 9}), Col({2, 3})); }, false, {1, 2}},
        {"modulo of a real by a column", [] { return E::tv_modulo(7, Col({2, 0, kNaN})); }, false, {1, kNaN, kNaN}},
        {"modulo -1e-20, 1", [] { return E::tv_modulo(-1e-20, 1); }, true, {1}},
        {"atan2 one-row column with a real", [] { return E::tv_atan2(Col({1}), 1); }, true, {kPi / 4}},
        {"atan2 lengthens the shorter", [] { return E::tv_atan2(Col({1, 1, 1}), Col({1})); }, false,
         {kPi / 4, kNaN, kNaN}},
        {"atan2 of empty columns", [] { return E::tv_atan2(Col({}), Col({})); }, false, {}},
        {"min2 with a real", [] { return E::tv_min2(Col({1, 5, kNaN}), 3); }, false, {1, 3, kNaN}},
        {"min2 with NaN passes entries", [] { return E::tv_min2(Col({1, 5}), kNaN); }, false, {1, 5}},
        {"max2 of columns", [] { return E::tv_max2(Col({1, 5, 2}), Col({4, 4})); }, false, {4, 5}},
        {"max2 with infinity", [] { return E::tv_max2(Col({1, kNaN}), kInf); }, false, {kInf, kNaN}},
        {"AND", [] { return E::tv_AND(Col({1, 1, 0, 2}), Col({1, 0, 0, 1})); }, false, {1, 0, 0, kNaN}},
        {"OR runs to the longer", [] { return E::tv_OR(Col({1, 0}), Col({0})); }, false, {1, kNaN}},
        {"XOR", [] { return E::tv_XOR(Col({1, 1}), Col({1, 0})); }, false, {0, 1}},
        {"NOT", [] { return E::tv_NOT(Col({1, 0, 0.5, kNaN})); }, false, {0, 1, kNaN, kNaN}},
    });
}

TEST(ElementWise, RealsWhereColumnsBelongAreArgumentErrors)
{
    const GTreeValue column = Col({1, 0});
    struct Case
    {
        const char* what;
        std::function<GTreeValue()> call;
        const char* ordinal;
        const wchar_t* nameKey;
        double result;
    };
    const Case cases[] = {
        {"min2 first", [&] { return E::tv_min2(5, column); }, "IDSX_FIRST", L"IDSX_min2", kNaN},
        {"max2 first", [&] { return E::tv_max2(5, 5); }, "IDSX_FIRST", L"IDSX_max2", kNaN},
        {"AND first", [&] { return E::tv_AND(1, column); }, "IDSX_FIRST", L"IDSX_AND", 0},
        {"AND second", [&] { return E::tv_AND(column, 1); }, "IDSX_SECOND_NUM", L"IDSX_AND", 0},
        {"OR second", [&] { return E::tv_OR(column, 0); }, "IDSX_SECOND_NUM", L"IDSX_OR", 0},
        {"XOR first", [&] { return E::tv_XOR(0, 0); }, "IDSX_FIRST", L"IDSX_XOR", 0},
        {"NOT", [] { return E::tv_NOT(1); }, "IDSX_FIRST", L"IDSX_NOT", 0},
    };
    for (const Case& c : cases)
    {
        GTreeNode::ClearError();
        const GTreeValue value = c.call();
        EXPECT_TRUE(value.IsReal()) << c.what;
        EXPECT_TRUE(Same({value.m_fReal}, {c.result})) << c.what;
        std::string expected = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN"));
        const std::wstring ordinalKey(c.ordinal, c.ordinal + std::string(c.ordinal).size());
        expected.replace(expected.find("^N"), 2, FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(ordinalKey.c_str())));
        expected.replace(expected.find("^W"), 2, FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(c.nameKey)));
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), expected) << c.what;
    }
    GTreeNode::ClearError();
    // TTest is accepted and gives the real 0, reporting nothing.
    const GTreeValue t = E::tv_TTest(column, 1, 2, 3);
    EXPECT_TRUE(t.IsReal());
    EXPECT_EQ(t.m_fReal, 0.0);
    EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), "");
}
}  // namespace InElementWiseTest
