#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "core/GUtils.h"
#include "core/SRealPoint.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// Oscillometric blood pressure. The cuff is pumped up and deflates slowly; the heartbeat rides on
// the falling pressure as oscillations that grow to a largest one and shrink again. Systolic and
// diastolic are the cuff pressures where lines through the oscillation sizes before and after the
// largest reach fixed fractions of it; the mean arterial pressure is the pressure at the largest.

namespace
{
using GRealNumbers::kNaN;
constexpr double kBeatsPerMinute = 60.0;

struct SSettings
{
    double minExperimentLength;
    double delayFromMax;
    double errorDrop;
    std::size_t errorDropRows;
    double lowPressureEnd;
    std::size_t blockSize;
    double lowThreshold;
    double highThreshold;
    double noise;
    std::size_t minPeaks;
    double outlierFactor;
    double systolicFraction;
    double diastolicFraction;
};

// Tunable by a teacher through the string files; read once per run.
const SSettings& Settings()
{
    static const SSettings settings = [] {
        auto real = [](const wchar_t* key, double fallback) {
            return QLBResourceStrings::GetRealFromStringsFile(key, fallback);
        };
        auto count = [&](const wchar_t* key, double fallback) {
            return GUtils::ConvertRealToSizeT(real(key, fallback));
        };
        SSettings s{};
        s.minExperimentLength = real(L"IDSX_BP_MIN_EXPERIMENT_LENGTH", 40);
        s.delayFromMax = real(L"IDSX_BP_DELAY_FROM_MAX", 3);
        s.errorDrop = real(L"IDSX_BP_ERROR_DROP", 2);
        s.errorDropRows = count(L"IDSX_BP_ERROR_DROP_NUM", 4);
        s.lowPressureEnd = real(L"IDSX_BP_LOW_PRESSURE_END", 60);
        s.blockSize = count(L"IDSX_BP_SUBSAMPLE_FLATTEN_SIZE", 200);
        s.lowThreshold = real(L"IDSX_BP_LOW_THRESHOLD", 0.25);
        s.highThreshold = real(L"IDSX_BP_HIGH_THRESHOLD", 0.75);
        s.noise = real(L"IDSX_BP_NOISE", 0.1);
        s.minPeaks = count(L"IDSX_BP_MIN_PEAKS", 30);
        s.outlierFactor = real(L"IDSX_BP_HIGH_OUTLIER_PEAK_INDEX_THRESHOLD", 1.8);
        s.systolicFraction = real(L"IDSX_BP_SYSTOLIC_PEAK_FRACTION", 0.45);
        s.diastolicFraction = real(L"IDSX_BP_DIASTOLIC_PEAK_FRACTION", 0.78);
        return s;
    }();
    return settings;
}

void Trace(const cppstring& text) { GUtils::Trace(text, __FILE__, "FindSystolicAndDiastolic", __LINE__); }

// The pressure of the later row of the first pair of rows whose times hold the target (a time
// that is not a number holds every target). Only rows that have both a time and a pressure count.
double PressureAtTime(const std::vector<double>& p, const std::vector<double>& t, double target)
{
    const std::size_t n = std::min(p.size(), t.size());
    for (std::size_t i = 1; i < n; ++i)
        if (GUtils::IsBetween(t[i - 1], target, t[i]))
            return p[i];
    return kNaN;
}

double Slope(const std::vector<SRealPoint>& points, double* intercept)
{
    double slope = 0.0;
    GUtils::CalculateLinearFit(points, &slope, intercept, nullptr, nullptr, nullptr, nullptr);
    return slope;
}

struct SPeak
{
    std::size_t sample;
    bool accepted;
};

// Takes out the slow deflation block by block (the least-squares line of each block), then lifts
// each block so its least value is 0.
void Flatten(const double* times, std::vector<double>* signal, std::size_t blockSize)
{
    std::vector<double>& values = *signal;
    std::vector<SRealPoint> points;
    for (std::size_t begin = 0; begin < values.size(); begin += blockSize)
    {
        const std::size_t end = std::min(values.size(), begin + blockSize);
        points.clear();
        for (std::size_t j = begin; j < end; ++j)
            points.emplace_back(times[j], values[j]);
        double intercept = 0.0;
        const double slope = Slope(points, &intercept);
        std::size_t lowest = begin;
        for (std::size_t j = begin; j < end; ++j)
        {
            values[j] -= slope * times[j] + intercept;
            if (values[j] < values[lowest])
                lowest = j;
        }
        const double lift = std::fabs(values[lowest]);
        for (std::size_t j = begin; j < end; ++j)
            values[j] += lift;
    }
}

// One peak per beat: in each search block the samples above the high threshold make a candidate
// (the largest of a run), taken when the signal next falls below the low threshold. The blocks
// end at the zeros the flattening left, so a beat is not cut in two.
std::vector<SPeak> FindPeaks(const std::vector<double>& signal, std::size_t blockSize, const SSettings& settings)
{
    std::vector<SPeak> peaks;
    const std::size_t length = signal.size();
    auto zeroAtOrAfter = [&](std::size_t from) {
        for (std::size_t k = from; k < length; ++k)
            if (signal[k] < GUtils::kRealMin)
                return k;
        return from;
    };
    bool haveCandidate = false;
    std::size_t candidate = 0;
    std::size_t begin = 0;
    std::size_t end = blockSize;
    do
    {
        end = zeroAtOrAfter(end);
        if (end + blockSize >= length)
            end = length - 1;
        if (signal[end] > GUtils::kRealMin)
            Trace(L"Possible bad subsample in FindSystolicAndDiastolic");
        // A window of one sample has an empty block: nothing to search.
        if (begin < end)
        {
            double largest = signal[begin];
            for (std::size_t k = begin + 1; k < end; ++k)
                if (signal[k] > largest)
                    largest = signal[k];
            const double low = settings.lowThreshold * largest;
            const double high = settings.highThreshold * largest;
            if (high - low > settings.noise)
            {
                for (std::size_t k = begin; k < end; ++k)
                {
                    if (signal[k] > high && (!haveCandidate || signal[k] > signal[candidate]))
                    {
                        candidate = k;
                        haveCandidate = true;
                    }
                    if (signal[k] < low && haveCandidate)
                    {
                        peaks.push_back({candidate, true});
                        haveCandidate = false;
                    }
                }
            }
        }
        begin = end;
        end = begin + blockSize;
    } while (end < length);
    return peaks;
}
}  // namespace

