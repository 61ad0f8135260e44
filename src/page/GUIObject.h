#pragma once

#include <iosfwd>
#include <list>
#include <vector>

#include "core/GRealRect.h"
#include "core/SRealPoint.h"
#include "gx/GFontSpec.h"
#include "gx/SColor.h"
#include "objects/GStdObject.h"
#include "page/GXPageElement.h"
#include "page/SVM4PagePositionInfo.h"

class GPage;
class GXDrawingContext;

// The base of every page object: a standard object of the object tree and a page element at
// once, with what every page object has: selection, keyboard focus, an in-place edit, a lock, a
// background, a font, the owner of a subordinate, axis links and the placement record of objects
// read from the other analysis application's documents. Each virtual operation has the default
// that plain page objects need; the kinds of page object override them.
class GUIObject : public GStdObject, public GXPageElement
{
public:
    // Registers the object, then places it on the page on show with the default size.
    GUIObject(EStdObjectType type, GStdObject* parent);
    // The page repaints where the object stood.
    ~GUIObject() override;

    std::string GetClassnameString() const override { return "GUIObject"; }

    // Whether the class reads its own block from a document. A page reading a document keeps the
    // block of a kind that does not, unchanged, so that saving loses nothing of it.
    virtual bool ReadsItsBlock() const { return false; }

    // ---- Overrides of the standard object ----
    // The common tags of every page object, after the standard object's (GUIObject_File.cpp).
    void WriteToXMBLStream(std::wostream* stream) override;
    bool ProcessTag(GFileIO* io, ETagType tag) override;
    // Shows or hides the view and redraws; nothing when unchanged.
    void SetVisible(bool visible) override;
    long Message(GMsg::EMessage message, void* data) override;
    // Copy is refused for a subordinate whose owner exists; the rest the page decides. Off a
    // page there is nothing to decide with: disabled.
    bool IsEnabledForMessage(GMsg::EMessage message) override;
    // The standard object's trace, then bounds, focus, links and element areas (GUIObject_Describe.cpp).
    void DebugTrace() override;

    // ---- Virtual operations and their defaults ----
    // Takes the common state of another page object (not the font, links, best size or
    // placement record). The source must be a page object.
    virtual void Copy(GStdObject* source);
    // The most recently made object of the same kind, whose settings a new one may take.
    virtual void CopyFromMostRecentlyCreated(GUIObject* mostRecent);
    bool XIsSelected() const override { return m_bSelected; }
    virtual bool IsEditActive() { return m_bEditActive; }
    virtual GRealRect XGetLegalRectForArrowheads() { return GetXBounds(); }
    // After the page refitted the object: the attached direct subordinates' offsets scale with it.
    virtual void ResizeInternalObjects(const GRealRect& oldBounds, const GRealRect& newBounds);
    // Offsets the bounds; subordinates stay where they are.
    virtual void Move(double dx, double dy);
    // From the top-left corner, never below the minimum size.
    virtual void Resize(double width, double height);
    virtual bool IsCountForUnionBounds() { return true; }
    virtual SRealPoint GetDefaultSize() { return SRealPoint(2.0, 1.0); }
    virtual SRealPoint RecalculateBestSize() { return m_bestSize; }
    virtual void Refresh() { XRefresh(); }
    virtual bool IsBackgroundTransparent() { return m_bBackgroundTransparent; }
    bool XIsTransparent() override { return IsBackgroundTransparent(); }
    // count: the number of page objects being copied to the clipboard.
    virtual bool IsCopyText(unsigned long count);
    virtual bool IsCopyBitmap(unsigned long count);
    // What the page puts on the clipboard for the object when it copies text.
    virtual cppstring GetSelectedTabText() { return cppstring(); }
    // Opens the options dialog of the page's selected objects of this kind.
    virtual void HandleDoubleClick(const SXMouseState& state);
    virtual bool IsDeactivateEditDuringUndo() { return true; }
    virtual bool IsEmpty() { return false; }
    // One line for screen readers: "type name:left,top,right,bottom|" in client pixels; the kinds
    // append fields of their own, each ended by "|".
    virtual cppstring GetJAWSText();
    virtual cppstring GetStdTypeNameForJAWS();
    virtual bool IsAutoarrangeable() { return true; }
    virtual bool IsSubordinate() { return m_subordinateToID != 0; }
    virtual void HandleOptionsDlgChanges() { Refresh(); }
    // The page made the object at the user's request.
    virtual void UserCreated() {}
    // Drops the owner and link entries that name no object any more.
    virtual void ValidateObjectIDs();
    // Run by the page right after the object read itself.
    virtual void PostFileReadFix() {}
    // Places a new object on the page on show at the page's next location, with the default
    // size, and moves the next location on.
    virtual void InitLocation();

    // ---- Selection, focus and in-place editing ----
    // Selecting the page's only selected object focuses it; deselecting ends the edit (kept)
    // and drops the focus. Nothing happens when unchanged.
    void SetSelected(bool select);
    bool IsFocused() const { return m_bFocused; }
    // Taking the focus takes it from every other object of the page on show.
    void SetFocused(bool focus);
    // Ends every object's edit (kept), focuses this one and opens its edit with the text.
    void Activate(const cppstring& initialText);
    // Ends the open edit, applying it when keep is set.
    void Deactivate(bool keep);
    // This object, or a page object above it in the tree, is selected.
    bool IsThisOrParentSelected();

