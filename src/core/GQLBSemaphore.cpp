#include "core/GQLBSemaphore.h"

#include "core/GQLBThread.h"

GQLBSemaphore::GQLBSemaphore() : m_nSemaphore(GQLBThread::OSCreateSemaphore()) {}

GQLBSemaphore::~GQLBSemaphore()
{
    GQLBThread::OSDestroySemaphore(m_nSemaphore);
    m_nSemaphore = 0;
}

void GQLBSemaphore::Wait() { GQLBThread::OSSemWait(m_nSemaphore); }

void GQLBSemaphore::Post() { GQLBThread::OSSemPost(m_nSemaphore); }

bool GQLBSemaphore::TryWait() { return GQLBThread::OSSemTryWait(m_nSemaphore); }
