#pragma once

#include <iosfwd>

#include "objects/GStdObject.h"
#include "page/GXPageElement.h"

// The base of every page object: a page element that the page holds among its children. So far
// its x links and whether the program made it for the user.
class GUIObject : public GXPageElement
{
public:
    GUIObject(EStdObjectType type, GStdObject* parent) : GXPageElement(type, parent) {}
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

    // ---- Subordinate page objects, axis links, text annotations and arrowheads ----

private:
    // ---- Subordinate page objects, axis links, annotations (private) ----

    StdIDVector m_xLinkIDs;
    bool m_bAutoCreated = false;
};
