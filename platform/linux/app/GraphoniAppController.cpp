#include "app/GraphoniAppController.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMetaObject>
#include <QString>

#include <utility>

#include "app/GApplicationBrain.h"
#include "app/LogindSleepMonitor.h"
#include "core/GQLBSimpleTimer.h"
#include "core/GQLBThread.h"
#include "core/GUtils.h"
#include "core/MCApplicationState.h"
#include "core/MCarbonUtils.h"
#include "data/QtDataBrowserView.h"
#include "document/GDocument.h"
#include "fileio/GFileRef.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "prefs/GPreferences.h"
#include "radiolet/QLB_BT.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"
#include "ui/GMainWindow.h"
#include "ui/MCWindowController.h"

namespace
{
GraphoniAppController* s_controller = nullptr;

// The service timers tick every half second; like every service timer they wait while a modal
// dialog runs.
constexpr int kServiceIntervalMs = 500;
}  // namespace

GraphoniAppController::GraphoniAppController()
{
    s_controller = this;
    installServices();
}

GraphoniAppController::~GraphoniAppController()
{
    cleanUp();
    removeServices();
    if (s_controller == this)
        s_controller = nullptr;
}

GraphoniAppController* GraphoniAppController::appController() { return s_controller; }

void GraphoniAppController::init()
{
    m_bAppStartupComplete = false;
    m_bUserQuitting = false;
    m_bBluetoothEnabled = initDeviceAccess();
    // Without Bluetooth the program still serves every other device.
    if (!m_bBluetoothEnabled)
    {
        const cppstring line = L"*** Bluetooth could not start; Bluetooth devices are off for this run";
        GUtils::OSTrace(line);
        if (GUtils::IsLogOpen())
            GUtils::WriteToLog(line, nullptr, nullptr, -1);
    }
    if (usbNotifications() == nullptr)
        registerForUSBNotifications();
}

bool GraphoniAppController::initDeviceAccess()
{
    GUtils::OSTrace(L"### Starting device access");
    const std::string folder =
        GTextUtils::ConvertUTF16WideStringToUTF8String(QLBResourceStrings::OSGetResourcesFolder());
    return QLB_BT_InitializeWithExecutableFolderPath(folder.c_str());
}

void GraphoniAppController::startUp()
{
    GUtils::OSTrace(L"GraphoniAppController - awakeFromNib");
    // Load the texts first, on the main thread: a missing main string file ends the program here,
    // before anything else is made.
    QLBResourceStrings::LoadResourceStrings();
    m_dataBrowserViews = QtDataBrowserView::RegisterWithDialogs();
    if (!m_brain)
    {
        m_brain = std::make_unique<GApplicationBrain>(this);
        m_brain->SetSecondInstance(MCarbonUtils::IsAnotherGraphoniAppRunning());
    }
    m_bAppStartupComplete = true;
    // The controller connects the devices present at start itself.
    _forgetUSBNotifications();

    openStartupDocument(m_brain->GetPreferences(), startupMessagesThroughMessenger());

    m_serviceAsyncMessagesTimer =
        std::make_unique<GQLBFunctionTimer>([this](GQLBFunctionTimer*) { serviceAsyncMessages(); });
    m_serviceAsyncMessagesTimer->OSStart(kServiceIntervalMs);
    startSleepWatch();
    m_checkUSBNotificationsTimer = std::make_unique<GQLBFunctionTimer>([this](GQLBFunctionTimer*) {
        if (modalDialogCount() == 0)
            _checkUSBNotifications();
    });
    m_checkUSBNotificationsTimer->OSStart(kServiceIntervalMs);
    GQLBThread::OSSetCurrentThreadPriority(kThreadPriorityLow);
}

