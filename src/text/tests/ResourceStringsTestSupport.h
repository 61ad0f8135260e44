#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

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
    AlertRecorder()
    {
        Alerts().clear();
        m_previous = GUtils::OSSetAlertResponder(&Respond);
    }
    ~AlertRecorder() { GUtils::OSSetAlertResponder(m_previous); }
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
    GUtils::AlertResponder m_previous = nullptr;
};

// Keeps the system-log lines (every trace) of all threads.
class TraceRecorder
{
public:
    TraceRecorder()
    {
        std::lock_guard<std::mutex> lock(Mutex());
        Lines().clear();
        m_previous = GUtils::OSSetSystemLogSink(&Keep);
    }
    ~TraceRecorder() { GUtils::OSSetSystemLogSink(m_previous); }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    static int CountContaining(const cppstring& part)
    {
        std::lock_guard<std::mutex> lock(Mutex());
        int count = 0;
        for (const cppstring& line : Lines())
            if (line.find(part) != cppstring::npos)
                ++count;
        return count;
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<cppstring>& Lines()
    {
        static std::vector<cppstring> lines;
        return lines;
    }
    static void Keep(const cppstring& line)
    {
        std::lock_guard<std::mutex> lock(Mutex());
        Lines().push_back(line);
    }
    GUtils::SystemLogSink m_previous = nullptr;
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
