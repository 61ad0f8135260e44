#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "prefs/GPreferenceStore.h"

// The preference store on a QSettings INI file: "Application/LargeText" is the key LargeText of
// the group [Application], and every value is kept as text. A value that reads back as anything
// other than one text (a list, a @Variant, a number set in memory) counts as absent.
class GSettingsPreferenceStore : public GPreferenceStore
{
public:
    explicit GSettingsPreferenceStore(const QString& iniPath);
    // The user's own file, Graphoni/Graphoni Lite.conf in $XDG_CONFIG_HOME (~/.config).
    static std::unique_ptr<GSettingsPreferenceStore> MakeUserStore();

    bool ReadText(const cppstring& key, cppstring* text) override;
    void WriteText(const cppstring& key, const cppstring& text) override;
    void Remove(const cppstring& key) override;
    bool Flush() override;

    QString FileName() const { return m_settings.fileName(); }
    QSettings* Settings() { return &m_settings; }

private:
    QSettings m_settings;
};
