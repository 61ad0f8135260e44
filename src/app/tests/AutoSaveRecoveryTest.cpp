// Autosave while data are collected, on a virtual clock, and the offer of a left-behind autosave
// file at start.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ClockHooks.h"
#include "DataWorldScene.h"
#include "Hooks.h"
#include "ResourceStringScope.h"
#include "TestEnvironment.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "core/GQLBManualRunLoop.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/GQLBTimer.h"
#include "prefs/GPreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAutoSaveRecoveryTest
{
namespace fs = std::filesystem;

namespace
{
constexpr std::time_t kStart = 1'800'000'000;
std::time_t s_now = kStart;
std::time_t VirtualClock() { return s_now; }

// The button the recovery question gets; -1 until asked.
int s_answer = 0;
std::vector<GUtils::SAlertRequest> s_questions;
int Answer(const GUtils::SAlertRequest& request)
{
    s_questions.push_back(request);
    return s_answer;
}

using GUTF8Text::Narrow;

class AutoSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_now = kStart;
        s_questions.clear();
        GMessenger::DeleteAllPendingMessages();
        m_brain->GetPreferences()->SetAutoSaveEnabled(true);
        Document()->ClearFileRef();
        Document()->SetFileName(cppstring());
        Document()->SetDirty(false);
    }
    void TearDown() override
    {
        m_brain->StopAutoSaveTimerAndSave();
        GMessenger::DeleteAllPendingMessages();
        m_brain->DeleteAutoSaveFile();
        m_brain.World()->DestroyDataWorld();
        Document()->SetDirty(false);
    }

    GDocument* Document() const { return m_brain->GetDocument(); }
    std::string AutoSavePath() const { return Narrow(m_brain->GetAutoSaveFileRef()->GetFilePath()); }

    // One tick of the autosave timer a minute after the last, then the delivery of what it posted.
    void Tick()
    {
        s_now += 60;
        m_brain->CheckForTimeToAutoSave();
        GMessenger::DeliverAllPendingMessages();
    }
    // The ticks (counted from 1 after the start) at which an autosave file was written.
    std::vector<int> AutoSaveTicks(int ticks)
    {
        std::vector<int> written;
        for (int tick = 1; tick <= ticks; ++tick)
        {
            Tick();
            if (fs::exists(AutoSavePath()))
            {
                written.push_back(tick);
                m_brain->DeleteAutoSaveFile();
            }
        }
        return written;
    }
    std::size_t QueuedAutoSaves() const
    {
        std::size_t count = 0;
        for (const SMessage& message : GMessenger::GetPendingMessages())
            count += message.message == GMsg::kAutoSave ? 1 : 0;
        return count;
    }

    GraphoniTest::BrainScope m_brain;
    GQLBManualRunLoop m_loop;  // the timer's ticks come from the test, never from a real loop
    GraphoniTest::WallClockScope m_clock{&VirtualClock};
    GraphoniTest::AlertResponderScope m_answers{&Answer};
};

TEST_F(AutoSave, TimerRunsOnlyWhileACollectionRunsAndThePreferenceAllows)
{
    EXPECT_EQ(m_brain->GetAutoSaveTimer().GetTimerStatus(), GQLBTimer::kTimerStopped) << "made, not started";
    EXPECT_EQ(m_brain->GetAutoSaveTimer().GetInterval(), 60000);

    m_brain->GetPreferences()->SetAutoSaveEnabled(false);
    m_brain->StartAutoSaveTimerIfEnabled();
    EXPECT_EQ(m_brain->GetAutoSaveTimer().GetTimerStatus(), GQLBTimer::kTimerStopped);
    EXPECT_EQ(m_loop.RunningTimerCount(), 0u);

    m_brain->GetPreferences()->SetAutoSaveEnabled(true);
    m_brain->StartAutoSaveTimerIfEnabled();
    EXPECT_EQ(m_brain->GetAutoSaveTimer().GetTimerStatus(), GQLBTimer::kTimerRunning);
    EXPECT_EQ(m_loop.RunningTimerCount(), 1u);

    m_brain->StopAutoSaveTimerAndSave();
    EXPECT_EQ(m_brain->GetAutoSaveTimer().GetTimerStatus(), GQLBTimer::kTimerStopped);
    EXPECT_EQ(m_loop.RunningTimerCount(), 0u);
}

