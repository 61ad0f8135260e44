#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include "DiagnosticsHooks.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "text/GSourceTree.h"

// Shared helpers of the resource-string tests: fixture folders, a recorder of message boxes and a
// recorder of traces.
namespace ResourceStringsTest
{
// The fixtures stay with the text tests, also for the tests of higher areas that use them.
inline std::filesystem::path FixtureFolder(const char* name)
{
    return std::filesystem::path(GSourceTree::Folder()) / "src/text/tests/data" / name;
}

inline cppstring Wide(const std::filesystem::path& path)
{
    return GTextUtils::ConvertUTF8StringToUTF16WideString(path.string());
}

// A fresh folder holding the named files of a fixture folder (and nothing else).
inline std::filesystem::path CopyOfFixture(const char* fixture, std::initializer_list<const char*> files)
{
    static int serial = 0;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("strings-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* file : files)
        std::filesystem::copy_file(FixtureFolder(fixture) / file, folder / file);
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Answers the message boxes the text area shows (GDiagnostics::MessageBox) and keeps their texts.
class AlertRecorder : public GraphoniTest::MessageBoxCapture
{
public:
    static std::vector<cppstring>& Alerts() { return Lines(); }
    static std::vector<cppstring> Texts() { return Lines(); }
};

// The traces of the text area (every thread), counting as these tests' tables do.
class TraceRecorder : public GraphoniTest::DiagnosticTraceCapture
{
public:
    static int CountContaining(const cppstring& part)
    {
        return static_cast<int>(DiagnosticTraceCapture::CountContaining(part));
    }
};

// Loads a fixture folder for each test and puts the program's own string files back afterwards,
// so other tests of the same process see the tables they expect. NoRealBoxes answers the boxes:
// the text area's here; the core's (GraphoniTest::AlertCapture) in the tests of the core.
template <typename NoRealBoxes>
class BasicResourceStringsFixture : public ::testing::Test
{
protected:
    void LoadFolder(const std::filesystem::path& folder)
    {
        QLBResourceStrings::ReloadResourceStringsFromFolder(Wide(folder));
    }
    void TearDown() override
    {
        QLBResourceStrings::ReloadResourceStringsFromFolder(Wide(GSourceTree::ResourcesFolder()));
    }

private:
    NoRealBoxes m_noRealBoxes;  // a box nobody answers would stop the test
};
using ResourceStringsFixture = BasicResourceStringsFixture<AlertRecorder>;
}  // namespace ResourceStringsTest
