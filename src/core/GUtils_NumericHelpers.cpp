#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/GUtils.h"
#include "core/SRealPoint.h"
#include "text/GCharacters.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
// The C library's lower-case mapping, only for the codes it is defined on; others stay.
int LowerCode(int code) { return code >= 0 && code <= 255 ? std::tolower(code) : code; }

template <typename Values, typename GetValue>
bool IsMonotonicBy(const Values& values, GetValue value)
{
    bool rises = false;
    bool falls = false;
    for (size_t i = 1; i < values.size(); ++i)
    {
        const double earlier = value(values[i - 1]);
        const double later = value(values[i]);
        if (later > earlier)
            rises = true;
        else if (later < earlier)
            falls = true;  // equal values and NaN mark nothing
        if (rises && falls)
            return false;
    }
    return true;
}
}  // namespace

int GUtils::GetDecimalPlacesUsed(double x)
{
    double v = std::fabs(x);
    double fraction = std::fabs(v - std::floor(v));
    int count = 0;
    // Ends: from 2^52 on a double has no fraction, and an overflow to infinity gives a NaN fraction.
    while (fraction > kRealMin)
    {
        v *= 10.0;
        fraction = std::fabs(v - std::floor(v));
        ++count;
    }
    return count;
}


void GUtils::CalculateLinearFit(const std::vector<SRealPoint>& points, double* slope, double* intercept,
                                double* correlation, double* standardDeviation, double* slopeUncertainty,
                                double* interceptUncertainty)
{
    for (double* output : {slope, intercept, correlation, standardDeviation, slopeUncertainty, interceptUncertainty})
    {
        if (output)
            *output = 0.0;
    }
    if (!slope || !intercept)
        return;

    const size_t count = points.size();
    if (count < 2)
    {
        GUtils::Trace(L"Not enough points in GUtils::CalculateLinearFit!", __FILE__, "CalculateLinearFit", __LINE__);
        return;
    }

    if (count == 2)
    {
        const SRealPoint& p0 = points[0];
        const SRealPoint& p1 = points[1];
        if (p0.x == p1.x)
        {
            GUtils::Trace(L"Vertical line in GUtils::CalculateLinearFit!", __FILE__, "CalculateLinearFit", __LINE__);
            return;
        }
        *slope = (p1.y - p0.y) / (p1.x - p0.x);
        *intercept = p0.y - *slope * p0.x;
        if (correlation)
            *correlation = 1.0;  // two points lie on their line, rising or falling
        return;
    }

    const double n = static_cast<double>(count);
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (const SRealPoint& p : points)
    {
        sx += p.x;
        sy += p.y;
        sxx += p.x * p.x;
        sxy += p.x * p.y;
    }
    const double delta = n * sxx - sx * sx;
    if (delta == 0.0)
    {
        GUtils::Trace(L"Delta is 0 in in GUtils::CalculateLinearFit!", __FILE__, "CalculateLinearFit", __LINE__);
        return;
    }
    *slope = (n * sxy - sx * sy) / delta;
    *intercept = (sxx * sy - sx * sxy) / delta;

    if (standardDeviation)
    {
        double squares = 0.0;
        for (const SRealPoint& p : points)
        {
            const double residual = p.y - (*slope * p.x + *intercept);
            squares += residual * residual;
        }
        *standardDeviation = std::sqrt(squares / (n - 2.0));
    }

    if (!correlation && !slopeUncertainty && !interceptUncertainty)
        return;

    const double meanX = sx / n;
    const double meanY = sy / n;
    double cxy = 0.0, cxx = 0.0, cyy = 0.0;
    for (const SRealPoint& p : points)
    {
        cxy += (p.x - meanX) * (p.y - meanY);
        cxx += (p.x - meanX) * (p.x - meanX);
        cyy += (p.y - meanY) * (p.y - meanY);
    }
    if (correlation)
        *correlation = cxx * cyy == 0.0 ? 0.0 : cxy / std::sqrt(cxx * cyy);

    if (!slopeUncertainty && !interceptUncertainty)
        return;

    // The uncertainties pass over invalid values.
    double vxx = 0.0, vx = 0.0, vy = 0.0, vxy = 0.0;
    for (const SRealPoint& p : points)
    {
        const bool validX = OSIsValidNumber(p.x);
        const bool validY = OSIsValidNumber(p.y);
        if (validX)
        {
            vxx += p.x * p.x;
            vx += p.x;
        }
        if (validY)
            vy += p.y;
        if (validX && validY)
            vxy += p.x * p.y;
    }
    const double validDelta = n * vxx - vx * vx;
    if (validDelta == 0.0)
        return;
    const double a = (vxx * vy - vx * vxy) / validDelta;
    const double b = (n * vxy - vx * vy) / validDelta;
    double squares = 0.0;
    for (const SRealPoint& p : points)
    {
        if (OSIsValidNumber(p.x) && OSIsValidNumber(p.y))
        {
            const double residual = p.y - a - b * p.x;
            squares += residual * residual;
        }
    }
    const double variance = squares / (n - 2.0);
    if (slopeUncertainty)
        *slopeUncertainty = std::sqrt(n * variance / validDelta);
    if (interceptUncertainty)
        *interceptUncertainty = std::sqrt(variance * vxx / validDelta);
}

