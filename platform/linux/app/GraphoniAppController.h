#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QMainWindow;
class GApplicationBrain;

// The application delegate: creates the application brain and the main window at start, keeps the
// count of modal dialogs, and tears everything down at quit.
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

    void setIsShowingModalDialog(bool showing);
    int modalDialogCount() const { return m_modalCount; }

private:
    std::unique_ptr<GApplicationBrain> m_brain;
    std::unique_ptr<QMainWindow> m_mainWindow;
    int m_modalCount = 0;
};
