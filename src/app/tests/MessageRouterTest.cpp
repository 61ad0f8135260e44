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
using EAppRoute = GApplicationBrain::EAppRoute;
using GraphoniTest::AlertCapture;
using GraphoniTest::BrainScope;
using GraphoniTest::TraceCapture;

GMsg::EMessage Number(int number) { return static_cast<GMsg::EMessage>(number); }

// ---- The routing table, written out as the numbers each destination takes ----

struct SRun
{
    int first;
    int last;
};

struct SDestination
{
    EAppRoute route;
    std::vector<SRun> runs;
};

const std::vector<SDestination>& RoutingTable()
{
    static const std::vector<SDestination> table = {
        {EAppRoute::kSelf, {{1, 2},     {6, 9},     {57, 57},   {59, 61},   {125, 126}, {133, 133}, {139, 139},
                            {142, 142}, {153, 158}, {160, 165}, {182, 182}, {195, 196}, {249, 250}, {269, 269},
                            {322, 322}, {351, 351}, {386, 388}, {506, 506}, {513, 514}, {557, 558}, {581, 581},
                            {583, 583}, {628, 628}, {636, 637}, {641, 641}, {643, 643}, {645, 645}, {648, 649}}},
        {EAppRoute::kDocument, {{10, 12},   {127, 127}, {130, 131}, {136, 137}, {140, 140}, {166, 166}, {168, 169},
                                {247, 247}, {390, 390}, {429, 429}, {432, 436}, {568, 568}, {626, 626}, {629, 629}}},
        {EAppRoute::kPageOnShow, {{13, 15},   {20, 24},   {26, 33},   {107, 107}, {123, 123}, {207, 207}, {210, 211},
                                  {218, 234}, {242, 246}, {254, 255}, {293, 293}, {393, 414}, {430, 431}, {437, 457},
                                  {469, 470}, {473, 474}, {490, 493}, {591, 591}, {603, 609}, {612, 612}}},
        {EAppRoute::kDataWorld, {{62, 66}, {68, 70}, {72, 72}, {109, 109}, {201, 201}}},
        {EAppRoute::kMainWindow, {{117, 118}, {120, 121}, {178, 180}, {190, 192}, {594, 594}}},
        {EAppRoute::kReplay, {{181, 181}, {183, 184}, {186, 188}}},
        {EAppRoute::kController, {{276, 278}, {281, 282}, {284, 286}, {290, 290}, {292, 292}, {297, 297}, {313, 314},
                                  {329, 330}, {339, 340}, {345, 346}, {378, 380}}},
    };
    return table;
}

