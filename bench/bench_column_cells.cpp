// The column's cells on the paths that matter: appending during collection (automatic decimals
// on), a bulk walk over the numbers, sorting a number column, and the first extremes after an
// invalidation. Each runs its plain reference in the same iteration (a bare std::vector) and
// reports the ratio beside it ("vs_reference"; 1 means as fast).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "data/GColumn.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr std::size_t kRows = 1000000;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// Readings as a sensor gives them: a few decimals, in no order.
const std::vector<double>& Readings()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 random(99);
        std::uniform_int_distribution<int> counts(-500000, 500000);
        std::vector<double> v(kRows);
        for (double& x : v)
            x = counts(random) / 1000.0;
        return v;
    }();
    return values;
}

struct ColumnHome
{
    GStdObject dataSet{kDataSetType, nullptr};
    std::unique_ptr<GColumn> column = std::make_unique<GColumn>(&dataSet);
    ~ColumnHome() { column.reset(); }
};

void Report(benchmark::State& state, double ours, double reference)
{
    state.counters["vs_reference"] = reference > 0 ? ours / reference : 0;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}

// A collection's time column: 0, 0.05, 0.1 ... keeps the decimal check running on every append.
void BM_AppendWithAutomaticDecimals(benchmark::State& state)
{
    double ours = 0;
    double reference = 0;
    for (auto _ : state)
    {
        ColumnHome home;
        GColumn& column = *home.column;
        column.SetAutomaticDecimal(true);
        column.SetPrecision(0);
        const auto start = Clock::now();
        column.ReserveCells(kRows);
        for (std::size_t i = 0; i < kRows; ++i)
            column.AddValueCell(static_cast<double>(i) * 0.05);
        const auto appended = Clock::now();
        benchmark::DoNotOptimize(column.GetCellNumbers().data());

        std::vector<double> bare;
        bare.reserve(kRows);
        for (std::size_t i = 0; i < kRows; ++i)
            bare.push_back(static_cast<double>(i) * 0.05);
        const auto pushed = Clock::now();
        benchmark::DoNotOptimize(bare.data());

        if (column.GetPrecision() != 2)
            state.SkipWithError("the precision did not follow the values");
        ours += Seconds(start, appended);
        reference += Seconds(appended, pushed);
        state.SetIterationTime(Seconds(start, appended));
    }
    Report(state, ours, reference);
}

void BM_SumOverNumbers(benchmark::State& state)
{
    ColumnHome home;
    for (double x : Readings())
        home.column->AddValueCell(x);
    const std::vector<double> bare = Readings();
    double ours = 0;
    double reference = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        const auto numbers = home.column->GetCellNumbers();
        double sum = 0;
        for (double x : numbers)
            sum += x;
        benchmark::DoNotOptimize(sum);
        const auto summed = Clock::now();
        double bareSum = 0;
        for (double x : bare)
            bareSum += x;
        benchmark::DoNotOptimize(bareSum);
        const auto bareSummed = Clock::now();
        ours += Seconds(start, summed);
        reference += Seconds(summed, bareSummed);
        state.SetIterationTime(Seconds(start, summed));
    }
    Report(state, ours, reference);
}

void BM_SortNumberColumn(benchmark::State& state)
{
    ColumnHome home;
    GColumn& column = *home.column;
    for (double x : Readings())
        column.AddValueCell(x);
    double ours = 0;
    double reference = 0;
    for (auto _ : state)
    {
        std::vector<double> bare = Readings();
        const auto start = Clock::now();
        const std::vector<std::uint64_t> order = column.GetSortedOrder(true);
        column.Sort(order);
        const auto sorted = Clock::now();
        std::stable_sort(bare.begin(), bare.end());
        const auto bareSorted = Clock::now();
        benchmark::DoNotOptimize(bare.data());
        if (column.GetCellNumbers().front() != bare.front() || column.GetCellNumbers().back() != bare.back())
            state.SkipWithError("the column did not sort");
        // Back to the unsorted column for the next round, untimed.
        std::vector<std::uint64_t> inverse(order.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            inverse[order[i]] = i;
        column.Sort(inverse);
        ours += Seconds(start, sorted);
        reference += Seconds(sorted, bareSorted);
        state.SetIterationTime(Seconds(start, sorted));
    }
    Report(state, ours, reference);
}

void BM_FirstMinMaxAfterInvalidation(benchmark::State& state)
{
    ColumnHome home;
    GColumn& column = *home.column;
    for (double x : Readings())
        column.AddValueCell(x);
    const std::vector<double> bare = Readings();
    double ours = 0;
    double reference = 0;
    for (auto _ : state)
    {
        column.InvalidateCachedValues();
        const auto start = Clock::now();
        double low = 0;
        double high = 0;
        column.GetValidMin(&low, nullptr, false);
        column.GetValidMax(&high, nullptr, false);
        const auto found = Clock::now();
        const auto extremes = std::minmax_element(bare.begin(), bare.end());
        benchmark::DoNotOptimize(extremes);
        const auto bareFound = Clock::now();
        if (low != *extremes.first || high != *extremes.second)
            state.SkipWithError("the extremes differ");
        ours += Seconds(start, found);
        reference += Seconds(found, bareFound);
        state.SetIterationTime(Seconds(start, found));
    }
    Report(state, ours, reference);
}
}  // namespace

BENCHMARK(BM_AppendWithAutomaticDecimals)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumOverNumbers)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNumberColumn)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstMinMaxAfterInvalidation)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
