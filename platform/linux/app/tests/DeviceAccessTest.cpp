#include "TestSupport.h"
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/GraphoniAppController.h"
#include "radiolet/QLB_BT.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDeviceAccessTest
{
// Bluetooth that starts is ended at clean-up. (A child process: the library starts once per
// process.)
TEST(DeviceAccessDeathTest, BluetoothStartedAtInitIsEndedAtCleanUp)
{
    EXPECT_EXIT(
        {
            GraphoniAppController controller;
            controller.init();
            if (!controller.isBluetoothEnabled())
                std::exit(2);
            controller.cleanUp();
            // Nothing is left to end.
            std::exit(QLB_BT_DeIntialize() ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "Starting device access");
}

// A library that does not start leaves the program running without Bluetooth, and is not ended
// at quit.
TEST(DeviceAccessDeathTest, BluetoothThatFailsToStartIsLoggedAndLeftOff)
{
    EXPECT_EXIT(
        {
            // Started already: the library refuses a second start.
            QLB_BT_InitializeWithExecutableFolderPath("/");
            GraphoniAppController controller;
            controller.init();
            if (controller.isBluetoothEnabled())
                std::exit(2);
            controller.cleanUp();
            // Still running: the controller did not end what it had not started.
            std::exit(QLB_BT_DeIntialize() ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "Bluetooth could not start");
}
}  // namespace InDeviceAccessTest
