#pragma once

#include "core/GQLBThread.h"
#include "text/cppstring.h"

// A recursive mutex that lifts the calling thread to its level while the thread tries to take
// it and holds it (so a low thread holding it does not keep a high one waiting for long). The
// caller keeps the level TryLockMutex reports and hands it back to UnlockMutex, on the same
// thread. Lifting is best effort: a refused level is traced and the lock works all the same.
class GPriorityMutex
{
public:
    GPriorityMutex(EThreadPriority priority, const cppstring& name);
    ~GPriorityMutex();

    GPriorityMutex(const GPriorityMutex&) = delete;
    GPriorityMutex& operator=(const GPriorityMutex&) = delete;

    // Writes the caller's level to *previous, lifts a caller below this mutex's level, tries the
    // lock for about ms milliseconds and, on a miss, puts the level back. True when held.
    bool TryLockMutex(long ms, EThreadPriority* previous);
    // Releases the lock and gives the caller back the level TryLockMutex reported.
    bool UnlockMutex(EThreadPriority previous);

    EThreadPriority GetPriority() const { return m_nPriority; }

private:
    EThreadPriority m_nPriority;
    void* m_pMutex;
};
