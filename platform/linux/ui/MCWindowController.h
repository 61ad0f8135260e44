#pragma once

#include <QMainWindow>

#include <utility>

#include "core/MCApplicationState.h"
#include "text/GHook.h"

class MCPageHolderView;
class QWidget;

// The controller of the main window. The main window is built in code: titled with the program's
// name, with the page holder view as its central view; toolbars will join it.
class MCWindowController : public QMainWindow
{
    Q_OBJECT

public:
    MCWindowController();

    // The platform window itself.
    QMainWindow* window() { return this; }
    // The view that shows the page on display: the window's central view.
    MCPageHolderView* pageHolderView() const { return m_pageHolderView; }
    // The page holder's overlay, without making it; null while there is none.
    QWidget* overlayWindow() const;

    // Keeps the token of the main window's installation as the application's main window
    // (GMainWindow's), so that it ends at the latest with the window; an empty token ends it now.
    void KeepMainWindowToken(GHook<MCApplicationState::SMainWindow>::Token token) { m_mainWindow = std::move(token); }

private:
    MCPageHolderView* m_pageHolderView = nullptr;  // owned by the window
    GHook<MCApplicationState::SMainWindow>::Token m_mainWindow;
};
