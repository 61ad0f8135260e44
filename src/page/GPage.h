#pragma once

#include <iosfwd>
#include <vector>
#include <functional>
#include <memory>

#include "core/GRealRect.h"
#include "core/SRealPoint.h"
#include "gx/ECursorType.h"
#include "gx/SColor.h"
#include "gx/GXEditClient.h"
#include "page/GXElementArea.h"
#include "objects/GQLBTimer.h"
#include "objects/GStdObject.h"
#include "page/SPageDlgOptions.h"
#include "text/GDeviceRect.h"

class GUIObject;
class GXDrawingContext;
class GXPageElement;
class QMenu;
struct SXMouseState;

// A tooltip waiting for its delay to run out: where (page coordinates) and what.
struct STooltipInfo
{
    SRealPoint point;
    cppstring text;
    GQLBTimer timer;
};

// One page of the document: the parent of its page objects, shown one at a time. So far its
// options, whether it is on show, and the queries and deletions the document asks of it.
class GPage : public GStdObject
{
public:
    // A new page starts hidden, with the default options, the largest window content as its
    // bounds, and its refresh and tooltip timers ready but stopped.
    explicit GPage(GStdObject* parent);
    // Takes the page's native view apart first; the object base then deletes the page objects.
    ~GPage() override;

    std::string GetClassnameString() const override { return "GPage"; }
    // The page's commands and notifications; the page changes, playback and autoscale messages
    // reach every object of the page, and a message the page does not know goes to the object
    // base and then, unanswered, to the page objects until one answers.
    long Message(GMsg::EMessage message, void* data) override;
    // The page itself, or any object below it, by ID; 0 when there is none.
    long DispatchMessage(StdIDT id, GMsg::EMessage message, void* data) override;
    // The message to each selected object in page order; unless to all, up to the first that
    // answers. The last answer, 0 when nothing is selected.
    long MessageToAllSelectedObjects(GMsg::EMessage message, void* data, bool toAll);
    // The first selected object, or the page itself when nothing is selected.
    GStdObject* GetCurrentTargetPtr();
    // Selects or deselects every object of the page.
    void SelectAll(bool select);
    // Whether a page command applies now; a command the page does not list never does.
    bool IsEnabledForMessage(GMsg::EMessage message) override;

    // ---- Reading the page's block ----
    // The page's options and replay position, and its objects, each made from its tag's kind
    // and left to read its own block; other tags go to the object base.
    bool ProcessTag(GFileIO* io, ETagType tag) override;
    // The kind of page object an element of a page's block makes; 0 for any other tag.
    static EStdObjectType PageObjectTypeForTag(ETagType tag);
    // Makes a page object of a kind, for a page being read or a create message, with the page as
    // its parent but not in its list. The document installs its factory; without one, every page
    // object read keeps its stored block and none can be made new.
    using PageObjectFactory = std::function<std::unique_ptr<GStdObject>(EStdObjectType, GStdObject*)>;
    static PageObjectFactory SetPageObjectFactory(PageObjectFactory factory);
    static PageObjectFactory GetPageObjectFactory();
    // Where the replay window stood while this page was on show, and whether it was shown.
    GDeviceRect GetReplayPosition() const { return m_replayPosition; }
    void SetReplayPosition(const GDeviceRect& position) { m_replayPosition = position; }
    bool IsReplayShowing() const { return m_bReplayShowing; }
    void SetReplayShowing(bool showing) { m_bReplayShowing = showing; }

    // ---- Page elements: mouse events and redrawing ----
    // A mouse event completed by one of the page's elements: the element's mouse position, then
    // a press, a drag or a release. A primary press in an area that moves or resizes starts a
    // press; every drag then moves or resizes the selected objects (and the pressed one) by the
    // movement since the last event; an area of the element's own gets the element's hooks.
    void XMouseEvent(const SXMouseState& state);
    // Moves or resizes the objects by the movement from previous to point (page coordinates);
    // the aspect lock is alternate, inverted for objects that keep their aspect by default.
    void XMoveOrResizeInMouseEvent(EActionToTake action, const SRealPoint& point, const SRealPoint& previous,
                                   const std::vector<GUIObject*>& objects, bool alternate, bool first);
    bool IsPressInProgress() const { return m_pressedID != 0; }
    // Platform: marks a rectangle of the page (page coordinates) for the next display pass.
    void OS_XInvalidateRect(const GRealRect& rect);
    // Platform: the application's mouse cursor, and the tooltip at a page point (empty: none).
    static void OS_XSetApplicationCursor(ECursorType cursor);
    void OS_XShowTooltip(const cppstring& text, const SRealPoint& pagePoint);
    // The page's drawing context: its own, made with the page, unless another is lent in its
    // place (null: none).
    GXDrawingContext* GetXDrawingContextPtr() const { return m_pDrawingContext; }
    void SetXDrawingContextPtr(GXDrawingContext* context) { m_pDrawingContext = context; }
    // The page's native view, into which its elements' views are placed: the one the page made
    // (OS_XInitOSUIObject), or another lent in its place; null while it has none. A lent view
    // stays its lender's.
    GXPlatformView GetXOSUIObjectPtr() const { return m_pOSUIObject; }
    void SetXOSUIObjectPtr(GXPlatformView view) { m_pOSUIObject = view; }

