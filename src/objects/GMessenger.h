#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <list>

#include "objects/GMsg.h"
#include "objects/SMessage.h"

class GQLBMutex;

// Delivery of messages to objects: synchronous sends on the caller's thread, and the queue of
// posted messages that any thread fills and the main thread delivers.
class GMessenger
{
public:
    GMessenger() = delete;

    // ---- Synchronous sending (caller's thread, no lock) ----

    // Sends to the application brain and returns its answer; -1 when there is no application brain.
    static long AppMessage(GMsg::EMessage message, void* data);
    // Sends to the object registered under the ID; 0 when there is none.
    static long DispatchMessage(std::uint64_t id, GMsg::EMessage message, void* data);

    // ---- Posting (any thread) ----

    // Queues the record at the back, then drops later queued messages with equal contents. A
    // record whose file is empty is stamped with the poster's file, function and line. Owned data
    // pass to the queue. Never fatal: when the queue stays busy the poster waits for it.
    static void PostAsyncMessage(SMessage record, const char* file, const char* function, int line);
    static void PostAsyncMessage(std::uint64_t target, GMsg::EMessage message, const char* file,
                                 const char* function, int line);
    // The same at the front of the queue, without duplicate removal.
    static void PostFrontAsyncMessage(SMessage record, const char* file, const char* function, int line);
    static void PostFrontAsyncMessage(std::uint64_t target, GMsg::EMessage message, const char* file,
                                      const char* function, int line);

    // ---- Delivery and queue maintenance (main thread) ----

    // Delivers queued messages front first, with the queue unlocked during each delivery. Messages
    // posted meanwhile are delivered too, within a budget of the queue length at the start plus
    // 100, so that handlers that keep posting cannot hold the pass for ever. Does nothing while
    // delivery is switched off.
    static void DeliverAllPendingMessages();
    // Runs the action of a message 646 that has one (data neither passed nor freed); otherwise
    // dispatches to the target and then frees owned data. Returns the receiver's answer.
    static long DeliverPendingMessage(SMessage record);
    // Drops every queued message, freeing owned data; keeps the queue while delivery is off.
    static void ClearPendingMessages();
    // Drops every queued message, freeing owned data, whatever the switch says (at teardown).
    static void DeleteAllPendingMessages();
    // A copy of the queue, front first (diagnostics and tests).
    static std::list<SMessage> GetPendingMessages();

    // Whether two posted messages do the same thing: same number (not 646) and target, and data
    // both absent, or the same ID record (38, 259, 531), equal texts (60) or equal ID pairs (574).
    static bool AreMessageContentsEqual(const SMessage& a, const SMessage& b);
    // Frees the record's owned data as its message number says and clears the pointer.
    static void DeletePData(SMessage* record);

    // The switch that holds posted messages back; the last call wins.
    static void SetDeliveringMessages(bool deliver);
    static bool IsDeliveringMessages();
    static std::atomic<bool> g_bDeliverMessages;

    // The queue's recursive mutex, held only while the queue itself changes (never during a
    // delivery). Exposed so that tests can keep the queue busy.
    static GQLBMutex& QueueMutex();

private:
    static std::list<SMessage>& PendingMessages();
    static void Post(SMessage record, bool atFront, const char* file, const char* function, int line);
    // Takes the queue mutex: a 2 s try first, then, traced, an unbounded wait.
    static bool LockQueue(const char* function);
    // Under the lock: keeps the first of each group of equal messages; the others' owned data
    // are collected into freed, to be freed after the lock is released.
    static void RemoveAllDuplicateMessages(std::list<SMessage>& freed);
    static void FreeOwnedData(std::list<SMessage>& records);
};
