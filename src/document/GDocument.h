#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <list>
#include <locale>
#include <memory>
#include <vector>

#include "core/GRealRect.h"
#include "data/GDocumentFileQueries.h"
#include "document/EAppType.h"
#include "document/SFileImportInfo.h"
#include "document/SMathConstant.h"
#include "fileio/EFileType.h"
#include "fileio/ETagTypeFwd.h"
#include "fileio/GFileRef.h"
#include "objects/GStdObject.h"
#include "page/SPageDlgOptions.h"
#include "text/GDeviceRect.h"
#include "text/cppstring.h"
#include "text/GHook.h"

class GDataSet;
class GFileIO;
class GPage;
struct SAccessibilityPageQueries;
struct SBaseAxisLinker;
struct SPageGraphServices;
struct SPageObjectFactory;
struct cellMatrix;
class GProgressMonitor;

// Which segment shapes the graph-match target generator may use, and how many segments.
struct SGraphMatchSettings
{
    bool bUseConstant = true;
    bool bUseLinear = true;
    bool bUseQuadratic = true;
    std::uint64_t numSections = 0;
};

// One header tag that the version pre-check picks out of a document file.
struct TagOfInterest
{
    explicit TagOfInterest(ETagType inTag) : tag(inTag) {}

    ETagType tag;
    bool found = false;
    cppstring text;
};

// What the version pre-check found in the head of a document file.
struct SDocumentFileHead
{
    cppstring version;          // up to its first blank; empty when the file has none
    cppstring requiredVersion;  // likewise
    EAppType appType = kAppTypePro;
};

// What the version pre-check decides about a file: the notice's resource key (empty for none)
// and whether opening goes on.
struct SVersionDecision
{
    const wchar_t* noticeKey = nullptr;
    bool bOpen = true;
};

// The one open document: its file identity, its document-wide settings, its pages (its children,
// in page order), its named constants and its dirty mark. It lives for the whole program; New,
// Open and undo empty and refill it. Singleton of kind and ID kDocumentType.
class GDocument : public GStdObject
{
public:
    static constexpr std::uint64_t kNoPage = ~std::uint64_t(0);
    static constexpr std::uint64_t kNoRow = ~std::uint64_t(0);
    // The point counts of derivatives and smoothing, kept to this range.
    static constexpr std::uint32_t kDefaultNumPoints = 7;

    // With createFirstPage, the document starts with one page, on show.
    explicit GDocument(GStdObject* parent, bool createFirstPage = true);
    ~GDocument() override;

    std::string GetClassnameString() const override { return "GDocument"; }
    long Message(GMsg::EMessage message, void* data) override;
    void DebugTrace() override;
    bool OSInitialize() override;

    // ---- Angles, the document's file settings ----

    // Angles in radians (true) or degrees: the program-wide flag GMathEngine::kbRadians.
    bool IsRadians() const;
    void SetRadians(bool radians);
    // Radians, both point counts 7, the toolbar buttons off, sensor conflicts checked, the
    // graph-match defaults, no required version.
    void ResetFileSettings();

    // Empties the document. Broadcasting is off for the whole clearing, so that objects on their
    // way out notify nobody, and the messages they posted are dropped before it comes back on.
    // The document then holds no page, only pi as constant, and no file of any writer.
    void ClearCurrentFile();

    // ---- Dirty mark ----

    bool IsDirty() const { return m_bDirty; }
    // Updates the window's edited mark on a change; a document made clean marks the undo
    // history as made on an unsaved document.
    void SetDirty(bool dirty);
    // Called when the document becomes clean: the undo history is told that it was saved. The
    // application installs it as GHook<GDocument::SUndoStackDirtyHandler> once the undo stack exists.
    struct SUndoStackDirtyHandler
    {
        std::function<void()> handle;
    };

    // ---- File identity ----