    // A new page's options: a blank title and page information (not shown), tanzanite paper,
    // no graph paper, lines a quarter inch apart in cornflower.
    static SPageDlgOptions GetDefaultSPageDlgOptions();
    // The page's options; the page number is the dialog's and always reads 0. Setting neither
    // redraws nor records an undo step: the caller does both.
    SPageDlgOptions GetSPageDlgOptions() const;
    void SetSPageDlgOptions(const SPageDlgOptions& options);
    cppstring GetTitle() const { return m_options.title; }
    void SetTitle(const cppstring& title) { m_options.title = title; }
    SColor GetPageColor() const;
    void SetPageColor(const SColor& color);
    bool IsDisplayPageInfo() const { return m_options.bShowPageInfo; }
    void SetDisplayPageInfo(bool display) { m_options.bShowPageInfo = display; }
    cppstring GetPageInfo() const { return m_options.pageInfo; }
    void SetPageInfo(const cppstring& info) { m_options.pageInfo = info; }
    bool IsGraphPaper() const { return m_options.bGraphPaper; }
    void SetGraphPaper(bool graphPaper) { m_options.bGraphPaper = graphPaper; }
    double GetGraphPaperLineSpacing() const { return m_options.lineSpacing; }
    void SetGraphPaperLineSpacing(double spacing) { m_options.lineSpacing = spacing; }
    SColor GetGraphPaperLineColor() const;
    void SetGraphPaperLineColor(const SColor& color);
    // Until the page information has popped up, or the page options dialog was opened.
    bool IsFirstTime() const { return m_bFirstTime; }
    void SetFirstTime(bool firstTime) { m_bFirstTime = firstTime; }
    // Whether graphs on the page draw model predictions.
    bool IsDrawPrediction() const { return m_bDrawPrediction; }
    void SetDrawPrediction(bool draw) { m_bDrawPrediction = draw; }

    // The page's bounds, in logical units.
    GRealRect GetXBounds() const { return m_bounds; }
    // The page's view follows new bounds (OS_XUpdateOSPageBounds).
    // MERGE-BORROWED(draw) begin
    void SetXBounds(const GRealRect& bounds);
    // MERGE-BORROWED(draw) end

    // Only the page on show is visible; the others are hidden. Showing pops up the page
    // information the first time and redraws the page.
    void Show();
    void Hide();
    bool IsShown() const { return IsVisible(); }
    // The first time the page is shown with its information on, the information pops up (once).
    void ShowInfoText();
    // Platform: the page-information pop-up.
    static void OSShowPageInfoDialog(const cppstring& text);
    // A refresh timer tick; the page view redraws on its own here, so nothing happens.
    void TimerRefreshPage() {}
    // The tooltip delay ran out: the pending tooltip shows.
    void OnTooltipTimer();
    STooltipInfo& GetTooltipInfo() { return m_tooltip; }
    const GQLBTimer& GetRefreshTimer() const { return m_refreshTimer; }

    // ---- Counting the page's objects ----
    std::size_t GetNumObjects() const { return GetChildPtrList().size(); }
    std::size_t GetNumSelectedObjects() const;
    std::size_t GetNumSelectedUnlockedObjects() const;
    std::size_t GetNumSelectedLockedObjects() const;
    std::size_t GetNumOfType(EStdObjectType type) const;
    std::size_t GetNumSelectedOfType(EStdObjectType type) const;

