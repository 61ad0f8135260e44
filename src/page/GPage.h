#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>
#include <memory>

#include "core/GRealRect.h"
#include "core/SRealPoint.h"
#include "gx/ECursorType.h"
#include "gx/SColor.h"
#include "gx/GXEditClient.h"
#include "page/GXDrawingContextClient.h"
#include "page/GXElementArea.h"
#include "page/GXMousing.h"
#include "objects/GQLBTimer.h"
#include "objects/GStdObject.h"
#include "objects/QLBDictionary.h"
#include "objects/QLBPropertyProvider.h"
#include "page/SPageDlgOptions.h"
#include "text/GDeviceRect.h"

class GUIObject;
class GXDrawingContext;
class GXPageElement;
struct GXOpaqueMenu;
struct SXMouseState;

// A tooltip waiting for its delay to run out: where (page coordinates) and what.
struct STooltipInfo
{
    SRealPoint point;
    cppstring text;
    GQLBTimer timer;
};

// One page of the document: the parent of its page objects in page order (the first backmost),
// shown one at a time in its native view. It makes, deletes, selects, layers, links, aligns,
// fits and arranges its objects, routes the mouse, the keys and the page commands to them,
// copies and pastes them as page-object markup, and writes them into the document file. Its
// definitions are spread over GPage_<topic>.cpp files, one per section below.
class GPage : public GStdObject, public GXMouseResponder, public GXDrawingContextClient, public QLBPropertyProvider
{
public:
    // A new page starts hidden, with the default options, the largest window content as its
    // bounds, and its refresh and tooltip timers ready but stopped.
    explicit GPage(GStdObject* parent);
    // Takes the page's native view apart first; the object base then deletes the page objects.
    ~GPage() override;

    std::string GetClassnameString() const override { return "GPage"; }
    // The page's commands and notifications: edit commands through the focused object, keys,
    // page changes, the graph tools and options editors; playback messages reach every object of
    // the page, and a message the page does not know goes to the object base and then,
    // unanswered, to the page objects until one answers.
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

    // ---- Edit routing, keys and page changes ----
    // Whether the application's current target is this page: it is the page on show and nothing
    // on it is selected.
    bool IsPageTarget();
    // Cut, Copy, Paste, Clear, Delete, delete one object (GMsg::kDeletePageObject, the ID's address)
    // and the object-only edit commands: the focused object acts first, unless the page is the
    // target; the page acts itself when the object does not answer 1. The object's answer, else 0.
    long RouteEditCommand(GMsg::EMessage message, void* data);
    // The page's own part of an edit command; 0, except a key's answer from the graphs.
    long HandleEditCommand(GMsg::EMessage message, void* data);
    // A key pressed on the page (data: its EKeyboardEvent code): a waiting collection's trigger,
    // event markers and tags on the d key, Escape silences the audio trace, then the graphs or the
    // focused object; the space bar that nobody took starts or stops collection. 1 when taken.
    long HandleKeyboardEvent(GMsg::EMessage message, void* data, std::uint32_t timeStamp);
    // The page that came on show (null: none) is this one: a movie's data set becomes the replay
    // window's, and the replay window moves to this page's place for it and shows or hides as
    // the page keeps it.
    void UpdateObjectsForPageChange(const GPage* shown);
    // What the page does to the replay window is GHook<SReplayWindowControl>, and the Graph Match
    // command's runner GHook<SGraphMatchRunner> (SPageHooks.h).

    // ---- Reading the page's block ----
    // The page's options and replay position, and its objects, each made from its tag's kind
    // and left to read its own block; other tags go to the object base.
    bool ProcessTag(GFileIO* io, ETagType tag) override;
    // The kind of page object an element of a page's block makes; 0 for any other tag.
    static EStdObjectType PageObjectTypeForTag(ETagType tag);
    // What makes the page objects, for a page being read or a create message, is
    // GHook<SPageObjectFactory> (SPageHooks.h).
    // Where the replay window stood while this page was on show, and whether it was shown.
    GDeviceRect GetReplayPosition() const { return m_replayPosition; }
    void SetReplayPosition(const GDeviceRect& position) { m_replayPosition = position; }
    bool IsReplayShowing() const { return m_bReplayShowing; }
    // Sets the flag and remembers where the replay window stands now; the document is not marked
    // changed.
    void SetReplayShowing(bool showing);

