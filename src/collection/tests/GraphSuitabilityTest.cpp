// Which graph the controller picks for a new (x, y) pair of columns.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DataWorldScene.h"
#include "collection/GMBLBrain.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "graph/GUIGraphCartesian.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "sensors/GMBLSensor.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGraphSuitabilityTest
{
namespace
{
class GraphSuitabilityTest : public ::testing::Test
{
protected:
    GraphSuitabilityTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
    }

    GColumn* AddColumn(const cppstring& name, const cppstring& units)
    {
        return GraphoniTest::AppendColumn(m_dataSet, name, units);
    }
    // A graph over the base with the traces on the left and right y axes.
    GUIGraphCartesian* AddGraph(const GColumn* base, const std::vector<const GColumn*>& left,
                                const std::vector<const GColumn*>& right = {})
    {
        m_graphs.push_back(std::make_unique<GUIGraphCartesian>(nullptr));
        GUIGraphCartesian* graph = m_graphs.back().get();
        if (base != nullptr)
            graph->SetBaseColumnID(base->GetID(), false);
        for (const GColumn* trace : left)
            graph->AppendTraceID(trace->GetID(), base->GetID());
        for (const GColumn* trace : right)
        {
            graph->AppendTraceID(trace->GetID(), base->GetID());
            graph->AppendRightYAxisTraceID(trace->GetID());
        }
        return graph;
    }
    StdIDVector GraphIDs() const
    {
        StdIDVector ids;
        for (const auto& graph : m_graphs)
            ids.push_back(graph->GetID());
        return ids;
    }

    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
    std::vector<std::unique_ptr<GUIGraphCartesian>> m_graphs;
    GMBLBrain m_controller{nullptr};
};
}  // namespace

TEST_F(GraphSuitabilityTest, TheFirstFittingGraphElseTheLastEmptyOneElseNone)
{
    GColumn* time = AddColumn(L"Time", L"s");
    GColumn* clock = AddColumn(L"Clock", L"s");
    GColumn* temperature = AddColumn(L"Temperature", L"°C");
    GColumn* force = AddColumn(L"Force", L"N");
    GColumn* newTemperature = AddColumn(L"Inside", L"°C");

    struct SCase
    {
        const char* what;
        std::vector<int> graphs;  // 0: empty, 1: time/temperature, 2: clock/temperature, 3: time/force
        int expected;             // index into graphs, -1 none
    };
    const SCase cases[] = {
        {"same base and units", {3, 1, 1}, 1},
        {"a base of another name does not fit", {2}, -1},
        {"the last empty graph when none fits", {0, 3, 0, 2}, 2},
        {"a fit wins over an empty graph", {0, 1}, 1},
        {"no graphs", {}, -1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_graphs.clear();
        for (const int kind : c.graphs)
        {
            switch (kind)
            {
            case 0: AddGraph(nullptr, {}); break;
            case 1: AddGraph(time, {temperature}); break;
            case 2: AddGraph(clock, {temperature}); break;
            default: AddGraph(time, {force}); break;
            }
        }
        bool right = true;
        GUIGraph2D* chosen = m_controller.CheckGraphSuitability(GraphIDs(), time->GetID(), nullptr, newTemperature, &right);
        EXPECT_FALSE(right);
        if (c.expected < 0)
        {
            EXPECT_EQ(chosen, nullptr);
            continue;
        }
        ASSERT_EQ(chosen, m_graphs[static_cast<std::size_t>(c.expected)].get());
        EXPECT_TRUE(chosen->IsConnectLines());
        EXPECT_FALSE(chosen->IsShowPointProtectors());
    }
}

TEST_F(GraphSuitabilityTest, AGraphWithARightAxisTakesYThereWhenItsRightTracesHaveYsUnits)
{
    GColumn* time = AddColumn(L"Time", L"s");
    GColumn* temperature = AddColumn(L"Temperature", L"°C");
    GColumn* pressure = AddColumn(L"Pressure", L"kPa");
    GColumn* newPressure = AddColumn(L"Pressure 2", L"kPa");
    GColumn* clock = AddColumn(L"Clock", L"s");

    GUIGraphCartesian* graph = AddGraph(time, {temperature}, {pressure});
    bool right = false;
    EXPECT_EQ(m_controller.CheckGraphSuitability(GraphIDs(), time->GetID(), nullptr, newPressure, &right), graph);
    EXPECT_TRUE(right);
    // Left-axis y units fit on the left.
    EXPECT_EQ(m_controller.CheckGraphSuitability(GraphIDs(), time->GetID(), nullptr, temperature, &right), graph);
    EXPECT_FALSE(right);
    // Another x with left traces fits nowhere.
    EXPECT_EQ(m_controller.CheckGraphSuitability(GraphIDs(), clock->GetID(), nullptr, newPressure, &right), nullptr);
}

TEST_F(GraphSuitabilityTest, WithASensorATraceOfAnotherSensorFamilyMakesTheGraphUnfit)
{
    GColumn* time = AddColumn(L"Time", L"s");
    GColumn* distance = AddColumn(L"Distance", L"m");
    GColumn* newDistance = AddColumn(L"Distance 2", L"m");
    GUIGraphCartesian* graph = AddGraph(time, {distance});
    auto* plugged = new GMBLSensor(&m_controller, L"Motion");
    m_controller.GetChildPtrList().push_back(plugged);
    plugged->SetSensorFamily(L"Motion");
    plugged->SetSensorColumnID(distance->GetID());

    GMBLSensor sameFamily(nullptr, L"Motion");
    sameFamily.SetSensorFamily(L"Motion");
    GMBLSensor otherFamily(nullptr, L"Ruler");
    otherFamily.SetSensorFamily(L"Ruler");
    bool right = false;
    EXPECT_EQ(m_controller.CheckGraphSuitability(GraphIDs(), time->GetID(), &sameFamily, newDistance, &right), graph);
    EXPECT_EQ(m_controller.CheckGraphSuitability(GraphIDs(), time->GetID(), &otherFamily, newDistance, &right), nullptr);
    EXPECT_EQ(m_controller.CheckGraphSuitability(GraphIDs(), time->GetID(), nullptr, newDistance, &right), graph);
}
}  // namespace InGraphSuitabilityTest
