#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/GUtils.h"
#include "text/GRealNumbers.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InNumberValidityTest
{
namespace
{
using GRealNumbers::kNaN;
using GRealNumbers::kInf;

TEST(NumberValidity, OSIsValidNumberAcceptsFiniteValuesOnly)
{
    const struct
    {
        double value;
        bool valid;
    } cases[] = {
        {0.0, true},
        {-0.0, true},
        {-1e308, true},
        {std::numeric_limits<double>::max(), true},
        {std::numeric_limits<double>::denorm_min(), true},
        {kNaN, false},
        {-kNaN, false},
        {kInf, false},
        {-kInf, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GUtils::OSIsValidNumber(c.value), c.valid) << c.value;
}

TEST(NumberValidity, ConstantsHaveTheirValues)
{
    EXPECT_EQ(GUtils::kRealMin, 1.1e-99);
    EXPECT_EQ(GUtils::kRealMax, 1e99);
    EXPECT_EQ(GUtils::kFloatErrorAmount, 1e-8);
    EXPECT_EQ(GUtils::kRealSmallValueMultiplier, 1e-14);
    EXPECT_EQ(GUtils::kfTimeThreshold, 1e-7);
    EXPECT_EQ(GUtils::kfMetersPerFoot, 0.3048);
}

TEST(NumberValidity, IsBetweenIsInclusiveInEitherOrderAndTrueForBrokenValues)
{
    const struct
    {
        double bound1, value, bound2;
        bool between;
    } cases[] = {
        {1, 1, 2, true},     {2, 1, 1, true},     {1, 3, 2, false},    {2, 3, 1, false}, {1, 1.5, 2, true},
        {2, 1.5, 1, true},   {1, 0.5, 2, false},  {kNaN, 5, 1, true},  {1, kNaN, 2, true}, {1, 5, kInf, true},
        {-kInf, 5, 1, true}, {-3, -2, -1, true},  {-1, -4, -3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GUtils::IsBetween(c.bound1, c.value, c.bound2), c.between)
            << c.bound1 << " " << c.value << " " << c.bound2;
}

TEST(NumberValidity, RestrictRealClampsToTheProgramsRange)
{
    const struct
    {
        double in, out;
    } cases[] = {
        {2e99, 1e99},      {-2e99, -1e99},     {kInf, 1e99},      {-kInf, -1e99}, {1e-120, 1.1e-99},
        {-1e-120, 1.1e-99}, {1e-99, 1.1e-99},  {2e-99, 2e-99},    {-2e-99, -2e-99}, {0.0, 0.0},
        {1e99, 1e99},      {-1e99, -1e99},     {1.1e-99, 1.1e-99}, {42.5, 42.5},
        {std::numeric_limits<double>::denorm_min(), 1.1e-99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GUtils::RestrictReal(c.in), c.out) << c.in;

    EXPECT_TRUE(std::isnan(GUtils::RestrictReal(kNaN)));
    EXPECT_EQ(GUtils::RestrictReal(-0.0), 0.0);
}

TEST(NumberValidity, RealEquivalenceExcludesBothBounds)
{
    EXPECT_FALSE(GUtils::RealEquivalence(0.1, 1.0, 1.1));
    EXPECT_FALSE(GUtils::RealEquivalence(0.5, 1.0, 1.5));
    EXPECT_FALSE(GUtils::RealEquivalence(0.5, 1.0, 0.5));
    EXPECT_TRUE(GUtils::RealEquivalence(0.1, 1.0, 1.05));
    EXPECT_TRUE(GUtils::RealEquivalence(0.1, 1.0, 0.95));
    EXPECT_FALSE(GUtils::RealEquivalence(0.1, 1.0, kNaN));
}
}  // namespace
}  // namespace InNumberValidityTest
