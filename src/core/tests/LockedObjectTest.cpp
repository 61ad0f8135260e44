#include <gtest/gtest.h>

#include <condition_variable>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Hooks.h"
#include "core/GQLBLockedObject.h"
#include "core/GQLBThread.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InLockedObjectTest
{
namespace
{
void NoPause() {}

// Holds the object's mutex from another thread (inside an Access) until released.
class AccessHolder
{
public:
    template <typename T>
    explicit AccessHolder(GQLBLockedObject<T>& object)
    {
        m_thread = std::thread([this, &object] {
            object.Access([this](T&) {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_inside = true;
                m_changed.notify_all();
                m_changed.wait(lock, [this] { return m_release; });
            });
        });
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_inside; });
    }
    ~AccessHolder()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_release = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_inside = false, m_release = false;
    std::thread m_thread;
};
}  // namespace

TEST(LockedObject, StartsWithTheInitialOrDefaultValue)
{
    GQLBLockedObject<double> interval(10.0, L"stay-alive");
    double seen = 0;
    EXPECT_TRUE(interval.Access([&](double& v) { seen = v; }));
    EXPECT_EQ(seen, 10.0);

    GQLBLockedObject<std::vector<int>> list;
    size_t size = 99;
    EXPECT_TRUE(list.TryAccess(0, [&](std::vector<int>& v) { size = v.size(); }));
    EXPECT_EQ(size, 0u);
}

TEST(LockedObject, TryAccessGivesUpWithoutRunningTheFunctionWhileAnotherThreadHolds)
{
    GraphoniTest::MutexRetryPauseScope noPause(&NoPause);
    GQLBLockedObject<int> value(1, L"lock-obj");
    {
        AccessHolder holder(value);
        bool called = false;
        EXPECT_FALSE(value.TryAccess(0, [&](int&) { called = true; }));
        EXPECT_FALSE(value.TryAccess(25, [&](int&) { called = true; }));
        EXPECT_FALSE(called);
    }
    bool called = false;
    EXPECT_TRUE(value.TryAccess(0, [&](int&) { called = true; }));
    EXPECT_TRUE(called);
}

TEST(LockedObject, TheFunctionMayReachTheSameObjectAgain)
{
    GQLBLockedObject<std::list<int>> queue;
    EXPECT_TRUE(queue.Access([&](std::list<int>& outer) {
        outer.push_back(1);
        EXPECT_TRUE(queue.TryAccess(0, [](std::list<int>& inner) { inner.push_back(2); }));
    }));
    std::list<int> seen;
    queue.Access([&](std::list<int>& q) { seen = q; });
    EXPECT_EQ(seen, (std::list<int>{1, 2}));
}

TEST(LockedObject, ConcurrentAccessesAllLand)
{
    GQLBLockedObject<std::vector<int>> values;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 5000; ++i)
                values.Access([&](std::vector<int>& v) { v.push_back(t); });
        });
    for (auto& t : threads)
        t.join();
    size_t size = 0;
    values.Access([&](std::vector<int>& v) { size = v.size(); });
    EXPECT_EQ(size, 4u * 5000u);
}

TEST(LockedObject, AThrowingFunctionDoesNotLeaveTheObjectLocked)
{
    GraphoniTest::MutexRetryPauseScope noPause(&NoPause);
    GQLBLockedObject<int> value;
    const std::function<void(int&)> throwing = [](int& v) {
        ++v;
        throw std::runtime_error("boom");
    };
    EXPECT_THROW(value.Access(throwing), std::runtime_error);
    EXPECT_THROW(value.TryAccess(0, throwing), std::runtime_error);
    // Another thread gets the lock at its first try, and sees what the functions did.
    int seen = 0;
    bool reached = false;
    std::thread other([&] { reached = value.TryAccess(0, [&](int& v) { seen = v; }); });
    other.join();
    EXPECT_TRUE(reached);
    EXPECT_EQ(seen, 2);
}
}  // namespace InLockedObjectTest
