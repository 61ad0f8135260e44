#include "DiagnosticsHooks.h"
#include "Hooks.h"
#include "ObjectTree.h"
#include "TestSupport.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GApplicationBrain.h"
#include "collection/GMBLBrain.h"
#include "collection/GReplayWindow.h"
#include "collection/GSourceServer.h"
#include "data/GDataWorld.h"
#include "dataserver/GDSInterface.h"
#include "document/EAppType.h"
#include "document/GDocument.h"
#include "gx/GUtilityWindow.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/GTemporaryObjects.h"
#include "page/GPage.h"
#include "text/QLBResourceStrings.h"
#include "ui/GMainWindow.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InMessageRouterTest
{
namespace
{
using GraphoniTest::AlertCapture;
using GraphoniTest::BrainScope;
using GraphoniTest::TraceCapture;

// A number that no GMsg name stands for.
GMsg::EMessage Number(int number) { return static_cast<GMsg::EMessage>(number); }

// ---- Receivers that note the message under test ----

struct SReceiverLog
{
    GMsg::EMessage watched = GMsg::kNoMessage;
    std::vector<std::string> receivers;
    std::map<std::string, long> answers;

    long Note(const std::string& name, GMsg::EMessage message)
    {
        if (message != watched)
            return 0;
        receivers.push_back(name);
        const auto answer = answers.find(name);
        return answer == answers.end() ? 0 : answer->second;
    }
};

class RecordingObject : public GStdObject
{
public:
    RecordingObject(EStdObjectType type, GStdObject* parent, std::string name, SReceiverLog* log)
        : GStdObject(type, parent), m_name(std::move(name)), m_log(log)
    {
    }
    long Message(GMsg::EMessage message, void* data) override
    {
        const long answer = m_log->Note(m_name, message);
        return message == m_log->watched ? answer : GStdObject::Message(message, data);
    }

private:
    std::string m_name;
    SReceiverLog* m_log;
};

class RecordingPage : public GPage
{
public:
    RecordingPage(GStdObject* parent, SReceiverLog* log) : GPage(parent), m_log(log) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == m_log->watched)
            return m_log->Note("page", message);
        return GPage::Message(message, data);
    }

private:
    SReceiverLog* m_log;
};

class RecordingController : public GMBLBrain
{
public:
    explicit RecordingController(SReceiverLog* log) : GMBLBrain(nullptr), m_log(log) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == m_log->watched)
            return m_log->Note("controller", message);
        return GMBLBrain::Message(message, data);
    }

private:
    SReceiverLog* m_log;
};

// The brain with a noting receiver in place of each destination: a child of the data world, the
// page on show (a second page), and in place of the main window and the data-collection
// controller objects that take their IDs for the test.
class MessageRouter : public testing::Test
{
protected:
    void SetUp() override
    {
        m_world = new RecordingObject(kSourceFunctionType, m_brain->GetDataWorld(), "world", &m_log);
        m_brain->GetDataWorld()->GetChildPtrList().push_back(m_world);

        GDocument* document = m_brain->GetDocument();
        m_page = new RecordingPage(document, &m_log);
        document->GetChildPtrList().push_back(m_page);
        document->SetCurrentPageIndex(document->GetNumPages() - 1, false);

        m_mainWindow = std::make_unique<RecordingObject>(kMainWindowType, m_brain.get(), "main", &m_log);
        m_controller = std::make_unique<RecordingController>(&m_log);
    }

    void TearDown() override
    {
        m_log.watched = GMsg::kNoMessage;
        // The brain's own main window and controller get their IDs back.
        m_mainWindow.reset();
        m_controller.reset();
        if (GStdObject* mainWindow = m_brain->GetMainWindow())
            mainWindow->SetID(kMainWindowType);
        if (GStdObject* controller = m_brain->GetRIRBrain(false))
            controller->SetID(kMBLBrainType);
        GDocument* document = m_brain->GetDocument();
        document->SetCurrentPageIndex(0, false);
        GraphoniTest::RemoveChild(document, m_page);
        GraphoniTest::RemoveChild(m_brain->GetDataWorld(), m_world);
    }

