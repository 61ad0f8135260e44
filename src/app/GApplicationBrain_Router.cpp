// The router of application messages and the brain's other walks over the object tree.

#include "app/GApplicationBrain.h"
#include "collection/GMBLBrain.h"
#include "collection/GReplayWindow.h"
#include "collection/GSourceServer.h"
#include "core/GUtils.h"
#include "data/GDataBrowser.h"
#include "data/GDataWorld.h"
#include "dataserver/GDSInterface.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "gx/GUtilityWindow.h"
#include "objects/GBroadcastingHeld.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/GTemporaryObjects.h"
#include "page/GAccessibility.h"
#include "page/GPage.h"
#include "ui/GMainWindow.h"
#include "prefs/GPreferences.h"
#include "text/QLBResourceStrings.h"

namespace
{
using EAppRoute = GApplicationBrain::EAppRoute;

// The pointer query's answer goes where data points.
template <typename T>
long StorePointer(void* data, T* answer)
{
    if (data == nullptr)
        return -1;
    *static_cast<T**>(data) = answer;
    return 0;
}

// The main window and the controller are reached by their IDs, as the messages dispatched to them
// are: whichever object holds the ID gets the message.
GStdObject* MainWindowObject() { return GStdObject::GetStdObjectPtr(kMainWindowType); }
GStdObject* ControllerObject() { return ::GetRIRBrain(false); }

GUtilityWindow* UtilityWindowByID(StdIDT id)
{
    return dynamic_cast<GUtilityWindow*>(GStdObject::GetStdObjectPtr(id));
}

void ShowResourceMessage(const wchar_t* key) { GUtils::MessageBox(QLBResourceStrings::StringValueForKey(key)); }
}  // namespace

