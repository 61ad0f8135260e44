#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <locale>
#include <memory>
#include <mutex>
#include <vector>

#include "collection/ETemperatureFwd.h"
#include "devices/calculator/EGraphLinkTypeFwd.h"
#include "fileio/GFileRef.h"
#include "text/GDeviceRect.h"
#include "page/SPrintOptions.h"
#include "prefs/EApplicationModeFwd.h"
#include "text/GBasePreferences.h"
#include "text/cppstring.h"
#include "video/SVideoCaptureDlgOptions.h"

class GAccessibility;
class GPreferenceStore;
class GFontSpec;

// The index of a key name in the key table; the index is the key's identity in code, the name its
// identity in the store.
enum EApplicationPrefStrings : int
{
    kPrefLargeText = 0,
    kPrefThickGraphLines,
    kPrefLargeToolbars,
    kPrefGraphRainbowAsStrip,
    kPrefToolbarLabels,
    kPrefSimplifiedMenus,
    kPrefAllowAutomaticCurveFit,
    kPrefDefaultFitPrecision,
    kPrefDefaultFitPrecisionDecimal,
    kPrefShowMostRecentFiles,
    kPrefUndoLevels,
    kPrefNewDataSetTemplate,
    kPrefAutomaticallyStoreRuns,
    kPrefStartupFile,
    kPrefStartupFileRef,
    kPrefStartupFileReadOnly,
    kPrefStartupFileForFileNew,
    kPrefDefaultFolderRef,
    kPrefAlwaysShowDialog,
    kPrefShowFooter,
    kPrefFooterName,
    kPrefFooterComment,
    kPrefShowFooterDate,
    kPrefShowFooterPageTitle,
    kPrefShowFooterPageNumber,
    kPrefShowFooterFileName,
    kPrefPrintGridLinesBlack,
    kPrefPrintRainbow,
    kPrefTIModel,
    kPrefTIPortName,
    kPrefTILinkType,
    kPrefTIScanForExperiments,
    kPrefCoraboxPortName,
    kPrefCoraboxLinkType,
    kPrefLastGoodRIRSerialPortNames,
    kPrefLastGoodAutoOpenPortNames,
    kPrefRecentFileNames0,  // to kPrefRecentFileNames0 + 9
    kPrefCoraboxScanForExperiments = kPrefRecentFileNames0 + 10,
    kPrefDataBrowserVisible,
    kPrefDataBrowserPosition,
    kPrefMainWindowPosition,
    kPrefMainWindowState,
    kPrefMoveTableSelectionDown,
    kPrefTemperature,
    kPrefTemperatureUnits,
    kPrefAutomaticNewFileEnabled,
    kPrefAutomaticOpenedFileEnabled,
    kPrefAxisFontSize,
    kPrefAxisFontColor,
    kPrefAxisTickCount,
    kPrefAutoSaveEnabled,
    kPrefColorFamilySame,
    kPrefEnableMDLiveReadouts,
    kPrefVideoCaptureResWidth,
    kPrefVideoCaptureResHeight,
    kPrefVideoCaptureSound,
    kPrefVideoCaptureDuration,
    kPrefVideoCaptureUnits,
    kPrefVideoCaptureDurationFromCollection,
    kPrefVideoCaptureStartsCollection,
    kPrefVideoCaptureCameraLatency,
    kPrefVideoCaptureDataSourceLatency,
    kPrefVideoCaptureTimeLapseMode,
    kPrefVideoCaptureCaptureInterval,
    kPrefVideoCaptureCaptureIntervalUnits,
    kPrefVideoCaptureBaseName,
    kPrefVideoCaptureTakePhotoAnalysisType,
    kPrefVideoCaptureUseSync,
    kPrefVideoCaptureSync,
    kPrefVideoCaptureGelPhotoCloseAfterCapture,
    kPrefVideoCaptureGelPhotoAutoArrange,
    kPrefOceanOpticsSerialNumbers,
    kPrefOceanOpticsParameters,
    kPrefOceanOpticsCalibrationSize,
    kPrefOceanOpticsCalibrationMin,
    kPrefOceanOpticsCalibrationMax,
    kPrefGPSDisplayTypeDefault,
    kPrefAccessibilityPlaybackLength,
    kPrefAccessibilityPopOnGridLines,
    kPrefAccessibilityEmbossingFontName,
    kPrefAccessibilityEmbossingScaleFactor,
    kPrefAccessibilityAlwaysShowEmbossingOptsDlg,
    kPrefDataServicesStartAtLaunch,
    kPrefDataServicesUseDynamicPort,
    kPrefDataServicesManualPortNumber,
    kPrefDataServicesAllowRemoteControl,
    kNumApplicationPrefStrings
};