    // ---- Page elements: mouse events and redrawing ----
    // A mouse event completed by one of the page's elements: the element's mouse position, then
    // a press, a drag or a release. A primary press in an area that moves or resizes starts a
    // press; every drag then moves or resizes the selected objects (and the pressed one) by the
    // movement since the last event; an area of the element's own gets the element's hooks.
    void XMouseEvent(const SXMouseState& state) override;
    // Moves or resizes the objects by the movement from previous to point (page coordinates);
    // the aspect lock is alternate, inverted for objects that keep their aspect by default.
    void XMoveOrResizeInMouseEvent(EActionToTake action, const SRealPoint& point, const SRealPoint& previous,
                                   const std::vector<GUIObject*>& objects, bool alternate, bool first);
    bool IsPressInProgress() const { return m_bMouseDown; }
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
    GRealRect GetXBounds() const override { return m_bounds; }
    // Stores the bounds; the page's view follows when there is one (OS_XUpdateOSPageBounds).
    void SetXBounds(const GRealRect& bounds) override;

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
    // Unless the list is empty, the data browser is then told to rebuild (posted) and the page
    // redraws. No undo step: callers that need one record it first.
    void DeleteGUIObjects(const StdIDVector& ids);
    // The IDs of the page's graphs (of every kind), tables and meters (digital meters,
    // thermometers, gauges; not animated displays), each in page order.
    StdIDVector GetAllGraphs() const;
    StdIDVector GetAllTables() const;
    StdIDVector GetAllMeters() const;
    // Every object of the page is told to redraw itself (GMsg::kRefresh).
    void Refresh();

    // ---- Subordinates and layering ----
    // Moves the selected objects to the front, one step forward, one step backward or to the
    // back (GMsg::kBringToFront, kBringForward, kSendBackward, kSendToBack), each owner together
    // with its subordinates, which stay right after it; selected subordinates move within their
    // owner's block. The user's commands record an undo step first; a selection that brings an
    // object forward does not. Nothing happens for any other message.
    void LayerObjects(GMsg::EMessage message, bool recordUndo);
    // Platform: re-stacks the page's views to follow its child order.
    void OSFinishLayering();
    // Before a cut or copy: the subordinates at every depth of the selected objects are selected
    // too, so that they go with their owners.
    void SelectMissingSubordinates();
    // The new-annotation command: one text annotation on each selected graph or picture, or on
    // every one of the page when none is selected; one undo step for all.
    void HandleNewTextAnnotation();
    // Links the graphs among the objects on their base axes: each later graph takes the first
    // one's base range and log flag, then each takes all the others and their groups. One undo
    // step. The graphs stand above the page, so the linking is theirs: GHook<SBaseAxisLinker>;
    // without it nothing is linked.
    void LinkObjects(const StdIDVector& ids);
    // Links the objects' vertical scales: each takes the others and their groups, and all take the
    // first object's range and log flag. One undo step.
    void YLinkObjects(const StdIDVector& ids);
    // Empties the objects' link lists, and every page object of the document forgets them. One
    // undo step.
    void UnlinkObjects(const StdIDVector& ids);

    // ---- Making page objects ----
    // Makes the page object a create message asks for (GMsg::kCreateGraphCartesian and the other
    // create messages) through the document's factory, broadcasting, lets it set itself up with
    // the data (GMsg::kPageObjectCreated) and puts it frontmost and alone selected. Answers its ID,
    // or 0 when it refused. No undo step.
    StdIDT CreateNewUIObject(GMsg::EMessage message, void* data);
    // The kind of page object a create message makes; 0 for any other message.
    static EStdObjectType PageObjectTypeForCreateMessage(GMsg::EMessage message);
    // Asks for the page's objects to be arranged on their own at the next drawing, and redraws
    // the page; several requests before it draws give one arrangement.
    void AutoArrange();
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
    // kind; nothing for a kind without one. The dialogs live above the page: their openers by
    // kind are GHook<SOptionsDialogOpeners>.
    void EditSelectedObjectsOfType(EStdObjectType type, bool flag1, bool flag2);

    // The Page block: the object's common tags, the page's options, then every page object in
    // page order (GMsg::kWriteToStream); nothing when the page is not to be written.
    void WriteToXMBLStream(std::wostream* stream) override;

