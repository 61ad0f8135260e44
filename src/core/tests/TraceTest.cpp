#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "Hooks.h"
#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "core/GUtils.h"
#include "text/GDeviceRect.h"
#include "core/GRealRect.h"
#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTraceTest
{
namespace
{
namespace fs = std::filesystem;

std::mutex s_lock;
std::vector<cppstring> s_systemLog;
std::vector<std::pair<cppstring, bool>> s_opened;
std::vector<int> s_thresholds;
std::atomic<std::time_t> s_now{0};

void CaptureSystemLog(const cppstring& line)
{
    std::lock_guard<std::mutex> hold(s_lock);
    s_systemLog.push_back(line);
}

bool CaptureOpen(const cppstring& url, bool isFile)
{
    std::lock_guard<std::mutex> hold(s_lock);
    s_opened.emplace_back(url, isFile);
    return true;
}

void RecordThreshold(void*, int threshold)
{
    std::lock_guard<std::mutex> hold(s_lock);
    s_thresholds.push_back(threshold);
}

std::time_t FixedClock() { return s_now.load(); }

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

using GUTF8Text::Narrow;

// The log file as Python reads it: it must be UTF-8. Carriage returns
// come back as "\r" so entries can be told apart.
std::string DecodeWithPython(const cppstring& path)
{
    const GraphoniTest::ToolRun run = GraphoniTest::RunTool(
        {"/usr/bin/python3", "-c",
         "import sys; d = open(sys.argv[1], 'rb').read(); sys.stdout.write(d.decode('utf-8').replace('\\r', '<CR>'))",
         Narrow(path)});
    EXPECT_EQ(run.status, 0) << "python3 could not decode " << Narrow(path) << ": " << run.errors;
    return run.output;
}

class TraceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        {
            std::lock_guard<std::mutex> hold(s_lock);
            s_systemLog.clear();
            s_opened.clear();
            s_thresholds.clear();
        }
        s_now = LocalTime(2024, 3, 5, 14, 5, 9);
    }

    void TearDown() override { GUtils::CloseLog(); }

    static std::vector<cppstring> SystemLog()
    {
        std::lock_guard<std::mutex> hold(s_lock);
        return s_systemLog;
    }

    GraphoniTest::HVIOLibraryScope m_library;  // tests install a library of their own

private:
    GraphoniTest::LogSinkScope m_sink{&CaptureSystemLog};
    GraphoniTest::FileOpenerScope m_opener{[](const cppstring& path, bool) { return CaptureOpen(path, true); }};
    GraphoniTest::WallClockScope m_clock{&FixedClock};
};
}  // namespace

TEST_F(TraceTest, TraceLineCarriesTheLocationOnlyWhenItIsComplete)
{
    struct Case
    {
        const char* file;
        const char* function;
        int line;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"/src/A", "F", 12, L"/src/A F(12) : x\r"},
        {"/src/A", "F", 0, L"x"},
        {"/src/A", "F", -1, L"x"},
        {nullptr, "F", 12, L"x"},
        {"/src/A", nullptr, 12, L"x"},
    };
    ASSERT_FALSE(GUtils::IsLogOpen());
    for (const Case& c : cases)
    {
        GUtils::Trace(L"x", c.file, c.function, c.line);
        const auto log = SystemLog();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), c.expected) << "line " << c.line;
    }
    EXPECT_EQ(SystemLog().size(), std::size(cases));
}

TEST_F(TraceTest, OpenLogNamesTheFileByItsOpeningTimeAndShowsThePrivateFolder)
{
    const cppstring path = GUtils::OpenLog();
    const std::string folder = std::string(std::getenv("XDG_STATE_HOME")) + "/Talwick/logs/";
    EXPECT_EQ(Narrow(path), folder + "20240305.140509.GN.log");
    EXPECT_TRUE(GUtils::IsLogOpen());
    EXPECT_TRUE(fs::is_regular_file(Narrow(path)));

    struct stat info{};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    std::lock_guard<std::mutex> hold(s_lock);
    ASSERT_EQ(s_opened.size(), 1u);
    EXPECT_EQ(Narrow(s_opened[0].first), folder);
    EXPECT_TRUE(s_opened[0].second);
}

