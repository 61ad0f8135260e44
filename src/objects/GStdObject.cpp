#include "objects/GStdObject.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include "objects/GMessenger.h"
#include "core/GUtils.h"
#include "objects/GMsg.h"

StdIDT GStdObject::m_idIncrementor = GStdObject::kFirstDynamicID;
bool GStdObject::m_bGlobalBroadcastingEnabled = true;
std::vector<SStdIDPair> GStdObject::gvDuplicateIDs;

namespace
{
bool IsSingletonKind(EStdObjectType type) { return type > kNoObjectType && type < kFirstDynamicIDType; }

// Pops the delivery's entry off the running-broadcast stack however the listener returns.
class BroadcastEntryScope
{
public:
    BroadcastEntryScope(std::list<SBroadcasters>& stack, const SBroadcasters& entry) : m_stack(stack)
    {
        m_stack.push_back(entry);
    }
    ~BroadcastEntryScope() { m_stack.pop_back(); }

    BroadcastEntryScope(const BroadcastEntryScope&) = delete;
    BroadcastEntryScope& operator=(const BroadcastEntryScope&) = delete;

private:
    std::list<SBroadcasters>& m_stack;
};
}  // namespace

// ---- Identity and registry ----

// The registry and the broadcast stack are made on first use, so objects made during static
// initialisation elsewhere still find them.
std::map<StdIDT, GStdObject*>& GStdObject::IDRegistry()
{
    static std::map<StdIDT, GStdObject*> registry;
    return registry;
}

std::list<SBroadcasters>& GStdObject::RunningBroadcasts()
{
    static std::list<SBroadcasters> stack;
    return stack;
}

GStdObject::GStdObject(EStdObjectType type, GStdObject* parent)
{
    SetType(type);
    if (IsSingletonKind(type))
    {
        SetID(NextID(type));
    }
    else
    {
        // A counter value can be taken only if a reader failed to raise the counter past an ID
        // it read; pass over such values rather than record a remap nobody asked for.
        StdIDT id = NextID(type);
        while (GetStdObjectPtr(id) != nullptr)
            id = NextID(type);
        SetID(id);
    }
    SetParent(parent);
    SetBroadcastingEnabled(1);
    DisableBroadcasting();
    SetAcceptingBroadcasts(true);
    SetTagged(false);
    SetAboutToBeDeleted(false);
    GStdObject::SetVisible(true);
}

GStdObject::~GStdObject()
{
    DestroyAllChildren();
    Broadcast(GMsg::kObjectDeleted, &m_nID);
    // The entry goes whichever object it names: two singletons of one kind share the ID.
    IDRegistry().erase(m_nID);
}

StdIDT GStdObject::NextID(EStdObjectType type)
{
    if (IsSingletonKind(type))
        return static_cast<StdIDT>(type);
    // The counter cannot get near the top of its range (SetIDIncrementor refuses to push it
    // there), so it never wraps into the singleton IDs.
    if (m_idIncrementor < kFirstDynamicID)
        m_idIncrementor = kFirstDynamicID;
    return m_idIncrementor++;
}

void GStdObject::SetIDIncrementor(StdIDT id)
{
    if (id > kMaxStdObjectID + 1)
        return;
    if (id >= m_idIncrementor)
        m_idIncrementor = id;
}

bool GStdObject::IsAcceptableDynamicID(StdIDT id)
{
    return id >= static_cast<StdIDT>(kFirstDynamicIDType) && id <= kMaxStdObjectID;
}

