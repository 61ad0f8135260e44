#pragma once

#include <cstdint>
#include <functional>

#include "objects/GStdObject.h"
#include "text/GHook.h"
#include "text/cppstring.h"

class GProgressMonitor;

// What a document is doing with its file, when data objects write or read themselves.
enum EFileSaveContext : std::int32_t
{
    kFileSaveUser = 0,       // a save the user asked for
    kFileSaveAutosave = 1,   // the autosave (cells go to the binary dump)
    kFileSaveHandheld = 2,   // a save for the Nexbench handheld, which needs calculated values
    kFileSaveUndo = 3,       // a whole-document undo snapshot
};

// What the data objects ask of the open document while it saves or reads, and what they tell
// it. The document lives above them and installs the answers, as GHook<SDocumentFileQueries>,
// while it lives. Without one, a save is one the user asked for, with no progress window, of no
// other application's file.
struct SDocumentFileQueries
{
    std::function<EFileSaveContext()> fileSaveContext;
    // Null when the save shows no progress.
    std::function<GProgressMonitor*()> fileSaveProgressMonitor;
    // The file being read was written by the other analysis application, version 4.
    std::function<bool()> isFileVM4;
    // Records a column ID read from such a file for the document's fix-ups.
    std::function<void(StdIDT columnID)> addColumnToIncomingColumnIDs;
    // Whether the file read is older than the version given for the application that wrote it.
    std::function<bool(const cppstring& edition, const cppstring& pro, const cppstring& otherApp)> fileVersionOlderThan;
    // Whether the sensors' live-readout flags are reset after opening.
    std::function<void(bool reset)> setResetShowLiveReadoutFlags;
    // ---- For the data-object markup ----
    // The document's ID string, which the clipboard's markup carries; empty without a document.
    std::function<cppstring()> documentIDString;
    // ---- For the page's arrangement ----
    // The open document came from the handheld or from version 4 of the other analysis
    // application, whose hidden page objects keep their places.
    std::function<bool()> isFileNBStyle;
};

class GDocumentFileQueries
{
public:
    GDocumentFileQueries() = delete;

    static EFileSaveContext GetFileSaveContext();
    static GProgressMonitor* GetFileSaveProgressMonitor();
    static bool IsFileVM4();
    static void AddColumnToIncommingColIDList(StdIDT columnID);
    static bool FileVersionOlderThan(const cppstring& edition, const cppstring& pro, const cppstring& otherApp);
    static void SetResetShowLiveReadoutFlags(bool reset);
    static cppstring GetDocumentIDString();
    static bool IsFileNBStyle();
};
