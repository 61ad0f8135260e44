#include "core/GPriorityMutex.h"

GPriorityMutex::GPriorityMutex(EThreadPriority priority, const cppstring& name)
    : m_nPriority(priority), m_pMutex(GQLBThread::OSCreateMutex(name))
{
}

GPriorityMutex::~GPriorityMutex() { GQLBThread::OSDestroyMutex(m_pMutex); }

bool GPriorityMutex::TryLockMutex(long ms, EThreadPriority* previous)
{
    if (!m_pMutex)
        return false;
    const EThreadPriority old = GQLBThread::OSGetCurrentThreadPriority();
    if (previous)
        *previous = old;
    const bool lifted = old < m_nPriority;
    if (lifted)
        GQLBThread::OSSetCurrentThreadPriority(m_nPriority);
    const bool held = GQLBThread::OSTryLockMutex(m_pMutex, ms);
    if (!held && lifted)
        GQLBThread::OSSetCurrentThreadPriority(old);
    return held;
}

bool GPriorityMutex::UnlockMutex(EThreadPriority previous)
{
    if (!m_pMutex)
        return false;
    const bool released = GQLBThread::OSUnlockMutex(m_pMutex);
    if (GQLBThread::OSGetCurrentThreadPriority() != previous)
        GQLBThread::OSSetCurrentThreadPriority(previous);
    return released;
}