    // ---- Selection, object queries, z-order, linking, locking and alignment ----
    // Queries walk the page's list afresh and answer in page order.
    StdIDVector GetSelectedUnlockedObjectIDs() const;
    StdIDVector GetSelectedLockedObjectIDs() const;
    StdIDVector GetUnlockedObjectIDs() const;
    StdIDVector GetLockedObjectIDs() const;
    StdIDVector GetEditActiveObjectIDs() const;
    // Objects whose kind is listed.
    StdIDVector GetObjectIDsByTypeVector(const std::vector<EStdObjectType>& types) const;
    // Selected objects of the kind; 0: every selected object.
    StdIDVector GetSelectedIDsOfType(EStdObjectType type) const;
    // Selected objects of the listed kinds; when none is selected and fallBack is set, every
    // object of those kinds.
    StdIDVector GetSelectedIDsByTypeVector(const std::vector<EStdObjectType>& types, bool fallBack) const;
    // Objects whose bounds hold the point, edges included.
    StdIDVector GetObjectIDsUnderPoint(const SRealPoint& point) const;
    // The object after the first selected one (wrapping round), and the one before the last
    // selected one; null on an empty page.
    GUIObject* GetNextObject() const;
    GUIObject* GetPreviousObject() const;
    GUIObject* GetFirstSelectedTable() const;
    // The union of every object's bounds, hidden ones included; empty on an empty page.
    GRealRect GetObjectsUnionRect() const;
    // The first selected object's ID, the page's own when nothing is selected.
    StdIDT GetCurrentTargetID();
    // Appends each object's screen-reader text and selected flag; neither list is emptied.
    void GetJAWSStrings(std::vector<cppstring>* texts, std::vector<bool>* selected) const;
    // Exactly the next (or previous) object ends up selected, and frontmost unless audio
    // feedback is on.
    void SelectNextOrPreviousObject(bool next);
    // Adds every object lying wholly inside the rectangle to the selection.
    void SelectInRect(const GRealRect& rect);
    // Deselects every selected object but the one kept, whose state is left as it is.
    void DeselectAllButOneObject(StdIDT keepID);

    // Z-order. Each owner's subordinates lie right after it; the commands move them as a block.
    // Lifts every subordinate out of the page's list into its owner's temporary list; the
    // lists are then reordered by PageZOrder (GPage_ZOrder.h).
    void BuildDisplayListForLayering();
    // The page's views follow its new order.
    void XFinishLayering();
    // Moves exactly the named objects (their subordinates stay); the selection is kept; no undo
    // step, no redraw.
    void MoveObjectsToFront(const StdIDVector& ids);
    void MoveObjectsToBack(const StdIDVector& ids);
    // Selects each named page object under the page; deselects nothing.
    void SelectObjectsByID(const StdIDVector& ids);
    // Drawing order, backmost first.
    std::vector<GUIObject*> GetGUIObjectPtrVector() const;
    GUIObject* GetFrontmostObject() const;
    std::vector<GUIObject*> GetObjectsInFrontOf(const GUIObject* object) const;
    // The joint bounds of the visible objects that count for it; empty when none does.
    static GRealRect GetBoundsOfGUIObjects(const std::vector<GUIObject*>& objects);

    // Linking, locking and alignment.
    // The selected graphs; with allWhenNone and none selected, every graph of the page.
    StdIDVector GetAllSelectedGraphs(bool allWhenNone) const;
    // The selected objects with a linkable vertical scale; with allWhenNone and nothing at all
    // selected, every such object of the page.
    StdIDVector GetAllSelectedYLinkableObjects(bool allWhenNone) const;
    void LockUnlockSelectedObjects(bool lock);
    // Aligns, tiles or sizes the selected objects alike (GMsg::kAlignTop .. kAlignSameHeight);
    // locked objects take part in the reference but never move.
    void AlignObjects(GMsg::EMessage message);
    // The selection, layering, linking, locking and alignment commands; false for any other.
    bool HandleSelectionMessage(GMsg::EMessage message);
    // Whether one of those commands applies now; false, enabled untouched, for any other.
    bool IsSelectionCommandEnabled(GMsg::EMessage message, bool* enabled);

