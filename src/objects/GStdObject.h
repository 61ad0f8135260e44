#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "fileio/GFileIOObject.h"
#include "core/SStdIDPair.h"
#include "objects/EStdObjectType.h"
#include "objects/GMsgFwd.h"
#include "text/cppstring.h"

struct SRealPoint;

// The kind of dragged or pasted data; its values belong to the drag-and-drop code.
enum EDataType : int;

// An object ID: the key of the process-wide object registry; 0 stands for no object.
using StdIDT = std::uint64_t;

class GStdObject;
using StdObjectPtrList = std::list<GStdObject*>;
using StdObjectPtrVector = std::vector<GStdObject*>;
using StdIDList = std::list<StdIDT>;
using StdIDVector = std::vector<StdIDT>;

// One delivery in progress of a broadcast: who sends which message with which data.
struct SBroadcasters
{
    StdIDT senderID = 0;
    GMsg::EMessage message{};  // GMsg::kNoMessage
    void* data = nullptr;
};

// The base of every object of the program's tree: a kind, a numeric ID registered process-wide,
// a parent and the ordered list of children it owns, listeners it broadcasts to, and a message
// handler.
//
// Objects, the registry, the ID counter and broadcasting belong to the main thread; other threads
// reach objects only through posted messages (GMessenger).
class GStdObject : public GFileIOObject
{
public:
    // ---- Identity and registry ----

    // Fresh IDs start here; 18 to 99 are never handed out (they only come from documents).
    static constexpr StdIDT kFirstDynamicID = 100;
    // The largest ID an object takes from outside (a document, a paste). Anything above, like a
    // negative number read as unsigned, is refused, so the counter can never be pushed to wrap.
    static constexpr StdIDT kMaxStdObjectID = (StdIDT(1) << 62) - 1;

    GStdObject(EStdObjectType type, GStdObject* parent);
    ~GStdObject() override;

    GStdObject(const GStdObject&) = delete;
    GStdObject& operator=(const GStdObject&) = delete;

    EStdObjectType GetType() const { return m_nType; }
    // Changes the kind only; the ID stays.
    void SetType(EStdObjectType type) { m_nType = type; }
    StdIDT GetID() const { return m_nID; }

    // Takes the ID and registers the object under it. An object of a dynamic kind that asks for
    // an ID another object holds, or an ID outside the dynamic range (0, a singleton's ID, a huge
    // or negative number), takes a fresh ID instead and records the pair (asked, taken). A
    // singleton keeps its kind as its ID.
    void SetID(StdIDT id);

    // The ID a new object of the kind takes: its kind for singleton kinds, else the next counter
    // value.
    static StdIDT NextID(EStdObjectType type);
    // Raises the counter to id (never lowers it); values beyond kMaxStdObjectID + 1 are ignored.
    static void SetIDIncrementor(StdIDT id);
    static GStdObject* GetStdObjectPtr(StdIDT id);
    // The kind of the object registered under the ID; 0 when there is none.
    static EStdObjectType GetStdObjectType(StdIDT id);

    // The remaps made by SetID, in the order made: (requested ID, ID taken).
    static void PushDuplicateIDPair(SStdIDPair pair);
    static std::vector<SStdIDPair> GetDuplicateIDPairs();

    // ---- Tree ----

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
    // Destroys the present children, then owns the objects of the list (their parent pointers
    // are left as they are). The list must not hold any of the present children.
    void SetChildPtrList(const StdObjectPtrList& children);

    // ---- Marks and flags ----

    virtual bool IsVisible() const { return m_bVisible; }
    virtual void SetVisible(bool visible) { m_bVisible = visible; }
    bool IsTagged() const { return m_bTagged; }
    void SetTagged(bool tagged) { m_bTagged = tagged; }
    bool IsAboutToBeDeleted() const { return m_bAboutToBeDeleted; }
    void SetAboutToBeDeleted(bool aboutToBeDeleted) { m_bAboutToBeDeleted = aboutToBeDeleted; }

    // Stores value into *member and answers whether it changed; option setters broadcast only then.
    template <typename T>
    static bool SetMember(const T& value, T* member)
    {
        const T old = *member;
        *member = value;
        return old != value;
    }

