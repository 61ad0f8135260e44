// The prevent-sleep counter, the system's sleep and wake notices, the last steps of quitting, the
// log switch and what New does beyond replacing the document.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Hooks.h"
#include "ResourceStringScope.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "collection/GMBLBrain.h"
#include "collection/GMBLSource.h"
#include "collection/GReplayWindow.h"
#include "collection/GSourceServer.h"
#include "core/GUtils.h"
#include "document/GDocument.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "prefs/GPreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
// A controller that counts what the application asks of it.
class CountingController : public GMBLBrain
{
public:
    explicit CountingController(GStdObject* parent) : GMBLBrain(parent) {}
    void StopWorkerThreads(StdIDT sourceID) override
    {
        stoppedThreadsOf.push_back(sourceID);
        GMBLBrain::StopWorkerThreads(sourceID);
    }
    void SetAppPrefs() override { ++prefsPassed; }
    void StopEverything() override
    {
        ++stops;
        GMBLBrain::StopEverything();
    }
    void HandleSleepDemand() override
    {
        sleepingBrainSeen = GetAppBrain()->IsAppSleeping();
        ++sleeps;
        GMBLBrain::HandleSleepDemand();
    }
    void HandleWakeup() override
    {
        awakeBrainSeen = !GetAppBrain()->IsAppSleeping();
        ++wakes;
        GMBLBrain::HandleWakeup();
    }
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kIsCollecting && data != nullptr)
        {
            *static_cast<bool*>(data) = collecting;
            return 0;
        }
        if (message == GMsg::kStopCollection)
            collecting = false;
        return GMBLBrain::Message(message, data);
    }

    std::vector<StdIDT> stoppedThreadsOf;
    int prefsPassed = 0;
    int stops = 0;
    int sleeps = 0;
    int wakes = 0;
    bool sleepingBrainSeen = false;
    bool awakeBrainSeen = false;
    bool collecting = false;
};

// A device source that counts its disconnections.
class CountingSource : public GMBLSource
{
public:
    explicit CountingSource(GStdObject* parent) : GMBLSource(kSourceTICalculatorType, parent, 1) {}
    void Disconnect() override { ++*disconnects; }
    int* disconnects = nullptr;
};

std::vector<GUtils::SAlertRequest> s_alerts;
int s_button = 0;
int Answer(const GUtils::SAlertRequest& request)
{
    s_alerts.push_back(request);
    return s_button;
}

