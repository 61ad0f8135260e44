#include <locale>

#include "prefs/GPreferences.h"

#include "core/GUtils.h"
#include "video/GVideoCaptureDlg.h"
#include "prefs/GPreferenceStore.h"

namespace
{
// The locale's decimal point for 8-bit characters, sign-extended.
wchar_t DecimalPointOf(const std::locale& locale)
{
    const char point = std::use_facet<std::numpunct<char>>(locale).decimal_point();
    return static_cast<wchar_t>(static_cast<signed char>(point));
}
}  // namespace

GPreferences::GPreferences() : GPreferences(OSMakeUserStore()) {}

GPreferences::GPreferences(std::unique_ptr<GPreferenceStore> store)
    : m_pStore(std::move(store)), m_locale(std::locale())  // a copy of the process-wide locale
{
    InitializeMembers();
}

GPreferences::~GPreferences() = default;

void GPreferences::InitializeMembers()
{
    // The value members carry their built-in defaults from their declarations.
    m_thisOSType = kThisOSType;
    OSGetDefaultStartupFileRef(&m_startupFileRef);
    OSGetDefaultOpenFolder(&m_defaultFolderRef);
    OSGetDefaultSaveFolder(&m_defaultSaveFolderRef);
    m_version = OSInitVersion();

    m_printOptions.m_bAlwaysShowDialog = true;
    m_printOptions.m_bShowFooter = false;
    m_printOptions.m_sFooterName = GUtils::OSGetUserName();
    m_printOptions.m_sFooterComment.clear();
    m_printOptions.m_bFooterDate = true;
    m_printOptions.m_bFooterPageTitle = true;
    m_printOptions.m_bFooterPageNumber = true;
    m_printOptions.m_bFooterFileName = false;
    m_printOptions.m_bPrintGridLinesBlack = true;
    m_printOptions.m_bPrintRainbow = false;
    GVideoCaptureDlg::GetDefaultSVideoCaptureDlgOptions(&m_videoCaptureOptions);

    SetDecimalPointChar();
    m_bQuickTimeAvailable = false;
    if (GUtils::OSIsQuickTimeAvailable())
        m_bQuickTimeAvailable = true;
    m_bLargeToolbars = true;
}

std::locale GPreferences::GetLocale() const
{
    std::lock_guard<std::mutex> lock(m_localeMutex);
    return m_locale;
}

void GPreferences::SetLocale(const std::locale& locale)
{
    {
        std::lock_guard<std::mutex> lock(m_localeMutex);
        // Readers that switch to "C" for a file and back must not disturb the threads formatting
        // numbers meanwhile: an equal locale is no change at all.
        if (m_locale == locale)
            return;
        m_locale = locale;
        m_decimalPointChar.store(DecimalPointOf(m_locale), std::memory_order_release);
    }
}

wchar_t GPreferences::SetDecimalPointChar()
{
    std::lock_guard<std::mutex> lock(m_localeMutex);
    const wchar_t point = DecimalPointOf(m_locale);
    m_decimalPointChar.store(point, std::memory_order_release);
    return point;
}
