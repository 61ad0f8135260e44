#pragma once

// Every message number of the program, in one enum. One number has one primary name; other names
// that code uses for the same number are aliases of that value, listed right after it. A name never
// stands for two numbers.
namespace GMsg
{
enum EMessage : int
{
    kNoMessage = 0,

    // ---- Generic object messages (handled by every GStdObject) ----
    kDeleteTaggedChildren = 35,    // no data
    kSetTagged = 36,               // bool*
    kSetWriteOn = 37,              // bool*
    kDeleteChildObject = 38,       // StdIDT*: the child (anywhere below) to delete; answers 1, 0 or -1
    kDeleteObject = kDeleteChildObject,
    kDeleteSelf = 39,              // no data
    kDeleteObjects = 40,           // std::vector<StdIDT>*
    kDeleteColumns = kDeleteObjects,
    kCollectUntaggedObjects = 41,  // std::vector<GStdObject*>*
    kCollectTaggedObjects = 42,    // std::vector<GStdObject*>*
    kSetVisible = 44,              // bool*
    kRegisterListener = 45,        // StdIDT*
    kRemoveListener = 46,          // StdIDT*
    kRemoveNullListeners = 47,     // no data: drop listener IDs whose objects are gone
    kRemoveVanishedListeners = kRemoveNullListeners,
    kEnableBroadcasting = 48,
    kDisableBroadcasting = 49,
    kResetBroadcasting = 50,       // counter back to 1
    kValidateObjectIDs = 52,       // no data: objects repair references to objects that are gone
    kRefreshDocument = kValidateObjectIDs,
    kDebugTrace = 57,              // no data: one-object description; the brain also takes a cppstring*
    kTraceAll = kDebugTrace,
    kTraceObjectTree = kDebugTrace,

    // ---- Data objects and columns ----
    kDependentObjectChanged = 54,  // GStdObject*: an object the receiver depends on changed
    kRecalculateAll = kDependentObjectChanged,
    kGetName = 73,                 // cppstring*: filled with the object's name
    kGetDataSetName = 74,          // cppstring*: filled with the data set's name
    kGetColumnName = 75,           // cppstring*: filled with the column's name
    kSetName = 76,                 // cppstring*: the new name
    kAddSimilarDataObjects = 77,   // std::vector<StdIDT>*: replaced by the IDs of the new objects
    kDeleteAllCells = 78,          // no data
    kGetUnits = 79,                // cppstring*: filled with the units
    kGetInfo = 80,                 // cppstring*: filled with the object's description
    kCollectionAppendStart = 81,   // no data: the collection extends the latest run
    kCollectionWillAppend = kCollectionAppendStart,
    kCollectionAppendsToRun = kCollectionAppendStart,
    kCollectionFreshStart = 82,    // no data: the collection starts a new run
    kCollectionWillStartEmpty = kCollectionFreshStart,
    kCollectionStartsNewRun = kCollectionFreshStart,
    kRecalculate = 83,             // GStdObject*: the object that changed
    kRefreshAll = kRecalculate,
    kAttributesChanged = 84,       // GStdObject*
    kNameChanged = 91,             // GStdObject*: the renamed object
    kRunStored = 92,               // GStdObject*
    kColumnStored = kRunStored,
    kLatestRunStored = kRunStored,
    kDataChanged = 94,             // GColumn*: cells were deleted, cleared, struck or restored
    kColumnDataChanged = 95,       // SColumnDataChange*: rows of one column were filled
    kCollectedDataAppended = 96,   // StdIDT*: the column that received collected points
    kLiveReadoutChanged = 104,     // SChannelReadout*: a new live reading
    kErrorCalculationsChanged = 97, // GColumn*: error bars turn on for the column
    kErrorSettingsChanged = 98,    // GColumn*: the column's error bars are rebuilt
    kColumnVisibilityChanged = 103, // StdIDT*: the column whose visibility changed
    kVisibilityChanged = kColumnVisibilityChanged,
    kGetUserFileName = 145,        // cppstring*: filled with the document's name as the user sees it
    kDocumentRead = 147,           // no data
    kDocumentCreated = 148,        // no data
    kReplayStarting = 198,         // std::vector<StdIDT>*: the columns the replay fills
    kReplayStopped = 199,          // std::vector<StdIDT>*
    kClearLiveValues = 302,        // no data
    kClearLiveDataValues = kClearLiveValues,
    kLiveValuesStale = kClearLiveValues,
    kCollectionStarting = 321,     // no data
    kCollectionWillStart = kCollectionStarting,
    kCollectionStarted = kCollectionStarting,
    kColumnUnitsChanging = 341,    // SColumnChangeUnits*: a sensor column switches units
    kUnitsSwitched = kColumnUnitsChanging,
    kUnitsChanged = kColumnUnitsChanging,
    kSensorUnitsChanging = 342,    // no data: column sets are to be rebuilt
    kColumnUnitsChanged = 344,     // GColumn*: the column's units text changed
    kGenerateData = 507,           // no data: a source recomputes all its data
    kUserGenerateData = 508,       // the source's own argument: configure with the user, then generate
    kStopGeneratingData = 509,     // no data
    kConfigure = 510,              // the source's own argument
    kUserConfigure = 511,          // the source's own argument: the source asks the user
    kAddInputs = 517,              // StdIDVector*: columns a histogram source takes as inputs
    kColumnCellsRead = 521,        // no data
    kGetInputIDs = 522,            // StdIDVector*: filled with the IDs a data filter source reads
    kGetOutputIDs = 523,           // StdIDVector*: filled with the IDs a data filter source fills
    kGetOutputDataSetID = 530,     // StdIDT*: filled with the ID of a bulk source's output data set
    kWriteToStream = 568,          // std::wostream*
    kWriteToXMBLStream = kWriteToStream,
    kDidWriteDocument = 614,       // no data
    kWillWriteDocument = 615,      // no data: the following write leaves the cells out

