#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/MCApplicationState.h"
#include "dialogs/QtDlgDataBrowser.h"
#include "objects/GMsgFwd.h"
#include "text/GHook.h"

class QDialog;
class QLocalServer;
class QMainWindow;
class QWidget;
class GApplicationBrain;
class GPreferences;
class GQLBFunctionTimer;
class LogindSleepMonitor;
class GPortRef;

// The application delegate: creates the application brain and the main window at start, holds
// requests to open documents while a modal dialog shows, and tears everything down at quit.
class GraphoniAppController : public QObject
{
    Q_OBJECT

public:
    GraphoniAppController();
    ~GraphoniAppController() override;

    // The shared delegate, or null before it is made and after it is gone.
    static GraphoniAppController* appController();

    // Builds the application brain, which shows the main window; opens the start-up document or
    // sets up a new one, then starts the service timers.
    void startUp();
    // Releases what start-up made; safe to call more than once.
    void cleanUp();

    // The main window, or null before start-up and after clean-up.
    QMainWindow* mainWindow() const;

    // ==== Start-up, service timers and teardown ====

    // Device access: the Bluetooth client library. A library that does not start is logged and
    // left off for the run, and is then not ended at quit.
    void init();
    bool initDeviceAccess();
    bool isBluetoothEnabled() const { return m_bBluetoothEnabled; }
    bool isStartupComplete() const { return m_bAppStartupComplete; }
    // The brain; asserts that it exists.
    GApplicationBrain* appBrain() const;

    // The messages that open the start-up document: 128 to the document when the preferences
    // name an existing start-up file, 143 to the document when that file is to stay untitled,
    // 142 to the application when no file opened.
    struct SStartupMessages
    {
        std::function<long(GMsg::EMessage, void*)> toDocument;
        std::function<long(GMsg::EMessage, void*)> toApplication;
    };
    static void openStartupDocument(GPreferences* preferences, const SStartupMessages& messages);
    static SStartupMessages startupMessagesThroughMessenger();

    // The one gate of quitting: refused while a modal dialog shows; a quit the user asked for
    // through the Quit command has asked the document already; otherwise the page objects end
    // their edits and the document is asked.
    bool applicationShouldTerminate();
    // Quits through the gate (the main window's close, the session's end, the brain's DoQuit).
    void terminate();
    bool isUserQuitting() const { return m_bUserQuitting; }
    void setIsUserQuitting(bool quitting) { m_bUserQuitting = quitting; }

    // One copy runs per user. A later launch hands its files to the running copy over a local
    // socket, before it touches any device, and ends. Answers true when the files were handed
    // over (the caller then exits); false when this is the first copy or no copy answered.
    static bool handOverToRunningCopy(const QStringList& files);
    // The first copy listens for later launches; each file they name is opened as if asked here.
    bool listenForOtherLaunches();
    // The socket name both ends use: per user, in the runtime folder.
    static QString instanceSocketName();
    // The files of the command line (the program's arguments, its own path first): every argument
    // but the first and "--quit-after-start", which sets the flag when given.
    static QStringList filesFromCommandLine(QStringList arguments, bool* quitAfterStart);
    // What a later launch sends the running copy for these files: their absolute paths, one a
    // line; a path holding a line feed cannot be sent and is left out.
    static QByteArray launchMessage(const QStringList& files);
    // The files a later launch names: one absolute path per line, UTF-8; other lines are dropped.
    static QStringList filesFromLaunchMessage(const QByteArray& message);

    // ==== end start-up ====

    // ==== Services ====

    // Runs a dialog of the dialog framework modally, counted as a modal dialog and centred. Live
    // readouts stop while it shows and start again after it when they ran before. Answers the
    // dialog's result.
    static int runModalForWindow(QDialog* window);

    // Every modal alert and dialog counts itself in while it shows. Timers that must pause under
    // a modal dialog look at the count (Qt's nested loops fire every timer). A file waiting to
    // open is posted when the last modal dialog closes.
    void setIsShowingModalDialog(bool showing);
    int modalDialogCount() const;
    bool isInADialog() const { return modalDialogCount() != 0; }
    std::uint32_t dialogCount() const { return static_cast<std::uint32_t>(modalDialogCount()); }

    // Files handed to the program to open (the command line, a second launch). The program holds
    // one document, so only the first is opened. While a modal dialog shows it waits, and is
    // posted once the last modal dialog has closed; a newer waiting file replaces an older one.
    // False only when the document failed to open it.
    bool openFiles(const QStringList& paths);
    bool requestOpenDocument(const QString& path);
    // Printing handed-over files is not offered: the request is taken and nothing is printed.
    void printFiles(const QStringList& paths);

