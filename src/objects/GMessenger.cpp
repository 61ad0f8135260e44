#include "objects/GMessenger.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "core/GQLBMutex.h"
#include "core/GUtils.h"
#include "text/GHook.h"
#include "fileio/GFileRef.h"
#include "core/SStdIDPair.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"
#include "objects/GMsg.h"

std::atomic<bool> GMessenger::g_bDeliverMessages{true};

namespace
{
// Posters may wait this long before the wait is traced; the lock is only ever held for list
// operations, so a longer wait means something is wrong, not that posting should fail.
constexpr int kQueueLockTryMs = 2000;

// One message number has no enumerator: nothing posts it, but its owned data would be one plain
// record.
constexpr GMsg::EMessage kUnnamedPlainDataMessage = static_cast<GMsg::EMessage>(531);

// Releases the queue mutex when the scope ends.
class QueueLockScope
{
public:
    explicit QueueLockScope(bool held) : m_held(held) {}
    ~QueueLockScope()
    {
        if (m_held)
            GMessenger::QueueMutex().Unlock();
    }
    QueueLockScope(const QueueLockScope&) = delete;
    QueueLockScope& operator=(const QueueLockScope&) = delete;

private:
    bool m_held;
};
}  // namespace

// ---- Synchronous sending ----

GStdObject* GMessenger::GetApplicationObject() { return GHook<GMessenger::SApplicationObject>::Get().application; }

long GMessenger::AppMessage(GMsg::EMessage message, void* data)
{
    GStdObject* application = GetApplicationObject();
    return application ? application->Message(message, data) : -1;
}

long GMessenger::DispatchMessage(std::uint64_t id, GMsg::EMessage message, void* data)
{
    GStdObject* object = GStdObject::GetStdObjectPtr(id);
    return object ? object->Message(message, data) : 0;
}

// ---- Queue ----

GQLBMutex& GMessenger::QueueMutex()
{
    static GQLBMutex mutex(L"MessagingMutex");
    return mutex;
}

std::list<SMessage>& GMessenger::PendingMessages()
{
    static std::list<SMessage> queue;
    return queue;
}

bool GMessenger::LockQueue(const char* function)
{
    GQLBMutex& mutex = QueueMutex();
    if (mutex.TryLock(kQueueLockTryMs))
        return true;
    GUtils::Trace(L"Message queue busy for 2 s; waiting for it", __FILE__, function, __LINE__);
    return mutex.Lock();
}

long GMessenger::DispatchMessage(const std::vector<std::uint64_t>* ids, GMsg::EMessage message, void* data,
                                 bool sendToAll)
{
    if (ids == nullptr)
        return 0;
    long result = 0;
    for (std::uint64_t id : *ids)
    {
        result = DispatchMessage(id, message, data);
        if (!sendToAll && result == 1)
            break;
    }
    return result;
}

// ---- Posting ----

void GMessenger::PostAsyncMessage(SMessage record, const char* file, const char* function, int line)
{
    Post(std::move(record), false, file, function, line);
}

void GMessenger::PostAsyncMessage(std::uint64_t target, GMsg::EMessage message, const char* file,
                                  const char* function, int line)
{
    Post(SMessage(target, message), false, file, function, line);
}

void GMessenger::PostAsyncMessage(const std::vector<std::uint64_t>& targets, GMsg::EMessage message,
                                  const char* file, const char* function, int line)
{
    for (std::uint64_t target : targets)
        PostAsyncMessage(target, message, file, function, line);
}

void GMessenger::PostFrontAsyncMessage(SMessage record, const char* file, const char* function, int line)
{
    Post(std::move(record), true, file, function, line);
}

void GMessenger::PostFrontAsyncMessage(std::uint64_t target, GMsg::EMessage message, const char* file,
                                       const char* function, int line)
{
    Post(SMessage(target, message), true, file, function, line);
}