    // ---- Data world, data sets and the data browser ----
    kSetDocumentDirty = 11,        // no data: the document has unsaved changes
    kCut = 13,
    kCopy = 14,
    kPaste = 15,
    kClear = 20,                   // Clear: only page objects act on it
    kDelete = 21,                  // Delete: a data browser's selection, a page's selected objects
    kSelectAll = 24,
    kClearDataSelection = 34,      // no data: tables and graphs drop their data selection
    kNewDataSet = 62,              // null or GDataSet**: filled with the new data set
    kNewManualColumn = 63,         // null or std::vector<StdIDT>*: the data sets offered
    kNewCalculatedColumn = 64,     // no data
    kEditColumn = 65,              // StdIDT*
    kEditColumns = 66,             // std::vector<StdIDT>*
    kColumnAboutToBeDeleted = 67,  // StdIDT*: the column about to go
    kSortDataSet = 70,             // StdIDT*: the data set
    kEditDataSet = 71,             // StdIDT*: the data set
    kClearAllData = 72,            // no data
    kNewDataObjects = 85,          // data objects were added
    kDataObjectsCreated = kNewDataObjects,
    kGetIDByName = 100,            // SStdIDName*: the ID of the object of that name is filled in
    kDataSetVisibilityChanged = 102, // StdIDT*: the data set shown, hidden or edited
    kAddNewDataSet = 108,          // no data
    kDeleteDataObjects = 109,      // std::vector<StdIDT>*
    kCopyDataObjects = 112,        // std::vector<StdIDT>*
    kPasteDataObjects = 113,       // no data
    kSetDataSetName = 116,         // cppstring*: the data set's new name
    kGetDataBrowserState = 117,    // SDataBrowserState*: filled with the browser's view state
    kSetDataBrowserState = 118,    // SDataBrowserState*: the view state to apply
    kSelectInDataBrowser = 119,    // StdIDT*: the browser shows and selects exactly that row
    kResyncDataBrowser = 120,      // no data: rebuild and keep expansion and selection
    kClearDataBrowser = 121,       // no data: the data browser drops its rows until the next sync
    kExportText = 155,             // std::wostream*
    kExportGIS = 156,              // std::wostream*
    kExportCSV = 158,              // std::wostream*
    kHideDataSet = 200,            // cppstring*: the data set's name
    kShowDataSet = 201,            // cppstring*: the data set's name
    kEventMarkerAdded = 233,       // to the current page
    kRefreshHelpers = 268,         // no data: graphs refresh their analysis helpers
    kDeleteEventMarker = 294,
    kValidateGraphs = 295,         // no data
    kDeleteEmptyAutoCreatedObjects = 458,
    kImportTextFile = 513,         // SImportText* or null
    kImportCSVFile = 514,          // SImportText* or null
    kDataObjectsDeleted = 580,     // no data: after a list deletion
    kUndo = 581,                   // answered by the object base alone
    kRedo = 583,
    kUndoRecorded = 585,           // no data: an undo step was recorded; runs of like changes end
    kSaveSensorColumnIDs = 588,    // no data: the controller keeps its input sensors' column IDs
    kRestoreSensorColumnIDs = 589, // no data: ... and gives them back after an undo restore
    kUndoRestored = 150,           // no data: a snapshot was read back; calculations filter again
    kDeleteVideoForDataSet = 629,  // StdIDT*: the deleted data set