void GMathEngine::FindSystolicAndDiastolic(const GTreeValue& pressure, const GTreeValue& time, double* systolic,
                                           double* diastolic, double* pulse, double* meanArterialPressure,
                                           std::vector<double>* oscillations, std::vector<double>* peaksOut)
{
    for (double* output : {systolic, diastolic, pulse, meanArterialPressure})
        if (output)
            *output = kNaN;
    const SSettings& settings = Settings();
    const std::vector<double>& p = pressure.m_vfVector;
    const std::vector<double>& t = time.m_vfVector;
    const std::size_t n = std::min(p.size(), t.size());
    // A flattening block of no samples would never move on.
    if (n == 0 || !(t[n - 1] - t[0] > settings.minExperimentLength) || settings.blockSize == 0)
        return;

    // The window starts a little after the highest pressure, when the cuff deflates steadily.
    std::size_t highest = 0;
    if (!GUtils::OSIsValidNumber(GUtils::Max(p, &highest, 0, n - 1)))
        return;
    std::size_t start = highest;
    while (start < n && t[start] < t[highest] + settings.delayFromMax)
        ++start;
    if (start + 1 >= n)
        return;

    // It ends where the cuff is taken off (a sudden fall) or the pressure is low, once the
    // recording is long enough. A fall is measured over the rows before: the first rows have too
    // few before them to measure one.
    std::size_t end = start;
    for (; end < n; ++end)
    {
        const bool late = t[end] - t[0] > settings.minExperimentLength;
        if (late && end >= settings.errorDropRows && p[end - settings.errorDropRows] - settings.errorDrop > p[end])
        {
            Trace(L"Assume cuff removal at index: " + GTextUtils::Size_tToCPPString(end));
            break;
        }
        if (late && p[end] < settings.lowPressureEnd)
            break;
    }
    if (end == start)
        return;
    // Window sample j is input row start + j: its time is read in place, its pressure becomes the
    // oscillation signal.
    const double* windowTimes = t.data() + start;
    std::vector<double> signal(p.begin() + static_cast<std::ptrdiff_t>(start),
                               p.begin() + static_cast<std::ptrdiff_t>(end));

    // A block longer than the window works as one of the window's length, and keeps the block
    // arithmetic far from overflow.
    const std::size_t blockSize = std::min(settings.blockSize, signal.size());
    Flatten(windowTimes, &signal, blockSize);
    std::vector<SPeak> peaks = FindPeaks(signal, blockSize, settings);
    if (peaks.size() < settings.minPeaks)
    {
        Trace(L"Found less than " +
              GTextUtils::RealToCPPString(static_cast<double>(settings.minPeaks), 3, kFloatStyleGeneral) + L" peaks.");
        return;
    }

    // A beat much larger than the one before is an artefact (a movement, a cough).
    double reference = signal[peaks[0].sample] * settings.outlierFactor;
    for (std::size_t k = 1; k < peaks.size(); ++k)
    {
        const double value = signal[peaks[k].sample];
        if (value > reference)
            peaks[k].accepted = false;
        else
            reference = value * settings.outlierFactor;
    }

    bool haveLargest = false;
    std::size_t largest = 0;
    for (std::size_t k = 0; k < peaks.size(); ++k)
        if (peaks[k].accepted && (!haveLargest || signal[peaks[k].sample] > signal[peaks[largest].sample]))
        {
            largest = k;
            haveLargest = true;
        }
    if (!haveLargest)
    {
        Trace(L"Could not find a good max peak value");
        return;
    }
    const double largestTime = windowTimes[peaks[largest].sample];

    std::vector<SRealPoint> rising;
    std::vector<SRealPoint> falling;
    for (std::size_t k = 0; k < peaks.size(); ++k)
    {
        if (!peaks[k].accepted)
            continue;
        const SRealPoint point(windowTimes[peaks[k].sample], signal[peaks[k].sample]);
        if (k <= largest)
            rising.push_back(point);
        if (k >= largest)
            falling.push_back(point);
    }
    if (rising.empty() || falling.empty())
        return;

    // Both vectors line up with the input rows: row start + j holds window sample j.
    if (oscillations)
    {
        oscillations->assign(start, kNaN);
        oscillations->insert(oscillations->end(), signal.begin(), signal.end());
    }
    if (peaksOut)
    {
        peaksOut->assign(start, kNaN);
        std::size_t next = 0;
        for (const SPeak& peak : peaks)
        {
            if (!peak.accepted)
                continue;
            peaksOut->insert(peaksOut->end(), peak.sample - next, kNaN);
            peaksOut->push_back(signal[peak.sample]);
            next = peak.sample + 1;
        }
    }

    if (systolic)
    {
        double intercept = 0.0;
        const double slope = Slope(rising, &intercept);
        if (!(slope > 0.0))
            Trace(L"Bad slope in systolic calculation");
        else
        {
            const double zero = -intercept / slope;
            *systolic = PressureAtTime(p, t, zero + settings.systolicFraction * (largestTime - zero));
        }
    }
    if (diastolic)
    {
        double intercept = 0.0;
        const double slope = Slope(falling, &intercept);
        if (!(slope < 0.0))
            Trace(L"Bad slope in diastolic calculation");
        else
        {
            const double zero = -intercept / slope;
            *diastolic = PressureAtTime(p, t, largestTime + (1.0 - settings.diastolicFraction) * (zero - largestTime));
        }
    }
    if (pulse)
    {
        // The count includes the largest peak's own entry and every entry after it, discarded or
        // not: the rate the analysis has always reported.
        for (std::size_t k = peaks.size(); k-- > largest + 1;)
        {
            if (!peaks[k].accepted)
                continue;
            const double span = windowTimes[peaks[k].sample] - largestTime;
            if (span > GUtils::kRealMin)
                *pulse = static_cast<double>(peaks.size() - largest) / span * kBeatsPerMinute;
            break;
        }
    }
    if (meanArterialPressure)
        *meanArterialPressure = PressureAtTime(p, t, largestTime);
}

