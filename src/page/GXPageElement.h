#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/EDataType.h"
#include "core/GRealRect.h"
#include "core/SRealPoint.h"
#include "gx/ECursorType.h"
#include "gx/GXEditClient.h"
#include "gx/GXPaddingValue.h"
#include "page/EDragSourceOperation.h"
#include "page/GXDrawingContextClient.h"
#include "page/GXElementArea.h"
#include "page/GXMousing.h"
#include "text/cppstring.h"

class GDragInfo;
class GPage;
class GStdObject;
class GUIObject;
class GXDrawingContext;
class GXPlatformDlg;

// The platform's objects behind an element, opaque handles: only the platform half converts them
// to its objects (gx/GXQtHandles.h, page/GXQtPageHandles.h). The element holds the strong
// references and releases them when it goes.
struct GXOpaqueMenu;
struct GXOpaqueMenuItem;
struct GXOpaquePixmap;
using GXPlatformViewRef = std::shared_ptr<GXOpaqueView>;
using GXPlatformImageRef = std::shared_ptr<GXOpaquePixmap>;
using GXPlatformMenu = GXOpaqueMenu*;
using GXPlatformMenuItem = GXOpaqueMenuItem*;

// Lengths the page and the page objects lay themselves out with, in logical units.
inline const GXPaddingValue kfPageAutoArrangeHMargin{0.02};
inline const GXPaddingValue kfPageAutoArrangeVMargin{0.015};
inline const GXPaddingValue kfPageAutoArrangeTextAndMeters{0.01};
inline const GXPaddingValue kfPageElementDefaultHandleSize{0.12};  // 8.64 points
inline const GXPaddingValue kfHelperCloseBoxSize{0.16};
inline const GXPaddingValue kfHelperTextLeftIndent{0.076};
inline const GXPaddingValue kfHelperTextCloseHeightSeparation{0.04};
inline const GXPaddingValue kfHelperTextTrailingSeparation{0.04};
inline const GXPaddingValue kfHelperPaddingHValue{0.03};
// kfTextMargin comes with the editor client (gx/GXEditClient.h): the floating editor keeps it too.
inline const GXPaddingValue kfLabelBuffer{0.1};
inline const GXPaddingValue kfBulbPadding{0.1};
inline const GXPaddingValue kfStemPadding{0.1};
inline const GXPaddingValue kfGraphTitlePadding{0.05};
inline const GXPaddingValue kfGraphMousePosHPadding{0.1};
inline const GXPaddingValue kfGraphMousePosVPadding{0.05};

// Everything drawn on a page that answers the mouse there: a rectangle on the page (its bounds,
// page coordinates, logical units) and named element areas in its own coordinates (origin at its
// top-left corner) that decide the cursor, what a press does, whether double clicks count, what
// may be dropped and the tooltip. Every page object is one (GUIObject); the element draws through
// a cache that is redrawn only when its state changed, and has one native view on the platform.
class GXPageElement : public GXMouseResponder, public GXDrawingContextClient, public GXEditClient
{
public:
    using ElementAreaMap = std::map<cppstring, GXElementArea>;

    // The owner (the page object's parent) is not kept.
    explicit GXPageElement(GStdObject* owner);
    ~GXPageElement() override;
    GXPageElement(const GXPageElement&) = delete;
    GXPageElement& operator=(const GXPageElement&) = delete;

    // ---- Virtual operations, in this order ----

