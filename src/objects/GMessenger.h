#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

#include "objects/GMsgFwd.h"
#include "objects/SMessage.h"

class GQLBMutex;
class GStdObject;

// Delivery of messages to objects: synchronous sends on the caller's thread, and the queue of
// posted messages that any thread fills and the main thread delivers.
class GMessenger
{
public:
    GMessenger() = delete;

    // ---- Synchronous sending (caller's thread, no lock) ----

    // Sends to the application brain and returns its answer; -1 when there is no application brain.
    static long AppMessage(GMsg::EMessage message, void* data);
    // The application brain, as the object model knows it: the brain registers itself while it
    // lives, as GHook<GMessenger::SApplicationObject> (null when none).
    struct SApplicationObject
    {
        GStdObject* application = nullptr;
    };
    static GStdObject* GetApplicationObject();
    // Sends to the object registered under the ID; 0 when there is none.
    static long DispatchMessage(std::uint64_t id, GMsg::EMessage message, void* data);
    // Sends to each ID in order; unless sendToAll is set, stops after the first receiver that
    // answers 1. Returns the last answer; 0 for a null or empty vector.
    static long DispatchMessage(const std::vector<std::uint64_t>* ids, GMsg::EMessage message, void* data,
                                bool sendToAll);

    // ---- Posting (any thread) ----

    // Queues the record at the back, then drops later queued messages with equal contents (the
    // new record itself when it repeats one that waits). A
    // record whose file is empty is stamped with the poster's file, function and line. Owned data
    // pass to the queue. Never fatal: when the queue stays busy the poster waits for it.
    static void PostAsyncMessage(SMessage record, const char* file, const char* function, int line);
    static void PostAsyncMessage(std::uint64_t target, GMsg::EMessage message, const char* file,
                                 const char* function, int line);
    // One message without data to each ID, in order.
    static void PostAsyncMessage(const std::vector<std::uint64_t>& targets, GMsg::EMessage message,
                                 const char* file, const char* function, int line);
    // The same at the front of the queue, without duplicate removal.
    static void PostFrontAsyncMessage(SMessage record, const char* file, const char* function, int line);
    static void PostFrontAsyncMessage(std::uint64_t target, GMsg::EMessage message, const char* file,
                                      const char* function, int line);

    // ---- Delivery and queue maintenance (main thread) ----

    // One delivery pass: drops duplicates, then delivers front first with the queue unlocked
    // during each delivery, so that receivers may post or drain themselves. Adjacent repeats
    // (same number and target, no owned data) are delivered once. A low-priority message for
    // which a later one of its number waits is dropped, and that ends the pass. The pass also
    // ends when the queue is empty, delivery is switched off or the queue stays busy, and after
    // the queue length at its start plus 100 turns, so that receivers that keep posting cannot
    // hold it for ever.
    static void DeliverAllPendingMessages();
    // Runs the action of a GMsg::kRunFunction that has one (data neither passed nor freed); otherwise
    // dispatches to the target and then frees owned data. Returns the receiver's answer.
    static long DeliverPendingMessage(SMessage record);
    // Drops queued messages front first, freeing owned data, while delivery is switched on.
    static void ClearPendingMessages();
    // Drops every queued message with the number, whatever its target, freeing owned data.
    static void ClearPendingMessagesByMatchingID(GMsg::EMessage message);
    // Whether a message with the number waits in the queue.
    static bool IsMessageInPostedQueue(GMsg::EMessage message);
    // Drops every queued message, freeing owned data, whatever the switch says (at teardown).
    static void DeleteAllPendingMessages();
    // A copy of the queue, front first (diagnostics and tests).
    static std::list<SMessage> GetPendingMessages();

    // ---- Messages that reach no handler ----

    // Traces that the receiver (a short description: "the page") has no handler for the message,
    // the first time each number arrives in this process; later arrivals pass silently. Any thread.
    static void TraceMissingHandler(GMsg::EMessage message, const wchar_t* receiver);

    // Whether two posted messages do the same thing: same number (not GMsg::kRunFunction) and
    // target, and data both absent, or the same ID record (GMsg::kDeleteChildObject,
    // GMsg::kHelperObjectClosed, the unnamed plain-record message), equal texts
    // (GMsg::kShowMessageBox) or equal ID pairs (GMsg::kObjectIDChanged).
    static bool AreMessageContentsEqual(const SMessage& a, const SMessage& b);
    // Frees the record's owned data, with the record's deleter or as its message number says,
    // and clears the pointer. Owned data that nothing says how to free are traced and left.
    static void DeletePData(SMessage* record);

    // The messages that a later one of the same number supersedes in a delivery pass:
    // GMsg::kUpdateToolbar, GMsg::kUpdateSensorDisplays, GMsg::kSyncDataBrowser,
    // GMsg::kAutoSetupLiveInterfaces, GMsg::kStartReplay and GMsg::kCreateDefaultPageObjects.
    // Filled on the first delivery pass.
    static void InitLowPriorityMessages();
    static std::vector<GMsg::EMessage> GetLowPriorityMessages();

    // The switch that holds posted messages back; the last call wins.
    static void SetDeliveringMessages(bool deliver);
    static bool IsDeliveringMessages();
    static std::atomic<bool> g_bDeliverMessages;

    // The queue's recursive mutex, held only while the queue itself changes (never during a
    // delivery). Exposed so that tests can keep the queue busy.
    static GQLBMutex& QueueMutex();

private:
    static std::list<SMessage>& PendingMessages();
    static std::vector<GMsg::EMessage>& LowPriorityMessages();
    static void Post(SMessage record, bool atFront, const char* file, const char* function, int line);
    // Takes the queue mutex: a 2 s try first, then, traced, an unbounded wait.
    static bool LockQueue(const char* function);
    // Under the lock: keeps the first of each group of equal messages. Removed records go to
    // freed, whose owned data the caller frees after releasing the lock.
    static void RemoveAllDuplicateMessages(std::list<SMessage>& freed);
    // Under the lock: moves every record behind kept whose contents equal it to freed.
    static void ClearPendingMessagesByMatchingMessage(std::list<SMessage>::iterator kept,
                                                      std::list<SMessage>& freed);
    // Under the lock: whether a front post may have left equal messages queued. Otherwise the queue
    // holds no duplicates, and a post at the back need only be compared with what waits.
    static bool& QueueMayHoldDuplicates();
    static void FreeOwnedData(std::list<SMessage>& records);
};
