#pragma once

#include <vector>

#include "ApplicationStandIn.h"
#include "objects/GMsg.h"
#include "objects/GStdObject.h"
#include "core/SStdIDPair.h"

// A small object tree under a stand-in for the application brain, routed as the program routes it:
// the root hands tree-wide messages to its core objects (here a world), and containers pass what
// they do not handle on to their children.
namespace IDRemapTest
{
using ObjectTest::ApplicationStandIn;

// A data set or a page: handles the object messages and passes every message on to its children.
class Container : public GStdObject
{
public:
    Container(EStdObjectType type, GStdObject* parent) : GStdObject(type, parent) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        const long result = GStdObject::Message(message, data);
        return result != 0 ? result : MessageToAllChildren(message, data, false);
    }
};

// A column that stores the ID of a graph, rewrites it on GMsg::kObjectIDChanged and may serve the
// pasted copies of its listeners.
class RefColumn : public GStdObject
{
public:
    explicit RefColumn(GStdObject* parent) : GStdObject(kColumnType, parent) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kObjectIDChanged && data)
        {
            const auto* pair = static_cast<const SStdIDPair*>(data);
            if (m_graphID == pair->first)
                m_graphID = pair->second;
        }
        if (message == GMsg::kObjectIDsRemapped)
            ++m_remapNotices;
        if (message == GMsg::kOptionsChanged || message == GMsg::kObjectChanged)
            m_heard.push_back(message);
        return GStdObject::Message(message, data);
    }
    bool BroadcastToDuplicateObjects(StdIDT) override { return m_servesCopies; }

    StdIDT m_graphID = 0;
    bool m_servesCopies = false;
    int m_remapNotices = 0;
    std::vector<GMsg::EMessage> m_heard;
};

template <typename T, typename... Args>
T* AddChild(GStdObject* parent, Args... args)
{
    T* child = nullptr;
    if constexpr (sizeof...(Args) == 0)
        child = new T(parent);
    else
        child = new T(args..., parent);
    parent->GetChildPtrList().push_back(child);
    return child;
}
}  // namespace IDRemapTest
