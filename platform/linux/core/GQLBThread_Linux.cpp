#include "core/GQLBThread.h"

#include <atomic>
#include <new>
#include <pthread.h>
#include <unistd.h>

#include "core/GUtils.h"

namespace
{
void PauseOneMillisecond() { ::usleep(1000); }

std::atomic<GQLBThread::RetryPause> s_retryPause{&PauseOneMillisecond};
}  // namespace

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
        s_retryPause.load()();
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

GQLBThread::RetryPause GQLBThread::OSSetMutexRetryPause(RetryPause pause)
{
    return s_retryPause.exchange(pause ? pause : &PauseOneMillisecond);
}
