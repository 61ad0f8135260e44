// The 2-D graph's model: what a new graph holds, the axis setters that tell linked objects (only
// of a real change, before the redraw), and what a copy takes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "MessageHooks.h"
#include "data/GColumn.h"
#include "graph/GUIGraphCartesian.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGraph2DModelTest
{
namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What reached a listener, and when the graph redrew, in one order: "261 kind value",
// "262 axis flag", "263 axis mode", "refresh".
using EventLog = std::vector<std::string>;

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

class NoticeListener : public GStdObject
{
public:
    explicit NoticeListener(EventLog* log) : GStdObject(kNoObjectType, nullptr), m_log(log) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kAxisRangeChanged)
        {
            const auto* change = static_cast<const SRangeChange*>(data);
            m_log->push_back("261 " + std::to_string(change->kind) + " " + Number(change->value));
        }
        else if (message == GMsg::kAxisLogChanged)
        {
            const auto* change = static_cast<const SLogChange*>(data);
            m_log->push_back("262 " + std::to_string(change->kind) + " " + std::to_string(change->log));
        }
        else if (message == GMsg::kAxisAutoscaleChanged)
        {
            const auto* change = static_cast<const SAutoscaleChange*>(data);
            m_log->push_back("263 " + std::to_string(change->kind) + " " + std::to_string(change->setting));
        }
        return 0;
    }

private:
    EventLog* m_log;
};

class RecordingGraph : public GUIGraphCartesian
{
public:
    explicit RecordingGraph(EventLog* log) : GUIGraphCartesian(nullptr), m_log(log) { EnableBroadcasting(); }
    void Refresh() override { m_log->push_back("refresh"); }

private:
    EventLog* m_log;
};

class GraphModelScene : public ::testing::Test
{
protected:
    GraphModelScene() { graph.RegisterListener(listener.GetID()); }

    GStdObject application{kApplicationBrainType, nullptr};
    GraphoniTest::ApplicationObjectScope m_application{&application};
    EventLog log;
    NoticeListener listener{&log};
    RecordingGraph graph{&log};
};

TEST(Graph2DModel, ANewGraphStartsWithTheDefaultRangesAndDrawingChoices)
{
    GUIGraphCartesian graph(nullptr);
    const struct
    {
        const char* name;
        double value;
        double expected;
    } ranges[] = {
        {"base min", graph.GetBaseMin(), 0},
        {"base max", graph.GetBaseMax(), 100},
        {"left min", graph.GetTraceMin(), 0},
        {"left max", graph.GetTraceMax(), 100},
        {"right min", graph.GetRightYAxisTraceMin(), 0},
        {"right max", graph.GetRightYAxisTraceMax(), 100},
        {"default base min", graph.GetDefaultBaseMin(), 0},
        {"default base max", graph.GetDefaultBaseMax(), 100},
        {"default left min", graph.GetDefaultTraceMin(), 0},
        {"default left max", graph.GetDefaultTraceMax(), 100},
    };
    for (const auto& range : ranges)
        EXPECT_EQ(range.value, range.expected) << range.name;

    EXPECT_EQ(graph.GetBaseColumnID(), 0u);
    EXPECT_TRUE(graph.GetTraceIDPairs().empty());
    EXPECT_TRUE(graph.IsEmpty());
    EXPECT_TRUE(graph.IsShowPointProtectors());
    EXPECT_TRUE(graph.IsConnectLines());
    EXPECT_FALSE(graph.IsShowTraceErrorBars());
    EXPECT_FALSE(graph.IsShowBaseErrorBars());
    EXPECT_FALSE(graph.IsBarGraph());
    EXPECT_FALSE(graph.IsBarStacked());
    EXPECT_FALSE(graph.IsDrawRainbow());
    EXPECT_TRUE(graph.IsDrawVerticalSelection());
    EXPECT_FALSE(graph.IsShowCursorStatus());
    EXPECT_FALSE(graph.IsShowCursorDelta());
    EXPECT_EQ(graph.GetBaseAutoscale(), kAutoscaleFit);
    EXPECT_FALSE(graph.IsStripChart());
    EXPECT_TRUE(std::isnan(graph.GetCurrentExaminePoint().x));
    EXPECT_TRUE(std::isnan(graph.GetCurrentExaminePoint().y));
    EXPECT_EQ(graph.GetTitle(), L"");
    EXPECT_FALSE(graph.IsSelectionValid());

    GStdObject dataSet(kDataSetType, nullptr);
    GColumn time(&dataSet);
    graph.SetBaseColumnID(time.GetID(), false);
    EXPECT_FALSE(graph.IsEmpty());
}

