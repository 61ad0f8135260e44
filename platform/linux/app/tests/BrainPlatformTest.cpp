#include "TestSupport.h"
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include "app/GApplicationBrain.h"
#include "text/GDeviceRect.h"
#include "ui/GMainWindow.h"
#include "ui/MCWindowController.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InBrainPlatformTest
{
namespace
{
using GraphoniTest::BrainScope;

QRect WindowFrame(GApplicationBrain* brain) { return brain->GetMainWindow()->GetController()->window()->geometry(); }
}  // namespace

TEST(BrainPlatform, StoredWindowFrameIsNarrowedOnlyAtTheRight)
{
    BrainScope brain;
    const QRect visible = QGuiApplication::primaryScreen()->availableGeometry();
    const int right = visible.x() + visible.width();

    GDeviceRect beyondRight(right - 300, 60, right + 200, 460);
    brain->OSSetMainWindowPosition(&beyondRight, false);
    EXPECT_EQ(WindowFrame(brain.get()), QRect(right - 300, 60, 300, 400));

    GDeviceRect aboveTop(visible.x() + 10, visible.y() - 100, visible.x() + 310, visible.y() + 200);
    brain->OSSetMainWindowPosition(&aboveTop, true);
    EXPECT_EQ(WindowFrame(brain.get()), QRect(visible.x() + 10, visible.y() - 100, 300, 300));

    GDeviceRect stored;
    bool zoomed = true;
    ASSERT_TRUE(brain->OSGetMainWindowPosition(&stored, &zoomed));
    EXPECT_EQ(stored, aboveTop);
    EXPECT_FALSE(zoomed);
}

TEST(BrainPlatform, EmptyStoredFrameLeavesTheWindowWhereItIs)
{
    BrainScope brain;
    GDeviceRect placed(20, 30, 420, 330);
    brain->OSSetMainWindowPosition(&placed, false);
    const QRect before = WindowFrame(brain.get());
    for (GDeviceRect empty : {GDeviceRect(50, 50, 50, 300), GDeviceRect(50, 50, 300, 50), GDeviceRect()})
    {
        brain->OSSetMainWindowPosition(&empty, false);
        EXPECT_EQ(WindowFrame(brain.get()), before);
    }
}

TEST(BrainPlatform, FixedAnswersOfThisPlatform)
{
    BrainScope brain;
    EXPECT_TRUE(brain->OSCanUpdateUI());
    EXPECT_TRUE(brain->OSInitialize());
    // Without an application controller there is no dialog to ask about and no window to show.
    if (brain->GetAppController() == nullptr)
    {
        EXPECT_FALSE(brain->OSIsInADialog());
        EXPECT_FALSE(brain->OSIsMainWindowVisible());
    }
}
}  // namespace InBrainPlatformTest
