#include "data/GGraphQueries.h"

namespace
{
SGraphQueries& Installed()
{
    static SGraphQueries queries;
    return queries;
}
}  // namespace

SGraphQueries GGraphQueries::Install(const SGraphQueries& queries)
{
    const SGraphQueries previous = Installed();
    Installed() = queries;
    return previous;
}

SGraphQueries GGraphQueries::Get()
{
    return Installed();
}

bool GGraphQueries::GetGraphAxes(StdIDT graphID, SGraphAxes* axes)
{
    return Installed().getGraphAxes && axes && graphID != 0 && Installed().getGraphAxes(graphID, axes);
}

bool GGraphQueries::IsLeftYAxisTraceID(StdIDT graphID, StdIDT traceID)
{
    return Installed().isLeftYAxisTraceID && Installed().isLeftYAxisTraceID(graphID, traceID);
}

bool GGraphQueries::IsRightYAxisTraceID(StdIDT graphID, StdIDT traceID)
{
    return Installed().isRightYAxisTraceID && Installed().isRightYAxisTraceID(graphID, traceID);
}