GApplicationBrain::EAppRoute GApplicationBrain::GetMessageRoute(GMsg::EMessage message)
{
    // Named blocks whose every number goes one way.
    if (message >= GMsg::kFirstObjectEditCommand && message <= GMsg::kLastObjectEditCommand)
        return EAppRoute::kPageOnShow;
    if (message >= GMsg::kFirstPageReserved && message <= GMsg::kLastPageReserved)
        return EAppRoute::kPageOnShow;

    switch (message)
    {
    // Handled by the brain itself (HandleOwnMessage).
    case GMsg::kQuit:
    case GMsg::kNotAcceptedByApplication:
    case GMsg::kRestoreLowMemoryReserve:
    case GMsg::kFreeLowMemoryReserve:
    case GMsg::kIgnoredByApplication:
    case GMsg::kShowHelpers:
    case GMsg::kDebugTrace:
    case GMsg::kGetDecimalPointChar:
    case GMsg::kShowMessageBox:
    case GMsg::kGetDataWorld:
    case GMsg::kGetDocument:
    case GMsg::kNewDocument:
    case GMsg::kAutoSave:
    case GMsg::kPreferences:
    case GMsg::kSetUpNewFile:
    case GMsg::kImportCalculator:
    case GMsg::kImportCorabox:
    case GMsg::kExportText:
    case GMsg::kExportGIS:
    case GMsg::kExportMapWebPage:
    case GMsg::kExportCSV:
    case GMsg::kExportPlotWebPage:
    case GMsg::kExportPlotWebService:
    case GMsg::kExportHttpService:
    case GMsg::kExportLabNotebook:
    case GMsg::kExportHttpStub:
    case GMsg::kExportCloudDrive:
    case GMsg::kReplayLatest:
    case GMsg::kGetDataBrowser:
    case GMsg::kGetReplayWindow:
    case GMsg::kAutoscale:
    case GMsg::kAutoscaleFromZero:
    case GMsg::kDataSharingOnly:
    case GMsg::kCollectionStopped:
    case GMsg::kUpdateSensorDisplays:
    case GMsg::kAutoSaveTimer:
    case GMsg::kCheckAutoSaveRecovery:
    case GMsg::kRetryDeleteAutoSaveFile:
    case GMsg::kGetSourceServer:
    case GMsg::kImportTextFile:
    case GMsg::kImportCSVFile:
    case GMsg::kGetMainWindow:
    case GMsg::kGetTemporaryObjects:
    case GMsg::kUndo:
    case GMsg::kRedo:
    case GMsg::kLiveReadoutsChanged:
    case GMsg::kInvalidateCurrentPage:
    case GMsg::kPlaceVM4Objects:
    case GMsg::kUserQuit:
    case GMsg::kDataServices:
    case GMsg::kWarnNexbenchViewerMode:
    case GMsg::kWarnCorruptIncommingData:
    case GMsg::kWarnSpectrometerResponseTime:
        return EAppRoute::kSelf;

    // The document.
    case GMsg::kQueryDocumentDirty:
    case GMsg::kSetDocumentDirty:
    case GMsg::kSetDocumentClean:
    case GMsg::kOpenDocument:
    case GMsg::kSaveDocument:
    case GMsg::kSaveDocumentAs:
    case GMsg::kPrintDocument:
    case GMsg::kPrintDocumentNoDialog:
    case GMsg::kFileSettings:
    case GMsg::kPrintOptions:
    case GMsg::kPrintTableData:
    case GMsg::kPrintGraph:
    case GMsg::kSetAutoscaleFrom0:
    case GMsg::kGetCurrentPage:
    case GMsg::kNewDefaultPageObjects:
    case GMsg::kPreviousPage:
    case GMsg::kNextPage:
    case GMsg::kGoToPage:
    case GMsg::kAddNewPage:
    case GMsg::kDeleteCurrentPage:
    case GMsg::kWriteToStream:
    case GMsg::kEditMathConstants:
    case GMsg::kDeleteVideoForDataSet:
        return EAppRoute::kDocument;

    // The page on show (and the edit commands and reserved block above).
    case GMsg::kCut:
    case GMsg::kCopy:
    case GMsg::kPaste:
    case GMsg::kClear:
    case GMsg::kDelete:
    case GMsg::kDeleteSelection:
    case GMsg::kDeletePageObject:
    case GMsg::kSelectAll:
    case GMsg::kStrikeThrough:
    case GMsg::kRestoreStruckThrough:
    case GMsg::kShowWaitingMessage:
    case GMsg::kGraphSelectionChanged:
    case GMsg::kEditGraphCartesianOptions:
    case GMsg::kEditGraphHistogramOptions:
    case GMsg::kEditGraphFFTOptions:
    case GMsg::kExamineOn:
    case GMsg::kExamineOff:
    case GMsg::kExamineToggle:
    case GMsg::kTangentOn:
    case GMsg::kTangentOff:
    case GMsg::kTangentToggle:
    case GMsg::kNewIntegral:
    case GMsg::kGCPeakIntegration:
    case GMsg::kNewInterpolationCalculator:
    case GMsg::kNewStatistics:
    case GMsg::kLegendOn:
    case GMsg::kLegendOff:
    case GMsg::kLegendToggle:
    case GMsg::kNewLinearFit:
    case GMsg::kCurveFitAutomatic:
    case GMsg::kEventMarkerAdded:
    case GMsg::kCurveFit:
    case GMsg::kInterpolateOn:
    case GMsg::kInterpolateOff:
    case GMsg::kInterpolateToggle:
    case GMsg::kZoomIn:
    case GMsg::kZoomOut:
    case GMsg::kExamineMoved:
    case GMsg::kExamineChanged:
    case GMsg::kAddEventTag:
    case GMsg::kEditOvalOptions:
    case GMsg::kEditRectangleOptions:
    case GMsg::kEditPictureOptions:
    case GMsg::kEditMovieOptions:
    case GMsg::kEditTableOptions:
    case GMsg::kEditTextOptions:
    case GMsg::kEditConstantOptions:
    case GMsg::kEditTextAnnotationOptions:
    case GMsg::kEditHelperExamineOptions:
    case GMsg::kEditHelperLegendOptions:
    case GMsg::kEditHelperPhotoDistanceOptions:
    case GMsg::kEditHelperLinearFitOptions:
    case GMsg::kEditHelperCurveFitOptions:
    case GMsg::kEditHelperEventMarkerOptions:
    case GMsg::kEditHelperStatisticsOptions:
    case GMsg::kEditHelperIntegralOptions:
    case GMsg::kEditHelperPeakSummaryOptions:
    case GMsg::kEditHelperInterpCalcOptions:
    case GMsg::kEditDigitalMeterOptions:
    case GMsg::kEditThermometerOptions:
    case GMsg::kEditGaugeOptions:
    case GMsg::kEditAnimatedMeterOptions:
    case GMsg::kSelectNextObject:
    case GMsg::kSelectPreviousObject:
    case GMsg::kPageOptions:
    case GMsg::kLinkXAxes:
    case GMsg::kLinkYAxes:
    case GMsg::kUnlink:
    case GMsg::kAlignTop:
    case GMsg::kAlignLeft:
    case GMsg::kAlignRight:
    case GMsg::kAlignBottom:
    case GMsg::kAlignHorizontalCenters:
    case GMsg::kAlignVerticalCenters:
    case GMsg::kAlignSpaceAcross:
    case GMsg::kAlignSpaceDown:
    case GMsg::kAlignSameWidth:
    case GMsg::kAlignSameHeight:
    case GMsg::kBringToFront:
    case GMsg::kBringForward:
    case GMsg::kSendBackward:
    case GMsg::kSendToBack:
    case GMsg::kLockObjects:
    case GMsg::kUnlockObjects:
    case GMsg::kAutoArrange:
    case GMsg::kSetTableActive:
    case GMsg::kPageReserved470:
    case GMsg::kSelectObject:
    case GMsg::kPageDeselectAll:
    case GMsg::kConstrainToPage:
    case GMsg::kDrawPredictionOn:
    case GMsg::kDrawPredictionOff:
    case GMsg::kIsDrawPrediction:
    case GMsg::kPageReserved591:
    case GMsg::kKeyboardEvent:
        return EAppRoute::kPageOnShow;

    // The data world.
    case GMsg::kNewDataSet:
    case GMsg::kNewManualColumn:
    case GMsg::kNewCalculatedColumn:
    case GMsg::kEditColumn:
    case GMsg::kEditColumns:
    case GMsg::kDataWorldReserved68:
    case GMsg::kDataWorldReserved69:
    case GMsg::kSortDataSet:
    case GMsg::kClearAllData:
    case GMsg::kDeleteDataObjects:
    case GMsg::kShowDataSet:
        return EAppRoute::kDataWorld;

    // The main window.
    case GMsg::kGetDataBrowserState:
    case GMsg::kSetDataBrowserState:
    case GMsg::kResyncDataBrowser:
    case GMsg::kClearDataBrowser:
    case GMsg::kToggleDataBrowser:
    case GMsg::kToggleReplayWindow:
    case GMsg::kSyncDataBrowser:
    case GMsg::kMainWindowReserved190:
    case GMsg::kMainWindowReserved191:
    case GMsg::kUpdateToolbar:
    case GMsg::kMainWindowReserved594:
        return EAppRoute::kMainWindow;

    // Replays: everything that shows one.
    case GMsg::kStartReplay:
    case GMsg::kStopReplay:
    case GMsg::kStopReplayAndPlayback:
    case GMsg::kSetReplayTimeShift:
    case GMsg::kPauseReplay:
    case GMsg::kResumeReplay:
        return EAppRoute::kReplay;

    // The data-collection controller.
    case GMsg::kStartCollection:
    case GMsg::kStopCollection:
    case GMsg::kCollect:
    case GMsg::kKeyboardTrigger:
    case GMsg::kIsCollecting:
    case GMsg::kLiveReadoutsOn:
    case GMsg::kLiveReadoutsOff:
    case GMsg::kToggleLiveReadouts:
    case GMsg::kStoreLatestRun:
    case GMsg::kAddEventMarker:
    case GMsg::kRemoteSetUp:
    case GMsg::kStartLiveReadouts:
    case GMsg::kStopLiveReadouts:
    case GMsg::kUSBPlugged:
    case GMsg::kUSBUnplugMessage:
    case GMsg::kCollectionSettings:
    case GMsg::kChangeSensorUnits:
    case GMsg::kCalibrateSensor:
    case GMsg::kShowSensorInfo:
    case GMsg::kStartHeatPulse:
    case GMsg::kSelectWavelengths:
    case GMsg::kZeroAllSensors:
        return EAppRoute::kController;

    default:
        return EAppRoute::kAllObjects;
    }
}