    // ---- Drawing, mouse, hit-testing, geometry and fitting ----
    // The page's background: on screen the page colour over the part being painted (paper keeps
    // its own), then the graph-paper lines when they are on. Page objects draw in their own views.
    void XDraw(GXDrawingContext* context) override;
    // On a press: on an object, the others are dropped unless Shift is held, and the object is
    // selected and brought to the front when it was not; on the background nothing stays selected.
    void XSetSelectionOnMouseEvent(const SXMouseState& state);
    // A press, a drag step and a release on the state's page object; points in page coordinates.
    void XMouseDown(const SXMouseState& state, const SRealPoint& pagePoint);
    void XMouseMoveWhileDown(const SXMouseState& state, const SRealPoint& pagePoint);
    void XMouseUp(const SXMouseState& state, const SRealPoint& pagePoint);
    // Schedules the text as the tooltip at the page point after the delay; the same point again
    // cancels the pending one, and an empty text schedules nothing.
    void SetXTooltipText(const SRealPoint& pagePoint, const cppstring& text);
    // The first page object in page order whose element holds the mouse capture, or null.
    GUIObject* GetObjectWithMouseCapture();
    // The frontmost visible page object whose bounds hold the page point, or null.
    GUIObject* GetObjectUnderPoint(const SRealPoint& pagePoint);
    // The page options dialog, GHook<SPageOptionsEditor>; without one nothing opens.
    void EditPageOptions();

    // The page's bounds become the rectangle unless they are that already.
    void ChangePageBounds(const GRealRect& bounds);
    // Moves and scales the objects so that their joint bounds become the target.
    void FitObjectsToRect(const GRealRect& target, const std::vector<GUIObject*>& objects);
    // An object's bounds scaled from one space to another: positions scale about the page's
    // origin; an object that keeps its aspect takes the smaller factor for its size, and its
    // margins keep their size. An axis without extent in the old space keeps factor 1.
    static GRealRect RecalcThisChildRect(GRealRect bounds, GRealRect oldSpace, GRealRect newSpace, bool keepAspect,
                                         const GRealRect& margins);
    // Every object fitted into the page less a quarter unit; nothing on an empty page.
    void FitObjectsToPage();
    // The objects, placed for an old screen area, scaled so that area maps onto the page; the
    // selection is dropped. An area without extent changes nothing.
    void HandleSizeObjectsToNewScreen(const GRealRect& oldScreen);
    // The named objects scaled by the change from the previous page rectangle to the current
    // page's; an axis along which the previous rectangle had no extent keeps its scale.
    void FitObjectsIntoPossibleResizedWindow(const GRealRect& previous, const StdIDVector& ids);
    // The rectangle, top-left corner kept, shrunk by one factor until it fits the space's size.
    static GRealRect ProportionalScale(const GRealRect& rect, const GRealRect& space);
    // Moves each object that sits exactly on an earlier one of its kind right and down by kfOffset.
    void ResetIdenticalBounds();
    static constexpr double kfOffset = 0.25;
    // Every table of the page to its restored size (GMsg::kTableToRestoredSize), or back to its
    // maximized size where it is marked so (GMsg::kTableRevertToMax).
    void AllTablesToRestoredSize(bool redraw);
    void AllTablesRevertToMax();
    // Keeps the replay window's remembered position on the screen, its size unchanged.
    bool MakeReplayDialogPositionFitPage();
    // Flips whether the replay window shows with this page, remembers where it stands and marks
    // the document changed; answers the new flag.
    bool ToggleReplayVisible();
    // Where the application's replay window stands now, asked of GHook<SReplayWindowPositionQuery>;
    // false, position untouched, without a replay window.
    static bool GetReplayWindowPosition(GDeviceRect* position);

    // ---- Creating and deleting page objects; graph and table commands ----
    // Answers the page's messages of creating, deleting, options editors and graph tools; false
    // (answer untouched) for any other message.
    bool HandleCreatingMessage(GMsg::EMessage message, void* data, long* answer);

    // Records the undo step named for the create message, then CreateNewUIObject. The step stays
    // when the object refuses.
    StdIDT CreateNewUIObjectWithUndo(GMsg::EMessage message, void* data);
    // The user's insert command: the new-annotation command for GMsg::kCreateTextAnnotation,
    // otherwise a new object with undo, which then hears that the user made it.
    void* UserCreateNewUIObjectWithUndo(GMsg::EMessage message, void* data);
    // The resource key naming the undo step of a create message; empty for any other message.
    static cppstring UndoKeyForCreateMessage(GMsg::EMessage message);
    // Replaces the page's objects by one automatically made text with the default text, on a
    // transparent background, across the middle of the page's upper half; nothing stays selected.
    void NewDefaultUIObjects(unsigned long unused);