    cppstring GetFileVersion() const { return m_FileVersion; }
    void SetFileVersion(const cppstring& version) { m_FileVersion = version; }
    cppstring GetFileRequiredVersion() const { return m_FileRequiredVersion; }
    bool HasRequiredVersion() const { return !m_FileRequiredVersion.empty(); }
    void SetFileRequiredVersion(const cppstring& version) { m_FileRequiredVersion = version; }
    cppstring GetFileName() const { return m_FileName; }
    void SetFileName(const cppstring& name);
    cppstring GetIDString() const { return m_IDString; }
    void SetIDString(const cppstring& id) { m_IDString = id; }
    cppstring GetAbsoluteFileVersion() const { return m_AbsoluteFileVersion; }
    void SetAbsoluteFileVersion(const cppstring& version) { m_AbsoluteFileVersion = version; }
    cppstring GetCreationDateTimeText() const { return m_CreationDateTimeText; }
    void SetCreationDateTimeText(const cppstring& text) { m_CreationDateTimeText = text; }
    cppstring GetFileCreatorAppBuildDateTime() const { return m_FileCreatorAppBuildDateTime; }
    void SetFileCreatorAppBuildDateTime(const cppstring& text) { m_FileCreatorAppBuildDateTime = text; }

    GFileRef* GetFileRefPtr() { return &m_FileRef; }
    cppstring GetFilePath() const { return m_FileRef.GetFilePath(); }
    bool IsFileLoaded() const { return !GetFilePath().empty(); }
    void SetFileRef(const GFileRef& ref) { m_FileRef = ref; }
    void ClearFileRef() { m_FileRef = GFileRef(); }
    // The name the user sees: the file name, or the default name of an untitled document.
    cppstring GetUserFileName() const;

    bool IsFileNew() const { return m_bFileNew; }
    void SetFileNew(bool fileNew) { m_bFileNew = fileNew; }
    bool IsFileNewForAutomatic() const { return m_bFileNewForAutomatic; }
    void SetFileNewForAutomatic(bool fileNew) { m_bFileNewForAutomatic = fileNew; }
    bool IsUserExperimentFile() const { return m_bUserExperimentFile; }
    void SetUserExperimentFile(bool experiment) { m_bUserExperimentFile = experiment; }
    bool IsStationery() const { return m_bStationery; }
    void SetStationery(bool stationery) { m_bStationery = stationery; }
    EFileSaveContext GetFileSaveContext() const { return m_FileSaveContext; }
    void SetFileSaveContext(EFileSaveContext context) { m_FileSaveContext = context; }
    GProgressMonitor* GetFileSaveProgressMonitor() const { return m_pFileSaveProgressMonitor; }
    bool IsLocaleChangedForWrite() const { return m_bLocaleChangedForWrite; }
    void SetLocaleChangedForWrite(bool changed) { m_bLocaleChangedForWrite = changed; }
    std::int32_t GetFileOSType() const { return m_FileOSType; }
    void SetFileOSType(std::int32_t type) { m_FileOSType = type; }
    EAppType GetFileAppType() const { return m_FileAppType; }
    void SetFileAppType(EAppType type) { m_FileAppType = type; }
    bool IsFileVM4() const { return m_FileAppType == kAppTypeVistamere4; }
    bool IsFileNB() const { return m_FileAppType == kAppTypeNexbench; }
    bool IsFileNBStyle() const { return IsFileVM4() || IsFileNB(); }
    bool IsFileCoherent() const { return m_bFileCoherent; }
    void SetFileCoherent(bool coherent) { m_bFileCoherent = coherent; }
    cppstring GetBadTag() const { return m_BadTag; }
    bool IsBadTag() const { return !m_BadTag.empty(); }
    void SetBadTag(const cppstring& tag) { m_BadTag = tag; }
    bool IsRestoringUndo() const { return m_bRestoringUndo; }
    void SetRestoringUndo(bool restoring) { m_bRestoringUndo = restoring; }

    cppstring GetSessionUUID() const { return m_SessionUUID; }
    cppstring GetSessionDescription() const { return m_SessionDescription; }
    void SetSessionDescription(const cppstring& description) { m_SessionDescription = description; }
    // A new session identifier; the description stays. The flag has no effect.
    void CreateNewSessionInfo(bool unused);

    // Column IDs read from a file of the other analysis application 4, in reading order; other
    // files record none.
    std::list<StdIDT> GetIncommingColIDList() const { return m_IncommingColIDList; }
    void AddColumnToIncommingColIDList(StdIDT columnID);
    void ClearIncommingColIDList() { m_IncommingColIDList.clear(); }

