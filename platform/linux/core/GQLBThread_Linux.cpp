#include "core/GQLBThread.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <pthread.h>
#include <sched.h>
#include <semaphore.h>
#include <sys/resource.h>
#include <unistd.h>

#include "core/GUtils.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"

namespace
{
// ---- Levels as niceness ----

// Level 4 is the system's default (niceness 0); each level below adds 3, so even the lowest
// level keeps a fair share of the processor.
constexpr int kNicePerLevel = 3;

int ClampLevel(EThreadPriority priority)
{
    const int level = static_cast<int>(priority);
    return level < kThreadPriorityLowest ? kThreadPriorityLowest
                                         : (level > kThreadPriorityHighest ? kThreadPriorityHighest : level);
}

// The last niceness refused on this thread: a thread that keeps asking for the same refused
// level (a priority mutex taken thousands of times a second) is traced once.
thread_local int t_lastRefusedNice = INT_MIN;

// Gives the system thread the level's niceness; false, traced, when the system refuses.
bool local_SetThreadPriority(pid_t systemThread, EThreadPriority priority)
{
    const int nice = GQLBThread::OSNiceValueForPriority(priority);
    if (::setpriority(PRIO_PROCESS, static_cast<id_t>(systemThread), nice) == 0)
        return true;
    const int error = errno;
    if (t_lastRefusedNice != nice)
    {
        t_lastRefusedNice = nice;
        char text[96];
        std::snprintf(text, sizeof(text), "*** Could not set thread priority, result 0x%lx!",
                      static_cast<unsigned long>(error));
        GUtils::OSTrace(GTextUtils::ConvertUTF8StringToUTF16WideString(text));
    }
    return false;
}

// The level of the system thread; 0 when it cannot be read.
EThreadPriority local_GetThreadPriority(pid_t systemThread)
{
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(systemThread));
    if (nice == -1 && errno != 0)
        return kThreadPriorityLowest;
    return GQLBThread::OSPriorityForNiceValue(nice);
}
}  // namespace

// ---- Worker threads ----

// The function the platform thread runs.
void* local_AllPurposeMPThreadProc(void* arg)
{
    auto* thread = static_cast<GQLBThread*>(arg);
    int status = 0;
    bool looping = false;
    try
    {
        thread->OSLoopBegins();
        looping = true;
        status = GQLBThread::Main(thread);  // marks the worker dead, which may then be gone
        if (status != 0)
        {
            char text[64];
            std::snprintf(text, sizeof(text), "*** GQLBThread::Main() exited with status %d", status);
            GUtils::OSTrace(GTextUtils::ConvertUTF8StringToUTF16WideString(text));
        }
    }
    catch (const std::exception& exception)
    {
        GUtils::OSTrace(L"*** Worker thread ended by an exception: " +
                        GTextUtils::ConvertUTF8StringToUTF16WideString(exception.what()));
    }
    catch (...)
    {
        GUtils::OSTrace(L"*** Worker thread ended by an exception");
    }
    if (!looping)
        thread->SetThreadAlive(false);  // Main never ran, so nothing else marks the worker dead
    return nullptr;
}

bool GQLBThread::OSStartThread(EThreadPriority priority)
{
    if (m_bHasHandle)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_PriorityMutex);
        m_nStartPriority = priority;
    }
    const int error = ::pthread_create(&m_ThreadHandle, nullptr, &local_AllPurposeMPThreadProc, this);
    if (error != 0)
    {
        GUtils::OSTrace(L"*** Could not create a worker thread, error " + GTextUtils::LongToCPPString(error));
        return false;
    }
    m_bHasHandle = true;
    return true;
}

void GQLBThread::OSLoopBegins()
{
    std::lock_guard<std::mutex> lock(m_PriorityMutex);
    m_nSystemThreadID = static_cast<int>(::gettid());
    // A refusal is traced; the worker runs on at the level it inherited.
    local_SetThreadPriority(m_nSystemThreadID, m_nStartPriority);
}

void GQLBThread::OSLoopEnds()
{
    std::lock_guard<std::mutex> lock(m_PriorityMutex);
    m_nSystemThreadID = 0;
}

void GQLBThread::OSStopThread()
{
    bool onWorkerThread = false;
    {
        std::lock_guard<std::mutex> lock(m_PriorityMutex);
        onWorkerThread = m_nSystemThreadID != 0 && m_nSystemThreadID == static_cast<int>(::gettid());
    }
    if (!m_bHasHandle && !onWorkerThread)
        return;
    {
        std::lock_guard<std::mutex> lock(m_PauseMutex);
        m_bKillThread.store(true);
    }
    m_PauseWake.notify_all();
    // The worker cannot wait for itself: its loop ends after the current pass, and the owner's
    // own stop (or the destructor) still waits for the thread.
    if (onWorkerThread)
        return;

    ::pthread_join(m_ThreadHandle, nullptr);
    m_bHasHandle = false;
    m_ThreadHandle = pthread_t{};
}

void GQLBThread::OSSetPriority(EThreadPriority priority)
{
    if (!m_bHasHandle)
        return;
    std::lock_guard<std::mutex> lock(m_PriorityMutex);
    if (m_nSystemThreadID != 0)
        local_SetThreadPriority(m_nSystemThreadID, priority);
    else
        m_nStartPriority = priority;  // the thread has not begun yet: it applies this level itself
}

EThreadPriority GQLBThread::OSGetPriority()
{
    if (!m_bHasHandle)
        return kThreadPriorityLow;
    std::lock_guard<std::mutex> lock(m_PriorityMutex);
    // Under the lock the system thread cannot end and its ID cannot pass to another thread.
    return m_nSystemThreadID != 0 ? local_GetThreadPriority(m_nSystemThreadID) : kThreadPriorityLowest;
}