// The sections of the store; every key of the program lives in "Application".
enum EPrefsSection : int
{
    kPrefsSectionApplication = 0,
    kNumPrefsSections
};

// The kind of value a read or write handles; the caller passes a pointer to a value of that kind.
// The numbers are fixed.
enum EArgumentType : int
{
    kArgBool = 0,               // bool: "1" or "0"; reads true only for the IDSX_ONE text
    kArgInt = 1,                // std::int32_t
    kArgUnsigned = 2,           // std::uint32_t
    kArgEnum = 3,               // an enumeration held in 32 bits, stored as unsigned
    kArgLong = 4,               // long (64 bits)
    kArgReal = 5,               // double, general notation with 12 significant digits
    kArgString = 6,             // cppstring
    kArgChar = 7,               // one 8-bit char
    kArgColor = 8,              // SColor in its text form
    kArgUnsignedAsReal9 = 9,    // std::uint32_t written as a real, read as an integer
    kArgRefused10 = 10,         // not accepted
    kArgUnsignedAsReal11 = 11,  // as 9
    kArgSignedAsReal12 = 12,    // std::int32_t written as a real, read as an integer
    kArgSignedAsReal13 = 13,    // as 12
    kArgUnsignedLong = 14,      // unsigned long (64 bits)
    kArgIDVector = 15,          // std::vector<std::uint64_t>: count first, every number and a blank
    kArgUnsignedAsReal16 = 16,  // as 9
    kArgIDList = 17,            // std::list<std::uint64_t>, as 15
    kArgSignedAsReal18 = 18,    // as 12
    kArgUnsignedAsReal19 = 19,  // as 9
    kArgGraphLinkType = 20,     // EGraphLinkType
    kArgFileRef = 21,           // GFileRef: its path
    kArgDeviceRect = 22,        // GDeviceRect: left top right bottom
    kArgTemperatureUnits = 23,  // ETemperature
};

// One spectrometer's settings, by its serial number.
struct SSpectrometerPrefs
{
    cppstring m_serialNumber;
    cppstring m_parameters;
    long m_calibrationSize = 0;
    std::vector<double> m_calibrationMin;
    std::vector<double> m_calibrationMax;
};

// The application's preferences, owned by the application brain (GetAppPrefs). Values live in
// the members; a setter changes only the member, which reaches the store at the next
// WriteApplicationPrefs. Values read from the store are corrected, never refused. Main thread,
// except the number locale and decimal point, which any thread may read while formatting.
class GPreferences : public GBasePreferences
{
public:
    // What the preferences need of the application, installed by the application brain while it
    // lives, as GHook<GPreferences::SApplicationHooks>. Without them the mode is normal and there
    // is no undo to clear.
    struct SApplicationHooks
    {
        std::function<EApplicationMode()> applicationMode;
        std::function<void()> clearUndoAndRedo;
    };
    // Whether the application runs in the manual sensor set-up mode (false without hooks).
    static bool IsManualSensorConfigMode();

    // Operating-system type codes that documents record; this program is kThisOSType.
    static constexpr int kThisOSType = 1;
    static constexpr int kWindowsOSType = 2;
    static constexpr unsigned long kNumRecentFiles = 10;
    static constexpr unsigned long kMaxUndoLevels = 4;

    // On the user's own settings file.
    GPreferences();
    // On the given store (tests use one on a temporary file).
    explicit GPreferences(std::unique_ptr<GPreferenceStore> store);
    virtual ~GPreferences();