TEST_F(AutoSave, TimersTicksOnTheLoopRequestTheFirstAutosaveFiveMinutesAfterTheStart)
{
    m_brain->StartAutoSaveTimerIfEnabled();
    for (int minute = 1; minute <= 5; ++minute)
    {
        EXPECT_FALSE(fs::exists(AutoSavePath())) << "minute " << minute;
        s_now += 60;
        m_loop.Advance(60000);
        GMessenger::DeliverAllPendingMessages();
    }
    EXPECT_TRUE(fs::exists(AutoSavePath()));
}

TEST_F(AutoSave, IntervalInWholeMinutesCountsFromTheTimersStartAndFromEachAutosave)
{
    struct SCase
    {
        const wchar_t* minutes;
        int ticks;
        std::vector<int> written;
    };
    const SCase cases[] = {
        {L"5", 16, {5, 10, 15}},
        {L"7.9", 16, {7, 14}},          // truncated to whole minutes
        {L"0.5", 5, {2, 3, 4, 5}},      // below one minute: every tick after the first
        {L"many", 11, {5, 10}},         // not a number: five minutes
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(Narrow(c.minutes));
        GraphoniTest::ResourceStringScope interval(L"IDSX_AUTOSAVE_INTERVAL_MINUTES", c.minutes);
        s_now = kStart;
        m_brain->StartAutoSaveTimerIfEnabled();
        EXPECT_EQ(AutoSaveTicks(c.ticks), c.written);
        m_brain->StopAutoSaveTimerAndSave();
        GMessenger::DeleteAllPendingMessages();
        Document()->SetDirty(false);
    }
}

TEST_F(AutoSave, TimerDrivenAutosaveSavesACleanDocumentAndLeavesItChanged)
{
    m_brain->StartAutoSaveTimerIfEnabled();
    for (int tick = 0; tick < 4; ++tick)
        Tick();
    EXPECT_FALSE(fs::exists(AutoSavePath()));
    Tick();
    EXPECT_TRUE(fs::exists(AutoSavePath()));
    EXPECT_TRUE(Document()->IsDirty());
    EXPECT_TRUE(s_questions.empty());
}

TEST_F(AutoSave, StopQueuesOneLastAutosaveOnlyForUnsavedChanges)
{
    m_brain->StartAutoSaveTimerIfEnabled();
    m_brain->StopAutoSaveTimerAndSave();
    EXPECT_EQ(QueuedAutoSaves(), 0u) << "a clean document gets no final autosave";

    Document()->SetDirty(true);
    m_brain->StartAutoSaveTimerIfEnabled();
    m_brain->StopAutoSaveTimerAndSave();
    m_brain->StopAutoSaveTimerAndSave();
    EXPECT_EQ(QueuedAutoSaves(), 1u) << "two requests before delivery make one autosave";
    GMessenger::DeliverAllPendingMessages();
    EXPECT_TRUE(fs::exists(AutoSavePath()));
}

TEST_F(AutoSave, NoAutosaveWhileTheDocumentsFileIsOpen)
{
    GraphoniTest::TraceCapture traces;
    const std::string path = GraphoniTest::TemporaryHome() + "/open-while-ticking.gmbl";
    std::ofstream(path) << "x";
    Document()->SetFileRef(GFileRef(GTextUtils::ConvertUTF8StringToUTF16WideString(path).c_str()));
    ASSERT_TRUE(Document()->GetFileRefPtr()->OSOpenFStream(static_cast<unsigned>(std::ios_base::in), false, kFileTypeText));

    m_brain->StartAutoSaveTimerIfEnabled();
    for (int tick = 0; tick < 6; ++tick)
        Tick();
    EXPECT_FALSE(fs::exists(AutoSavePath()));
    EXPECT_TRUE(traces.Contains(L"Application file was open when we should have been AutoSaving"));

    Document()->GetFileRefPtr()->OSCloseFStream();
    Tick();
    Tick();
    EXPECT_FALSE(fs::exists(AutoSavePath())) << "the reference time was never set while the file was open";
    for (int tick = 0; tick < 4; ++tick)
        Tick();
    EXPECT_TRUE(fs::exists(AutoSavePath()));
}

