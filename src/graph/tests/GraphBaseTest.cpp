// What every graph shares: its size, its title and switches, what a copy takes of them, and what
// the closing of one of its helpers turns off.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MessageHooks.h"
#include "data/GColumn.h"
#include "graph/GUIGraphCartesian.h"
#include "graph/GUIHelper.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGraphBaseTest
{
namespace
{
// The application object, which keeps the messages it is sent.
class RecordingApplication : public GStdObject
{
public:
    RecordingApplication() : GStdObject(kApplicationBrainType, nullptr) {}
    long Message(GMsg::EMessage message, void*) override
    {
        messages.push_back(message);
        return 0;
    }
    std::vector<GMsg::EMessage> messages;
};

bool AllSwitches(const GUIGraph& graph, bool on)
{
    for (const bool value : {graph.IsShowPoints(), graph.IsInterpolate(), graph.IsShowTangent(), graph.IsShowLegend(),
                             graph.IsShowCursorStatus(), graph.IsShowCursorDelta()})
    {
        if (value != on)
            return false;
    }
    return true;
}

void SetAllSwitches(GUIGraph& graph, bool on)
{
    graph.SetShowPoints(on);
    graph.SetInterpolate(on);
    graph.SetShowTangent(on);
    graph.SetShowLegend(on);
    graph.SetShowCursorStatus(on);
    graph.SetShowCursorDelta(on);
}

TEST(GraphBase, ANewGraphHasAnEmptyBlackTitleNoSwitchesOnAndItsSizes)
{
    GUIGraphCartesian graph(nullptr);
    EXPECT_EQ(graph.GetTitle(), L"");
    const SColor color = graph.GetTitleColor();
    EXPECT_EQ((std::vector<int>{color.red, color.green, color.blue, color.alpha}), (std::vector<int>{0, 0, 0, 65535}));
    EXPECT_TRUE(AllSwitches(graph, false));
    EXPECT_FALSE(graph.IsSelectionValid());
    EXPECT_EQ(graph.GetDefaultSize().x, 6.0);
    EXPECT_EQ(graph.GetDefaultSize().y, 4.0);
    EXPECT_EQ(graph.GetMinimumSize().x, 2.0);
    EXPECT_EQ(graph.GetMinimumSize().y, 1.2);
    EXPECT_TRUE(graph.IsEnabledForMessage(GMsg::kLegendOn));
    EXPECT_TRUE(graph.IsEnabledForMessage(GMsg::kLegendOff));
}

TEST(GraphBase, ACopyTakesTheTitleAndSwitchesButNotTheExaminePoint)
{
    GUIGraphCartesian source(nullptr);
    source.SetTitle(L"Motion");
    source.SetTitleColor(SColor(1, 2, 3));
    SetAllSwitches(source, true);
    source.SetSelectionValid(true);
    source.SetCurrentExaminePoint(SRealPoint(1, 2));
    GUIGraphCartesian copy(nullptr);
    copy.Copy(&source);
    EXPECT_EQ(copy.GetTitle(), L"Motion");
    EXPECT_EQ(copy.GetTitleColor().blue, 3);
    EXPECT_TRUE(AllSwitches(copy, true));
    EXPECT_TRUE(copy.IsSelectionValid());
    EXPECT_TRUE(std::isnan(copy.GetCurrentExaminePoint().x));
}

TEST(GraphBase, AColumnsColourIsItsOwnAndBlackForAnythingElse)
{
    GStdObject dataSet(kDataSetType, nullptr);
    GColumn column(&dataSet);
    column.SetColor(SColor(0x1111, 0x2222, 0x3333));
    const struct
    {
        const char* name;
        StdIDT id;
        unsigned short red;
    } cases[] = {{"column", column.GetID(), 0x1111}, {"data set", dataSet.GetID(), 0}, {"none", 0, 0}};
    for (const auto& c : cases)
    {
        const SColor color = GUIGraph::GetColumnColor(c.id);
        EXPECT_EQ(color.red, c.red) << c.name;
        EXPECT_EQ(color.alpha, 0xFFFF) << c.name;
    }
    EXPECT_EQ(GUIGraph::GetColumnColor(column.GetID()).blue, 0x3333);
}

TEST(GraphBase, ASortedDataSetEndsTheSelection)
{
    GUIGraphCartesian graph(nullptr);
    graph.SetSelectionValid(true);
    graph.Message(GMsg::kClearDataSelection, nullptr);
    EXPECT_FALSE(graph.IsSelectionValid());
}

TEST(GraphBase, ClosingAHelperTurnsOffWhatItShowed)
{
    const struct
    {
        const char* name;
        EStdObjectType type;
        bool ofThisGraph;
        bool examineOff;
        bool legendOff;
        std::vector<GMsg::EMessage> told;
    } cases[] = {
        {"examine and tangent", kPageHelperPointsTangentType, true, true, false,
         {GMsg::kExamineMoved, GMsg::kUpdateToolbar}},
        {"legend", kPageHelperLegendType, true, false, true, {}},
        {"statistics", kPageHelperDataStatisticsType, true, false, false, {}},
        {"another graph's legend", kPageHelperLegendType, false, false, false, {}},
    };
    for (const auto& c : cases)
    {
        RecordingApplication application;
        GraphoniTest::ApplicationObjectScope applicationScope(&application);
        GUIGraphCartesian graph(nullptr), other(nullptr);
        GUIHelper helper(c.type, nullptr);
        helper.SetSubordinateToID(c.ofThisGraph ? graph.GetID() : other.GetID());
        graph.RegisterListener(helper.GetID());
        SetAllSwitches(graph, true);

        StdIDT id = helper.GetID();
        graph.Message(GMsg::kHelperObjectClosed, &id);
        EXPECT_EQ(graph.IsShowPoints(), !c.examineOff) << c.name;
        EXPECT_EQ(graph.IsInterpolate(), !c.examineOff) << c.name;
        EXPECT_EQ(graph.IsShowTangent(), !c.examineOff) << c.name;
        EXPECT_EQ(graph.IsShowLegend(), !c.legendOff) << c.name;
        EXPECT_TRUE(graph.IsShowCursorStatus()) << c.name;
        EXPECT_EQ(application.messages, c.told) << c.name;
        EXPECT_EQ(graph.IsBroadcastingTo(id), !c.ofThisGraph) << c.name;
    }
}
}  // namespace
}  // namespace InGraphBaseTest
