#pragma once

#include <iosfwd>

#include <vector>

#include "core/GRealRect.h"
#include "objects/GStdObject.h"
#include "page/GXPageElement.h"

class GUIArrowhead;
class GUIGraph2D;

// The base of every page object: a page element that the page holds among its children. So far
// whether the program made it for the user, its subordinates and its axis links.
class GUIObject : public GStdObject, public GXPageElement
{
public:
    GUIObject(EStdObjectType type, GStdObject* parent) : GStdObject(type, parent), GXPageElement(parent) {}
    ~GUIObject() override = default;

    std::string GetClassnameString() const override { return "GUIObject"; }

    // Whether the class reads its own block from a document. A page reading a document keeps the
    // block of a kind that does not, unchanged, so that saving loses nothing of it.
    virtual bool ReadsItsBlock() const { return false; }

    // Objects the program set up for the user, rather than the user's own.
    bool IsAutoCreated() const { return m_bAutoCreated; }
    void SetAutoCreated(bool autoCreated) { m_bAutoCreated = autoCreated; }

    // Sent to a new object before its page takes it (GMsg::kPageObjectCreated); answers -1 when
    // the object refuses to be made.
    long Message(GMsg::EMessage message, void* data) override;

    // The common tags, then whether the program made the object.
    void WriteToXMBLStream(std::wostream* stream) override;

    // ---- What the page element asks of its page object ----
    // Whether the user may resize the object from its handles.
    virtual bool IsResizable() { return true; }
    // A locked object is neither moved nor resized by the user.
    virtual bool IsLocked() { return false; }
    virtual bool IsSelected() { return false; }
    // With the aspect lock, margins left out of the aspect ratio: the edges are read as the top,
    // left, bottom and right margins.
    virtual GRealRect IgnoreInConstraint() { return GRealRect(); }
    // Whether the aspect lock is on without the Control key.
    virtual bool ConstraintAspectByDefault() { return false; }
    // A subordinate that follows its owner's moves at its offset.
    virtual bool IsMoveSubordinateWithParent() { return false; }

    // ---- Subordinate page objects, axis links, text annotations and arrowheads ----
    // A subordinate belongs to another page object of its page, its owner: its subordinate-to ID
    // names the owner and the owner broadcasts to it. One that names its owner but is no longer
    // heard (retired, or read back before its owner re-attached it) is detached. Subordinates lie
    // after their owner in the page's order, and are moved, copied and deleted with it.
    StdIDT GetSubordinateToID() const { return m_subordinateToID; }
    void SetSubordinateToID(StdIDT id) { m_subordinateToID = id; }
    bool IsSubordinate() const { return m_subordinateToID != 0; }
    // The owner, or null when the ID is 0, names nothing or names no page object.
    virtual GUIObject* GetSubordinateToPtr();
    // The attached direct subordinates of the kind (0: every kind), in page order; read afresh.
    StdObjectPtrVector GetSubordinateObjects(EStdObjectType type = kNoObjectType);
    StdIDVector GetSubordinateObjectIDs(EStdObjectType type = kNoObjectType);
    // Inserts the subordinates at every depth in front of what out holds: each level's direct
    // subordinates in page order, deeper levels ending up further in front.
    void GetDeepSubordinateObjects(StdObjectPtrVector* out);
    // The same objects as page objects, from an empty vector.
    std::vector<GUIObject*> GetDeepSubordinateObjects();
    // Replaces out by the IDs of GetDeepSubordinateObjects, in its order.
    void GetDeepSubordinateIDs(StdIDVector* out);
    // The direct subordinates of any kind that this object no longer broadcasts to.
    StdObjectPtrVector GetDetachedSubordinateObjects();
    // Makes sub an attached subordinate, placed after the last direct subordinate (or after this
    // object) unless it is on the page already. Bounds and offset are the caller's.
    void AddSubordinateObject(GUIObject* sub);
    // Detaches the subordinate and tags it for deletion with the page's tagged objects.
    void TagSubordinate(StdIDT id);
    // Tags every attached direct subordinate, leaving them attached.
    void TagAllSubordinates();
    void SelectSubordinateObjects(bool select);
    // Layering moves an owner with its subordinates as one block: Build lifts the subordinates
    // (recursively) out of the page's child list into temporary lists; Collapse appends them to
    // out in pre-order and empties the lists. Nothing else may run on the page in between.
    void BuildTempSubordinateList();
    void CollapseTempSubordinateList(StdObjectPtrList* out);
    StdObjectPtrList* GetTempSubordinateListPtr() { return &m_tempSubordinateList; }
    // Appends, breadth first, the IDs of the subordinates at every depth of the listed objects.
    static void AddAllSubordinateObjects(StdIDVector* ids);