    // ---- Application ----
    kGetDecimalPointChar = 59,     // wchar_t*
    kShowMessageBox = 60,          // cppstring* (owned when posted)
    kNewDocument = 126,
    kOpenDocument = 127,           // GFileRef* (owned when posted)
    kSyncDataBrowser = 180,        // no data (low priority when posted)
    kStartReplay = 181,            // SReplayOptions* (owned when posted; low priority)
    kUpdateToolbar = 192,          // no data (low priority when posted)
    kRefreshToolbar = 193,         // no data: every toolbar is rebuilt (the large-toolbars setting changed)
    kHideInterfaceWindows = 567,   // no data: the main window hides every source's interface window
    kPreferencesChanged = 202,     // no data: graphs, tables, thermometers and fits refresh
    kHelperObjectClosed = 259,     // StdIDT*
    kDestroySource = 274,          // StdIDT* (owned when posted)
    kOpenRemoteDocument = 301,     // GFileRef* (owned when posted)
    kAutoSetupLiveInterfaces = 315, // no data (low priority when posted)
    kReadyForDeviceNotifications = 328,
    kUSBPlugged = 329,
    kUSBUnplugMessage = 330,
    kBluetoothDeviceDisconnected = 332,
    kReadFromFile = 333,           // GFileIO* at the receiver's block of a document being read
    kUpdateSensorDisplays = 351,   // no data (low priority when posted)
    kCreateDefaultPageObjects = 533, // no data (low priority when posted)

    // ---- Object changes, deletion and ID remapping ----
    kObjectChanged = 569,          // GStdObject*: the object that changed
    kObjectUpdated = kObjectChanged,
    kObjectRefreshed = kObjectChanged,
    kCalculationUpdated = kObjectChanged,
    kObjectDeleted = 570,          // StdIDT*: the ID of the object being destroyed
    kDependentObjectDeleted = 571,
    kWillBeDeleted = 572,          // no data: sent just before the object is removed and destroyed
    kAboutToBeDeleted = kWillBeDeleted,
    kWillDelete = kWillBeDeleted,
    kFinishTaggedObject = 573,
    kObjectIDChanged = 574,        // SStdIDPair*: (old ID, new ID)
    kChangeObjectID = kObjectIDChanged,
    kReplaceBroadcaster = kObjectIDChanged,
    kChangeOldIDToNewID = kObjectIDChanged,
    kApplyIDPair = kObjectIDChanged,
    kRenumberIDs = kObjectIDChanged,
    kObjectDuplicated = 575,       // SStdIDPair*: (old ID, ID of its new copy)
    kObjectIDsRemapped = 576,
    kReregisterListeners = kObjectIDsRemapped,
    kOptionsChanged = 577,         // GStdObject*: the object whose options changed
    kOptionsSet = kOptionsChanged,