    // Completes the event from the area under the mouse and hands it to the page on show.
    void XMouseEvent(const SXMouseState& state) override;
    // Platform: the native view takes every mouse event, or stops doing so.
    void OS_XCaptureMouse(bool capture) override;
    GRealRect GetXBounds() const override;
    // Stores the bounds and places the view; a change of size (in whole points) or a
    // transparent element redraws the cache, a plain move only repaints the view.
    void SetXBounds(const GRealRect& bounds) override;
    // After a user's move or resize, the bounds before and after.
    virtual void XUserChangedBounds(const GRealRect& before, const GRealRect& after);
    // New bounds, normalised, grown around their centre to the minimum size when enforce is set.
    virtual void Reposition(GRealRect bounds, bool enforceMinimum);
    virtual SRealPoint GetMinimumSize();
    virtual bool IsSmall();
    virtual bool IsBig();
    virtual bool HasPreferredFontScaling() const;
    virtual double GetPreferredFontScaling() const;
    virtual GRealRect GetAdjustedXBoundsForFileSave() const;
    // The press hooks, for areas whose action is kActionElementHandlesMouse. Points are in page
    // coordinates; XMouseMoveWhileDown answers the action to carry out (9: keep handling it).
    virtual void XMouseDown(const SXMouseState& state);
    virtual EActionToTake XMouseMoveWhileDown(const SXMouseState& state, const SRealPoint& point,
                                              const SRealPoint& previous, bool firstMove);
    virtual void XMouseUp(const SXMouseState& state, const SRealPoint& point, const SRealPoint& previous);
    // The cursor over areas whose cursor is kCursorFromElement.
    virtual ECursorType XGetCursorTypeFromMouse(const SXMouseState& state);
    // The drawing pass: the cache redrawn when the state changed, then what goes over it.
    void XDraw(GXDrawingContext* context) override;
    // True draws what goes over the cache in an overlay window.
    virtual bool XGetNeedsOverlayWindowDrawing();
    // The menu model's name of the element's contextual menu; empty for none.
    virtual cppstring GetContextualMenuString();
    // Platform: the menu named by GetContextualMenuString, or null.
    virtual GXPlatformMenu OS_XGetContextualMenuPtr();
    // A choice in the element's contextual menu.
    virtual void OS_XHandleMenuItem(GXPlatformMenuItem item);
    virtual void OnXScroll(int amount);
    void OnXSpecialEdit(EKeyboardEvent key) override;
    virtual bool ActivateLocalEdit(cppstring initialText);
    bool DeactivateLocalEdit(bool keep) override;
    virtual void OnXScrollWheel(int amount, bool horizontal);
    virtual bool XIsAcceptingKeyboardEvents() const;
    // True when the key was handled.
    virtual bool OnXKeyboardEvent(EKeyboardEvent key);
    // Dropping and dragging: hooks that page objects override.
    virtual void XDragPrepareElementAreas(GDragInfo& info);
    virtual void XCleanupAfterDrag(EDragSourceOperation operation);
    virtual bool XDragOperationAllowedInArea(GDragInfo& info, const cppstring& key, const SXMouseState& state);
    virtual bool XDragPrepareForDropInArea(GDragInfo& info, const cppstring& key);
    virtual bool XDragPerformDropInArea(GDragInfo& info, const cppstring& key);
    virtual void XDragConcludeDropInArea(GDragInfo& info, const cppstring& key);
    virtual void XDrawDropHighlight(GXDrawingContext* context);
    virtual void XSetCurrentDropArea(const cppstring& key);
    virtual void XClearCurrentDropArea();
    // Lays the standard areas out for the current bounds.
    virtual void ResizeElementAreas(GXDrawingContext* context);
    virtual double GetResizeHandleWidth();
    // True when the drawing cache no longer shows the element.
    virtual bool IsStateChanged();
    // The element's own picture, drawn into the cache.
    virtual void XDrawSelf(GXDrawingContext* context);
    // What goes over the cache: the drop highlight and the subordinates' overlays.
    virtual void XDrawAfterCachedBitmap(GXDrawingContext* context);
    // After the mouse position was stored.
    virtual void XHandleMousePositionChange();
    // The tooltip of the area the event names.
    virtual cppstring GetXTooltipText(const SXMouseState& state);
    virtual bool XIsTransparent();
    // The element's opaque rectangles, element coordinates; a selected element counts whole
    // unless ignoreSelection is set.
    virtual void XGetOpaqueClippingRectangles(std::vector<GRealRect>* rects, bool ignoreSelection);
    virtual bool XIsSelected() const;
    // Platform: the native view takes the keyboard focus.
    virtual void OS_XSetFocused(bool focused);
    // Writes the object's place and subordinate offset to the trace.
    virtual void TracePositionInfo(GUIObject* object);
    // A subordinate's overlay, drawn in its owner's context.
    virtual void XDrawSubordinateData(GXDrawingContext* context);
    // The width and height the element wants.
    virtual SRealPoint XComputeNewExtents(GXDrawingContext* context);
    // Places a subordinate that moves with its owner by the owner's bounds and its offset.
    virtual void SetXBoundsForSubordinate(GXDrawingContext* context);
    // Extra width and height added to a subordinate's extents.
    virtual SRealPoint XGetPadding();

    // ---- Bounds and sizes ----
    // The background area's bounds; empty when the element has no background area.
    GRealRect GetXInteriorBounds() const;
    // The background area spans the centres of the top-left and bottom-right handles.
    void SetXInteriorBounds();
    // Moves the element back onto the page on show, without resizing it.
    void ConstrainToPage();
    double GetMinimumWidth() { return GetMinimumSize().x; }
    double GetMinimumHeight() { return GetMinimumSize().y; }
    SRealPoint GetXSubordinateOffset() const { return m_subordinateOffset; }
    void SetXSubordinateOffset(double x, double y) { m_subordinateOffset = SRealPoint(x, y); }
    void SetXSubordinateOffset(const SRealPoint& offset) { m_subordinateOffset = offset; }

