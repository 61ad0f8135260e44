// CSV export of one data set of 10 numeric columns (200,000 rows: five of sensor-like readings with
// three decimals, five of full-precision values) to a file, next to pandas DataFrame.to_csv writing
// the same numbers in the same run. "vs_pandas" is our time over pandas' (the goal: at most 0.5).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "fileio/GQLBStream.h"
#include "text/GTextUtils.h"

#include "BenchSupport.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr std::size_t kRows = 200000;
constexpr std::size_t kColumns = 10;

const std::string& Folder() { return GraphoniBench::ScratchFolder(); }

// Row-major values, as numpy reads them back.
const std::vector<double>& Values()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 random(2026);
        std::uniform_int_distribution<int> counts(-500000, 500000);
        std::uniform_real_distribution<double> any(-1000, 1000);
        std::vector<double> v(kRows * kColumns);
        for (std::size_t row = 0; row < kRows; ++row)
            for (std::size_t column = 0; column < kColumns; ++column)
                v[row * kColumns + column] = column < kColumns / 2 ? counts(random) / 1000.0 : any(random);
        return v;
    }();
    return values;
}

// pandas writes the same numbers; it times its own to_csv and prints the seconds.
double PandasSeconds()
{
    const std::string input = Folder() + "/values.bin";
    {
        std::ofstream out(input, std::ios::binary);
        out.write(reinterpret_cast<const char*>(Values().data()),
                  static_cast<std::streamsize>(Values().size() * sizeof(double)));
    }
    const std::string script =
        "import sys, time, numpy as np, pandas as pd\n"
        "v = np.fromfile(sys.argv[1], dtype='<f8').reshape(-1, " + std::to_string(kColumns) + ")\n"
        "frame = pd.DataFrame(v, columns=['Run 1: Column %d' % i for i in range(v.shape[1])])\n"
        "start = time.perf_counter()\n"
        "frame.to_csv(sys.argv[2], index=False)\n"
        "print(time.perf_counter() - start)\n";
    const std::string full = "/usr/bin/python3 - '" + input + "' '" + Folder() + "/pandas.csv' <<'EOF'\n" + script + "EOF\n";
    FILE* pipe = ::popen(full.c_str(), "r");
    if (!pipe)
        return 0;
    char line[128] = {};
    const bool read = std::fgets(line, sizeof(line), pipe) != nullptr;
    const int status = ::pclose(pipe);
    return read && status == 0 ? std::atof(line) : 0;
}

void BM_CSVExportVsPandas(benchmark::State& state)
{
    GDataWorld world(nullptr);
    GraphoniBench::AddNumericRun(
        &world, kColumns, kRows, [](std::size_t row, std::size_t c) { return Values()[row * kColumns + c]; });
    const cppstring path = GTextUtils::ConvertUTF8StringToUTF16WideString(Folder() + "/ours.csv");

    double ours = 0;
    double pandas = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        {
            GQLBStream stream;
            stream.SetDoCompression(false);
            stream.open(path.c_str(), std::ios::out);
            world.CSVExportDataSets(stream, nullptr);
            if (!stream.close())
                state.SkipWithError("the export file did not close");
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        ours += seconds;
        state.PauseTiming();
        const double reference = PandasSeconds();
        state.ResumeTiming();
        if (reference <= 0)
            state.SkipWithError("pandas did not run");
        pandas += reference;
    }
    state.counters["vs_pandas"] = pandas > 0 ? ours / pandas : 0;
    state.counters["goal_vs"] = 0.5;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows * kColumns));
}
}  // namespace

BENCHMARK(BM_CSVExportVsPandas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv) { return GraphoniBench::RunBenchmarks(argc, argv); }
