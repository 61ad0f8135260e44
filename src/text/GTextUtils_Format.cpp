#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <locale>
#include <string>
#include <system_error>

#include "text/GBasePreferences.h"
#include "text/GDiagnostics.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
enum class Form
{
    Fixed,       // %.*F
    Scientific,  // %.*E
    General,     // %.*G
};

// The C conversions in the classic locale, upper case, correctly rounded from the exact value of
// the double. std::to_chars is used rather than snprintf because the C library's numeric locale
// is whatever the platform set up (the user's, on a desktop), and it has no fixed buffer limit.
std::string FormatClassic(double value, Form form, int precision)
{
    if (precision < 0)
        precision = 0;
    const std::chars_format format = form == Form::Fixed        ? std::chars_format::fixed
                                     : form == Form::Scientific ? std::chars_format::scientific
                                                                : std::chars_format::general;
    // 309 integer digits, sign, point and exponent fit in the margin; the heap is used only for
    // long digit counts.
    constexpr std::size_t kMargin = 330;
    std::string text;
    char local[kMargin + 64];
    if (static_cast<std::size_t>(precision) + kMargin <= sizeof(local))
    {
        const auto result = std::to_chars(local, local + sizeof(local), value, format, precision);
        text.assign(local, result.ptr);
    }
    else
    {
        text.resize(static_cast<std::size_t>(precision) + kMargin);
        const auto result = std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
        text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    }
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The classic text in the punctuation of the locale: its decimal point and its grouping of the
// integer digits, as the standard number output writes them.
cppstring Localize(const std::string& classic, const std::locale& locale)
{
    const auto& punct = std::use_facet<std::numpunct<wchar_t>>(locale);
    const wchar_t point = punct.decimal_point();
    const std::string grouping = punct.grouping();

    cppstring result;
    result.reserve(classic.size() + classic.size() / 2);

    std::size_t pos = 0;
    if (pos < classic.size() && (classic[pos] == '-' || classic[pos] == '+'))
        result.push_back(static_cast<wchar_t>(classic[pos++]));
    std::size_t digitsEnd = pos;
    while (digitsEnd < classic.size() && classic[digitsEnd] >= '0' && classic[digitsEnd] <= '9')
        ++digitsEnd;

    const std::size_t integerDigits = digitsEnd - pos;
    if (!grouping.empty() && grouping[0] > 0 && grouping[0] != CHAR_MAX && integerDigits > 1)
    {
        // Group sizes from the right; the last one given repeats, a non-positive or CHAR_MAX
        // size ends the grouping.
        std::vector<std::size_t> separatorsBefore;  // digit counts from the right
        std::size_t counted = 0;
        std::size_t groupIndex = 0;
        for (;;)
        {
            const char size = grouping[groupIndex];
            if (size <= 0 || size == CHAR_MAX)
                break;
            counted += static_cast<std::size_t>(size);
            if (counted >= integerDigits)
                break;
            separatorsBefore.push_back(counted);
            if (groupIndex + 1 < grouping.size())
                ++groupIndex;
        }
        const wchar_t separator = punct.thousands_sep();
        for (std::size_t i = 0; i < integerDigits; ++i)
        {
            const std::size_t fromRight = integerDigits - i;
            if (i > 0)
                for (std::size_t mark : separatorsBefore)
                    if (mark == fromRight)
                        result.push_back(separator);
            result.push_back(static_cast<wchar_t>(classic[pos + i]));
        }
    }
    else
    {
        for (std::size_t i = pos; i < digitsEnd; ++i)
            result.push_back(static_cast<wchar_t>(classic[i]));
    }

    for (std::size_t i = digitsEnd; i < classic.size(); ++i)
    {
        const char c = classic[i];
        result.push_back(c == '.' ? point : static_cast<wchar_t>(c));
    }
    return result;
}

cppstring FormatInLocale(double value, Form form, int precision, const std::locale& locale)
{
    return Localize(FormatClassic(value, form, precision), locale);
}

bool ContainsNonZeroDigit(const cppstring& text) { return text.find_first_of(L"123456789") != cppstring::npos; }

}  // namespace