    GPreferences(const GPreferences&) = delete;
    GPreferences& operator=(const GPreferences&) = delete;

    // ---- The store (GPreferences_Store.cpp) ----
    static cppstring GetPrefString(EApplicationPrefStrings index);
    cppstring GetPrefsSectionString(EPrefsSection section) const;
    // Reads the key of the "Application" section into the value when it is stored; the value is
    // left as it was otherwise. The local flag, when given, is set (every value is the user's own).
    void ReadPreference(const cppstring& key, void* value, EArgumentType kind, bool* isLocal = nullptr);
    void WritePreference(const cppstring& key, const void* value, EArgumentType kind);

    void OSInitializePreferences();
    void OSFlushPreferences();
    bool OSReadPreference(cppstring* text, EPrefsSection section, const cppstring& key, bool* isLocal = nullptr);
    void OSWritePreference(EPrefsSection section, const cppstring& key, const cppstring& text);
    // Removes the key; the recent-file slots past the list's end are cleared with it.
    void OSRemovePreference(EPrefsSection section, const cppstring& key);
    bool OSReadFileRefPreference(EPrefsSection section, const cppstring& key, GFileRef* ref, bool* isLocal = nullptr);
    void OSWriteFileRefPreference(EPrefsSection section, const cppstring& key, const GFileRef* ref);

    // ---- Folders, locale, version (platform half in GPreferences_Linux.cpp) ----
    // The machine-wide folder of the application's own data; empty when there is none.
    static cppstring OSGetApplicationDataFolderPath();
    static void OSGetDefaultOpenFolder(GFileRef* ref);
    static void OSGetDefaultSaveFolder(GFileRef* ref);
    static void OSGetDefaultStartupFileRef(GFileRef* ref);
    // Makes the classic locale the number locale. The process-wide locale is never touched.
    void OSSetupLocale();
    static cppstring OSInitVersion();
    // The store on the user's own settings file.
    static std::unique_ptr<GPreferenceStore> OSMakeUserStore();
    static bool OSIsGelAnalysisAvailable() { return true; }

    // The number locale that texts of reals are written and read in. Any thread may read it;
    // setting an equal locale changes nothing, so switching to "C" around a file operation is
    // harmless once the number locale is "C".
    std::locale GetLocale() const override;
    void SetLocale(const std::locale& locale);
    // Recomputes the decimal-point character from the number locale and returns it.
    wchar_t SetDecimalPointChar();
    wchar_t GetDecimalPointChar() const override { return m_decimalPointChar.load(std::memory_order_acquire); }

    int GetThisOSType() const { return m_thisOSType; }
    bool IsWindowsPathStyle() const override { return m_thisOSType == kWindowsOSType; }
    cppstring GetVersion() const override { return m_version; }
    bool IsQuickTimeAvailable() const { return m_bQuickTimeAvailable; }
    void SetQuickTimeAvailable(bool available) { m_bQuickTimeAvailable = available; }
    bool IsGelAnalysisAvailable() const { return OSIsGelAnalysisAvailable(); }

    // ---- Application values (GPreferences_Values.cpp) ----
    void ReadApplicationPrefs();
    void WriteApplicationPrefs();
    void ReadAccessibilityPreferences(GAccessibility* accessibility);
    void WriteAccessibilityPreferences();
    void ReadDataServicesPreferences();
    void WriteDataServicesPreferences();
    void ReadSpectrometer();
    void WriteSpectrometer();