TEST_F(GraphModelScene, ASetterTellsAndRedrawsOnlyWhenItsValueChanges)
{
    const struct
    {
        const char* name;
        std::function<void(GUIGraph2D&)> set;
        EventLog expected;
    } cases[] = {
        {"base min", [](GUIGraph2D& g) { g.SetBaseMin(5, true); }, {"261 0 5", "refresh"}},
        {"base min again", [](GUIGraph2D& g) { g.SetBaseMin(5, true); }, {}},
        {"base max", [](GUIGraph2D& g) { g.SetBaseMax(50, false); }, {"261 1 50", "refresh"}},
        {"left min", [](GUIGraph2D& g) { g.SetTraceMin(-3, true, false); }, {"261 2 -3", "refresh"}},
        {"left max without notice", [](GUIGraph2D& g) { g.SetTraceMax(30, false, false); }, {"refresh"}},
        {"right min", [](GUIGraph2D& g) { g.SetRightYAxisTraceMin(-7, true); }, {"261 4 -7", "refresh"}},
        {"right max", [](GUIGraph2D& g) { g.SetRightYAxisTraceMax(70, true); }, {"261 5 70", "refresh"}},
        {"clamped", [](GUIGraph2D& g) { g.SetBaseMax(1e200, false); }, {"261 1 1e+99", "refresh"}},
        {"x log", [](GUIGraph2D& g) { g.SetXLog(true); }, {"262 0 1", "refresh"}},
        {"x log again", [](GUIGraph2D& g) { g.SetXLog(true); }, {}},
        {"y log", [](GUIGraph2D& g) { g.SetYLog(true); }, {"262 1 1", "refresh"}},
        {"right log", [](GUIGraph2D& g) { g.SetRightYLog(true); }, {"262 2 1", "refresh"}},
        // A strip chart's base axis turns linear first, with its own notice; no redraw.
        {"strip chart", [](GUIGraph2D& g) { g.SetBaseAutoscale(kAutoscaleStripChart); },
         {"262 0 0", "refresh", "263 0 4"}},
        {"strip chart again", [](GUIGraph2D& g) { g.SetBaseAutoscale(kAutoscaleStripChart); }, {}},
        // All three axes take the mode; only the base axis's is told.
        {"all from zero", [](GUIGraph2D& g) { g.SetAutoscale(kAutoscaleFitFromZero); }, {"263 0 1"}},
    };
    for (const auto& c : cases)
    {
        log.clear();
        c.set(graph);
        EXPECT_EQ(log, c.expected) << c.name;
    }
    EXPECT_EQ(graph.GetBaseMax(), 1e99);
    EXPECT_FALSE(graph.IsStripChart());
    EXPECT_EQ(graph.GetTraceAutoscale(), kAutoscaleFitFromZero);
    EXPECT_EQ(graph.GetRightYAxisTraceAutoscale(), kAutoscaleFitFromZero);
}

TEST_F(GraphModelScene, AnEndThatIsNotFiniteIsIgnored)
{
    graph.SetBaseMin(5, false);
    for (const double end : {kNaN, kInfinity, -kInfinity})
    {
        log.clear();
        graph.SetBaseMin(end, true);
        graph.SetTraceMax(end, true, true);
        graph.SetRightYAxisTraceMin(end, true);
        EXPECT_TRUE(log.empty()) << end;
        EXPECT_EQ(graph.GetBaseMin(), 5) << end;
        EXPECT_EQ(graph.GetDefaultBaseMin(), 0) << end;
        EXPECT_EQ(graph.GetTraceMax(), 100) << end;
        EXPECT_EQ(graph.GetRightYAxisTraceMin(), 0) << end;
    }
}

