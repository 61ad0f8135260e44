#include "Hooks.h"
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "core/GUtils.h"
#include "core/SRealPoint.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InNumericHelpersTest
{
namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct FitResult
{
    double slope = -1, intercept = -1, correlation = -1, sd = -1, slopeSD = -1, interceptSD = -1;
};

using GraphoniTest::TraceCapture;

FitResult Fit(const std::vector<SRealPoint>& points)
{
    FitResult r;
    GUtils::CalculateLinearFit(points, &r.slope, &r.intercept, &r.correlation, &r.sd, &r.slopeSD, &r.interceptSD);
    return r;
}
}  // namespace

TEST(NumericHelpers, DecimalPlacesFollowTheStoredBinaryValue)
{
    const std::pair<double, int> cases[] = {
        {0.1, 1}, {0.3, 1}, {2.5, 1}, {0.25, 2}, {1e-5, 5}, {5, 0},     {-2.5, 1},
        {0.07, 17}, {123.456, 14}, {0, 0}, {kNaN, 0}, {kInf, 0}, {-kInf, 0}, {1e-100, 0},
    };
    for (const auto& [x, places] : cases)
        EXPECT_EQ(GUtils::GetDecimalPlacesUsed(x), places) << x;
}

TEST(NumericHelpers, NumberOfDivisions)
{
    struct Case
    {
        double start, end, increment;
        std::uint64_t cells;
    };
    const Case cases[] = {
        {0, 10, 1, 11},     {0, 0.3, 0.1, 4},   {0, 0.6, 0.2, 4},     {0, 10, 3, 4},          {10, 0, 1, 11},
        {0, 10, -1, 11},    {1, 1, 1, 0},       {0, 1, 0, 1000000},   {0, 2e6, 1, 1000000},   {kNaN, 1, 1, 0},
        {0, 1, kNaN, 0},    {-1, 1, 0.5, 5},    {0, 999998, 1, 999999}, {2.5, 3.5, 0.25, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GUtils::CalculateNumberOfDivisions(c.start, c.end, c.increment), c.cells)
            << c.start << " to " << c.end << " by " << c.increment;
}

TEST(NumericHelpers, LinearFitOfTwoPoints)
{
    FitResult rising = Fit({{0, 1}, {1, 3}});
    EXPECT_EQ(rising.slope, 2);
    EXPECT_EQ(rising.intercept, 1);
    EXPECT_EQ(rising.correlation, 1);
    EXPECT_EQ(rising.sd, 0);
    EXPECT_EQ(rising.slopeSD, 0);
    EXPECT_EQ(rising.interceptSD, 0);

    FitResult falling = Fit({{0, 3}, {1, 1}});
    EXPECT_EQ(falling.slope, -2);
    EXPECT_EQ(falling.intercept, 3);
    EXPECT_EQ(falling.correlation, 1);
}

TEST(NumericHelpers, LinearFitThatCannotFitLeavesZeros)
{
    const std::pair<std::vector<SRealPoint>, const wchar_t*> unfittable[] = {
        {{}, L"Not enough points in GUtils::CalculateLinearFit!"},
        {{{1, 1}}, L"Not enough points in GUtils::CalculateLinearFit!"},
        {{{2, 1}, {2, 5}}, L"Vertical line in GUtils::CalculateLinearFit!"},
        {{{1, 1}, {1, 2}, {1, 3}}, L"Delta is 0 in in GUtils::CalculateLinearFit!"},
    };
    for (const auto& [points, trace] : unfittable)
    {
        TraceCapture capture;
        FitResult r = Fit(points);
        for (double output : {r.slope, r.intercept, r.correlation, r.sd, r.slopeSD, r.interceptSD})
            EXPECT_EQ(output, 0.0) << points.size() << " points";
        ASSERT_EQ(capture.Lines().size(), 1u);
        const cppstring& line = capture.Lines()[0];
        EXPECT_NE(line.find(L" CalculateLinearFit("), cppstring::npos);
        EXPECT_NE(line.find(cppstring(L") : ") + trace), cppstring::npos);
    }
}

TEST(NumericHelpers, LinearFitOfCollinearPointsAndOptionalOutputs)
{
    FitResult r = Fit({{0, 1}, {1, 3}, {2, 5}});
    EXPECT_DOUBLE_EQ(r.slope, 2);
    EXPECT_DOUBLE_EQ(r.intercept, 1);
    EXPECT_DOUBLE_EQ(r.correlation, 1);
    EXPECT_DOUBLE_EQ(r.sd, 0);
    EXPECT_DOUBLE_EQ(r.slopeSD, 0);
    EXPECT_DOUBLE_EQ(r.interceptSD, 0);

    // Constant y: the correlation has no meaning and is 0.
    FitResult flat = Fit({{0, 4}, {1, 4}, {2, 4}});
    EXPECT_DOUBLE_EQ(flat.slope, 0);
    EXPECT_DOUBLE_EQ(flat.intercept, 4);
    EXPECT_EQ(flat.correlation, 0);

    double slope = 0, intercept = 0;
    GUtils::CalculateLinearFit({{0, 0}, {1, 1}, {2, 4}}, &slope, &intercept, nullptr, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(slope, 2);
    EXPECT_DOUBLE_EQ(intercept, -1.0 / 3.0);
}

// A missing value spoils the fit itself but the uncertainties are taken over the valid values.
TEST(NumericHelpers, LinearFitUncertaintiesPassOverInvalidValues)
{
    FitResult r = Fit({{0, 1}, {1, 3}, {2, 5}, {3, kNaN}});
    EXPECT_TRUE(std::isnan(r.slope));
    EXPECT_TRUE(std::isnan(r.intercept));
    EXPECT_TRUE(std::isnan(r.sd));
    EXPECT_TRUE(std::isnan(r.correlation));
    // Sums over valid x: 14 and 6; over valid y: 9; over valid pairs: 13; n stays 4.
    EXPECT_DOUBLE_EQ(r.slopeSD, std::sqrt(4 * 5.145 / 20));
    EXPECT_DOUBLE_EQ(r.interceptSD, std::sqrt(5.145 * 14 / 20));
}

TEST(NumericHelpers, Monotonic)
{
    const std::pair<std::vector<double>, bool> cases[] = {
        {{}, true},           {{5}, true},        {{1, 2, 2, 3}, true}, {{1, 3, 2}, false},
        {{3, 3, 3}, true},    {{3, 2, 2, 1}, true}, {{1, kNaN, 0}, true}, {{0, 1, kNaN, 0}, true},
    };
    for (const auto& [values, monotonic] : cases)
    {
        EXPECT_EQ(GUtils::IsMonotonic(values), monotonic);
        std::vector<SRealPoint> points;
        for (double v : values)
            points.emplace_back(v, -v * v);  // y never matters
        EXPECT_EQ(GUtils::IsMonotonic(points), monotonic);
    }
}

TEST(NumericHelpers, DataChecksum)
{
    const unsigned char small[] = {0xFF, 0xFF, 0x02};
    EXPECT_EQ(GUtils::MakeDataChecksum(small, 3), 512);
    std::vector<unsigned char> full(256, 0xFF);
    EXPECT_EQ(GUtils::MakeDataChecksum(full.data(), 256), -256);
    EXPECT_EQ(GUtils::MakeDataChecksum(small, 0), 0);
    std::vector<unsigned char> wraps(65535, 0x01);
    EXPECT_EQ(GUtils::MakeDataChecksum(wraps.data(), 65535), -1);
}

TEST(NumericHelpers, RotatePoint)
{
    struct Case
    {
        double x, y, angle;
        bool degrees;
        double ex, ey;
    };
    const Case cases[] = {
        {1, 0, 90, true, 0, 1},
        {1, 0, std::numbers::pi / 2, false, 0, 1},
        {2, 3, 180, true, -2, -3},
        {2, 3, 0, true, 2, 3},
        {1, 1, -45, true, std::sqrt(2.0), 0},
    };
    for (const Case& c : cases)
    {
        const SRealPoint p = GUtils::RotatePoint(c.x, c.y, c.angle, c.degrees);
        EXPECT_NEAR(p.x, c.ex, 1e-12);
        EXPECT_NEAR(p.y, c.ey, 1e-12);
    }
}

TEST(NumericHelpers, LowerCaseKeepsLength)
{
    EXPECT_EQ(GUtils::ToLower(L"ABC def"), cppstring(L"abc def"));
    EXPECT_EQ(GUtils::ToNarrowLower("MiXeD 123 _Z"), "mixed 123 _z");
    // Codes beyond the C library's table stay as they are.
    const cppstring wide = L"\u03A3\u0416X\U0001F600";
    const cppstring lower = GUtils::ToLower(wide);
    ASSERT_EQ(lower.size(), wide.size());
    EXPECT_EQ(lower.substr(0, 2), wide.substr(0, 2));
    EXPECT_EQ(lower[2], L'x');
    EXPECT_EQ(lower[3], wide[3]);
}

TEST(NumericHelpers, UniqueIDStringHoldsUserNameAndDiffers)
{
    const cppstring first = GUtils::GetUniqueIDString();
    const cppstring second = GUtils::GetUniqueIDString();
    EXPECT_NE(first, second);
    const cppstring user = GUtils::OSGetUserName();
    EXPECT_FALSE(user.empty());
    EXPECT_NE(first.find(user), cppstring::npos);
}

TEST(NumericHelpers, StatisticsOptionsAreTheUsersByDefault)
{
    EXPECT_FALSE(GUtils::IsIgnoreStatisticsOptions());
}
}  // namespace InNumericHelpersTest