long GApplicationBrain::Message(GMsg::EMessage message, void* data)
{
    long result = 0;
    const EAppRoute route = GetMessageRoute(message);
    if (route == EAppRoute::kSelf)
        HandleOwnMessage(message, data, &result);
    else
        result = ForwardMessage(route, message, data);
    // The data-sharing interface follows everything the application does; its answer is its own.
    GDSInterface::SharedInterface()->Message(message, data);
    return result;
}

bool GApplicationBrain::HandleOwnMessage(GMsg::EMessage message, void* data, long* result)
{
    *result = 0;
    switch (message)
    {
    case GMsg::kQuit:
        DoQuit();
        return true;
    case GMsg::kNotAcceptedByApplication:
        // No sender may use this number: a message to the brain that nobody can answer.
        GSTD_ASSERT_INFO(false, L"message 2 is not accepted by the application");
        return true;
    case GMsg::kIgnoredByApplication:
        return true;
    case GMsg::kShowHelpers:
        RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_ONSHOWHELPERS"), false, false);
        MessageToAllObjects(message, data);
        return true;
    case GMsg::kDebugTrace:
        if (data)
            GUtils::Trace(*static_cast<const cppstring*>(data), nullptr, nullptr, -1);
        else
            DebugTrace();
        return true;
    case GMsg::kGetDecimalPointChar:
        GSTD_ASSERT(data != nullptr && m_pPreferences != nullptr);
        if (data == nullptr || m_pPreferences == nullptr)
            *result = -1;
        else
            *static_cast<wchar_t*>(data) = m_pPreferences->GetDecimalPointChar();
        return true;
    case GMsg::kShowMessageBox:
        if (data)
            GUtils::MessageBox(*static_cast<const cppstring*>(data));
        return true;

    case GMsg::kGetDataWorld:
        *result = StorePointer(data, m_pDataWorld.get());
        return true;
    case GMsg::kGetDocument:
        *result = StorePointer(data, GetDocument());
        return true;
    case GMsg::kGetDataBrowser:
        *result = StorePointer(data, GetDataBrowser());
        return true;
    case GMsg::kGetReplayWindow:
        *result = StorePointer(data, GetReplayWindow());
        return true;
    case GMsg::kGetSourceServer:
        if (data)
            GSTD_ASSERT(m_pSourceServer != nullptr);
        *result = StorePointer(data, m_pSourceServer.get());
        return true;
    case GMsg::kGetMainWindow:
        *result = StorePointer(data, GetMainWindow());
        return true;
    case GMsg::kGetTemporaryObjects:
        if (data)
            GSTD_ASSERT(m_pTemporaryObjects != nullptr);
        *result = StorePointer(data, m_pTemporaryObjects.get());
        return true;

    case GMsg::kAutoSave:
        DoAutoSaveToFile();
        return true;
    case GMsg::kRetryDeleteAutoSaveFile:
        DeleteAutoSaveFile();
        return true;
    case GMsg::kAutoSaveTimer:
        CheckForTimeToAutoSave();
        return true;
    case GMsg::kCheckAutoSaveRecovery:
        HandleAutoSaveFileOnInit();
        return true;
    case GMsg::kPreferences:
        OnFileUserPreferences();
        return true;

    case GMsg::kAutoscale:
        DoHandleAutoscale(false);
        return true;
    case GMsg::kAutoscaleFromZero:
        DoHandleAutoscale(true);
        return true;

    case GMsg::kUndo:
        DoAppUndo();
        return true;
    case GMsg::kRedo:
        DoAppRedo();
        return true;

    case GMsg::kLiveReadoutsChanged:
        OSLiveReadoutsChanged();
        return true;
    case GMsg::kDataSharingOnly:
        return true;
    case GMsg::kCollectionStopped:
        // The same data for each, in this order; a missing object is passed over.
        for (StdIDT id : {StdIDT(kDocumentType), StdIDT(kReplayWindowType), StdIDT(kMainWindowType),
                          StdIDT(kSourceServerType), StdIDT(kAccessibilityType)})
            GMessenger::DispatchMessage(id, message, data);
        return true;
    case GMsg::kUpdateSensorDisplays:
        GMessenger::DispatchMessage(kMainWindowType, message, data);
        return true;

    case GMsg::kPlaceVM4Objects:
        PlaceVM4Objects();
        return true;
    case GMsg::kWarnNexbenchViewerMode:
        ShowResourceMessage(L"IDSX_NB2_IN_VIEWER_MODE_WARNING");
        return true;
    case GMsg::kWarnCorruptIncommingData:
        WarnCorruptIncomingData();
        return true;
    case GMsg::kWarnSpectrometerResponseTime:
        ShowResourceMessage(L"IDSX_SPECTROMETER_RESPONSE_TIME_WARNING");
        return true;

    default:
        // New and Open, the memory reserve and the text imports. The brain's other numbers (the
        // calculator and interface imports, the exports, replaying the latest run, redrawing the
        // page, the user's Quit, the data-services dialog) have no handler here: they answer 0,
        // and the first of each number is traced.
        if (RouteNewAndOpenMessage(message, data, result))
            return true;
        GMessenger::TraceMissingHandler(message, L"the application brain");
        return false;
    }
}