    // Start-up file, folders and files.
    bool IsStartupFile() const { return m_bStartupFile; }
    void SetStartupFile(bool value) { m_bStartupFile = value; }
    bool IsStartupFileLocal() const { return m_bStartupFileLocal; }
    GFileRef GetStartupFileRef() const { return m_startupFileRef; }
    GFileRef* GetStartupFileRefPtr() { return &m_startupFileRef; }
    void SetStartupFileRef(const GFileRef& ref) { m_startupFileRef.Assign(&ref); }
    bool IsStartupFileRefLocal() const { return m_bStartupFileRefLocal; }
    bool IsStartupFileReadOnly() const { return m_bStartupFileReadOnly; }
    void SetStartupFileReadOnly(bool value) { m_bStartupFileReadOnly = value; }
    bool IsStartupFileReadOnlyLocal() const { return m_bStartupFileReadOnlyLocal; }
    bool IsStartupFileForFileNew() const { return m_bStartupFileForFileNew; }
    void SetStartupFileForFileNew(bool value) { m_bStartupFileForFileNew = value; }
    bool IsStartupFileForFileNewLocal() const { return m_bStartupFileForFileNewLocal; }
    GFileRef GetDefaultOpenFolderRef() const { return m_defaultFolderRef; }
    void SetDefaultOpenFolderRef(const GFileRef& ref) { m_defaultFolderRef.Assign(&ref); }
    bool IsDefaultOpenFolderRefLocal() const { return m_bDefaultFolderRefLocal; }
    GFileRef GetDefaultSaveFolderRef() const { return m_defaultSaveFolderRef; }
    bool IsShowMostRecentFiles() const { return m_bShowMostRecentFiles; }
    void SetShowMostRecentFiles(bool value) { m_bShowMostRecentFiles = value; }
    bool IsShowMostRecentFilesLocal() const { return m_bShowMostRecentFilesLocal; }
    bool IsAutomaticNewFileEnabled() const { return m_bAutomaticNewFileEnabled; }
    void SetAutomaticNewFileEnabled(bool value) { m_bAutomaticNewFileEnabled = value; }
    bool IsAutomaticNewFileEnabledLocal() const { return m_bAutomaticNewFileEnabledLocal; }
    bool IsAutomaticOpenedFileEnabled() const { return m_bAutomaticOpenedFileEnabled; }
    void SetAutomaticOpenedFileEnabled(bool value) { m_bAutomaticOpenedFileEnabled = value; }
    bool IsAutomaticOpenedFileEnabledLocal() const { return m_bAutomaticOpenedFileEnabledLocal; }
    bool IsAutoSaveEnabled() const { return m_bAutoSaveEnabled; }
    void SetAutoSaveEnabled(bool value) { m_bAutoSaveEnabled = value; }
    bool IsAutoSaveEnabledLocal() const { return m_bAutoSaveEnabledLocal; }
    unsigned long GetUndoLevels() const { return m_undoLevels; }
    // Empties the undo and redo stacks, then keeps at most kMaxUndoLevels.
    void SetUndoLevels(unsigned long levels);
    bool IsUndoLevelsLocal() const { return m_bUndoLevelsLocal; }

    // Recent files, newest first, at most ten.
    std::vector<cppstring> GetRecentFileNames() const;
    // Puts an existing file at the front; a path already listed (letter case ignored) moves.
    void AppendRecentFile(const GFileRef& file);
    void AppendRecentFileName(const cppstring& path);
    // The first ten paths, in order, unchecked.
    void SetRecentFileNames(const std::vector<cppstring>& paths);
    static cppstring GetRecentFileKey(unsigned long slot);

