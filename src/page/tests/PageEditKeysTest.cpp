// Edit commands between a page and its focused object, the keys a page takes, the messages that
// every page object hears, page changes and the replay window, and Autoscale From Zero.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DataHooks.h"
#include "PageHooks.h"
#include "UIObjectScene.h"
#include "data/GDataCollectionQueries.h"
#include "objects/GMsg.h"
#include "page/GAccessibility.h"
#include "page/SPageHooks.h"
#include "text/GDeviceRect.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageEditKeysTest
{
namespace
{
using UIObjectTest::CountingObject;
using UIObjectTest::Scene;

// What every listener heard, by ID: readable after the listener was deleted.
std::vector<std::pair<StdIDT, GMsg::EMessage>> gHeard;
bool HeardByID(StdIDT id, GMsg::EMessage message)
{
    return std::count(gHeard.begin(), gHeard.end(), std::make_pair(id, message)) > 0;
}

// A page object that records what it hears and answers one message as told.
class Listener : public CountingObject
{
public:
    using CountingObject::CountingObject;
    long Message(GMsg::EMessage message, void* data) override
    {
        heard.push_back(message);
        gHeard.emplace_back(GetID(), message);
        if (message == answered)
            return answer;
        return CountingObject::Message(message, data);
    }
    bool IsXLog() const override { return xLog; }
    bool IsRightYLog() const override { return rightYLog; }
    StdIDT GetDataSetID() const override { return dataSetID; }
    bool Heard(GMsg::EMessage message) const { return std::count(heard.begin(), heard.end(), message) > 0; }

    std::vector<GMsg::EMessage> heard;
    GMsg::EMessage answered = GMsg::kNoMessage;
    long answer = 0;
    bool xLog = false;
    bool rightYLog = false;
    StdIDT dataSetID = 0;
};

// The application and the data-collection controller as the page reaches them by messages.
class Recorder : public GStdObject
{
public:
    using GStdObject::GStdObject;
    long Message(GMsg::EMessage message, void* data) override
    {
        heard.push_back(message);
        if ((message == GMsg::kIsCollecting && collecting) || (message == GMsg::kCanAddEventTag && canTag))
            *static_cast<bool*>(data) = true;
        return message == GMsg::kKeyboardTrigger ? triggerAnswer : 0;
    }
    bool Heard(GMsg::EMessage message) const { return std::count(heard.begin(), heard.end(), message) > 0; }

    std::vector<GMsg::EMessage> heard;
    bool collecting = false;
    bool canTag = false;
    long triggerAnswer = 0;
};

std::vector<std::pair<cppstring, bool>> gUndoSteps;
bool gWaitingForTrigger = false;
std::vector<std::uint32_t> gEventMarkers;

class PageEditKeys : public Scene
{
protected:
    PageEditKeys()
    {
        gUndoSteps.clear();
        gEventMarkers.clear();
        gWaitingForTrigger = false;
        SDataApplicationServices services = GHook<SDataApplicationServices>::Get();
        services.recordComboUndo = [](const cppstring& label, bool cells, bool) { gUndoSteps.emplace_back(label, cells); };
        m_undo.emplace(services);
        SDataCollectionQueries queries = GHook<SDataCollectionQueries>::Get();
        queries.isWaitingForTrigger = []() { return gWaitingForTrigger; };
        queries.addEventMarkerToCurrentTime = [](std::uint32_t stamp) { gEventMarkers.push_back(stamp); };
        m_collection.emplace(queries);
    }
    Listener& AddListener(EStdObjectType type = kPageRectangleType)
    {
        auto* object = new Listener(&page, type);
        page.GetChildPtrList().push_back(object);
        return *object;
    }
    bool OnPage(const GUIObject& object) const
    {
        const StdObjectPtrList& children = page.GetChildPtrList();
        return std::find(children.begin(), children.end(), &object) != children.end();
    }
    long Key(std::int32_t code, std::uint32_t stamp = 0) { return page.HandleKeyboardEvent(GMsg::kKeyboardEvent, &code, stamp); }

    Recorder app{kApplicationBrainType, nullptr};
    GraphoniTest::ApplicationObjectScope m_app{&app};
    Recorder controller{kMBLBrainType, nullptr};
    std::optional<GraphoniTest::DataApplicationServicesScope> m_undo;
    std::optional<GraphoniTest::DataCollectionQueriesScope> m_collection;
};

TEST_F(PageEditKeys, ThePageIsTheTargetOnlyWhileOnShowWithNothingSelected)
{
    Listener& object = AddListener();
    EXPECT_TRUE(page.IsPageTarget());
    object.SetSelected(true);
    EXPECT_FALSE(page.IsPageTarget()) << "the selected object is the target";
    object.SetSelected(false);
    ShowPage(nullptr);
    EXPECT_FALSE(page.IsPageTarget()) << "another page (none) is on show";
}

TEST_F(PageEditKeys, EditCommandsGoToTheFocusedObjectFirst)
{
    struct Case
    {
        const char* what;
        GMsg::EMessage message;
        bool selected;       // the object is the focused target
        long objectAnswer;   // what it answers to the command
        long result;
        bool objectAsked;
        bool objectStays;    // the object is still on the page afterwards
    };
    const std::vector<Case> cases = {
        {"delete, object takes it", GMsg::kDelete, true, 1, 1, true, true},
        {"delete, object leaves it to the page", GMsg::kDelete, true, 0, 0, true, false},
        {"delete, page is the target", GMsg::kDelete, false, 1, 0, false, true},
        {"clear, page does nothing itself", GMsg::kClear, true, 0, 0, true, true},
        {"clear, page is the target", GMsg::kClear, false, 0, 0, false, true},
        {"an object-only edit command", static_cast<GMsg::EMessage>(30), true, 4, 4, true, true},
        {"delete the selection, never asked", GMsg::kDeleteSelection, true, 1, 0, false, false},
    };
    for (const Case& c : cases)
    {
        Listener& object = AddListener();
        Listener& bystander = AddListener();
        object.SetSelected(c.selected);
        object.answered = c.message;
        object.answer = c.objectAnswer;
        const StdIDT objectID = object.GetID();
        const bool stays = c.objectStays;
        EXPECT_EQ(page.Message(c.message, nullptr), c.result) << c.what;
        EXPECT_EQ(HeardByID(objectID, c.message), c.objectAsked) << c.what;
        EXPECT_FALSE(bystander.Heard(c.message)) << c.what;
        EXPECT_EQ(page.GetChildPtrByID(objectID) != nullptr, stays) << c.what;
        EXPECT_TRUE(OnPage(bystander)) << c.what;
        page.DeleteGUIObjects(page.GetObjectIDsOfType(kPageRectangleType));
    }
}

TEST_F(PageEditKeys, DeletingOneObjectByItsIDTakesOnlyThatObject)
{
    Listener& first = AddListener();
    Listener& second = AddListener();
    StdIDT id = second.GetID();
    page.Message(GMsg::kDeletePageObject, &id);
    EXPECT_TRUE(OnPage(first));
    EXPECT_EQ(page.GetNumObjects(), 1u);
    StdIDT elsewhere = 999999;
    page.Message(GMsg::kDeletePageObject, &elsewhere);
    EXPECT_EQ(page.GetNumObjects(), 1u) << "an ID not under the page deletes nothing";
}

TEST_F(PageEditKeys, MessagesForEveryObjectStopAtTheFirstAnswer)
{
    struct Case
    {
        GMsg::EMessage message;
        long result;
    };
    const std::vector<Case> cases = {
        {GMsg::kGraphSelectionChanged, 6}, {GMsg::kExamineMoved, 6}, {GMsg::kExamineChanged, 6},
        {GMsg::kEventMarkerAdded, 0},      {GMsg::kAddEventTag, 0},
    };
    Listener& first = AddListener();
    Listener& second = AddListener();
    Listener& third = AddListener();
    for (const Case& c : cases)
    {
        first.heard.clear();
        third.heard.clear();
        second.answered = c.message;
        second.answer = 6;
        EXPECT_EQ(page.Message(c.message, nullptr), c.result) << c.message;
        EXPECT_TRUE(first.Heard(c.message)) << c.message;
        EXPECT_FALSE(third.Heard(c.message)) << c.message;
    }
}

TEST_F(PageEditKeys, StrikeThroughRestoreAndEventTagsRecordAStepWithTheCells)
{
    struct Case
    {
        GMsg::EMessage message;
        const wchar_t* label;
        bool unselectedHears;
    };
    const std::vector<Case> cases = {
        {GMsg::kStrikeThrough, L"IDSX_EDITSTRIKETHROUGH", false},
        {GMsg::kRestoreStruckThrough, L"IDSX_EDITRESTORE", false},
        {GMsg::kAddEventTag, L"IDSX_EXPADDEVENTTAG", true},
    };
    Listener& selected = AddListener();
    Listener& unselected = AddListener();
    selected.SetSelected(true);
    for (const Case& c : cases)
    {
        gUndoSteps.clear();
        EXPECT_EQ(page.Message(c.message, nullptr), 0);
        ASSERT_EQ(gUndoSteps.size(), 1u) << c.message;
        EXPECT_EQ(gUndoSteps.front().first, QLBResourceStrings::StringValueForKey(c.label));
        EXPECT_TRUE(gUndoSteps.front().second) << "with the cells";
        EXPECT_TRUE(selected.Heard(c.message));
        EXPECT_EQ(unselected.Heard(c.message), c.unselectedHears) << c.message;
    }
}

TEST_F(PageEditKeys, KeysGoToTheCollectionFirstThenTheFocusedObject)
{
    constexpr std::int32_t kSpace = 13, kReturn = 7, kLowerD = 17, kUpperD = 18, kLeft = 1;
    struct Case
    {
        const char* what;
        std::int32_t key;
        bool waiting;
        long triggerAnswer;
        bool collecting;
        bool canTag;
        long objectAnswer;
        long result;
        bool objectAsked;
        bool collectSent;
        std::size_t markers;
        bool tagged;
    };
    const std::vector<Case> cases = {
        {"space, the object takes it", kSpace, false, 0, false, false, 1, 1, true, false, 0, false},
        {"space, nobody takes it: collect", kSpace, false, 0, false, false, 0, 1, true, true, 0, false},
        {"space gives the trigger", kSpace, true, 1, false, false, 0, 1, false, false, 0, false},
        {"return while waiting, trigger refused", kReturn, true, 0, false, false, 3, 3, true, false, 0, false},
        {"d during collection marks the time", kLowerD, false, 0, true, false, 1, 1, false, false, 1, false},
        {"D adds an event tag", kUpperD, false, 0, false, true, 1, 1, false, false, 0, true},
        {"d with nothing to do", kLowerD, false, 0, false, false, 2, 2, true, false, 0, false},
        {"an arrow key", kLeft, true, 1, true, true, 5, 5, true, false, 0, false},
    };
    for (const Case& c : cases)
    {
        Listener& object = AddListener();
        object.SetSelected(true);
        object.answered = GMsg::kKeyboardEvent;
        object.answer = c.objectAnswer;
        gWaitingForTrigger = c.waiting;
        app.triggerAnswer = c.triggerAnswer;
        app.heard.clear();
        controller.collecting = c.collecting;
        controller.canTag = c.canTag;
        gEventMarkers.clear();

        EXPECT_EQ(Key(c.key, 4242), c.result) << c.what;
        EXPECT_EQ(object.Heard(GMsg::kKeyboardEvent), c.objectAsked) << c.what;
        EXPECT_EQ(app.Heard(GMsg::kCollect), c.collectSent) << c.what;
        EXPECT_EQ(app.Heard(GMsg::kKeyboardTrigger), c.waiting && c.key != kLeft && c.key != kLowerD) << c.what;
        ASSERT_EQ(gEventMarkers.size(), c.markers) << c.what;
        if (c.markers != 0)
        {
            EXPECT_EQ(gEventMarkers.front(), 4242u) << "the key's own time stamp";
        }
        EXPECT_EQ(object.Heard(GMsg::kAddEventTag), c.tagged) << c.what;
        page.DeleteGUIObjects({object.GetID()});
    }
}

TEST_F(PageEditKeys, AKeyWithThePageAsTargetGoesToTheGraphsAndTheSpaceBarFallsBackToCollect)
{
    Listener& graph = AddListener(kPageGraphCartesianType);
    graph.answered = GMsg::kKeyboardEvent;
    graph.answer = 1;
    EXPECT_EQ(Key(1), 1) << "the frontmost graph takes an arrow key";
    EXPECT_TRUE(graph.Heard(GMsg::kKeyboardEvent));
    graph.answer = 0;
    EXPECT_EQ(Key(13), 1);
    EXPECT_TRUE(app.Heard(GMsg::kCollect));
}

TEST_F(PageEditKeys, EscapeSilencesTheAccessibilitySounds)
{
    GAccessibility accessibility(nullptr);
    accessibility.StartContinuousToneLiveCalibration(1);
    ASSERT_TRUE(accessibility.IsPlayingContinuousTone());
    Key(6);
    EXPECT_FALSE(accessibility.IsPlayingContinuousTone());
}

GDeviceRect gWindow(40, 50, 240, 150);
bool WindowAt(GDeviceRect* position)
{
    *position = gWindow;
    return true;
}

TEST_F(PageEditKeys, ThePageComingOnShowMovesAndShowsOrHidesTheReplayWindow)
{
    std::vector<std::string> steps;
    SReplayWindowControl control;
    control.setPosition = [&](const GDeviceRect& r) { steps.push_back("move " + std::to_string(r.left_)); };
    control.setShown = [&](bool show) { steps.push_back(show ? "show" : "hide"); };
    control.playDataSet = [&](StdIDT id) { steps.push_back("play " + std::to_string(id)); };
    GraphoniTest::ReplayWindowControlScope replay(control);
    GraphoniTest::ReplayWindowPositionQueryScope query(&WindowAt);
    AddListener(kPageMovieType);
    AddListener(kPageMovieType).dataSetID = 31;
    AddListener(kPageMovieType).dataSetID = 32;
    Listener& other = AddListener();
    other.answered = GMsg::kCurrentPageChanged;
    other.answer = 9;

    GPage elsewhere{&application};
    EXPECT_EQ(page.Message(GMsg::kCurrentPageChanged, &elsewhere), 9) << "the objects' answer";
    EXPECT_TRUE(steps.empty()) << "another page came on show";

    EXPECT_EQ(page.Message(GMsg::kCurrentPageChanged, &page), 9);
    EXPECT_EQ(steps, (std::vector<std::string>{"play 31", "hide", "move 40"}));
    EXPECT_EQ(page.GetReplayPosition(), gWindow) << "never stored: the window's place";

    steps.clear();
    page.SetReplayPosition(GDeviceRect(10, 20, 110, 70));
    page.SetReplayShowing(true);  // remembers where the window stands now
    page.SetReplayPosition(GDeviceRect(10, 20, 110, 70));
    page.Message(GMsg::kCurrentPageChanged, &page);
    EXPECT_EQ(steps, (std::vector<std::string>{"play 31", "move 10", "show"}));
}

TEST_F(PageEditKeys, OnlyThePageOnShowRecordsTheReplayWindowsPlace)
{
    GraphoniTest::ReplayWindowPositionQueryScope query(&WindowAt);
    GPage hidden{&application};
    hidden.Message(GMsg::kRecordReplayPosition, nullptr);
    EXPECT_EQ(hidden.GetReplayPosition(), GDeviceRect());
    page.Message(GMsg::kRecordReplayPosition, nullptr);
    EXPECT_EQ(page.GetReplayPosition(), gWindow);
}

TEST_F(PageEditKeys, APlaceNeverStoredIsWrittenAsTheReplayWindowsPlace)
{
    GraphoniTest::ReplayWindowPositionQueryScope query(&WindowAt);
    std::wostringstream stream;
    page.WriteToXMBLStream(&stream);
    EXPECT_NE(stream.str().find(L"40 50 240 150"), std::wstring::npos) << GTextUtils::ConvertUTF16WideStringToUTF8String(stream.str());
    EXPECT_EQ(page.GetReplayPosition(), GDeviceRect()) << "the page keeps its own";
}

TEST_F(PageEditKeys, PageOptionsAndGraphMatchReachTheirInstalledRunners)
{
    int options = 0;
    int matches = 0;
    GraphoniTest::PageOptionsEditorScope editor([&](GPage&) { ++options; });
    GraphoniTest::GraphMatchRunnerScope runner([&]() { ++matches; });
    EXPECT_EQ(page.Message(GMsg::kPageOptions, nullptr), 0);
    EXPECT_EQ(page.Message(GMsg::kStartGraphMatchSetUp, nullptr), 0);
    EXPECT_EQ(options, 1);
    EXPECT_EQ(matches, 1);
}

TEST_F(PageEditKeys, AutoscaleFromZeroIsOffForAGraphWithALogarithmicAxis)
{
    struct Graph
    {
        bool selected;
        bool xLog;
        bool rightYLog;
    };
    struct Case
    {
        const char* what;
        std::vector<Graph> graphs;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"no graph at all", {}, true},
        {"one selected graph, linear", {{true, false, false}}, true},
        {"one selected graph, log right y", {{true, false, true}}, false},
        {"log graph not selected, another selected", {{true, false, false}, {false, true, false}}, true},
        {"none selected: every graph counts", {{false, false, false}, {false, true, false}}, false},
    };
    for (const Case& c : cases)
    {
        GPage subject{&application};
        for (const Graph& g : c.graphs)
        {
            auto* graph = new Listener(&subject, kPageGraphCartesianType);
            subject.GetChildPtrList().push_back(graph);
            graph->SetSelected(g.selected);
            graph->xLog = g.xLog;
            graph->rightYLog = g.rightYLog;
        }
        EXPECT_EQ(subject.IsEnabledForMessage(GMsg::kAutoscaleFromZeroCommand), c.enabled) << c.what;
    }
}
}  // namespace