    // The receivers of the message, in order, and the brain's answer.
    std::vector<std::string> Send(GMsg::EMessage message, long* result, void* data = nullptr)
    {
        m_log.receivers.clear();
        m_log.watched = message;
        *result = GMessenger::AppMessage(message, data);
        m_log.watched = GMsg::kNoMessage;
        return m_log.receivers;
    }

    BrainScope m_brain;
    SReceiverLog m_log;
    GStdObject* m_world = nullptr;
    GPage* m_page = nullptr;
    std::unique_ptr<RecordingObject> m_mainWindow;
    std::unique_ptr<RecordingController> m_controller;
};
}  // namespace

TEST_F(MessageRouter, EachMessageReachesItsReceiverAndItsAnswerComesBack)
{
    // Named blocks by their first and last messages; the page's answer never comes back.
    const struct
    {
        std::string receiver;
        long answer;
        long result;
        std::vector<GMsg::EMessage> messages;
    } cases[] = {
        {"page",
         7,
         0,
         {GMsg::kCut, GMsg::kFirstObjectEditCommand, GMsg::kLastObjectEditCommand, GMsg::kShowWaitingMessage,
          GMsg::kEditTextAnnotationOptions, GMsg::kPageReserved470, GMsg::kFirstPageReserved, GMsg::kLastPageReserved,
          GMsg::kKeyboardEvent}},
        {"world", 3, 3, {GMsg::kDataWorldReserved68, GMsg::kDataWorldReserved69}},
        {"main",
         4,
         4,
         {GMsg::kGetDataBrowserState, GMsg::kToggleReplayWindow, GMsg::kUpdateToolbar, GMsg::kMainWindowReserved594}},
        {"controller",
         6,
         6,
         {GMsg::kStartCollection, GMsg::kIsCollecting, GMsg::kLiveReadoutsOff, GMsg::kCalibrateSensor,
          GMsg::kZeroAllSensors}},
    };
    for (const auto& test : cases)
    {
        m_log.answers = {{test.receiver, test.answer}};
        for (GMsg::EMessage message : test.messages)
        {
            SCOPED_TRACE(static_cast<int>(message));
            long result = -99;
            EXPECT_EQ(Send(message, &result), std::vector<std::string>{test.receiver});
            EXPECT_EQ(result, test.result);
        }
    }

    // Messages that no route lists go to every object, a number without a name as well.
    m_log.answers.clear();
    for (GMsg::EMessage message : {Number(700), GMsg::kPreferencesChanged, GMsg::kDocumentCreated})
    {
        SCOPED_TRACE(static_cast<int>(message));
        long result = -99;
        EXPECT_EQ(Send(message, &result), (std::vector<std::string>{"world", "page", "main", "controller"}));
        EXPECT_EQ(result, 0);
    }
}

