#pragma once

#include <iosfwd>

#include <vector>

#include "core/GRealRect.h"
#include "objects/GStdObject.h"
#include "page/GXPageElement.h"

// The base of every page object: a page element that the page holds among its children. So far
// its x links and whether the program made it for the user.
class GUIObject : public GStdObject, public GXPageElement
{
public:
    GUIObject(EStdObjectType type, GStdObject* parent) : GStdObject(type, parent), GXPageElement(parent) {}
    ~GUIObject() override = default;

    std::string GetClassnameString() const override { return "GUIObject"; }

    // Whether the class reads its own block from a document. A page reading a document keeps the
    // block of a kind that does not, unchanged, so that saving loses nothing of it.
    virtual bool ReadsItsBlock() const { return false; }

    // The objects whose x axes move with this one's. Adding IDs joins the sets of every object
    // linked so far and of the objects named, and gives all of them the joined set.
    void AddXLinkIDs(const StdIDVector& ids);
    const StdIDVector& GetXLinkIDs() const { return m_xLinkIDs; }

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
    // The owner of a subordinate object, or null.
    virtual GUIObject* GetSubordinateToPtr() { return nullptr; }
    // The direct subordinates, in page order, and those at every depth.
    virtual StdIDVector GetSubordinateObjectIDs() { return {}; }
    virtual std::vector<GUIObject*> GetDeepSubordinateObjects() { return {}; }

    // ---- Subordinate page objects, axis links, text annotations and arrowheads ----

private:
    // ---- Subordinate page objects, axis links, annotations (private) ----

    StdIDVector m_xLinkIDs;
    bool m_bAutoCreated = false;
};