// A document with collected values, autosaved; afterwards the values change, as they would in the
// session that crashed after its last autosave.
class Recovery : public AutoSave
{
protected:
    void AutoSaveCollectedRun()
    {
        GDataSet* run = GraphoniTest::AddDataSet(m_brain.World(), L"Run 1", {L"Time", L"Temperature"});
        const std::vector<double> times{0.0, 0.5, 1.0};
        const std::vector<double> temperatures{21.25, 21.5, 0.1 + 0.2};
        run->GetColumnByIndex(0)->AddValueCells(times);
        run->GetColumnByIndex(1)->AddValueCells(temperatures);
        m_brain->DoAutoSaveToFile();
        run->GetColumnByIndex(1)->SetCellValue(0, -5.0);
        Document()->SetDirty(false);
    }
    std::vector<double> Temperatures() const
    {
        GColumn* column = m_brain.World()->GetColumn(L"Run 1", L"Temperature");
        return column ? column->GetValueCellVectorWithNANs() : std::vector<double>{};
    }
};

TEST_F(Recovery, EmptyFileIsDeletedWithoutAQuestion)
{
    std::ofstream(AutoSavePath()).flush();
    std::ofstream(AutoSavePath() + ".bin") << "dump";
    m_brain->HandleAutoSaveFileOnInit();
    EXPECT_TRUE(s_questions.empty());
    EXPECT_FALSE(fs::exists(AutoSavePath()));
    EXPECT_FALSE(fs::exists(AutoSavePath() + ".bin"));
}

TEST_F(Recovery, NoFileAsksNothing)
{
    m_brain->HandleAutoSaveFileOnInit();
    EXPECT_TRUE(s_questions.empty());
}

TEST_F(Recovery, DeleteRemovesTheFileAndDumpAndKeepsTheOpenDocument)
{
    AutoSaveCollectedRun();
    s_answer = 1;
    m_brain->HandleAutoSaveFileOnInit();
    ASSERT_EQ(s_questions.size(), 1u);
    EXPECT_EQ(s_questions[0].buttons,
              (std::vector<cppstring>{QLBResourceStrings::StringValueForKey(L"IDSX_AUTOSAVE_OPEN"),
                                      QLBResourceStrings::StringValueForKey(L"IDSX_AUTOSAVE_DELETE")}));
    EXPECT_FALSE(fs::exists(AutoSavePath()));
    EXPECT_FALSE(fs::exists(AutoSavePath() + ".bin"));
    EXPECT_EQ(Temperatures(), (std::vector<double>{-5.0, 21.5, 0.1 + 0.2}));
}

TEST_F(Recovery, OpenRestoresTheCollectedValuesFromTheDumpAsAnUntitledCopy)
{
    AutoSaveCollectedRun();
    s_answer = 0;
    m_brain->HandleAutoSaveFileOnInit();
    ASSERT_EQ(s_questions.size(), 1u);
    EXPECT_EQ(Temperatures(), (std::vector<double>{21.25, 21.5, 0.1 + 0.2})) << "exactly, from the dump";
    EXPECT_TRUE(Document()->IsStationery()) << "a save asks for a name instead of writing the autosave file";
    EXPECT_TRUE(Document()->IsDirty()) << "its only copy is in memory now: quitting offers to save it";
    EXPECT_FALSE(fs::exists(AutoSavePath()));
    EXPECT_FALSE(fs::exists(AutoSavePath() + ".bin"));
}

TEST_F(Recovery, OpenWithoutDumpKeepsWhatTheFileHoldsAndDeletesIt)
{
    AutoSaveCollectedRun();
    fs::remove(AutoSavePath() + ".bin");
    s_answer = 0;
    m_brain->HandleAutoSaveFileOnInit();
    ASSERT_EQ(s_questions.size(), 1u);
    ASSERT_NE(m_brain.World()->GetColumn(L"Run 1", L"Temperature"), nullptr) << "the document opened";
    EXPECT_FALSE(fs::exists(AutoSavePath()));
}
TEST_F(Recovery, SecondRunningCopyNeitherOffersNorDeletesTheFirstCopysAutosave)
{
    AutoSaveCollectedRun();
    m_brain->SetSecondInstance(true);
    m_brain->HandleAutoSaveFileOnInit();
    m_brain->SetSecondInstance(false);
    EXPECT_TRUE(s_questions.empty());
    EXPECT_TRUE(fs::exists(AutoSavePath()));
    EXPECT_TRUE(fs::exists(AutoSavePath() + ".bin"));
}
}  // namespace
}  // namespace InAutoSaveRecoveryTest
