#include "Hooks.h"
#include <gtest/gtest.h>

#include <QMainWindow>

#include "app/GApplicationBrain.h"
#include "app/GraphoniAppController.h"
#include "core/MCApplicationState.h"
#include "document/GDocument.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InQuitGateTest
{
TEST(QuitGate, RefusedUnderAModalDialogThenAskedOnlyWhenNeeded)
{
    ASSERT_EQ(GetAppBrain(), nullptr) << "a brain outlived the test that made it";
    GraphoniTest::AlertCapture alerts;
    GraphoniAppController controller;
    controller.startUp();
    ASSERT_NE(controller.mainWindow(), nullptr);
    EXPECT_TRUE(controller.mainWindow()->isVisible());
    {
        MCApplicationState::ModalScope dialog;
        EXPECT_FALSE(controller.applicationShouldTerminate());
        controller.setIsUserQuitting(true);
        EXPECT_FALSE(controller.applicationShouldTerminate());
    }
    // The Quit command asked the document already: no second question.
    controller.appBrain()->GetDocument()->SetDirty(true);
    EXPECT_TRUE(controller.applicationShouldTerminate());
    EXPECT_TRUE(GraphoniTest::AlertCapture::Alerts().empty());
    // A clean document lets any other request through without a question.
    controller.setIsUserQuitting(false);
    controller.appBrain()->GetDocument()->SetDirty(false);
    EXPECT_TRUE(controller.applicationShouldTerminate());
    EXPECT_TRUE(GraphoniTest::AlertCapture::Alerts().empty());
    controller.cleanUp();
    EXPECT_EQ(GetAppBrain(), nullptr);
    EXPECT_EQ(controller.mainWindow(), nullptr);
}
}  // namespace InQuitGateTest