void GUtils::CalculateLinearFit(const std::vector<double>& x, const std::vector<double>& y, double* slope,
                                double* intercept, double* correlation, double* standardDeviation,
                                double* slopeUncertainty, double* interceptUncertainty)
{
    std::vector<SRealPoint> points;
    const size_t count = std::min(x.size(), y.size());
    points.reserve(count);
    for (size_t i = 0; i < count; ++i)
        points.emplace_back(x[i], y[i]);
    CalculateLinearFit(points, slope, intercept, correlation, standardDeviation, slopeUncertainty,
                       interceptUncertainty);
}

bool GUtils::IsMonotonic(const std::vector<SRealPoint>& points)
{
    return IsMonotonicBy(points, [](const SRealPoint& p) { return p.x; });
}

bool GUtils::IsMonotonic(const std::vector<double>& values)
{
    return IsMonotonicBy(values, [](double v) { return v; });
}

std::int16_t GUtils::MakeDataChecksum(const unsigned char* data, unsigned short length)
{
    std::uint16_t sum = 0;
    if (!data)
        return 0;
    for (unsigned short i = 0; i < length; ++i)
        sum = static_cast<std::uint16_t>(sum + data[i]);
    return static_cast<std::int16_t>(sum);
}

cppstring GUtils::GetUniqueIDString()
{
    cppstring text = GTimeUtils::OSGetCurrentStdDateTimeText();
    text += OSGetUserName();
    text += std::to_wstring(std::rand());
    text += std::to_wstring(std::rand());
    return text;
}

bool GUtils::IsIgnoreStatisticsOptions()
{
    if (GTextUtils::CPPStringToLong(QLBResourceStrings::StringValueForKey(L"IDSX_IGNORE_STATISTICS_OPTIONS")) != 1)
        return false;
    const long precision =
        GTextUtils::CPPStringToLong(QLBResourceStrings::StringValueForKey(L"IDSX_STATISTICS_OPTIONS_DLG_PRECISION"));
    if (precision < 0 || precision > 9)
        return false;
    const long isDecimal =
        GTextUtils::CPPStringToLong(QLBResourceStrings::StringValueForKey(L"IDSX_STATISTICS_OPTIONS_DLG_IS_DECIMAL"));
    return isDecimal == 0 || isDecimal == 1;
}

SRealPoint GUtils::RotatePoint(double x, double y, double angle, bool inDegrees)
{
    const double radians = inDegrees ? angle * std::numbers::pi / 180.0 : angle;
    return SRealPoint(x * std::cos(radians) - y * std::sin(radians), x * std::sin(radians) + y * std::cos(radians));
}

cppstring GUtils::ToLower(const cppstring& text)
{
    cppstring lower = text;
    for (wchar_t& c : lower)
        c = static_cast<wchar_t>(LowerCode(static_cast<int>(c)));
    return lower;
}

std::string GUtils::ToNarrowLower(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower)
        c = static_cast<char>(LowerCode(static_cast<unsigned char>(c)));
    return lower;
}

double GUtils::GetLogValue(double x)
{
    if (x > 0.0)
        return std::log10(x);
    return std::numeric_limits<double>::quiet_NaN();
}

