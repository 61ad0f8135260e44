#pragma once

// Helpers of the thread, lock, queue and timer tests: waits on conditions with a deadline (never
// on the clock alone) and a capture of the system log.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/GUtils.h"
#include "text/GTextUtils.h"

namespace ThreadTest
{
// The longest any test waits for a condition; reaching it means the test failed.
constexpr int kDeadlineMs = 10000;

// A one-way signal between threads.
class Latch
{
public:
    void Set()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_set = true;
        }
        m_changed.notify_all();
    }
    // True once set; false when the deadline passed first.
    bool Wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(kDeadlineMs), [this] { return m_set; });
    }
    bool IsSet()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_set;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};

// For conditions nothing signals (a flag another thread clears last of all): checks again
// after each yield until the deadline. True when the condition held.
template <typename Condition>
bool Eventually(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeadlineMs);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return condition();
        std::this_thread::yield();
    }
    return true;
}

// Collects the system log's lines while it exists (from any thread) instead of logging them.
class LogCapture
{
public:
    LogCapture() { m_previous = GUtils::OSSetSystemLogSink(&Sink); }
    ~LogCapture() { GUtils::OSSetSystemLogSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const
    {
        std::lock_guard<std::mutex> lock(Mutex());
        return Store();
    }
    // How many lines contain the text.
    int Count(const std::string& text) const
    {
        const auto lines = Lines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    std::string All() const
    {
        std::string all;
        for (const auto& line : Lines())
            all += line + "\n";
        return all;
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<std::string>& Store()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Sink(const cppstring& line)
    {
        std::lock_guard<std::mutex> lock(Mutex());
        Store().push_back(GTextUtils::ConvertUTF16WideStringToUTF8String(line));
    }

    struct Clear
    {
        Clear()
        {
            std::lock_guard<std::mutex> lock(Mutex());
            Store().clear();
        }
    } m_clear;
    GUtils::SystemLogSink m_previous = nullptr;
};
}  // namespace ThreadTest
