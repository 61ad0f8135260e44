#pragma once

#include <cstdint>
#include <functional>

#include "objects/GStdObject.h"
#include "text/GHook.h"

// What the data world's point queries ask of a graph, which lives above the data: the scales of
// its axes, the start time it aligns time-of-day columns to, and which vertical axis a trace is
// drawn against. The graphs will install the answers, as GHook<SGraphQueries>; without them no
// ID names a graph, so no axis exclusion and no time alignment apply.
struct SGraphAxes
{
    // An ordinary x-y graph of columns (not a histogram or FFT graph).
    bool cartesian = false;
    bool baseLog = false;
    bool leftYLog = false;
    bool rightYLog = false;
    // The start time (whole seconds) of the graph's base column when that column holds times of
    // day, else 0.
    std::int64_t storedTime = 0;
};

struct SGraphQueries
{
    // Fills the axes of the 2-D graph of that ID; false (axes untouched) when the ID names none.
    std::function<bool(StdIDT graphID, SGraphAxes* axes)> getGraphAxes;
    // Whether the column is one of the graph's traces against the left, the right Y axis.
    std::function<bool(StdIDT graphID, StdIDT traceID)> isLeftYAxisTraceID;
    std::function<bool(StdIDT graphID, StdIDT traceID)> isRightYAxisTraceID;
};

class GGraphQueries
{
public:
    GGraphQueries() = delete;

    static bool GetGraphAxes(StdIDT graphID, SGraphAxes* axes);
    static bool IsLeftYAxisTraceID(StdIDT graphID, StdIDT traceID);
    static bool IsRightYAxisTraceID(StdIDT graphID, StdIDT traceID);
};
