#pragma once

#include <locale>

#include "text/cppstring.h"

// The application's preferences, owned by the application brain (GetAppPrefs).
class GPreferences
{
public:
    // Operating-system type codes that documents record; this program is kThisOSType.
    static constexpr int kThisOSType = 1;
    static constexpr int kWindowsOSType = 2;

    GPreferences();

    // The number locale that texts of reals are written and read in: the classic one unless a
    // caller switches it. Setting it also refreshes the decimal-point character.
    std::locale GetLocale() const { return m_locale; }
    void SetLocale(const std::locale& locale);
    // The narrow decimal point of the number locale, as taken when the locale was set.
    wchar_t GetDecimalPointChar() const { return m_decimalPointChar; }

    int GetThisOSType() const { return m_thisOSType; }
    cppstring GetVersion() const { return m_version; }

    bool IsLargeText() const { return m_largeText; }
    void SetLargeText(bool largeText) { m_largeText = largeText; }

private:
    // Recomputes the decimal-point character from the number locale and returns it.
    wchar_t SetDecimalPointChar();
    // The application's version text; platform half.
    static cppstring OSInitVersion();

    std::locale m_locale;
    wchar_t m_decimalPointChar = L'.';
    int m_thisOSType = kThisOSType;
    cppstring m_version;
    bool m_largeText = false;
};
