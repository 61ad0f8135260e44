#pragma once

#include "objects/GStdObject.h"

class MCWindowController;

// The main window object (its ID is its kind), child of the application brain. So far it makes
// the platform window and shows it; views, toolbars and the utility windows come with the window
// itself.
class GMainWindow : public GStdObject
{
public:
    // Takes the application brain as its parent.
    GMainWindow();
    ~GMainWindow() override;

    // Shows the main window.
    void Show();
    // The platform controller of the main window (its window is the platform window).
    MCWindowController* GetController() const { return m_pController; }

private:
    // Platform half: make, show and release the platform window.
    void OSCreateController();
    void OSShow();
    void OSDestroyController();

    MCWindowController* m_pController = nullptr;
};
