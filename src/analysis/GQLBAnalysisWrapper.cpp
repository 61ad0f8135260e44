#include "analysis/GQLBAnalysisWrapper.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>

#include "text/GDiagnostics.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"

namespace
{
using GRealNumbers::kPi;

// One size's transform: its plan with the buffers it was made for. FFTW's planner is not
// thread-safe and a plan's buffers are shared, so the cache and every transform run under one
// lock.
struct SPlan
{
    std::size_t n = 0;
    double* in = nullptr;
    fftw_complex* out = nullptr;
    fftw_plan plan = nullptr;
    bool measured = false;
    std::uint64_t lastUse = 0;
};

struct SPlanCache
{
    std::mutex lock;
    std::vector<SPlan> plans;
    std::uint64_t clock = 0;

    ~SPlanCache()
    {
        for (SPlan& plan : plans)
            Release(plan);
    }

    static void Release(SPlan& plan)
    {
        if (plan.plan != nullptr)
            fftw_destroy_plan(plan.plan);
        fftw_free(plan.in);
        fftw_free(plan.out);
        plan = SPlan();
    }

    // The plan for n samples, made when missing; a measured plan replaces an estimated one when
    // asked for. Sizes come and go with the data, so only the most recently used few are kept.
    // Null when FFTW cannot allocate. Called with the lock held.
    SPlan* Find(std::size_t n, bool measure)
    {
        ++clock;
        auto found = std::find_if(plans.begin(), plans.end(), [n](const SPlan& p) { return p.n == n; });
        if (found != plans.end() && (found->measured || !measure))
        {
            found->lastUse = clock;
            return &*found;
        }
        SPlan made;
        made.n = n;
        made.in = fftw_alloc_real(n);
        made.out = fftw_alloc_complex((n / 2) + 1);
        if (made.in != nullptr && made.out != nullptr && n <= static_cast<std::size_t>(INT32_MAX))
            made.plan = fftw_plan_dft_r2c_1d(static_cast<int>(n), made.in, made.out,
                                             measure ? FFTW_MEASURE : FFTW_ESTIMATE);
        if (made.plan == nullptr)
        {
            Release(made);
            return nullptr;
        }
        made.measured = measure;
        made.lastUse = clock;
        if (found != plans.end())
        {
            Release(*found);
            *found = made;
            return &*found;
        }
        if (plans.size() >= GQLBAnalysisWrapper::kMostCachedFFTPlans)
        {
            auto oldest = std::min_element(plans.begin(), plans.end(), [](const SPlan& a, const SPlan& b) {
                return a.lastUse < b.lastUse;
            });
            Release(*oldest);
            plans.erase(oldest);
        }
        plans.push_back(made);
        return &plans.back();
    }
};

SPlanCache& Cache()
{
    static SPlanCache cache;
    return cache;
}

// The symmetric window of n samples at sample k (n ≥ 2): the forms that reach zero at both ends
// (Hann, Bartlett) and the parabola (Welch).
double WindowAt(QLBAnalysis_FFTFilterType window, std::size_t k, std::size_t n)
{
    const double last = static_cast<double>(n - 1);
    const double position = static_cast<double>(k);
    switch (window)
    {
        case kQLBAnalysis_FFTHann:
            return 0.5 - (0.5 * std::cos((2.0 * kPi * position) / last));
        case kQLBAnalysis_FFTBartlett:
            return 1.0 - std::fabs(((2.0 * position) / last) - 1.0);
        case kQLBAnalysis_FFTWelch:
        {
            const double u = ((2.0 * position) / last) - 1.0;
            return 1.0 - (u * u);
        }
        case kQLBAnalysis_FFTNoWindow:
            break;
    }
    return 1.0;
}

}  // namespace

int GQLBAnalysisWrapper::FFT(const std::vector<double>& base, const std::vector<double>& signal, bool highPass,
                             QLBAnalysis_FFTFilterType window, std::vector<double>* frequencies,
                             std::vector<double>* amplitudes, bool logging)
{
    const std::size_t n = std::min(base.size(), signal.size());
    int status = kFFTOK;
    double spacing = 0.0;
    if (window < kQLBAnalysis_FFTNoWindow || window > kQLBAnalysis_FFTWelch)
        status = kFFTBadWindow;
    // Every window is zero at both ends: two samples leave nothing to transform.
    else if (n < 2 || (window != kQLBAnalysis_FFTNoWindow && n < 3) || frequencies == nullptr ||
             amplitudes == nullptr)
        status = kFFTTooFewPoints;
    else
    {
        spacing = std::fabs(base[n - 1] - base[0]) / static_cast<double>(n - 1);
        if (!std::isfinite(spacing) || spacing <= 0.0)
            status = kFFTNoSpacing;
        else if (!std::all_of(signal.begin(), signal.begin() + static_cast<std::ptrdiff_t>(n),
                              [](double v) { return std::isfinite(v); }))
            status = kFFTInvalidSignal;
    }
    if (logging)
        GSTD_TRACE(GUTF8Text::Wide("FFT of " + std::to_string(n) + " pairs, spacing " + std::to_string(spacing) +
                          ", high-pass " + std::to_string(highPass ? 1 : 0) + ", window " +
                          std::to_string(static_cast<int>(window)) + ": status " + std::to_string(status)));
    if (status != kFFTOK)
        return status;

    double mean = 0.0;
    if (highPass)
    {
        // Compensated sum: a large offset must not leave a residue in the DC bin.
        double sum = 0.0;
        double carry = 0.0;
        for (std::size_t k = 0; k < n; ++k)
        {
            const double term = signal[k] - carry;
            const double next = sum + term;
            carry = (next - sum) - term;
            sum = next;
        }
        mean = sum / static_cast<double>(n);
    }

    SPlanCache& cache = Cache();
    std::lock_guard<std::mutex> hold(cache.lock);
    SPlan* plan = cache.Find(n, false);
    if (plan == nullptr)
        return kFFTNoPlan;
    double windowSum = 0.0;
    for (std::size_t k = 0; k < n; ++k)
    {
        const double w = WindowAt(window, k, n);
        windowSum += w;
        plan->in[k] = (signal[k] - mean) * w;
    }
    fftw_execute(plan->plan);

    const std::size_t bins = (n / 2) + 1;
    std::vector<double> f(bins);
    std::vector<double> a(bins);
    const double step = 1.0 / (static_cast<double>(n) * spacing);
    for (std::size_t k = 0; k < bins; ++k)
    {
        const bool single = (k == 0) || ((n % 2 == 0) && (k == bins - 1));
        f[k] = static_cast<double>(k) * step;
        a[k] = (single ? 1.0 : 2.0) * std::hypot(plan->out[k][0], plan->out[k][1]) / windowSum;
    }
    *frequencies = std::move(f);
    *amplitudes = std::move(a);
    return kFFTOK;
}

bool GQLBAnalysisWrapper::PrepareFFT(std::size_t n)
{
    if (n < 2)
        return false;
    SPlanCache& cache = Cache();
    std::lock_guard<std::mutex> hold(cache.lock);
    return cache.Find(n, true) != nullptr;
}

std::size_t GQLBAnalysisWrapper::CachedFFTPlanCount()
{
    SPlanCache& cache = Cache();
    std::lock_guard<std::mutex> hold(cache.lock);
    return cache.plans.size();
}
