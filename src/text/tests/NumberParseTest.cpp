#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <locale>
#include <memory>
#include <random>
#include <string>

#include "CommaLocale.h"
#include "BasePreferences.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InNumberParseTest
{
namespace
{
using GRealNumbers::kInf;

// Tests compare values bit for bit, NaN with NaN.
bool SameValue(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

struct RealCase
{
    const wchar_t* text;
    bool passes;
    double value;  // NAN: not a number
};

TEST(NumberParse, EnglishRealNumbers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RealCase cases[] = {
        {L"3.25", true, 3.25},
        {L"  3.25  ", true, 3.25},
        {L"\t3.25\r\n", true, 3.25},
        {L"-1.5e3", true, -1500},
        {L"+1.5E+3", true, 1500},
        {L"2e-3", true, 0.002},
        {L".5", true, 0.5},
        {L"5.", true, 5},
        {L"-0", true, -0.0},
        {L"0.1", true, 0.1},
        {L"1e200", true, 1e99},        // held within the program's range
        {L"-1e200", true, -1e99},
        {L"1e-200", true, 1.1e-99},
        {L"1e-400", true, 0.0},        // below the double range: zero
        {L"", false, nan},
        {L"   ", false, nan},
        {L"-", false, nan},
        {L"+", false, nan},
        {L".", false, nan},
        {L"abc", false, nan},
        {L"12 abc", false, 12},
        {L"12abc", false, 12},
        {L"1.5.2", false, 1.5},
        {L"1e", false, 1},
        {L"1e+", false, 1},
        {L"1e999", false, kInf},
        {L"-1e999", false, -kInf},
        {L"nan", false, nan},
        {L"inf", false, nan},
        {L"infinity", false, nan},
        {L"0x10", false, 0},
        {L"1,5", false, 1},
        {L"\u0661", false, nan},  // other scripts' digits are not digits here
    };
    for (const auto& c : cases)
    {
        double value = 42.0;
        EXPECT_EQ(GTextUtils::IsEnglishStringRealNumber(c.text, &value), c.passes) << c.text;
        EXPECT_TRUE(SameValue(value, c.value)) << value << " for case with expected " << c.value;
        EXPECT_EQ(GTextUtils::IsEnglishStringRealNumber(c.text, nullptr), c.passes);
    }
    double value = 0.0;
    GTextUtils::IsEnglishStringRealNumber(L"-0", &value);
    EXPECT_TRUE(std::signbit(value));
}

// Correctly rounded like strtod: the shortest round-trip texts of random doubles read back to
// the same double (within the program's range), and long or halfway texts round like glibc.
TEST(NumberParse, RandomTextsReadLikeStrtod)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    ASSERT_NE(c, static_cast<locale_t>(0));
    const locale_t previous = uselocale(c);

    std::mt19937_64 random(987654321);
    std::uniform_int_distribution<int> precision(1, 25);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 20; ++i)
    {
        double value;
        const std::uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value))
            continue;
        char text[64];
        std::snprintf(text, sizeof text, (i % 2) ? "%.*e" : "%.*g", precision(random), value);
        const double oracle = std::strtod(text, nullptr);
        const std::wstring wide(text, text + std::strlen(text));

        double ours = 0.0;
        const bool passes = GTextUtils::IsEnglishStringRealNumber(wide, &ours);
        const double narrow = GTextUtils::StringToReal(text);
        const double viaGstrtod = GTextUtils::Gstrtod(wide.c_str(), nullptr);
        // A text that rounds beyond the double range reads as infinity and does not pass.
        const bool expectPasses = std::isfinite(oracle);
        const double expected = expectPasses ? GRealNumbers::Restrict(oracle) : oracle;
        if (passes != expectPasses || ours != expected || narrow != oracle || viaGstrtod != oracle)
        {
            ADD_FAILURE() << text;
            ++failures;
        }
    }
    uselocale(previous);
    freelocale(c);
}

struct LongCase
{
    const wchar_t* text;
    bool passes;
    long value;
};

TEST(NumberParse, SignedIntegers)
{
    const LongCase cases[] = {
        {L"42", true, 42},
        {L"-42", true, -42},
        {L" +7", true, 7},
        {L"\n\t-3 ", true, -3},
        {L"12abc", true, 12},
        {L"12.5", true, 12},
        {L"0x1A", true, 0},
        {L"007", true, 7},
        {L"abc", false, 0},
        {L"", false, 0},
        {L"   ", false, 0},
        {L"-", false, 0},
        {L"+ 5", false, 0},
        {L"9223372036854775807", true, 9223372036854775807L},
        {L"9223372036854775808", false, 0},
        {L"-9223372036854775808", true, std::numeric_limits<long>::min()},
        {L"-9223372036854775809", false, 0},
        {L"99999999999999999999999", false, 0},
    };
    for (const auto& c : cases)
    {
        long value = 99;
        EXPECT_EQ(GTextUtils::IsStringLong(c.text, &value), c.passes) << c.text;
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(GTextUtils::CPPStringToLong(c.text), c.value);

        const std::wstring wide(c.text);
        const std::string narrow(wide.begin(), wide.end());
        long narrowValue = 99;
        EXPECT_EQ(GTextUtils::IsNarrowStringLong(narrow, &narrowValue), c.passes);
        EXPECT_EQ(narrowValue, c.value);
        EXPECT_EQ(GTextUtils::StringToLong(narrow), c.value);
    }
    EXPECT_EQ(GTextUtils::CPPStringToLong(L"3.9"), 3);
    EXPECT_TRUE(GTextUtils::IsStringLong(L"5", nullptr));
}

