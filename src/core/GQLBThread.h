#pragma once

#include "text/cppstring.h"

// The thread layer. Every lock of the program goes through these functions: each mutex is
// recursive, and each timed wait is a try-lock that retries after 1 ms pauses, so the number of
// tries, not a clock, bounds the wait.
class GQLBThread
{
public:
    // ---- Mutexes (handles are opaque; null means no mutex) ----

    // A new recursive mutex. The name serves diagnostics only and is not kept. A failing step
    // of the set-up fails an assertion; the handle is returned all the same.
    static void* OSCreateMutex(const cppstring& name);
    // Waits until the calling thread holds the mutex; true when the platform lock succeeded.
    static bool OSLockMutex(void* mutex);
    // Tries without blocking; after each failed try, pauses 1 ms and gives up once the failures
    // outnumber ms (at most ms + 1 tries, one for ms <= 0). A holder gets it again at once.
    static bool OSTryLockMutex(void* mutex, long ms);
    // Releases one level of holding; true when the platform unlock succeeded.
    static bool OSUnlockMutex(void* mutex);
    // Destroys and frees the mutex and nulls the handle; a null handle is left alone.
    static void OSDestroyMutex(void*& mutex);
    static void OSDestroyMutex(void** mutex);

    // The pause after a failed try of OSTryLockMutex (1 ms by default). Tests put in a pause
    // that counts tries or hands the mutex over, so they never wait on the clock. Returns the
    // previous pause; null puts the default back.
    using RetryPause = void (*)();
    static RetryPause OSSetMutexRetryPause(RetryPause pause);
};