long GApplicationBrain::ForwardMessage(EAppRoute route, GMsg::EMessage message, void* data)
{
    switch (route)
    {
    case EAppRoute::kDocument:
    {
        GDocument* document = GetDocument();
        return document ? document->Message(message, data) : 0;
    }
    case EAppRoute::kPageOnShow:
        if (GPage* page = GetCurrentPage())
            page->Message(message, data);
        return 0;
    case EAppRoute::kDataWorld:
        if (!GSTD_ASSERT(m_pDataWorld != nullptr))
            return 0;
        return m_pDataWorld->Message(message, data);
    case EAppRoute::kMainWindow:
    {
        GStdObject* mainWindow = MainWindowObject();
        if (!GSTD_ASSERT(mainWindow != nullptr))
            return 0;
        return mainWindow->Message(message, data);
    }
    case EAppRoute::kReplay:
    {
        GStdObject* mainWindow = MainWindowObject();
        GDocument* document = GetDocument();
        if (!GSTD_ASSERT(mainWindow != nullptr && document != nullptr) || m_pDataWorld == nullptr)
            return 0;
        m_pDataWorld->Message(message, data);
        mainWindow->Message(message, data);
        document->Message(message, data);
        return 0;
    }
    case EAppRoute::kController:
    {
        GStdObject* controller = ControllerObject();
        return controller ? controller->Message(message, data) : 0;
    }
    case EAppRoute::kAllObjects:
    case EAppRoute::kSelf:
        break;
    }
    return MessageToAllObjects(message, data);
}

