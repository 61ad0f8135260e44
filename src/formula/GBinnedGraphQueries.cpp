#include "formula/GBinnedGraphQueries.h"

namespace
{
const SBinnedGraphQueries& InstalledBinnedGraphQueries()
{
    return GHook<SBinnedGraphQueries>::Get();
}
}  // namespace

bool GBinnedGraphQueries::IsBinnedGraphOf(StdIDT objectID, StdIDT sourceID)
{
    const SBinnedGraphQueries& queries = InstalledBinnedGraphQueries();
    return queries.isBinnedGraphOf != nullptr && queries.isBinnedGraphOf(objectID, sourceID);
}

bool GBinnedGraphQueries::GetHistogramBins(StdIDT graphID, double* binSize, double* binDivide)
{
    const SBinnedGraphQueries& queries = InstalledBinnedGraphQueries();
    return queries.getHistogramBins != nullptr && binSize != nullptr && binDivide != nullptr &&
           queries.getHistogramBins(graphID, binSize, binDivide);
}

bool GBinnedGraphQueries::GetFFTOptions(StdIDT graphID, SFFTGraphOptions* options)
{
    const SBinnedGraphQueries& queries = InstalledBinnedGraphQueries();
    return queries.getFFTOptions != nullptr && options != nullptr && queries.getFFTOptions(graphID, options);
}

void GBinnedGraphQueries::AutoscaleAndRefresh(StdIDT graphID)
{
    const SBinnedGraphQueries& queries = InstalledBinnedGraphQueries();
    if (queries.autoscaleAndRefresh != nullptr && graphID != 0)
        queries.autoscaleAndRefresh(graphID);
}

bool GBinnedGraphQueries::GetBaseAndTraceIDs(StdIDT graphID, StdIDVector* ids)
{
    const SBinnedGraphQueries& queries = InstalledBinnedGraphQueries();
    return queries.getBaseAndTraceIDs != nullptr && ids != nullptr && queries.getBaseAndTraceIDs(graphID, ids);
}