    // ---- Broadcasting ----

    // Sends the message to every listener that exists and accepts broadcasts, in registration
    // order, while the counter is exactly 1, global broadcasting is on and the application brain
    // exists. A broadcast that repeats one still being delivered (same sender, message and data)
    // is refused.
    void Broadcast(GMsg::EMessage message, void* data);
    void EnableBroadcasting() { ++m_nBroadcastingEnabled; }
    void DisableBroadcasting() { --m_nBroadcastingEnabled; }
    void SetBroadcastingEnabled(int counter) { m_nBroadcastingEnabled = counter; }
    int GetBroadcastingEnabled() const { return m_nBroadcastingEnabled; }
    bool IsBroadcastingEnabled() const { return m_nBroadcastingEnabled == 1; }
    void SetAcceptingBroadcasts(bool accepting) { m_bAcceptingBroadcasts = accepting; }
    bool IsAcceptingBroadcasts() const { return m_bAcceptingBroadcasts; }
    static void SetGlobalBroadcastingEnabled(bool enabled) { m_bGlobalBroadcastingEnabled = enabled; }
    static bool IsGlobalBroadcastingEnabled() { return m_bGlobalBroadcastingEnabled; }
    // The running-broadcast stack, oldest first (diagnostics and tests).
    static std::list<SBroadcasters> GetRunningBroadcasts();

    // ---- Listeners ----

    // Appends the ID unless it is already a listener.
    void RegisterListener(StdIDT id);
    void RegisterListener(const StdIDVector& ids);
    // Removes every occurrence of the ID.
    void RemoveListener(StdIDT id);
    void RemoveListener(const StdIDVector& ids);
    // Drops listener IDs under which no object is registered.
    void RemoveNullListeners();
    // Every occurrence of the pair's old ID becomes its new ID; nothing for a null pair or old ID 0.
    void ReplaceBroadcaster(const SStdIDPair* pair);
    bool IsBroadcastingTo(StdIDT id) const;
    StdIDList GetBroadcastingToList() const { return m_broadcastToList; }
    // Replaces the listener list by a copy of the given one (the object's own list changes nothing).
    void SetBroadcastingToList(const StdIDList& listeners);
    // Whether this object also broadcasts to the pasted copy of a listener; asked by GMsg::kObjectDuplicated.
    virtual bool BroadcastToDuplicateObjects(StdIDT oldID);

    // ---- Messages ----

    // The synchronous message handler. A derived class handles its own numbers and passes the
    // rest here; the base handles the generic object messages and answers 0 (GMsg::kDeleteChildObject:
    // 1, 0 or -1).
    virtual long Message(GMsg::EMessage message, void* data);
    // A message for an object with that ID within this object's responsibility; the base
    // handles it itself.
    virtual long DispatchMessage(StdIDT id, GMsg::EMessage message, void* data);
    // Sends the message to the children in order; unless all is set, the first child that answers
    // non-zero ends the walk. The result is the last answer, 0 without children. The walk works
    // on a copy of the child list: a child removed by an earlier handler is passed over, one
    // added is not visited.
    long MessageToAllChildren(GMsg::EMessage message, void* data, bool all);
    // The object itself when tagged (untagged), then each child's subtree the same way; 0.
    virtual long MessageToTaggedChildren(GMsg::EMessage message, void* data);
    virtual long MessageToUnTaggedChildren(GMsg::EMessage message, void* data);
    // Whether the object offers the command that the message stands for.
    virtual bool IsEnabledForMessage(GMsg::EMessage message);

    // ---- Deletion ----

    // Asks the parent, through a posted GMsg::kDeleteChildObject, to delete this object later. For objects that
    // must go away from inside their own handlers; the object must have a parent.
    void DeleteSelf();
    // Deletes the first object with the ID below parent (depth first) after sending it
    // GMsg::kWillBeDeleted; answers whether one was found.
    static bool DeleteObject(GStdObject* parent, StdIDT id);
    // Deletes every tagged object below this one, depth first; never this object itself.
    void DeleteTaggedChildren();

    // ---- Drag and drop, platform set-up, page references ----

