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

#include <chrono>
#include <memory>
#include <vector>

#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"

namespace
{
using Clock = std::chrono::steady_clock;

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
    const auto start = Clock::now();
    for (std::size_t i = 0; i < kLookupsPerPass; ++i)
    {
        const StdIDT id = made.columnIDs[Pick(i, made.columnIDs.size())];
        benchmark::DoNotOptimize(made.world->GetColumn(id));
        benchmark::DoNotOptimize(made.world->GetDataObject(id));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double TimeByName(const SWorld& made)
{
    const auto start = Clock::now();
    for (std::size_t i = 0; i < kLookupsPerPass; ++i)
    {
        benchmark::DoNotOptimize(made.world->GetColumn(made.fullNames[Pick(i, made.fullNames.size())]));
        benchmark::DoNotOptimize(made.world->GetColumn(made.plainNames[Pick(i, made.plainNames.size())]));
        benchmark::DoNotOptimize(made.world->GetDataSet(made.dataSetNames[Pick(i, made.dataSetNames.size())]));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Lookups(benchmark::State& state, double (*timePass)(const SWorld&))
{
    // The reference: the small world, several passes for a steady time.
    double smallSeconds = 0;
    constexpr int kReferencePasses = 5;
    {
        const SWorld small = MakeWorld(kSmallColumns);
        timePass(small);  // builds the indexes
        for (int pass = 0; pass < kReferencePasses; ++pass)
            smallSeconds += timePass(small);
    }
    smallSeconds /= kReferencePasses;

    const SWorld large = MakeWorld(kLargeColumns);
    timePass(large);
    double largeSeconds = 0;
    for (auto _ : state)
    {
        const double seconds = timePass(large);
        largeSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    largeSeconds /= static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kLookupsPerPass));
    state.counters["vs_100_columns"] = smallSeconds > 0 ? largeSeconds / smallSeconds : 0;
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
