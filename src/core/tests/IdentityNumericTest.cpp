#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Hooks.h"
#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "core/GUtils.h"
#include "core/SRealPoint.h"
#include "text/GRealNumbers.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InIdentityNumericTest
{
namespace
{
using GRealNumbers::kNaN;
using GRealNumbers::kInf;
constexpr size_t kNone = static_cast<size_t>(-1);

void ExpectSameReal(double actual, double expected, const std::string& what)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << what << ": " << actual;
    else
        EXPECT_EQ(actual, expected) << what;
}

using GraphoniTest::RunPython;
}  // namespace

TEST(IdentityNumeric, RealEqualityTolerances)
{
    const struct
    {
        double a, b;
        bool equal;
    } cases[] = {
        {1.0, 1.0 + 1e-15, true},
        {1.0, 1.0 + 1e-13, false},
        {0.0, 5e-9, true},
        {0.0, 1e-9, true},
        {0.0, 1e-8, false},
        {0.0, 2e-8, false},
        {-3e-9, 0.0, true},
        {1e10, 1e10 + 1e-5, true},  // tolerance 1e-4
        {1e-20, 2e-20, false},      // tolerance 2e-34
        {-5.0, -5.0, true},
        {-5.0, -5.0 - 1e-14, true},  // tolerance: the magnitude of -5 x 1e-14
        {kNaN, kNaN, false},
        {kNaN, 1.0, false},
        {kInf, kInf, false},
        {-kInf, -kInf, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GUtils::IsRealNumbersEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    }
}

TEST(IdentityNumeric, FixRealRoundingErrorKeepsDigitsPlusOneSignificantDigits)
{
    const struct
    {
        double x;
        size_t digits;
        double expected;
    } cases[] = {
        {0.1 + 0.2, 12, 0.3},
        {0.0, 5, 0.0},
        {-2.5, 0, -2.0},  // halves toward positive infinity
        {2.5, 0, 3.0},
        {123.456, 2, 123.0},
        {0.012345, 2, 0.0123},
        {1e300, 3, 1e300},
        {7.0 / 0.1, 12, 70.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(GUtils::FixRealRoundingError(c.x, c.digits), c.expected) << c.x << " / " << c.digits;
    EXPECT_EQ(GUtils::FixRealRoundingError(0.1 + 0.2, 12), 0.3);
    ExpectSameReal(GUtils::FixRealRoundingError(kNaN, 12), kNaN, "NaN");
    EXPECT_EQ(GUtils::FixRealRoundingError(-kInf, 12), -kInf);
}

TEST(IdentityNumeric, MaxAndMinPassOverInvalidValues)
{
    const struct
    {
        std::vector<double> values;
        size_t first, last;
        double max;
        size_t maxAt;
        double min;
        size_t minAt;
    } cases[] = {
        {{}, 0, kNone, kNaN, kNone, kNaN, kNone},
        {{kNaN, 3, 7, 7}, 0, kNone, 7, 2, 3, 1},  // the first of equal values wins
        {{9, 4, 8}, 1, 1, 4, 1, 4, 1},
        {{9, 4, 8}, 1, 99, 8, 2, 4, 1},  // a last position beyond the end is clamped
        {{9, 4, 8}, 2, 1, kNaN, kNone, 4, 1},  // first beyond last: nothing visited
        {{kNaN, kInf}, 0, kNone, kNaN, kNone, kNaN, kNone},
        {{-1, -kInf, -3, -3}, 0, kNone, -1, 0, -3, 2},
        // Runs long enough for the four-at-a-time loop, with invalid entries inside it and a tail.
        {{2, kNaN, kInf, -kInf, 5, 1, kNaN, 0.5, 3}, 0, kNone, 5, 4, 0.5, 7},
        {{kInf, kInf, kNaN, -kInf, kNaN}, 0, kNone, kNaN, kNone, kNaN, kNone},
        {{4, 6, 6, 1, 9, 1, 2, 9}, 0, kNone, 9, 4, 1, 3},
        {{4, 6, 6, 1, 9, 1, 2, 9, 7}, 5, 8, 9, 7, 1, 3},
    };
    for (const auto& c : cases)
    {
        size_t at = 12345;
        ExpectSameReal(GUtils::Max(c.values, &at, c.first, c.last), c.max, "Max");
        EXPECT_EQ(at, c.maxAt);
        at = 12345;
        ExpectSameReal(GUtils::Min(c.values, &at), c.min, "Min");
        EXPECT_EQ(at, c.minAt);
    }
    EXPECT_EQ(GUtils::Max({1, 5, 2}, nullptr), 5);
    EXPECT_EQ(GUtils::Min({1, 5, 2}, nullptr), 1);
    // Of equal zeros the first one is the answer, sign included.
    EXPECT_TRUE(std::signbit(GUtils::Min({-0.0, 1, 2, 3, 0.0}, nullptr)));
    EXPECT_FALSE(std::signbit(GUtils::Max({0.0, -1, -2, -3, -0.0}, nullptr)));
}

TEST(IdentityNumeric, ConversionsToWholeNumbers)
{
    const struct
    {
        double x;
        int nearby;
    } nearby[] = {{2.5, 3}, {-2.5, -3}, {-2.3, -2}, {-2.7, -3}, {2.49, 2}, {0.0, 0}, {-0.4, 0}, {1e6 + 0.5, 1000001}};
    for (const auto& c : nearby)
        EXPECT_EQ(GUtils::NearbyInt(c.x), c.nearby) << c.x;

    const struct
    {
        double x;
        size_t size;
    } sizes[] = {
        {7.99, 7}, {2.9, 2}, {0.0, 0}, {kNaN, 0}, {kInf, 0}, {-kInf, 0}, {-3.5, 0}, {1e30, std::numeric_limits<size_t>::max()},
        {9007199254740992.0, 9007199254740992u},
    };
    for (const auto& c : sizes)
        EXPECT_EQ(GUtils::ConvertRealToSizeT(c.x), c.size) << c.x;
}

TEST(IdentityNumeric, LogarithmAndBits)
{
    ExpectSameReal(GUtils::GetLogValue(1000.0), 3.0, "1000");
    ExpectSameReal(GUtils::GetLogValue(0.001), -3.0, "0.001");
    for (double x : {0.0, -1.0, -kInf, kNaN})
        ExpectSameReal(GUtils::GetLogValue(x), kNaN, std::to_string(x));
    EXPECT_EQ(GUtils::GetLogValue(kInf), kInf);

    for (unsigned value = 0; value < 256; ++value)
        EXPECT_EQ(GUtils::GetNumBitsOn(static_cast<unsigned char>(value)),
                  static_cast<size_t>(std::popcount(static_cast<unsigned char>(value))));
}

TEST(IdentityNumeric, Geometry)
{
    EXPECT_EQ(GUtils::ComputeDistanceBetween(SRealPoint(1, 1), SRealPoint(4, 5)), 5.0);
    EXPECT_EQ(GUtils::ComputeDistanceBetween(SRealPoint(-2, 0), SRealPoint(-2, 0)), 0.0);
    EXPECT_DOUBLE_EQ(GUtils::GetAngleFromPointAToB(SRealPoint(0, 0), SRealPoint(-1, 0)), std::numbers::pi);
    EXPECT_DOUBLE_EQ(GUtils::GetAngleFromPointAToB(SRealPoint(1, 1), SRealPoint(1, 0)), -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(GUtils::GetAngleFromPointAToB(SRealPoint(1, 1), SRealPoint(2, 2)), std::numbers::pi / 4);
    const SRealPoint turned = GUtils::RotatePoint(SRealPoint(1, 0), 90, true);
    EXPECT_NEAR(turned.x, 0.0, 1e-15);
    EXPECT_NEAR(turned.y, 1.0, 1e-15);
}

TEST(IdentityNumeric, MeanAndVarianceMatchPythonsStatistics)
{
    const struct
    {
        double mean;
        std::vector<double> values;
        double expectedMean, expectedVariance;
    } cases[] = {
        {2, {1, kNaN, 3}, 2, 2},
        {2, {1, 3}, 2, 2},
        {5, {5}, 5, kNaN},  // one valid value: no variance
        {0, {}, kNaN, kNaN},
        {0, {kNaN, -kInf}, kNaN, kNaN},
        {10, {1, 3}, 2, 130},  // the mean is used as given
    };
    for (const auto& c : cases)
    {
        ExpectSameReal(GUtils::ComputeMean(c.values), c.expectedMean, "mean");
        ExpectSameReal(GUtils::ComputeStdDeviationSquared(c.mean, c.values), c.expectedVariance, "variance");
    }

    // Random data with invalid values mixed in, judged by Python's statistics module.
    std::mt19937 random(7);
    std::normal_distribution<double> value(3.0, 40.0);
    std::vector<double> values;
    std::ostringstream valid;
    valid.precision(17);
    for (int i = 0; i < 500; ++i)
    {
        if (i % 37 == 5)
        {
            values.push_back(i % 2 ? kNaN : kInf);
            continue;
        }
        values.push_back(value(random));
        valid << values.back() << "\n";
    }
    const std::string script =
        "import sys, statistics\n"
        "v = [float(x) for x in open(sys.argv[1]).read().split()]\n"
        "m = statistics.fmean(v)\n"
        "print(repr(m), repr(statistics.variance(v, m)))\n";
    std::istringstream judged(RunPython(script, valid.str()));
    double pythonMean = 0, pythonVariance = 0;
    ASSERT_TRUE(judged >> pythonMean >> pythonVariance);
    const double mean = GUtils::ComputeMean(values);
    EXPECT_NEAR(mean, pythonMean, 1e-12 * std::fabs(pythonMean) + 1e-12);
    EXPECT_NEAR(GUtils::ComputeStdDeviationSquared(mean, values), pythonVariance, 1e-11 * pythonVariance);
}

TEST(IdentityNumeric, AudioFrequenciesSpanTwoOctavesFrom220Hz)
{
    EXPECT_DOUBLE_EQ(GUtils::FindFrequencyHz(0, 0, 10), 220.0);
    EXPECT_DOUBLE_EQ(GUtils::FindFrequencyHz(5, 0, 10), 440.0);
    EXPECT_DOUBLE_EQ(GUtils::FindFrequencyHz(10, 0, 10), 880.0);
    EXPECT_DOUBLE_EQ(GUtils::FindFrequencyHz(15, 0, 10), 1760.0);  // beyond the range
    EXPECT_DOUBLE_EQ(GUtils::FindFrequencyHz(-5, 0, 10), 110.0);
    EXPECT_EQ(GUtils::FindFrequencyHz(3, 10, 0), GUtils::FindFrequencyHz(3, 0, 10));
    EXPECT_EQ(GUtils::FindFrequencyHz(3, 4, 4), 0.0);
}

TEST(IdentityNumeric, SmallConversions)
{
    EXPECT_EQ(GUtils::StringRepresentationOfEDataType(static_cast<EDataType>(0)), L"QLB_DragType_Text");
    EXPECT_EQ(GUtils::StringRepresentationOfEDataType(static_cast<EDataType>(2)), L"QLB_DragType_DataObjects");
    EXPECT_EQ(GUtils::StringRepresentationOfEDataType(static_cast<EDataType>(1)), L"");
    EXPECT_EQ(GUtils::StringRepresentationOfEDataType(static_cast<EDataType>(7)), L"");

    EXPECT_DOUBLE_EQ(GUtils::ConvertMetersToFeet(1.0), 1.0 / 0.3048);
    EXPECT_DOUBLE_EQ(GUtils::ConvertFeetToMeters(10.0), 3.048);
    for (double x : {0.0, 1.0, -12.5, 8848.86})
        EXPECT_DOUBLE_EQ(GUtils::ConvertFeetToMeters(GUtils::ConvertMetersToFeet(x)), x);

    const cppstring folder = GUtils::GetSoundsFolder();
    EXPECT_EQ(folder, GUtils::OSGetSupportFolder() + L"sounds/");

    // The shipped setting leaves every character in its own font.
    for (wchar_t c : {L'a', wchar_t(178), wchar_t(185), wchar_t(0x263A)})
        EXPECT_FALSE(GUtils::IsForceDoulousFont(c, L"Helvetica"));

    std::vector<cppstring> to{L"old"};
    TempConvertVectorWStringToStringVector({L"one", L"", L"three"}, &to);
    EXPECT_EQ(to, (std::vector<cppstring>{L"one", L"", L"three"}));
}
}  // namespace InIdentityNumericTest