namespace
{
enum class EOutput
{
    kSystolic,
    kDiastolic,
    kPulse,
    kMeanArterialPressure
};

GTreeValue RealOutput(const GTreeValue& pressure, const GTreeValue& time, EOutput which)
{
    GTreeValue result;
    double* value = &result.m_fReal;
    GMathEngine::FindSystolicAndDiastolic(pressure, time, which == EOutput::kSystolic ? value : nullptr,
                                          which == EOutput::kDiastolic ? value : nullptr,
                                          which == EOutput::kPulse ? value : nullptr,
                                          which == EOutput::kMeanArterialPressure ? value : nullptr, nullptr, nullptr);
    return result;
}

GTreeValue VectorOutput(const GTreeValue& pressure, const GTreeValue& time, bool peaks)
{
    GTreeValue result;
    result.m_bIsReal = false;
    std::vector<double>* values = &result.m_vfVector;
    GMathEngine::FindSystolicAndDiastolic(pressure, time, nullptr, nullptr, nullptr, nullptr, peaks ? nullptr : values,
                                          peaks ? values : nullptr);
    if (values->empty())
        values->push_back(kNaN);
    return result;
}
}  // namespace

GTreeValue GMathEngine::tv_systolic(const GTreeValue& pressure, const GTreeValue& time)
{
    return RealOutput(pressure, time, EOutput::kSystolic);
}

GTreeValue GMathEngine::tv_diastolic(const GTreeValue& pressure, const GTreeValue& time)
{
    return RealOutput(pressure, time, EOutput::kDiastolic);
}

GTreeValue GMathEngine::tv_pulse(const GTreeValue& pressure, const GTreeValue& time)
{
    return RealOutput(pressure, time, EOutput::kPulse);
}

GTreeValue GMathEngine::tv_meanArterialPressure(const GTreeValue& pressure, const GTreeValue& time)
{
    return RealOutput(pressure, time, EOutput::kMeanArterialPressure);
}

GTreeValue GMathEngine::tv_Oscillations(const GTreeValue& pressure, const GTreeValue& time)
{
    return VectorOutput(pressure, time, false);
}

GTreeValue GMathEngine::tv_OscillatoryPeaks(const GTreeValue& pressure, const GTreeValue& time)
{
    return VectorOutput(pressure, time, true);
}