    // Display, graphs, tables and data.
    bool IsLargeText() const override { return m_bLargeText; }
    void SetLargeText(bool value) { m_bLargeText = value; }
    bool IsLargeTextLocal() const { return m_bLargeTextLocal; }
    bool IsThickGraphLines() const { return m_bThickGraphLines; }
    void SetThickGraphLines(bool value) { m_bThickGraphLines = value; }
    bool IsThickGraphLinesLocal() const { return m_bThickGraphLinesLocal; }
    bool IsLargeToolbars() const { return m_bLargeToolbars; }
    void SetLargeToolbars(bool value) { m_bLargeToolbars = value; }
    bool IsLargeToolbarsLocal() const { return m_bLargeToolbarsLocal; }
    bool IsShowToolbarItemLabels() const { return m_bToolbarLabels; }
    void SetShowToolbarItemLabels(bool value) { m_bToolbarLabels = value; }
    bool IsShowToolbarItemLabelsLocal() const { return m_bToolbarLabelsLocal; }
    bool IsGraphRainbowAsStrip() const { return m_bGraphRainbowAsStrip; }
    void SetGraphRainbowAsStrip(bool value) { m_bGraphRainbowAsStrip = value; }
    bool IsGraphRainbowAsStripLocal() const { return m_bGraphRainbowAsStripLocal; }
    bool IsColorFamilySame() const override { return m_bColorFamilySame; }
    void SetColorFamilySame(bool value) { m_bColorFamilySame = value; }
    bool IsColorFamilySameLocal() const { return m_bColorFamilySameLocal; }
    bool IsAllowAutomaticCurveFit() const { return m_bAllowAutomaticCurveFit; }
    void SetAllowAutomaticCurveFit(bool value) { m_bAllowAutomaticCurveFit = value; }
    bool IsAllowAutomaticCurveFitLocal() const { return m_bAllowAutomaticCurveFitLocal; }
    std::int32_t GetDefaultFitPrecision() const { return m_defaultFitPrecision; }
    void SetDefaultFitPrecision(std::int32_t value) { m_defaultFitPrecision = value; }
    bool IsDefaultFitPrecisionLocal() const { return m_bDefaultFitPrecisionLocal; }
    bool IsDefaultFitPrecisionDecimal() const { return m_bDefaultFitPrecisionDecimal; }
    void SetDefaultFitPrecisionDecimal(bool value) { m_bDefaultFitPrecisionDecimal = value; }
    bool IsDefaultFitPrecisionDecimalLocal() const { return m_bDefaultFitPrecisionDecimalLocal; }
    bool IsMoveTableSelectionDown() const { return m_bMoveTableSelectionDown; }
    void SetMoveTableSelectionDown(bool value) { m_bMoveTableSelectionDown = value; }
    bool IsMoveTableSelectionDownLocal() const { return m_bMoveTableSelectionDownLocal; }
    bool IsNewDataSetXY() const { return m_bNewDataSetXY; }
    void SetNewDataSetXY(bool value) { m_bNewDataSetXY = value; }
    bool IsNewDataSetXYLocal() const { return m_bNewDataSetXYLocal; }
    bool IsAutomaticallyStoreRuns() const { return m_bAutomaticallyStoreRuns; }
    void SetAutomaticallyStoreRuns(bool value) { m_bAutomaticallyStoreRuns = value; }
    bool IsAutomaticallyStoreRunsLocal() const { return m_bAutomaticallyStoreRunsLocal; }
    bool IsEnableMDLiveReadouts() const { return m_bEnableMDLiveReadouts; }
    void SetEnableMDLiveReadouts(bool value) { m_bEnableMDLiveReadouts = value; }
    bool IsEnableMDLiveReadoutsLocal() const { return m_bEnableMDLiveReadoutsLocal; }

    // Printing.
    SPrintOptions GetPrintOptions() const { return m_printOptions; }
    void SetPrintOptions(const SPrintOptions& options) { m_printOptions = options; }
    bool IsAlwaysShowDialog() const { return m_printOptions.m_bAlwaysShowDialog; }
    bool IsShowFooter() const { return m_printOptions.m_bShowFooter; }
    cppstring GetFooterName() const { return m_printOptions.m_sFooterName; }
    cppstring GetFooterComment() const { return m_printOptions.m_sFooterComment; }
    bool IsShowFooterDate() const { return m_printOptions.m_bFooterDate; }
    bool IsShowFooterPageTitle() const { return m_printOptions.m_bFooterPageTitle; }
    bool IsShowFooterPageNumber() const { return m_printOptions.m_bFooterPageNumber; }
    bool IsShowFooterFileName() const { return m_printOptions.m_bFooterFileName; }
    bool IsPrintGridLinesBlack() const { return m_printOptions.m_bPrintGridLinesBlack; }
    bool IsPrintRainbow() const { return m_printOptions.m_bPrintRainbow; }

