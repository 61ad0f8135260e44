#pragma once

#include <cstdint>
#include <list>

#include "objects/GMsg.h"

// An object ID: the key of the process-wide object registry; 0 stands for no object.
using StdIDT = std::uint64_t;

// The kind of a GStdObject. Kinds below kFirstDynamicIDType are singletons whose ID is their kind.
enum EStdObjectType : int
{
    kNoObjectType = 0,
    kApplicationBrainType = 2,
    kDataWorldType = 6,
    kFirstDynamicIDType = 18,
    kDataSetType = 72,
    kFunctionModelType = 74,
    kColumnType = 75,
};

class GStdObject;
using StdObjectPtrList = std::list<GStdObject*>;

// The base of every object of the program's tree: a kind, a numeric ID registered process-wide,
// a parent and the ordered list of children it owns, and a message handler.
//
// The tree lives on the main thread; the registry is guarded anyway so that a lookup from another
// thread never sees a map in the middle of a change.
class GStdObject
{
public:
    GStdObject(EStdObjectType type, GStdObject* parent);
    virtual ~GStdObject();

    GStdObject(const GStdObject&) = delete;
    GStdObject& operator=(const GStdObject&) = delete;

    // The synchronous message handler; the base answers 0. Message 57 runs DebugTrace.
    virtual long Message(GMsg::EMessage message, void* data);
    // Writes a description of this object (not of its children) to the trace.
    virtual void DebugTrace();

    EStdObjectType GetType() const { return m_nType; }
    StdIDT GetID() const { return m_nID; }

    GStdObject* GetParent() const { return m_pParent; }
    // Changes the back pointer only; whoever moves an object maintains the child lists.
    void SetParent(GStdObject* parent) { m_pParent = parent; }
    StdIDT GetParentID() const { return m_pParent ? m_pParent->GetID() : 0; }

    // The object's own child list, not a copy: the owner appends what it creates.
    StdObjectPtrList& GetChildPtrList() { return m_childList; }
    const StdObjectPtrList& GetChildPtrList() const { return m_childList; }
    std::uint64_t GetNumChildren() const { return m_childList.size(); }
    // Deletes every child, first to last; each is out of the list while its destructor runs.
    void DestroyAllChildren();

    // Sends the message to the children in order; unless all is set, the first child that answers
    // non-zero ends the walk. The result is the last answer, 0 without children.
    long MessageToAllChildren(GMsg::EMessage message, void* data, bool all);

    // The ID a new object of the kind takes: its kind for singleton kinds, else the next counter value.
    static StdIDT NextID(EStdObjectType type);
    static GStdObject* GetStdObjectPtr(StdIDT id);
    static EStdObjectType GetStdObjectType(StdIDT id);

private:
    void Register();
    void Unregister();

    EStdObjectType m_nType;
    GStdObject* m_pParent;
    StdIDT m_nID = 0;
    StdObjectPtrList m_childList;
};