TEST_F(TraceTest, EntriesCarryTimeSourceNameFunctionAndLine)
{
    s_now = LocalTime(2024, 3, 5, 9, 7, 0);
    const cppstring path = GUtils::OpenLog();
    ASSERT_FALSE(path.empty());

    GUtils::WriteToLog(L"msg µ°", "/work/src/collection/GMBLBrain.cpp", "InitAndConnect", 995);
    int local = 0;
    GUtils::WriteAddressToLog(&local, "/src/GFoo.cpp", "Bar", 7);
    GUtils::CloseLog();
    GUtils::WriteToLog(L"after closing", "/src/GFoo.cpp", "Bar", 8);

    char address[64];
    std::snprintf(address, sizeof address, "%p", static_cast<void*>(&local));
    EXPECT_EQ(DecodeWithPython(path), "09:07 GMBLBrain InitAndConnect:995 msg µ°<CR>"
                                      "09:07 GFoo Bar:7 Allocated memory at: " +
                                          std::string(address) + "<CR>");
}

TEST_F(TraceTest, TraceGoesToTheSystemLogAndOnceIntoTheOpenLog)
{
    const cppstring path = GUtils::OpenLog();
    ASSERT_FALSE(path.empty());
    GUtils::Trace(L"x", "/src/A", "F", 12);
    GUtils::CloseLog();

    EXPECT_EQ(SystemLog().back(), L"/src/A F(12) : x\r");
    const std::string content = DecodeWithPython(path);
    EXPECT_TRUE(std::regex_match(content, std::regex("14:05 GUtils Trace:[0-9]+ x<CR>"))) << content;
}

TEST_F(TraceTest, ReopeningWithinOneSecondStartsTheSameFileAfresh)
{
    const cppstring first = GUtils::OpenLog();
    GUtils::WriteToLog(L"first", "/src/A.cpp", "F", 1);
    const cppstring again = GUtils::OpenLog();
    GUtils::WriteToLog(L"second", "/src/A.cpp", "F", 2);

    s_now = s_now.load() + 1;
    const cppstring next = GUtils::OpenLog();
    GUtils::WriteToLog(L"third", "/src/A.cpp", "F", 3);
    GUtils::CloseLog();

    EXPECT_EQ(first, again);
    EXPECT_NE(first, next);
    EXPECT_EQ(DecodeWithPython(first), "14:05 A F:2 second<CR>");
    EXPECT_EQ(DecodeWithPython(next), "14:05 A F:3 third<CR>");
}

TEST_F(TraceTest, LogSetsTheHVIOThresholdOnlyWhenTheLibraryIsLoaded)
{
    GUtils::OpenLog();
    GUtils::CloseLog();
    EXPECT_TRUE(s_thresholds.empty());

    int library = 0;
    m_library.Install(&library, &RecordThreshold);
    GUtils::OpenLog();
    EXPECT_EQ(s_thresholds, (std::vector<int>{100, 10}));
    GUtils::CloseLog();
    GUtils::CloseLog();
    EXPECT_EQ(s_thresholds, (std::vector<int>{100, 10, 100, 100}));
}

// Takes the clock out of the log's lock wait for the writers of a test. A writer whose try of the
// lock fails waits, instead of 1 ms per try, until no other writer is inside WriteToLog but those
// waiting too; meanwhile the gate keeps new entries out until every waiting writer has written.
// Writers still collide on the lock, but a slow (sanitized, loaded) machine can no longer run a
// writer out of tries, so every entry must arrive.
class WriterTurns
{
public:
    WriterTurns()
    {
        s_current.store(this);
        m_pause.Install(&Pause);
    }
    ~WriterTurns()
    {
        m_pause.Install(m_pause.Previous());  // before this object goes
        s_current.store(nullptr);
    }

