#include "core/GSimpleThread.h"

#include "core/GUtils.h"

long MainThreadFunction(void* object)
{
    if (object)
        static_cast<GSimpleThread*>(object)->ThreadEntry();
    return 0;
}

GSimpleThread::GSimpleThread()
    : GQLBThread(&MainThreadFunction, nullptr, nullptr, nullptr, nullptr, static_cast<GSimpleThread*>(this),
                 nullptr, false)
{
}

GSimpleThread::~GSimpleThread() { OSStopThread(); }

void GSimpleThread::ThreadEntry()
{
    GSTD_TRACE(L"*** default ThreadEntry() called. Please override this method. Thanks.");
}

void GSimpleThread::Start() { OSStartThread(kThreadPriorityLow); }

void GSimpleThread::Stop() { OSStopThread(); }
