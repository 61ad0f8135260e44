// What a page does with the messages it receives, and which page commands it enables.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UIObjectScene.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageMessagesTest
{
namespace
{
using UIObjectTest::CountingObject;
using UIObjectTest::Scene;

constexpr auto kUnknownMessage = static_cast<GMsg::EMessage>(1000);

// A page object that records the messages it hears and answers them as told.
class Listener : public CountingObject
{
public:
    using CountingObject::CountingObject;
    long Message(GMsg::EMessage message, void* data) override
    {
        heard.push_back(message);
        if (message == answered)
            return answer;
        return CountingObject::Message(message, data);
    }
    bool IsEnabledForMessage(GMsg::EMessage message) override { return message == enabledFor; }

    std::vector<GMsg::EMessage> heard;
    GMsg::EMessage answered = GMsg::kNoMessage;
    long answer = 0;
    GMsg::EMessage enabledFor = GMsg::kNoMessage;
};

class PageMessages : public Scene
{
protected:
    Listener& AddListener(EStdObjectType type = kPageRectangleType)
    {
        auto* object = new Listener(&page, type);
        page.GetChildPtrList().push_back(object);
        return *object;
    }
    bool Heard(const Listener& object, GMsg::EMessage message)
    {
        return std::find(object.heard.begin(), object.heard.end(), message) != object.heard.end();
    }
};

TEST_F(PageMessages, ThePageActsOnItsOwnMessages)
{
    struct Case
    {
        const char* what;
        GMsg::EMessage message;
        std::function<void(GPage&)> before;
        std::function<bool(GPage&)> after;
    };
    const std::vector<Case> cases = {
        {"predictions on", GMsg::kDrawPredictionOn, [](GPage&) {}, [](GPage& p) { return p.IsDrawPrediction(); }},
        {"predictions off", GMsg::kDrawPredictionOff, [](GPage& p) { p.SetDrawPrediction(true); },
         [](GPage& p) { return !p.IsDrawPrediction(); }},
        {"arrange", GMsg::kAutoArrange, [](GPage&) {}, [](GPage& p) { return p.IsAutoArrangeNextDraw(); }},
        {"hide", GMsg::kHideWindow, [](GPage& p) { p.Show(); }, [](GPage& p) { return !p.IsVisible(); }},
        {"show", GMsg::kShowWindow, [](GPage& p) { p.Hide(); }, [](GPage& p) { return p.IsVisible(); }},
        {"deselect all", GMsg::kPageDeselectAll, [](GPage& p) { p.SelectAll(true); },
         [](GPage& p) { return p.GetNumSelectedObjects() == 0; }},
        {"tooltip shown", GMsg::kPageTooltipTimer, [](GPage&) {},
         [](GPage& p) { return p.GetTooltipInfo().timer.GetTimerStatus() == GQLBTimer::kTimerStopped; }},
    };
    AddListener();
    AddListener();
    for (const Case& c : cases)
    {
        c.before(page);
        EXPECT_EQ(page.Message(c.message, nullptr), 0) << c.what;
        EXPECT_TRUE(c.after(page)) << c.what;
    }
}

TEST_F(PageMessages, ThePredictionQuestionIsAnsweredThroughTheData)
{
    bool drawn = false;
    page.SetDrawPrediction(true);
    page.Message(GMsg::kIsDrawPrediction, &drawn);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(page.Message(GMsg::kIsDrawPrediction, nullptr), 0) << "no place for the answer: nothing happens";
}

TEST_F(PageMessages, RedrawingReachesEveryObjectAndMarksItChanged)
{
    Listener& first = AddListener();
    Listener& second = AddListener();
    first.answered = GMsg::kRefresh;
    first.answer = 1;
    page.Message(GMsg::kRefresh, nullptr);
    EXPECT_TRUE(Heard(first, GMsg::kRefresh));
    EXPECT_TRUE(Heard(second, GMsg::kRefresh)) << "the page's own redraw reaches every object";
    EXPECT_TRUE(first.IsStateChanged());
    EXPECT_TRUE(second.IsStateChanged());
}

TEST_F(PageMessages, SelectAllGoesToOneSelectedObjectThatCanSelectWithinItself)
{
    Listener& table = AddListener(kPageTableType);
    Listener& other = AddListener();
    table.SetSelected(true);
    table.enabledFor = GMsg::kSelectAll;
    table.answered = GMsg::kSelectAll;
    table.answer = 1;

    EXPECT_EQ(page.Message(GMsg::kSelectAll, nullptr), 1);
    EXPECT_FALSE(other.IsSelected()) << "the table selected within itself";

    table.answer = 0;
    EXPECT_EQ(page.Message(GMsg::kSelectAll, nullptr), 0);
    EXPECT_TRUE(other.IsSelected()) << "the table did not: the page selects everything";

    table.heard.clear();
    EXPECT_EQ(page.Message(GMsg::kDeselectAll, nullptr), 0);
    EXPECT_FALSE(Heard(table, GMsg::kDeselectAll)) << "two objects are selected";
    EXPECT_EQ(page.GetNumSelectedObjects(), 0u);
}

TEST_F(PageMessages, AnUnknownMessageGoesToTheObjectsUntilOneAnswers)
{
    Listener& first = AddListener();
    Listener& second = AddListener();
    Listener& third = AddListener();
    second.answered = kUnknownMessage;
    second.answer = 7;
    EXPECT_EQ(page.Message(kUnknownMessage, nullptr), 7);
    EXPECT_TRUE(Heard(first, kUnknownMessage));
    EXPECT_FALSE(Heard(third, kUnknownMessage));
}

TEST_F(PageMessages, DispatchFindsThePageOrAnObjectBelowIt)
{
    Listener& object = AddListener();
    object.answered = kUnknownMessage;
    object.answer = 3;
    EXPECT_EQ(page.DispatchMessage(object.GetID(), kUnknownMessage, nullptr), 3);
    EXPECT_EQ(page.DispatchMessage(page.GetID(), GMsg::kDrawPredictionOn, nullptr), 0);
    EXPECT_TRUE(page.IsDrawPrediction());
    object.heard.clear();
    EXPECT_EQ(page.DispatchMessage(999999, kUnknownMessage, nullptr), 0);
    EXPECT_TRUE(object.heard.empty());
}

TEST_F(PageMessages, SelectedObjectsHearAMessageInPageOrder)
{
    Listener& first = AddListener();
    Listener& unselected = AddListener();
    Listener& last = AddListener();
    first.SetSelected(true);
    last.SetSelected(true);
    first.answered = last.answered = kUnknownMessage;
    first.answer = 2;
    last.answer = 5;

    EXPECT_EQ(page.MessageToAllSelectedObjects(kUnknownMessage, nullptr, false), 2);
    EXPECT_FALSE(Heard(last, kUnknownMessage)) << "stops at the first answer";
    EXPECT_EQ(page.MessageToAllSelectedObjects(kUnknownMessage, nullptr, true), 5);
    EXPECT_TRUE(Heard(last, kUnknownMessage));
    EXPECT_FALSE(Heard(unselected, kUnknownMessage));
    EXPECT_EQ(page.GetCurrentTargetPtr(), &first);

    page.SelectAll(false);
    EXPECT_EQ(page.MessageToAllSelectedObjects(kUnknownMessage, nullptr, true), 0);
    EXPECT_EQ(page.GetCurrentTargetPtr(), &page) << "nothing selected: the page is its own target";
}

TEST_F(PageMessages, CommandsAreEnabledByTheSelection)
{
    struct Object
    {
        EStdObjectType type = kPageRectangleType;
        bool selected = false;
        bool locked = false;
        bool subordinateOfFirst = false;
    };
    struct Case
    {
        const char* what;
        GMsg::EMessage message;
        std::vector<Object> objects;
        bool enabled;
    };
    const Object selected{kPageRectangleType, true};
    const Object lockedSelected{kPageRectangleType, true, true};
    const Object plain{};
    const Object selectedSubordinate{kPageTextAnnotationType, true, false, true};
    const std::vector<Case> cases = {
        {"copy, nothing selected", GMsg::kCopy, {plain}, false},
        {"copy, a locked one selected", GMsg::kCopy, {lockedSelected}, true},
        {"delete, only locked selected", GMsg::kDelete, {lockedSelected}, false},
        {"delete, one unlocked selected", GMsg::kDelete, {selected, lockedSelected}, true},
        {"select all, empty page", GMsg::kSelectAll, {}, false},
        {"select all, one left out", GMsg::kSelectAll, {selected, plain}, true},
        {"select all, all selected", GMsg::kSelectAll, {selected, selected}, false},
        {"autoscale, no graph", GMsg::kSetAutoscaleFrom0, {plain}, false},
        {"autoscale, a graph", GMsg::kSetAutoscaleFrom0, {{kPageGraphCartesianType}}, true},
        {"unlink, nothing linked", GMsg::kUnlink, {selected}, false},
        {"align, two unlocked", GMsg::kAlignTop, {selected, selected}, true},
        {"align, two locked", GMsg::kAlignTop, {lockedSelected, lockedSelected}, false},
        {"align, one", GMsg::kAlignSameHeight, {selected, plain}, false},
        {"align, one owner and two subordinates", GMsg::kAlignTop,
         {selected, selectedSubordinate, selectedSubordinate}, true},
        {"unlisted command", kUnknownMessage, {selected, selected}, false},
    };
    for (const Case& c : cases)
    {
        GPage subject{&application};
        StdIDT firstID = 0;
        for (const Object& o : c.objects)
        {
            CountingObject& object = Add(&subject, o.type);
            if (firstID == 0)
                firstID = object.GetID();
            if (o.subordinateOfFirst)
                object.SetSubordinateToID(firstID);
            object.SetSelected(o.selected);
            object.SetLocked(o.locked);
        }
        EXPECT_EQ(subject.IsEnabledForMessage(c.message), c.enabled) << c.what;
    }
}
}  // namespace
}  // namespace InPageMessagesTest