TEST_F(MessageRouter, AMessageWithoutAHandlerIsTracedOncePerNumber)
{
    // The brain hands no export on; the page finds no options dialog of text annotations, as none
    // is installed here.
    const struct
    {
        GMsg::EMessage message;
        const wchar_t* trace;
    } cases[] = {
        {GMsg::kExportMapWebPage, L"message 157 reached the application brain"},
        {GMsg::kEditTextAnnotationOptions, L"message 400 reached the page"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(static_cast<int>(test.message));
        TraceCapture traces;
        EXPECT_EQ(GMessenger::AppMessage(test.message, nullptr), 0);
        EXPECT_EQ(GMessenger::AppMessage(test.message, nullptr), 0);
        EXPECT_EQ(TraceCapture::CountContaining(test.trace), 1u);
    }
}

TEST_F(MessageRouter, EachDestinationGetsItsMessagesAndAnswersAsItsRouteSays)
{
    const struct
    {
        const char* what;
        GMsg::EMessage message;
        std::map<std::string, long> answers;
        std::vector<std::string> receivers;
        long result;
    } cases[] = {
        {"page on show: its answer is dropped", GMsg::kCut, {{"page", 7}}, {"page"}, 0},
        {"document: it asks its pages and answers", GMsg::kDeleteVideoForDataSet, {{"page", 7}}, {"page"}, 7},
        {"data world", GMsg::kDataWorldReserved68, {{"world", 3}}, {"world"}, 3},
        {"main window", GMsg::kGetDataBrowserState, {{"main", 4}}, {"main"}, 4},
        {"controller", GMsg::kIsCollecting, {{"controller", 6}}, {"controller"}, 6},
        {"replay: data world, main window, document; answer 0", GMsg::kStopReplay, {{"main", 4}}, {"world", "main", "page"}, 0},
        {"all objects, in order, none answering", Number(700), {}, {"world", "page", "main", "controller"}, 0},
        {"all objects: the first answer stops the walk, the controller still hears it", Number(700), {{"world", 5}},
         {"world", "controller"}, 5},
        {"all objects: the document's answer", GMsg::kRefreshToolbar, {{"page", 2}}, {"world", "page", "controller"}, 2},
        {"end local edit goes to all objects", GMsg::kEndLocalEdit, {}, {"world", "page", "main", "controller"}, 0},
        {"nothing", GMsg::kIgnoredByApplication, {{"main", 4}}, {}, 0},
        {"only the data-sharing interface", GMsg::kDataSharingOnly, {{"main", 4}}, {}, 0},
        {"live readouts changed", GMsg::kLiveReadoutsChanged, {{"main", 4}}, {}, 0},
        {"sensor displays: the main window, its answer dropped", GMsg::kUpdateSensorDisplays, {{"main", 4}}, {"main"}, 0},
        {"document, replay window, main window, source server, accessibility", GMsg::kCollectionStopped, {{"page", 7}},
         {"page", "main"}, 0},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        m_log.answers = test.answers;
        long result = -99;
        EXPECT_EQ(Send(test.message, &result), test.receivers);
        EXPECT_EQ(result, test.result);
    }
}

TEST_F(MessageRouter, WithoutAPageOnShowAPageMessageReachesNoPage)
{
    GDocument* document = m_brain->GetDocument();
    // Take every page out for the moment: the document then has none to show.
    std::list<GStdObject*> pages;
    pages.swap(document->GetChildPtrList());
    long result = -99;
    const std::vector<std::string> receivers = Send(GMsg::kCut, &result);
    pages.swap(document->GetChildPtrList());
    EXPECT_TRUE(receivers.empty());
    EXPECT_EQ(result, 0);
}

TEST_F(MessageRouter, TheDataSharingInterfaceIsAnObjectOfTheApplication)
{
    // Made by the first message the router passed on, at the latest.
    GMessenger::AppMessage(GMsg::kIgnoredByApplication, nullptr);
    GStdObject* sharing = GStdObject::GetStdObjectPtr(kDSInterfaceType);
    ASSERT_NE(sharing, nullptr);
    EXPECT_EQ(sharing, GDSInterface::SharedInterface());
    EXPECT_EQ(sharing->GetParent(), m_brain.get());
}

TEST_F(MessageRouter, NumbersThatNeedWhatIsMissingFailAnAssertion)
{
    // The stand-in leaves with the main window's ID: no object answers to it now, as before the
    // main window is made.
    m_mainWindow.reset();
    ASSERT_EQ(GStdObject::GetStdObjectPtr(kMainWindowType), nullptr);

    const struct
    {
        GMsg::EMessage message;
        long result;
    } cases[] = {{GMsg::kNotAcceptedByApplication, 0},
                 {GMsg::kGetDecimalPointChar, -1},
                 {GMsg::kGetDataBrowserState, 0},
                 {GMsg::kStopReplay, 0}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(static_cast<int>(test.message));
        GraphoniTest::AssertionCapture assertions;
        EXPECT_EQ(GMessenger::AppMessage(test.message, nullptr), test.result);
        EXPECT_EQ(assertions.Lines().size(), 1u);
    }
}

template <typename T>
void ExpectPointerQuery(GMsg::EMessage message, T* expected)
{
    SCOPED_TRACE(static_cast<int>(message));
    EXPECT_EQ(GMessenger::AppMessage(message, nullptr), -1);
    T* slot = nullptr;
    EXPECT_EQ(GMessenger::AppMessage(message, &slot), 0);
    EXPECT_EQ(slot, expected);
}

TEST_F(MessageRouter, PointerQueriesStoreWhereDataPointsOrAnswerMinusOne)
{
    ExpectPointerQuery<GDataWorld>(GMsg::kGetDataWorld, m_brain->GetDataWorld());
    ExpectPointerQuery<GDocument>(GMsg::kGetDocument, m_brain->GetDocument());
    ExpectPointerQuery<GSourceServer>(GMsg::kGetSourceServer, m_brain->GetSourceServer());
    ExpectPointerQuery<GMainWindow>(GMsg::kGetMainWindow, m_brain->GetMainWindow());
    ExpectPointerQuery<GTemporaryObjects>(GMsg::kGetTemporaryObjects, m_brain->GetTemporaryObjects());
    // A window that does not exist is stored as none.
    ExpectPointerQuery<GReplayWindow>(GMsg::kGetReplayWindow, nullptr);
    wchar_t point = L'?';
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kGetDecimalPointChar, &point), 0);
    EXPECT_NE(point, L'?');
}