    virtual bool IsDraggable() { return false; }
    virtual bool CanAcceptDataType(EDataType type, const SRealPoint& where);
    virtual bool AcceptDragData(EDataType type, void* data, const SRealPoint& where);
    virtual bool AcceptClipData(EDataType type, void* data);
    virtual bool IsOSInitialized() { return false; }
    virtual bool OSInitialize() { return true; }
    virtual bool IsDependentOnNonPageObjs() { return false; }
    virtual long GetNonPageRefIDs(void* out);

    virtual std::string GetClassnameString() const { return "GStdObject"; }

    // ---- Object kinds, names and debug trace ----

    // The localised name of a kind; empty (and traced) for a kind without a name.
    static cppstring GetStdTypeName(EStdObjectType type);
    // The kind whose localised name is exactly the text; 0 (and traced) when none is. Names are
    // looked up afresh on every call, so a change of language is seen at once.
    static EStdObjectType GetStdType(const cppstring& name);

    // Writes a description of this object (not of its children) to the trace.
    virtual void DebugTrace();

    // ---- Tree queries ----
    // Every query walks the tree afresh and returns a new container; the pointers in it do not
    // own. "Children" are the direct children, the "subtree" is every object below (never the
    // object itself), in depth-first order with each parent before its descendants. In the child
    // queries the kind 0 matches every object; a kind set is tested entry by entry, so an object
    // appears once for each entry it matches.

    StdObjectPtrList GetListOfChildPtrsByType(EStdObjectType type) const;
    // The number of direct children of the kind (grandchildren are not counted).
    std::uint64_t GetNumberOfChildrenByType(EStdObjectType type) const;
    // Grouped by entry: the matches of the first kind, then those of the second ...
    StdObjectPtrList GetListOfChildPtrsByTypeVector(const std::vector<EStdObjectType>& types) const;
    StdObjectPtrList GetDeepListOfChildPtrsByType(EStdObjectType type) const;
    // Grouped by entry, each group in depth-first order.
    StdObjectPtrList GetDeepListOfChildPtrsByTypeVector(const std::vector<EStdObjectType>& types) const;
    StdObjectPtrVector GetVectorOfChildPtrsByType(EStdObjectType type) const;
    // In child order; a child matching several entries is listed once per entry, consecutively.
    StdObjectPtrVector GetVectorOfChildPtrsByTypeVector(const std::vector<EStdObjectType>& types) const;
    // Two levels only: each child when it matches, then its own matching children.
    StdObjectPtrVector GetDeepVectorOfChildPtrsByType(EStdObjectType type) const;
    // Two levels, for each child and each entry in turn: the child, then its children.
    StdObjectPtrVector GetDeepVectorOfChildPtrsByTypeVector(const std::vector<EStdObjectType>& types) const;
    StdIDVector GetChildIDVectorByType(EStdObjectType type) const;
    StdIDVector GetDeepChildIDVectorByType(EStdObjectType type) const;
    StdIDVector GetChildIDVector() const;
    StdIDVector GetDeepChildIDVector() const;

    // The first child (of the subtree, in depth-first order) with the ID; null when none has it.
    GStdObject* GetChildPtrByID(StdIDT id) const;
    GStdObject* GetDeepChildPtrByID(StdIDT id) const;
    bool IsDeepChild(StdIDT id) const;
    // The position of the first child with the ID, from 0; -1 when no child has it.
    long GetChildIndex(StdIDT id) const;
    // Null when the position is not below the number of children.
    GStdObject* GetChildPtrByIndex(std::uint64_t index) const;

    // Unlinks the first child with the ID from the child list; the caller takes it over (it is not
    // destroyed, keeps its parent pointer and hears nothing). Grandchildren are not searched.
    void RemoveChild(StdIDT id);
    // Puts the children in the order of the IDs, which must name every child exactly once.
    void ReorderChildList(const StdIDVector& ids);
    // The object registered under each ID, null where there is none; as many entries as IDs.
    static StdObjectPtrList GetStdObjectList(const StdIDVector& ids);