    // ---- Utility windows (the data is not read) ----
    kToggleUtilityWindow = 172,
    kMinimizeUtilityWindow = 173,
    kExpandUtilityWindow = 174,
    kToggleUtilityWindowSize = 177,
    kToggleDataBrowser = 178,
    kUpdateControls = 352,
    kUpdateWindowControls = kUpdateControls,
    kShowWindow = 592,
    kHideWindow = 593,

    kRefresh = 590,                // no data: views redraw
    kRefreshViews = kRefresh,
    kRefreshPageObjects = kRefresh,
    kActivateUIObject = 616,       // cppstring* (owned when posted)
    kMathConstantsChanged = 627,   // std::vector<SMathConstant>*: the list before the change
    kPlaceVM4Objects = 637,        // no data (posted): graphs place the helpers a file of the other application brought
    kDataSetPositionChanged = 644,  // GDataSet*: the data set whose position number changed
    // ---- The document: file, page, print and constant commands ----
    kQueryDocumentDirty = 10,      // no data: answers -1 when the document has unsaved changes
    kSetDocumentClean = 12,        // no data
    kSaveAsStationery = 17,        // no data
    kOpenFile = 128,               // GFileRef*
    kSaveDocument = 130,           // no data
    kSaveDocumentAs = 131,         // no data
    kDocumentWillBeSaved = 132,    // GFileRef*: the file about to be written (application message)
    kAutoSave = 133,               // no data: the brain writes the autosave file (always posted)
    kDocumentWasSaved = 135,       // no data: to the data-collection controller after a save
    kRetryDeleteAutoSaveFile = 388,  // no data: the brain deletes the autosave file and its dump
    kResumeLocalEdit = 597,        // no data: an object whose edit a save ended resumes it
    kPrintDocument = 136,          // no data: with the print-options dialog
    kPrintDocumentNoDialog = 137,  // no data
    kFileSettings = 140,           // no data
    kFileSettingsChanged = 141,    // SFileSettings*: the settings before the change
    kOpenFileReadOnly = 143,       // cppstring* or null: the document's new name
    kGetDocumentFilePath = 144,    // cppstring*: filled with the document's file path
    kGetDocumentFileRef = 146,     // GFileRef**: filled with the document's file reference
    kPrintOptions = 166,           // no data
    kPrintTableData = 168,         // no data
    kPrintGraph = 169,             // no data
    kIsConstantUsed = 236,         // SIsConstantUsed*: a user sets bUsed
    kConstantRenamed = 237,        // SChangeConstantName*
    kConstantsRenumbered = 238,    // std::vector<int>*: for each new position, the old one
    kDeleteUnusedConstants = 239,  // no data (posted by the data-collection controller to itself)
    kSetAutoscaleFrom0 = 247,      // std::int32_t* or null: 1 on, 0 off
    kToggleGraphMatchToolbar = 381, // no data
    kStartGraphMatchSetUp = 382,   // no data
    kGetCurrentPage = 390,         // GPage**: filled with the page on show
    kRecordReplayPosition = 391,   // no data: the page on show keeps the replay window's position
    kCurrentPageChanged = 392,     // GPage*: the page now on show
    kPreviousPage = 432,           // no data
    kNextPage = 433,               // no data
    kGoToPage = 434,               // std::int32_t*: the page's index
    kAddNewPage = 435,             // no data
    kDeleteCurrentPage = 436,      // no data
    kEndLocalEdit = 598,           // no data: objects that edit in place end their edit
    kShowZeroOnToolbar = 618,      // no data: a sensor that uses the zero button was connected
    kShowDataMarkOnToolbar = 619,  // no data: a sensor that uses the data-mark button was connected
    kEditMathConstants = 626,      // no data
    kStopReplay = 183,             // no data: a running replay stops
    kStopReplayAndPlayback = 184,  // no data: replays and movie playback stop
    kSetReplayTimeShift = 186,     // double*: a movie's start offset in seconds
    kPauseReplay = 187,            // no data
    kResumeReplay = 188,           // no data

