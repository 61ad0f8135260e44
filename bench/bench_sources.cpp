// Calculated columns kept up to date while data come in: four named calculated columns chained
// one on the other over 180,000 rows, all brought up to date at each collection tick (one row
// appended to the input column, whose change notice runs down the chain). Two chains:
// element-wise links only (goal: at most 5 ms a tick), and one link that reads the whole column,
// mean (goal: at most 20 ms). Beside each, a bare loop computes the same four columns from the same numbers in the
// same run; "vs_bare_loop" is our time over the loop's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/GApplicationBrain.h"
#include "collection/GSourceServer.h"
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SColumnDataChange.h"
#include "formula/GCalcColumnSource.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"

#include "BenchBrain.h"
#include "BenchSupport.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr std::size_t kRows = 180000;

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

using GraphoniBench::Brain;

using GraphoniBench::EmptyDocument;

double Reading(std::size_t row) { return std::sin(0.001 * static_cast<double>(row)); }

// The four links, as the bare loop computes them.
struct SChain
{
    const wchar_t* equations[4];
    bool mean;  // the second link subtracts the mean of the first
    double goalMs;  // a tick at most
};

void BareLoop(const std::vector<double>& x, bool mean, std::vector<double> out[4])
{
    const std::size_t n = x.size();
    for (int k = 0; k < 4; ++k)
        out[k].resize(n);
    for (std::size_t i = 0; i < n; ++i)
        out[0][i] = x[i] * 2 + 1;
    double average = 0;
    if (mean)
    {
        for (double v : out[0])
            average += v;
        average /= static_cast<double>(n);
    }
    for (std::size_t i = 0; i < n; ++i)
    {
        out[1][i] = mean ? out[0][i] - average : out[0][i] * 0.5 + 3;
        out[2][i] = out[1][i] * out[1][i];
        out[3][i] = std::sqrt(out[2][i]) + 1;
    }
}

void Chain(benchmark::State& state, const SChain& chain)
{
    GApplicationBrain* brain = Brain();
    EmptyDocument(brain);
    GDataSet* run = brain->GetDataWorld()->AddNewDataSet(L"Run 1");
    GColumn* input = run->AddNewColumn(L"Position");
    input->ReserveCells(kRows + 1000);
    for (std::size_t row = 0; row < kRows; ++row)
        input->AddValueCell(Reading(row));
    const wchar_t* names[4] = {L"A", L"B", L"C", L"D"};
    GColumn* outputs[4] = {};
    for (int k = 0; k < 4; ++k)
    {
        outputs[k] = run->AddNewColumn(names[k]);
        auto source = std::make_unique<GCalcColumnSource>(run);
        source->SetOutputColumnID(outputs[k]->GetID());
        outputs[k]->SetDataSourceID(source->GetID());
        source->SetEquation(chain.equations[k]);
        GCalcColumnSource* made = source.get();
        brain->GetSourceServer()->AddNewSource(std::move(source));
        made->FilterData(nullptr);
    }

    double ours = 0;
    double bare = 0;
    std::vector<double> reference[4];
    std::vector<double> x = input->GetValueCellVectorWithNANs();
    for (auto _ : state)
    {
        const std::size_t row = input->GetNumberOfCells();
        input->AddValueCell(Reading(row));
        SColumnDataChange change;
        change.column = input->GetID();
        change.firstRow = row;
        change.lastRow = row;
        change.appended = true;
        auto start = Clock::now();
        input->Broadcast(GMsg::kColumnDataChanged, &change);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;

        x.push_back(Reading(row));
        start = Clock::now();
        BareLoop(x, chain.mean, reference);
        bare += Seconds(start);
        benchmark::DoNotOptimize(reference[3].data());
    }
    const std::vector<double> last = outputs[3]->GetValueCellVectorWithNANs();
    if (last.size() != reference[3].size() ||
        std::fabs(last.back() - reference[3].back()) > 1e-9 * std::max(1.0, std::fabs(reference[3].back())))
        state.SkipWithError("the chain and the bare loop disagree");
    const double ticks = static_cast<double>(state.iterations());
    state.counters["ms_per_tick"] = 1000 * ours / ticks;
    state.counters["bare_loop_ms"] = 1000 * bare / ticks;
    state.counters["vs_bare_loop"] = bare > 0 ? ours / bare : 0;
    state.counters["goal_ms"] = chain.goalMs;
    EmptyDocument(brain);
}

void BM_FourElementWiseLinks(benchmark::State& state)
{
    Chain(state, SChain{{L"\"Position\"*2+1", L"\"A\"*0.5+3", L"\"B\"*\"B\"", L"sqrt(\"C\")+1"}, false, 5});
}

void BM_FourLinksOneOfThemMean(benchmark::State& state)
{
    Chain(state, SChain{{L"\"Position\"*2+1", L"\"A\"-mean(\"A\")", L"\"B\"*\"B\"", L"sqrt(\"C\")+1"}, true, 20});
}
}  // namespace

BENCHMARK(BM_FourElementWiseLinks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_FourLinksOneOfThemMean)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char** argv)
{
    return GraphoniBench::RunBenchmarks(argc, argv, &GraphoniBench::DropBrain);
}
