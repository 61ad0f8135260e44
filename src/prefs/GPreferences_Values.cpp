#include <utility>
#include <algorithm>
#include <array>

#include "collection/GMBLBrain.h"
#include "core/GUtils.h"
#include "dataserver/QLBDataServer.h"
#include "devices/spectrometer/GMBLSpectrometerSource.h"
#include "gx/GFontSpec.h"
#include "page/GAccessibility.h"
#include "prefs/GPreferences.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "collection/ETemperature.h"
#include "prefs/EApplicationMode.h"

namespace
{
const cppstring kDefaultFolderMigrationDone = L"DefaultFolderMigrationDone";
const cppstring kStartupFileMigrationDone = L"StartupFileMigrationDone";
// Read into a port number that no stored value can be, to tell an absent key apart.
constexpr std::uint32_t kAbsentPortNumber = 0x50001234;

cppstring Key(EApplicationPrefStrings index) { return GPreferences::GetPrefString(index); }

bool BeginsWith(const cppstring& text, const cppstring& prefix)
{
    return !prefix.empty() && text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// The accessibility object is a singleton, registered under its kind.
GAccessibility* AppAccessibility()
{
    GStdObject* object = GStdObject::GetStdObjectPtr(kAccessibilityType);
    return (object && object->GetType() == kAccessibilityType) ? static_cast<GAccessibility*>(object) : nullptr;
}
}  // namespace

// ---- Reading and writing everything ----

void GPreferences::ReadApplicationPrefs()
{
    OSInitializePreferences();

    ReadPreference(Key(kPrefLargeText), &m_bLargeText, kArgBool, &m_bLargeTextLocal);
    ReadPreference(Key(kPrefThickGraphLines), &m_bThickGraphLines, kArgBool, &m_bThickGraphLinesLocal);
    ReadPreference(Key(kPrefLargeToolbars), &m_bLargeToolbars, kArgBool, &m_bLargeToolbarsLocal);
    ReadPreference(Key(kPrefToolbarLabels), &m_bToolbarLabels, kArgBool, &m_bToolbarLabelsLocal);
    ReadPreference(Key(kPrefGraphRainbowAsStrip), &m_bGraphRainbowAsStrip, kArgBool, &m_bGraphRainbowAsStripLocal);
    ReadPreference(Key(kPrefColorFamilySame), &m_bColorFamilySame, kArgBool, &m_bColorFamilySameLocal);
    ReadPreference(Key(kPrefEnableMDLiveReadouts), &m_bEnableMDLiveReadouts, kArgBool, &m_bEnableMDLiveReadoutsLocal);
    ReadPreference(Key(kPrefSimplifiedMenus), &m_bSimplifiedMenus, kArgBool);
    ReadPreference(Key(kPrefAllowAutomaticCurveFit), &m_bAllowAutomaticCurveFit, kArgBool,
                   &m_bAllowAutomaticCurveFitLocal);
    ReadPreference(Key(kPrefDefaultFitPrecision), &m_defaultFitPrecision, kArgInt, &m_bDefaultFitPrecisionLocal);
    if (m_defaultFitPrecision < 0 || m_defaultFitPrecision > 10)
        m_defaultFitPrecision = 4;

    ReadPreference(Key(kPrefDefaultFitPrecisionDecimal), &m_bDefaultFitPrecisionDecimal, kArgBool,
                   &m_bDefaultFitPrecisionDecimalLocal);
    ReadPreference(Key(kPrefShowMostRecentFiles), &m_bShowMostRecentFiles, kArgBool, &m_bShowMostRecentFilesLocal);
    long undoLevels = static_cast<long>(m_undoLevels);
    ReadPreference(Key(kPrefUndoLevels), &undoLevels, kArgLong, &m_bUndoLevelsLocal);
    // A negative count is as out of range as a large one.
    m_undoLevels = std::min(static_cast<unsigned long>(undoLevels), kMaxUndoLevels);

    ReadPreference(Key(kPrefNewDataSetTemplate), &m_bNewDataSetXY, kArgBool, &m_bNewDataSetXYLocal);
    ReadPreference(Key(kPrefAutomaticallyStoreRuns), &m_bAutomaticallyStoreRuns, kArgBool,
                   &m_bAutomaticallyStoreRunsLocal);
    ReadPreference(Key(kPrefStartupFile), &m_bStartupFile, kArgBool, &m_bStartupFileLocal);
    ReadPreference(Key(kPrefStartupFileReadOnly), &m_bStartupFileReadOnly, kArgBool, &m_bStartupFileReadOnlyLocal);
    ReadPreference(Key(kPrefStartupFileForFileNew), &m_bStartupFileForFileNew, kArgBool,
                   &m_bStartupFileForFileNewLocal);
    ReadPreference(Key(kPrefAutoSaveEnabled), &m_bAutoSaveEnabled, kArgBool, &m_bAutoSaveEnabledLocal);
    ReadPreference(Key(kPrefStartupFileRef), &m_startupFileRef, kArgFileRef, &m_bStartupFileRefLocal);
    ReadPreference(Key(kPrefDefaultFolderRef), &m_defaultFolderRef, kArgFileRef, &m_bDefaultFolderRefLocal);

    CheckMigratedRef(&m_defaultFolderRef, kDefaultFolderMigrationDone, true);
    CheckMigratedRef(&m_startupFileRef, kStartupFileMigrationDone, false);

    ReadPreference(Key(kPrefAutomaticNewFileEnabled), &m_bAutomaticNewFileEnabled, kArgBool,
                   &m_bAutomaticNewFileEnabledLocal);
    ReadPreference(Key(kPrefAutomaticOpenedFileEnabled), &m_bAutomaticOpenedFileEnabled, kArgBool,
                   &m_bAutomaticOpenedFileEnabledLocal);
    if (IsManualSensorConfigMode())
        m_bAutomaticNewFileEnabled = false;

    ReadPreference(Key(kPrefAlwaysShowDialog), &m_printOptions.m_bAlwaysShowDialog, kArgBool);
    ReadPreference(Key(kPrefShowFooter), &m_printOptions.m_bShowFooter, kArgBool);
    ReadPreference(Key(kPrefFooterName), &m_printOptions.m_sFooterName, kArgString);
    ReadPreference(Key(kPrefFooterComment), &m_printOptions.m_sFooterComment, kArgString);
    ReadPreference(Key(kPrefShowFooterDate), &m_printOptions.m_bFooterDate, kArgBool);
    ReadPreference(Key(kPrefShowFooterPageTitle), &m_printOptions.m_bFooterPageTitle, kArgBool);
    ReadPreference(Key(kPrefShowFooterPageNumber), &m_printOptions.m_bFooterPageNumber, kArgBool);
    ReadPreference(Key(kPrefShowFooterFileName), &m_printOptions.m_bFooterFileName, kArgBool);
    ReadPreference(Key(kPrefPrintGridLinesBlack), &m_printOptions.m_bPrintGridLinesBlack, kArgBool);
    ReadPreference(Key(kPrefPrintRainbow), &m_printOptions.m_bPrintRainbow, kArgBool);

    ReadSpectrometer();

    // The older port list joins the end of the current one.
    cppstring olderPortNames;
    ReadPreference(Key(kPrefLastGoodRIRSerialPortNames), &olderPortNames, kArgString);
    ReadPreference(Key(kPrefLastGoodAutoOpenPortNames), &m_lastGoodAutoOpenPortNames, kArgString);
    m_lastGoodAutoOpenPortNames += olderPortNames;

    ReadRecentFiles();

    ReadPreference(Key(kPrefDataBrowserVisible), &m_bDataBrowserVisible, kArgBool);
    ReadPreference(Key(kPrefDataBrowserPosition), &m_dataBrowserPosition, kArgDeviceRect);
    ReadPreference(Key(kPrefMainWindowPosition), &m_mainWindowPosition, kArgDeviceRect);
    ReadPreference(Key(kPrefMainWindowState), &m_mainWindowState, kArgInt);
    ReadPreference(Key(kPrefMoveTableSelectionDown), &m_bMoveTableSelectionDown, kArgBool,
                   &m_bMoveTableSelectionDownLocal);
    ReadPreference(Key(kPrefTemperature), &m_temperature, kArgReal);
    ReadPreference(Key(kPrefTemperatureUnits), &m_temperatureUnits, kArgTemperatureUnits);

    ReadPreference(Key(kPrefTIModel), &m_TIModel, kArgChar);
    ReadPreference(Key(kPrefTIPortName), &m_TIPortName, kArgString);
    ReadPreference(Key(kPrefTILinkType), &m_TILinkType, kArgGraphLinkType);
    ReadPreference(Key(kPrefTIScanForExperiments), &m_bTIScanForExperiments, kArgBool);
    ReadPreference(Key(kPrefCoraboxPortName), &m_coraboxPortName, kArgString);
    ReadPreference(Key(kPrefCoraboxLinkType), &m_coraboxLinkType, kArgGraphLinkType);
    ReadPreference(Key(kPrefCoraboxScanForExperiments), &m_bCoraboxScanForExperiments, kArgBool);

    SVideoCaptureDlgOptions& video = m_videoCaptureOptions;
    ReadPreference(Key(kPrefVideoCaptureResWidth), &video.m_resWidth, kArgLong);
    ReadPreference(Key(kPrefVideoCaptureResHeight), &video.m_resHeight, kArgLong);
    ReadPreference(Key(kPrefVideoCaptureSound), &video.m_sSound, kArgString);
    ReadPreference(Key(kPrefVideoCaptureDuration), &video.m_duration, kArgReal);
    ReadPreference(Key(kPrefVideoCaptureUnits), &video.m_durationUnits, kArgEnum);
    if (video.m_durationUnits < 0 || video.m_durationUnits > 3)
        video.m_durationUnits = 1;
    ReadPreference(Key(kPrefVideoCaptureStartsCollection), &video.m_bStartsCollection, kArgBool);
    ReadPreference(Key(kPrefVideoCaptureCameraLatency), &video.m_cameraLatency, kArgReal);
    ReadPreference(Key(kPrefVideoCaptureDataSourceLatency), &video.m_dataSourceLatency, kArgReal);
    ReadPreference(Key(kPrefVideoCaptureTimeLapseMode), &video.m_bTimeLapseMode, kArgBool);
    ReadPreference(Key(kPrefVideoCaptureCaptureInterval), &video.m_captureInterval, kArgReal);
    ReadPreference(Key(kPrefVideoCaptureCaptureIntervalUnits), &video.m_captureIntervalUnits, kArgEnum);
    if (video.m_captureIntervalUnits < 0 || video.m_captureIntervalUnits > 3)
        video.m_captureIntervalUnits = 1;
    ReadPreference(Key(kPrefVideoCaptureBaseName), &video.m_sBaseName, kArgString);
    ReadPreference(Key(kPrefVideoCaptureTakePhotoAnalysisType), &video.m_takePhotoAnalysisType, kArgEnum);
    if (video.m_takePhotoAnalysisType < 0 || video.m_takePhotoAnalysisType > 1)
        video.m_takePhotoAnalysisType = 0;
    ReadPreference(Key(kPrefVideoCaptureGelPhotoCloseAfterCapture), &video.m_bGelPhotoCloseAfterCapture, kArgBool);
    ReadPreference(Key(kPrefVideoCaptureGelPhotoAutoArrange), &video.m_bGelPhotoAutoArrange, kArgBool);
    ReadPreference(Key(kPrefVideoCaptureUseSync), &m_bVideoCaptureUseSync, kArgBool);
    ReadPreference(Key(kPrefVideoCaptureSync), &m_videoCaptureSync, kArgReal);

    ReadDataServicesPreferences();
}

void GPreferences::WriteApplicationPrefs()
{
    if (GMBLBrain* controller = GetRIRBrain(false))
        m_lastGoodAutoOpenPortNames = controller->GetAllRIRPortsToAutoOpen();

    WritePreference(Key(kPrefLargeText), &m_bLargeText, kArgBool);
    WritePreference(Key(kPrefThickGraphLines), &m_bThickGraphLines, kArgBool);
    WritePreference(Key(kPrefLargeToolbars), &m_bLargeToolbars, kArgBool);
    WritePreference(Key(kPrefToolbarLabels), &m_bToolbarLabels, kArgBool);
    WritePreference(Key(kPrefGraphRainbowAsStrip), &m_bGraphRainbowAsStrip, kArgBool);
    WritePreference(Key(kPrefColorFamilySame), &m_bColorFamilySame, kArgBool);
    WritePreference(Key(kPrefEnableMDLiveReadouts), &m_bEnableMDLiveReadouts, kArgBool);
    WritePreference(Key(kPrefSimplifiedMenus), &m_bSimplifiedMenus, kArgBool);
    WritePreference(Key(kPrefAllowAutomaticCurveFit), &m_bAllowAutomaticCurveFit, kArgBool);
    WritePreference(Key(kPrefDefaultFitPrecision), &m_defaultFitPrecision, kArgInt);
    WritePreference(Key(kPrefDefaultFitPrecisionDecimal), &m_bDefaultFitPrecisionDecimal, kArgBool);
    WritePreference(Key(kPrefShowMostRecentFiles), &m_bShowMostRecentFiles, kArgBool);
    const long undoLevels = static_cast<long>(m_undoLevels);
    WritePreference(Key(kPrefUndoLevels), &undoLevels, kArgLong);
    WritePreference(Key(kPrefNewDataSetTemplate), &m_bNewDataSetXY, kArgBool);
    WritePreference(Key(kPrefAutomaticallyStoreRuns), &m_bAutomaticallyStoreRuns, kArgBool);
    WritePreference(Key(kPrefStartupFile), &m_bStartupFile, kArgBool);
    WritePreference(Key(kPrefStartupFileReadOnly), &m_bStartupFileReadOnly, kArgBool);
    WritePreference(Key(kPrefStartupFileForFileNew), &m_bStartupFileForFileNew, kArgBool);
    WritePreference(Key(kPrefAutoSaveEnabled), &m_bAutoSaveEnabled, kArgBool);
    WritePreference(Key(kPrefStartupFileRef), &m_startupFileRef, kArgFileRef);
    WritePreference(Key(kPrefDefaultFolderRef), &m_defaultFolderRef, kArgFileRef);
    WritePreference(Key(kPrefAutomaticNewFileEnabled), &m_bAutomaticNewFileEnabled, kArgBool);
    WritePreference(Key(kPrefAutomaticOpenedFileEnabled), &m_bAutomaticOpenedFileEnabled, kArgBool);

    WritePreference(Key(kPrefAlwaysShowDialog), &m_printOptions.m_bAlwaysShowDialog, kArgBool);
    WritePreference(Key(kPrefShowFooter), &m_printOptions.m_bShowFooter, kArgBool);
    WritePreference(Key(kPrefFooterName), &m_printOptions.m_sFooterName, kArgString);
    WritePreference(Key(kPrefFooterComment), &m_printOptions.m_sFooterComment, kArgString);
    WritePreference(Key(kPrefShowFooterDate), &m_printOptions.m_bFooterDate, kArgBool);
    WritePreference(Key(kPrefShowFooterPageTitle), &m_printOptions.m_bFooterPageTitle, kArgBool);
    WritePreference(Key(kPrefShowFooterPageNumber), &m_printOptions.m_bFooterPageNumber, kArgBool);
    WritePreference(Key(kPrefShowFooterFileName), &m_printOptions.m_bFooterFileName, kArgBool);
    WritePreference(Key(kPrefPrintGridLinesBlack), &m_printOptions.m_bPrintGridLinesBlack, kArgBool);
    WritePreference(Key(kPrefPrintRainbow), &m_printOptions.m_bPrintRainbow, kArgBool);

    WriteSpectrometer();

    const cppstring noOlderPortNames;
    WritePreference(Key(kPrefLastGoodRIRSerialPortNames), &noOlderPortNames, kArgString);
    WritePreference(Key(kPrefLastGoodAutoOpenPortNames), &m_lastGoodAutoOpenPortNames, kArgString);

    WriteRecentFiles();

    WritePreference(Key(kPrefDataBrowserVisible), &m_bDataBrowserVisible, kArgBool);
    WritePreference(Key(kPrefDataBrowserPosition), &m_dataBrowserPosition, kArgDeviceRect);
    WritePreference(Key(kPrefMainWindowPosition), &m_mainWindowPosition, kArgDeviceRect);
    WritePreference(Key(kPrefMainWindowState), &m_mainWindowState, kArgInt);
    WritePreference(Key(kPrefMoveTableSelectionDown), &m_bMoveTableSelectionDown, kArgBool);
    WritePreference(Key(kPrefTemperature), &m_temperature, kArgReal);
    WritePreference(Key(kPrefTemperatureUnits), &m_temperatureUnits, kArgTemperatureUnits);

    WriteAccessibilityPreferences();

    WritePreference(Key(kPrefTIModel), &m_TIModel, kArgChar);
    WritePreference(Key(kPrefTIPortName), &m_TIPortName, kArgString);
    WritePreference(Key(kPrefTILinkType), &m_TILinkType, kArgGraphLinkType);
    WritePreference(Key(kPrefTIScanForExperiments), &m_bTIScanForExperiments, kArgBool);
    WritePreference(Key(kPrefCoraboxPortName), &m_coraboxPortName, kArgString);
    WritePreference(Key(kPrefCoraboxLinkType), &m_coraboxLinkType, kArgGraphLinkType);
    WritePreference(Key(kPrefCoraboxScanForExperiments), &m_bCoraboxScanForExperiments, kArgBool);

    const SVideoCaptureDlgOptions& video = m_videoCaptureOptions;
    WritePreference(Key(kPrefVideoCaptureResWidth), &video.m_resWidth, kArgLong);
    WritePreference(Key(kPrefVideoCaptureResHeight), &video.m_resHeight, kArgLong);
    WritePreference(Key(kPrefVideoCaptureSound), &video.m_sSound, kArgString);
    WritePreference(Key(kPrefVideoCaptureDuration), &video.m_duration, kArgReal);
    WritePreference(Key(kPrefVideoCaptureUnits), &video.m_durationUnits, kArgEnum);
    WritePreference(Key(kPrefVideoCaptureStartsCollection), &video.m_bStartsCollection, kArgBool);
    WritePreference(Key(kPrefVideoCaptureCameraLatency), &video.m_cameraLatency, kArgReal);
    WritePreference(Key(kPrefVideoCaptureDataSourceLatency), &video.m_dataSourceLatency, kArgReal);
    WritePreference(Key(kPrefVideoCaptureTimeLapseMode), &video.m_bTimeLapseMode, kArgBool);
    WritePreference(Key(kPrefVideoCaptureCaptureInterval), &video.m_captureInterval, kArgReal);
    WritePreference(Key(kPrefVideoCaptureCaptureIntervalUnits), &video.m_captureIntervalUnits, kArgEnum);
    WritePreference(Key(kPrefVideoCaptureBaseName), &video.m_sBaseName, kArgString);
    WritePreference(Key(kPrefVideoCaptureTakePhotoAnalysisType), &video.m_takePhotoAnalysisType, kArgEnum);
    WritePreference(Key(kPrefVideoCaptureGelPhotoCloseAfterCapture), &video.m_bGelPhotoCloseAfterCapture, kArgBool);
    WritePreference(Key(kPrefVideoCaptureGelPhotoAutoArrange), &video.m_bGelPhotoAutoArrange, kArgBool);
    WritePreference(Key(kPrefVideoCaptureUseSync), &m_bVideoCaptureUseSync, kArgBool);
    WritePreference(Key(kPrefVideoCaptureSync), &m_videoCaptureSync, kArgReal);

    WriteDataServicesPreferences();

    OSFlushPreferences();
}

void GPreferences::CheckMigratedRef(GFileRef* ref, const cppstring& markerKey, bool isFolder)
{
    const cppstring appFolder = GFileRef(GUtils::OSGetExecutableFolder().c_str()).GetFileFolder();
    const bool exists = isFolder ? (ref->OSIsFileExists() && ref->OSIsFileDirectory()) : ref->OSIsFileExists();
    bool replace = !exists;
    if (exists)
    {
        cppstring marker;
        const bool done = OSReadPreference(&marker, kPrefsSectionApplication, markerKey) && marker == L"1";
        if (!done)
        {
            // Older installations kept these inside the application's own folder.
            replace = BeginsWith(ref->GetFilePath(), appFolder);
            OSWritePreference(kPrefsSectionApplication, markerKey, L"1");
        }
    }
    if (!replace)
        return;
    if (isFolder)
        OSGetDefaultOpenFolder(ref);
    else
        OSGetDefaultStartupFileRef(ref);
}

// ---- Recent files ----

void GPreferences::ReadRecentFiles()
{
    m_recentFiles.clear();
    for (unsigned long slot = 0; slot < kNumRecentFiles; ++slot)
    {
        GFileRef file;
        ReadPreference(GetRecentFileKey(slot), &file, kArgFileRef);
        if (!file.GetFilePath().empty() && file.OSIsFileExists())
            m_recentFiles.push_back(file);
    }
}

void GPreferences::WriteRecentFiles()
{
    unsigned long slot = 0;
    for (const GFileRef& file : m_recentFiles)
    {
        if (slot == kNumRecentFiles)
            break;
        WritePreference(GetRecentFileKey(slot++), &file, kArgFileRef);
    }
    // Slots past the list's end would otherwise keep paths the list dropped.
    for (; slot < kNumRecentFiles; ++slot)
        OSRemovePreference(kPrefsSectionApplication, GetRecentFileKey(slot));
}

std::vector<cppstring> GPreferences::GetRecentFileNames() const
{
    std::vector<cppstring> names;
    for (const GFileRef& file : m_recentFiles)
        names.push_back(file.GetFilePath());
    return names;
}

void GPreferences::AppendRecentFile(const GFileRef& file)
{
    if (!file.OSIsFileExists())
        return;
    std::list<GFileRef> files{file};
    for (const GFileRef& old : m_recentFiles)
    {
        if (files.size() == kNumRecentFiles)
            break;
        const bool listed = std::any_of(files.begin(), files.end(), [&old](const GFileRef& kept) {
            return GTextUtils::StringsEqualIgnoringCase(kept.GetFilePath(), old.GetFilePath());
        });
        if (!listed)
            files.push_back(old);
    }
    m_recentFiles.swap(files);
}

void GPreferences::AppendRecentFileName(const cppstring& path) { AppendRecentFile(GFileRef(path.c_str())); }

void GPreferences::SetRecentFileNames(const std::vector<cppstring>& paths)
{
    m_recentFiles.clear();
    for (const cppstring& path : paths)
    {
        if (m_recentFiles.size() == kNumRecentFiles)
            break;
        GFileRef file;
        file.SetFilePath(path);
        m_recentFiles.push_back(file);
    }
}

// ---- Accessibility, data sharing, spectrometers ----

void GPreferences::ReadAccessibilityPreferences(GAccessibility* accessibility)
{
    GSTD_ASSERT(accessibility != nullptr);
    if (accessibility == nullptr)
        return;
    std::int32_t playbackLength = accessibility->GetPlaybackLength();
    ReadPreference(Key(kPrefAccessibilityPlaybackLength), &playbackLength, kArgInt);
    for (unsigned long index = 0; index < accessibility->GetNumPlaybackLengths(); ++index)
    {
        if (accessibility->GetPlaybackLength(index) == playbackLength)
        {
            accessibility->SetPlaybackLengthIndex(index);
            break;
        }
    }
    bool popOnGridLines = accessibility->IsPopOnGridLines();
    ReadPreference(Key(kPrefAccessibilityPopOnGridLines), &popOnGridLines, kArgBool);
    accessibility->SetPopOnGridLines(popOnGridLines);
    cppstring fontName = accessibility->GetEmbossingFontName();
    ReadPreference(Key(kPrefAccessibilityEmbossingFontName), &fontName, kArgString);
    accessibility->SetEmbosssingFontName(fontName);
    double scaleFactor = accessibility->GetEmbossingScaleFactor();
    ReadPreference(Key(kPrefAccessibilityEmbossingScaleFactor), &scaleFactor, kArgReal);
    accessibility->SetEmbossingScaleFactor(scaleFactor);
    bool alwaysShow = accessibility->IsAlwaysShowEmbossingOptionsDlg();
    ReadPreference(Key(kPrefAccessibilityAlwaysShowEmbossingOptsDlg), &alwaysShow, kArgBool);
    accessibility->SetAlwaysShowEmbossingOptionsDlg(alwaysShow);
}

void GPreferences::WriteAccessibilityPreferences()
{
    GAccessibility* accessibility = AppAccessibility();
    if (accessibility == nullptr)
        return;
    const std::int32_t playbackLength = accessibility->GetPlaybackLength();
    WritePreference(Key(kPrefAccessibilityPlaybackLength), &playbackLength, kArgInt);
    const bool popOnGridLines = accessibility->IsPopOnGridLines();
    WritePreference(Key(kPrefAccessibilityPopOnGridLines), &popOnGridLines, kArgBool);
    const cppstring fontName = accessibility->GetEmbossingFontName();
    WritePreference(Key(kPrefAccessibilityEmbossingFontName), &fontName, kArgString);
    const double scaleFactor = accessibility->GetEmbossingScaleFactor();
    WritePreference(Key(kPrefAccessibilityEmbossingScaleFactor), &scaleFactor, kArgReal);
    const bool alwaysShow = accessibility->IsAlwaysShowEmbossingOptionsDlg();
    WritePreference(Key(kPrefAccessibilityAlwaysShowEmbossingOptsDlg), &alwaysShow, kArgBool);
}

void GPreferences::ReadDataServicesPreferences()
{
    QLBDataServer* server = QLBDataServer::GetSharedServer();
    bool startAtLaunch = server->GetStartAtLaunch();
    ReadPreference(Key(kPrefDataServicesStartAtLaunch), &startAtLaunch, kArgBool);
    server->SetStartAtLaunch(startAtLaunch);
    bool dynamicPort = server->UsesDynamicPort();
    ReadPreference(Key(kPrefDataServicesUseDynamicPort), &dynamicPort, kArgBool);
    server->SetUsesDynamicPort(dynamicPort);
    std::uint32_t port = kAbsentPortNumber;
    ReadPreference(Key(kPrefDataServicesManualPortNumber), &port, kArgUnsigned);
    if (port != kAbsentPortNumber)
    {
        server->SetManualPortNumber(port);
        if (port == 0)
            server->SetUsesDynamicPort(true);
    }
    bool remoteControl = server->AllowsRemoteControl();
    ReadPreference(Key(kPrefDataServicesAllowRemoteControl), &remoteControl, kArgBool);
    server->SetAllowsRemoteControl(remoteControl);
}

void GPreferences::WriteDataServicesPreferences()
{
    const QLBDataServer* server = QLBDataServer::GetSharedServer();
    const bool startAtLaunch = server->GetStartAtLaunch();
    WritePreference(Key(kPrefDataServicesStartAtLaunch), &startAtLaunch, kArgBool);
    const bool dynamicPort = server->UsesDynamicPort();
    WritePreference(Key(kPrefDataServicesUseDynamicPort), &dynamicPort, kArgBool);
    const std::uint32_t port = server->GetManualPortNumber();
    WritePreference(Key(kPrefDataServicesManualPortNumber), &port, kArgUnsigned);
    const bool remoteControl = server->AllowsRemoteControl();
    WritePreference(Key(kPrefDataServicesAllowRemoteControl), &remoteControl, kArgBool);
}

void GPreferences::ReadSpectrometer()
{
    if (!GMBLSpectrometerSource::ReadWriteSpecPrefs())
        return;
    // The spectrometer source keeps its settings itself; nothing is stored for it here.
}

void GPreferences::WriteSpectrometer()
{
    if (!GMBLSpectrometerSource::ReadWriteSpecPrefs())
        return;
}

cppstring GPreferences::GetSpectrometerPref(const cppstring&)
{
    m_spectrometerPrefs.clear();
    return cppstring();
}

void GPreferences::SetSpectrometerPref(const cppstring&, const cppstring&) { m_spectrometerPrefs.clear(); }

std::vector<double> GPreferences::GetSpectrometerCalibrationMin(const cppstring& serialNumber) const
{
    for (const SSpectrometerPrefs& prefs : m_spectrometerPrefs)
        if (prefs.m_serialNumber == serialNumber)
            return prefs.m_calibrationMin;
    return {};
}

std::vector<double> GPreferences::GetSpectrometerCalibrationMax(const cppstring& serialNumber) const
{
    for (const SSpectrometerPrefs& prefs : m_spectrometerPrefs)
        if (prefs.m_serialNumber == serialNumber)
            return prefs.m_calibrationMax;
    return {};
}

// ---- Single values and derived values ----

void GPreferences::SetUndoLevels(unsigned long levels)
{
    if (const auto clearUndoAndRedo = GHook<GPreferences::SApplicationHooks>::Get().clearUndoAndRedo)
        clearUndoAndRedo();
    m_undoLevels = std::min(levels, kMaxUndoLevels);
}

double GPreferences::GetTemperatureInCelsius() const
{
    switch (m_temperatureUnits)
    {
    case kTemperatureFahrenheit:
        return (m_temperature - 32.0) * 5.0 / 9.0;
    case kTemperatureKelvin:
        return m_temperature - 273.15;
    default:
        return m_temperature;
    }
}

void GPreferences::GetVideoCapturePreferences(SVideoCaptureDlgOptions* options) const
{
    if (options)
        *options = m_videoCaptureOptions;
}

int GPreferences::GetFontSize(bool large) const
{
    static constexpr std::array<int, 2> kFontSizes = {12, 16};
    return kFontSizes[(large && m_bLargeText) ? 1 : 0];
}

double GPreferences::GetFontSizeScaleFactor(bool embossed) const
{
    if (embossed)
    {
        const GAccessibility* accessibility = AppAccessibility();
        return accessibility ? accessibility->GetEmbossingScaleFactor() : 1.0;
    }
    if (m_bLargeText)
        return QLBResourceStrings::GetRealFromStringsFile(L"IDSX_LARGE_TEXT_SCALE_FACTOR", 1.25);
    return 1.0;
}

void GPreferences::ResizeFontFromAppPrefs(GFontSpec* font, bool embossed) const
{
    if (font == nullptr)
        return;
    font->SetFontSize(static_cast<int>(font->GetFontSize() * GetFontSizeScaleFactor(embossed)));
}

cppstring GPreferences::GetEmbossingFontName() const
{
    const GAccessibility* accessibility = AppAccessibility();
    return accessibility ? accessibility->GetEmbossingFontName() : cppstring();
}

bool GPreferences::IsAlwaysShowEmbossingOptions() const
{
    const GAccessibility* accessibility = AppAccessibility();
    return accessibility ? accessibility->IsAlwaysShowEmbossingOptionsDlg() : true;
}

bool GPreferences::IsManualSensorConfigMode()
{
    const auto applicationMode = GHook<GPreferences::SApplicationHooks>::Get().applicationMode;
    return applicationMode && applicationMode() == kApplicationModeManualSensorConfig;
}

GPreferences* FindAppPrefs() { return GHook<SAppPrefs>::Get().preferences; }

GPreferences* GetAppPrefs()
{
    GPreferences* preferences = FindAppPrefs();
    GSTD_ASSERT(preferences != nullptr);
    return preferences;
}