    // ---- Document-wide settings ----

    std::uint32_t GetNumDerivativePoints() const { return m_NumDerivativePoints; }
    std::uint32_t GetNumSmoothingPoints() const { return m_NumSmoothingPoints; }
    bool IsShowZeroOnToolbar() const { return m_bShowZeroOnToolbar; }
    // show, and whether the switch is automatic (a sensor that uses the button was connected).
    void SetShowZeroOnToolbar(bool show, bool automatic);
    bool IsShowDataMarkOnToolbar() const { return m_bShowDataMarkOnToolbar; }
    void SetShowDataMarkOnToolbar(bool show, bool automatic);
    bool IsShowGraphMatchOnToolbar() const { return m_bShowGraphMatchOnToolbar; }
    void SetShowGraphMatchOnToolbar(bool show) { m_bShowGraphMatchOnToolbar = show; }
    bool IsAutoShowZeroButton() const { return m_bAutoShowZeroButton; }
    bool IsAutoShowDataMarkButton() const { return m_bAutoShowDataMarkButton; }
    void ClearAutoShowZeroButton() { m_bAutoShowZeroButton = false; }

    SGraphMatchSettings GetGraphMatchOptions() const { return m_GraphMatchSettings; }
    void SetGraphMatchOptions(const SGraphMatchSettings& settings) { m_GraphMatchSettings = settings; }
    bool IsGraphMatchUseConstant() const { return m_GraphMatchSettings.bUseConstant; }
    bool IsGraphMatchUseLinear() const { return m_GraphMatchSettings.bUseLinear; }
    bool IsGraphMatchUseQuadratic() const { return m_GraphMatchSettings.bUseQuadratic; }
    std::uint64_t GetGraphMatchNumSections() const { return m_GraphMatchSettings.numSections; }
    void SetGraphMatchUseConstant(bool use) { m_GraphMatchSettings.bUseConstant = use; }
    void SetGraphMatchUseLinear(bool use) { m_GraphMatchSettings.bUseLinear = use; }
    void SetGraphMatchUseQuadratic(bool use) { m_GraphMatchSettings.bUseQuadratic = use; }
    void SetGraphMatchNumSections(std::uint64_t sections) { m_GraphMatchSettings.numSections = sections; }

    std::int32_t GetMathType() const { return m_MathType; }
    void SetMathType(std::int32_t type) { m_MathType = type; }
    bool IsAllowOptionsDialogs() const { return m_bAllowOptionsDialogs; }
    void SetAllowOptionsDialogs(bool allow) { m_bAllowOptionsDialogs = allow; }
    bool IsAllowAutoCurveFit() const { return m_bAllowAutoCurveFit; }
    void SetAllowAutoCurveFit(bool allow) { m_bAllowAutoCurveFit = allow; }
    bool IsSensorConflictEnabled() const { return m_bSensorConflictEnabled; }
    void SetSensorConflictEnabled(bool enabled) { m_bSensorConflictEnabled = enabled; }
    bool IsAutoscaleFrom0() const { return m_bAutoscaleFrom0; }
    void SetAutoscaleFrom0(bool from0) { m_bAutoscaleFrom0 = from0; }
    bool IsAutoConfigForSpectrometer() const { return m_bAutoConfigForSpectrometer; }
    void SetAutoConfigForSpectrometer(bool automatic) { m_bAutoConfigForSpectrometer = automatic; }
    bool IsResetShowLiveReadoutFlags() const { return m_bResetShowLiveReadoutFlags; }
    void SetResetShowLiveReadoutFlags(bool reset) { m_bResetShowLiveReadoutFlags = reset; }

    StdIDT GetDelayedActivateTableID() const { return m_DelayedActivateTableID; }
    void SetDelayedActivateTableID(StdIDT tableID, std::uint64_t row, StdIDT columnID);

    std::vector<cppstring> GetCustomCurveFits() const { return m_CustomCurveFits; }
    std::vector<cppstring> GetCustomCurveFitDescriptions() const { return m_CustomCurveFitDescriptions; }
    void SetCustomCurveFits(const std::vector<cppstring>& fits) { m_CustomCurveFits = fits; }
    void SetCustomCurveFitDescriptions(const std::vector<cppstring>& texts) { m_CustomCurveFitDescriptions = texts; }
    void AppendCustomCurveFit(const cppstring& equation, const cppstring& description);
    void ClearCustomCurveFits();