    // The user's locale settings changed (also watched on the application object): date and time
    // texts are made afresh and the page on show redraws.
    void localeChanged();

    // The visible top-level windows other than the main window, in the application's order.
    QList<QWidget*> visibleNonMainWindows() const;

    // The system's minor version number; the first call also traces the whole version.
    static int osReleaseVersion();

    void orderFrontCustomAboutPanel();
    void orderFrontAboutTalwickPanel();

    // The computer is about to sleep, or woke up: the application brain reacts, when it exists.
    void receiveSleepNote(const QString& name);
    void receiveWakeNote(const QString& name);

    // Printing always shows its print panel: handed-over files are not printed in a batch that
    // could choose otherwise. Print jobs ask through GPrintServices::ShouldShowPrintPanels.
    bool shouldShowPrintPanels() const { return true; }
    // The printing flag, set while pages or chosen views print so that graphs and tables draw for
    // paper. One flag for the whole program: the page area's (GPrintServices).
    void setIsPrinting(bool printing);
    bool isPrinting() const;

    // ==== end services ====

    // ==== USB notifications ====

    // One hot-plug registration: the USB layer's handle queues the locations of the matching
    // devices' arrivals and removals.
    struct SDeviceNotification
    {
        std::int32_t vendorID = 0;
        std::int32_t productID = 0;
        bool isHID = false;
        void* notification = nullptr;
    };

    // At start, after device access has started: watches every supported device kind. Devices
    // already attached are queued as arrivals.
    void registerForUSBNotifications();
    // Once start-up is complete: drops the arrivals queued so far (the controller connects the
    // devices present at start itself); removals stay queued.
    void _forgetUSBNotifications();
    // The USB service timer's work (every 0.5 s while no modal dialog runs): at most one removal
    // and one arrival per registration become messages to the data-collection controller.
    void _checkUSBNotifications();
    // The same pass, asked for by the collection controller while its own dialog runs.
    void checkUSBNotifications();
    // At the end of the program: ends every registration.
    void _cleanUpUSBNotifications();
    // How the pass waits for a spectrometer that needs a moment after it arrives: GUtils::OSSleep
    // unless a test installs its own, as GHook<GraphoniAppController::SUSBArrivalPause> (null
    // counts as GUtils::OSSleep).
    using USBArrivalPause = void (*)(unsigned long milliseconds);
    struct SUSBArrivalPause
    {
        USBArrivalPause pause = nullptr;
    };
    // The registrations, or null before registerForUSBNotifications.
    const std::vector<SDeviceNotification>* usbNotifications() const { return m_pvNotifications.get(); }

    // ==== end USB notifications ====

private:
    // ==== Members of start-up, service timers and teardown ====

    void serviceAsyncMessages();
    // The keep-awake tick and the watch of the system's sleep notices.
    void startSleepWatch();
    void conditionallyPreventPowerCycling();
    std::unique_ptr<LogindSleepMonitor> m_sleepMonitor;
    std::unique_ptr<GQLBFunctionTimer> m_preventProcessorCyclingTimer;
    std::unique_ptr<GQLBFunctionTimer> m_checkUSBNotificationsTimer;
    void readOtherLaunch();
    bool m_bAppStartupComplete = false;
    bool m_bUserQuitting = false;
    bool m_bBluetoothEnabled = false;
    bool m_bCleanedUp = false;
    std::unique_ptr<GQLBFunctionTimer> m_serviceAsyncMessagesTimer;
    QLocalServer* m_instanceServer = nullptr;
    // The dialogs' data-browser controls are the data layer's views from start-up on.
    GHook<QtDlgDataBrowser::SHooks>::Token m_dataBrowserViews;

    // ==== end members of start-up ====

    // ==== Members of services ====
    // Called from the constructor and the destructor: the hooks that route modal dialogs and the
    // last modal dialog's close through this object, and the locale watch.
    void installServices();
    void removeServices();
    void postDeferredOpenRequest();
    // The one file whose opening waits for the modal dialogs to end.
    std::optional<QString> m_deferDuringDialogFileToOpen;
    std::unique_ptr<QObject> m_localeWatcher;
    GHook<MCApplicationState::SModalHooks>::Token m_modalHooks;
    // ==== end members of services ====

    // ==== Members of USB notifications ====
    void _registerForUSBNotificationOnVendorID(int vendorID, int productID, char isHID);
    void prepareDeviceSpecificPort(GPortRef* port, SDeviceNotification* notification, std::uint32_t location,
                                   char forDeviceAdd);
    std::unique_ptr<std::vector<SDeviceNotification>> m_pvNotifications;
    // ==== end members of USB notifications ====

    std::unique_ptr<GApplicationBrain> m_brain;
};