    // ---- Opening a document: the application, the controller and the pages ----
    kRestoreLowMemoryReserve = 6,  // no data: the application takes its memory reserve again
    kFreeLowMemoryReserve = 7,     // no data: the application lets its memory reserve go
    kSetUpNewFile = 142,           // no data: a new document gets its default data set
    kShowUtilityWindow = 170,      // no data
    kHideUtilityWindow = 171,      // no data
    kDestroyAllSources = 273,      // no data: the controller destroys all its sources
    kStopCollection = 277,         // no data
    kIsCollecting = 282,           // bool*: set when the user is collecting
    kIsUpdatingFirmware = 283,     // bool*: the controller sets it while a firmware update runs
    kStopAutoIDFileTimer = 319,    // no data: the controller stops its auto-ID document timer
    kResetSensorSetup = 323,       // no data
    kReadingFromFile = 383,        // no data: the controller hears that a document is being read
    kDoneReadingFromFile = 384,    // no data: ... and that the reading ended
    kNewDefaultPageObjects = 429,  // StdIDT* or null: the data set the default page objects show
    kSizeObjectsToNewScreen = 477, // GRealRect*: the page bounds the objects were placed in
    kCheckAutoSaveRecovery = 387,  // no data: the application offers an autosave file left behind

    // ---- The application brain's own commands and queries ----
    kQuit = 1,                     // no data: the last steps of quitting
    kShowHelpers = 9,              // passed to every object after an undo step
    kGetDataWorld = 61,            // GDataWorld**: filled with the data world
    kGetDocument = 125,            // GDocument**
    kPreferences = 139,            // no data: the preferences dialog
    kImportCalculator = 153,       // no data: import from a calculator
    kImportCorabox = 154,          // no data: import from a Corabox interface
    kReplayLatest = 182,           // no data: replay the latest run, or stop the replay
    kGetDataBrowser = 195,         // GDataBrowser**
    kGetReplayWindow = 196,        // GReplayWindow**
    kAutoscale = 249,              // no data
    kAutoscaleFromZero = 250,      // no data
    kAutoSaveTimer = 386,          // no data: the autosave timer fired
    kGetSourceServer = 506,        // GSourceServer**
    kGetMainWindow = 557,          // GStdObject**: the main window object
    kGetTemporaryObjects = 558,    // GTemporaryObjects**
    kLiveReadoutsChanged = 628,    // no data
    kInvalidateCurrentPage = 636,  // no data
    kUserQuit = 641,               // no data: the Quit command, as if chosen from the menu
    kDataServices = 643,           // no data: the data-services dialog
    kWarnNexbenchViewerMode = 645, // no data (posted)
    kWarnSpectrometerResponseTime = 649, // no data (posted)
    // ---- Live readouts and keys, from the application controller ----
    kIsGettingLiveReadouts = 288,  // bool*: the controller sets it while live readouts or a collection run
    kStartLiveReadouts = 313,      // no data: live readouts start when wanted and not running
    kStopLiveReadouts = 314,       // no data: live readouts stop when they run
    kKeyboardEvent = 612,          // EKeyboardEvent*: a key for the page on show
    // ---- Page objects: making them, and what graphing new columns sends ----
    kCreateGraphCartesian = 203,   // create message: the page makes a Cartesian graph
    kPageObjectCreated = 265,      // the create message's data: a new page object sets itself up; -1 refuses
    kInitNewObject = kPageObjectCreated,
    kCreateTable = 415,            // create message: the page makes a data table
    kDeleteAutoCreatedText = 459,  // std::vector<StdIDT>*: pages that deleted their automatic text add their ID
    kSetAutoCreatedText = 532,     // cppstring*: automatically made text objects take the text
    kAutoscaleGraph = 639,         // no data: a graph autoscales in the default mode

    // ---- Calculated columns: evaluation and inputs ----

    // ---- Calculated columns: stored forms, bulk sources ----

    // ---- Page elements: geometry, mouse, drawing ----
    kUserMovedOrResized = 271,     // StdIDT*: a page object the user moved or resized (broadcast)

    // ---- Page elements: platform views, drops and drags ----