    // ---- Pages (the document's children, in page order) ----

    std::uint64_t GetNumPages() const { return GetNumChildren(); }
    std::uint64_t GetCurrentPageIndex() const { return m_CurrentPageIndex; }
    // Null without pages; an index past the last page means the first page.
    GPage* GetPageByIndex(std::uint64_t index) const;
    GPage* GetCurrentPage() const { return GetPageByIndex(m_CurrentPageIndex); }
    // The 1-based position of the page with the ID; the number of pages + 1 for any other ID.
    std::uint64_t GetPageNumber(StdIDT pageID) const;
    // A new page of the document, not yet in its page list.
    std::unique_ptr<GPage> CreatePage();
    // One page, appended, current and shown.
    void CreateDummyFirstPage();
    // An index past the pages changes nothing. With notify, the page on show is hidden, the new
    // one shown, and the application hears of the change.
    void SetCurrentPageIndex(std::uint64_t index, bool notify);
    void NextPage();
    void PreviousPage();
    void DoGoToPage(const std::int32_t* index);
    // Asks the add-page dialog, then adds the page it describes (one undo step).
    void AddNewPage();
    // Adds the page that the dialog's answer describes, before or after the page on show.
    void InsertNewPage(const SAddNewPage& request);
    // Deletes the page on show (one undo step); the last page stays.
    void DoDeleteCurrentPage();
    // The page's entry in the page selector and the page menu.
    cppstring GetPageDisplayString(std::uint64_t index) const;
    // The IDs of all objects of the kind on all pages, page by page.
    StdIDVector GetDeepOfType(EStdObjectType type) const;
    void DeleteGUIObjects(const StdIDVector& ids);

    // The add-page dialog: fills the request and answers OK (true) or Cancel. The page dialogs
    // install it as GHook<GDocument::SAddPageDialog>; without one, nothing is added.
    using AddPageDialog = std::function<bool(SAddNewPage*)>;
    struct SAddPageDialog
    {
        AddPageDialog run;
    };

    // ---- Page objects ----

    // Makes the page or page object of the kind, with parent as its parent but not in its child
    // list; null for a kind that is no page object. Kinds without a class of their own give an
    // object that keeps its stored block.
    static std::unique_ptr<GStdObject> FactoryCreate(EStdObjectType type, GStdObject* parent);

    // ---- Named constants ----

    std::vector<SMathConstant> GetMathConstants() const { return m_MathConstants; }
    void SetMathConstants(const std::vector<SMathConstant>& constants);
    // Whether a constant of the name exists; its record is copied into found when given.
    bool GetMathConstant(const cppstring& name, SMathConstant* found) const;
    long GetMathConstantIndex(const cppstring& name) const;
    // Changes an existing constant's value, increment (1 when not positive) and units, and
    // announces the change with the list as it was; an unknown name changes nothing.
    void SetMathConstant(const cppstring& name, double value, double increment, const cppstring& units);
    // Appends a constant under the name, or under the name with digits appended while it is
    // taken; answers the name used.
    cppstring AddMathConstant(cppstring name, double value, double increment, const cppstring& units);
    // Adds pi, not editable, when the list has no constant of its name.
    void SetMathConstantPI();
    // pi at the head of the list stays; every other entry may be deleted.
    static bool IsConstantUserDeletable(const std::vector<SMathConstant>* constants, std::uint64_t position);
    // The first user-parameter name no constant has (the last one when all are taken).
    cppstring GetPhotogateConstantName() const;
    // Removes the user-parameter constants nothing uses and renames the rest to the first
    // user-parameter names, in list order, announcing renames and the new order.
    void DeleteUnusedPhotogateConstants();
    // The user-parameter names, in resource order.
    static std::vector<cppstring> GetUserParameterNames();