void GMessenger::Post(SMessage record, bool atFront, const char* file, const char* function, int line)
{
    if (record.file.empty())
    {
        record.file = file ? file : "";
        record.function = function ? function : "";
        record.line = line;
    }

    std::list<SMessage> freed;
    {
        const bool held = LockQueue(atFront ? "PostFrontAsyncMessage" : "PostAsyncMessage");
        QueueLockScope scope(held);
        if (!held)
        {
            // Only a broken mutex gets here; the message is lost, its data must not leak.
            GUtils::Trace(L"Message queue cannot be locked; message dropped", __FILE__, "PostAsyncMessage",
                          __LINE__);
            freed.push_back(std::move(record));
        }
        else if (atFront)
        {
            PendingMessages().push_front(std::move(record));
            QueueMayHoldDuplicates() = true;
        }
        else
        {
            std::list<SMessage>& queue = PendingMessages();
            queue.push_back(std::move(record));
            if (QueueMayHoldDuplicates())
            {
                RemoveAllDuplicateMessages(freed);
            }
            else
            {
                // Free of duplicates before: only the new record can repeat an earlier one, and
                // the first equal one is the one that stays.
                const auto last = std::prev(queue.end());
                const auto kept = std::find_if(queue.begin(), last, [&last](const SMessage& waiting) {
                    return AreMessageContentsEqual(waiting, *last);
                });
                if (kept != last)
                    ClearPendingMessagesByMatchingMessage(kept, freed);
            }
        }
    }
    FreeOwnedData(freed);
}

// ---- Duplicates and owned data ----

bool GMessenger::AreMessageContentsEqual(const SMessage& a, const SMessage& b)
{
    if (a.message == GMsg::kRunFunction || b.message == GMsg::kRunFunction)
        return false;
    if (a.message != b.message || a.targetID != b.targetID)
        return false;
    if (a.data == nullptr || b.data == nullptr || a.message == kUnnamedPlainDataMessage)
        return a.data == b.data;
    switch (a.message)
    {
    case GMsg::kDeleteObject:
    case GMsg::kHelperObjectClosed:
        return a.data == b.data;
    case GMsg::kShowMessageBox:
        return *static_cast<const cppstring*>(a.data) == *static_cast<const cppstring*>(b.data);
    case GMsg::kReplaceBroadcaster:
        return *static_cast<const SStdIDPair*>(a.data) == *static_cast<const SStdIDPair*>(b.data);
    default:
        return false;
    }
}

void GMessenger::ClearPendingMessagesByMatchingMessage(std::list<SMessage>::iterator kept,
                                                       std::list<SMessage>& freed)
{
    std::list<SMessage>& queue = PendingMessages();
    for (auto later = std::next(kept); later != queue.end();)
    {
        auto next = std::next(later);
        if (AreMessageContentsEqual(*kept, *later))
        {
            if (later->data == kept->data && later->ownsData)
            {
                // The very same data: the kept message becomes their one owner, nothing is freed.
                if (!kept->ownsData)
                {
                    kept->ownsData = true;
                    kept->deleter = later->deleter;
                }
                later->ownsData = false;
            }
            freed.splice(freed.end(), queue, later);
        }
        later = next;
    }
}

bool& GMessenger::QueueMayHoldDuplicates()
{
    static bool mayHoldDuplicates = false;
    return mayHoldDuplicates;
}

void GMessenger::RemoveAllDuplicateMessages(std::list<SMessage>& freed)
{
    // Each record is compared only with the ones behind it, so the first of a group keeps its
    // place.
    std::list<SMessage>& queue = PendingMessages();
    for (auto kept = queue.begin(); kept != queue.end(); ++kept)
        ClearPendingMessagesByMatchingMessage(kept, freed);
    QueueMayHoldDuplicates() = false;
}

void GMessenger::FreeOwnedData(std::list<SMessage>& records)
{
    for (SMessage& record : records)
        DeletePData(&record);
    records.clear();
}

