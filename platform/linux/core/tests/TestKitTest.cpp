// The test kit itself (tests/support): the outside-tool runner, the hook guards and the private
// home that every test program makes and removes.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "Hooks.h"
#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "UdevTestbed.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTestKitTest
{
namespace
{
namespace fs = std::filesystem;
using GraphoniTest::RunTool;
using GraphoniTest::ToolOptions;
using GraphoniTest::ToolRun;

constexpr const char* kPython = "/usr/bin/python3";

TEST(OutsideTools, ArgumentsReachTheToolAsTheyAreWithoutAShell)
{
    const std::vector<std::string> awkward = {
        "two words", "it's", "\"quoted\"", "$HOME", "`id`", "a\\b", "", "semi;colon", "*", "line\nbreak", "-n"};
    std::vector<std::string> arguments = {kPython, "-c", "import sys; sys.stdout.write('\\0'.join(sys.argv[1:]))"};
    arguments.insert(arguments.end(), awkward.begin(), awkward.end());
    const ToolRun run = RunTool(arguments);
    ASSERT_EQ(run.status, 0) << run.errors;
    std::string expected;
    for (std::size_t i = 0; i < awkward.size(); ++i)
        expected += (i ? std::string(1, '\0') : std::string()) + awkward[i];
    EXPECT_EQ(run.output, expected);
}

// Input and output far beyond a pipe's buffer cross at once, without a deadlock.
TEST(OutsideTools, LargeInputAndOutputFlowBothWays)
{
    std::string input;
    for (int i = 0; i < 300000; ++i)
        input += static_cast<char>('a' + i % 26) + std::string(i % 7 == 0 ? "\n" : "");
    ToolOptions options;
    options.input = input;
    const ToolRun run = RunTool({kPython, "-c",
                                 "import sys\n"
                                 "for line in sys.stdin.buffer:\n"
                                 "    sys.stdout.buffer.write(line.upper())\n"
                                 "    sys.stderr.buffer.write(b'.')\n"},
                                options);
    ASSERT_EQ(run.status, 0) << run.errors.substr(0, 200);
    std::string upper = input;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(run.output == upper) << run.output.size() << " of " << upper.size() << " bytes";
    // One dot per line read.
    const auto lines = std::count(input.begin(), input.end(), '\n') + (input.back() == '\n' ? 0 : 1);
    EXPECT_EQ(run.errors, std::string(static_cast<std::size_t>(lines), '.'));
}

// A tool that ends without reading what it was given neither blocks nor ends the test.
TEST(OutsideTools, AToolThatIgnoresItsInputStillAnswers)
{
    ToolOptions options;
    options.input = std::string(4 << 20, 'x');
    const ToolRun run = RunTool({kPython, "-c", "print('done')"}, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "done\n");
}

TEST(OutsideTools, StatusErrorsSignalsAndEnvironmentAreReported)
{
    const ToolRun failed = RunTool({kPython, "-c", "import sys; sys.stderr.write('bad input'); sys.exit(3)"});
    EXPECT_EQ(failed.status, 3);
    EXPECT_EQ(failed.output, "");
    EXPECT_EQ(failed.errors, "bad input");
    EXPECT_FALSE(failed.Succeeded());

    const ToolRun killed = RunTool({kPython, "-c", "import os, signal; os.kill(os.getpid(), signal.SIGTERM)"});
    EXPECT_EQ(killed.status, 128 + 15);

    ToolOptions merged;
    merged.mergeErrors = true;
    merged.environment = {"GRAPHONI_TOOL_CHECK=one two", "LC_ALL=C"};
    const ToolRun run = RunTool({"sh", "-c", "echo \"$GRAPHONI_TOOL_CHECK\"; echo \"$LC_ALL\" >&2; echo \"$HOME\""}, merged);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "one two\nC\n" + GraphoniTest::TemporaryHome() + "\n");
    EXPECT_EQ(run.errors, "");
}

TEST(OutsideTools, AMissingToolFailsTheTestLoudly)
{
    EXPECT_NONFATAL_FAILURE(RunTool({"/usr/bin/no-such-graphoni-tool"}), "no-such-graphoni-tool is missing");
    EXPECT_NONFATAL_FAILURE(RunTool({"no-such-graphoni-tool", "--version"}), "install it (scripts/install-deps)");
    EXPECT_NONFATAL_FAILURE(GraphoniTest::RunCommand({kPython, "-c", "import sys; sys.exit(1)"}), "python3");
}

std::time_t Epoch() { return 0; }
std::time_t Later() { return 1000; }
std::int32_t NoLibrary(void*, std::uint16_t*, std::uint16_t*) { return -1; }

void InstallAndReturnEarly(bool* reachedEnd)
{
    GraphoniTest::WallClockScope clock(&Epoch);
    if (GTimeUtils::GetWallClockTime() == 0)
        return;  // as a failed ASSERT does
    *reachedEnd = true;
}

// A condition that takes what it waits for (a queued event) holds once; the wait answers that
// moment, not a second look.
TEST(EventWaits, AConditionThatHeldIsAnsweredWithoutBeingAskedAgain)
{
    int asked = 0;
    EXPECT_TRUE(GraphoniTest::ProcessEventsUntil([&] { return ++asked == 2; }, 5000));
    EXPECT_EQ(asked, 2);
    asked = 0;
    EXPECT_FALSE(GraphoniTest::ProcessEventsUntil([&] { return ++asked < 0; }, 50));
}

TEST(HookGuards, AHookIsPutBackAlsoWhenTheTestReturnsEarly)
{
    ASSERT_EQ(GTimeUtils::GetWallClock(), nullptr);
    bool reachedEnd = false;
    InstallAndReturnEarly(&reachedEnd);
    EXPECT_FALSE(reachedEnd);
    EXPECT_EQ(GTimeUtils::GetWallClock(), nullptr);
}

TEST(HookGuards, NestedGuardsAndLaterInstallsPutBackWhatWasThereAtTheStart)
{
    {
        GraphoniTest::WallClockScope outer(&Epoch);
        {
            GraphoniTest::WallClockScope kept;  // changes nothing by itself
            EXPECT_EQ(GTimeUtils::GetWallClock(), &Epoch);
            kept.Install(&Later);
            kept.Install(nullptr);
            kept.Install(&Later);
            EXPECT_EQ(GTimeUtils::GetWallClockTime(), 1000);
        }
        EXPECT_EQ(GTimeUtils::GetWallClock(), &Epoch);
    }
    EXPECT_EQ(GTimeUtils::GetWallClock(), nullptr);

    // The trace capture's sink, and a guard of two members.
    const auto sinkBefore = GHook<GUtils::SSystemLogSink>::Get().sink;
    {
        GraphoniTest::TraceCapture capture;
        GraphoniTest::DeviceLibraryVersionQueriesScope queries(&NoLibrary, nullptr);
        EXPECT_EQ(GUtils::GetDeviceLibraryVersionQueries().first, &NoLibrary);
    }
    EXPECT_EQ(GHook<GUtils::SSystemLogSink>::Get().sink, sinkBefore);
    EXPECT_EQ(GUtils::GetDeviceLibraryVersionQueries(),
              (std::pair<GUtils::HVIOGetDLLVersionProc, GUtils::ZipIOGetDLLVersionProc>(nullptr, nullptr)));
}

std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Listing the tests (as CTest does to find them) and running some leave no folder behind.
TEST(PrivateHome, EveryEndOfATestProgramRemovesItsHome)
{
    const fs::path tmp = fs::path(GraphoniTest::TemporaryHome()) / "tmp-of-a-child";
    fs::create_directories(tmp);
    ToolOptions options;
    options.environment = {"TMPDIR=" + tmp.string(), "GRAPHONI_TEST_HOME="};
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{self, "--gtest_list_tests"},
          std::vector<std::string>{self, "--gtest_filter=OutsideTools.StatusErrorsSignalsAndEnvironmentAreReported"},
          std::vector<std::string>{self, "--gtest_filter=NoSuchTest.*"}})
    {
        const ToolRun run = RunTool(arguments, options);
        EXPECT_EQ(run.status, 0) << arguments.back() << "\n" << run.errors;
        EXPECT_EQ(Entries(tmp), std::vector<std::string>()) << arguments.back();
    }
}

// A death-test child shares its parent's home; ending, it leaves the home to the parent.
TEST(PrivateHomeDeathTest, AChildLeavesItsParentsHome)
{
    EXPECT_EXIT(std::exit(GraphoniTest::TemporaryHome().empty() ? 1 : 0), ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_directory(GraphoniTest::TemporaryHome()));
    EXPECT_TRUE(fs::is_directory(GraphoniTest::TemporaryHome() + "/config"));
}
}  // namespace
}  // namespace InTestKitTest
