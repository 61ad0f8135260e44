#pragma once

#include <functional>
#include <list>

#include "core/GQLBLockedObject.h"

// Hands work from any thread to the main thread. Actions are queued under a lock and run on
// the main loop later, in the order queued, each exactly once, with no lock held; the loop runs
// them also while a modal dialog is up.
class QLBAsyncQueue
{
public:
    using Action = std::function<void()>;
    using ActionList = std::list<Action>;

    // The process-wide queue, made on first use (safely from any thread) and never destroyed.
    static QLBAsyncQueue* SharedQueue();

    QLBAsyncQueue() = default;
    ~QLBAsyncQueue() = default;

    QLBAsyncQueue(const QLBAsyncQueue&) = delete;
    QLBAsyncQueue& operator=(const QLBAsyncQueue&) = delete;

    // On the main thread with runNowIfMainThread, runs action at once; otherwise queues a copy
    // and has the main loop drain the queue once the caller has returned to it.
    void QueueMainThreadAction(Action action, bool runNowIfMainThread);
    // Places one drain on the main loop.
    void TriggerOnMainThread();
    // Drains now on the main thread; nothing on other threads.
    void PerformActions();
    // The drain (main thread): takes every queued action out under the lock, then runs them one
    // by one. An action that throws is traced and the rest still run; actions queued meanwhile
    // wait for a later drain. When the lock cannot be had the drain is placed again, so queued
    // actions never wait for the next producer.
    void InternalPerformActions();

    // The queued actions under their lock (tests hold the lock to make a drain miss it).
    GQLBLockedObject<ActionList>& GetLockedActions() { return m_Actions; }

private:
    GQLBLockedObject<ActionList> m_Actions;
};
