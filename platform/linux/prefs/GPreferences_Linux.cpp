#include <locale>

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>

#include "core/GUtils.h"
#include "core/MCPathUtils.h"
#include "prefs/GPreferences.h"
#include "prefs/GSettingsPreferenceStore.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"
#include "prefs/GPreferenceStore.h"

namespace
{
cppstring AppendComponent(const cppstring& folder, const cppstring& component)
{
    if (folder.empty())
        return component;
    if (folder.back() == L'/')
        return folder + component;
    return folder + L"/" + component;
}
}  // namespace

std::unique_ptr<GPreferenceStore> GPreferences::OSMakeUserStore() { return GSettingsPreferenceStore::MakeUserStore(); }

cppstring GPreferences::OSGetApplicationDataFolderPath()
{
    // The machine-wide folder the program's own files are installed in; start-up experiments
    // ship there.
    return MCPathUtils::pathToAppResources();
}

void GPreferences::OSGetDefaultOpenFolder(GFileRef* ref)
{
    GSTD_ASSERT(ref != nullptr);
    if (ref == nullptr)
        return;
    cppstring path = AppendComponent(OSGetApplicationDataFolderPath(),
                                     QLBResourceStrings::StringValueForKey(L"IDSX_DEFAULT_STARTUP_FOLDER"));
    path += L"/";
    ref->SetFilePath(path);
    ref->SetIsDirectory(true);
}

void GPreferences::OSGetDefaultSaveFolder(GFileRef* ref)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && ref != nullptr)
        ref->SetFilePath(CppStringFromQString(documents));
}

void GPreferences::OSGetDefaultStartupFileRef(GFileRef* ref)
{
    GSTD_ASSERT(ref != nullptr);
    if (ref == nullptr)
        return;
    cppstring path = AppendComponent(OSGetApplicationDataFolderPath(),
                                     QLBResourceStrings::StringValueForKey(L"IDSX_DEFAULT_STARTUP_FOLDER"));
    path = AppendComponent(path, QLBResourceStrings::StringValueForKey(L"IDSX_STARTUP_FILENAME"));
    ref->SetFilePath(path);
}

void GPreferences::OSSetupLocale()
{
    // Only the preferences' own number locale changes; the process-wide locale stays as it is,
    // since other threads format numbers through it at any time.
    try
    {
        const std::locale classic(std::locale::classic());
        SetLocale(classic);
    }
    catch (...)
    {
        GUtils::Trace(L"Locale exception!", __FILE__, __func__, __LINE__);
    }
}

cppstring GPreferences::OSInitVersion()
{
    // The version the program announces for itself (main sets it from the build); a text too long
    // for the version field counts as none.
    const QByteArray utf8 = QCoreApplication::applicationVersion().toUtf8();
    if (utf8.isEmpty() || utf8.size() > 62)
        return cppstring();
    return GTextUtils::ConvertUTF8StringToUTF16WideString(utf8.toStdString());
}

// ---- The store ----

void GPreferences::OSInitializePreferences() {}

void GPreferences::OSFlushPreferences()
{
    if (m_pStore)
        m_pStore->Flush();
}

bool GPreferences::OSReadPreference(cppstring* text, EPrefsSection section, const cppstring& key, bool* isLocal)
{
    // Every value here is the user's own setting, found or not.
    if (isLocal)
        *isLocal = true;
    GSTD_ASSERT(text != nullptr);
    if (text == nullptr || !m_pStore)
        return false;
    return m_pStore->ReadText(GetPrefsSectionString(section) + L"/" + key, text);
}

void GPreferences::OSWritePreference(EPrefsSection section, const cppstring& key, const cppstring& text)
{
    if (m_pStore)
        m_pStore->WriteText(GetPrefsSectionString(section) + L"/" + key, text);
}

void GPreferences::OSRemovePreference(EPrefsSection section, const cppstring& key)
{
    if (m_pStore)
        m_pStore->Remove(GetPrefsSectionString(section) + L"/" + key);
}

bool GPreferences::OSReadFileRefPreference(EPrefsSection section, const cppstring& key, GFileRef* ref, bool* isLocal)
{
    if (isLocal)
        *isLocal = true;
    cppstring path;
    // Only a stored text names a file; anything else leaves the reference as it was.
    if (ref != nullptr && m_pStore && m_pStore->ReadText(GetPrefsSectionString(section) + L"/" + key, &path))
        ref->SetFilePath(path);
    return true;
}

void GPreferences::OSWriteFileRefPreference(EPrefsSection section, const cppstring& key, const GFileRef* ref)
{
    if (ref == nullptr)
        return;
    OSWritePreference(section, key, ref->GetFilePath());
}
