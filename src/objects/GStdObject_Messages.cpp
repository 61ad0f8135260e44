#include <algorithm>
#include <vector>

#include "core/GAutoPool.h"
#include "core/GUtils.h"
#include "objects/GMessenger.h"
#include "objects/GStdObject.h"
#include "objects/SMessage.h"
#include "objects/GMsg.h"

// ---- Messages ----

long GStdObject::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kDeleteTaggedChildren:
        DeleteTaggedChildren();
        return 0;

    case GMsg::kSetTagged:
        if (data)
            SetTagged(*static_cast<bool*>(data));
        return 0;

    case GMsg::kSetWriteOn:
        if (GUtils::AssertPreamble(data != nullptr, __FILE__, "Message", __LINE__, cppstring()) && data)
            SetWriteOn(*static_cast<bool*>(data));
        return 0;

    case GMsg::kDeleteChildObject:
        if (!data)
            return -1;
        return DeleteObject(this, *static_cast<StdIDT*>(data)) ? 1 : 0;

    case GMsg::kDeleteSelf:
        DeleteSelf();
        return 0;

    case GMsg::kCollectUntaggedObjects:
        if (data && !IsTagged())
            static_cast<StdObjectPtrVector*>(data)->push_back(this);
        return 0;

    case GMsg::kCollectTaggedObjects:
        if (data && IsTagged())
            static_cast<StdObjectPtrVector*>(data)->push_back(this);
        return 0;

    case GMsg::kSetVisible:
        if (GUtils::AssertPreamble(data != nullptr, __FILE__, "Message", __LINE__, cppstring()) && data)
            SetVisible(*static_cast<bool*>(data));
        return 0;

    case GMsg::kRegisterListener:
        if (data)
            RegisterListener(*static_cast<StdIDT*>(data));
        return 0;

    case GMsg::kRemoveListener:
        if (data)
            RemoveListener(*static_cast<StdIDT*>(data));
        return 0;

    case GMsg::kRemoveNullListeners:
        RemoveNullListeners();
        return 0;

    case GMsg::kEnableBroadcasting:
        EnableBroadcasting();
        return 0;

    case GMsg::kDisableBroadcasting:
        DisableBroadcasting();
        return 0;

    case GMsg::kResetBroadcasting:
        SetBroadcastingEnabled(1);
        return 0;

    case GMsg::kDebugTrace:
        DebugTrace();
        return 0;

    case GMsg::kFinishTaggedObject:
        if (IsTagged())
        {
            SetBroadcastingEnabled(1);
            Broadcast(GMsg::kObjectChanged, this);
            SetTagged(false);
        }
        return 0;

    case GMsg::kObjectIDChanged:
        ReplaceBroadcaster(static_cast<const SStdIDPair*>(data));
        return 0;

    case GMsg::kObjectDuplicated:
    {
        // Extend this object's broadcasts to the new copy of a listener, when its class wants that.
        const auto* pair = static_cast<const SStdIDPair*>(data);
        if (pair && pair->first != 0 && BroadcastToDuplicateObjects(pair->first) && IsBroadcastingTo(pair->first) &&
            GetStdObjectPtr(pair->first) != nullptr)
            RegisterListener(pair->second);
        return 0;
    }

    default:
        return 0;
    }
}

long GStdObject::DispatchMessage(StdIDT, GMsg::EMessage message, void* data) { return Message(message, data); }

long GStdObject::MessageToAllChildren(GMsg::EMessage message, void* data, bool all)
{
    // A handler may add or remove children (a sibling deleted through its parent, say): walk a copy
    // and pass over whatever is no longer a child when its turn comes.
    const StdObjectPtrVector children(m_childList.begin(), m_childList.end());
    long result = 0;
    for (GStdObject* child : children)
    {
        GAutoPool pool;
        if (!GUtils::AssertPreamble(child != nullptr, __FILE__, "MessageToAllChildren", __LINE__, cppstring()) ||
            child == nullptr)
            continue;
        if (!IsOwnChild(child))
            continue;
        result = child->Message(message, data);
        if (!all && result != 0)
            return result;
    }
    return result;
}