namespace
{
// The extreme of the valid entries data[first..last] (kMax: the largest), or the worst value (an
// infinity, never valid) when there is none.
template <bool kMax>
double ExtremeValue(const double* data, size_t first, size_t last)
{
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr double worst = kMax ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    double result = worst;
    size_t i = first;
#if defined(__SSE2__)
    // The vector min and max give their second operand when either is NaN, so NaN entries pass
    // by; the worst infinity never wins, and the best one sends us to the checked loop below.
    __m128d best0 = _mm_set1_pd(worst);
    __m128d best1 = best0;
    for (; i + 4 <= last + 1; i += 4)
    {
        const __m128d v0 = _mm_loadu_pd(data + i);
        const __m128d v1 = _mm_loadu_pd(data + i + 2);
        best0 = kMax ? _mm_max_pd(v0, best0) : _mm_min_pd(v0, best0);
        best1 = kMax ? _mm_max_pd(v1, best1) : _mm_min_pd(v1, best1);
    }
    double lanes[4];
    _mm_storeu_pd(lanes, best0);
    _mm_storeu_pd(lanes + 2, best1);
    for (double lane : lanes)
        result = kMax ? std::max(result, lane) : std::min(result, lane);
    if (result == -worst)
    {
        result = worst;
        i = first;
    }
#endif
    for (; i <= last; ++i)
    {
        const double v = data[i];
        if (std::fabs(v) <= largest && (kMax ? v > result : v < result))
            result = v;
    }
    return result;
}

// The first valid value that beats every other (NaN when none) and, when asked for, its position
// (-1 when none). Ties keep the first: the position is that of the first entry equal to the
// extreme, and -0 and +0 are equal there as they are for the comparison.
template <bool kMax>
double FindExtreme(const std::vector<double>& values, size_t first, size_t last, size_t* index)
{
    constexpr size_t none = static_cast<size_t>(-1);
    if (index)
        *index = none;
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    if (last == none || last >= values.size())
        last = values.size() - 1;
    if (first > last)
        return std::numeric_limits<double>::quiet_NaN();
    const double best = ExtremeValue<kMax>(values.data(), first, last);
    if (!(std::fabs(best) <= std::numeric_limits<double>::max()))
        return std::numeric_limits<double>::quiet_NaN();
    // Only the position, or the sign of a zero, needs the second pass.
    if (!index && best != 0)
        return best;
    for (size_t i = first; i <= last; ++i)
    {
        if (values[i] == best)
        {
            if (index)
                *index = i;
            return values[i];
        }
    }
    return best;
}
}  // namespace

double GUtils::Max(const std::vector<double>& values, size_t* index, size_t first, size_t last)
{
    return FindExtreme<true>(values, first, last, index);
}

double GUtils::Min(const std::vector<double>& values, size_t* index)
{
    return FindExtreme<false>(values, 0, static_cast<size_t>(-1), index);
}

