#include "formula/GBinnedGraphQueries.h"

namespace
{
SBinnedGraphQueries& InstalledBinnedGraphQueries()
{
    static SBinnedGraphQueries queries;
    return queries;
}
}  // namespace

SBinnedGraphQueries GBinnedGraphQueries::Install(const SBinnedGraphQueries& queries)
{
    const SBinnedGraphQueries previous = InstalledBinnedGraphQueries();
    InstalledBinnedGraphQueries() = queries;
    return previous;
}

SBinnedGraphQueries GBinnedGraphQueries::Get() { return InstalledBinnedGraphQueries(); }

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