    // Windows.
    GDeviceRect GetMainWindowPosition() const { return m_mainWindowPosition; }
    void SetMainWindowPosition(const GDeviceRect& rect) { m_mainWindowPosition = rect; }
    // 1 normal, 2 zoomed.
    std::int32_t GetMainWindowState() const { return m_mainWindowState; }
    void SetMainWindowState(std::int32_t state) { m_mainWindowState = state; }

    // Device links, port lists and temperature.
    char GetTIModel() const { return m_TIModel; }
    void SetTIModel(char model) { m_TIModel = model; }
    cppstring GetTIPortName() const { return m_TIPortName; }
    void SetTIPortName(const cppstring& name) { m_TIPortName = name; }
    EGraphLinkType GetTILinkType() const { return m_TILinkType; }
    void SetTILinkType(EGraphLinkType type) { m_TILinkType = type; }
    bool IsTIScanForExperiments() const { return m_bTIScanForExperiments; }
    void SetTIScanForExperiments(bool value) { m_bTIScanForExperiments = value; }
    cppstring GetCoraboxPortName() const { return m_coraboxPortName; }
    void SetCoraboxPortName(const cppstring& name) { m_coraboxPortName = name; }
    EGraphLinkType GetCoraboxLinkType() const { return m_coraboxLinkType; }
    void SetCoraboxLinkType(EGraphLinkType type) { m_coraboxLinkType = type; }
    bool IsCoraboxScanForExperiments() const { return m_bCoraboxScanForExperiments; }
    void SetCoraboxScanForExperiments(bool value) { m_bCoraboxScanForExperiments = value; }
    cppstring GetLastGoodRIRAutoOpenPortNames() const { return m_lastGoodAutoOpenPortNames; }
    void SetLastGoodRIRAutoOpenPortNames(const cppstring& names) { m_lastGoodAutoOpenPortNames = names; }
    double GetTemperature() const { return m_temperature; }
    void SetTemperature(double temperature) { m_temperature = temperature; }
    ETemperature GetTemperatureUnits() const { return m_temperatureUnits; }
    void SetTemperatureUnits(ETemperature units) { m_temperatureUnits = units; }
    double GetTemperatureInCelsius() const;

    // Video capture.
    void GetVideoCapturePreferences(SVideoCaptureDlgOptions* options) const;
    void SetVideoCapturePreferences(const SVideoCaptureDlgOptions& options) { m_videoCaptureOptions = options; }
    bool IsVideoCaptureUseSync() const { return m_bVideoCaptureUseSync; }
    void SetVideoCaptureUseSync(bool value) { m_bVideoCaptureUseSync = value; }
    double GetVideoCaptureSync() const { return m_videoCaptureSync; }
    void SetVideoCaptureSync(double value) { m_videoCaptureSync = value; }

    // Spectrometers: the settings are not kept, so the list stays empty.
    cppstring GetSpectrometerPref(const cppstring& serialNumber);
    void SetSpectrometerPref(const cppstring& serialNumber, const cppstring& parameters);
    std::vector<double> GetSpectrometerCalibrationMin(const cppstring& serialNumber) const;
    std::vector<double> GetSpectrometerCalibrationMax(const cppstring& serialNumber) const;

    // Derived values.
    int GetLineThickness() const { return m_bThickGraphLines ? 3 : 1; }
    int GetFontSize(bool large) const;
    double GetFontSizeScaleFactor(bool embossed) const;
    void ResizeFontFromAppPrefs(GFontSpec* font, bool embossed) const;
    cppstring GetEmbossingFontName() const;
    bool IsAlwaysShowEmbossingOptions() const;

private:
    void InitializeMembers();
    void ReadRecentFiles();
    void WriteRecentFiles();
    // The marker check of a folder or file that may still point into the application's folder.
    void CheckMigratedRef(GFileRef* ref, const cppstring& markerKey, bool isFolder);

    std::unique_ptr<GPreferenceStore> m_pStore;

    // Store side.
    mutable std::mutex m_localeMutex;
    std::locale m_locale;
    std::atomic<wchar_t> m_decimalPointChar{L'.'};
    cppstring m_version;
    int m_thisOSType = kThisOSType;
    bool m_bQuickTimeAvailable = false;
    GFileRef m_defaultSaveFolderRef;