    // Writes every constant as its six tags.
    void WriteMathConstants(std::wostream* stream) const;
    // The text a constant's real is stored as: 12 decimals when they read back to the same
    // double, else the shortest text that does; always with a full stop.
    static cppstring MathConstantRealText(double value);
    // Free text the document stores (a constant's name and units): "&#" and "</" become
    // character escapes, so that no text ends its element early; everything else stays as it is.
    static cppstring EscapeStoredText(const cppstring& text);
    static cppstring UnescapeStoredText(const cppstring& text);
    // Starts reading constants of a new document (or undo snapshot): the record that tags fill
    // starts from the defaults.
    void ResetMathConstantReader() { m_PendingMathConstant = SMathConstant(); }
    // Reads one constant tag into the record being read; false for a tag that is not one.
    bool ProcessMathConstantTag(GFileIO* io, ETagType tag);

    // ---- Printing ----
    // The print options dialog on a copy of the stored options; OK stores and writes them.
    bool OnFilePrintOptions();
    // Prints every page, after the print options dialog when asked (and only when it was
    // confirmed), with large text off for the job.
    void OnFilePrint(bool showOptionsFirst);
    void OSOnFilePrint(bool showOptionsFirst);
    // Prints the selected graphs of the page on show, one per sheet.
    void OnFilePrintGraph();
    // Prints the data of the selected tables of the page on show (of all its tables when none
    // is selected), one table after the other.
    void OnFilePrintTableData();

    // ---- Version pre-check ----

    // Scans the reader's tags up to the end tag, filling the records whose tags it meets. The
    // document block is entered; other elements are passed over.
    static void PrereadTags(GFileIO* io, ETagType endTag, const std::vector<TagOfInterest*>& tags);
    // The version, required version and writer of the document file on the stream.
    static SDocumentFileHead ReadFileHead(std::wistream* stream);
    // Refuses, warns about or accepts a file by its head; thisVersion is this application's.
    static SVersionDecision DecideFileVersion(const SDocumentFileHead& head, const cppstring& thisVersion,
                                              bool warnWhenNewer);
    // Reads the head of the open file and tells the user what the decision says; false when
    // the file is refused. A stream that is not open passes.
    bool PreCheckVersion(GFileRef* file);
    // Whether the file read is older than the version given for the application that wrote it
    // (this edition, the Pro edition, the older other application); an empty version sets no
    // limit, and files of other writers or of no version are never older.
    bool FileVersionOlderThan(const cppstring& edition, const cppstring& pro, const cppstring& otherApp) const;
    bool FileVersionAtLeast(const cppstring& edition, const cppstring& pro, const cppstring& otherApp) const
    {
        return !FileVersionOlderThan(edition, pro, otherApp);
    }

    // ==== Document block: writing ====

    // Writes the whole Document block (header tags, curve fits, constants, pages, data sets, the
    // source server's and the controller's blocks) onto a stream the saver opened and prepared;
    // it does not open, flush or close the stream. The modified date is the wall clock's.
    void WriteToXMBLStream(std::wostream* stream) override;

    // ==== Document block: reading ====

    // Reads the document's block: every tag goes to ProcessTag up to the document's end tag,
    // "Stop" or the end of the input; then the pages finish their layering and the page on show
    // is refreshed.
    void ReadFromFile(GFileIO* io) override;
    // One tag of the document's block; true when it was taken with its content. Nothing that
    // reading changes is broadcast from the document.
    bool ProcessTag(GFileIO* io, ETagType tag) override;
    // For a document of the other analysis application 4: the recorded screen and page area
    // become the present ones. Any other document keeps what it read.
    void SetPageLayoutDefaults();
    // The count kept between the first and the last of the point counts offered (3 and 97);
    // a count between them is kept as it is.
    void SetNumDerivativePoints(long count);
    void SetNumSmoothingPoints(long count);
    // The page area and the monitor the file was written with.
    GRealRect GetOldPageRect() const { return m_OldPageRect; }
    void SetOldPageRect(const GRealRect& rect) { m_OldPageRect = rect; }
    GDeviceRect GetOldScreenRect() const { return m_OldScreenRect; }
    void SetOldScreenRect(const GDeviceRect& rect) { m_OldScreenRect = rect; }
    // Where the replay window goes for a stored left and top: moved from the recorded monitor
    // to the present one when the recorded one has an area, kept at its present size, and held
    // on the present monitor. Reckoned in 64 bits, so no stored value can overflow it.
    static GDeviceRect PlaceReplayWindow(std::int64_t left, std::int64_t top, const GDeviceRect& recordedScreen,
                                         const GDeviceRect& screen, const GDeviceRect& window);

