// The analysis library's spectrum: statuses that leave the caller's lists alone, the plans kept
// per size (and no more than a few of them), and a transform of a size planned beforehand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/GQLBAnalysisWrapper.h"
#include "text/GRealNumbers.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAnalysisWrapperTest
{
namespace
{
using GRealNumbers::kNaN;

std::vector<double> Ramp(std::size_t n)
{
    std::vector<double> values(n);
    for (std::size_t k = 0; k < n; ++k)
        values[k] = static_cast<double>(k);
    return values;
}

TEST(AnalysisWrapperTest, FailureLeavesListsUntouched)
{
    const struct
    {
        const char* name;
        std::vector<double> base;
        std::vector<double> signal;
        int window;
        int status;
    } cases[] = {
        {"one pair", {0.0}, {1.0, 2.0}, 0, GQLBAnalysisWrapper::kFFTTooFewPoints},
        {"two pairs under a window", {0.0, 1.0}, {1.0, 2.0}, 1, GQLBAnalysisWrapper::kFFTTooFewPoints},
        {"equal base values", {3.0, 3.0, 3.0}, {1.0, 2.0, 3.0}, 0, GQLBAnalysisWrapper::kFFTNoSpacing},
        {"infinite base", {0.0, 1.0, std::numeric_limits<double>::infinity()}, {1.0, 2.0, 3.0}, 0,
         GQLBAnalysisWrapper::kFFTNoSpacing},
        {"NaN signal", {0.0, 1.0, 2.0}, {1.0, kNaN, 3.0}, 0, GQLBAnalysisWrapper::kFFTInvalidSignal},
        {"window kind 4", {0.0, 1.0, 2.0}, {1.0, 2.0, 3.0}, 4, GQLBAnalysisWrapper::kFFTBadWindow},
        {"window kind -1", {0.0, 1.0, 2.0}, {1.0, 2.0, 3.0}, -1, GQLBAnalysisWrapper::kFFTBadWindow},
    };
    for (const auto& c : cases)
    {
        std::vector<double> frequencies = {7.0};
        std::vector<double> amplitudes = {8.0, 9.0};
        EXPECT_EQ(GQLBAnalysisWrapper::FFT(c.base, c.signal, true, static_cast<QLBAnalysis_FFTFilterType>(c.window),
                                           &frequencies, &amplitudes, false),
                  c.status)
            << c.name;
        EXPECT_EQ(frequencies, std::vector<double>({7.0})) << c.name;
        EXPECT_EQ(amplitudes, std::vector<double>({8.0, 9.0})) << c.name;
    }
}

// A decreasing base is spaced by its magnitude; three samples under a window still transform.
TEST(AnalysisWrapperTest, SmallestTransforms)
{
    std::vector<double> frequencies;
    std::vector<double> amplitudes;
    ASSERT_EQ(GQLBAnalysisWrapper::FFT({2.0, 1.0}, {1.0, -1.0}, false, kQLBAnalysis_FFTNoWindow, &frequencies,
                                       &amplitudes, true),
              0);
    EXPECT_EQ(frequencies, std::vector<double>({0.0, 0.5}));
    EXPECT_EQ(amplitudes, std::vector<double>({0.0, 1.0}));
    ASSERT_EQ(GQLBAnalysisWrapper::FFT({0.0, 1.0, 2.0}, {0.0, 4.0, 0.0}, false, kQLBAnalysis_FFTHann, &frequencies,
                                       &amplitudes, false),
              0);
    // Only the middle sample survives the window (weight 1, sum 1): a flat spectrum of 4 (DC) and 8.
    ASSERT_EQ(amplitudes.size(), 2u);
    EXPECT_NEAR(amplitudes[0], 4.0, 1e-12);
    EXPECT_NEAR(amplitudes[1], 8.0, 1e-12);
}

TEST(AnalysisWrapperTest, PlansAreKeptPerSizeUpToALimit)
{
    std::vector<double> frequencies;
    std::vector<double> amplitudes;
    const std::size_t first = 1000;
    for (std::size_t n = first; n < first + 3 * GQLBAnalysisWrapper::kMostCachedFFTPlans; ++n)
    {
        const std::vector<double> ramp = Ramp(n);
        ASSERT_EQ(GQLBAnalysisWrapper::FFT(ramp, ramp, true, kQLBAnalysis_FFTWelch, &frequencies, &amplitudes, false), 0);
        ASSERT_EQ(frequencies.size(), n / 2 + 1);
        EXPECT_LE(GQLBAnalysisWrapper::CachedFFTPlanCount(), GQLBAnalysisWrapper::kMostCachedFFTPlans);
    }
    EXPECT_EQ(GQLBAnalysisWrapper::CachedFFTPlanCount(), GQLBAnalysisWrapper::kMostCachedFFTPlans);

    // A measured plan made beforehand gives the same spectrum as an estimated one.
    const std::vector<double> ramp = Ramp(4096);
    std::vector<double> estimated;
    ASSERT_EQ(GQLBAnalysisWrapper::FFT(ramp, ramp, false, kQLBAnalysis_FFTNoWindow, &frequencies, &estimated, false), 0);
    EXPECT_TRUE(GQLBAnalysisWrapper::PrepareFFT(4096));
    EXPECT_FALSE(GQLBAnalysisWrapper::PrepareFFT(1));
    std::vector<double> measured;
    ASSERT_EQ(GQLBAnalysisWrapper::FFT(ramp, ramp, false, kQLBAnalysis_FFTNoWindow, &frequencies, &measured, false), 0);
    ASSERT_EQ(measured.size(), estimated.size());
    for (std::size_t k = 0; k < measured.size(); ++k)
        EXPECT_NEAR(measured[k], estimated[k], 1e-9 * (1.0 + estimated[k])) << k;
}
}  // namespace
}  // namespace InAnalysisWrapperTest
