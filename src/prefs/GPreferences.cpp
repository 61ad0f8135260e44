#include "prefs/GPreferences.h"

GPreferences::GPreferences() { SetLocale(std::locale::classic()); }

void GPreferences::SetLocale(const std::locale& locale)
{
    m_locale = locale;
    m_decimalPoint = static_cast<wchar_t>(static_cast<unsigned char>(
        std::use_facet<std::numpunct<char>>(m_locale).decimal_point()));
}
