#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "prefs/GPreferences.h"

namespace
{
struct CommaPoint : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
};

TEST(GPreferences, StartsWithTheClassicLocaleAndItsPoint)
{
    const GPreferences prefs;
    EXPECT_EQ(prefs.GetLocale(), std::locale::classic());
    EXPECT_EQ(prefs.GetDecimalPointChar(), L'.');
}

TEST(GPreferences, SettingTheLocaleRefreshesTheDecimalPoint)
{
    GPreferences prefs;
    const std::locale comma(std::locale::classic(), new CommaPoint);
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
}  // namespace