    // ---- Page objects: base, stored form, descriptions ----
    kClearAutoCreated = 18,        // no data: selected page objects lose their made-by-the-program mark
    kSelectObject = 473,           // no data: the page object becomes selected
    kFocusTaken = 488,             // GUIObject*: that page object took the focus; the others drop theirs
    kConstrainToPage = 490,        // no data: the page object moves back inside the page on show
    kClearMousePosition = 602,     // no data: the page object forgets the last mouse position

    // ---- Page objects: subordinates, axis links, annotations ----
    kDataAreaChanged = 260,        // GUIObject*: a graph's data area moved or changed size (broadcast)
    kAxisRangeChanged = 261,       // SAxisRangeChange*: a linked axis took a new minimum or maximum (broadcast)
    kAxisLogChanged = 262,         // SAxisLogChange*: a linked axis became linear or logarithmic (broadcast)
    kAxisAutoscaleChanged = 263,   // SAxisAutoscaleChange*: a linked axis changed its autoscale setting (broadcast)
    kBringToFront = 451,           // page command: the selected objects move to the front
    kBringForward = 452,           // page command: the selected objects move one step forward
    kSendBackward = 453,           // page command: the selected objects move one step backward
    kSendToBack = 454,             // page command: the selected objects move to the back
    kSelectSubordinates = 579,     // bool*: a page object selects or deselects its subordinates at every depth
    kPlaceArrowheads = 630,        // no data: arrowheads place themselves anew from their anchors

    // ---- Accessibility ----
    kQLBTimerFired = 55,           // GQLBTimer*: a message timer's tick (the parameter it was given)


    // ---- Pages: timers and prediction drawing ----
    kPageTooltipTimer = 56,        // no data: the page's tooltip delay ran out
    kDrawPredictionOn = 491,       // no data: graphs on the page draw model predictions
    kDrawPredictionOff = 492,      // no data: they stop
    kIsDrawPrediction = 493,       // bool* or null: whether they do
    kPageRefreshTimer = 635,       // no data: the page's refresh timer ticked
    kDeletePageObject = 23,        // StdIDT*: page command: the page object with the ID goes
    kStrikeThrough = 26,           // page command: the selected objects strike out their selected data
    kRestoreStruckThrough = 27,    // page command: ... and restore it
    kFirstObjectEditCommand = 28,  // 28 to 33: edit commands only page objects act on
    kLastObjectEditCommand = 33,
    kGraphSelectionChanged = 123,  // a graph's selection rectangle changed: to every page object
    kAutoscaleFromZeroCommand = 248, // enabling only: Autoscale From Zero
    kExamineMoved = 254,           // a graph's examine position moved: to every page object
    kExamineChanged = 255,         // a graph's examine state changed: to every page object
    kCollect = 278,                // no data: start or stop collection
    kKeyboardTrigger = 281,        // no data: a key triggers the waiting collection; 1 when it did
    kAddEventTag = 293,            // page command: an event tag is added
    kCanAddEventTag = 364,         // bool*: the controller sets whether an event tag may be added now
    kEditHelperExamineOptions = 401, // 401 to 410: the options of the selected analysis helpers of a kind
    kEditHelperLegendOptions = 402,
    kEditHelperPhotoDistanceOptions = 403,
    kEditHelperLinearFitOptions = 404,
    kEditHelperCurveFitOptions = 405,
    kEditHelperEventMarkerOptions = 406,
    kEditHelperStatisticsOptions = 407,
    kEditHelperIntegralOptions = 408,
    kEditHelperPeakSummaryOptions = 409,
    kEditHelperInterpCalcOptions = 410,
    kDeselectAll = 25,             // page command: no object stays selected
    kUnlink = 440,                 // page command: the selected objects lose their axis links
    kAlignTop = 441,               // page commands 441 to 450: align and space the selected objects
    kAlignSameHeight = 450,
    kAutoArrange = 457,            // page command: the page arranges its objects at its next drawing
    kPageDeselectAll = 474,        // page command: no object stays selected

