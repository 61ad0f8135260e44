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
#include "page/SViewDescription.h"

class GPage;
class GUIArrowhead;
class GUIGraph2D;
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

    // ---- Subordinate page objects, axis links, text annotations and arrowheads ----
    // A subordinate belongs to another page object of its page, its owner: its subordinate-to ID
    // names the owner and the owner broadcasts to it. One that names its owner but is no longer
    // heard (retired, or read back before its owner re-attached it) is detached. Subordinates lie
    // after their owner in the page's order, and are moved, copied and deleted with it.
    //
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
    // Selects or deselects the subordinates at every depth (GMsg::kSelectSubordinates).
    void SelectSubordinateObjects(bool select);
    // Layering moves an owner with its subordinates as one block: Build lifts the subordinates
    // (recursively) out of the page's child list into temporary lists; Collapse appends them to
    // out in pre-order and empties the lists. Nothing else may run on the page in between.
    void BuildTempSubordinateList();
    void CollapseTempSubordinateList(StdObjectPtrList* out);
    // Appends, breadth first, the IDs of the subordinates at every depth of the listed objects.
    static void AddAllSubordinateObjects(StdIDVector* ids);

    // Axis links: the objects whose base (x) or vertical (y) scale moves with this one's. The
    // linked objects hear this object's broadcasts of range, log and autoscale changes
    // (GMsg::kAxisRangeChanged, kAxisLogChanged, kAxisAutoscaleChanged) and apply those whose
    // sender they list. The lists never hold this object's own ID.
    //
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
    // The name with units of the column the object plots against; linking on base axes asks it
    // of graphs, and objects without a base column answer empty.
    virtual cppstring GetBaseNameWithUnits() const { return cppstring(); }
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
    // The anchor of an arrowhead on this object from a page point; false, anchor unchanged, when
    // the legal rectangle is flat. By default a fraction of the legal rectangle.
    virtual bool XSetArrowheadAnchorFromLogicalPoint(GUIArrowhead* arrowhead, const SRealPoint& point);
    // Centres the arrowhead on the page point of its anchor.
    virtual void XSetArrowheadPositionFromAnchor(GUIArrowhead* arrowhead);
    // The owner as a graph of the 2-D family, or null.
    virtual GUIGraph2D* GetGraph();
    // This object as a 2-D graph, or null; answered by the graphs, which lie above the page area.
    virtual GUIGraph2D* AsGraph2D() { return nullptr; }
    // The function model a curve-fit helper draws, which a copy carries along; 0 for any other
    // page object.
    virtual StdIDT GetFunctionModelID() { return 0; }

    // ---- What the page's arrangement asks of its objects; the kinds above the page answer ----
    // A table's shown columns in display order, a column's width, and the widths of its
    // row-number column and vertical scroll bar (logical units); none and 0 for other objects.
    virtual StdIDVector GetColumnIDVector() { return {}; }
    virtual double GetColumnWidth(StdIDT) { return 0.0; }
    virtual double GetRowNumberWidth() { return 0.0; }
    virtual double GetVerticalScrollBarWidth() { return 0.0; }
    // A thermometer moves beside the graph it is Y-linked to; other objects stay.
    virtual void ResizeLinkedObjects() {}
    // A movie's or picture's video-analysis kind: -1 none, 0 video analysis, 1 gel analysis.
    virtual int GetVAType() { return -1; }
    // The columns a graph traces, each once, in trace order (with visibleOnly, those shown).
    virtual StdIDVector GetTraceColumnIDs(bool) const { return {}; }
    // The column a graph's data helper works on; 0 for other objects.
    virtual StdIDT GetTraceColumnID() { return 0; }
    // A peak-summary box: the peak integrals it lists, and taking its initial place again at its
    // next layout.
    virtual StdIDVector GetPeakIDs() { return {}; }
    virtual void SetInitialBounds() {}
    // What the object tells the data-sharing server's clients: meters and 2-D graphs answer.
    virtual SViewDescription DescribeView() { return {}; }

    // ---- What the page's messages and command enabling ask of its objects ----
    // Whether a graph's base, left vertical or right vertical axis is logarithmic; false for
    // objects without such an axis.
    virtual bool IsXLog() const { return false; }
    virtual bool IsYLog() const { return false; }
    virtual bool IsRightYLog() const { return false; }
    // The data set a movie plays along with; 0 for none and for other objects.
    virtual StdIDT GetDataSetID() const { return 0; }
    // A curve-fit helper that picks its fit itself; false for other objects.
    virtual bool IsAutomatic() const { return false; }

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
    // The link operations, on the Y-link list when y is set, else on the X-link list.
    void AddLinkIDs(const StdIDVector& ids, bool y);
    void GetAllLinks(StdIDVector* out, bool y);
};