TEST_F(MessageRouter, MessageBoxesShowTheirTexts)
{
    AlertCapture alerts;
    cppstring text = L"Look at this";
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kShowMessageBox, &text), 0);
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kShowMessageBox, nullptr), 0);
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kWarnNexbenchViewerMode, nullptr), 0);
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kWarnSpectrometerResponseTime, nullptr), 0);
    ASSERT_EQ(AlertCapture::Alerts().size(), 3u);
    EXPECT_EQ(AlertCapture::Alerts()[0].message, text);
    // An alert shows the first sentence as its message, the rest as its information.
    EXPECT_EQ(AlertCapture::Texts()[1], QLBResourceStrings::StringValueForKey(L"IDSX_NB2_IN_VIEWER_MODE_WARNING"));
    EXPECT_EQ(AlertCapture::Texts()[2],
              QLBResourceStrings::StringValueForKey(L"IDSX_SPECTROMETER_RESPONSE_TIME_WARNING"));
}

TEST_F(MessageRouter, DroppedStreamWarningIsShownOnceForAllThatWait)
{
    GMessenger::PostAsyncMessage(kApplicationBrainType, GMsg::kWarnCorruptIncommingData, __FILE__, __func__,
                                 __LINE__);
    GMessenger::PostAsyncMessage(kDocumentType, GMsg::kWarnCorruptIncommingData, __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(kDocumentType, GMsg::kSaveDocument, __FILE__, __func__, __LINE__);
    AlertCapture alerts;
    // The controller is not collecting: it is not told to stop.
    m_log.receivers.clear();
    m_log.watched = GMsg::kStopCollection;
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kWarnCorruptIncommingData, nullptr), 0);
    m_log.watched = GMsg::kNoMessage;
    EXPECT_TRUE(m_log.receivers.empty());
    ASSERT_EQ(AlertCapture::Alerts().size(), 1u);
    EXPECT_EQ(AlertCapture::Texts()[0],
              QLBResourceStrings::StringValueForKey(L"IDSX_STREAM_BLUETOOTH_DROPPED_BLOB_ERROR"));
    EXPECT_FALSE(GMessenger::IsMessageInPostedQueue(GMsg::kWarnCorruptIncommingData));
    EXPECT_TRUE(GMessenger::IsMessageInPostedQueue(GMsg::kSaveDocument));
    GMessenger::ClearPendingMessagesByMatchingID(GMsg::kSaveDocument);
}

TEST_F(MessageRouter, OtherApplicationsGraphsArePlacedOnlyForItsVersion4Documents)
{
    GDocument* document = m_brain->GetDocument();
    GStdObject* graph = GraphoniTest::AddChild(m_page, kPageGraphCartesianType);
    const EAppType kept = document->GetFileAppType();

    EXPECT_EQ(GMessenger::AppMessage(GMsg::kPlaceVM4Objects, nullptr), 0);
    EXPECT_FALSE(GMessenger::IsMessageInPostedQueue(GMsg::kPlaceVM4Objects));

    document->SetFileAppType(kAppTypeVistamere4);
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kPlaceVM4Objects, nullptr), 0);
    std::vector<StdIDT> targets;
    for (const SMessage& waiting : GMessenger::GetPendingMessages())
        if (waiting.message == GMsg::kPlaceVM4Objects)
            targets.push_back(waiting.targetID);
    EXPECT_EQ(targets, std::vector<StdIDT>{graph->GetID()});

    GMessenger::ClearPendingMessagesByMatchingID(GMsg::kPlaceVM4Objects);
    document->SetFileAppType(kept);
    GraphoniTest::RemoveChild(m_page, graph);
}