void GQLBThread::OSSetCurrentThreadPriority(EThreadPriority priority) { local_SetThreadPriority(::gettid(), priority); }

EThreadPriority GQLBThread::OSGetCurrentThreadPriority() { return local_GetThreadPriority(::gettid()); }

int GQLBThread::OSNiceValueForPriority(EThreadPriority priority)
{
    return (kThreadPriorityHighest - ClampLevel(priority)) * kNicePerLevel;
}

EThreadPriority GQLBThread::OSPriorityForNiceValue(int nice)
{
    for (int level = kThreadPriorityHighest; level > kThreadPriorityLowest; --level)
        if (OSNiceValueForPriority(static_cast<EThreadPriority>(level)) >= nice)
            return static_cast<EThreadPriority>(level);
    return kThreadPriorityLowest;
}

void GQLBThread::OSYield() { ::sched_yield(); }

// ---- Mutexes ----

void* GQLBThread::OSCreateMutex(const cppstring& /*name*/)
{
    auto* mutex = new (std::nothrow) pthread_mutex_t;
    if (!GSTD_ASSERT(mutex != nullptr))
        return nullptr;

    pthread_mutexattr_t attributes;
    GSTD_ASSERT(::pthread_mutexattr_init(&attributes) == 0);
    GSTD_ASSERT(::pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE) == 0);
    GSTD_ASSERT(::pthread_mutex_init(mutex, &attributes) == 0);
    GSTD_ASSERT(::pthread_mutexattr_destroy(&attributes) == 0);
    return mutex;
}

bool GQLBThread::OSLockMutex(void* mutex)
{
    if (!GSTD_ASSERT(mutex != nullptr))
        return false;
    return ::pthread_mutex_lock(static_cast<pthread_mutex_t*>(mutex)) == 0;
}

bool GQLBThread::OSTryLockMutex(void* mutex, long ms)
{
    if (!GSTD_ASSERT(mutex != nullptr))
        return false;
    auto* handle = static_cast<pthread_mutex_t*>(mutex);
    long failures = 0;
    for (;;)
    {
        if (::pthread_mutex_trylock(handle) == 0)
            return true;
        ++failures;
        if (const RetryPause pause = GHook<GQLBThread::SMutexRetryPause>::Get().pause)
            pause();
        else
            OSPauseOneMillisecond();
        if (failures > ms)
            return false;
    }
}

bool GQLBThread::OSUnlockMutex(void* mutex)
{
    if (!GSTD_ASSERT(mutex != nullptr))
        return false;
    return ::pthread_mutex_unlock(static_cast<pthread_mutex_t*>(mutex)) == 0;
}

void GQLBThread::OSDestroyMutex(void*& mutex)
{
    if (!mutex)
        return;
    auto* handle = static_cast<pthread_mutex_t*>(mutex);
    ::pthread_mutex_destroy(handle);
    delete handle;
    mutex = nullptr;
}

void GQLBThread::OSDestroyMutex(void** mutex)
{
    if (mutex)
        OSDestroyMutex(*mutex);
}

void GQLBThread::OSPauseOneMillisecond() { ::usleep(1000); }

// ---- Semaphores ----

namespace
{
// Semaphores are handed out as small numbers; each stays allocated while a caller uses it, so
// a wait in progress never runs on freed memory.
struct SSemaphore
{
    sem_t semaphore;
    SSemaphore() { m_bValid = ::sem_init(&semaphore, 0, 0) == 0; }
    ~SSemaphore()
    {
        if (m_bValid)
            ::sem_destroy(&semaphore);
    }
    SSemaphore(const SSemaphore&) = delete;
    SSemaphore& operator=(const SSemaphore&) = delete;
    bool m_bValid = false;
};

std::mutex s_semaphoreMutex;
std::map<unsigned, std::shared_ptr<SSemaphore>> s_semaphores;
unsigned s_lastSemaphore = 0;

std::shared_ptr<SSemaphore> FindSemaphore(unsigned handle)
{
    std::lock_guard<std::mutex> lock(s_semaphoreMutex);
    auto it = s_semaphores.find(handle);
    return it == s_semaphores.end() ? nullptr : it->second;
}
}  // namespace

unsigned GQLBThread::OSCreateSemaphore()
{
    auto semaphore = std::make_shared<SSemaphore>();
    if (!semaphore->m_bValid)
        return 0;
    std::lock_guard<std::mutex> lock(s_semaphoreMutex);
    do
        ++s_lastSemaphore;
    while (s_lastSemaphore == 0 || s_semaphores.count(s_lastSemaphore) != 0);
    s_semaphores.emplace(s_lastSemaphore, std::move(semaphore));
    return s_lastSemaphore;
}

void GQLBThread::OSDestroySemaphore(unsigned semaphore)
{
    std::lock_guard<std::mutex> lock(s_semaphoreMutex);
    s_semaphores.erase(semaphore);
}

bool GQLBThread::OSSemPost(unsigned semaphore)
{
    auto found = FindSemaphore(semaphore);
    return found && ::sem_post(&found->semaphore) == 0;
}

bool GQLBThread::OSSemWait(unsigned semaphore)
{
    auto found = FindSemaphore(semaphore);
    if (!found)
        return false;
    for (;;)
    {
        if (::sem_wait(&found->semaphore) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

bool GQLBThread::OSSemTryWait(unsigned semaphore)
{
    auto found = FindSemaphore(semaphore);
    if (!found)
        return false;
    for (;;)
    {
        if (::sem_trywait(&found->semaphore) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}