void GMessenger::DeletePData(SMessage* record)
{
    if (record == nullptr || !record->ownsData || record->data == nullptr)
        return;
    void* data = record->data;
    record->data = nullptr;
    record->ownsData = false;
    if (record->deleter != nullptr)
    {
        record->deleter(data);
        return;
    }
    if (record->message == kUnnamedPlainDataMessage)
    {
        delete static_cast<std::uint64_t*>(data);
        return;
    }
    switch (record->message)
    {
    case GMsg::kDeleteObject:
    case GMsg::kHelperObjectClosed:
    case GMsg::kDestroySource:
        delete static_cast<std::uint64_t*>(data);
        break;
    case GMsg::kReplaceBroadcaster:
        delete static_cast<SStdIDPair*>(data);
        break;
    case GMsg::kDeleteObjects:
        delete static_cast<std::vector<std::uint64_t>*>(data);
        break;
    case GMsg::kShowMessageBox:
    case GMsg::kActivateUIObject:
        delete static_cast<cppstring*>(data);
        break;
    case GMsg::kOpenDocument:
    case GMsg::kOpenRemoteDocument:
        delete static_cast<GFileRef*>(data);
        break;
    default:
    {
        // Nothing says what the data is, so freeing them could only do harm: leaving them is
        // the lesser fault. Posters of such data give the record its deleter (WithOwnedData).
        std::wostringstream text;
        text << L"Owned data of posted message " << static_cast<int>(record->message)
             << L" have no deleter; left unfreed (posted by " << record->file.c_str() << L' '
             << record->function.c_str() << L' ' << record->line << L')';
        GUtils::Trace(text.str(), __FILE__, "DeletePData", __LINE__);
        break;
    }
    }
}

// ---- Delivery ----

std::vector<GMsg::EMessage>& GMessenger::LowPriorityMessages()
{
    static std::vector<GMsg::EMessage> table;
    return table;
}

void GMessenger::InitLowPriorityMessages()
{
    std::vector<GMsg::EMessage>& table = LowPriorityMessages();
    for (GMsg::EMessage number : {GMsg::kUpdateToolbar, GMsg::kUpdateSensorDisplays, GMsg::kSyncDataBrowser,
                                  GMsg::kAutoSetupLiveInterfaces, GMsg::kStartReplay,
                                  GMsg::kCreateDefaultPageObjects})
        table.push_back(number);
}

std::vector<GMsg::EMessage> GMessenger::GetLowPriorityMessages()
{
    const bool held = LockQueue("GetLowPriorityMessages");
    QueueLockScope scope(held);
    return held ? LowPriorityMessages() : std::vector<GMsg::EMessage>();
}

long GMessenger::DeliverPendingMessage(SMessage record)
{
    if (record.message == GMsg::kRunFunction && record.action)
    {
        record.action();
        return 0;
    }
    const long result = DispatchMessage(record.targetID, record.message, record.data);
    if (record.ownsData)
        DeletePData(&record);
    return result;
}

