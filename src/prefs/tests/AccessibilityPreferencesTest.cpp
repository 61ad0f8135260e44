// The accessibility settings the preferences store: written with the application preferences and
// read back into the accessibility object, the playback length by its value in seconds.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "page/GAccessibility.h"
#include "prefs/GPreferences.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAccessibilityPreferencesTest
{
namespace
{
struct SStoredAccessibility
{
    unsigned long lengthIndex;
    bool pop;
    cppstring font;
    double scale;
    bool always;
};

SStoredAccessibility Take(const GAccessibility& a)
{
    return {a.GetPlaybackLengthIndex(), a.IsPopOnGridLines(), a.GetEmbossingFontName(), a.GetEmbossingScaleFactor(),
            a.IsAlwaysShowEmbossingOptionsDlg()};
}

void Put(GAccessibility* a, const SStoredAccessibility& s)
{
    a->SetPlaybackLengthIndex(s.lengthIndex);
    a->SetPopOnGridLines(s.pop);
    a->SetEmbosssingFontName(s.font);
    a->SetEmbossingScaleFactor(s.scale);
    a->SetAlwaysShowEmbossingOptionsDlg(s.always);
}

TEST(AccessibilityPreferences, TheFiveKeysAreStoredAndReadBack)
{
    GraphoniTest::BrainScope brain;
    GAccessibility* accessibility = brain->GetAccessibility();
    GPreferences* prefs = brain->GetPreferences();
    ASSERT_NE(accessibility, nullptr);
    ASSERT_NE(prefs, nullptr);
    const SStoredAccessibility original = Take(*accessibility);

    Put(accessibility, {5, !original.pop, L"Braille Serif", 2.5, !original.always});
    prefs->WriteApplicationPrefs();

    GPreferences reread;
    const std::pair<const wchar_t*, cppstring> stored[] = {
        {L"AccessibilityPlaybackLength", L"40"},
        {L"AccessibilityPopOnGridLines", original.pop ? L"0" : L"1"},
        {L"AccessibilityEmbossingFontName", L"Braille Serif"},
        {L"AccessibilityEmbossingScaleFactor", L"2.5"},
        {L"AccessibilityAlwaysShowEmbossingOptsDlg", original.always ? L"0" : L"1"},
    };
    for (const auto& [key, text] : stored)
    {
        cppstring read;
        EXPECT_TRUE(reread.OSReadPreference(&read, kPrefsSectionApplication, key)) << std::wstring(key);
        EXPECT_EQ(read, text) << std::wstring(key);
    }

    Put(accessibility, original);
    reread.ReadAccessibilityPreferences(accessibility);
    EXPECT_EQ(accessibility->GetPlaybackLength(), 40);
    EXPECT_EQ(accessibility->GetPlaybackLengthIndex(), 5u);
    EXPECT_EQ(accessibility->IsPopOnGridLines(), !original.pop);
    EXPECT_EQ(accessibility->GetEmbossingFontName(), L"Braille Serif");
    EXPECT_EQ(accessibility->GetEmbossingScaleFactor(), 2.5);
    EXPECT_EQ(accessibility->IsAlwaysShowEmbossingOptionsDlg(), !original.always);

    // A stored length that is not one of the choices leaves the selection alone.
    reread.OSWritePreference(kPrefsSectionApplication, L"AccessibilityPlaybackLength", L"7");
    accessibility->SetPlaybackLengthIndex(2);
    reread.ReadAccessibilityPreferences(accessibility);
    EXPECT_EQ(accessibility->GetPlaybackLengthIndex(), 2u);

    Put(accessibility, original);
    prefs->WriteApplicationPrefs();
}
}  // namespace
}  // namespace InAccessibilityPreferencesTest
