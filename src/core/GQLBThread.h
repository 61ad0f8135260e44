#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <pthread.h>

#include "text/cppstring.h"

// Scheduling levels of a thread, used by number: 0 lowest to 4 highest. A thread at the
// system's default priority reads as 4.
enum EThreadPriority : int
{
    kThreadPriorityLowest = 0,
    kThreadPriorityLow = 1,
    kThreadPriorityMedium = 2,
    kThreadPriorityHigh = 3,
    kThreadPriorityHighest = 4,
};

// One callback of a worker; every callback gets the worker's parameter.
using GQLBThreadFunction = long (*)(void* param);

// The program's worker thread, made of plain callbacks: a body run again and again (30 ms apart)
// until it returns -1 or the owner stops the worker, start and stop callbacks that serve the
// owner's requests on the worker's own thread between passes, and lock and unlock callbacks run
// once before the first and after the last pass. A one-shot worker runs its body once.
//
// The owner starts the worker once, stops it (OSStopThread waits for the loop to end) and
// deletes it. The flags shared by owner and worker are atomics.
//
// The class also holds the thread layer's statics: priorities, yielding, and every mutex and
// semaphore of the program. Each mutex is recursive, and each timed wait is a try-lock that
// retries after 1 ms pauses, so the number of tries, not a clock, bounds the wait.
class GQLBThread
{
public:
    // The reserved pointer is not used (callers pass null). Nothing runs until OSStartThread.
    GQLBThread(GQLBThreadFunction threadFunction, GQLBThreadFunction stopFunction,
               GQLBThreadFunction startFunction, GQLBThreadFunction lockFunction,
               GQLBThreadFunction unlockFunction, void* threadParam, void* reserved, bool oneShot);
    // Stops a worker still running (waiting for its loop to end) before the object goes away.
    virtual ~GQLBThread();

    GQLBThread(const GQLBThread&) = delete;
    GQLBThread& operator=(const GQLBThread&) = delete;

    // The loop run on the worker thread; thread is the GQLBThread. Returns the last result of
    // the body (0 when it never ran). However the loop ends, an exception included, the unlock
    // callback runs when the lock callback succeeded, and the worker is marked dead last of all.
    static int Main(void* thread);

    GQLBThreadFunction GetThreadFunction() const { return m_pThreadFunction; }
    GQLBThreadFunction GetStopFunction() const { return m_pStopFunction; }
    GQLBThreadFunction GetStartFunction() const { return m_pStartFunction; }
    GQLBThreadFunction GetLockFunction() const { return m_pLockFunction; }
    GQLBThreadFunction GetUnlockFunction() const { return m_pUnlockFunction; }
    void* GetThreadParam() const { return m_pThreadParam; }
    bool IsOneShot() const { return m_bOneShot; }

    // The end request; a body may poll it to leave long waits early.
    bool IsKillThread() const { return m_bKillThread.load(); }
    // Requests the owner sets and the loop serves (and clears) before its next pass: stop first.
    void SetStop(bool stop) { m_bStopRequest.store(stop); }
    bool IsStop() const { return m_bStopRequest.load(); }
    void SetStart(bool start) { m_bStartRequest.store(start); }
    bool IsStart() const { return m_bStartRequest.load(); }
    // True from construction until the loop has ended; once false, everything the loop and its
    // callbacks did is finished and visible.
    void SetThreadAlive(bool alive) { m_bThreadAlive.store(alive); }
    bool IsThreadAlive() const { return m_bThreadAlive.load(); }
    // Whether a platform thread is held: from a successful OSStartThread to OSStopThread.
    bool HasThreadHandle() const { return m_bHasHandle; }

    // Creates the platform thread running Main and gives it the level. True once the thread
    // runs, even when the system refuses the level (that is traced); false when no thread could
    // be made or the worker was started before.
    bool OSStartThread(EThreadPriority priority);
    // Asks the loop to end, cutting short its pause between passes, waits until the thread has
    // ended and releases it. Returns at once for a worker without a thread. Called from the
    // worker's own thread it cannot wait: it only asks, and the owner still stops the worker.
    void OSStopThread();
    // The level of the worker's thread; nothing, or 1, while no thread is held.
    void OSSetPriority(EThreadPriority priority);
    EThreadPriority OSGetPriority();
    // The calling thread's level.
    static void OSSetCurrentThreadPriority(EThreadPriority priority);
    static EThreadPriority OSGetCurrentThreadPriority();
    // Levels are niceness values here: the system lets any thread lower its own priority, but
    // raising it takes a privilege, so a refused change is traced and the thread runs on.
    static int OSNiceValueForPriority(EThreadPriority priority);
    // The level whose niceness is the nearest at or above the value (a value between two levels
    // reads as the lower level).
    static EThreadPriority OSPriorityForNiceValue(int nice);
    // Gives up the processor.
    static void OSYield();
    // Nothing to do on this platform.
    static void OSProcessEvents() {}

    // The pause between two passes of the loop (a yield and 30 ms, cut short by a stop
    // request). Tests put in a pause that counts passes, so they never wait on the clock.
    // Installed as GHook<GQLBThread::SPassPause>; null is the default.
    using PassPause = void (*)(GQLBThread& thread);
    struct SPassPause
    {
        PassPause pause = nullptr;
    };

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
    // that counts tries or hands the mutex over, so they never wait on the clock. Installed as
    // GHook<GQLBThread::SMutexRetryPause> (null counts as the default).
    using RetryPause = void (*)();
    static void OSPauseOneMillisecond();
    struct SMutexRetryPause
    {
        RetryPause pause = &GQLBThread::OSPauseOneMillisecond;
    };

    // ---- Counting semaphores (handle 0 means none) ----

    // A new semaphore with count 0; 0 when none could be made.
    static unsigned OSCreateSemaphore();
    static void OSDestroySemaphore(unsigned semaphore);
    // Raises the count by one, waking one waiter; true on success.
    static bool OSSemPost(unsigned semaphore);
    // Waits, without limit, until the count is above 0, and takes one; true on success.
    static bool OSSemWait(unsigned semaphore);
    // Takes one when the count is above 0, without waiting; true when taken.
    static bool OSSemTryWait(unsigned semaphore);

private:
    // The platform side of the loop's life on the worker thread: it records the thread and
    // applies the level it was started with, and forgets the thread before the loop is marked
    // dead (no level is applied to a thread that may be gone).
    void OSLoopBegins();
    void OSLoopEnds();
    // The pause between passes.
    void PauseBetweenPasses();

    friend void* local_AllPurposeMPThreadProc(void* arg);

    const GQLBThreadFunction m_pThreadFunction;
    const GQLBThreadFunction m_pStopFunction;
    const GQLBThreadFunction m_pStartFunction;
    const GQLBThreadFunction m_pLockFunction;
    const GQLBThreadFunction m_pUnlockFunction;
    void* const m_pThreadParam;

    // Owned by the owner's thread.
    pthread_t m_ThreadHandle{};
    bool m_bHasHandle = false;

    std::atomic<bool> m_bKillThread{false};
    std::atomic<bool> m_bThreadAlive{true};
    std::atomic<bool> m_bStartRequest{false};
    std::atomic<bool> m_bStopRequest{false};
    const bool m_bOneShot;

    // Wakes the loop's pause when the end is requested.
    std::mutex m_PauseMutex;
    std::condition_variable m_PauseWake;

    // The worker's system thread ID (0 when not running) and its level before it runs.
    std::mutex m_PriorityMutex;
    int m_nSystemThreadID = 0;
    EThreadPriority m_nStartPriority = kThreadPriorityLow;
};