    // Deletes the selected unlocked objects with their subordinates.
    void DeleteSelectedUnlockedObjects();
    // Delete and Cut: one undo step (with the data when data go too), then the selected unlocked
    // objects with their subordinates, and the data sources and data sets owned by those
    // objects only: a locked graph that stays keeps its own data.
    void DoEditDelete(bool cut);
    // Deletes the automatically made objects that show nothing; true when any went.
    bool DeleteEmptyAutoCreatedObjects();
    // Deletes the automatically made text objects, empty or not; true when any went.
    bool DeleteAutoCreatedText();

    // The page's selected objects of the kind (0: every kind), in page order.
    StdObjectPtrList GetListOfSelected(EStdObjectType type) const;
    // Sends a graph tool to its graphs: the selected graphs of the kinds it suits; with none
    // selected, all of them (examine, tangent, interpolate, autoscale) or the frontmost one,
    // deselecting everything. One undo step unless the tool records its own. The last answer.
    long HandleGraphMessages(GMsg::EMessage message, void* data);
    // What a toggle tool (examine, tangent, legend, interpolate) means now: off when some graph
    // in reach already shows the feature, else on. Any other message unchanged.
    GMsg::EMessage ReturnAnalyzeMessage(GMsg::EMessage message);
    // Opens the options of the one object the data names, or of the selected objects of the
    // kind; the objects edited are appended to the list when one is given. False when no options
    // dialog of the kind is installed.
    bool EditOptionsWithDataCheck(EStdObjectType type, void* data, StdObjectPtrList* list);
    // The page's Cartesian graphs on that base column, in page order.
    StdIDVector GetCartesianGraphsWithBase(StdIDT columnID);
    // The first graph examining a column of the data set; 0 when none or when the ID names no
    // data set.
    StdIDT GetExaminedGraphIDForDataSet(StdIDT dataSetID);
    // After the latest run of an emptied two-column document is cleared, the editing cursor
    // goes into the first cell of the page's only table.
    void OnSetTableActive();
    // The selected graphs (all when none is selected) take the numeric settings' pixel size.
    void OnForceGraphSize();

    // What graph and table commands ask of graphs and tables, which stand above the page, is
    // GHook<SPageGraphServices> (SPageGraphServices.h): the document installs the answers.
    // The data of GMsg::kFindGraphsOfBaseColumn: the column, and the graph IDs found so far.
    struct SGraphsOfBaseColumn
    {
        StdIDT columnID = 0;
        StdIDVector graphIDs;
    };

    // ---- Auto-arrange, packing and placement; descriptions ----
    // The auto-arrange command: one undo step, then the arrangement at the next drawing.
    void UserAutoArrange();
    // Lays out every arrangeable page object: graphs to the right, tables and the text and meters
    // in a column at the left, movies, pictures and gauges packed at the top of that column,
    // thermometers beside their graphs or in a column of their own. Records no undo step.
    void DoAutoArrange();
    // Each group into its region; locked graphs and tables keep their places.
    void PlaceGraphs(const std::vector<GUIObject*>& graphs, const GRealRect& region);
    void PlaceTables(const std::vector<GUIObject*>& tables, const GRealRect& region);
    void PlaceTextAndMeters(const std::vector<GUIObject*>& objects, const GRealRect& region);
    void PlaceUnlinkedThermometers(const std::vector<GUIObject*>& thermometers, const GRealRect& region);
    // Each thermometer beside the graph it is Y-linked to.
    void PlaceThermometers(const std::vector<GUIObject*>& thermometers);
    // The peak-summary boxes of the Cartesian graphs take their initial places again.
    void PlaceGCSummaryHelpers();
    // The page's trace lines, then each page object's (GMsg::kDebugTrace).
    void DebugTrace() override;
    // The page's meters and Cartesian graphs in reading order, for the data-sharing server's
    // clients: under each one's client ID, what it shows. A new dictionary the caller owns.
    QLBDictionary* BriefDescription() const override;
    // The same as the brief one.
    QLBDictionary* DetailedDescription() const override;