std::string ReadFile(const cppstring& path)
{
    std::ifstream in(GTextUtils::ConvertUTF16WideStringToUTF8String(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class QuitSleep : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_alerts.clear();
        s_button = 0;
        while (!m_brain->IsSleepOK())
            m_brain->RestoreSleep();
    }
    void TearDown() override
    {
        if (GUtils::IsLogOpen())
            GUtils::CloseLog();
        m_controller.reset();
    }
    CountingController* Controller()
    {
        if (!m_controller)
            m_controller = std::make_unique<CountingController>(m_brain.get());
        return m_controller.get();
    }

    GraphoniTest::BrainScope m_brain;
    GraphoniTest::AlertResponderScope m_answers{&Answer};
    std::unique_ptr<CountingController> m_controller;
};

TEST_F(QuitSleep, CounterPairsRequestsAndNeverGoesBelowZero)
{
    for (int i = 0; i < 3; ++i)
        m_brain->PreventSleep();
    m_brain->RestoreSleep();
    m_brain->RestoreSleep();
    EXPECT_FALSE(m_brain->IsSleepOK());
    m_brain->RestoreSleep();
    EXPECT_TRUE(m_brain->IsSleepOK());
    m_brain->RestoreSleep();
    EXPECT_TRUE(m_brain->IsSleepOK());
    m_brain->PreventSleep();
    EXPECT_FALSE(m_brain->IsSleepOK()) << "the extra restore did not count below zero";
    m_brain->RestoreSleep();
    EXPECT_TRUE(m_brain->IsSleepOK());
}

TEST_F(QuitSleep, TestOverrideTurnsTheCounterOffOnlyForWholeNumbersOtherThanZero)
{
    struct SCase
    {
        const wchar_t* value;
        bool counts;
    };
    for (const SCase& c : {SCase{L"1", false}, SCase{L"-2", false}, SCase{L"0.5", true}, SCase{L"0", true}})
    {
        GraphoniTest::ResourceStringScope override(L"IDSX_QA_TEST_OVERRIDE_PREVENT_SLEEP", c.value);
        m_brain->PreventSleep();
        EXPECT_EQ(m_brain->IsSleepOK(), !c.counts) << GTextUtils::ConvertUTF16WideStringToUTF8String(c.value);
        m_brain->RestoreSleep();
        EXPECT_TRUE(m_brain->IsSleepOK());
    }
}

TEST_F(QuitSleep, SleepAndWakeReachTheControllerAndTheLog)
{
    Controller();
    const cppstring logPath = GUtils::OpenLog();
    ASSERT_FALSE(logPath.empty());

    m_brain->HandleSleepDemand();
    EXPECT_TRUE(m_brain->IsAppSleeping());
    EXPECT_EQ(m_controller->sleeps, 1);
    EXPECT_TRUE(m_controller->sleepingBrainSeen) << "USB notices are held back from the start";
    EXPECT_EQ(m_controller->stoppedThreadsOf, std::vector<StdIDT>{0});

    m_brain->HandleWakeup();
    EXPECT_FALSE(m_brain->IsAppSleeping());
    EXPECT_EQ(m_controller->wakes, 1);
    EXPECT_FALSE(m_controller->awakeBrainSeen) << "still asleep while the controller reconnects";

    GUtils::CloseLog();
    const std::string log = ReadFile(logPath);
    const auto sleep = log.find("Sleep");
    const auto wake = log.find("Wakeup");
    ASSERT_NE(sleep, std::string::npos);
    ASSERT_NE(wake, std::string::npos);
    EXPECT_LT(sleep, wake);
}

TEST_F(QuitSleep, SleepWithoutControllerOrLogOnlyMarksTheApplication)
{
    m_brain->HandleSleepDemand();
    EXPECT_TRUE(m_brain->IsAppSleeping());
    m_brain->HandleWakeup();
    EXPECT_FALSE(m_brain->IsAppSleeping());
}

TEST_F(QuitSleep, QuitDisconnectsEverySourceAndWritesThePreferences)
{
    int disconnects = 0;
    for (int i = 0; i < 2; ++i)
    {
        auto source = std::make_unique<CountingSource>(m_brain->GetSourceServer());
        source->disconnects = &disconnects;
        m_brain->GetSourceServer()->AddNewSource(std::move(source));
    }
    Controller();
    const bool stored = m_brain->GetPreferences()->IsAutoSaveEnabled();
    m_brain->GetPreferences()->SetAutoSaveEnabled(!stored);

    m_brain->DoQuit();

    EXPECT_EQ(m_controller->stoppedThreadsOf, std::vector<StdIDT>{0});
    EXPECT_EQ(m_controller->prefsPassed, 1);
    EXPECT_EQ(disconnects, 2);
    GPreferences reread;
    reread.ReadApplicationPrefs();
    EXPECT_EQ(reread.IsAutoSaveEnabled(), !stored);

    m_brain->GetPreferences()->SetAutoSaveEnabled(stored);
    m_brain->GetPreferences()->WriteApplicationPrefs();
    for (const StdIDT id : m_controller->GetRIRSourceIDs(kNoObjectType))
        m_brain->GetSourceServer()->Message(GMsg::kDeleteChildObject, const_cast<StdIDT*>(&id));
}

TEST_F(QuitSleep, LogSwitchTellsWhereTheLogGoesAndThatItClosed)
{
    m_brain->OnToggleLog();
    ASSERT_TRUE(GUtils::IsLogOpen());
    ASSERT_EQ(s_alerts.size(), 1u);
    const cppstring shown = s_alerts[0].message + L" " + s_alerts[0].info;
    EXPECT_EQ(shown.find(QLBResourceStrings::StringValueForKey(L"IDSX_OPENING_LOGFILE_SUB")), cppstring::npos);
    EXPECT_NE(shown.find(L"/"), cppstring::npos) << "the path stands in place of the marker";

    m_brain->OnToggleLog();
    EXPECT_FALSE(GUtils::IsLogOpen());
    ASSERT_EQ(s_alerts.size(), 2u);
    EXPECT_NE((s_alerts[1].message + L" " + s_alerts[1].info).find(QLBResourceStrings::StringValueForKey(L"IDSX_CLOSING_LOGFILE")),
              cppstring::npos);
}

TEST_F(QuitSleep, NewWhileCollectingAnsweredNoChangesNothing)
{
    Controller()->collecting = true;
    GDocument* document = m_brain->GetDocument();
    document->SetFileName(L"Kept");
    s_button = 1;  // No
    m_brain->OnFileNew();
    EXPECT_EQ(s_alerts.size(), 1u);
    EXPECT_TRUE(m_controller->collecting);
    EXPECT_EQ(document->GetFileName(), L"Kept");
    EXPECT_EQ(m_controller->stops, 0);
}

TEST_F(QuitSleep, NewWhileCollectingAnsweredYesStopsAndSettlesTheController)
{
    Controller()->collecting = true;
    m_controller->GetCollectionRecord()->SetKeyboardTrigger(true);
    GDocument* document = m_brain->GetDocument();
    document->SetDirty(false);
    s_button = 0;  // Yes
    m_brain->OnFileNew();
    EXPECT_FALSE(m_controller->collecting);
    EXPECT_EQ(m_controller->stops, 1);
    EXPECT_EQ(m_controller->prefsPassed, 1);
    EXPECT_FALSE(m_controller->GetCollectionRecord()->IsKeyboardTrigger());
    EXPECT_EQ(document->GetFileName(), QLBResourceStrings::StringValueForKey(L"IDSX_BLANK"));
}

TEST_F(QuitSleep, NewCancelledAtTheSaveQuestionKeepsTheDocumentAndTheReplayWindowsPlace)
{
    GDocument* document = m_brain->GetDocument();
    document->SetFileName(L"Kept");
    document->SetDirty(true);
    GReplayWindow replay(m_brain.get());
    GDeviceRect place;
    place.SetRect(20, 10, 220, 310);
    replay.SetWindowPosition(place);
    GPage* page = document->GetCurrentPage();
    ASSERT_NE(page, nullptr);
    s_button = 1;  // Cancel
    m_brain->OnFileNew();
    ASSERT_EQ(s_alerts.size(), 1u);
    EXPECT_EQ(document->GetCurrentPage(), page);
    EXPECT_TRUE(page->GetReplayPosition() == place);
    EXPECT_EQ(document->GetFileName(), L"Kept");
    EXPECT_TRUE(document->IsDirty());
    document->SetDirty(false);
}
}  // namespace