TEST_F(MessageRouter, ShowHelpersRecordsAnUndoStepThenTellsEveryone)
{
    const auto undos = m_brain->GetNumPossibleUndos();
    long result = -99;
    EXPECT_EQ(Send(GMsg::kShowHelpers, &result), (std::vector<std::string>{"world", "page", "main", "controller"}));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_brain->GetNumPossibleUndos(), undos + 1);
    EXPECT_NE(m_brain->GetTopUndoString().find(QLBResourceStrings::StringValueForKey(L"IDSX_ONSHOWHELPERS")),
              cppstring::npos);
}

TEST_F(MessageRouter, TaggedAndUntaggedWalksReachTheMainWindowAndTheController)
{
    m_log.watched = Number(700);
    EXPECT_EQ(m_brain->MessageToTaggedChildren(Number(700), nullptr), 0);
    // Nothing is tagged: nobody hears it.
    EXPECT_TRUE(m_log.receivers.empty());
    EXPECT_EQ(m_brain->MessageToUnTaggedChildren(Number(700), nullptr), 0);
    m_log.watched = GMsg::kNoMessage;
    for (const char* receiver : {"world", "page", "main", "controller"})
        EXPECT_NE(std::find(m_log.receivers.begin(), m_log.receivers.end(), receiver), m_log.receivers.end())
            << receiver;
}

namespace
{
// A utility window whose platform half is a visible flag and a frame.
class FrameWindow : public GUtilityWindow
{
public:
    FrameWindow() : GUtilityWindow(kMBLInterfaceWindowType, GetAppBrain()) {}
    bool OSIsWindowVisible() override { return visible; }
    void OSShow() override { visible = true; }
    void OSHide() override { visible = false; }
    GDeviceRect OSGetWindowPosition() override { return frame; }
    void OSSetWindowPosition(const GDeviceRect& position) override { frame = position; }

    bool visible = false;
    GDeviceRect frame{10, 20, 310, 220};
};
}  // namespace

TEST(MessageRouterUtilityWindows, AreShownMovedAndAskedByTheirIDs)
{
    BrainScope brain;
    FrameWindow window;
    const StdIDT id = window.GetID();

    EXPECT_FALSE(brain->IsUtilityWindowVisible(id));
    brain->SetUtilityWindowVisible(id, true);
    EXPECT_TRUE(window.visible);
    EXPECT_TRUE(brain->IsUtilityWindowVisible(id));
    brain->SetUtilityWindowVisible(id, false);
    EXPECT_FALSE(window.visible);

    EXPECT_EQ(brain->GetUtilityWindowPosition(id).Width(), 300);
    brain->SetUtilityWindowPosition(id, GDeviceRect(50, 60, 450, 360));
    EXPECT_EQ(window.frame.left_, 50);
    EXPECT_EQ(window.frame.Width(), 400);
    // No width: the window stays where it is.
    brain->SetUtilityWindowPosition(id, GDeviceRect(70, 80, 70, 400));
    EXPECT_EQ(window.frame.left_, 50);
    EXPECT_EQ(window.frame.Width(), 400);

    // The data world is no utility window.
    const StdIDT world = brain->GetDataWorld()->GetID();
    EXPECT_FALSE(brain->IsUtilityWindowVisible(world));
    EXPECT_TRUE(brain->GetUtilityWindowPosition(world).IsEmpty());
    EXPECT_EQ(brain->GetUtilityWindowPosition(world).left_, 0);
    brain->SetUtilityWindowPosition(world, GDeviceRect(1, 2, 3, 4));
}

TEST(MessageRouterWithoutBrain, ApplicationMessagesAnswerMinusOne)
{
    ASSERT_EQ(GetAppBrain(), nullptr) << "a brain outlived the test that made it";
    cppstring text = L"nobody shows this";
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kShowMessageBox, &text), -1);
    EXPECT_EQ(GMessenger::AppMessage(Number(700), nullptr), -1);
}
}  // namespace InMessageRouterTest