    // ---- Persistence, clipboard, page-object markup, pasting and dropping ----
    // Reading a page object's block: the document's factory makes it, it reads and repairs
    // itself and joins the page frontmost; a Cartesian graph joins the group being read, helpers
    // recompute once reading is over, and an object without a size gets its default one at the
    // origin and the page arranges itself. Null when no object could be made.
    GStdObject* CreateGUIObjectFromFile(EStdObjectType type, GFileIO* reader);

    // The edit commands. Copy puts the objects on the pasteboard; Cut copies the selection with
    // its subordinates and deletes it, and does nothing unless some selected object is unlocked;
    // Paste reads the pasteboard's page-object markup into the page.
    void DoEditCopy(const StdObjectPtrList& objects);
    void DoEditCut();
    void DoEditPaste();
    // A copy: a text form when an object asks for one, then the markup of the objects whose
    // owners travel with them, with a picture when an object asks for one (both when none asks
    // for either). Nothing happens for an empty list.
    void PageObjectsToClipboard(StdObjectPtrList objects);
    // The objects' tab texts, one per line, as plain text; true when there was none to put.
    bool PageObjectsTextToClipboard(const StdObjectPtrList& objects);
    // The page-object markup of the objects: the page's bounds and the document's ID string,
    // the objects, the function models of curve fits, then the data sets and sources that the
    // objects own and those that they show; six Stop tags in all.
    void PageObjectsToTextMarkup(const StdObjectPtrList& objects, cppstring* markup);
    // The objects outside the page that the objects own (owned) or show, each once.
    StdIDVector GetAllNonPageRefIDs(const StdObjectPtrList& objects, bool owned);

    // Pasting and dropping. A page takes plain text, data objects and page-object markup
    // (PageMarkup::kDataTypePageObjectsMarkup, GPage_Markup.h) and the kinds it sets aside for
    // later; pasted markup is outside input: only the tags our writer puts in each section are
    // read, so it cannot change the page itself or add pages.
    bool CanAcceptDataType(EDataType type, const SRealPoint& where) override;
    // The answer of the page, or of the page object with the ID anywhere below it.
    bool ObjectCanAcceptDataType(StdIDT id, EDataType type, const SRealPoint& where);
    // Markup (a cppstring*) read into the page with one undo step: the pasted objects are
    // selected, placed off the objects they were copied from, and the data they bring is added.
    bool AcceptClipData(EDataType type, void* data) override;
    // Data objects (a StdIDVector*) dropped at a point become a new data table there.
    bool AcceptDragData(EDataType type, void* data, const SRealPoint& where) override;
    // The page's objects, in page order, whose tagged mark is as asked.
    StdIDVector GetTaggedOrUntaggedObjects(bool tagged) const;

    // Platform: the pasteboard.
    void OSClearClipboard();
    void OSPageObjectsToClipboard(const StdObjectPtrList& objects, const cppstring& markup, bool bitmap);
    bool OSPageObjectsMarkupToClipboard(const cppstring& markup);
    bool OSPageObjectsBitmapToClipboard(const StdObjectPtrList& objects);
    static bool OSPageObjectsAvailableInClipboard();
    static bool OSPageObjectsMarkupFromClipboard(cppstring* markup);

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
    GXOpaqueMenu* OS_XGetContextualMenuPtr();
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

    // ---- Printing ----
    // Platform: prints the page objects of the IDs one per sheet (IDs of anything else add nothing).
    void OS_XPrintGraphs(const StdIDVector& ids);

private:
    // ---- Page elements: mouse events and redrawing (private) ----
    bool m_bMouseDown = false;            // a left press is in progress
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

    // ---- Arranging (private) ----
    // How many thermometers of the first one's minimum height a column of the height holds:
    // at least one, at most count.
    static std::size_t ThermometersPerColumn(double regionHeight, GUIObject* first, std::size_t count);

    // ---- Markup (private) ----
    // The Cartesian graphs read inside a PageGroup block, X-linked to each other at its end.
    StdIDVector m_graphGroupIDs;
    // Reads a PageGroup block: only page objects (and groups) are taken from it.
    void ReadPageGroup(GFileIO* reader);

    // ---- Platform (private) ----
    // The page's own drawing context and native view (lent ones take their place in
    // m_pDrawingContext and m_pOSUIObject without replacing these).
    std::unique_ptr<GXDrawingContext> m_ownDrawingContext;
    std::shared_ptr<GXOpaqueView> m_ownOSUIObject;
};
