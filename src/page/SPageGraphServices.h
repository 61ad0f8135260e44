#pragma once

#include <cstdint>
#include <functional>

#include "objects/GMsgFwd.h"
#include "objects/GStdObject.h"

class GUIObject;

// What graph and table commands ask of graphs and tables, which stand above the page. The
// document installs the answers; without them no graph shows any feature, none has a base
// or trace column, no graph becomes a strip chart and no table shows a column.
struct SPageGraphServices
{
    // Whether the graph shows what the toggle tool stands for (for the tangent: possible and
    // shown).
    std::function<bool(GUIObject& graph, GMsg::EMessage toggle)> isShowing;
    // A 2-D graph's base column, and the columns of all its traces; 0 and none otherwise.
    std::function<StdIDT(GUIObject& graph)> baseColumnID;
    std::function<StdIDVector(GUIObject& graph)> traceColumnIDs;
    // Turns a new 2-D graph into a strip chart; false when the object is no 2-D graph.
    std::function<bool(GUIObject& graph)> makeStripChart;
    // A table's columns in order, and selecting one cell of it.
    std::function<StdIDVector(GUIObject& table)> tableColumnIDs;
    std::function<void(GUIObject& table, std::uint32_t row, StdIDT columnID)> selectTableCell;
};
