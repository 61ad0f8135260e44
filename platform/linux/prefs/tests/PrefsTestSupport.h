#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "app/GApplicationBrain.h"
#include "prefs/GPreferences.h"
#include "prefs/GSettingsPreferenceStore.h"
#include "text/GTextUtils.h"

namespace PrefsTest
{
// Numbers are formatted in the application's number locale, so the brain must exist, as in the
// program.
class BrainScope
{
public:
    BrainScope()
    {
        if (GetAppBrain() == nullptr)
            m_brain = std::make_unique<GApplicationBrain>();
    }

private:
    std::unique_ptr<GApplicationBrain> m_brain;
};

// A fresh settings file of this test process, named after the running test.
inline std::string FreshIniPath()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder = std::filesystem::path(GraphoniTest::TemporaryHome()) / "prefs-tests";
    std::filesystem::create_directories(folder);
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    const std::filesystem::path path = folder / (name + ".conf");
    std::filesystem::remove(path);
    return path.string();
}

inline std::unique_ptr<GPreferences> PrefsOn(const std::string& iniPath)
{
    return std::make_unique<GPreferences>(std::make_unique<GSettingsPreferenceStore>(QString::fromStdString(iniPath)));
}

inline void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

// The [Application] section of the file as python3's configparser reads it; values that the INI
// convention quotes are unquoted. An absent
// python3 fails the test.
inline std::map<std::string, std::string> ReadWithConfigParser(const std::string& iniPath)
{
    const char* script = (
        "import configparser, json, sys\n"
        "p = configparser.ConfigParser(interpolation=None, strict=True)\n"
        "p.optionxform = str\n"
        "with open(sys.argv[1], encoding='utf-8') as f: p.read_file(f)\n"
        "out = {}\n"
        "for k, v in p.items('Application'):\n"
        "    if len(v) >= 2 and v[0] == '\"' and v[-1] == '\"': v = v[1:-1]\n"
        "    out[k] = v\n"
        "sys.stdout.write(json.dumps(out, ensure_ascii=True))\n");
    const std::string output = GraphoniTest::RunCommand({"/usr/bin/python3", "-c", script, iniPath});
    std::map<std::string, std::string> values;
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(output)).object();
    for (auto it = object.begin(); it != object.end(); ++it)
        values[it.key().toStdString()] = it.value().toString().toStdString();
    return values;
}

using GUTF8Text::Narrow;
}  // namespace PrefsTest
