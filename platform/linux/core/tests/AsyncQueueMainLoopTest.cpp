#include <QCoreApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/GQLBRunLoop.h"
#include "core/QLBAsyncQueue.h"
#include "core/tests/ThreadTestSupport.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAsyncQueueMainLoopTest
{
using ::testing::ElementsAre;

// The shared queue on the real Qt main loop.
namespace
{
bool OnQtMainThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }
}  // namespace

TEST(AsyncQueueMainLoop, ActionsFromWorkersRunOnTheQtMainThreadInOrder)
{
    QLBAsyncQueue* queue = QLBAsyncQueue::SharedQueue();
    std::vector<std::string> ran;  // main thread only
    std::atomic<bool> allOnMain{true};
    std::thread([&] {
        for (const char* name : {"a", "b", "c"})
            queue->QueueMainThreadAction(
                [&, name] {
                    allOnMain = allOnMain && OnQtMainThread();
                    ran.push_back(name);
                },
                true);
    }).join();
    EXPECT_TRUE(ran.empty());
    ASSERT_TRUE(GQLBRunLoop::Main().RunUntil([&] { return ran.size() == 3; }, ThreadTest::kDeadlineMs));
    EXPECT_THAT(ran, ElementsAre("a", "b", "c"));
    EXPECT_TRUE(allOnMain.load());
}

TEST(AsyncQueueMainLoop, QueuedActionsRunWhileAModalDialogRuns)
{
    QDialog dialog;
    dialog.setModal(true);
    std::thread worker;
    // Once the dialog's own loop runs, a worker queues the action that closes it.
    QTimer::singleShot(0, &dialog, [&] {
        worker = std::thread([&] {
            QLBAsyncQueue::SharedQueue()->QueueMainThreadAction([&] { dialog.accept(); }, false);
        });
    });
    QTimer::singleShot(ThreadTest::kDeadlineMs, &dialog, &QDialog::reject);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    worker.join();
}

TEST(AsyncQueueMainLoop, AnActionQueuedFromTheMainThreadRunsAfterTheCallerReturnsToTheLoop)
{
    bool ran = false;
    QLBAsyncQueue::SharedQueue()->QueueMainThreadAction([&] { ran = true; }, false);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(GQLBRunLoop::Main().RunUntil([&] { return ran; }, ThreadTest::kDeadlineMs));
}
}  // namespace InAsyncQueueMainLoopTest