double GUtils::ComputeDistanceBetween(SRealPoint a, SRealPoint b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

size_t GUtils::GetNumBitsOn(unsigned char byte)
{
    size_t count = 0;
    for (; byte != 0; byte = static_cast<unsigned char>(byte & (byte - 1)))
        ++count;
    return count;
}

size_t GUtils::ConvertRealToSizeT(double x)
{
    if (!OSIsValidNumber(x) || x <= 0.0)
        return 0;
    // 2^64 as a double: anything from there on does not fit.
    constexpr double kBeyondSizeT = 18446744073709551616.0;
    if (x >= kBeyondSizeT)
        return std::numeric_limits<size_t>::max();
    return static_cast<size_t>(x);
}


bool GUtils::IsRealNumbersEqual(double a, double b)
{
    // The greater signed value; a when they are equal or unordered.
    double tolerance = (b > a ? b : a) * kRealSmallValueMultiplier;
    if (a == 0.0 || b == 0.0)
        tolerance = kFloatErrorAmount;
    return std::fabs(tolerance) > std::fabs(a - b);
}

double GUtils::FixRealRoundingError(double x, size_t digits)
{
    if (x == 0.0 || !OSIsValidNumber(x))
        return x;
    const int exponent = static_cast<int>(static_cast<double>(digits) - std::floor(std::log10(std::fabs(x))));
    const double factor = std::pow(10.0, exponent);
    return std::floor(x * factor + 0.5) / factor;
}

double GUtils::GetAngleFromPointAToB(SRealPoint a, SRealPoint b) { return std::atan2(b.y - a.y, b.x - a.x); }

cppstring GUtils::StringRepresentationOfEDataType(EDataType type)
{
    switch (static_cast<int>(type))
    {
    case 0:
        return L"QLB_DragType_Text";
    case 2:
        return L"QLB_DragType_DataObjects";
    default:
        return cppstring();
    }
}


double GUtils::ComputeMean(const std::vector<double>& values)
{
    double sum = 0.0;
    size_t count = 0;
    for (double v : values)
    {
        if (OSIsValidNumber(v))
        {
            sum += v;
            ++count;
        }
    }
    return count == 0 ? std::numeric_limits<double>::quiet_NaN() : sum / static_cast<double>(count);
}

double GUtils::ComputeStdDeviationSquared(double mean, const std::vector<double>& values)
{
    double squares = 0.0;
    size_t count = 0;
    for (double v : values)
    {
        if (OSIsValidNumber(v))
        {
            squares += (v - mean) * (v - mean);
            ++count;
        }
    }
    return count < 2 ? std::numeric_limits<double>::quiet_NaN() : squares / static_cast<double>(count - 1);
}

bool GUtils::IsForceDoulousFont(wchar_t character, const cppstring& /*fontName*/)
{
    static const cppstring sForceDoulous = QLBResourceStrings::StringValueForKey(L"IDSX_FORCE_DOULOUS_SIL");
    if (sForceDoulous != L"yes")
        return false;
    // Above Latin-1, and the superscript two, three and one.
    return character > 255 || character == 178 || character == 179 || character == 185;
}

double GUtils::FindFrequencyHz(double value, double low, double high)
{
    static const double fLow = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_AUDIO_GRAPH_LOW_FREQ", 220.0);
    static const double fNumOctaves = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_AUDIO_GRAPH_NUM_OCTAVES", 2.0);
    if (low == high)
        return 0.0;
    if (low > high)
        std::swap(low, high);
    return fLow * std::pow(2.0, (value - low) * fNumOctaves / (high - low));
}

cppstring GUtils::GetSoundsFolder() { return OSGetSupportFolder() + L"sounds" + kOSPathSeparatorChar; }

int GUtils::NearbyInt(double x)
{
    if (x >= 0.0)
        return static_cast<int>(std::floor(x + 0.5));
    return static_cast<int>(-std::floor(-x + 0.5));
}

double GUtils::ConvertMetersToFeet(double x) { return x / kfMetersPerFoot; }

double GUtils::ConvertFeetToMeters(double x) { return x * kfMetersPerFoot; }

void TempConvertVectorWStringToStringVector(const std::vector<std::wstring>& from, std::vector<cppstring>* to)
{
    if (!to)
        return;
    to->clear();
    for (const std::wstring& text : from)
        to->push_back(cppstring(text));
}

std::uint64_t GUtils::CalculateNumberOfDivisions(double start, double end, double increment)
{
    if (end > start)
        increment = std::fabs(increment);
    else if (start > end)
        increment = -std::fabs(increment);

    const double total = std::fabs((start - end) / increment) + 1.0;
    if (total >= kTooManyCells)
        return static_cast<std::uint64_t>(kTooManyCells);
    if (!((end - start) * increment > 0.0))
        return 0;

    const int places = std::max(GetDecimalPlacesUsed(start), GetDecimalPlacesUsed(increment));
    const bool rising = increment > 0.0;
    std::uint64_t n = static_cast<std::uint64_t>(std::fabs((end - start) / increment));
    while (true)
    {
        ++n;
        double v = start + static_cast<double>(n) * increment;
        // Round to the decimals of the inputs, so a value that meets the end only up to
        // floating-point error counts as reaching it.
        // Fixed notation with "." whatever the C locale says; room for the largest double.
        std::string buffer(static_cast<size_t>(places) + 400, '\0');
        const std::to_chars_result fixed =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed, places);
        if (fixed.ec != std::errc())
            break;
        const cppstring rounded(std::wstring(buffer.data(), fixed.ptr));
        if (!GTextUtils::IsStringRealNumber(rounded, &v))
            break;
        if (rising ? !(v <= end) : !(v >= end))
            break;
    }
    return n;
}
