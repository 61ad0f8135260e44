#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <thread>

#include "app/GraphoniAppController.h"
#include "objects/GMessenger.h"
#include "objects/SMessage.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDeliveryTimerTest
{
// After start-up the delegate's service timer delivers what other threads posted, on the main
// thread, without anyone draining the queue by hand.
TEST(DeliveryTimer, MessagesPostedByAWorkerRunOnTheMainThreadAfterStartUp)
{
    GraphoniAppController controller;
    controller.startUp();

    QEventLoop loop;
    bool ran = false;
    std::thread::id ranOn;
    std::thread worker([&] {
        GMessenger::PostAsyncMessage(SMessage::MakeAction([&] {
                                         ran = true;
                                         ranOn = std::this_thread::get_id();
                                         loop.quit();
                                     }),
                                     __FILE__, "Worker", __LINE__);
    });
    worker.join();
    // Only a guard against hanging when delivery never comes; the test asserts no timing.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();

    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    controller.cleanUp();
}
}  // namespace InDeliveryTimerTest