    // ---- Appearance and marks ----
    SColor GetBackgroundColor() const { return m_backgroundColor; }
    // Stores only; the caller redraws.
    void SetBackgroundColor(const SColor& color) { m_backgroundColor = color; }
    void SetBackgroundTransparent(bool transparent);
    void SetLocked(bool locked) { m_bLocked = locked; }
    bool IsAddNewData() const { return m_bAddNewData; }
    void SetAddNewData(bool addNewData) { m_bAddNewData = addNewData; }
    SRealPoint GetBestSize() const { return m_bestSize; }
    void SetBestSize(const SRealPoint& size) { m_bestSize = size; }
    // The object's own font, which the caller may change.
    GFontSpec* GetFontSpecPtr() { return &m_fontSpec; }
    // A copy for drawing: on a page drawn less than 400 points high the size shrinks in
    // proportion. Without a context, or without a page on show, the font as it is.
    GFontSpec GetFontSpec(const GXDrawingContext* context);
    int GetHandleSizeInPixels();
    bool IsObjectBeingDragged() { return false; }

    // ---- Where the object lies ----
    // The page above the object in the tree; null when there is none.
    GPage* GetPage() const;
    bool IsOnCurrentPage();

    // Objects the program set up for the user, rather than the user's own.
    bool IsAutoCreated() const { return m_bAutoCreated; }
    void SetAutoCreated(bool autoCreated) { m_bAutoCreated = autoCreated; }

    // ---- Making a new object like the last one (GUIObject_File.cpp) ----
    void SetupCopyFromMostRecentlyCreated();

    // ---- The placement record ----
    bool ReadyForPlacement() const { return m_positionInfo.ReadyForPlacement(); }
    bool SetReadyForPlacement(bool ready) { return m_positionInfo.SetReadyForPlacement(ready); }
    bool Placed() const { return m_positionInfo.Placed(); }
    void SetPlaced(bool placed) { m_positionInfo.SetPlaced(placed); }
    bool HasVMPositionData() const { return m_positionInfo.HasPositionData(); }
    SRealPoint GetVMPosition() const { return m_positionInfo.GetPosition(); }
    bool GetVMCompletedSpecialSetup() const { return m_positionInfo.CompletedSpecialSetup(); }
    void SetVMCompletedSpecialSetup(bool completed) { m_positionInfo.SetCompletedSpecialSetup(completed); }
    void SetIsVM4HelperForPlacement() { m_positionInfo.SetIsVM4HelperForPlacement(); }

    // ---- The owner and link fields ----
    StdIDT GetSubordinateToID() const { return m_subordinateToID; }
    // Stores the owner's ID; nothing else changes.
    void SetSubordinateToID(StdIDT id) { m_subordinateToID = id; }
    StdObjectPtrList* GetTempSubordinateListPtr() { return &m_tempSubordinateList; }
    // The X-link list as stored, repeats and vanished objects included.
    StdIDVector GetXLinkIDs() const { return m_xLinkIDs; }
    // The Y-link list, pruned in place first: existing objects, ascending, each once.
    StdIDVector GetYLinkIDs();
    // Replace the lists, leaving out the object's own ID; the linked objects become listeners.
    void SetXLinkIDs(const StdIDVector& ids);
    void SetYLinkIDs(const StdIDVector& ids);

    // The objects whose x axes move with this one's. Adding IDs joins the sets of every object
    // linked so far and of the objects named, and gives all of them the joined set.
    void AddXLinkIDs(const StdIDVector& ids);

    // ---- What the page element asks of its page object ----
    // Whether the user may resize the object from its handles.
    virtual bool IsResizable() { return true; }
    // A locked object is neither moved nor resized by the user.
    virtual bool IsLocked() { return m_bLocked; }
    virtual bool IsSelected() { return m_bSelected; }
    // With the aspect lock, margins left out of the aspect ratio: the edges are read as the top,
    // left, bottom and right margins.
    virtual GRealRect IgnoreInConstraint() { return GRealRect(); }
    // Whether the aspect lock is on without the Control key.
    virtual bool ConstraintAspectByDefault() { return false; }
    // A subordinate that follows its owner's moves at its offset.
    virtual bool IsMoveSubordinateWithParent() { return true; }
    // The owner of a subordinate object, or null.
    virtual GUIObject* GetSubordinateToPtr();
    // The direct subordinates, in page order, and those at every depth.
    virtual StdIDVector GetSubordinateObjectIDs() { return {}; }
    virtual std::vector<GUIObject*> GetDeepSubordinateObjects() { return {}; }

    // ---- Subordinate page objects, axis links, text annotations and arrowheads ----

private:
    // ---- Page object base (private): the fields in declaration order; the subordinate and
    // link operations use them directly ----
    SRealPoint m_bestSize;
    bool m_bSelected = false;
    bool m_bFocused = false;
    bool m_bEditActive = false;
    GFontSpec m_fontSpec;
    bool m_bBackgroundTransparent = false;
    SColor m_backgroundColor{0xFFFF, 0xFFFF, 0xFFFF};
    bool m_bAddNewData = false;
    bool m_bLocked = false;
    StdIDT m_subordinateToID = 0;
    StdObjectPtrList m_tempSubordinateList;  // not owned; filled only while the page re-layers
    bool m_bAutoCreated = false;
    SVM4PagePositionInfo m_positionInfo;
    StdIDVector m_xLinkIDs;
    StdIDVector m_yLinkIDs;

    // ---- Subordinate page objects, axis links, annotations (private) ----
};