    // ---- Pages: selection, layers, links and alignment ----
    kSelectNextObject = 430,       // page command: the object after the selection becomes the selection
    kSelectPreviousObject = 431,   // page command: the object before the selection becomes the selection
    kLinkXAxes = 438,              // page command: the selected graphs share their base-axis range
    kLinkYAxes = 439,              // page command: the selected objects share their vertical range
    kAlignLeft = 442,
    kAlignRight = 443,
    kAlignBottom = 444,
    kAlignHorizontalCenters = 445,  // objects move sideways only
    kAlignVerticalCenters = 446,    // objects move up or down only
    kAlignSpaceAcross = 447,       // the objects tile their joint rectangle from left to right
    kAlignSpaceDown = 448,         // the objects tile their joint rectangle from top to bottom
    kAlignSameWidth = 449,         // the width of the backmost selected object
    kLockObjects = 455,            // page command: the selected objects are locked
    kUnlockObjects = 456,          // page command: the selected objects are unlocked

    // ---- Pages: drawing, mouse, geometry and fitting ----
    kTableToRestoredSize = 88,     // bool*: redraw; a table returns to its restored (not maximized) size
    kTableRevertToMax = 90,        // no data: a table marked as maximized takes its maximized size again
    kPageBoundsToPrinter = 471,    // page command: the page's bounds become the printer's page
    kPageBoundsToMaxClient = 472,  // page command: the page's bounds become the largest window content

    // ---- Pages: creating and deleting objects, graph and table commands ----
    kDeleteSelection = 22,         // page command: the selected unlocked objects go, as Delete does
    kEnsureDataTable = 86,         // no data: a page without a data table makes one
    kCreateGraphHistogram = 204,   // create message: a histogram graph
    kCreateGraphFFT = 205,         // create message: an FFT graph
    kCreateGraphStripChart = 206,  // create message: a Cartesian graph set up as a strip chart
    kEditGraphCartesianOptions = 207, // StdIDT* of a graph, or null for the selected ones
    kEditGraphHistogramOptions = 210, // as 207
    kEditGraphFFTOptions = 211,    // as 207
    kExamineOn = 218,              // graph tool: examine on
    kExamineOff = 219,             // graph tool: examine (and interpolation) off
    kExamineToggle = 220,          // graph tool: examine on or off as the graphs stand
    kTangentOn = 221,              // graph tool
    kTangentOff = 222,             // graph tool
    kTangentToggle = 223,          // graph tool: tangent on or off as the graphs stand
    kNewIntegral = 224,            // graph tool: a new integral helper
    kGCPeakIntegration = 225,      // graph tool: peak integration
    kNewInterpolationCalculator = 226, // graph tool
    kNewStatistics = 227,          // graph tool: Cartesian and histogram graphs only
    kLegendOn = 228,               // graph tool
    kLegendOff = 229,              // graph tool
    kLegendToggle = 230,           // graph tool: legend on or off as the graphs stand
    kNewLinearFit = 231,           // graph tool: a new curve-fit helper set to a linear fit
    kCurveFitAutomatic = 232,      // graph tool: curve fit; the first graph that answers 1 takes it
    kCurveFit = 234,               // graph tool: as 232, asking the user
    kCreateConstant = 235,         // create message: a constant
    kCreateTextAnnotation = 240,   // create message: a text annotation (the user's command annotates graphs)
    kInterpolateOn = 242,          // graph tool
    kInterpolateOff = 243,         // graph tool
    kInterpolateToggle = 244,      // graph tool: interpolation on or off as the graphs stand
    kZoomIn = 245,                 // graph tool
    kZoomOut = 246,                // graph tool
    kPageObjectCreatedFromFile = 266, // cppstring* (a file's path): a new movie sets itself up from it
    kEditOvalOptions = 393,        // 393 to 400 and 411 to 414: StdIDT* of an object, or null for the selected ones
    kEditRectangleOptions = 394,
    kEditPictureOptions = 395,
    kEditMovieOptions = 396,
    kEditTableOptions = 397,
    kEditTextOptions = 398,
    kEditConstantOptions = 399,
    kEditTextAnnotationOptions = 400,
    kEditDigitalMeterOptions = 411,
    kEditThermometerOptions = 412,
    kEditGaugeOptions = 413,
    kEditAnimatedMeterOptions = 414,
    kCreateText = 416,             // create message: a text object
    kCreateOval = 417,             // create message
    kCreateRectangle = 418,        // create message
    kCreatePicture = 419,          // create message; data: null, or an SPictureCreationInfo
    kCreateMovie = 420,            // create message: the user picks the file
    kCreateMovieFromFile = 421,    // create message from video capture; data: cppstring* (the file's path)
    kCreateDigitalMeter = 422,     // create message
    kCreateThermometer = 423,      // create message
    kCreateGauge = 427,            // create message
    kCreateAnimatedMeter = 428,    // create message
    kFindGraphsOfBaseColumn = 460, // SGraphsOfBaseColumn*: the page adds its Cartesian graphs on that base column
    kSetTableActive = 469,         // no data: the only table of an emptied two-column document takes the cursor