const char* RouteName(EAppRoute route)
{
    switch (route)
    {
    case EAppRoute::kSelf: return "self";
    case EAppRoute::kDocument: return "document";
    case EAppRoute::kPageOnShow: return "page on show";
    case EAppRoute::kDataWorld: return "data world";
    case EAppRoute::kMainWindow: return "main window";
    case EAppRoute::kReplay: return "replay";
    case EAppRoute::kController: return "controller";
    case EAppRoute::kAllObjects: return "all objects";
    }
    return "?";
}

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
    std::vector<std::string> Send(int number, long* result, void* data = nullptr)
    {
        m_log.receivers.clear();
        m_log.watched = Number(number);
        *result = GMessenger::AppMessage(Number(number), data);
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

TEST(MessageRouterTable, EveryNumberHasTheRouteOfItsTable)
{
    std::map<int, EAppRoute> expected;
    for (const SDestination& destination : RoutingTable())
        for (const SRun& run : destination.runs)
            for (int number = run.first; number <= run.last; ++number)
            {
                EXPECT_EQ(expected.count(number), 0u) << "number " << number << " is in two tables";
                expected[number] = destination.route;
            }
    for (int number = 0; number <= 1000; ++number)
    {
        const auto found = expected.find(number);
        const EAppRoute route = found == expected.end() ? EAppRoute::kAllObjects : found->second;
        EXPECT_EQ(RouteName(GApplicationBrain::GetMessageRoute(Number(number))), std::string(RouteName(route)))
            << "message " << number;
    }
    // Numbers that other parts send to everyone.
    for (int number : {128, 129, 143, 148, 193, 202, 598})
        EXPECT_EQ(GApplicationBrain::GetMessageRoute(Number(number)), EAppRoute::kAllObjects) << number;
}

TEST_F(MessageRouter, EachDestinationGetsItsNumbersAndAnswersAsItsTableSays)
{
    const struct
    {
        const char* what;
        int number;
        std::map<std::string, long> answers;
        std::vector<std::string> receivers;
        long result;
    } cases[] = {
        {"page on show: its answer is dropped", 13, {{"page", 7}}, {"page"}, 0},
        {"document: it asks its pages and answers", 629, {{"page", 7}}, {"page"}, 7},
        {"data world", 68, {{"world", 3}}, {"world"}, 3},
        {"main window", 117, {{"main", 4}}, {"main"}, 4},
        {"controller", 282, {{"controller", 6}}, {"controller"}, 6},
        {"replay: data world, main window, document; answer 0", 183, {{"main", 4}}, {"world", "main", "page"}, 0},
        {"all objects, in order, none answering", 700, {}, {"world", "page", "main", "controller"}, 0},
        {"all objects: the first answer stops the walk, the controller still hears it", 700, {{"world", 5}},
         {"world", "controller"}, 5},
        {"all objects: the document's answer", 193, {{"page", 2}}, {"world", "page", "controller"}, 2},
        {"end local edit goes to all objects", 598, {}, {"world", "page", "main", "controller"}, 0},
        {"nothing", 8, {{"main", 4}}, {}, 0},
        {"only the data-sharing interface", 269, {{"main", 4}}, {}, 0},
        {"live readouts changed", 628, {{"main", 4}}, {}, 0},
        {"sensor displays: the main window, its answer dropped", 351, {{"main", 4}}, {"main"}, 0},
        {"document, replay window, main window, source server, accessibility", 322, {{"page", 7}},
         {"page", "main"}, 0},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        m_log.answers = test.answers;
        long result = -99;
        EXPECT_EQ(Send(test.number, &result), test.receivers);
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
    const std::vector<std::string> receivers = Send(13, &result);
    pages.swap(document->GetChildPtrList());
    EXPECT_TRUE(receivers.empty());
    EXPECT_EQ(result, 0);
}

TEST_F(MessageRouter, TheDataSharingInterfaceIsAnObjectOfTheApplication)
{
    // Made by the first message the router passed on, at the latest.
    GMessenger::AppMessage(GMsg::EMessage(8), nullptr);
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
        int number;
        long result;
    } cases[] = {{2, 0}, {59, -1}, {117, 0}, {183, 0}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.number);
        GraphoniTest::AssertionCapture assertions;
        EXPECT_EQ(GMessenger::AppMessage(Number(test.number), nullptr), test.result);
        EXPECT_EQ(assertions.Lines().size(), 1u);
    }
}

template <typename T>
void ExpectPointerQuery(int number, T* expected)
{
    SCOPED_TRACE(number);
    EXPECT_EQ(GMessenger::AppMessage(Number(number), nullptr), -1);
    T* slot = nullptr;
    EXPECT_EQ(GMessenger::AppMessage(Number(number), &slot), 0);
    EXPECT_EQ(slot, expected);
}

TEST_F(MessageRouter, PointerQueriesStoreWhereDataPointsOrAnswerMinusOne)
{
    ExpectPointerQuery<GDataWorld>(61, m_brain->GetDataWorld());
    ExpectPointerQuery<GDocument>(125, m_brain->GetDocument());
    ExpectPointerQuery<GSourceServer>(506, m_brain->GetSourceServer());
    ExpectPointerQuery<GMainWindow>(557, m_brain->GetMainWindow());
    ExpectPointerQuery<GTemporaryObjects>(558, m_brain->GetTemporaryObjects());
    // A window that does not exist is stored as none.
    ExpectPointerQuery<GReplayWindow>(196, nullptr);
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
    if (GetAppBrain())
        GTEST_SKIP() << "the test environment keeps an application brain for the whole run";
    cppstring text = L"nobody shows this";
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kShowMessageBox, &text), -1);
    EXPECT_EQ(GMessenger::AppMessage(Number(700), nullptr), -1);
}
}  // namespace InMessageRouterTest
