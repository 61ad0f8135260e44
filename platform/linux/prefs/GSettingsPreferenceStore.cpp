#include "prefs/GSettingsPreferenceStore.h"
#include "text/GEdition.h"

#include <QStandardPaths>
#include <QVariant>

#include "text/QLBStringConversion.h"

namespace
{
QString Key(const cppstring& key) { return QStringFromCppString(key); }
}  // namespace

GSettingsPreferenceStore::GSettingsPreferenceStore(const QString& iniPath) : m_settings(iniPath, QSettings::IniFormat) {}

std::unique_ptr<GSettingsPreferenceStore> GSettingsPreferenceStore::MakeUserStore()
{
    // The names are fixed here, so the file does not depend on what the Qt application object was
    // told; INI text under the ".conf" name the desktop's other settings files use.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::make_unique<GSettingsPreferenceStore>(folder + QStringLiteral("/Graphoni/") +
                                                      QStringFromCppString(cppstring(GEdition::kApplicationName)) +
                                                      QStringLiteral(".conf"));
}

bool GSettingsPreferenceStore::ReadText(const cppstring& key, cppstring* text)
{
    const QVariant value = m_settings.value(Key(key));
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return false;
    if (text)
        *text = CppStringFromQString(value.toString());
    return true;
}

void GSettingsPreferenceStore::WriteText(const cppstring& key, const cppstring& text)
{
    m_settings.setValue(Key(key), QStringFromCppString(text));
}

void GSettingsPreferenceStore::Remove(const cppstring& key) { m_settings.remove(Key(key)); }

bool GSettingsPreferenceStore::Flush()
{
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}
