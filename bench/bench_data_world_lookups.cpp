// The data world's lookups by ID and by name must not slow down with the size of the document:
// a lookup among 10^4 columns should cost at most twice one among 10^2. Each run builds a data
// world of 10^2 columns, times the lookups there as the reference, replaces it with one of 10^4
// columns (only one data world exists at a time) and times the same number of lookups; the
// counter "vs_100_columns" is the ratio of the two times per lookup.
//
// Shape: data sets of 100 columns each (Run 1 ... Run n), with the same column names in every data
// set, as runs of one experiment have. Names are looked up as full names spread over all data
// sets, as plain names and as data-set names; IDs as columns and as data objects.

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"

namespace
{
// The thread's CPU time: the machine may be busy with other work, which must not tilt the ratio.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

constexpr std::size_t kColumnsPerDataSet = 100;
constexpr std::size_t kSmallColumns = 100;
constexpr std::size_t kLargeColumns = 10000;
// Lookups per timed pass, the same for both sizes.
constexpr std::size_t kLookupsPerPass = 20000;

struct SWorld
{
    std::unique_ptr<GDataWorld> world;
    std::vector<StdIDT> columnIDs;
    std::vector<cppstring> fullNames;
    std::vector<cppstring> plainNames;
    std::vector<cppstring> dataSetNames;
};

SWorld MakeWorld(std::size_t columns)
{
    SWorld made;
    made.world = std::make_unique<GDataWorld>(nullptr);
    // A new column starts from the options of the last column made and lists the names of all
    // columns there are, so columns are made while their data sets are not yet in the world, and
    // the data sets join it afterwards; otherwise the set-up alone would take minutes.
    std::vector<GDataSet*> dataSets;
    for (std::size_t set = 0; set * kColumnsPerDataSet < columns; ++set)
    {
        auto* dataSet = new GDataSet(made.world.get());
        dataSet->SetName(L"Run " + std::to_wstring(set + 1));
        for (std::size_t c = 0; c < kColumnsPerDataSet; ++c)
            dataSet->AddNewColumn(L"Sensor " + std::to_wstring(c));
        dataSets.push_back(dataSet);
    }
    for (GDataSet* dataSet : dataSets)
    {
        made.world->AddNewDataSet(dataSet);
        made.dataSetNames.push_back(dataSet->GetName());
        for (StdIDT id : dataSet->GetColumnIDs(true))
        {
            const GColumn* column = dataSet->GetColumn(id);
            made.columnIDs.push_back(id);
            made.fullNames.push_back(column->GetFullName());
            if (dataSet == dataSets.front())
                made.plainNames.push_back(column->GetName());
        }
    }
    return made;
}

// A fixed stride through the entries, so every size visits its entries in a scattered order.
std::size_t Pick(std::size_t i, std::size_t count)
{
    return (i * 7919) % count;
}

double TimeByID(const SWorld& made)
{
    const double start = ThreadSeconds();
    for (std::size_t i = 0; i < kLookupsPerPass; ++i)
    {
        const StdIDT id = made.columnIDs[Pick(i, made.columnIDs.size())];
        benchmark::DoNotOptimize(made.world->GetColumn(id));
        benchmark::DoNotOptimize(made.world->GetDataObject(id));
    }
    return ThreadSeconds() - start;
}

double TimeByName(const SWorld& made)
{
    const double start = ThreadSeconds();
    for (std::size_t i = 0; i < kLookupsPerPass; ++i)
    {
        benchmark::DoNotOptimize(made.world->GetColumn(made.fullNames[Pick(i, made.fullNames.size())]));
        benchmark::DoNotOptimize(made.world->GetColumn(made.plainNames[Pick(i, made.plainNames.size())]));
        benchmark::DoNotOptimize(made.world->GetDataSet(made.dataSetNames[Pick(i, made.dataSetNames.size())]));
    }
    return ThreadSeconds() - start;
}

// The reference passes on a small world; the world is made anew, as only one exists at a time.
double SmallWorldSeconds(double (*timePass)(const SWorld&))
{
    constexpr int kReferencePasses = 20;
    const SWorld small = MakeWorld(kSmallColumns);
    timePass(small);  // builds the indexes
    double seconds = 0;
    for (int pass = 0; pass < kReferencePasses; ++pass)
        seconds += timePass(small);
    return seconds / kReferencePasses;
}

void Lookups(benchmark::State& state, double (*timePass)(const SWorld&))
{
    // The reference is timed before and after the large world, so a change in the machine's load
    // while the benchmark runs falls on both sides of the ratio.
    double smallSeconds = SmallWorldSeconds(timePass);
    double largeSeconds = 0;
    {
        const SWorld large = MakeWorld(kLargeColumns);
        timePass(large);
        for (auto _ : state)
        {
            const double seconds = timePass(large);
            largeSeconds += seconds;
            state.SetIterationTime(seconds);
        }
    }
    smallSeconds = (smallSeconds + SmallWorldSeconds(timePass)) / 2;
    largeSeconds /= static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kLookupsPerPass));
    state.counters["vs_100_columns"] = smallSeconds > 0 ? largeSeconds / smallSeconds : 0;
    state.counters["goal_vs"] = 2;
}

void BM_DataWorldLookupByID(benchmark::State& state)
{
    Lookups(state, &TimeByID);
}

void BM_DataWorldLookupByName(benchmark::State& state)
{
    Lookups(state, &TimeByName);
}
}  // namespace

BENCHMARK(BM_DataWorldLookupByID)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataWorldLookupByName)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
