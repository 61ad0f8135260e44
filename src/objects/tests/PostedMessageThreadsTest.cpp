#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "Hooks.h"
#include "MessageHooks.h"
#include "objects/GMessenger.h"
#include "objects/SMessage.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "text/cppstring.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPostedMessageThreadsTest
{
using namespace ObjectTest;

namespace
{
constexpr auto kWork = static_cast<GMsg::EMessage>(94);
constexpr auto kNudge = static_cast<GMsg::EMessage>(95);
constexpr int kThreads = 4;
constexpr int kPostsPerThread = 1500;

// How often each piece of owned work was delivered and destroyed, by poster and sequence number.
std::array<std::array<std::atomic<int>, kPostsPerThread>, kThreads> s_destroyed;
std::array<std::array<int, kPostsPerThread>, kThreads> s_delivered;
std::atomic<int> s_textsFreed{0};

struct SWork
{
    SWork(int thread, int sequence) : m_thread(thread), m_sequence(sequence) {}
    ~SWork() { ++s_destroyed[m_thread][m_sequence]; }
    int m_thread;
    int m_sequence;
};

void CountingTextDelete(void* text)
{
    ++s_textsFreed;
    delete static_cast<cppstring*>(text);
}
}  // namespace

// Four threads post owned work, owned texts that are often duplicates of each other and data-less
// nudges, while the main thread runs delivery passes. Every piece of owned data must be freed
// exactly once, every piece of work delivered exactly once, and each poster's work in its order.
TEST(PostedMessageThreads, OwnedDataAreFreedExactlyOnceUnderConcurrentPosting)
{
    GMessenger::DeleteAllPendingMessages();
    GraphoniTest::MessageDeliveryScope delivering(true);
    for (auto& row : s_destroyed)
        for (auto& count : row)
            count = 0;
    for (auto& row : s_delivered)
        row.fill(0);
    s_textsFreed = 0;

    Recorder worker(kColumnType, nullptr);
    Recorder boxes(kColumnType, nullptr);
    std::array<int, kThreads> lastSequence;
    lastSequence.fill(-1);
    bool inOrder = true;
    worker.m_reaction = [&](GMsg::EMessage message, void* data) {
        if (message != kWork)
            return;
        const auto* work = static_cast<const SWork*>(data);
        ++s_delivered[work->m_thread][work->m_sequence];
        inOrder = inOrder && work->m_sequence > lastSequence[work->m_thread];
        lastSequence[work->m_thread] = work->m_sequence;
    };

    std::atomic<int> running{kThreads};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
    {
        posters.emplace_back([t, &running, workerID = worker.GetID(), boxesID = boxes.GetID()] {
            for (int i = 0; i < kPostsPerThread; ++i)
            {
                GMessenger::PostAsyncMessage(
                    SMessage::WithOwnedData(workerID, kWork, std::make_unique<SWork>(t, i)), __FILE__, "Poster",
                    __LINE__);
                if (i % 3 == 0)
                {
                    // Few distinct texts: most of these are dropped as duplicates while posting.
                    SMessage box(boxesID, GMsg::kShowMessageBox, new cppstring(L"warning " + std::to_wstring(i % 4)),
                                 true);
                    box.deleter = &CountingTextDelete;
                    GMessenger::PostAsyncMessage(box, __FILE__, "Poster", __LINE__);
                }
                if (i % 5 == 0)
                    GMessenger::PostAsyncMessage(workerID, kNudge, __FILE__, "Poster", __LINE__);
            }
            --running;
        });
    }

    while (running.load() > 0 || !GMessenger::GetPendingMessages().empty())
    {
        GMessenger::DeliverAllPendingMessages();
        std::this_thread::yield();
    }
    for (std::thread& poster : posters)
        poster.join();
    GMessenger::DeliverAllPendingMessages();
    worker.m_reaction = nullptr;

    EXPECT_TRUE(GMessenger::GetPendingMessages().empty());
    EXPECT_TRUE(inOrder);
    int wrongDeliveries = 0;
    int wrongDestructions = 0;
    for (int t = 0; t < kThreads; ++t)
    {
        for (int i = 0; i < kPostsPerThread; ++i)
        {
            wrongDeliveries += s_delivered[t][i] != 1 ? 1 : 0;
            wrongDestructions += s_destroyed[t][i].load() != 1 ? 1 : 0;
        }
    }
    EXPECT_EQ(wrongDeliveries, 0);
    EXPECT_EQ(wrongDestructions, 0);
    const int textsPosted = kThreads * ((kPostsPerThread + 2) / 3);
    EXPECT_EQ(s_textsFreed.load(), textsPosted);
}
}  // namespace InPostedMessageThreadsTest