cppstring GTextUtils::RealToCPPString(double value, int count, EFloatStyle style, bool usePeriod)
{
    cppstring text;
    if (!GRealNumbers::IsValid(value))
    {
        text = QLBResourceStrings::StringValueForKey(L"IDSX_NOT_A_NUMBER");
    }
    else
    {
        if (count < 0)
            style = kFloatStyleGeneral;

        if (style == kFloatStyleScientific)
        {
            text = FormatInLocale(value, Form::Scientific, count, GBasePreferences::NumberLocale());
        }
        else
        {
            if (style == kFloatStyleDecimalPlacesOrGeneral)
                style = count <= 7 ? kFloatStyleDecimalPlaces : kFloatStyleGeneral;

            switch (style)
            {
            case kFloatStyleDecimalPlaces:
            {
                const std::locale locale = GBasePreferences::NumberLocale();
                cppstring fixed = FormatInLocale(value, Form::Fixed, count, locale);
                // No "-0.00": a negative value that rounds to zero shows as zero.
                if (value > -1.0 && value <= 0.0 && !ContainsNonZeroDigit(fixed))
                {
                    const std::size_t minus = fixed.find(L'-');
                    if (minus != cppstring::npos)
                        fixed.erase(minus, 1);
                }
                if (fixed.size() <= 9)
                {
                    text = fixed;
                }
                else
                {
                    // A long fixed text gives way to a strictly shorter scientific one.
                    const cppstring alternative = count > 0 ? FormatInLocale(value, Form::Scientific, count, locale)
                                                            : FormatInLocale(value, Form::General, 0, locale);
                    text = alternative.size() < fixed.size() ? alternative : fixed;
                }
                break;
            }
            case kFloatStyleSignificantFigures:
                text = RealToCPPStringRoundedToSigDigits(value, count);
                break;
            case kFloatStyleGeneral:
                text = FormatInLocale(value, Form::General, 12, GBasePreferences::NumberLocale());
                break;
            default:
                break;
            }
        }
    }

    if (usePeriod)
    {
        const wchar_t point = GBasePreferences::DecimalPoint();
        if (point != L'.')
            for (wchar_t& c : text)
                if (c == point)
                    c = L'.';
    }
    return text;
}

cppstring GTextUtils::RealToCPPString(double value, int count, bool decimalPlaces)
{
    return RealToCPPString(value, count, decimalPlaces ? kFloatStyleDecimalPlaces : kFloatStyleSignificantFigures,
                           false);
}

cppstring GTextUtils::RealToCPPStringRoundedToSigDigits(double value, int digits)
{
    if (digits < 0)
        digits = 0;
    cppstring text = FormatInLocale(value, Form::General, digits, GBasePreferences::NumberLocale());

    const std::size_t exponent = text.find(L'E');
    const std::size_t mantissaEnd = exponent == cppstring::npos ? text.size() : exponent;

    const wchar_t point = GBasePreferences::DecimalPoint();

    const std::size_t firstSignificant = text.find_first_of(L"123456789");
    if (firstSignificant == cppstring::npos)
        return text;  // zero stays 0 whatever the digit count

    // Only digits count as figures, so a grouping separator is never taken for one.
    int figures = 0;
    for (std::size_t i = firstSignificant; i < mantissaEnd; ++i)
        if (text[i] >= L'0' && text[i] <= L'9')
            ++figures;

    if (figures < digits)
    {
        cppstring fill;
        if (text.find(point) == cppstring::npos)
            fill.push_back(point);
        fill.append(static_cast<std::size_t>(digits - figures), L'0');
        if (exponent == cppstring::npos)
            text += fill;
        else
            text.insert(exponent, fill);
    }
    return text;
}

cppstring GTextUtils::RealToDisplayCPPString(double value, int power)
{
    const double scale = std::pow(10.0, static_cast<double>(power));
    const double rounded = std::floor(value * scale + 0.5) / scale;
    return RealToCPPString(rounded, 3, kFloatStyleGeneral, false);
}

