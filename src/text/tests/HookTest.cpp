#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "text/GHook.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InHookTest
{
namespace
{
// A bundle of each member kind a hook holds: a function pointer, a std::function, a value.
int Fallback() { return 0; }
struct SProbe
{
    int (*number)() = &Fallback;
    std::function<int(int)> twice = [](int value) { return value; };
    int tag = 0;
};
using Probe = GHook<SProbe>;

int One() { return 1; }
int Two() { return 2; }

static_assert(!std::is_copy_constructible_v<Probe::Token> && !std::is_copy_assignable_v<Probe::Token>);
static_assert(std::is_nothrow_move_constructible_v<Probe::Token> && std::is_nothrow_move_assignable_v<Probe::Token>);

TEST(Hook, WithoutAnInstallationGetAnswersTheFallbacks)
{
    EXPECT_EQ(Probe::Get().number, &Fallback);
    EXPECT_EQ(Probe::Get().twice(3), 3);
    EXPECT_EQ(Probe::Get().tag, 0);
}

TEST(Hook, TheTokenKeepsTheBundleInForceAndItsEndPutsBackThePreviousOne)
{
    {
        Probe::Token outer = Probe::Install({&One, [](int value) { return 2 * value; }, 1});
        EXPECT_EQ(Probe::Get().number(), 1);
        EXPECT_EQ(Probe::Get().twice(3), 6);
        {
            Probe::Token inner = Probe::Install({&Two, nullptr, 2});
            EXPECT_EQ(Probe::Get().tag, 2);
            EXPECT_EQ(inner.Previous().tag, 1);
        }
        EXPECT_EQ(Probe::Get().tag, 1);
        EXPECT_EQ(Probe::Get().twice(3), 6);
    }
    EXPECT_EQ(Probe::Get().number, &Fallback);
    EXPECT_EQ(Probe::Get().tag, 0);
}

TEST(Hook, AMovedTokenPutsBackOnceWhereItEnds)
{
    Probe::Token kept;
    EXPECT_FALSE(kept.IsInstalled());
    {
        Probe::Token first = Probe::Install({&One, nullptr, 1});
        kept = std::move(first);
        EXPECT_FALSE(first.IsInstalled());
    }
    EXPECT_EQ(Probe::Get().tag, 1) << "the moved-from token puts nothing back";
    Probe::Token last(std::move(kept));
    EXPECT_EQ(Probe::Get().tag, 1);
    last = Probe::Token();
    EXPECT_EQ(Probe::Get().tag, 0);
}

TEST(Hook, AssigningATokenPutsBackWhatTheOldOneReplaced)
{
    Probe::Token owner = Probe::Install({&One, nullptr, 1});
    owner = Probe::Install({&Two, nullptr, 2});
    EXPECT_EQ(Probe::Get().tag, 2) << "installed again over its own bundle, the token keeps the new one in force";
    EXPECT_EQ(owner.Previous().tag, 0);
    owner = Probe::Token();
    EXPECT_EQ(Probe::Get().tag, 0) << "and its end puts back what it replaced first";

    Probe::Token first = Probe::Install({&One, nullptr, 1});
    Probe::Token second = Probe::Install({&Two, nullptr, 2});
    first = std::move(second);
    EXPECT_EQ(Probe::Get().tag, 2);
    first = Probe::Token();
    EXPECT_EQ(Probe::Get().tag, 0);
}

TEST(Hook, ReplaceKeepsTheFirstPreviousBundleAndKeepKeepsTheCurrentOne)
{
    Probe::Token base = Probe::Install({&One, nullptr, 1});
    {
        Probe::Token kept = Probe::Keep();
        EXPECT_EQ(Probe::Get().tag, 1);
        kept.Replace({&Two, nullptr, 2});
        kept.Replace({&Two, nullptr, 3});
        EXPECT_EQ(Probe::Get().tag, 3);
        EXPECT_EQ(kept.Previous().tag, 1);
    }
    EXPECT_EQ(Probe::Get().tag, 1);
    Probe::Token empty;
    empty.Replace({&Two, nullptr, 4});
    EXPECT_TRUE(empty.IsInstalled());
    EXPECT_EQ(Probe::Get().tag, 4);
}

// Its own bundle type: the test leaves the first bundle in force.
struct SOrderProbe : SProbe
{
};

TEST(Hook, TokensEndedOutOfOrderLeaveNoDanglingBundle)
{
    using Order = GHook<SOrderProbe>;
    // The test leaves the first bundle in force on purpose; this puts the fallbacks back after it.
    Order::Token kept = Order::Keep();
    auto first = std::make_unique<Order::Token>(Order::Install({{&One, [](int value) { return value + 1; }, 1}}));
    Order::Token second = Order::Install({{&Two, nullptr, 2}});
    first.reset();
    EXPECT_EQ(Order::Get().tag, 0) << "a token's end puts back what it replaced";
    second = Order::Token();
    EXPECT_EQ(Order::Get().twice(1), 2) << "the first bundle is what the second replaced, and it is still whole";
}

TEST(Hook, ReadersOnOtherThreadsSeeAWholeBundle)
{
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!stop.load())
        {
            const SProbe& probe = Probe::Get();
            if (probe.number() != probe.tag)
                ++torn;
        }
    });
    Probe::Token base = Probe::Install({&Fallback, nullptr, 0});
    // Every token outlives the reader, as a bundle must outlive the threads that read it.
    std::vector<Probe::Token> tokens;
    tokens.reserve(2000);
    for (int i = 0; i < 2000; ++i)
        tokens.push_back(Probe::Install({i % 2 ? &One : &Two, nullptr, i % 2 ? 1 : 2}));
    stop = true;
    reader.join();
    while (!tokens.empty())
        tokens.pop_back();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(Probe::Get().tag, 0);
}
}  // namespace
}  // namespace InHookTest