    // Around each WriteToLog of a writer thread.
    void Enter()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_changed.wait(hold, [this] { return m_stalled == 0; });
        ++m_inside;
        t_isWriter = true;
    }
    void Leave()
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            --m_inside;
            if (t_stalled)
                --m_stalled;
            t_stalled = false;
            t_isWriter = false;
        }
        m_changed.notify_all();
    }

private:
    // The retry pause while this object lives.
    static void Pause()
    {
        WriterTurns& turns = *s_current.load();
        if (!t_isWriter)
        {
            turns.m_pause.Previous().pause();  // any other thread waits as usual
            return;
        }
        std::unique_lock<std::mutex> hold(turns.m_lock);
        if (!t_stalled)
        {
            t_stalled = true;
            ++turns.m_stalled;
        }
        ++turns.m_pausing;
        turns.m_changed.wait(hold, [&turns] { return turns.m_inside == turns.m_pausing; });
        --turns.m_pausing;
    }

    static inline std::atomic<WriterTurns*> s_current{nullptr};
    static inline thread_local bool t_isWriter = false;
    static inline thread_local bool t_stalled = false;

    GraphoniTest::MutexRetryPauseScope m_pause;  // keeps the pause in place, puts it back at the end
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_inside = 0;   // writers inside WriteToLog
    int m_pausing = 0;  // of them, those in the retry pause
    int m_stalled = 0;  // writers that failed a try and have not written yet
};

TEST_F(TraceTest, EntriesOfManyThreadsNeverInterleave)
{
    const cppstring path = GUtils::OpenLog();
    ASSERT_FALSE(path.empty());
    constexpr int kThreads = 4;
    constexpr int kEntries = 200;
    const cppstring payload(std::wstring(300, L'é'));
    {
        WriterTurns turns;
        std::vector<std::thread> writers;
        for (int t = 0; t < kThreads; ++t)
            writers.emplace_back([&, t] {
                for (int i = 0; i < kEntries; ++i)
                {
                    const cppstring message = L"T" + GTextUtils::LongToCPPString(t) + L" " + payload;
                    turns.Enter();
                    GUtils::WriteToLog(message, "/src/W.cpp", "Run", i + 1);
                    turns.Leave();
                }
            });
        for (auto& writer : writers)
            writer.join();
    }
    GUtils::CloseLog();

    const std::string content = DecodeWithPython(path);
    const std::string payloadBytes = Narrow(payload);
    const std::regex entry("14:05 W Run:[0-9]+ T[0-3] " + payloadBytes);
    std::size_t count = 0;
    for (std::size_t start = 0, end; (end = content.find("<CR>", start)) != std::string::npos; start = end + 4)
    {
        ++count;
        EXPECT_TRUE(std::regex_match(content.substr(start, end - start), entry)) << "entry " << count;
    }
    // An entry is dropped only when the log stays busy past its tries; the writers' turns see to it
    // that none runs out of them, so all are written.
    EXPECT_EQ(count, static_cast<std::size_t>(kThreads * kEntries));
}

TEST_F(TraceTest, AFolderThatCannotBeMadeIsReportedAndGivesNoPath)
{
    const std::string blocker = std::string(std::getenv("XDG_STATE_HOME")) + "/not-a-folder";
    std::ofstream(blocker) << "x";
    cppstring path;
    {
        GraphoniTest::EnvironmentScope stateHome("XDG_STATE_HOME", blocker);
        path = GUtils::OSCreateLogFilePath();
    }

    EXPECT_TRUE(path.empty());
    const auto log = SystemLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind(L"*** Error creating directory " + GTextUtils::ConvertUTF8StringToUTF16WideString(blocker) +
                               L"/Talwick/logs/, err=",
                           0),
              0u);
    EXPECT_EQ(log[1].rfind(L"*** Could not create Graphoni Log File: ", 0), 0u);
    std::lock_guard<std::mutex> hold(s_lock);
    EXPECT_TRUE(s_opened.empty());
}