    // ==== Saving ====

    // Saves to the file the caller names or, without one, to the file the user chooses in the
    // save panel, which then becomes the document's file. false when the user cancelled or the
    // file could not be written (the document then keeps its file and its dirty mark).
    bool SaveFileAs(EFileSaveContext context, EFileType fileType, GFileRef* fileRef, cppstring name,
                    bool addToRecentFiles);
    // Writes the document to the file (null: the document's own). The old file is replaced only
    // once the new one is completely written; on any failure it stays as it was, the dirty mark
    // and the autosave file stay, and the failure is shown (traced for an autosave). An ordinary
    // save of the document's own file that cannot create its file offers the save panel. Answers
    // whether the file was written.
    bool DoSaveCurrentFile(EFileSaveContext context, bool asTemplate, GFileRef* fileRef, cppstring name,
                           bool includeData, bool clearDirty);

    // Called with the temporary file's path once it is completely written and closed, before it
    // replaces the target: lets a test stop the program at the worst moment. Installed as
    // GHook<GDocument::SSaveWrittenObserver>.
    using SaveWrittenObserver = std::function<void(const cppstring& temporaryPath)>;
    struct SSaveWrittenObserver
    {
        SaveWrittenObserver observe;
    };

    // ==== Opening ====

    // Replaces the document by the content of the file: settles a running collection, lets the
    // user choose the file when the reference is null, empty or names a folder, offers to save
    // unsaved changes, pre-checks the version, empties the document, reads the file through the
    // application with clashing IDs remapped and restores pages and session. A damaged file or
    // one without pages leaves a new document (a plain text file may be imported as data).
    // startUp: the start-up file (counts as new, no reading notice to the controller); an empty
    // displayName becomes the file's name; addToRecentFiles: the path joins the recent files.
    // False when the user cancelled, the version was refused or the file could not be opened.
    bool OpenFile(GFileRef* file, bool startUp, cppstring displayName, bool addToRecentFiles);

    // The save-changes question before the document is replaced (Open, New). Answers false on
    // Cancel and when the save chosen did not complete (the document is still dirty after it);
    // after Save or Don't Save the document is clean and the autosave file is deleted.
    bool AskToSaveChangesBeforeReplacing();

    // The amount of text the progress window of a read expects: the file's size, eight times for
    // the compressed document extensions written in lower case.
    static std::uint64_t GetOpenProgressEstimate(std::uint64_t fileSize, const cppstring& fileName);
    // Whether a file chosen in folder lies in the default open folder, by the plain prefix of
    // its text (an empty default folder holds every folder).
    static bool IsInDefaultOpenFolder(const cppstring& folder, const cppstring& defaultFolder);
    cppstring GetLastOpenFolder() const { return m_LastOpenFolder; }
    void SetLastOpenFolder(const cppstring& folder) { m_LastOpenFolder = folder; }

    // What opening and emptying ask of the application, installed by it while it lives as
    // GHook<GDocument::SOpenServices>. A null member does nothing; reading without a reader of the
    // whole file reads nothing.
    struct SOpenServices
    {
        std::function<void(bool)> setDoingFileNewOrOpen;
        std::function<void()> clearUndoAndRedo;
        // The application mode becomes normal.
        std::function<void()> resetApplicationMode;
        // Reads the whole file through the application object (its Document block included).
        std::function<void(GFileIO*)> readDocumentFile;
    };

    // ==== Whole-document undo ====

    // Writes an undo snapshot onto the stream: the pages, the data sets without their cells
    // (includeData), the non-device sources, the selection of the page on show, the named
    // constants and each input sensor's displayed unit. With includeData the cells of every
    // column are copied into cells, in the data world's column order. closeEdits ends the
    // in-place edits of the page on show that ask for it while the snapshot is written.
    void CreateUndo(std::wostream* stream, cellMatrix* cells, bool includeData, bool closeEdits);
    // Rebuilds the document from a snapshot that CreateUndo wrote. includeData must be the flag
    // the snapshot was made with; rebindSensorColumns gives the sensors back the columns they
    // fed. A null stream does nothing.
    void RestoreUndo(std::wistream* stream, const cellMatrix* cells, bool includeData, bool rebindSensorColumns);

