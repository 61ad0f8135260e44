#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <limits>
#include <locale>
#include <memory>
#include <string>

#include "CommaLocale.h"
#include "BasePreferences.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InNumberFormatTest
{
namespace
{
using GraphoniTest::CommaLocale;
using GRealNumbers::kNaN;
using GRealNumbers::kInf;

// A number locale with a decimal comma, as a German user's would be; grouping optional.

// The formatters read the number locale from the installed preferences.
class NumberFormat : public ::testing::Test
{
protected:
    static cppstring NaNText() { return QLBResourceStrings::StringValueForKey(L"IDSX_NOT_A_NUMBER"); }

    GraphoniTest::BasePreferencesScope m_prefs;
};

struct FormatCase
{
    double value;
    int count;
    EFloatStyle style;
    const wchar_t* expected;
};

TEST_F(NumberFormat, StylesGiveTheirForms)
{
    const FormatCase cases[] = {
        {3.14159, 2, kFloatStyleDecimalPlaces, L"3.14"},
        {3.14159, 0, kFloatStyleDecimalPlaces, L"3"},
        // Negative values that round to zero lose their sign.
        {-0.004, 2, kFloatStyleDecimalPlaces, L"0.00"},
        {-0.5, 0, kFloatStyleDecimalPlaces, L"0"},
        {-0.0, 1, kFloatStyleDecimalPlaces, L"0.0"},
        {-1.004, 2, kFloatStyleDecimalPlaces, L"-1.00"},
        {-0.006, 2, kFloatStyleDecimalPlaces, L"-0.01"},
        // Long fixed texts give way to strictly shorter scientific ones.
        {12345678.9, 2, kFloatStyleDecimalPlaces, L"1.23E+07"},
        {123456.78, 2, kFloatStyleDecimalPlaces, L"123456.78"},
        {1234567890, 0, kFloatStyleDecimalPlaces, L"1E+09"},
        {12345.6789, 4, kFloatStyleDecimalPlaces, L"12345.6789"},  // a tie keeps the fixed text
        {0.1, 20, kFloatStyleDecimalPlaces, L"0.10000000000000000555"},
        // Exact ties go to the even digit, as the exact binary value decides.
        {0.125, 2, kFloatStyleDecimalPlaces, L"0.12"},
        {0.375, 2, kFloatStyleDecimalPlaces, L"0.38"},
        {2.5, 0, kFloatStyleDecimalPlaces, L"2"},
        {2.675, 2, kFloatStyleDecimalPlaces, L"2.67"},  // stored as 2.67499999...
        {1.5, 7, kFloatStyleDecimalPlacesOrGeneral, L"1.5000000"},
        {1.5, 8, kFloatStyleDecimalPlacesOrGeneral, L"1.5"},
        {1.0 / 3.0, 8, kFloatStyleDecimalPlacesOrGeneral, L"0.333333333333"},
        {0.1, 3, kFloatStyleGeneral, L"0.1"},
        {1.0 / 3.0, 3, kFloatStyleGeneral, L"0.333333333333"},
        {0.00001, 3, kFloatStyleGeneral, L"1E-05"},
        {0.0001, 3, kFloatStyleGeneral, L"0.0001"},
        {1234567890123.0, 3, kFloatStyleGeneral, L"1.23456789012E+12"},
        {123456789012.0, 3, kFloatStyleGeneral, L"123456789012"},
        {1e100, 3, kFloatStyleGeneral, L"1E+100"},
        {-2.5e-300, 3, kFloatStyleGeneral, L"-2.5E-300"},
        {1234.56, 3, kFloatStyleScientific, L"1.235E+03"},
        {0.0, 3, kFloatStyleScientific, L"0.000E+00"},
        {1234.56, 0, kFloatStyleScientific, L"1E+03"},
        {2.0, 3, kFloatStyleSignificantFigures, L"2.00"},
        {1000000.0, 3, kFloatStyleSignificantFigures, L"1.00E+06"},
        {0.0, 3, kFloatStyleSignificantFigures, L"0"},
        {0.5, 3, kFloatStyleSignificantFigures, L"0.500"},
        {-2.0, 3, kFloatStyleSignificantFigures, L"-2.00"},
        {123.0, 3, kFloatStyleSignificantFigures, L"123"},
        {0.000012345, 3, kFloatStyleSignificantFigures, L"1.23E-05"},
        {0.1, 5, kFloatStyleSignificantFigures, L"0.10000"},
        {100.0, 5, kFloatStyleSignificantFigures, L"100.00"},
        {99.96, 3, kFloatStyleSignificantFigures, L"100"},
        {7.0, 0, kFloatStyleSignificantFigures, L"7"},
        // A negative count always means the general style.
        {1.0 / 3.0, -1, kFloatStyleScientific, L"0.333333333333"},
        {1.0 / 3.0, -4, kFloatStyleDecimalPlaces, L"0.333333333333"},
        {1.5, 3, static_cast<EFloatStyle>(5), L""},
        {1.5, 3, static_cast<EFloatStyle>(-1), L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GTextUtils::RealToCPPString(c.value, c.count, c.style, false), cppstring(c.expected))
            << c.value << " count " << c.count << " style " << c.style;
}

TEST_F(NumberFormat, BrokenValuesShowTheNotANumberTextInEveryStyle)
{
    for (const double value : {kNaN, kInf, -kInf})
        for (int style = 0; style <= 5; ++style)
            for (const bool period : {false, true})
                EXPECT_EQ(GTextUtils::RealToCPPString(value, 3, static_cast<EFloatStyle>(style), period), NaNText())
                    << value << " style " << style;
}

TEST_F(NumberFormat, AnyDigitCountIsHonoured)
{
    // The exact binary value of 0.1 has 55 decimals; everything after is zeros.
    const cppstring text = GTextUtils::RealToCPPString(0.1, 400, kFloatStyleScientific, false);
    ASSERT_EQ(text.size(), 406u);
    EXPECT_EQ(text.substr(0, 58), L"1.00000000000000005551115123125782702118158340454101562500");
    EXPECT_EQ(text.substr(text.size() - 4), L"E-01");

    const cppstring big = GTextUtils::RealToCPPString(1e300, 2, kFloatStyleDecimalPlaces, false);
    EXPECT_EQ(big, L"1.00E+300");
    const cppstring general = GTextUtils::RealToCPPString(1e22, 3, kFloatStyleDecimalPlacesOrGeneral, false);
    EXPECT_EQ(general, L"1.000E+22");
}

TEST_F(NumberFormat, DecimalPlacesOrSignificantFiguresByFlag)
{
    EXPECT_EQ(GTextUtils::RealToCPPString(2.0, 3, true), L"2.000");
    EXPECT_EQ(GTextUtils::RealToCPPString(2.0, 3, false), L"2.00");
    EXPECT_EQ(GTextUtils::GetFloatStyle(true, false), kFloatStyleDecimalPlaces);
    EXPECT_EQ(GTextUtils::GetFloatStyle(false, false), kFloatStyleSignificantFigures);
    EXPECT_EQ(GTextUtils::GetFloatStyle(true, true), kFloatStyleScientific);
    EXPECT_EQ(GTextUtils::GetFloatStyle(false, true), kFloatStyleScientific);
}

TEST_F(NumberFormat, DecimalCommaLocaleAndThePeriodFlag)
{
    m_prefs.SetLocale(CommaLocale());
    EXPECT_EQ(GTextUtils::RealToCPPString(1.5, 2, kFloatStyleDecimalPlaces, false), L"1,50");
    EXPECT_EQ(GTextUtils::RealToCPPString(1.5, 2, kFloatStyleDecimalPlaces, true), L"1.50");
    EXPECT_EQ(GTextUtils::RealToCPPString(1234.56, 3, kFloatStyleScientific, false), L"1,235E+03");
    EXPECT_EQ(GTextUtils::RealToCPPString(0.25, 3, kFloatStyleGeneral, false), L"0,25");
    // The zero fill asks the preferences for the decimal character.
    EXPECT_EQ(GTextUtils::RealToCPPString(2.0, 3, kFloatStyleSignificantFigures, false), L"2,00");
    EXPECT_EQ(GTextUtils::RealToCPPString(1e6, 3, kFloatStyleSignificantFigures, false), L"1,00E+06");
    EXPECT_EQ(GTextUtils::RealToCPPString(0.5, 3, kFloatStyleSignificantFigures, true), L"0.500");

    // A change of the preferences' locale shows in the next text.
    m_prefs.SetLocale(std::locale::classic());
    EXPECT_EQ(GTextUtils::RealToCPPString(1.5, 2, kFloatStyleDecimalPlaces, false), L"1.50");
}

TEST_F(NumberFormat, GroupingOfTheLocaleIsWritten)
{
    m_prefs.SetLocale(CommaLocale("\3"));
    EXPECT_EQ(GTextUtils::RealToCPPString(1234567.25, 3, kFloatStyleGeneral, false), L"1.234.567,25");
    EXPECT_EQ(GTextUtils::RealToCPPString(-123456.5, 3, kFloatStyleGeneral, false), L"-123.456,5");
    EXPECT_EQ(GTextUtils::RealToCPPString(999.0, 3, kFloatStyleGeneral, false), L"999");
    // Grouping separators are not significant figures.
    EXPECT_EQ(GTextUtils::RealToCPPString(1234.0, 6, kFloatStyleSignificantFigures, false), L"1.234,00");
}

TEST_F(NumberFormat, DisplayTextRoundsHalfUpToThePower)
{
    const struct
    {
        double value;
        int power;
        const wchar_t* expected;
    } cases[] = {
        {3.14159, 2, L"3.14"}, {1234.5, -2, L"1200"}, {2.5, 0, L"3"},
        {-2.5, 0, L"-2"},      {0.5, 0, L"1"},        {1.0 / 3.0, 20, L"0.333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GTextUtils::RealToDisplayCPPString(c.value, c.power), cppstring(c.expected)) << c.value;
}

TEST_F(NumberFormat, RecommendedPrecision)
{
    const struct
    {
        double value;
        int places;
    } cases[] = {
        {1.25, 2}, {2.0, 0}, {3.0, 0}, {0.1, 1}, {1e-12, 0}, {1e-10, 0}, {0.123456789, 9},
        {0.1234567891, 9}, {-0.5, 1}, {1e300, 0}, {kNaN, -1}, {kInf, -1}, {-kInf, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GTextUtils::RecommendedPrecisionForValue(c.value), c.places) << c.value;
}

// The places read off the value's fixed text with 9 decimals, as the program once worked them
// out: the judge of the text-free computation.
int PlacesFromFixedText(double value)
{
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 9);
    const std::string fixed(text, result.ptr);
    const std::size_t point = fixed.find('.');
    if (point == std::string::npos)
        return -1;
    int places = static_cast<int>(fixed.size() - point - 1);
    while (places > 0 && fixed[point + static_cast<std::size_t>(places)] == '0')
        --places;
    return places;
}

TEST(RecommendedPrecision, AgreesWithTheFixedTextOnRoundingEdges)
{
    // Ties of the 9th place (odd multiples of 2^-10 ... 2^-20), carries into the whole part,
    // subnormals and the largest values.
    const double cases[] = {
        1.0 / 1024, 3.0 / 1024, 5.0 / 2048, 7.0 / 4096, 1.0 / (1 << 20), 0.9999999995, 0.9999999994999,
        0.9999999996, 1.0000000005, 2.5e-10, 5e-10, 5.000000001e-10, 4.99999999e-10, 1.5e-9, 0.05, 0.1,
        0.15, 0.3, 123456.789, 4503599627370495.5, 9007199254740991.0, 1e-300, 4.9e-324, -2.2250738585072014e-308,
        0.123456789012, -0.0, 1e15 + 0.25, 0.5, 1e-5, 12.000000001,
    };
    for (const double x : cases)
    {
        EXPECT_EQ(GTextUtils::RecommendedPrecisionForValue(x), PlacesFromFixedText(x)) << x;
        EXPECT_EQ(GTextUtils::RecommendedPrecisionForValue(-x), PlacesFromFixedText(-x)) << -x;
    }
}

TEST(RecommendedPrecision, AgreesWithTheFixedTextOnManyRandomValues)
{
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-14, 17);
    std::uniform_int_distribution<int> decimals(0, 12);
    std::uniform_int_distribution<std::int64_t> counts(-2000000000, 2000000000);
    std::uniform_int_distribution<int> binaryPlaces(1, 40);
    for (int i = 0; i < 200000; ++i)
    {
        double x = 0;
        switch (i % 4)
        {
        case 0:  // any value of a wide range
            x = mantissa(random) * std::pow(10.0, exponent(random));
            break;
        case 1:  // a reading with a few decimals, as sensors give
            x = static_cast<double>(counts(random)) / std::pow(10.0, decimals(random));
            break;
        case 2:  // dyadic fractions: exact ties at the 9th place occur among them
            x = std::ldexp(static_cast<double>(counts(random)), -binaryPlaces(random));
            break;
        default:  // any bit pattern
        {
            const std::uint64_t bits = random();
            std::memcpy(&x, &bits, sizeof x);
            break;
        }
        }
        ASSERT_EQ(GTextUtils::RecommendedPrecisionForValue(x), PlacesFromFixedText(x)) << x;
    }
}

TEST_F(NumberFormat, StripTrailingDecimalZeros)
{
    const struct
    {
        const wchar_t* in;
        const wchar_t* out;
    } cases[] = {
        {L"1.500", L"1.5"}, {L"2.000", L"2"}, {L"100", L"100"}, {L"1.5E+03", L"1.5E+03"},
        {L"1.50e3", L"1.50e3"}, {L"0.0", L"0"}, {L"", L""}, {L"10.", L"10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GTextUtils::StringStripTrailingDecimalZeros(c.in), cppstring(c.out)) << c.in;

    m_prefs.SetLocale(CommaLocale());
    EXPECT_EQ(GTextUtils::StringStripTrailingDecimalZeros(L"1,500"), L"1,5");
    EXPECT_EQ(GTextUtils::StringStripTrailingDecimalZeros(L"1.500"), L"1.500");
}

TEST_F(NumberFormat, FileSizesInUnitsOfThousand)
{
    const struct
    {
        double bytes;
        bool gigabytes;
        const wchar_t* expected;
    } cases[] = {
        {999999, false, L"999 KB"}, {500, false, L"0 KB"},         {1000000, false, L"2 MB"},
        {2500000, false, L"3 MB"},  {5e9, true, L"5 GB"},          {5e9, false, L"5001 MB"},
        {999999999, true, L"1000 MB"}, {1e9, true, L"1 GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GTextUtils::RealToFileSizeString(c.bytes, c.gigabytes), cppstring(c.expected)) << c.bytes;
}

TEST_F(NumberFormat, BCDBytes)
{
    const cppstring question = QLBResourceStrings::StringValueForKey(L"IDSX_QUESTIONMARK");
    EXPECT_EQ(GTextUtils::ByteToBCDCPPString(0x12), L"12");
    EXPECT_EQ(GTextUtils::ByteToBCDCPPString(0x05), L"05");
    EXPECT_EQ(GTextUtils::ByteToBCDCPPString(0x99), L"99");
    EXPECT_EQ(GTextUtils::ByteToBCDCPPString(0xA3), question + L"3");
    EXPECT_EQ(GTextUtils::ByteToBCDCPPString(0xFF), question + question);
}
}  // namespace
}  // namespace InNumberFormatTest