    // The IDs of the page's objects of the kind, in page order.
    StdIDVector GetObjectIDsOfType(EStdObjectType type) const;
    // Deletes those of the listed objects that are on this page, each together with its
    // subordinates at every depth, which go first (each told first that it goes; the application
    // hears of every subordinate that goes, GMsg::kHelperObjectClosed). Listed twice counts once.
    void DeleteGUIObjects(const StdIDVector& ids);
    // The IDs of the page's graphs (of every kind), tables and meters (digital meters,
    // thermometers, gauges, animated displays), each in page order.
    StdIDVector GetAllGraphs() const;
    StdIDVector GetAllTables() const;
    StdIDVector GetAllMeters() const;
    // Every object of the page is told to redraw itself (GMsg::kRefresh).
    void Refresh();

    // ---- Subordinates and layering ----
    // Moves the selected objects to the front, one step forward, one step backward or to the
    // back (GMsg::kBringToFront, kBringForward, kSendBackward, kSendToBack), each owner together
    // with its subordinates, which stay right after it; selected subordinates move within their
    // owner's block. Nothing happens for any other message.
    void LayerObjects(GMsg::EMessage message);
    // Platform: re-stacks the page's views to follow its child order.
    void OSFinishLayering();
    // Before a cut or copy: the subordinates at every depth of the selected objects are selected
    // too, so that they go with their owners.
    void SelectMissingSubordinates();
    // Drops from a list of objects to copy every subordinate whose owner is not in it (and so on
    // down: an arrowhead goes with its dropped annotation).
    static void RemoveDanglingSubordinates(StdObjectPtrList* objects);
    // The new-annotation command: one text annotation on each selected graph or picture, or on
    // every one of the page when none is selected; one undo step for all.
    void HandleNewTextAnnotation();
    // Links the graphs among the objects on their base axes: each later graph takes the first
    // one's base range and log flag, then each takes all the others and their groups. One undo
    // step. The graphs stand above the page, so the linking is theirs: the document installs it
    // (GUIGraph2D::LinkOnBaseAxes); without it nothing is linked.
    void LinkObjects(const StdIDVector& ids);
    using BaseAxisLinker = std::function<void(GPage* page, const StdIDVector& ids)>;
    static BaseAxisLinker SetBaseAxisLinker(BaseAxisLinker linker);
    // Links the objects' vertical scales: each takes the others and their groups, and all take the
    // first object's range and log flag. One undo step.
    void YLinkObjects(const StdIDVector& ids);
    // Empties the objects' link lists, and every page object of the document forgets them. One
    // undo step.
    void UnlinkObjects(const StdIDVector& ids);

    // ---- Making page objects ----
    // Makes the page object a create message asks for (GMsg::kCreateGraphCartesian,
    // GMsg::kCreateTable) through the document's factory, lets it set itself up with the data
    // (GMsg::kPageObjectCreated) and puts it frontmost. Answers its ID, or 0 when it refused.
    StdIDT CreateNewUIObject(GMsg::EMessage message, void* data);
    // The kind of page object a create message makes; 0 for any other message.
    static EStdObjectType PageObjectTypeForCreateMessage(GMsg::EMessage message);
    // Asks for the page's objects to be arranged on their own at the next drawing.
    void AutoArrange() { m_bAutoArrangePending = true; }
    bool IsAutoArrangePending() const { return m_bAutoArrangePending; }
    void ClearAutoArrangePending() { m_bAutoArrangePending = false; }
    bool IsAutoArrangeNextDraw() const { return m_bAutoArrangePending; }
    void SetAutoArrangeNextDraw(bool arrange) { m_bAutoArrangePending = arrange; }

    // ---- Page objects: selection, placement and options ----
    // The IDs of the page's selected objects, in page order.
    StdIDVector GetSelectedObjectIDs() const;
    // Where the page places its next new object (logical units).
    SRealPoint GetNextLocation() const { return m_nextLocation; }
    void SetNextLocation(const SRealPoint& location) { m_nextLocation = location; }
    // Opens the options dialog of a kind of page object with the page's selected objects of that
    // kind; nothing for a kind without one. The dialogs live above the page: each kind's opener
    // is installed by the area that owns the dialog, and answers the opener it replaced.
    using OptionsDialogOpener = std::function<void(GPage& page, const StdIDVector& objectIDs, bool, bool)>;
    static OptionsDialogOpener SetOptionsDialogOpener(EStdObjectType type, OptionsDialogOpener opener);
    void EditSelectedObjectsOfType(EStdObjectType type, bool flag1, bool flag2);

