#pragma once

#include <cstddef>
#include <vector>

// The window kind of a spectrum: the values the analysis library's callers hand over.
enum QLBAnalysis_FFTFilterType : int
{
    kQLBAnalysis_FFTNoWindow = 0,
    kQLBAnalysis_FFTHann = 1,
    kQLBAnalysis_FFTBartlett = 2,
    kQLBAnalysis_FFTWelch = 3
};

// The analysis library's entry points for the calculations: spectra on FFTW. Never instantiated.
class GQLBAnalysisWrapper
{
public:
    GQLBAnalysisWrapper() = delete;

    // Status values of FFT (0 is success).
    enum EFFTStatus : int
    {
        kFFTOK = 0,
        kFFTTooFewPoints = 1,    // fewer than two pairs (three with a window)
        kFFTNoSpacing = 2,       // the first and last base values do not differ (or are not finite)
        kFFTInvalidSignal = 3,   // a signal value among the pairs used is NaN or infinite
        kFFTBadWindow = 4,       // a window kind outside 0 to 3
        kFFTNoPlan = 5           // FFTW could not plan the transform (out of memory)
    };

    // The one-sided amplitude spectrum of the first n = min(|base|, |signal|) pairs, taken as
    // evenly spaced samples: the spacing is (last base − first base) / (n − 1), in magnitude.
    // Steps, in order: with highPass the signal's mean is removed; the window (symmetric Hann,
    // Bartlett or Welch over the n samples) multiplies the signal; the real transform gives
    // n/2 + 1 bins. Frequencies are k / (n · spacing); amplitudes are |X_k| · 2 / Σw (the DC bin,
    // and the Nyquist bin of an even n, without the 2), so a sine of amplitude A sampled on whole
    // periods gives a peak of A with or without a window. On success returns 0 with both lists
    // replaced; any other status leaves them untouched. With logging on, each call is traced.
    static int FFT(const std::vector<double>& base, const std::vector<double>& signal, bool highPass,
                   QLBAnalysis_FFTFilterType window, std::vector<double>* frequencies,
                   std::vector<double>* amplitudes, bool logging);

    // Plans the transform of n real samples now (FFTW's measured plan), so that a later FFT of
    // that size only runs it. False when n is below 2 or the plan cannot be made.
    static bool PrepareFFT(std::size_t n);
    // The number of sizes whose plans are held; the cache keeps the most recently used few.
    static std::size_t CachedFFTPlanCount();
    static constexpr std::size_t kMostCachedFFTPlans = 8;
};