    // Start-up file, folders and files.
    bool m_bStartupFile = false, m_bStartupFileLocal = false;
    GFileRef m_startupFileRef;
    bool m_bStartupFileRefLocal = false;
    bool m_bStartupFileReadOnly = true, m_bStartupFileReadOnlyLocal = false;
    bool m_bStartupFileForFileNew = true, m_bStartupFileForFileNewLocal = false;
    GFileRef m_defaultFolderRef;
    bool m_bDefaultFolderRefLocal = false;
    bool m_bShowMostRecentFiles = true, m_bShowMostRecentFilesLocal = false;
    std::list<GFileRef> m_recentFiles;
    bool m_bAutomaticNewFileEnabled = true, m_bAutomaticNewFileEnabledLocal = false;
    bool m_bAutomaticOpenedFileEnabled = false, m_bAutomaticOpenedFileEnabledLocal = false;
    bool m_bAutoSaveEnabled = true, m_bAutoSaveEnabledLocal = false;
    unsigned long m_undoLevels = kMaxUndoLevels;
    bool m_bUndoLevelsLocal = false;

    // Display, graphs, tables and data.
    bool m_bLargeText = false, m_bLargeTextLocal = false;
    bool m_bThickGraphLines = false, m_bThickGraphLinesLocal = false;
    bool m_bLargeToolbars = true, m_bLargeToolbarsLocal = false;
    bool m_bToolbarLabels = false, m_bToolbarLabelsLocal = false;
    bool m_bSimplifiedMenus = false;
    bool m_bGraphRainbowAsStrip = false, m_bGraphRainbowAsStripLocal = false;
    bool m_bColorFamilySame = true, m_bColorFamilySameLocal = false;
    bool m_bAllowAutomaticCurveFit = true, m_bAllowAutomaticCurveFitLocal = false;
    std::int32_t m_defaultFitPrecision = 4;
    bool m_bDefaultFitPrecisionLocal = false;
    bool m_bDefaultFitPrecisionDecimal = false, m_bDefaultFitPrecisionDecimalLocal = false;
    bool m_bMoveTableSelectionDown = false, m_bMoveTableSelectionDownLocal = false;
    bool m_bNewDataSetXY = false, m_bNewDataSetXYLocal = false;
    bool m_bAutomaticallyStoreRuns = false, m_bAutomaticallyStoreRunsLocal = false;
    bool m_bEnableMDLiveReadouts = false, m_bEnableMDLiveReadoutsLocal = false;

    SPrintOptions m_printOptions;

    // Windows.
    bool m_bDataBrowserVisible = false;
    GDeviceRect m_dataBrowserPosition;
    GDeviceRect m_mainWindowPosition;
    std::int32_t m_mainWindowState = 2;

    // Device links, port lists and temperature.
    char m_TIModel = 0;
    cppstring m_TIPortName;
    EGraphLinkType m_TILinkType = static_cast<EGraphLinkType>(0);
    bool m_bTIScanForExperiments = false;
    cppstring m_coraboxPortName;
    EGraphLinkType m_coraboxLinkType = static_cast<EGraphLinkType>(3);
    bool m_bCoraboxScanForExperiments = true;
    cppstring m_lastGoodAutoOpenPortNames;
    double m_temperature = 20.0;
    ETemperature m_temperatureUnits{};  // kTemperatureCelsius

    // Video capture.
    SVideoCaptureDlgOptions m_videoCaptureOptions;
    bool m_bVideoCaptureUseSync = false;
    double m_videoCaptureSync = 0.0;

    std::vector<SSpectrometerPrefs> m_spectrometerPrefs;
};

// The application's preferences: those the application brain registered; asserts that there are
// some.
GPreferences* GetAppPrefs();
// The same, or null without an assertion: for callers that have a fallback when no brain runs.
GPreferences* FindAppPrefs();
// The brain registers its preferences while it lives, as GHook<SAppPrefs> (null when none).
struct SAppPrefs
{
    GPreferences* preferences = nullptr;
};
