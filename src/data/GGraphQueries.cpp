#include "data/GGraphQueries.h"

namespace
{
SGraphQueries& InstalledGraphQueries()
{
    static SGraphQueries queries;
    return queries;
}
}  // namespace

SGraphQueries GGraphQueries::Install(const SGraphQueries& queries)
{
    const SGraphQueries previous = InstalledGraphQueries();
    InstalledGraphQueries() = queries;
    return previous;
}

SGraphQueries GGraphQueries::Get()
{
    return InstalledGraphQueries();
}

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
