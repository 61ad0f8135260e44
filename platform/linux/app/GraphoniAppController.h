#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QMainWindow;
class GApplicationBrain;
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

    // Builds the application brain and shows the main window.
    void startUp();
    // Releases what start-up made; safe to call more than once.
    void cleanUp();

    QMainWindow* mainWindow() const;

    // ==== Start-up, service timers and teardown ====

    // ==== end start-up ====

    // ==== Services ====

    // Every modal alert and dialog counts itself in while it shows. Timers that must pause under
    // a modal dialog look at the count (Qt's nested loops fire every timer).
    void setIsShowingModalDialog(bool showing);
    int modalDialogCount() const;

    // A request from outside to open a document. While a modal dialog shows it waits, and is
    // posted once the last modal dialog has closed.
    void requestOpenDocument(const QString& path);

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
    // How the pass waits for a spectrometer that needs a moment after it arrives (GUtils::OSSleep
    // unless a test puts in its own); answers the one it replaces.
    using USBArrivalPause = void (*)(unsigned long milliseconds);
    static USBArrivalPause SetUSBArrivalPause(USBArrivalPause pause);
    static USBArrivalPause GetUSBArrivalPause();
    // The registrations, or null before registerForUSBNotifications.
    const std::vector<SDeviceNotification>* usbNotifications() const { return m_pvNotifications.get(); }

    // ==== end USB notifications ====

signals:
    // Posted (queued) for each document the program is asked to open.
    void openDocumentRequested(const QString& path);

private:
    // ==== Members of start-up, service timers and teardown ====

    // ==== end members of start-up ====

    // ==== Members of services ====
    void postOpenDocument(const QString& path);
    void postDeferredOpenRequests();
    QStringList m_deferredOpenRequests;
    // ==== end members of services ====

    // ==== Members of USB notifications ====
    void _registerForUSBNotificationOnVendorID(int vendorID, int productID, char isHID);
    void prepareDeviceSpecificPort(GPortRef* port, SDeviceNotification* notification, std::uint32_t location,
                                   char forDeviceAdd);
    std::unique_ptr<std::vector<SDeviceNotification>> m_pvNotifications;
    // ==== end members of USB notifications ====

    std::unique_ptr<GApplicationBrain> m_brain;
    std::unique_ptr<QMainWindow> m_mainWindow;
};