void GraphoniAppController::startSleepWatch()
{
    // The system's sleep notices reach the brain while its work is still allowed to finish.
    m_sleepMonitor = std::make_unique<LogindSleepMonitor>();
    connect(m_sleepMonitor.get(), &LogindSleepMonitor::systemWillSleep, this,
            [this] { receiveSleepNote(QStringLiteral("PrepareForSleep")); }, Qt::DirectConnection);
    connect(m_sleepMonitor.get(), &LogindSleepMonitor::systemDidWake, this,
            [this] { receiveWakeNote(QStringLiteral("PrepareForSleep")); }, Qt::DirectConnection);
    m_preventProcessorCyclingTimer =
        std::make_unique<GQLBFunctionTimer>([this](GQLBFunctionTimer*) { conditionallyPreventPowerCycling(); });
    m_preventProcessorCyclingTimer->OSStart(kServiceIntervalMs);
}

void GraphoniAppController::conditionallyPreventPowerCycling()
{
    // Keeps the computer awake exactly while the brain counts requests for it.
    if (m_sleepMonitor && modalDialogCount() == 0)
        m_sleepMonitor->updateKeepAwakeFromBrain();
}

void GraphoniAppController::serviceAsyncMessages()
{
    if (m_bAppStartupComplete && modalDialogCount() == 0)
        GMessenger::DeliverAllPendingMessages();
}

GraphoniAppController::SStartupMessages GraphoniAppController::startupMessagesThroughMessenger()
{
    SStartupMessages messages;
    messages.toDocument = [](GMsg::EMessage message, void* data) {
        return GMessenger::DispatchMessage(kDocumentType, message, data);
    };
    messages.toApplication = [](GMsg::EMessage message, void* data) { return GMessenger::AppMessage(message, data); };
    return messages;
}

void GraphoniAppController::openStartupDocument(GPreferences* preferences, const SStartupMessages& messages)
{
    bool setUpNewFile = true;
    if (preferences && preferences->IsStartupFile())
    {
        setUpNewFile = false;
        long result = -1;
        GFileRef* startupFile = preferences->GetStartupFileRefPtr();
        if (startupFile->OSIsFileExists())
            result = messages.toDocument(GMsg::kOpenFile, startupFile);
        if (result == -1)
            setUpNewFile = true;
        // Whether or not it opened, a read-only start-up file leaves the document untitled.
        if (preferences->IsStartupFileReadOnly())
            messages.toDocument(GMsg::kOpenFileReadOnly, nullptr);
    }
    if (setUpNewFile)
        messages.toApplication(GMsg::kSetUpNewFile, nullptr);
}

bool GraphoniAppController::applicationShouldTerminate()
{
    if (modalDialogCount() > 0)
        return false;
    if (m_bUserQuitting)
        return true;
    GMessenger::DeliverAllPendingMessages();
    if (m_brain)
        m_brain->Message(GMsg::kEndLocalEdit, nullptr);
    if (!m_brain || !m_brain->GetDocument())
        return true;
    return m_brain->GetDocument()->OKToQuit();
}

void GraphoniAppController::terminate()
{
    if (applicationShouldTerminate())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void GraphoniAppController::cleanUp()
{
    if (m_bCleanedUp)
        return;
    m_bCleanedUp = true;
    const bool wasStarted = m_brain != nullptr;
    // Any replay stops for good, a pending repeat with it.
    GMessenger::DispatchMessage(kReplayWindowType, GMsg::kStopReplayAndPlayback, nullptr);
    m_serviceAsyncMessagesTimer.reset();
    m_preventProcessorCyclingTimer.reset();
    m_sleepMonitor.reset();
    m_checkUSBNotificationsTimer.reset();
    _cleanUpUSBNotifications();
    // Until the quit command stores them, the settings are kept here.
    if (wasStarted && m_brain->GetPreferences())
        m_brain->GetPreferences()->WriteApplicationPrefs();
    m_brain.reset();
    if (m_bBluetoothEnabled)
        QLB_BT_DeIntialize();
    m_bBluetoothEnabled = false;
    if (wasStarted)
        QLBResourceStrings::FreeResourceStrings();
}

GApplicationBrain* GraphoniAppController::appBrain() const
{
    GSTD_ASSERT(m_brain != nullptr);
    return m_brain.get();
}

QMainWindow* GraphoniAppController::mainWindow() const
{
    const GMainWindow* window = m_brain ? m_brain->GetMainWindow() : nullptr;
    return window && window->GetController() ? window->GetController()->window() : nullptr;
}