void GMessenger::DeliverAllPendingMessages()
{
    // A missed lock only leaves out the duplicate removal; the turns below then try again.
    std::size_t budget = 100;
    {
        std::list<SMessage> freed;
        if (QueueMutex().TryLock(kQueueLockTryMs))
        {
            QueueLockScope scope(true);
            RemoveAllDuplicateMessages(freed);
            budget = PendingMessages().size() + 100;
        }
        FreeOwnedData(freed);
    }

    bool goOn = true;
    while (goOn)
    {
        goOn = false;
        SMessage record;
        std::list<SMessage> freed;
        if (!QueueMutex().TryLock(kQueueLockTryMs))
        {
            GUtils::Trace(L"Error: Couldn't get lock while delivering messages", __FILE__,
                          "DeliverAllPendingMessages", __LINE__);
        }
        else
        {
            QueueLockScope scope(true);
            std::list<SMessage>& queue = PendingMessages();
            // A receiver may switch delivery off: the rest stays queued for a later pass.
            if (!queue.empty() && IsDeliveringMessages())
            {
                record = std::move(queue.front());
                queue.pop_front();
                // A run of repeats is delivered once; data that nobody owns need no care.
                while (!queue.empty() && queue.front().message == record.message &&
                       queue.front().targetID == record.targetID && !record.ownsData &&
                       !queue.front().ownsData && record.message != GMsg::kRunFunction)
                    queue.pop_front();

                std::vector<GMsg::EMessage>& lowPriority = LowPriorityMessages();
                if (lowPriority.empty())
                    InitLowPriorityMessages();
                const bool isLowPriority =
                    std::find(lowPriority.begin(), lowPriority.end(), record.message) != lowPriority.end();
                const bool superseded =
                    isLowPriority && std::any_of(queue.begin(), queue.end(), [&record](const SMessage& waiting) {
                        return waiting.message == record.message;
                    });
                if (superseded)
                    freed.push_back(std::move(record));
                else
                    goOn = true;
            }
        }
        FreeOwnedData(freed);

        if (goOn)
            DeliverPendingMessage(std::move(record));
        if (--budget == 0)
            goOn = false;
    }
}

// ---- Queue maintenance ----

void GMessenger::ClearPendingMessages()
{
    std::list<SMessage> dropped;
    {
        const bool held = LockQueue("ClearPendingMessages");
        QueueLockScope scope(held);
        std::list<SMessage>& queue = PendingMessages();
        while (held && !queue.empty() && IsDeliveringMessages())
            dropped.splice(dropped.end(), queue, queue.begin());
    }
    FreeOwnedData(dropped);
}

void GMessenger::ClearPendingMessagesByMatchingID(GMsg::EMessage message)
{
    std::list<SMessage> dropped;
    {
        const bool held = LockQueue("ClearPendingMessagesByMatchingID");
        QueueLockScope scope(held);
        std::list<SMessage>& queue = PendingMessages();
        for (auto it = queue.begin(); held && it != queue.end();)
        {
            auto next = std::next(it);
            if (it->message == message)
                dropped.splice(dropped.end(), queue, it);
            it = next;
        }
    }
    FreeOwnedData(dropped);
}

bool GMessenger::IsMessageInPostedQueue(GMsg::EMessage message)
{
    const bool held = LockQueue("IsMessageInPostedQueue");
    QueueLockScope scope(held);
    const std::list<SMessage>& queue = PendingMessages();
    return held && std::any_of(queue.begin(), queue.end(),
                               [message](const SMessage& waiting) { return waiting.message == message; });
}

void GMessenger::DeleteAllPendingMessages()
{
    std::list<SMessage> dropped;
    {
        const bool held = LockQueue("DeleteAllPendingMessages");
        QueueLockScope scope(held);
        if (held)
            dropped.swap(PendingMessages());
    }
    FreeOwnedData(dropped);
}

std::list<SMessage> GMessenger::GetPendingMessages()
{
    const bool held = LockQueue("GetPendingMessages");
    QueueLockScope scope(held);
    return held ? PendingMessages() : std::list<SMessage>();
}

void GMessenger::SetDeliveringMessages(bool deliver) { g_bDeliverMessages.store(deliver); }

bool GMessenger::IsDeliveringMessages() { return g_bDeliverMessages.load(); }

void GMessenger::TraceMissingHandler(GMsg::EMessage message, const wchar_t* receiver)
{
    static std::mutex tracedMutex;
    static std::set<int> traced;
    {
        std::lock_guard<std::mutex> lock(tracedMutex);
        if (!traced.insert(static_cast<int>(message)).second)
            return;
    }
    std::wostringstream text;
    text << L"message " << static_cast<int>(message) << L" reached " << receiver << L", which has no handler for it";
    GUtils::Trace(text.str(), nullptr, nullptr, -1);
}