long GApplicationBrain::MessageToAllObjects(GMsg::EMessage message, void* data)
{
    long result = 0;
    if (m_pDataWorld)
        result = m_pDataWorld->Message(message, data);
    for (GStdObject* object : {static_cast<GStdObject*>(GetDocument()), MainWindowObject(),
                               static_cast<GStdObject*>(m_pSourceServer.get()),
                               static_cast<GStdObject*>(m_pTemporaryObjects.get())})
    {
        if (result != 0)
            break;
        if (object)
            result = object->Message(message, data);
    }
    // These two hear every message, whatever the others answered.
    if (GStdObject* controller = ControllerObject())
        controller->Message(message, data);
    if (m_pAccessibility)
        m_pAccessibility->Message(message, data);
    return result;
}

long GApplicationBrain::MessageToTaggedChildren(GMsg::EMessage message, void* data)
{
    for (GStdObject* object :
         {static_cast<GStdObject*>(m_pDataWorld.get()), static_cast<GStdObject*>(GetDocument()),
          static_cast<GStdObject*>(m_pSourceServer.get()), MainWindowObject(),
          static_cast<GStdObject*>(m_pTemporaryObjects.get()), ControllerObject()})
    {
        if (object)
            object->MessageToTaggedChildren(message, data);
    }
    return 0;
}

