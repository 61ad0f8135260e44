// The router of application messages and the brain's other walks over the object tree.

#include <algorithm>
#include <iterator>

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

// A run of message numbers, first to last inclusive, and where they go.
struct SRouteRun
{
    int first;
    int last;
    EAppRoute route;
};

// Every number not listed goes to all objects.
constexpr SRouteRun kRouteRuns[] = {
    // Handled by the brain itself.
    {1, 2, EAppRoute::kSelf},
    {6, 9, EAppRoute::kSelf},
    {57, 57, EAppRoute::kSelf},
    {59, 61, EAppRoute::kSelf},
    {125, 126, EAppRoute::kSelf},
    {133, 133, EAppRoute::kSelf},
    {139, 139, EAppRoute::kSelf},
    {142, 142, EAppRoute::kSelf},
    {153, 158, EAppRoute::kSelf},
    {160, 165, EAppRoute::kSelf},
    {182, 182, EAppRoute::kSelf},
    {195, 196, EAppRoute::kSelf},
    {249, 250, EAppRoute::kSelf},
    {269, 269, EAppRoute::kSelf},
    {322, 322, EAppRoute::kSelf},
    {351, 351, EAppRoute::kSelf},
    {386, 388, EAppRoute::kSelf},
    {506, 506, EAppRoute::kSelf},
    {513, 514, EAppRoute::kSelf},
    {557, 558, EAppRoute::kSelf},
    {581, 581, EAppRoute::kSelf},
    {583, 583, EAppRoute::kSelf},
    {628, 628, EAppRoute::kSelf},
    {636, 637, EAppRoute::kSelf},
    {641, 641, EAppRoute::kSelf},
    {643, 643, EAppRoute::kSelf},
    {645, 645, EAppRoute::kSelf},
    {648, 649, EAppRoute::kSelf},

    // The document.
    {10, 12, EAppRoute::kDocument},
    {127, 127, EAppRoute::kDocument},
    {130, 131, EAppRoute::kDocument},
    {136, 137, EAppRoute::kDocument},
    {140, 140, EAppRoute::kDocument},
    {166, 166, EAppRoute::kDocument},
    {168, 169, EAppRoute::kDocument},
    {247, 247, EAppRoute::kDocument},
    {390, 390, EAppRoute::kDocument},
    {429, 429, EAppRoute::kDocument},
    {432, 436, EAppRoute::kDocument},
    {568, 568, EAppRoute::kDocument},
    {626, 626, EAppRoute::kDocument},
    {629, 629, EAppRoute::kDocument},

    // The page on show.
    {13, 15, EAppRoute::kPageOnShow},
    {20, 24, EAppRoute::kPageOnShow},
    {26, 33, EAppRoute::kPageOnShow},
    {107, 107, EAppRoute::kPageOnShow},
    {123, 123, EAppRoute::kPageOnShow},
    {207, 207, EAppRoute::kPageOnShow},
    {210, 211, EAppRoute::kPageOnShow},
    {218, 234, EAppRoute::kPageOnShow},
    {242, 246, EAppRoute::kPageOnShow},
    {254, 255, EAppRoute::kPageOnShow},
    {293, 293, EAppRoute::kPageOnShow},
    {393, 414, EAppRoute::kPageOnShow},
    {430, 431, EAppRoute::kPageOnShow},
    {437, 457, EAppRoute::kPageOnShow},
    {469, 470, EAppRoute::kPageOnShow},
    {473, 474, EAppRoute::kPageOnShow},
    {490, 493, EAppRoute::kPageOnShow},
    {591, 591, EAppRoute::kPageOnShow},
    {603, 609, EAppRoute::kPageOnShow},
    {612, 612, EAppRoute::kPageOnShow},

    // The data world.
    {62, 66, EAppRoute::kDataWorld},
    {68, 70, EAppRoute::kDataWorld},
    {72, 72, EAppRoute::kDataWorld},
    {109, 109, EAppRoute::kDataWorld},
    {201, 201, EAppRoute::kDataWorld},

    // The main window.
    {117, 118, EAppRoute::kMainWindow},
    {120, 121, EAppRoute::kMainWindow},
    {178, 180, EAppRoute::kMainWindow},
    {190, 192, EAppRoute::kMainWindow},
    {594, 594, EAppRoute::kMainWindow},

    // Replays: everything that shows one.
    {181, 181, EAppRoute::kReplay},
    {183, 184, EAppRoute::kReplay},
    {186, 188, EAppRoute::kReplay},

    // The data-collection controller.
    {276, 278, EAppRoute::kController},
    {281, 282, EAppRoute::kController},
    {284, 286, EAppRoute::kController},
    {290, 290, EAppRoute::kController},
    {292, 292, EAppRoute::kController},
    {297, 297, EAppRoute::kController},
    {313, 314, EAppRoute::kController},
    {329, 330, EAppRoute::kController},
    {339, 340, EAppRoute::kController},
    {345, 346, EAppRoute::kController},
    {378, 380, EAppRoute::kController},
};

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
    const int number = static_cast<int>(message);
    const auto* found = std::find_if(std::begin(kRouteRuns), std::end(kRouteRuns), [number](const SRouteRun& run) {
        return run.first <= number && number <= run.last;
    });
    return found == std::end(kRouteRuns) ? EAppRoute::kAllObjects : found->route;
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
    // Some numbers have no name: the switch is over the plain number.
    switch (static_cast<int>(message))
    {
    case GMsg::kQuit:
        DoQuit();
        return true;
    case 2:
        // No sender may use this number: a message to the brain that nobody can answer.
        GSTD_ASSERT_INFO(false, L"message 2 is not accepted by the application");
        return true;
    case 8:
        // Accepted, and nothing to do.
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
    case 269:
        // For the data-sharing interface only.
        return true;
    case 322:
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
        // New and Open, the memory reserve and the text imports. The brain's numbers whose
        // routines live elsewhere and are not reached from here answer 0 and do nothing.
        return RouteNewAndOpenMessage(message, data, result);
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
