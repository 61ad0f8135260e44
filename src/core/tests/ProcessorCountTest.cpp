// The number of workers a pool may run: the processors this thread may use, not the machine's.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include <sched.h>

#include "core/GProcessors.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InProcessorCountTest
{
namespace
{
struct SQuotaText
{
    const char* text;
    std::optional<std::size_t> processors;
};
}  // namespace

TEST(ProcessorCount, QuotasRoundUpToWholeProcessors)
{
    const SQuotaText cases[] = {
        {"max 100000\n", std::nullopt}, {"150000 100000\n", 2}, {"200000 100000", 2}, {"50000 100000\n", 1},
        {"100000 100000", 1},           {"", std::nullopt},     {"max", std::nullopt}, {"12x 100000", std::nullopt},
        {"0 100000", std::nullopt},
    };
    for (const SQuotaText& c : cases)
        EXPECT_EQ(GProcessorsOfQuota(std::string_view(c.text)), c.processors) << c.text;
    EXPECT_EQ(GProcessorsOfQuota(-1, 100000), std::nullopt);
    EXPECT_EQ(GProcessorsOfQuota(250000, 100000), std::optional<std::size_t>(3));
    EXPECT_EQ(GProcessorsOfQuota(100000, 0), std::nullopt);
}

// On a thread of its own, so the test program's affinity stays as it was.
TEST(ProcessorCount, FollowsTheAffinityMask)
{
    std::size_t whole = 0;
    std::size_t one = 0;
    std::size_t allowed = 0;
    std::thread([&] {
        cpu_set_t set;
        CPU_ZERO(&set);
        ASSERT_EQ(sched_getaffinity(0, sizeof(set), &set), 0);
        allowed = static_cast<std::size_t>(CPU_COUNT(&set));
        whole = GUsableProcessorCount();
        int first = 0;
        while (!CPU_ISSET(first, &set))
            ++first;
        cpu_set_t single;
        CPU_ZERO(&single);
        CPU_SET(first, &single);
        ASSERT_EQ(sched_setaffinity(0, sizeof(single), &single), 0);
        one = GUsableProcessorCount();
    }).join();
    EXPECT_EQ(one, 1u);
    EXPECT_GE(whole, 1u);
    EXPECT_LE(whole, allowed);
}
}  // namespace InProcessorCountTest