TEST_F(GraphModelScene, MakingADefaultSetsItWhetherOrNotTheEndChanged)
{
    graph.SetBaseMin(5, true);
    EXPECT_EQ(graph.GetDefaultBaseMin(), 5);
    graph.SetDefaultBaseMin(1);
    log.clear();
    graph.SetBaseMin(5, true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(graph.GetDefaultBaseMin(), 5);
    graph.SetTraceMax(40, false, true);
    EXPECT_EQ(graph.GetDefaultTraceMax(), 40);
    graph.SetBaseMax(40, false);
    EXPECT_EQ(graph.GetDefaultBaseMax(), 100);
}

TEST(Graph2DModel, LinkedGraphsStopOnceBothHoldTheClampedEnd)
{
    GStdObject application(kApplicationBrainType, nullptr);
    GraphoniTest::ApplicationObjectScope applicationScope(&application);
    EventLog log;
    RecordingGraph a(&log), b(&log);
    a.SetXLinkIDs({b.GetID()});
    b.SetXLinkIDs({a.GetID()});
    a.SetBaseMax(1e200, false);
    EXPECT_EQ(a.GetBaseMax(), 1e99);
    EXPECT_EQ(b.GetBaseMax(), 1e99);
    // One redraw each: the echo back to the first graph changes nothing there.
    EXPECT_EQ(log, (EventLog{"refresh", "refresh"}));
    log.clear();
    b.SetBaseMax(kNaN, false);
    EXPECT_EQ(a.GetBaseMax(), 1e99);
    EXPECT_TRUE(log.empty());
}

TEST(Graph2DModel, TheViewRectanglesAreTheVisibleRanges)
{
    GUIGraphCartesian graph(nullptr);
    graph.SetBaseMin(-1, false);
    graph.SetBaseMax(9, false);
    graph.SetTraceMin(-2, false, false);
    graph.SetTraceMax(8, false, false);
    graph.SetRightYAxisTraceMin(3, false);
    graph.SetRightYAxisTraceMax(4, false);
    const GRealRect view = graph.GetViewRect();
    EXPECT_EQ(view, GRealRect(-1, -2, 9, 8));
    EXPECT_EQ(graph.GetRightYAxisViewRect(), GRealRect(-1, 3, 9, 4));
    EXPECT_EQ(graph.GetBaseMinMax().x, -1);
    EXPECT_EQ(graph.GetBaseMinMax().y, 9);
    EXPECT_TRUE(graph.IsPointOnScreen(SRealPoint(0, 0)));
    EXPECT_FALSE(graph.IsPointOnScreen(SRealPoint(0, 9)));
    EXPECT_TRUE(graph.IsDoublePointOnScreen(SRealPoint(0, 3.5)));
}

TEST(Graph2DModel, ACustomLabelIsUsedWhenItHasText)
{
    GUIGraphCartesian graph(nullptr);
    const struct
    {
        cppstring label;
        bool used;
    } cases[] = {{L"", false}, {L" ", true}, {L"Time (s)", true}};
    for (const auto& c : cases)
    {
        graph.SetCustomBaseLabel(c.label);
        graph.SetCustomTraceLabel(c.label);
        EXPECT_EQ(graph.IsUsingCustomBaseLabel(), c.used);
        EXPECT_EQ(graph.IsUsingCustomTraceLabel(), c.used);
    }
}

TEST(Graph2DModel, ACopyShowsWhatTheSourceShowsButKeepsItsOwnRightAxisSwitchAndTraces)
{
    GStdObject dataSet(kDataSetType, nullptr);
    GColumn time(&dataSet), position(&dataSet), velocity(&dataSet);
    GUIGraphCartesian source(nullptr);
    source.SetBaseColumnID(time.GetID(), false);
    source.AppendTraceID(position.GetID(), time.GetID());
    source.AppendRightYAxisTraceID(velocity.GetID());
    source.SetTitle(L"Motion");
    source.SetShowCursorStatus(true);
    source.SetConnectLines(false);
    source.SetBarGraph(true);
    source.SetMajorTickStyle(kTickStyleDashed);
    source.SetBaseMin(-1, false);
    source.SetBaseMax(11, false);
    source.SetTraceMax(7, false, true);
    source.SetRightYAxisTraceMin(-4, false);
    source.SetRightYAxisTraceMax(4, false);
    source.SetRightYAxisCustomTraceLabel(L"v (m/s)");
    source.SetCustomTraceLabel(L"x (m)");
    source.SetBaseAutoscale(kAutoscaleManual);
    source.SetYLog(true);
    source.SetShowUncertaintyBoxes(true);
    source.SetDrawRainbow(true);

    GUIGraphCartesian copy(nullptr);
    copy.Copy(&source);
    EXPECT_EQ(copy.GetBaseColumnID(), time.GetID());
    EXPECT_EQ(copy.GetTraceIDPairs(), source.GetTraceIDPairs());
    EXPECT_EQ(copy.GetTitle(), L"Motion");
    EXPECT_TRUE(copy.IsShowCursorStatus());
    EXPECT_FALSE(copy.IsConnectLines());
    EXPECT_TRUE(copy.IsBarGraph());
    EXPECT_EQ(copy.GetMajorTickStyle(), kTickStyleDashed);
    EXPECT_EQ(copy.GetViewRect(), GRealRect(-1, 0, 11, 7));
    EXPECT_EQ(copy.GetDefaultTraceMax(), 7);
    EXPECT_EQ(copy.GetRightYAxisTraceMin(), -4);
    EXPECT_EQ(copy.GetRightYAxisTraceMax(), 4);
    EXPECT_EQ(copy.GetRightYAxisCustomTraceLabel(), L"v (m/s)");
    EXPECT_EQ(copy.GetCustomTraceLabel(), L"x (m)");
    EXPECT_EQ(copy.GetBaseAutoscale(), kAutoscaleManual);
    EXPECT_TRUE(copy.IsYLog());
    // Not copied: the right axis's switch and traces, the uncertainty boxes, the rainbow, and
    // the examine point.
    EXPECT_FALSE(copy.IsRightYAxis());
    EXPECT_TRUE(copy.GetRightYAxisTraceIDs().empty());
    EXPECT_FALSE(copy.IsShowUncertaintyBoxes());
    EXPECT_FALSE(copy.IsDrawRainbow());
    EXPECT_TRUE(std::isnan(copy.GetCurrentExaminePoint().x));
}

TEST(Graph2DModel, ACopyOfAGraphWithoutARightAxisLeavesTheCopysRightRange)
{
    GUIGraphCartesian source(nullptr);
    source.SetRightYAxisTraceMax(4, false);
    source.SetRightYAxisCustomTraceLabel(L"hidden");
    GUIGraphCartesian copy(nullptr);
    copy.Copy(&source);
    EXPECT_EQ(copy.GetRightYAxisTraceMax(), 100);
    EXPECT_EQ(copy.GetRightYAxisCustomTraceLabel(), L"");
}
}  // namespace
}  // namespace InGraph2DModelTest
