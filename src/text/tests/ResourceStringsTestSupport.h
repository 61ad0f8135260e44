#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include "Hooks.h"
#include "core/GUtils.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// Shared helpers of the resource-string tests: fixture folders, a recorder of message boxes and a
// recorder of traces.
namespace ResourceStringsTest
{
inline std::filesystem::path FixtureFolder(const char* name) { return std::filesystem::path(GRAPHONI_TEST_DATA_DIR) / name; }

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

// Answers every message box with its first button and keeps what it showed.
class AlertRecorder
{
public:
    AlertRecorder() { Alerts().clear(); }
    AlertRecorder(const AlertRecorder&) = delete;
    AlertRecorder& operator=(const AlertRecorder&) = delete;

    static std::vector<GUtils::SAlertRequest>& Alerts()
    {
        static std::vector<GUtils::SAlertRequest> alerts;
        return alerts;
    }
    // Message and informative text of each box, as one text.
    static std::vector<cppstring> Texts()
    {
        std::vector<cppstring> texts;
        for (const auto& alert : Alerts())
            texts.push_back(alert.message + L" " + alert.info);
        return texts;
    }

private:
    static int Respond(const GUtils::SAlertRequest& request)
    {
        Alerts().push_back(request);
        // Death tests judge what the child printed.
        std::fprintf(stderr, "[alert] %ls %ls\n", request.message.c_str(), request.info.c_str());
        return 0;
    }
    GraphoniTest::AlertResponderScope m_responder{&Respond};
};

// The kit's trace capture (every trace of all threads), counting as these tests' tables do.
class TraceRecorder : public GraphoniTest::TraceCapture
{
public:
    static int CountContaining(const cppstring& part) { return static_cast<int>(TraceCapture::CountContaining(part)); }
};

// Loads a fixture folder for each test and puts the program's own string files back afterwards,
// so other tests of the same process see the tables they expect.
class ResourceStringsFixture : public ::testing::Test
{
protected:
    void LoadFolder(const std::filesystem::path& folder)
    {
        QLBResourceStrings::ReloadResourceStringsFromFolder(Wide(folder));
    }
    void TearDown() override
    {
        QLBResourceStrings::ReloadResourceStringsFromFolder(Wide(GRAPHONI_SOURCE_RESOURCES_DIR));
    }

private:
    AlertRecorder m_noRealBoxes;  // a box nobody answers would stop the test
};
}  // namespace ResourceStringsTest
