#include "data/GGraphQueries.h"

namespace
{
const SGraphQueries& InstalledGraphQueries()
{
    return GHook<SGraphQueries>::Get();
}
}  // namespace

bool GGraphQueries::GetGraphAxes(StdIDT graphID, SGraphAxes* axes)
{
    return InstalledGraphQueries().getGraphAxes && axes && graphID != 0 && InstalledGraphQueries().getGraphAxes(graphID, axes);
}

bool GGraphQueries::IsLeftYAxisTraceID(StdIDT graphID, StdIDT traceID)
{
    return InstalledGraphQueries().isLeftYAxisTraceID && InstalledGraphQueries().isLeftYAxisTraceID(graphID, traceID);
}

bool GGraphQueries::IsRightYAxisTraceID(StdIDT graphID, StdIDT traceID)
{
    return InstalledGraphQueries().isRightYAxisTraceID && InstalledGraphQueries().isRightYAxisTraceID(graphID, traceID);
}