    // Listener queries: listener IDs whose registered object has the kind, in list order. IDs of
    // objects that are gone are passed over; the kind 0 matches nothing.
    StdIDT GetFirstBroadcastIDOfType(EStdObjectType type) const;
    StdIDList GetBroadcastIDListOfType(EStdObjectType type) const;
    // For each listener in order, its ID once for every entry equal to its kind.
    StdIDList GetBroadcastIDListOfTypes(const std::vector<EStdObjectType>& types) const;
    StdIDVector GetBroadcastIDVectorOfType(EStdObjectType type) const;
    StdIDVector GetBroadcastIDVectorOfTypes(const std::vector<EStdObjectType>& types) const;
    // The whole broadcast-to list, unfiltered (IDs of objects that are gone included).
    StdIDVector GetBroadcastingToVector() const;
    // The largest ID of the kind among this object and its subtree, other than ignoreID; 0 when
    // there is none. Fresh IDs only grow, so this is the object of the kind made last.
    StdIDT GetMostRecentIDByType(StdIDT ignoreID, EStdObjectType type) const;

    // ---- Persistence and ID remapping ----
    // Objects read from stored text (open, import, paste, undo) keep the IDs stored there unless
    // another object holds one already; then SetID gives a fresh ID and records the pair (old,
    // new). Reads that may bring such clashes are bracketed by StartDuplicateIDTracking and
    // EndDuplicateIDTracking: Start tags every object in the tree, so the objects made in between
    // are the untagged ones; End sends every recorded pair through the tree (GMsg::kObjectIDChanged
    // to the new objects, which rewrite the IDs they store; GMsg::kObjectDuplicated to the old
    // ones, which may extend their broadcasts to the new copies of their listeners), untags
    // everything and lets objects re-link (GMsg::kObjectIDsRemapped), drop listeners that are
    // gone (GMsg::kRemoveNullListeners) and refresh (GMsg::kValidateObjectIDs).

    // Writes the common tags that begin an object's block: ID, BroadcastTo (listeners that still
    // exist, ascending, each once) and Visible.
    void WriteToXMBLStream(std::wostream* stream) override;
    // Reads the common tags (broadcasting held back meanwhile) and, at the block's end tag,
    // broadcasts GMsg::kObjectChanged. Any other tag is left to the caller (false).
    bool ProcessTag(GFileIO* io, ETagType tag) override;

    // Empties the pair table and tags every object of the tree.
    static void StartDuplicateIDTracking();
    // The new ID recorded for an old one (the last pair wins), or the ID itself. 0 stays 0: it
    // stands for no object, whatever a damaged document claimed.
    static StdIDT ChangeOldIDToNew(StdIDT id);
    // Sends the recorded pairs through the tree, then untags it; empties the table in any case.
    static void EndDuplicateIDTracking();

    // Adopts object into the child list: at the end when childID is 0, else right before (or
    // after) the direct child with that ID; nothing when no direct child has it, or when the
    // object is below this one already. Sets no parent, registers nothing, sends nothing.
    void InsertObject(GStdObject* object, StdIDT childID, bool after);

    // Bracket a set of option changes so that listeners hear one GMsg::kOptionsChanged at the
    // end.
    void BeginSettingOptions();
    void EndSettingOptions();

private:
    static std::map<StdIDT, GStdObject*>& IDRegistry();
    static std::list<SBroadcasters>& RunningBroadcasts();
    // The ID an object of a dynamic kind may take from outside.
    static bool IsAcceptableDynamicID(StdIDT id);
    bool IsOwnChild(const GStdObject* child) const;
    // Removes the child's entry from the child list; false when it is not there (any more).
    bool UnlinkChild(GStdObject* child);

    EStdObjectType m_nType = kNoObjectType;
    GStdObject* m_pParent = nullptr;
    StdIDT m_nID = 0;
    bool m_bVisible = true;
    StdObjectPtrList m_childList;
    bool m_bTagged = false;
    bool m_bAboutToBeDeleted = false;
    bool m_bAcceptingBroadcasts = true;
    int m_nBroadcastingEnabled = 0;
    StdIDList m_broadcastToList;

    static StdIDT m_idIncrementor;
    static bool m_bGlobalBroadcastingEnabled;
    static std::vector<SStdIDPair> gvDuplicateIDs;
};