    // ---- Pages: arranging and descriptions ----
    kAutoArrangeFinished = 101,    // no data: after an arrangement; tables scroll to their first column, meters restack
    kForceRelayout = 642,          // posted, no data: a movie or picture lays itself out again

    // ---- Pages: file, clipboard, pasting and dropping ----
    kObjectPasted = 149,           // no data: a pasted page object loads its media again
    kRecomputeHelper = 215,        // no data: an analysis helper computes its result anew
    kRecomputeCurveFit = 217,      // no data: a curve-fit helper fits anew

    // ---- Pages: views, holder and selector ----
    kPageOptions = 437,            // page command: the page options dialog

    // ---- Routed by the application brain: numbers no other section names ----
    // The brain's own.
    kNotAcceptedByApplication = 2, // no sender may use it: the brain fails an assertion
    kIgnoredByApplication = 8,     // accepted by the brain, which does nothing
    kExportMapWebPage = 157,       // no data: exports 155 to 158 and 160 to 165 go to the export manager
    kExportPlotWebPage = 160,
    kExportPlotWebService = 161,
    kExportHttpService = 162,
    kExportLabNotebook = 163,
    kExportHttpStub = 164,
    kExportCloudDrive = 165,
    kDataSharingOnly = 269,        // only the data-sharing interface hears it
    kCollectionStopped = 322,      // the brain passes it to the document, the replay window, the main
                                   // window, the source server and the accessibility object
    // The data world's: what they ask of it is not written in this program.
    kDataWorldReserved68 = 68,
    kDataWorldReserved69 = 69,
    // The main window's.
    kToggleReplayWindow = 179,     // no data: the replay window shows or hides with the page on show
    kMainWindowReserved190 = 190,  // what these three ask is not written in this program
    kMainWindowReserved191 = 191,
    kMainWindowReserved594 = 594,
    // The page on show's.
    kShowWaitingMessage = 107,
    kPageReserved470 = 470,        // what these ask of the page is not written in this program
    kPageReserved591 = 591,
    kFirstPageReserved = 603,      // 603 to 609
    kLastPageReserved = 609,
    // The data-collection controller's.
    kStartCollection = 276,        // no data: answers 0 when a collection started
    kLiveReadoutsOn = 284,
    kLiveReadoutsOff = 285,
    kToggleLiveReadouts = 286,
    kStoreLatestRun = 290,         // the latest run becomes a stored run
    kAddEventMarker = 292,         // optional: the time of the marker
    kRemoteSetUp = 297,            // StdIDT*: the source to set up remotely
    kCollectionSettings = 339,     // no data: the data-collection settings dialog
    kChangeSensorUnits = 340,      // SSensorChangeUnits*
    kCalibrateSensor = 345,        // SSourceAndChannel*
    kShowSensorInfo = 346,         // SSourceAndChannel*
    kStartHeatPulse = 378,         // no data: every heat-pulser sensor starts a pulse
    kSelectWavelengths = 379,      // no data: every spectrometer source lets the user choose its wavelengths
    kZeroAllSensors = 380,         // no data

    kRunFunction = 646,            // a posted record's action runs instead of a dispatch
    kWarnCorruptIncommingData = 648,
};
}  // namespace GMsg
