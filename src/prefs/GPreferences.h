#pragma once

#include <locale>

#include "text/cppstring.h"

// The application's preferences.
class GPreferences
{
public:
    GPreferences();

    std::locale GetLocale() const { return m_locale; }
    void SetLocale(const std::locale& locale);
    wchar_t GetDecimalPointChar() const { return m_decimalPoint; }

private:
    std::locale m_locale;
    wchar_t m_decimalPoint = L'.';
};
