#pragma once

#include <atomic>
#include <locale>
#include <mutex>

#include "text/GBasePreferences.h"
#include "text/cppstring.h"

// What the layers below the preferences ask of them, for the tests of those layers: no brain, no
// preference store, just the answers, set by the test.
namespace GraphoniTest
{
// A GBasePreferences whose answers a test sets. The decimal point follows the locale's numpunct,
// as the program's preferences derive it.
class TestBasePreferences : public GBasePreferences
{
public:
    // Starts with the answers in force now (the installed preferences' or the fallbacks).
    TestBasePreferences()
        : m_locale(GBasePreferences::NumberLocale()),
          m_decimalPoint(GBasePreferences::DecimalPoint()),
          m_largeText(GBasePreferences::LargeText()),
          m_windowsPathStyle(GBasePreferences::WindowsPathStyle()),
          m_colorFamilySame(GBasePreferences::ColorFamilySame()),
          m_version(GBasePreferences::Version())
    {
    }

    std::locale GetLocale() const override
    {
        std::lock_guard<std::mutex> lock(m_localeMutex);
        return m_locale;
    }
    wchar_t GetDecimalPointChar() const override { return m_decimalPoint.load(std::memory_order_acquire); }
    bool IsLargeText() const override { return m_largeText.load(); }
    bool IsWindowsPathStyle() const override { return m_windowsPathStyle.load(); }
    cppstring GetVersion() const override
    {
        std::lock_guard<std::mutex> lock(m_localeMutex);
        return m_version;
    }
    bool IsColorFamilySame() const override { return m_colorFamilySame.load(); }

    void SetLocale(const std::locale& locale)
    {
        std::lock_guard<std::mutex> lock(m_localeMutex);
        m_locale = locale;
        const char point = std::use_facet<std::numpunct<char>>(locale).decimal_point();
        m_decimalPoint.store(static_cast<wchar_t>(static_cast<signed char>(point)), std::memory_order_release);
    }
    void SetLargeText(bool large) { m_largeText = large; }
    void SetWindowsPathStyle(bool windows) { m_windowsPathStyle = windows; }
    void SetColorFamilySame(bool same) { m_colorFamilySame = same; }
    void SetVersion(const cppstring& version)
    {
        std::lock_guard<std::mutex> lock(m_localeMutex);
        m_version = version;
    }

private:
    mutable std::mutex m_localeMutex;
    std::locale m_locale;
    std::atomic<wchar_t> m_decimalPoint;
    std::atomic<bool> m_largeText;
    std::atomic<bool> m_windowsPathStyle;
    std::atomic<bool> m_colorFamilySame;
    cppstring m_version;
};

// Installs test preferences for the length of the scope and puts back the ones it replaced. They
// start with the answers in force; given a locale, the scope sets that one (CommaLocale.h makes a
// locale with a decimal comma).
class BasePreferencesScope
{
public:
    BasePreferencesScope() : m_token(GHook<SBasePreferences>::Install({&m_preferences})) {}
    explicit BasePreferencesScope(const std::locale& locale) : BasePreferencesScope() { SetLocale(locale); }
    BasePreferencesScope(const BasePreferencesScope&) = delete;
    BasePreferencesScope& operator=(const BasePreferencesScope&) = delete;

    TestBasePreferences* operator->() { return &m_preferences; }
    std::locale GetLocale() const { return m_preferences.GetLocale(); }
    void SetLocale(const std::locale& locale) { m_preferences.SetLocale(locale); }
    void SetLargeText(bool large) { m_preferences.SetLargeText(large); }
    void SetWindowsPathStyle(bool windows) { m_preferences.SetWindowsPathStyle(windows); }
    bool IsWindowsPathStyle() const { return m_preferences.IsWindowsPathStyle(); }
    void SetColorFamilySame(bool same) { m_preferences.SetColorFamilySame(same); }
    void SetVersion(const cppstring& version) { m_preferences.SetVersion(version); }

private:
    TestBasePreferences m_preferences;  // made before it is installed, gone after it is taken back
    GHook<SBasePreferences>::Token m_token;
};
}  // namespace GraphoniTest
