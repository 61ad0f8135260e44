#include "prefs/GPreferences.h"

GPreferences::GPreferences() : m_locale(std::locale::classic()), m_version(OSInitVersion())
{
    SetDecimalPointChar();
}

void GPreferences::SetLocale(const std::locale& locale)
{
    m_locale = locale;
    SetDecimalPointChar();
}

wchar_t GPreferences::SetDecimalPointChar()
{
    const char point = std::use_facet<std::numpunct<char>>(m_locale).decimal_point();
    m_decimalPointChar = static_cast<wchar_t>(static_cast<unsigned char>(point));
    return m_decimalPointChar;
}
