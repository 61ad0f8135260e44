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

// This file's own names, apart from those of the files that share its unity batch.
namespace InQuitSleepTest
{
namespace
{
// Answers the questions sent to the controller's ID (is it collecting, stop) while it lives.
class CollectingController : public GMBLBrain
{
public:
    CollectingController() : GMBLBrain(nullptr) {}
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
    bool collecting = true;
};

// A collecting controller takes the controller's ID for the scope; the brain's own controller
// gets it back at the end.
class CollectingScope
{
public:
    explicit CollectingScope(GApplicationBrain* brain) : m_brain(brain), m_standIn(std::make_unique<CollectingController>())
    {
    }
    ~CollectingScope()
    {
        m_standIn.reset();
        if (GMBLBrain* controller = m_brain->GetRIRBrain(false))
            controller->SetID(kMBLBrainType);
    }
    CollectingController* operator->() const { return m_standIn.get(); }

private:
    GApplicationBrain* m_brain;
    std::unique_ptr<CollectingController> m_standIn;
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
        GSourceServer* server = m_brain->GetSourceServer();
        for (const StdIDT id : m_brain->GetRIRBrain(false)->GetRIRSourceIDs(kNoObjectType))
        {
            StdIDT doomed = id;
            server->Message(GMsg::kDeleteChildObject, &doomed);
        }
    }
    // Two device sources on the source server, counting their disconnections into m_disconnects.
    void AddCountingSources()
    {
        for (int i = 0; i < 2; ++i)
        {
            auto source = std::make_unique<CountingSource>(m_brain->GetSourceServer());
            source->disconnects = &m_disconnects;
            m_brain->GetSourceServer()->AddNewSource(std::move(source));
        }
    }

    GraphoniTest::BrainScope m_brain;
    GraphoniTest::AlertResponderScope m_answers{&Answer};
    int m_disconnects = 0;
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

TEST_F(QuitSleep, SleepClosesTheSourcesAndBothNoticesReachTheLog)
{
    AddCountingSources();
    const cppstring logPath = GUtils::OpenLog();
    ASSERT_FALSE(logPath.empty());

    m_brain->HandleSleepDemand();
    EXPECT_TRUE(m_brain->IsAppSleeping()) << "USB notices are held back";
    EXPECT_EQ(m_disconnects, 2);

    m_brain->HandleWakeup();
    EXPECT_FALSE(m_brain->IsAppSleeping());

    GUtils::CloseLog();
    const std::string log = ReadFile(logPath);
    const auto sleep = log.find("Sleep");
    const auto wake = log.find("Wakeup");
    ASSERT_NE(sleep, std::string::npos);
    ASSERT_NE(wake, std::string::npos);
    EXPECT_LT(sleep, wake);
}

TEST_F(QuitSleep, SleepWithoutLogOnlyMarksTheApplication)
{
    m_brain->HandleSleepDemand();
    EXPECT_TRUE(m_brain->IsAppSleeping());
    m_brain->HandleWakeup();
    EXPECT_FALSE(m_brain->IsAppSleeping());
}

TEST_F(QuitSleep, QuitDisconnectsEverySourceAndWritesThePreferences)
{
    AddCountingSources();
    const bool stored = m_brain->GetPreferences()->IsAutoSaveEnabled();
    m_brain->GetPreferences()->SetAutoSaveEnabled(!stored);

    m_brain->DoQuit();

    EXPECT_EQ(m_disconnects, 2);
    GPreferences reread;
    reread.ReadApplicationPrefs();
    EXPECT_EQ(reread.IsAutoSaveEnabled(), !stored);

    m_brain->GetPreferences()->SetAutoSaveEnabled(stored);
    m_brain->GetPreferences()->WriteApplicationPrefs();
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
    CollectingScope controller(m_brain.get());
    GDocument* document = m_brain->GetDocument();
    document->SetFileName(L"Kept");
    s_button = 1;  // No
    m_brain->OnFileNew();
    EXPECT_EQ(s_alerts.size(), 1u);
    EXPECT_TRUE(controller->collecting);
    EXPECT_EQ(document->GetFileName(), L"Kept");
}

TEST_F(QuitSleep, NewWhileCollectingAnsweredYesStopsAndSettlesTheController)
{
    CollectingScope controller(m_brain.get());
    m_brain->GetRIRBrain(false)->GetCollectionRecord()->SetKeyboardTrigger(true);
    GDocument* document = m_brain->GetDocument();
    document->SetDirty(false);
    s_button = 0;  // Yes
    m_brain->OnFileNew();
    EXPECT_FALSE(controller->collecting);
    EXPECT_FALSE(m_brain->GetRIRBrain(false)->GetCollectionRecord()->IsKeyboardTrigger());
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
}  // namespace InQuitSleepTest