    // Axis links: the objects whose base (x) or vertical (y) scale moves with this one's. The
    // linked objects hear this object's broadcasts of range, log and autoscale changes
    // (GMsg::kAxisRangeChanged, kAxisLogChanged, kAxisAutoscaleChanged) and apply those whose
    // sender they list. The lists never hold this object's own ID.
    StdIDVector GetXLinkIDs() const { return m_xLinkIDs; }
    // Prunes the stored list first: existing objects only, ascending, each once.
    StdIDVector GetYLinkIDs();
    void SetXLinkIDs(const StdIDVector& ids);
    void SetYLinkIDs(const StdIDVector& ids);
    // Adds the named objects together with everything linked to them: groups merge. Only this
    // object's list changes; callers run it on every object they link.
    void AddXLinkIDs(const StdIDVector& ids);
    void AddXLinkIDs(const StdIDT& id);
    void AddYLinkIDs(const StdIDVector& ids);
    void AddYLinkIDs(const StdIDT& id);
    void RemoveXLinkIDs(const StdIDVector& ids);
    void RemoveXLinkIDs(const StdIDT& id);
    void RemoveYLinkIDs(const StdIDVector& ids);
    void RemoveYLinkIDs(const StdIDT& id);
    // Appends this object and everything reachable through links of links, each once (out is
    // the set visited so far).
    void GetAllXLinks(StdIDVector* out);
    void GetAllYLinks(StdIDVector* out);
    // Takes this object out of its partners' lists and empties its own.
    void UnlinkX();
    void UnlinkY();
    bool IsXLinked() const { return !m_xLinkIDs.empty(); }
    bool IsYLinked() const { return !m_yLinkIDs.empty(); }
    bool IsXLinked(StdIDT id) const;
    // Whether some Y-linked object shows the column on its linked scale.
    bool IsColumnInYLinks(StdIDT column);
    // The vertical scale as linking reads and sets it; objects without one answer NaN and false
    // and ignore the setters.
    virtual bool IsYLinkable() { return false; }
    virtual double GetYLinkMin();
    virtual void SetYLinkMin(double) {}
    virtual double GetYLinkMax();
    virtual void SetYLinkMax(double) {}
    virtual bool IsYLinkLog() { return false; }
    virtual void SetYLinkLog(bool) {}
    virtual bool IsColumnUsedInYLinkedAxis(StdIDT) { return false; }

    // Text annotations: the step of the diagonal cascade on which annotations and graph helpers
    // are placed over their owner, in logical units.
    static constexpr double kHelperCascadeStep = 0.75;
    // Puts a new text annotation with one arrowhead on this object at the first free spot of the
    // cascade from its top-left corner, selects it and starts editing its text.
    void AddTextAnnotationWithOffset();
    // The rectangle the arrowheads on this object stay in; by default its bounds.
    virtual GRealRect XGetLegalRectForArrowheads() { return GetXBounds(); }
    // The anchor of an arrowhead on this object from a page point; false, anchor unchanged, when
    // the legal rectangle is flat. By default a fraction of the legal rectangle.
    virtual bool XSetArrowheadAnchorFromLogicalPoint(GUIArrowhead* arrowhead, const SRealPoint& point);
    // Centres the arrowhead on the page point of its anchor.
    virtual void XSetArrowheadPositionFromAnchor(GUIArrowhead* arrowhead);
    // The owner as a graph of the 2-D family, or null.
    virtual GUIGraph2D* GetGraph();
    // This object as a 2-D graph, or null; answered by the graphs, which lie above the page area.
    virtual GUIGraph2D* AsGraph2D() { return nullptr; }

private:
    // ---- Subordinate page objects, axis links, annotations (private) ----
    static void AddLinkIDs(GUIObject* self, const StdIDVector& ids, bool y);
    static void GetAllLinks(GUIObject* self, StdIDVector* out, bool y);

    StdIDT m_subordinateToID = 0;
    StdObjectPtrList m_tempSubordinateList;  // not owned: the objects stay the page's children
    StdIDVector m_xLinkIDs;
    StdIDVector m_yLinkIDs;
    bool m_bAutoCreated = false;
};