EFloatStyle GTextUtils::GetFloatStyle(bool decimalPlaces, bool scientific)
{
    if (scientific)
        return kFloatStyleScientific;
    return decimalPlaces ? kFloatStyleDecimalPlaces : kFloatStyleSignificantFigures;
}

int GTextUtils::RecommendedPrecisionForValue(double value)
{
    // The decimal places of the value correctly rounded (half to even, as the fixed form with 9
    // places rounds) to 9 places, without trailing zeros; worked out on the exact binary value
    // rather than from a text, since columns ask this for every value they append.
    if (!std::isfinite(value))
        return -1;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    if (biased != 0)
        mantissa |= std::uint64_t(1) << 52;
    // |value| = mantissa * 2^-shift
    const int shift = (biased != 0 ? 1075 - biased : 1074);
    if (mantissa == 0 || shift <= 0)
        return 0;  // zero or a whole number
    // The fraction times 10^9 is below 2^83: it fits in 128 bits, and at 84 or more bits of shift
    // the whole value is below half a unit of the 9th place.
    if (shift >= 84)
        return 0;
    const std::uint64_t fraction = shift >= 64 ? mantissa : mantissa & ((std::uint64_t(1) << shift) - 1);
    __extension__ using Wide = unsigned __int128;
    const Wide scaled = static_cast<Wide>(fraction) * 1000000000u;
    std::uint64_t units = static_cast<std::uint64_t>(scaled >> shift);
    const Wide rest = scaled & ((static_cast<Wide>(1) << shift) - 1);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (units & 1) != 0))
        ++units;
    if (units == 0 || units == 1000000000u)
        return 0;
    int places = 9;
    while (units % 10 == 0)
    {
        units /= 10;
        --places;
    }
    return places;
}

cppstring GTextUtils::StringStripTrailingDecimalZeros(const cppstring& text)
{
    const wchar_t point = GBasePreferences::DecimalPoint();
    if (text.find(point) == cppstring::npos || text.find_first_of(L"Ee") != cppstring::npos)
        return text;
    cppstring result = text;
    while (!result.empty() && result.back() == L'0')
        result.pop_back();
    if (!result.empty() && result.back() == point)
        result.pop_back();
    return result;
}

cppstring GTextUtils::RealToFileSizeString(double bytes, bool allowGigabytes)
{
    const double kilobytes = bytes / 1000.0;
    const double megabytes = kilobytes / 1000.0;

    const wchar_t* templateKey;
    double number;
    if (megabytes < 1.0)
    {
        templateKey = L"IDSX_FILE_SIZE_KB";
        number = kilobytes;
    }
    else if (!allowGigabytes || megabytes / 1000.0 < 1.0)
    {
        // Megabytes are rounded up by one whole unit, so a file never shows as smaller.
        templateKey = L"IDSX_FILE_SIZE_MB";
        number = megabytes + 1.0;
    }
    else
    {
        templateKey = L"IDSX_FILE_SIZE_GB";
        number = megabytes / 1000.0;
    }
    // Counts outside the unsigned range (no caller passes one) are pinned to its ends.
    std::size_t whole = 0;
    if (number >= 18446744073709551615.0)
        whole = SIZE_MAX;
    else if (number > 0.0)
        whole = static_cast<std::size_t>(number);

    return StringReplace(QLBResourceStrings::StringValueForKey(templateKey),
                         QLBResourceStrings::StringValueForKey(L"IDSX_FILE_SIZE_SUB"), Size_tToCPPString(whole));
}

cppstring GTextUtils::ByteToBCDCPPString(unsigned char byte)
{
    cppstring text;
    for (const unsigned digit : {static_cast<unsigned>(byte >> 4), static_cast<unsigned>(byte & 0x0F)})
    {
        if (digit <= 9)
            text.push_back(static_cast<wchar_t>(L'0' + digit));
        else
            text += QLBResourceStrings::StringValueForKey(L"IDSX_QUESTIONMARK");
    }
    return text;
}
