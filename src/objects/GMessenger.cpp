#include "objects/GMessenger.h"

#include <iterator>
#include <utility>
#include <vector>

#include "app/GApplicationBrain.h"
#include "core/GQLBMutex.h"
#include "core/GUtils.h"
#include "fileio/GFileRef.h"
#include "graph/SStdIDPair.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

std::atomic<bool> GMessenger::g_bDeliverMessages{true};

namespace
{
// Posters may wait this long before the wait is traced; the lock is only ever held for list
// operations, so a longer wait means something is wrong, not that posting should fail.
constexpr int kQueueLockTryMs = 2000;

// Message 531 has no name: nothing posts it, but its owned data would be one plain record.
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

long GMessenger::AppMessage(GMsg::EMessage message, void* data)
{
    GApplicationBrain* brain = GetAppBrain();
    return brain ? brain->Message(message, data) : -1;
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

void GMessenger::PostAsyncMessage(SMessage record, const char* file, const char* function, int line)
{
    Post(std::move(record), false, file, function, line);
}

void GMessenger::PostAsyncMessage(std::uint64_t target, GMsg::EMessage message, const char* file,
                                  const char* function, int line)
{
    Post(SMessage(target, message), false, file, function, line);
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
            // Only a broken mutex gets here; the message is lost, its data must not be.
            GUtils::Trace(L"Message queue cannot be locked; message dropped", __FILE__, "PostAsyncMessage",
                          __LINE__);
            freed.push_back(std::move(record));
        }
        else if (atFront)
        {
            PendingMessages().push_front(std::move(record));
        }
        else
        {
            PendingMessages().push_back(std::move(record));
            RemoveAllDuplicateMessages(freed);
        }
    }
    FreeOwnedData(freed);
}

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
    case GMsg::kDeleteChildObject:
    case GMsg::kHelperObjectClosed:
        return a.data == b.data;
    case GMsg::kShowMessageBox:
        return *static_cast<const cppstring*>(a.data) == *static_cast<const cppstring*>(b.data);
    case GMsg::kObjectIDChanged:
        return *static_cast<const SStdIDPair*>(a.data) == *static_cast<const SStdIDPair*>(b.data);
    default:
        return false;
    }
}

void GMessenger::RemoveAllDuplicateMessages(std::list<SMessage>& freed)
{
    std::list<SMessage>& queue = PendingMessages();
    for (auto kept = queue.begin(); kept != queue.end(); ++kept)
    {
        for (auto later = std::next(kept); later != queue.end();)
        {
            if (!AreMessageContentsEqual(*kept, *later))
            {
                ++later;
                continue;
            }
            if (later->data == kept->data)
            {
                // The same data: the kept message takes the ownership over, nothing is freed.
                kept->ownsData = kept->ownsData || later->ownsData;
                later->ownsData = false;
            }
            auto next = std::next(later);
            freed.splice(freed.end(), queue, later);
            later = next;
        }
    }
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
    if (record->message == kUnnamedPlainDataMessage)
    {
        delete static_cast<std::uint64_t*>(data);
        return;
    }
    switch (record->message)
    {
    case GMsg::kDeleteChildObject:
    case GMsg::kHelperObjectClosed:
    case GMsg::kDestroySource:
        delete static_cast<std::uint64_t*>(data);
        break;
    case GMsg::kObjectIDChanged:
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
        // Nothing says what the data is, so it cannot be freed safely.
        GUtils::AssertPreamble(false, __FILE__, "DeletePData", __LINE__, cppstring());
        break;
    }
}

// ---- Delivery ----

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
    if (!IsDeliveringMessages())
        return;

    std::size_t budget = 0;
    {
        if (!QueueMutex().TryLock(kQueueLockTryMs))
        {
            GUtils::Trace(L"Error: Couldn't get lock while delivering messages", __FILE__,
                          "DeliverAllPendingMessages", __LINE__);
            return;
        }
        QueueLockScope scope(true);
        budget = PendingMessages().size() + 100;
    }

    while (budget-- > 0)
    {
        SMessage record;
        {
            if (!QueueMutex().TryLock(kQueueLockTryMs))
            {
                GUtils::Trace(L"Error: Couldn't get lock while delivering messages", __FILE__,
                              "DeliverAllPendingMessages", __LINE__);
                return;
            }
            QueueLockScope scope(true);
            std::list<SMessage>& queue = PendingMessages();
            // A handler may switch delivery off: the rest stays queued for a later pass.
            if (queue.empty() || !IsDeliveringMessages())
                return;
            record = std::move(queue.front());
            queue.pop_front();
        }
        DeliverPendingMessage(std::move(record));
    }
}

void GMessenger::ClearPendingMessages()
{
    if (!IsDeliveringMessages())
        return;
    DeleteAllPendingMessages();
}

void GMessenger::DeleteAllPendingMessages()
{
    std::list<SMessage> dropped;
    {
        const bool held = LockQueue("ClearPendingMessages");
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
