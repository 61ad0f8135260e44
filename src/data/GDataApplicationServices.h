#pragma once

#include <functional>

#include "objects/GStdObject.h"
#include "text/GHook.h"
#include "text/cppstring.h"

// What the data world and its data sets ask of the application above them: the undo step that
// every command changing data records first, and the page shown in the main window. The
// application brain installs the answers, as GHook<SDataApplicationServices>; without them no
// undo step is recorded and there is no current page.
struct SDataApplicationServices
{
    // Records one undo step under the label, holding a snapshot of the whole document taken
    // before the change (with the data when includeData is set; closeEdits ends in-place edits
    // while the snapshot is written); the document becomes dirty.
    std::function<void(const cppstring& label, bool includeData, bool closeEdits)> recordComboUndo;
    // The ID of the page shown in the main window; 0 when there is none.
    std::function<StdIDT()> currentPageID;

    // ---- After Clear All Data ----
    // Every page whose graphs are all empty sets its last graph to the base column and one trace
    // of the trace column (0 for none). The pages install it.
    std::function<void(StdIDT baseColumnID, StdIDT traceColumnID)> showColumnsInEmptyGraphs;
    // The pages of the IDs arrange their objects again.
    std::function<void(const StdIDVector& pageIDs)> autoArrangePages;

    // ---- For the repairs after a paste ----
    // Whether a histogram graph (fft false) or an FFT graph (fft true) of the document shows the
    // data set. Without an answer every such data set counts as shown, so none is deleted.
    std::function<bool(StdIDT dataSetID, bool fft)> isDataSetShownByBinGraph;

    // ---- The table cell in edit ----
    // When the current target of the page on show is a table: its cell in edit (row, column ID)
    // and whether one is selected. False when the target is no table.
    std::function<bool(unsigned long* row, StdIDT* columnID)> getTableEditCell;

    // ---- Page objects made while a document opens ----
    // Whether a File New or File Open is in progress; false without an answer.
    std::function<bool()> isDoingFileNewOrOpen;
};

class GDataApplicationServices
{
public:
    GDataApplicationServices() = delete;

    static void RecordComboUndo(const cppstring& label, bool includeData = true, bool closeEdits = false);
    static StdIDT GetCurrentPageID();

    // ---- After Clear All Data ----
    static void ShowColumnsInEmptyGraphs(StdIDT baseColumnID, StdIDT traceColumnID);
    static void AutoArrangePages(const StdIDVector& pageIDs);

    static bool IsDataSetShownByBinGraph(StdIDT dataSetID, bool fft);

    // False without an answer.
    static bool GetTableEditCell(unsigned long* row, StdIDT* columnID);

    static bool IsDoingFileNewOrOpen();
};
