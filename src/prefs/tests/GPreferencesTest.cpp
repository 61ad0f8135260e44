#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <locale>
#include <string>
#include <thread>

#include "CommaLocale.h"
#include "prefs/GPreferences.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGPreferencesTest
{
namespace
{
TEST(GPreferences, StartsWithTheClassicLocaleAndItsPoint)
{
    const GPreferences prefs;
    EXPECT_EQ(prefs.GetLocale(), std::locale::classic());
    EXPECT_EQ(prefs.GetDecimalPointChar(), L'.');
}

TEST(GPreferences, SettingTheLocaleRefreshesTheDecimalPoint)
{
    GPreferences prefs;
    const std::locale comma = GraphoniTest::CommaLocale();
    prefs.SetLocale(comma);
    EXPECT_EQ(prefs.GetDecimalPointChar(), L',');
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(prefs.GetLocale()).decimal_point(), ',');

    // The readers that switch to "C" for a file and back again.
    const std::locale previous = prefs.GetLocale();
    prefs.SetLocale(std::locale::classic());
    EXPECT_EQ(prefs.GetDecimalPointChar(), L'.');
    prefs.SetLocale(previous);
    EXPECT_EQ(prefs.GetDecimalPointChar(), L',');
}

TEST(GPreferences, OperatingSystemVersionAndLargeText)
{
    GPreferences prefs;
    EXPECT_EQ(prefs.GetThisOSType(), 1);
    EXPECT_NE(prefs.GetThisOSType(), GPreferences::kWindowsOSType);
    EXPECT_FALSE(prefs.IsLargeText());
    prefs.SetLargeText(true);
    EXPECT_TRUE(prefs.IsLargeText());
    // A copy: changing it leaves the preferences' text alone.
    cppstring version = prefs.GetVersion();
    version += L"x";
    EXPECT_NE(prefs.GetVersion(), version);
}
TEST(GPreferences, SetUpMakesTheNumberLocaleClassicAndLeavesTheProcessLocaleAlone)
{
    const std::string processLocale = std::locale().name();
    const std::string cLocale = std::setlocale(LC_ALL, nullptr);
    GPreferences prefs;
    prefs.SetLocale(GraphoniTest::CommaLocale());
    ASSERT_EQ(prefs.GetDecimalPointChar(), L',');
    prefs.OSSetupLocale();
    EXPECT_EQ(prefs.GetLocale(), std::locale::classic());
    EXPECT_EQ(prefs.GetDecimalPointChar(), L'.');
    EXPECT_EQ(std::locale().name(), processLocale);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), cLocale);
}

TEST(GPreferences, SwitchingToCAroundAFileLeavesOtherThreadsFormattingUndisturbed)
{
    GPreferences prefs;
    prefs.OSSetupLocale();
    std::atomic<bool> stop{false};
    std::atomic<long> wrong{0};
    std::atomic<long> formatted{0};
    // A thread formatting numbers in the number locale while the main thread runs the readers'
    // switch to "C" and back many times over.
    std::thread formatter([&] {
        while (!stop.load() || formatted.load() < 1000)
        {
            const std::locale locale = prefs.GetLocale();
            if (std::use_facet<std::numpunct<char>>(locale).decimal_point() != '.' || prefs.GetDecimalPointChar() != L'.')
                ++wrong;
            ++formatted;
        }
    });
    for (int i = 0; i < 20000; ++i)
    {
        const std::locale previous = prefs.GetLocale();
        prefs.SetLocale(std::locale::classic());
        prefs.SetLocale(previous);
    }
    stop = true;
    formatter.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(std::locale().name(), std::locale::classic().name());
}
}  // namespace
}  // namespace InGPreferencesTest
