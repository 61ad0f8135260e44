#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/GQLBMutex.h"

// A value that is reached only through a function run while the value's own mutex is held. The
// function runs on the caller's thread; it may reach the same object again (the mutex is
// recursive) but should not wait for other threads.
template <typename T>
class GQLBLockedObject
{
public:
    GQLBLockedObject() : m_Mutex(L"lock-obj"), m_Object() {}
    GQLBLockedObject(T initial, const std::wstring& name) : m_Mutex(name), m_Object(std::move(initial)) {}

    GQLBLockedObject(const GQLBLockedObject&) = delete;
    GQLBLockedObject& operator=(const GQLBLockedObject&) = delete;

    // Waits for the mutex, then runs fn on the value; false, without calling fn, when the lock
    // fails.
    bool Access(std::function<void(T&)> fn)
    {
        if (!m_Mutex.Lock())
            return false;
        RunHeld(fn);
        return true;
    }

    // The same, waiting at most about ms milliseconds for the mutex.
    bool TryAccess(int ms, std::function<void(T&)> fn)
    {
        if (!m_Mutex.TryLock(ms))
            return false;
        RunHeld(fn);
        return true;
    }

private:
    void RunHeld(const std::function<void(T&)>& fn)
    {
        // Released even if fn throws, so one failure cannot lock out every other thread.
        struct Release
        {
            GQLBMutex& mutex;
            ~Release() { mutex.Unlock(); }
        } release{m_Mutex};
        if (fn)
            fn(m_Object);
    }

    // Declared in this order so that the value is destroyed before its mutex.
    GQLBMutex m_Mutex;
    T m_Object;
};
