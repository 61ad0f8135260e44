#pragma once

#include <functional>

#include "objects/GStdObject.h"
#include "text/GHook.h"

// The options of an FFT graph that shape its spectrum.
struct SFFTGraphOptions
{
    bool selectedRegion = false;  // only the base range from regionStart to regionEnd
    double regionStart = 0.0;
    double regionEnd = 0.0;
    bool highPass = false;
    bool window = false;
};

// What the histogram and FFT sources ask of the graph that owns them, which lives above the
// calculations: the graphs will install the answers, as GHook<SBinnedGraphQueries>. Without them
// no object is a binned graph, so a source has no bin settings (NaN), no FFT options, and nothing
// to autoscale.
struct SBinnedGraphQueries
{
    // Whether the object of the ID is a histogram or FFT graph whose data source is the source.
    std::function<bool(StdIDT objectID, StdIDT sourceID)> isBinnedGraphOf;
    // A histogram graph's bin width and bin start; false (both untouched) for any other ID.
    std::function<bool(StdIDT graphID, double* binSize, double* binDivide)> getHistogramBins;
    // An FFT graph's options; false (options untouched) for any other ID.
    std::function<bool(StdIDT graphID, SFFTGraphOptions* options)> getFFTOptions;
    // Autoscales the graph, each axis by its stored mode, then redraws it.
    std::function<void(StdIDT graphID)> autoscaleAndRefresh;
    // The IDs of a graph's base and trace columns; false (IDs untouched) for any other ID.
    std::function<bool(StdIDT graphID, StdIDVector* ids)> getBaseAndTraceIDs;
};

class GBinnedGraphQueries
{
public:
    GBinnedGraphQueries() = delete;

    static bool IsBinnedGraphOf(StdIDT objectID, StdIDT sourceID);
    static bool GetHistogramBins(StdIDT graphID, double* binSize, double* binDivide);
    static bool GetFFTOptions(StdIDT graphID, SFFTGraphOptions* options);
    static void AutoscaleAndRefresh(StdIDT graphID);
    static bool GetBaseAndTraceIDs(StdIDT graphID, StdIDVector* ids);
};