    // ---- Coordinates: page points less the top-left corner of GetXBounds() ----
    SRealPoint XConvertPageToObjectPoint(const SRealPoint& point);
    SRealPoint XConvertObjectToPagePoint(const SRealPoint& point);
    GRealRect XConvertPageToObjectRect(const GRealRect& rect);
    GRealRect XConvertObjectToPageRect(const GRealRect& rect);

    // ---- Element areas ----
    // (Re)creates the ten standard areas, replacing any earlier areas under their keys.
    void InitializeElementAreas();
    ElementAreaMap GetElementAreaMap() const { return m_elementAreas; }
    // The key of the area that takes a press at an element point: the smallest layer, then the
    // first key; kGXE_Background when no area holds the point.
    cppstring XGetHighestElementAreaKeyAtPoint(const SRealPoint& point);

    // ---- Mouse ----
    // Moves or resizes the element by a mouse movement (logical units), the action's handle
    // keeping its opposite corner or edge, within the page and above the minimum size.
    void XMoveOrResizeInMouseEvent(EActionToTake action, const SRealPoint& delta, bool keepAspect);
    void XSetMousePosition(const SRealPoint& point);
    void XSetMousePosition(double x, double y) { XSetMousePosition(SRealPoint(x, y)); }
    SRealPoint XGetMousePosition() const { return m_mousePosition; }
    // The element's own flag, which nothing changes: the capture itself is held by the view.
    bool IsMouseCapture() const { return m_bMouseCapture; }

    // ---- Drawing and invalidation ----
    void SetStateChanged(bool changed) { m_bStateChanged = changed; }
    void SetBackgroundTransparentChange(bool changed) { m_bBackgroundTransparentChanged = changed; }
    bool IsBackgroundTransparentChange() const { return m_bBackgroundTransparentChanged; }
    // The selection frame and the resize handles.
    void XDrawBounds(GXDrawingContext* context);
    // Redraw requests: they mark the element (all of it, an area, a rectangle in element
    // coordinates) for the platform's next display pass. The Refresh forms redraw the cache too.
    void XRefresh();
    void XRefreshArea(const cppstring& key);
    void XRefreshRect(const GRealRect& rect);
    void XInvalidateArea(const cppstring& key);
    // Asks the application to redraw the whole page on show, later (merged while waiting).
    void XDelayedInvalidate();

    // ---- Hosting in a dialog ----
    void SetHostXPlatformDlg(GXPlatformDlg* dialog) { m_pHostDlg = dialog; }
    GXPlatformDlg* GetHostXPlatformDlg() const { return m_pHostDlg; }
    bool IsHostedInDialog() const { return m_pHostDlg != nullptr; }
    void SetOSDialogControl(GXPlatformView control) { m_pOSDialogControl = control; }

    // The native view; null until the platform made it.
    GXPlatformView GetOSUIObjectPtr() const override { return m_pOSUIObject.get(); }

    // ---- The platform view, dropping and dragging ----
    // Platform: makes the native view, placed on the owner's page view when the owner is a page
    // (otherwise by the first OS_XSetXBounds).
    void OS_XInitializeOSUIObject(GStdObject* owner);
    // Platform: takes the native view off the screen for a while, or back; the element's own
    // visibility stays as it is.
    void OS_XHideOSUIObject();
    void OS_XShowOSUIObject();
    // Platform: the page object was shown or hidden, selected or deselected.
    void OS_XVisibilityChanged(bool visible);
    void OS_XSelectionStateChanged(bool selected);
    // The drawing cache in points; null until the first drawing to the screen, and while the
    // element is smaller than a point.
    const GXPlatformImageRef& GetCachedImage() const { return m_cachedImage; }