void GStdObject::SetID(StdIDT id)
{
    GStdObject* holder = GetStdObjectPtr(id);
    IDRegistry().erase(m_nID);

    if (IsSingletonKind(m_nType))
    {
        // A singleton is found by its kind; an ID read for it from a document cannot move it.
        const StdIDT own = static_cast<StdIDT>(m_nType);
        if (id != own)
            PushDuplicateIDPair(SStdIDPair(id, own));
        id = own;
    }
    else if (!IsAcceptableDynamicID(id) || (holder != nullptr && holder != this))
    {
        StdIDT fresh = NextID(m_nType);
        while (GetStdObjectPtr(fresh) != nullptr)
            fresh = NextID(m_nType);
        PushDuplicateIDPair(SStdIDPair(id, fresh));
        id = fresh;
    }

    m_nID = id;
    IDRegistry()[m_nID] = this;
}

GStdObject* GStdObject::GetStdObjectPtr(StdIDT id)
{
    const auto& registry = IDRegistry();
    auto it = registry.find(id);
    return it == registry.end() ? nullptr : it->second;
}

EStdObjectType GStdObject::GetStdObjectType(StdIDT id)
{
    GStdObject* object = GetStdObjectPtr(id);
    return object ? object->GetType() : kNoObjectType;
}

void GStdObject::PushDuplicateIDPair(SStdIDPair pair) { gvDuplicateIDs.push_back(pair); }

std::vector<SStdIDPair> GStdObject::GetDuplicateIDPairs() { return gvDuplicateIDs; }

// ---- Tree ----

void GStdObject::DestroyAllChildren()
{
    while (!m_childList.empty())
    {
        GStdObject* child = m_childList.front();
        m_childList.pop_front();
        delete child;
    }
}

bool GStdObject::IsOwnChild(const GStdObject* child) const
{
    return std::find(m_childList.begin(), m_childList.end(), child) != m_childList.end();
}

bool GStdObject::UnlinkChild(GStdObject* child)
{
    auto it = std::find(m_childList.begin(), m_childList.end(), child);
    if (it == m_childList.end())
        return false;
    m_childList.erase(it);
    return true;
}

// ---- Broadcasting ----

void GStdObject::Broadcast(GMsg::EMessage message, void* data)
{
    if (!IsBroadcastingEnabled() || !m_bGlobalBroadcastingEnabled || GMessenger::GetApplicationObject() == nullptr)
        return;

    std::list<SBroadcasters>& stack = RunningBroadcasts();
    if (stack.size() > 100)
        GUtils::Trace(L"Broadcast depth reached 100!", __FILE__, "Broadcast", __LINE__);

    for (const SBroadcasters& running : stack)
    {
        if (running.senderID == m_nID && running.message == message && running.data == data)
        {
            std::wostringstream text;
            text.imbue(std::locale::classic());
            text << L"Circular broadcasting ID: " << m_nID << L" Message: " << static_cast<int>(message)
                 << L" Size: " << stack.size();
            GUtils::Trace(text.str(), __FILE__, "Broadcast", __LINE__);
            return;
        }
    }

    // From here on only the entry and the copy are used: a listener may change the list or even
    // destroy the sender, and the remaining listeners are still served.
    const SBroadcasters entry{m_nID, message, data};
    const StdIDList listeners = m_broadcastToList;
    for (StdIDT listenerID : listeners)
    {
        GStdObject* listener = GetStdObjectPtr(listenerID);
        if (listener == nullptr || !listener->IsAcceptingBroadcasts())
            continue;
        BroadcastEntryScope scope(stack, entry);
        listener->Message(message, data);
    }
}

std::list<SBroadcasters> GStdObject::GetRunningBroadcasts() { return RunningBroadcasts(); }

// ---- Default answers ----

bool GStdObject::BroadcastToDuplicateObjects(StdIDT) { return false; }

bool GStdObject::IsEnabledForMessage(GMsg::EMessage) { return false; }

bool GStdObject::CanAcceptDataType(EDataType, const SRealPoint&) { return false; }

bool GStdObject::AcceptDragData(EDataType, void*, const SRealPoint&) { return false; }

bool GStdObject::AcceptClipData(EDataType, void*) { return false; }

long GStdObject::GetNonPageRefIDs(void*) { return 0; }