    // The Page block: the object's common tags, the page's options, then every page object in
    // page order (GMsg::kWriteToStream); nothing when the page is not to be written.
    void WriteToXMBLStream(std::wostream* stream) override;

    // ---- Selection, object queries, z-order, linking, locking and alignment ----
    // ---- end selection ----

    // ---- Drawing, mouse, hit-testing, geometry and fitting ----
    // ---- end drawing ----

    // ---- Creating and deleting page objects; graph and table commands ----
    // ---- end creating ----

    // ---- Auto-arrange, packing and placement; descriptions ----
    // ---- end arranging ----

    // ---- Persistence, clipboard, page-object markup, pasting and dropping ----
    // ---- end markup ----

    // ---- Platform layer: native view, redrawing, menus, tooltips, pasteboard ----
    // Platform: makes the page's native view (the page's constructor) and takes it apart (its
    // destructor): the view lets go of the page and of its element views.
    void OS_XInitOSUIObject();
    void OS_XDestroyOSUIObject();
    // Platform: the page's view goes on display in the main window's page holder in place of the
    // page shown before (nothing without a main window), and off it again.
    void OSShow();
    void OSHide();
    // Platform: the page holder fits the page's view again, after the page's bounds changed.
    void OS_XUpdateOSPageBounds();
    // Platform: the whole page view redraws at the next display pass.
    void OS_XInvalidate();
    // Platform: the page's contextual menu, the menu model's description named by IDSX_RMB_PAGE;
    // null for none. The caller owns it.
    QMenu* OS_XGetContextualMenuPtr();
    // Platform: the page view's tooltip goes.
    void OS_XHideTooltip();
    // Platform: nothing on this platform (right presses reach the views' contextual menus).
    void OS_XHandleAlternateButtonDown(const SXMouseState& state);
    // Platform: no caller on this platform; answers the point unchanged.
    SRealPoint OS_XConvertPageToScreenPoint(const SRealPoint& point);
    // Platform: the page's refresh timer does nothing here: the page view redraws on request.
    void OSTimerRefreshPage() {}
    // The page's number in its document, from 1; 0 for a page outside a document.
    std::size_t GetPageNumberInDocument() const;
    // MERGE-BORROWED(draw) begin
    void XDraw(GXDrawingContext* context);
    // MERGE-BORROWED(draw) end
    // MERGE-BORROWED(select) begin
    std::vector<GUIObject*> GetGUIObjectPtrVector() const;
    GUIObject* GetFrontmostObject() const;
    std::vector<GUIObject*> GetObjectsInFrontOf(const GUIObject* object) const;
    // MERGE-BORROWED(select) end
    // MERGE-BORROWED(arrange) begin
    void DoAutoArrange();
    // MERGE-BORROWED(arrange) end
    // ---- end platform ----

    // ---- Printing ----
    // ---- end printing ----

private:
    // ---- Page elements: mouse events and redrawing (private) ----
    StdIDT m_pressedID = 0;               // the object of the press in progress (looked up: it may go)
    EActionToTake m_pressAction{};
    SRealPoint m_previousPoint;           // page coordinates
    bool m_bFirstMove = false;
    GXDrawingContext* m_pDrawingContext = nullptr;
    GXPlatformView m_pOSUIObject = nullptr;

    SPageDlgOptions m_options;
    GRealRect m_bounds;
    bool m_bFirstTime = true;
    bool m_bDrawPrediction = false;
    GDeviceRect m_replayPosition;
    bool m_bReplayShowing = false;
    bool m_bAutoArrangePending = false;
    SRealPoint m_nextLocation{1.0, 1.0};
    GQLBTimer m_refreshTimer;
    STooltipInfo m_tooltip;
    // ---- Selection (private) ----
    // ---- end selection (private) ----
    // ---- Drawing (private) ----
    // ---- end drawing (private) ----
    // ---- Creating (private) ----
    // ---- end creating (private) ----
    // ---- Arranging (private) ----
    // ---- end arranging (private) ----
    // ---- Markup (private) ----
    // ---- end markup (private) ----
    // ---- Platform (private) ----
    // The page's own drawing context and native view (lent ones take their place in
    // m_pDrawingContext and m_pOSUIObject without replacing these).
    std::unique_ptr<GXDrawingContext> m_ownDrawingContext;
    std::shared_ptr<QWidget> m_ownOSUIObject;
    // ---- end platform (private) ----
    // ---- Printing (private) ----
    // ---- end printing (private) ----
};