    // Dropping. The drop data types of every area, in ascending key order, each once.
    std::vector<EDataType> XGetSupportedDragDataTypes() const;
    // The operations a drag started here offers a destination in the program (local) or outside.
    std::vector<EDragSourceOperation> XGetCurrentDragSourceOperations(bool local) const;
    void SetDragSourceOperations(const std::vector<EDragSourceOperation>& local,
                                 const std::vector<EDragSourceOperation>& outside);
    // The drop target at an element point: among the areas holding it (edges included) whose
    // current drop operation is not none, the smallest layer, then the first key; empty: none.
    cppstring XGetHighestDropTargetElementAreaKeyAtPoint(const SRealPoint& point);
    // The platform's drag over the element. Enter prepares the areas and answers none; each
    // move answers the operation the area under the mouse accepts (none refuses the drop there);
    // a drop answers whether something was dropped.
    EDragSourceOperation XDragEnter(const SXMouseState& state, GDragInfo& info);
    EDragSourceOperation XDragLocationUpdated(const SXMouseState& state, GDragInfo& info);
    void XDragExit(const SXMouseState& state, GDragInfo& info);
    bool XAcceptDrop(const SXMouseState& state, GDragInfo& info);
    cppstring GetCurrentDropArea() const { return m_currentDropArea; }
    // The record of a drag started here, owned by the element from now on (an earlier one is
    // deleted); XCleanupAfterDrag deletes it.
    void SetOutgoingDragInfo(GDragInfo* info);
    GDragInfo* GetOutgoingDragInfo() const { return m_pOutgoingDragInfo; }

    // Platform: drags data out of the element and returns when the drag ended; the element's
    // XCleanupAfterDrag hears the operation performed. The image is one of the program's images
    // by name, the offset its place against the mouse (logical units).
    void OS_XBeginDataDrag(const SXMouseState& state, GDragInfo& info, const cppstring& imageName,
                           const SRealPoint& offset);
    // Nothing here: the drag has run to its end inside OS_XBeginDataDrag.
    void OS_XContinueDataDrag(const SXMouseState& state, GDragInfo& info);
    void OS_XEndDataDrag(const SXMouseState& state, GDragInfo& info);

    // Platform: places the native view at the element's bounds on the page (null: no page).
    void OS_XSetXBounds(GPage* page);
    // Platform: the view rebuilds its mouse-tracking areas from the element areas.
    void OS_XUpdateElementAreas();
    // Platform: detaches and removes the native view.
    void OS_XDestroyOSUIObject();
    // Platform: the page redraws the element's view, or a rectangle of it (element coordinates).
    void OS_XInvalidate();
    void OS_XInvalidateRect(const GRealRect& rect);
    // Platform: the view's background switched between opaque and transparent.
    void OS_XTransparencyStateChanged();
    // Platform: the cache around a drawing pass.
    void OS_XSetupOffscreenBitmap(GXDrawingContext* context);
    void OS_XInitializeOffscreenBitmap(GXDrawingContext* context);
    void OS_XDrawFromOffscreenBitmap(GXDrawingContext* context);
    void OS_XDrawAfterCachedBitmap(GXDrawingContext* context);
    void OS_XCleanupOffscreenBitmap();

protected:
    // r moved onto the page p without resizing it; one wider or higher than the page ends with its
    // right or bottom edge on the page's.
    static GRealRect PushOntoPage(GRealRect r, const GRealRect& p);
    // The page object this element is; null only for an element that is none.
    GUIObject* AsUIObject();
    const GUIObject* AsUIObject() const;
    // The page on show, or null.
    static GPage* CurrentPage();

    // Subscript lookup: a missing key gets a default area.
    GXElementArea& ElementArea(const cppstring& key) { return m_elementAreas[key]; }

    GXPlatformViewRef m_pOSUIObject;           // the native view
    GRealRect m_bounds;                        // page coordinates
    ElementAreaMap m_elementAreas;             // ascending key order
    bool m_bMouseCapture = false;              // the capture itself is the view's
    GXPlatformDlg* m_pHostDlg = nullptr;       // not owned
    GXPlatformView m_pOSDialogControl = nullptr;  // weak
    // A new element has never been drawn: its first pass lays out the areas and fills the cache.
    bool m_bStateChanged = true;
    GXPlatformImageRef m_cachedImage;
    std::shared_ptr<void> m_spareOSObject;     // kept and released with the element, not used
    SRealPoint m_mousePosition{-1.0, -1.0};    // element coordinates
    SRealPoint m_subordinateOffset;            // from the owner's top-left corner
    std::vector<EDragSourceOperation> m_localDragOperations;
    std::vector<EDragSourceOperation> m_outsideDragOperations;
    cppstring m_currentDropArea;
    GDragInfo* m_pOutgoingDragInfo = nullptr;  // owned
    bool m_bBackgroundTransparentChanged = false;

private:
    // ---- The platform view, dropping and dragging (private) ----
    // Deletes the outgoing drag record when the element goes.
    struct SOutgoingDragRelease
    {
        GDragInfo*& info;
        ~SOutgoingDragRelease();
    };
    SOutgoingDragRelease m_outgoingDragRelease{m_pOutgoingDragInfo};
};
