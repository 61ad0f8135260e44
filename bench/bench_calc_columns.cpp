// Calculated columns recomputed whole, as every change makes them (the cells are made anew and
// message 94 tells the dependants, which recompute whole too), each against numpy computing the
// same expressions on the same numbers in the same run:
// - one whole recomputation of "2*x+1" over 10^3, 10^4 and 10^5 rows (goal: at most 5 ms at
//   10^5). "ns_per_row" is ours per row, "vs_numpy" our time over numpy's;
// - a chain of five calculated columns, each reading the one before, brought up to date after
//   one collection batch (ten rows appended to the input, announced as one range) at 10^5 rows
//   (goal: at most 50 ms a batch). numpy computes the five columns from the input once.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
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
constexpr int kNumpyRepeats = 20;
constexpr std::size_t kBatchRows = 10;

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

using GraphoniBench::Brain;

using GraphoniBench::EmptyDocument;

double Reading(std::size_t row) { return std::sin(0.001 * static_cast<double>(row)) + 0.25; }

// The input column of a new run, and its values written where numpy reads them.
GColumn* AddInput(GApplicationBrain* brain, std::size_t rows, std::string* file)
{
    GDataSet* run = brain->GetDataWorld()->AddNewDataSet(L"Run 1");
    GColumn* input = run->AddNewColumn(L"x");
    input->ReserveCells(rows + 100 * kBatchRows);
    std::vector<double> values(rows);
    for (std::size_t row = 0; row < rows; ++row)
        values[row] = Reading(row);
    input->AddValueCells(values);
    *file = GraphoniBench::ScratchFolder() + "/x" + std::to_string(rows) + ".bin";
    std::ofstream out(*file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size() * sizeof(double)));
    return input;
}

GCalcColumnSource* AddCalculated(GApplicationBrain* brain, GColumn* output, const wchar_t* equation)
{
    auto source = std::make_unique<GCalcColumnSource>(output->GetParent());
    source->SetOutputColumnID(output->GetID());
    output->SetDataSourceID(source->GetID());
    source->SetEquation(equation);
    GCalcColumnSource* made = source.get();
    brain->GetSourceServer()->AddNewSource(std::move(source));
    made->FilterData(nullptr);
    return made;
}

// numpy's mean time over some runs of the statements (x is the input column; the last
// statement's name is r), and the sum of r, to check ours against.
bool NumpySeconds(const std::string& file, const std::string& statements, double* seconds, double* sum)
{
    const std::string script =
        "import sys, time, numpy as np\n"
        "x = np.fromfile(sys.argv[1], dtype='<f8')\n"
        "def run(x):\n" +
        statements +
        "    return r\n"
        "r = run(x)\n"
        "start = time.perf_counter()\n"
        "for _ in range(" + std::to_string(kNumpyRepeats) + "):\n"
        "    r = run(x)\n"
        "print((time.perf_counter() - start) / " + std::to_string(kNumpyRepeats) + ", float(np.sum(r)))\n";
    return GraphoniBench::RunPythonReference(script, file, seconds, sum);
}

double Sum(const GColumn* column)
{
    double sum = 0;
    for (double v : column->GetValueCellVectorWithNANs())
        sum += v;
    return sum;
}

bool Agree(double ours, double reference) { return std::fabs(ours - reference) <= 1e-9 * std::max(1.0, std::fabs(reference)); }

void BM_WholeRecomputation(benchmark::State& state)
{
    GApplicationBrain* brain = Brain();
    EmptyDocument(brain);
    const auto rows = static_cast<std::size_t>(state.range(0));
    std::string file;
    GColumn* input = AddInput(brain, rows, &file);
    GColumn* output = static_cast<GDataSet*>(input->GetParent())->AddNewColumn(L"y");
    AddCalculated(brain, output, L"2*\"x\"+1");
    double numpy = 0;
    double numpySum = 0;
    if (!NumpySeconds(file, "    r = 2*x+1\n", &numpy, &numpySum))
    {
        state.SkipWithError("numpy did not run");
        EmptyDocument(brain);
        return;
    }
    double ours = 0;
    for (auto _ : state)
    {
        // The input announces a change as a whole; the calculated column recomputes and
        // announces its own.
        const auto start = Clock::now();
        input->Broadcast(GMsg::kDataChanged, input);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;
    }
    if (output->GetNumberOfCells() != rows || !Agree(Sum(output), numpySum))
        state.SkipWithError("the column and numpy disagree");
    const double runs = static_cast<double>(state.iterations());
    state.counters["ns_per_row"] = 1e9 * ours / runs / static_cast<double>(rows);
    state.counters["numpy_ms"] = 1000 * numpy;
    state.counters["vs_numpy"] = ours / runs / numpy;
    if (rows == 100000)
        state.counters["goal_ms"] = 5;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows));
    EmptyDocument(brain);
}

void BM_ChainOfFivePerBatch(benchmark::State& state)
{
    GApplicationBrain* brain = Brain();
    EmptyDocument(brain);
    const auto rows = static_cast<std::size_t>(state.range(0));
    std::string file;
    GColumn* input = AddInput(brain, rows, &file);
    auto* run = static_cast<GDataSet*>(input->GetParent());
    const wchar_t* names[] = {L"A", L"B", L"C", L"D", L"E"};
    const wchar_t* equations[] = {L"\"x\"*2+1", L"\"A\"*0.5+3", L"\"B\"*\"B\"", L"sqrt(\"C\")+1", L"\"D\"-\"A\""};
    GColumn* last = nullptr;
    for (int k = 0; k < 5; ++k)
    {
        last = run->AddNewColumn(names[k]);
        AddCalculated(brain, last, equations[k]);
    }

    double ours = 0;
    std::vector<double> batch(kBatchRows);
    for (auto _ : state)
    {
        state.PauseTiming();
        const std::size_t first = input->GetNumberOfCells();
        for (std::size_t k = 0; k < kBatchRows; ++k)
            batch[k] = Reading(first + k);
        input->AddValueCells(batch);
        SColumnDataChange change;
        change.column = input->GetID();
        change.firstRow = first;
        change.lastRow = first + kBatchRows - 1;
        change.appended = true;
        state.ResumeTiming();
        const auto start = Clock::now();
        input->Broadcast(GMsg::kColumnDataChanged, &change);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;
    }

    // numpy computes the five columns over the input as it ended.
    const std::vector<double> x = input->GetValueCellVectorWithNANs();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(x.data()), static_cast<std::streamsize>(x.size() * sizeof(double)));
    }
    double numpy = 0;
    double numpySum = 0;
    if (!NumpySeconds(file, "    a = x*2+1\n    b = a*0.5+3\n    c = b*b\n    d = np.sqrt(c)+1\n    r = d-a\n", &numpy,
                      &numpySum))
        state.SkipWithError("numpy did not run");
    else if (last->GetNumberOfCells() != x.size() || !Agree(Sum(last), numpySum))
        state.SkipWithError("the chain and numpy disagree");
    const double batches = static_cast<double>(state.iterations());
    state.counters["ms_per_batch"] = 1000 * ours / batches;
    state.counters["numpy_ms"] = 1000 * numpy;
    state.counters["vs_numpy"] = numpy > 0 ? ours / batches / numpy : 0;
    state.counters["goal_ms"] = 50;
    EmptyDocument(brain);
}
}  // namespace

BENCHMARK(BM_WholeRecomputation)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainOfFivePerBatch)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv)
{
    return GraphoniBench::RunBenchmarks(argc, argv, &GraphoniBench::DropBrain);
}