TEST_F(TraceTest, RectanglesAreTracedWithSidesAndSizes)
{
    GDeviceRect device(20, 10, 220, 110);
    GUtils::TraceDeviceRect(device);
    GUtils::TraceRealRect(GRealRect(1, 0.5, 3, 2.25));
    GUtils::TraceRealRect(GRealRect(0, 0, 1e-7, 1234567));

    const auto log = SystemLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], L"{T: 10 L: 20 B: 110 R: 220}{H: 100 W: 200}\r");
    EXPECT_EQ(log[1], L"{T: 0.5 L: 1 B: 2.25 R: 3}{H: 1.75 W: 2}\r");
    EXPECT_EQ(log[2], L"{T: 0 L: 0 B: 1.23457e+06 R: 1e-07}{H: 1.23457e+06 W: 1e-07}\r");
}

TEST_F(TraceTest, TraceClockTracesTheNumberItReturns)
{
    const std::uint64_t ticks = GUtils::TraceClock();
    const auto log = SystemLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], L" clock: " + GTextUtils::Size_tToCPPString(ticks) + L"\r");
}

TEST_F(TraceTest, ReadFileIntoStringReadsWholeUTF8Files)
{
    const std::string folder = std::string(std::getenv("XDG_STATE_HOME")) + "/read-test/";
    fs::create_directories(folder);
    struct Case
    {
        const char* name;
        std::string bytes;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"empty", "", L""},
        {"plain", "a\rb\nc", L"a\rb\nc"},
        {"marked", "\xEF\xBB\xBF\xC2\xB5\xC2\xB0x", L"µ°x"},
    };
    for (const Case& c : cases)
    {
        std::ofstream(folder + c.name, std::ios::binary) << c.bytes;
        cppstring text = L"before";
        EXPECT_TRUE(GUtils::ReadFileIntoString(GTextUtils::ConvertUTF8StringToUTF16WideString(folder + c.name), &text))
            << c.name;
        EXPECT_EQ(text, c.expected) << c.name;
    }
    cppstring text = L"unchanged";
    EXPECT_FALSE(GUtils::ReadFileIntoString(GTextUtils::ConvertUTF8StringToUTF16WideString(folder + "missing"), &text));
    EXPECT_EQ(text, L"unchanged");
}

TEST(TraceDeathTest, DuringAReportTracesAreCollectedInsteadOfGoingToTheSystemLog)
{
    // Once installed the destination stays for the rest of the process, so this runs apart.
    EXPECT_EXIT(
        {
            GraphoniTest::LogSinkScope sink(&CaptureSystemLog);
            static const GraphoniTest::FileOpenerScope opener{
                [](const cppstring& path, bool) { return CaptureOpen(path, true); }};  // the child's life
            const cppstring path = GUtils::OpenLog();
            GUtils::InstallAltTraceDest();
            GUtils::Trace(L"x", "/src/A", "F", 12);
            GUtils::Trace(L"y", nullptr, nullptr, -1);
            GUtils::CloseLog();
            const bool collected = GUtils::GetAltTraceText() == L"/src/A F(12) : x\ry";
            const bool silent = s_systemLog.empty();
            const std::string log = DecodeWithPython(path);
            const bool logged = std::regex_match(log, std::regex("[0-9:]{5} GUtils Trace:[0-9]+ x<CR>"
                                                                 "[0-9:]{5} GUtils Trace:[0-9]+ y<CR>"));
            std::fprintf(stderr, "collected=%d silent=%d logged=%d\n", collected, silent, logged);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "collected=1 silent=1 logged=1");
}
}  // namespace InTraceTest
