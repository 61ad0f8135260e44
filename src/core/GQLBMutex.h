#pragma once

#include <string>

// A named recursive mutex over the thread layer, with blocking and timed locking. Each
// successful Lock or TryLock is matched by one Unlock on the same thread; the mutex must be free
// when the object is destroyed.
class GQLBMutex
{
public:
    // The platform mutex gets the name followed by this object's address, for diagnostics.
    explicit GQLBMutex(const std::wstring& name);
    ~GQLBMutex();

    GQLBMutex(const GQLBMutex&) = delete;
    GQLBMutex& operator=(const GQLBMutex&) = delete;

    // Blocks until held; false only when the platform reports an error.
    bool Lock();
    // Tries for about ms milliseconds (ms + 1 tries, 1 ms apart); true when held.
    bool TryLock(int ms);
    // Releases one level of holding.
    bool Unlock();

private:
    void* m_pMutex = nullptr;
};
