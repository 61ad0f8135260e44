// The preference store (GPreferences over GSettingsPreferenceStore): the input is the user's
// settings file, read as start-up reads it (every application value, the recent files, the data
// services, the accessibility settings), and written back.
//
// What the preferences write reads back as itself: the file written from what was read, read by
// fresh preferences and written again, holds the same value (or none) under every key of the
// program, so no value is changed or dropped on the way through the store. (Groups and keys of
// others in the file are the settings layer's to keep; they take no part.)

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "FuzzSupport.h"
#include "objects/GStdObject.h"
#include "page/GAccessibility.h"
#include "prefs/GPreferences.h"
#include "prefs/GSettingsPreferenceStore.h"

namespace
{
std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text under every key of the program's section, or nothing where there is none.
std::map<cppstring, std::optional<cppstring>> ProgramValues(const std::string& path)
{
    GSettingsPreferenceStore store(QString::fromStdString(path));
    std::map<cppstring, std::optional<cppstring>> values;
    for (int index = 0; index < kNumApplicationPrefStrings; ++index)
    {
        const cppstring key = L"Application/" + GPreferences::GetPrefString(static_cast<EApplicationPrefStrings>(index));
        cppstring text;
        values[key] = store.ReadText(key, &text) ? std::optional<cppstring>(text) : std::nullopt;
    }
    return values;
}

// Reads everything start-up reads from the file and writes it all back into the file.
void ReadAndWriteBack(const std::string& path)
{
    GPreferences preferences(std::make_unique<GSettingsPreferenceStore>(QString::fromStdString(path)));
    preferences.ReadApplicationPrefs();
    GStdObject* object = GStdObject::GetStdObjectPtr(kAccessibilityType);
    auto* accessibility = object && object->GetType() == kAccessibilityType ? static_cast<GAccessibility*>(object) : nullptr;
    if (accessibility)
        preferences.ReadAccessibilityPreferences(accessibility);
    preferences.WriteApplicationPrefs();
    if (accessibility)
        preferences.WriteAccessibilityPreferences();
    preferences.OSFlushPreferences();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::MakeBrain();
    // A new name for every file: the settings layer caches files by name and would not notice a
    // rewrite of the same size within one clock tick.
    static unsigned long count = 0;
    const std::string base = std::string(std::getenv("TMPDIR")) + "/prefs-" + std::to_string(++count);
    const std::string first = base + "-read.conf";
    const std::string second = base + "-again.conf";
    {
        std::ofstream file(first, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ReadAndWriteBack(first);
    const std::string written = ReadWhole(first);
    const auto writtenValues = ProgramValues(first);
    {
        std::ofstream file(second, std::ios::binary | std::ios::trunc);
        file << written;
    }
    ReadAndWriteBack(second);
    const std::string again = ReadWhole(second);
    const auto valuesAgain = ProgramValues(second);
    std::filesystem::remove(first);
    std::filesystem::remove(second);
    if (valuesAgain != writtenValues)
    {
        std::fprintf(stderr, "preferences: what was written does not read back as itself\n--- written\n%s\n--- again\n%s\n",
                     written.c_str(), again.c_str());
        std::abort();
    }
    return 0;
}
