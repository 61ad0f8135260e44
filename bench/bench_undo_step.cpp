// One undo step on a document of data columns: record a step with the data, undo it, redo it.
// The reference, run in the same program, copies the same number of cells three times as plain
// doubles (what the step has to move at the least); the ratio says what the snapshot's text, the
// cell values and the rebuilding of the document cost on top of that. Run it with
// GRAPHONI_RESOURCES pointing at resources/ and a private HOME, as the tests do.
//
// Calculated columns, graphs and tables are not built yet: the document holds data columns only.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/GApplicationBrain.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "text/QLBResourceStrings.h"

#include "BenchSupport.h"

namespace
{
constexpr int kColumns = 4;

// Made on first use, destroyed at the end of main while the program's services still run.
std::unique_ptr<GApplicationBrain>& BrainHolder()
{
    static std::unique_ptr<GApplicationBrain> brain;
    return brain;
}

GApplicationBrain* Brain()
{
    if (!BrainHolder())
    {
        QLBResourceStrings::LoadResourceStrings();
        BrainHolder() = std::make_unique<GApplicationBrain>();
    }
    return BrainHolder().get();
}

// A fresh document of kColumns columns holding cells values between them.
void FillDocument(std::int64_t cells)
{
    GDataWorld* world = Brain()->GetDataWorld();
    world->DestroyDataWorld();
    Brain()->ClearUndoAndRedo();
    GDataSet* dataSet = world->AddNewDataSet(L"Run");
    std::uint32_t seed = 12345;
    for (int c = 0; c < kColumns; ++c)
    {
        auto* column = dynamic_cast<GColumn*>(world->AddNewColumn(dataSet->GetName(), L"C" + std::to_wstring(c)));
        std::vector<double> values(static_cast<std::size_t>(cells / kColumns));
        for (double& value : values)
        {
            seed = seed * 1103515245u + 12345u;
            value = static_cast<double>(seed % 1000000u) / 997.0;
        }
        column->AddValueCells(values);
    }
}

void BM_UndoStep(benchmark::State& state)
{
    FillDocument(state.range(0));
    for (auto _ : state)
    {
        Brain()->RecordComboUndo(L"Bench", true, false);
        Brain()->DoAppUndo();
        Brain()->DoAppRedo();
        Brain()->ClearUndoAndRedo();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("record + undo + redo");
}

void BM_CopyCellsThrice(benchmark::State& state)
{
    const std::vector<double> source(static_cast<std::size_t>(state.range(0)), 1.5);
    for (auto _ : state)
    {
        for (int copy = 0; copy < 3; ++copy)
        {
            std::vector<double> target(source);
            benchmark::DoNotOptimize(target.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("reference: three copies of the doubles");
}
}  // namespace

BENCHMARK(BM_UndoStep)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyCellsThrice)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv)
{
    return GraphoniBench::RunBenchmarks(argc, argv, [] { BrainHolder().reset(); });
}
