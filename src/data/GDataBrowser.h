#pragma once

#include "data/SDataBrowserState.h"
#include "gx/GUtilityWindow.h"
#include "objects/GMsgFwd.h"

class MCDataBrowserSource;
class MCDataBrowserWindowController;

// The data browser: the window that lists the document's data sets with their columns and
// function models. This model (one per program, ID kDataBrowserType) receives the Edit commands
// aimed at the window, answers the view-state messages and rebuilds the window's tree from the
// data world; its platform window shows it.
class GDataBrowser : public GUtilityWindow
{
public:
    explicit GDataBrowser(GStdObject* parent);
    ~GDataBrowser() override;

    std::string GetClassnameString() const override { return "GDataBrowser"; }

    // Binds the platform window: records it (also as the utility window's), hands it this model
    // and takes its outline's source. Null unbinds.
    void OSBindWindow(MCDataBrowserWindowController* window);
    MCDataBrowserWindowController* GetPlatformWindow() const { return m_pWindow; }
    // The source of the window's outline (not owned); null while no window is bound.
    MCDataBrowserSource* GetOutlineSource() const { return m_pOutlineSource; }
    void SetOutlineSource(MCDataBrowserSource* source) { m_pOutlineSource = source; }

    // The window's view: selected rows, open and closed data sets; the scroll position is (0, 0).
    // Empty without a window.
    SDataBrowserState OSGetDataBrowserState() const;
    // Opens the data sets of the state's expanded IDs, then selects its selected IDs (IDs of rows
    // that are gone are passed over); the collapsed IDs and the scroll position are not applied.
    // Nothing for null.
    void OSSetDataBrowserState(const SDataBrowserState* state);

    // Copy copies the selection; Cut deletes it only once it was copied; Select All selects every
    // row; GMsg::kClearDataBrowser drops the rows until the next rebuild. Delete (GMsg::kDelete) deletes the selected objects through the data world and rebuilds;
    // Paste asks the data world to paste; GMsg::kNewDataObjects and GMsg::kSyncDataBrowser
    // rebuild without keeping the view, GMsg::kResyncDataBrowser keeps it; the view-state
    // messages read and apply the view. The window messages of a utility window come through,
    // with GMsg::kSelectInDataBrowser, GMsg::kToggleDataBrowser, GMsg::kRefresh and
    // GMsg::kEndLocalEdit (which every editing object hears, so it answers 0).
    long Message(GMsg::EMessage message, void* data) override;
    // Cut and Copy with a selection while a data world can copy it, Paste with data objects in the clipboard, Delete when a
    // selected row's data set may be deleted, Select All always.
    bool IsEnabledForMessage(GMsg::EMessage message) override;

    // Rebuilds the window's tree from the data world.
    void UpdateContents();
    // Showing always rebuilds the rows first.
    void ShowWindow() override;
    // Rebuilds the rows, applies the view state (when given) and brings the window to the front.
    void UpdateAndShow(const SDataBrowserState* state);
    // Shows the window when it is hidden (without rebuilding its rows) and selects exactly the
    // row of the object; a column's row is found only inside an open data set.
    void SelectOnly(StdIDT objectID);
    // Redraws the outline.
    void OSRefresh();
    // Ends an edit in progress in the outline, keeping what was typed.
    void OSDeactivateEdit(bool unused);

    // The IDs of the selected rows in row order; empty without a window.
    StdIDVector GetSelectedItemIDs() const;
    // The selected columns and function models, each once in order of first appearance; a
    // selected data set stands for its columns.
    StdIDVector GetSelectedColumnIDs() const;
    // Copies the selected objects to the clipboard through the data world; false when nothing was
    // copied (no selection, no data world, or the clipboard refused).
    bool DoEditCopy();
    // Asks the data world to delete the selected objects (it keeps what may not go), then rebuilds.
    void DoEditDelete();
    // Asks the data world to paste the data objects on the clipboard.
    void DoEditPaste();
    // Selects every row: the data sets and the rows below the open ones.
    void DoSelectAll();
    // Dropped objects: the columns among them are added to the target data set as new columns
    // like them. False when the target is not a data set, no column came or the data set refused.
    bool AcceptObjects(const StdIDVector& objectIDs, StdIDT targetID);
    // Dropped text is not taken.
    bool AcceptText(cppstring* text, StdIDT targetID) const;

private:
    MCDataBrowserWindowController* m_pWindow = nullptr;
    MCDataBrowserSource* m_pOutlineSource = nullptr;
};