long GStdObject::MessageToTaggedChildren(GMsg::EMessage message, void* data)
{
    if (IsTagged())
        Message(message, data);
    const StdObjectPtrVector children(m_childList.begin(), m_childList.end());
    for (GStdObject* child : children)
    {
        if (child != nullptr && IsOwnChild(child))
            child->MessageToTaggedChildren(message, data);
    }
    return 0;
}

long GStdObject::MessageToUnTaggedChildren(GMsg::EMessage message, void* data)
{
    if (!IsTagged())
        Message(message, data);
    const StdObjectPtrVector children(m_childList.begin(), m_childList.end());
    for (GStdObject* child : children)
    {
        if (child != nullptr && IsOwnChild(child))
            child->MessageToUnTaggedChildren(message, data);
    }
    return 0;
}

// ---- Listeners ----

void GStdObject::RegisterListener(StdIDT id)
{
    if (!IsBroadcastingTo(id))
        m_broadcastToList.push_back(id);
}

void GStdObject::RegisterListener(const StdIDVector& ids)
{
    for (StdIDT id : ids)
        RegisterListener(id);
}

void GStdObject::RemoveListener(StdIDT id) { m_broadcastToList.remove(id); }

void GStdObject::RemoveListener(const StdIDVector& ids)
{
    for (StdIDT id : ids)
        RemoveListener(id);
}

void GStdObject::RemoveNullListeners()
{
    m_broadcastToList.remove_if([](StdIDT id) { return GetStdObjectPtr(id) == nullptr; });
}

void GStdObject::ReplaceBroadcaster(const SStdIDPair* pair)
{
    if (pair == nullptr || pair->first == 0)
        return;
    std::replace(m_broadcastToList.begin(), m_broadcastToList.end(), pair->first, pair->second);
}

bool GStdObject::IsBroadcastingTo(StdIDT id) const
{
    return std::find(m_broadcastToList.begin(), m_broadcastToList.end(), id) != m_broadcastToList.end();
}

// ---- Deletion ----

void GStdObject::DeleteSelf()
{
    if (!GUtils::AssertPreamble(m_pParent != nullptr, __FILE__, "DeleteSelf", __LINE__, cppstring()) ||
        m_pParent == nullptr)
        return;
    SMessage record(m_pParent->GetID(), GMsg::kDeleteChildObject, new StdIDT(m_nID), true);
    GMessenger::PostAsyncMessage(record, __FILE__, "DeleteSelf", __LINE__);
}

bool GStdObject::DeleteObject(GStdObject* parent, StdIDT id)
{
    if (parent == nullptr)
        return false;
    const StdIDT parentID = parent->GetID();
    const StdObjectPtrVector children(parent->m_childList.begin(), parent->m_childList.end());
    for (GStdObject* child : children)
    {
        if (child == nullptr || !parent->IsOwnChild(child))
            continue;
        if (child->GetID() == id)
        {
            child->Message(GMsg::kWillBeDeleted, nullptr);
            // The handler of GMsg::kWillBeDeleted may have destroyed the parent, or taken the child away itself.
            if (GetStdObjectPtr(parentID) != nullptr && parent->UnlinkChild(child))
                delete child;
            return true;
        }
        if (DeleteObject(child, id))
            return true;
    }
    return false;
}

void GStdObject::DeleteTaggedChildren()
{
    const StdObjectPtrVector children(m_childList.begin(), m_childList.end());
    for (GStdObject* child : children)
    {
        if (!GUtils::AssertPreamble(child != nullptr, __FILE__, "DeleteTaggedChildren", __LINE__, cppstring()) ||
            child == nullptr)
            continue;
        if (!IsOwnChild(child))
            continue;
        child->DeleteTaggedChildren();
        if (!IsOwnChild(child) || !child->IsTagged())
            continue;
        child->Message(GMsg::kWillBeDeleted, nullptr);
        if (UnlinkChild(child))
            delete child;
    }
}

void GStdObject::SetChildPtrList(const StdObjectPtrList& children)
{
    // Silence the old children so that their destruction announces nothing.
    MessageToAllChildren(GMsg::kDisableBroadcasting, nullptr, false);
    if (&children == &m_childList)
    {
        DestroyAllChildren();
        return;
    }
    const StdObjectPtrList adopted = children;
    DestroyAllChildren();
    m_childList = adopted;
}