    // ==== File settings ====

    // The File Settings command: runs the dialog on the document's settings; after OK applies
    // them (a change marks the document unsaved) and tells the application (the toolbar, and
    // message kFileSettingsChanged with the settings as they were).
    void DoFileSettings();

    // -- The rest of the document object's commands --
    // Save as stationery (a hidden command): asks for a file when the document has none, then
    // saves with the stationery mark.
    void SaveAsStationery();
    // Asked before the program quits: false during a firmware update, when the collection
    // controller objects, or when the user cancels the save-changes question or the save fails.
    // Stops all collection activity when it answers true.
    bool OKToQuit();
    // Whether the collection controller may set up columns, graphs and meters for this document.
    bool IsAutomaticEnabled() const;

    // ==== Fix-ups of other writers' documents ====

    // Run right after a document of another writer was read; each does nothing unless the file
    // is of the kind it names.

    // The other analysis application 4: the current page's hidden graphs, tables and meters are
    // deleted.
    void FixupGraphLayoutIssues();
    // The other analysis application 4: the data set's columns named exactly "X" or "Y" that have
    // no short name get "x" or "y".
    void FixupColumnNames(GDataSet* dataSet);
    // The other analysis application 4: every data set becomes a stored run, no longer the latest,
    // with columns the user may edit and delete; prediction and graph-match columns get their
    // names, units and colours, prediction times take the attributes of the plain data set with
    // the lowest ID, and the application is asked to redraw.
    void FixupLatestDataSettingsVM4();
    // The other analysis application 4: the controller neither sets sensors up nor connects the
    // interfaces on its own, and the document's interfaces are removed.
    void FixupVMMBLIssues();
    // The other analysis application 4: asks the application (posted) to have the graphs place the
    // helpers the file brought.
    void PlaceVM4Objects();
    // The handheld's documents, the other application 4's, and every import: sensors move off
    // interfaces the document has no source for and get distinct channels, calculated columns take
    // their inputs' present names, and the other application's fix-ups run. The file name goes
    // into the warning about moved sensors.
    void CleanupNexbenchDifferences(const cppstring& fileName);

    // ==== Importing from another document ====

    // Adds the data of another document file without replacing anything: every ordinary data
    // set (FFT and histogram ones are left out) and every calculated-column source; its pages and
    // settings are ignored. With no file, or one that does not exist, the user chooses one of the
    // file type (the handheld's type also names the event column after the latest run's). With
    // recordUndo one undo step is recorded once the file is open; without keepColors the new
    // columns are coloured afresh. The third flag has no effect. Answers what was added: nothing
    // when the user keeps a running collection, cancels the choice or the file does not open.
    SFileImportInfo OnFileImportGraphoniPro(EFileType fileType, GFileRef* file, bool unused, bool recordUndo,
                                            bool keepColors);

    // ---- Platform half ----

    // The main window's title from the name (the default name when empty).
    void OSSetFileName(const cppstring& name);
    // The main window's represented file, title and edited mark; nothing without a window.
    void OSUpdateUserFileNameDisplay();

private:
    // ==== Members of writing the document block ====

    // ==== Members of reading the document block ====

    // The stored state of the replay window; the block may carry it without a window to take it.
    void ReadReplayWindowPosition(const cppstring& content);
    GRealRect m_OldPageRect;
    GDeviceRect m_OldScreenRect;
    // What the pages and the accessibility object ask of page objects, answered while this
    // document lives: its factory, the graphs' linking, the meters' queries, the graphs' and
    // tables' services.
    GHook<SPageObjectFactory>::Token m_pageObjectFactory;
    GHook<SBaseAxisLinker>::Token m_baseAxisLinker;
    GHook<SAccessibilityPageQueries>::Token m_accessibilityQueries;
    GHook<SPageGraphServices>::Token m_graphServices;

    // ==== Members of saving ====