long GApplicationBrain::MessageToUnTaggedChildren(GMsg::EMessage message, void* data)
{
    for (GStdObject* object :
         {static_cast<GStdObject*>(m_pDataWorld.get()), static_cast<GStdObject*>(GetDocument()),
          static_cast<GStdObject*>(m_pSourceServer.get()), MainWindowObject(),
          static_cast<GStdObject*>(m_pTemporaryObjects.get()), ControllerObject()})
    {
        if (object)
            object->MessageToUnTaggedChildren(message, data);
    }
    return 0;
}

bool GApplicationBrain::ProcessTag(GFileIO* io, ETagType tag)
{
    GBroadcastingHeld held(this);
    if (tag == kTagDocument)
    {
        GDocument* document = GetDocument();
        if (!GSTD_ASSERT(document != nullptr) || document == nullptr || io == nullptr)
            return false;
        document->ReadFromFile(io);
        return true;
    }
    return GFileIOObject::ProcessTag(io, tag);
}

void GApplicationBrain::DebugTrace()
{
    GUtils::Trace(cppstring(std::wstring(38, L'=')) + L"\r", nullptr, nullptr, -1);
    GStdObject::DebugTrace();
    GUtils::Trace(cppstring(), nullptr, nullptr, -1);
    MessageToAllObjects(GMsg::kDebugTrace, nullptr);

    // Two carriage returns over the start of the blank text.
    cppstring closing = QLBResourceStrings::StringValueForKey(L"IDSX_BLANK");
    if (closing.size() < 2)
        closing = L"\r\r";
    else
        closing.replace(0, 2, L"\r\r");
    GUtils::Trace(closing, nullptr, nullptr, -1);
}

// ---- Objects the router reaches by ID ----

GReplayWindow* GApplicationBrain::GetReplayWindow() const { return ::GetReplayWindow(); }

GDataBrowser* GApplicationBrain::GetDataBrowser() const
{
    return dynamic_cast<GDataBrowser*>(GStdObject::GetStdObjectPtr(kDataBrowserType));
}

bool GApplicationBrain::IsUtilityWindowVisible(StdIDT id) const
{
    GUtilityWindow* window = UtilityWindowByID(id);
    return window != nullptr && window->IsWindowVisible();
}

void GApplicationBrain::SetUtilityWindowVisible(StdIDT id, bool show)
{
    GMessenger::DispatchMessage(id, show ? GMsg::kShowUtilityWindow : GMsg::kHideUtilityWindow, nullptr);
}

GDeviceRect GApplicationBrain::GetUtilityWindowPosition(StdIDT id) const
{
    GUtilityWindow* window = UtilityWindowByID(id);
    return window ? window->GetWindowPosition() : GDeviceRect();
}

void GApplicationBrain::SetUtilityWindowPosition(StdIDT id, const GDeviceRect& position)
{
    GUtilityWindow* window = UtilityWindowByID(id);
    if (window != nullptr && position.Width() != 0)
        window->SetWindowPosition(position);
}

// ---- Messages with a routine of their own ----

void GApplicationBrain::WarnCorruptIncomingData()
{
    const GMBLBrain* controller = GetRIRBrain(false);
    if (controller != nullptr && controller->IsUserCollecting())
    {
        GUtils::Trace(L"GApplicationBrain::Message kWarnCorruptIncommingData AppMessage(GMsg::kStopCollection",
                      nullptr, nullptr, -1);
        GMessenger::AppMessage(GMsg::kStopCollection, nullptr);
    }
    ShowResourceMessage(L"IDSX_STREAM_BLUETOOTH_DROPPED_BLOB_ERROR");
    // The same warnings posted while the box was up say nothing new.
    GMessenger::ClearPendingMessagesByMatchingID(GMsg::kWarnCorruptIncommingData);
}

void GApplicationBrain::PlaceVM4Objects()
{
    GDocument* document = GetDocument();
    GPage* page = GetCurrentPage();
    if (page == nullptr || !document->IsFileVM4())
        return;
    page->Refresh();
    GMessenger::PostAsyncMessage(page->GetAllGraphs(), GMsg::kPlaceVM4Objects, __FILE__, __func__, __LINE__);
}