TEST(NumberParse, UnsignedIntegers)
{
    const struct
    {
        const wchar_t* text;
        bool passes;
        std::size_t value;
    } cases[] = {
        {L"18446744073709551615", true, 18446744073709551615UL},
        {L"18446744073709551616", false, 0},
        {L"-5", true, 18446744073709551611UL},
        {L" 12kg", true, 12},
        {L"kg", false, 0},
    };
    for (const auto& c : cases)
    {
        std::size_t value = 99;
        EXPECT_EQ(GTextUtils::IsStringUnsignedLong(c.text, &value), c.passes) << c.value;
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(GTextUtils::CPPStringToUnsignedLong(c.text), c.value);
    }
}

TEST(NumberParse, LeadingRealsAndCLibraryWrappers)
{
    EXPECT_EQ(GTextUtils::StringToReal("2.5kg"), 2.5);
    EXPECT_EQ(GTextUtils::StringToReal(""), 0.0);
    EXPECT_EQ(GTextUtils::StringToReal("kg"), 0.0);
    EXPECT_EQ(GTextUtils::StringToReal("  -4e2x"), -400.0);
    EXPECT_EQ(GTextUtils::StringToReal("1,5"), 1.0);

    wchar_t* end = reinterpret_cast<wchar_t*>(0x1);
    EXPECT_EQ(GTextUtils::Gstrtod(L" 7.25 rest", &end), 7.25);
    EXPECT_EQ(end, reinterpret_cast<wchar_t*>(0x1));  // never written
    EXPECT_EQ(GTextUtils::Gstrtod(L"", nullptr), 0.0);

    EXPECT_EQ(GTextUtils::Gstrtol(L"0x1f", nullptr, 0), 31);
    EXPECT_EQ(GTextUtils::Gstrtol(L"017", nullptr, 0), 15);
    EXPECT_EQ(GTextUtils::Gstrtol(L"17", nullptr, 0), 17);
    const wchar_t* text = L"-12z";
    wchar_t* stop = nullptr;
    EXPECT_EQ(GTextUtils::Gstrtol(text, &stop, 10), -12);
    EXPECT_EQ(stop, text + 3);
    EXPECT_EQ(GTextUtils::Gstrtoul(L"ff", nullptr, 16), 255u);
}

TEST(NumberParse, HexadecimalAndDigits)
{
    EXPECT_EQ(GTextUtils::HexToLong(L"ff"), 255);
    EXPECT_EQ(GTextUtils::HexToLong(L"FF"), 255);
    EXPECT_EQ(GTextUtils::HexToLong(L"7fffffff"), 2147483647);
    EXPECT_EQ(GTextUtils::HexToLong(L"ffffffff"), 4294967295L);
    EXPECT_EQ(GTextUtils::HexToLong(L""), 0);

    const struct
    {
        const wchar_t* text;
        bool digits;
    } cases[] = {{L"0123", true}, {L"7", true}, {L"", false}, {L"-1", false}, {L"1 2", false}, {L"1.5", false},
                 {L"\u0661", false}};
    for (const auto& c : cases)
        EXPECT_EQ(GTextUtils::StringIsAllDigits(c.text), c.digits) << c.text;
}

// The user's notation follows the installed preferences.
class NumberParseLocal : public ::testing::Test
{
protected:
    void UseDecimalComma() { m_prefs.SetLocale(GraphoniTest::CommaLocale()); }

    GraphoniTest::BasePreferencesScope m_prefs;
};

TEST_F(NumberParseLocal, DecimalCommaReadsBothNotations)
{
    UseDecimalComma();
    const RealCase cases[] = {
        {L"2,5", true, 2.5},
        {L"2.5", true, 2.5},
        {L" -1,25e2 ", true, -125},
        {L"1.000,5", false, 1.0},  // grouping is not read
        {L"abc", false, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& c : cases)
    {
        double value = 42.0;
        EXPECT_EQ(GTextUtils::IsStringRealNumber(c.text, &value), c.passes) << c.value;
        EXPECT_TRUE(SameValue(value, c.value)) << value;
        EXPECT_TRUE(SameValue(GTextUtils::CPPStringToReal(c.text), c.value));
    }
    // English notation stays English.
    EXPECT_FALSE(GTextUtils::IsEnglishStringRealNumber(L"2,5", nullptr));
    EXPECT_EQ(GTextUtils::StringToReal("2,5"), 2.0);
}

TEST_F(NumberParseLocal, DisplayTextsReadBackInTheSameLocale)
{
    UseDecimalComma();
    for (const double value : {0.1, -2.75, 1234.5678, 6.02e23, -1.6e-19})
    {
        const cppstring text = GTextUtils::RealToCPPString(value, 12, kFloatStyleScientific, false);
        ASSERT_NE(text.find(L','), cppstring::npos);
        EXPECT_NEAR(GTextUtils::CPPStringToReal(text), value, std::fabs(value) * 1e-12);
    }
}

TEST(NumberParse, UserNotationWithoutPreferencesUsesThePoint)
{
    ASSERT_FALSE(GBasePreferences::Installed()) << "preferences outlived the test that installed them";
    double value = 0.0;
    EXPECT_TRUE(GTextUtils::IsStringRealNumber(L"7", &value));
    EXPECT_EQ(value, 7.0);
    EXPECT_FALSE(GTextUtils::IsStringRealNumber(L"7,5", &value));
    EXPECT_TRUE(std::isnan(GTextUtils::CPPStringToReal(L"abc")));
    EXPECT_EQ(GTextUtils::CPPStringToReal(L"7"), 7.0);
}
}  // namespace
}  // namespace InNumberParseTest
