// Quitting stores where the main window stood and whether it was maximised.

#include <gtest/gtest.h>

#include <QMainWindow>

#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "prefs/GPreferences.h"
#include "text/GDeviceRect.h"
#include "ui/GMainWindow.h"
#include "ui/MCWindowController.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InQuitWindowStateTest
{
TEST(QuitWindowState, MaximisedWindowIsStoredAsState2AndANormalOneAs1)
{
    GraphoniTest::BrainScope brain;
    ASSERT_NE(brain->GetMainWindow(), nullptr);
    QMainWindow* window = brain->GetMainWindow()->GetController()->window();
    for (const bool maximised : {true, false})
    {
        window->setWindowState(maximised ? Qt::WindowMaximized : Qt::WindowNoState);
        brain->DoQuit();
        EXPECT_EQ(brain->GetPreferences()->GetMainWindowState(), maximised ? 2 : 1);
        GDeviceRect frame;
        bool zoomed = false;
        ASSERT_TRUE(brain->OSGetMainWindowPosition(&frame, &zoomed));
        EXPECT_TRUE(brain->GetPreferences()->GetMainWindowPosition() == frame);
    }
}
}  // namespace InQuitWindowStateTest
