#pragma once

#include "core/GQLBThread.h"

// A worker for code that prefers a subclass: every pass of the loop calls ThreadEntry, until
// the worker is stopped.
class GSimpleThread : public GQLBThread
{
public:
    GSimpleThread();
    // Stops the worker first: the loop must not call ThreadEntry on a half-destroyed object. A
    // subclass whose ThreadEntry uses its own members calls Stop before they go.
    ~GSimpleThread() override;

    // The work of one pass.
    virtual void ThreadEntry();
    // Starts the worker at level 1.
    virtual void Start();
    virtual void Stop();
};

// The body of every GSimpleThread: ThreadEntry on the object, then 0, so the loop goes on.
long MainThreadFunction(void* object);
