#pragma once

// Helpers of the thread, lock, queue and timer tests: waits on conditions with a deadline, never
// on the clock alone.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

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

// Wide text for test messages.
using GUTF8Text::Narrow;
}  // namespace ThreadTest
