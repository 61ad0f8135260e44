// Display texts of many random doubles judged by the C library's printf (glibc rounds exactly)
// and by the standard library's locale-aware number output.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <locale.h>
#include <locale>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "BasePreferences.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InNumberFormatOracleTest
{
namespace
{
// printf in the "C" locale whatever the process's locale is (the platform may set the user's).
class ClassicPrintf
{
public:
    ClassicPrintf() : m_c(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))) {}
    ~ClassicPrintf() { freelocale(m_c); }

    std::string operator()(const char* format, int precision, double value) const
    {
        const locale_t previous = uselocale(m_c);
        const int length = std::snprintf(nullptr, 0, format, precision, value);
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        std::snprintf(text.data(), text.size(), format, precision, value);
        text.resize(static_cast<std::size_t>(length));
        uselocale(previous);
        return text;
    }
    double strtod(const std::string& text) const
    {
        const locale_t previous = uselocale(m_c);
        const double value = std::strtod(text.c_str(), nullptr);
        uselocale(previous);
        return value;
    }

private:
    locale_t m_c;
};

cppstring Wide(const std::string& text) { return cppstring(std::wstring(text.begin(), text.end())); }
using GUTF8Text::Narrow;

// Random finite doubles of every kind: any bit pattern, everyday magnitudes, and short decimal
// fractions (where exact ties of rounding are common).
std::vector<double> RandomDoubles(std::size_t count)
{
    std::mt19937_64 random(20240611);
    std::vector<double> values;
    values.reserve(count);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 15);
    std::uniform_int_distribution<int> eighths(-80000, 80000);
    while (values.size() < count)
    {
        double value = 0.0;
        switch (values.size() % 3)
        {
        case 0:
        {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
            if (!std::isfinite(value))
                continue;
            break;
        }
        case 1:
            value = mantissa(random) * std::pow(10.0, exponent(random)) * ((random() & 1) ? -1.0 : 1.0);
            break;
        default:
            value = eighths(random) / 8.0 / std::pow(10.0, static_cast<int>(random() % 4));
            break;
        }
        values.push_back(value);
    }
    return values;
}

class NumberFormatOracle : public ::testing::Test
{
protected:

    GraphoniTest::BasePreferencesScope m_prefs;
    ClassicPrintf m_printf;
};

constexpr std::size_t kValues = 12000;

TEST_F(NumberFormatOracle, ScientificAndGeneralMatchPrintf)
{
    std::mt19937 counts(7);
    int failures = 0;
    for (const double value : RandomDoubles(kValues))
    {
        const int count = static_cast<int>(counts() % 21);
        const std::string scientific = m_printf("%.*E", count, value);
        const std::string general = m_printf("%.*G", 12, value);
        const cppstring ours = GTextUtils::RealToCPPString(value, count, kFloatStyleScientific, false);
        const cppstring ourGeneral = GTextUtils::RealToCPPString(value, count, kFloatStyleGeneral, false);
        if (ours != Wide(scientific) || ourGeneral != Wide(general))
        {
            ADD_FAILURE() << std::hexfloat << value << " count " << count << ": " << Narrow(ours) << " / "
                          << scientific << ", " << Narrow(ourGeneral) << " / " << general;
            if (++failures > 20)
                return;
        }
    }
}

TEST_F(NumberFormatOracle, DecimalPlacesMatchPrintf)
{
    std::mt19937 counts(11);
    int failures = 0;
    for (const double value : RandomDoubles(kValues))
    {
        const int count = static_cast<int>(counts() % 13);
        std::string fixed = m_printf("%.*F", count, value);
        if (value > -1.0 && value <= 0.0 && fixed.find_first_of("123456789") == std::string::npos &&
            fixed[0] == '-')
            fixed.erase(0, 1);
        std::string expected = fixed;
        if (fixed.size() > 9)
        {
            const std::string alternative = count > 0 ? m_printf("%.*E", count, value) : m_printf("%.*G", 0, value);
            if (alternative.size() < fixed.size())
                expected = alternative;
        }
        const cppstring ours = GTextUtils::RealToCPPString(value, count, kFloatStyleDecimalPlaces, false);
        if (ours != Wide(expected))
        {
            ADD_FAILURE() << std::hexfloat << value << " count " << count << ": " << Narrow(ours) << " / "
                          << expected;
            if (++failures > 20)
                return;
        }
    }
}

// Significant figures: exactly the asked number of figures, rounded as printf rounds.
TEST_F(NumberFormatOracle, SignificantFiguresKeepTheirCountAndPrintfRounding)
{
    std::mt19937 counts(13);
    int failures = 0;
    for (const double value : RandomDoubles(kValues))
    {
        if (value == 0.0)
            continue;
        const int digits = 1 + static_cast<int>(counts() % 17);
        const std::string text = Narrow(GTextUtils::RealToCPPString(value, digits, kFloatStyleSignificantFigures, false));
        const std::string mantissa = text.substr(0, text.find('E'));
        const std::size_t first = mantissa.find_first_of("123456789");
        int figures = 0;
        for (std::size_t i = first; i < mantissa.size(); ++i)
            figures += std::isdigit(static_cast<unsigned char>(mantissa[i])) ? 1 : 0;
        const double expected = m_printf.strtod(m_printf("%.*E", digits - 1, value));
        if (figures != digits || m_printf.strtod(text) != expected)
        {
            ADD_FAILURE() << std::hexfloat << value << " digits " << digits << ": " << text;
            if (++failures > 20)
                return;
        }
    }
}

// The number locale's punctuation as the standard library's own number output writes it.
template <typename Char>
struct GroupedCommaPunct : std::numpunct<Char>
{
    Char do_decimal_point() const override { return ','; }
    Char do_thousands_sep() const override { return '\''; }
    std::string do_grouping() const override { return "\3\2"; }
};

TEST_F(NumberFormatOracle, LocalePunctuationMatchesTheStandardNumberOutput)
{
    const std::locale grouped(std::locale(std::locale::classic(), new GroupedCommaPunct<char>),
                              new GroupedCommaPunct<wchar_t>);
    m_prefs.SetLocale(grouped);

    std::mt19937 counts(17);
    int failures = 0;
    for (const double value : RandomDoubles(3000))
    {
        const int count = static_cast<int>(counts() % 10);
        for (const EFloatStyle style : {kFloatStyleGeneral, kFloatStyleScientific})
        {
            std::wostringstream stream;
            stream.imbue(grouped);
            stream << std::uppercase << std::setprecision(style == kFloatStyleGeneral ? 12 : count);
            if (style == kFloatStyleScientific)
                stream << std::scientific;
            stream << value;
            const cppstring ours = GTextUtils::RealToCPPString(value, count, style, false);
            if (ours != stream.str())
            {
                ADD_FAILURE() << std::hexfloat << value << " style " << style << ": " << Narrow(ours);
                if (++failures > 20)
                    return;
            }
        }
    }
}
}  // namespace
}  // namespace InNumberFormatOracleTest