namespace
{
struct SOpened
{
    StdIDVector ids;
    bool linear;
    bool automatic;
};
std::vector<SOpened> gOpened;

TEST_F(PageEditKeys, HelperOptionsOpenOnTheSelectedHelpersOfTheirKind)
{
    gOpened.clear();
    SOptionsDialogOpeners openers;
    openers.byKind[kPageHelperDataCurveFitType] = [](GPage&, const StdIDVector& ids, bool linear, bool automatic) {
        gOpened.push_back({ids, linear, automatic});
    };
    Listener& fit = AddListener(kPageHelperDataCurveFitType);
    AddListener(kPageHelperDataCurveFitType);
    fit.SetSelected(true);
    {
        GraphoniTest::OptionsDialogOpenersScope dialogs(openers);
        page.Message(GMsg::kEditHelperLinearFitOptions, nullptr);
        page.Message(GMsg::kEditHelperCurveFitOptions, nullptr);
        page.Message(GMsg::kEditHelperLegendOptions, nullptr);  // no legend selected, no opener
    }
    ASSERT_EQ(gOpened.size(), 2u);
    EXPECT_EQ(gOpened[0].ids, StdIDVector{fit.GetID()});
    EXPECT_TRUE(gOpened[0].linear);
    EXPECT_FALSE(gOpened[1].linear);
    EXPECT_FALSE(gOpened[1].automatic) << "the selected fit is not automatic";
}
}  // namespace
}  // namespace InPageEditKeysTest
