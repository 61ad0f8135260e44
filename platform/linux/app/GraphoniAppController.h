#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QMainWindow;
class GApplicationBrain;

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

    // ==== end members of USB notifications ====

    std::unique_ptr<GApplicationBrain> m_brain;
    std::unique_ptr<QMainWindow> m_mainWindow;
};
