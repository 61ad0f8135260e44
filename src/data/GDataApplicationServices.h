#pragma once

#include "objects/GStdObject.h"
#include "text/cppstring.h"

// What the data world and its data sets ask of the application above them: the undo step that
// every command changing data records first, and the page shown in the main window. The
// application brain installs the answers; without them no undo step is recorded and there is no
// current page.
struct SDataApplicationServices
{
    // Records one undo step under the label, holding a snapshot of the whole document taken
    // before the change; the document becomes dirty.
    void (*recordComboUndo)(const cppstring& label, bool snapshotDocument, bool keepRedo) = nullptr;
    // The ID of the page shown in the main window; 0 when there is none.
    StdIDT (*currentPageID)() = nullptr;
    // ---- For the repairs after a paste ----
    // Whether a histogram graph (fft false) or an FFT graph (fft true) of the document shows the
    // data set. Without an answer every such data set counts as shown, so none is deleted.
    bool (*isDataSetShownByBinGraph)(StdIDT dataSetID, bool fft) = nullptr;
};

class GDataApplicationServices
{
public:
    GDataApplicationServices() = delete;

    // Answers the services it replaces.
    static SDataApplicationServices Install(const SDataApplicationServices& services);
    static SDataApplicationServices Get();

    static void RecordComboUndo(const cppstring& label, bool snapshotDocument = true, bool keepRedo = false);
    static StdIDT GetCurrentPageID();
    static bool IsDataSetShownByBinGraph(StdIDT dataSetID, bool fft);
};