    // The writing part of DoSaveCurrentFile: the block into a temporary file beside the target,
    // checked and renamed over it. false when the file could not be made (*couldNotOpen set) or
    // written.
    bool WriteDocumentFile(GFileRef* target, bool includeData, cppstring name, bool* couldNotOpen);
    // Tells the user, or the trace for an autosave, that the save failed.
    static void ReportSaveFailure(EFileSaveContext context, const cppstring& text);

    // ==== Members of opening ====

    // The reading step of OpenFile: the whole file through the application. Failures while
    // reading leave the document marked as damaged instead of ending the program.
    void ReadWholeFile(GFileRef* file, const cppstring& displayName);
    // After a good read: remap IDs, fix up other writers' files, restore pages and session.
    void FinishGoodRead(GFileRef* file, bool startUp, cppstring* displayName);
    // After a bad read: a new document, perhaps the file imported as text; answers whether the
    // document was replaced by a new one.
    bool RecoverFromBadRead(GFileRef* file, bool startUp);
    // The application error naming the damaged file, with its text as details when small.
    static void ShowDamagedFileError(const GFileRef& file, const cppstring& badTag);

    // ==== Members of whole-document undo ====

    // ==== Members of file settings ====

    // ==== Members of fix-ups ====

    // ==== Members of importing ====

    // The constant record that the constant tags fill.
    void AppendReadMathConstant(const SMathConstant& constant);

    cppstring m_FileVersion;
    cppstring m_FileRequiredVersion;
    cppstring m_FileName;
    cppstring m_IDString;
    cppstring m_AbsoluteFileVersion;
    std::uint32_t m_NumDerivativePoints = kDefaultNumPoints;
    std::uint32_t m_NumSmoothingPoints = kDefaultNumPoints;
    bool m_bShowZeroOnToolbar = false;
    bool m_bShowDataMarkOnToolbar = false;
    bool m_bShowGraphMatchOnToolbar = false;
    SGraphMatchSettings m_GraphMatchSettings;
    bool m_bStationery = false;
    cppstring m_CreationDateTimeText;
    std::int32_t m_MathType = 0;
    bool m_bAllowOptionsDialogs = true;
    bool m_bAllowAutoCurveFit = true;
    bool m_bSensorConflictEnabled = true;
    std::vector<SMathConstant> m_MathConstants;
    std::vector<cppstring> m_CustomCurveFits;
    std::vector<cppstring> m_CustomCurveFitDescriptions;
    std::uint64_t m_CurrentPageIndex = kNoPage;
    GFileRef m_FileRef;
    bool m_bDirty = false;
    bool m_bFileNew = false;
    bool m_bFileNewForAutomatic = false;
    bool m_bUserExperimentFile = false;
    EFileSaveContext m_FileSaveContext = kFileSaveUser;
    bool m_bLocaleChangedForWrite = false;
    std::int32_t m_FileOSType = 0;
    EAppType m_FileAppType = kAppTypeNone;
    bool m_bAutoscaleFrom0 = false;
    bool m_bAutoConfigForSpectrometer = false;
    StdIDT m_DelayedActivateTableID = 0;
    std::uint64_t m_DelayedActivateRow = kNoRow;
    StdIDT m_DelayedActivateColumnID = 0;
    bool m_bAutoShowZeroButton = false;
    bool m_bAutoShowDataMarkButton = false;
    bool m_bResetShowLiveReadoutFlags = false;
    cppstring m_FileCreatorAppBuildDateTime;
    bool m_bFileCoherent = true;
    cppstring m_BadTag;
    GProgressMonitor* m_pFileSaveProgressMonitor = nullptr;  // not owned
    cppstring m_LastOpenFolder;
    cppstring m_LastSaveFolder;
    bool m_bRestoringUndo = false;
    cppstring m_SessionUUID;
    cppstring m_SessionDescription;
    std::list<StdIDT> m_IncommingColIDList;

    // The record the constant tags of the document being read fill; reset for each read so
    // that one document's fields never reach the next.
    SMathConstant m_PendingMathConstant;
    // What the data objects ask of this document, answered while it lives.
    GHook<SDocumentFileQueries>::Token m_fileQueries;
};
