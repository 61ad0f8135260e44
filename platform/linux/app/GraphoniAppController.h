#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QDialog;
class QMainWindow;
class QWidget;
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

    // Called with the title of the Edit menu's item about to act. Before Paste, a data table that
    // is the selected object gets Escape, so that an open cell edit ends first.
    void editMenuWillSendAction(const QString& itemTitle);

    // The visible top-level windows other than the main window, in the application's order.
    QList<QWidget*> visibleNonMainWindows() const;

    // The system's minor version number; the first call also traces the whole version.
    static int osReleaseVersion();

    void orderFrontCustomAboutPanel();
    void orderFrontAboutTalwickPanel();

    // The computer is about to sleep, or woke up: the application brain reacts, when it exists.
    void receiveSleepNote(const QString& name);
    void receiveWakeNote(const QString& name);

    // Printing always shows its print panel.
    bool shouldShowPrintPanels() const { return true; }

    // ==== end services ====

    // ==== USB notifications ====

    // ==== end USB notifications ====

private:
    // ==== Members of start-up, service timers and teardown ====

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
    // ==== end members of services ====

    // ==== Members of USB notifications ====

    // ==== end members of USB notifications ====

    std::unique_ptr<GApplicationBrain> m_brain;
    std::unique_ptr<QMainWindow> m_mainWindow;
};
