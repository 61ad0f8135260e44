#include "text/GBasePreferences.h"

#include <locale>

const GBasePreferences* GBasePreferences::Installed() { return GHook<SBasePreferences>::Get().preferences; }

std::locale GBasePreferences::NumberLocale()
{
    const GBasePreferences* preferences = Installed();
    return preferences ? preferences->GetLocale() : std::locale::classic();
}

wchar_t GBasePreferences::DecimalPoint()
{
    const GBasePreferences* preferences = Installed();
    return preferences ? preferences->GetDecimalPointChar() : L'.';
}

bool GBasePreferences::LargeText()
{
    const GBasePreferences* preferences = Installed();
    return preferences && preferences->IsLargeText();
}

bool GBasePreferences::ColorFamilySame()
{
    const GBasePreferences* preferences = Installed();
    return !preferences || preferences->IsColorFamilySame();
}

cppstring GBasePreferences::Version()
{
    const GBasePreferences* preferences = Installed();
    return preferences ? preferences->GetVersion() : cppstring();
}

bool GBasePreferences::WindowsPathStyle()
{
    const GBasePreferences* preferences = Installed();
    return preferences && preferences->IsWindowsPathStyle();
}
