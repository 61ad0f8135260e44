// Importing a 100 MB CSV file of ten numeric columns through the text importer's three steps
// (file text, layout, data set and cells), next to pandas read_csv reading the same file in the same run. pandas is timed
// inside python, so the interpreter's start and the module's import do not count. The ratio of
// the two mean times is printed at the end (below 1: the importer is faster).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GTextImportSource.h"
#include "data/SImportText.h"
#include "text/QLBResourceStrings.h"

#include "BenchSupport.h"

namespace
{
constexpr std::size_t kFileBytes = 100u << 20;
constexpr int kColumns = 10;

const std::string& Folder() { return GraphoniBench::ScratchFolder(); }

// Ten columns of reals as a data logger or pandas writes them: a time column, readings with six
// decimals and a sign, integers and numbers with exponents.
const std::string& CSVPath()
{
    static const std::string path = [] {
        const std::string p = Folder() + "/readings.csv";
        std::ofstream out(p, std::ios::binary);
        out << "time,a,b,c,d,e,f,g,h,count\n";
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> reading(-500.0, 500.0);
        std::size_t bytes = 0;
        char line[512];
        for (long row = 0; bytes < kFileBytes; ++row)
        {
            const int n = std::snprintf(line, sizeof line, "%.3f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6g,%.9e,%ld\n",
                                        row * 0.001, reading(random), reading(random), reading(random),
                                        reading(random), reading(random), reading(random), reading(random),
                                        reading(random), row);
            out.write(line, n);
            bytes += static_cast<std::size_t>(n);
        }
        return p;
    }();
    return path;
}

double g_importSeconds = 0.0;
double g_pandasSeconds = 0.0;

void BM_ImportCSV(benchmark::State& state)
{
    const std::string path = CSVPath();
    const std::int64_t bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    double total = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        SImportText request;
        request.m_FilePath = cppstring(std::wstring(path.begin(), path.end()));
        request.m_FileType = kFileTypeCSV;
        GDataWorld world(nullptr);
        GTextImportSource source(nullptr);
        if (!source.UserConfigure(&request) || !source.SetUpOutputDataObjects(&request) ||
            !source.UserGenerateData(&request) || world.GetChildPtrList().size() != 1)
        {
            state.SkipWithError("the file was not imported");
            break;
        }
        const auto* dataSet = dynamic_cast<const GDataSet*>(world.GetChildPtrList().front());
        const StdIDVector columns = dataSet->GetColumnIDs(true);
        if (columns.size() != kColumns)
            state.SkipWithError("wrong number of columns");
        benchmark::DoNotOptimize(world.GetColumn(columns.back())->GetNumberOfCells());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    g_importSeconds = state.iterations() ? total / static_cast<double>(state.iterations()) : 0.0;
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_PandasReadCSV(benchmark::State& state)
{
    const std::string path = CSVPath();
    const std::int64_t bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    const std::string command = "/usr/bin/python3 -c 'import sys, time, pandas\n"
                                "start = time.perf_counter()\n"
                                "frame = pandas.read_csv(sys.argv[1])\n"
                                "print(time.perf_counter() - start, len(frame.columns))' '" + path + "'";
    double total = 0.0;
    for (auto _ : state)
    {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        double seconds = 0.0;
        int columns = 0;
        if (!pipe || std::fscanf(pipe.get(), "%lf %d", &seconds, &columns) != 2 || columns != kColumns)
        {
            state.SkipWithError("pandas did not read the file");
            break;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    g_pandasSeconds = state.iterations() ? total / static_cast<double>(state.iterations()) : 0.0;
    state.SetBytesProcessed(state.iterations() * bytes);
}
}  // namespace

BENCHMARK(BM_ImportCSV)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PandasReadCSV)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv)
{
    QLBResourceStrings::OSInitResourceStrings();
    return GraphoniBench::RunBenchmarks(argc, argv, [] {
        if (g_importSeconds > 0.0 && g_pandasSeconds > 0.0)
            std::printf("import / pandas read_csv time ratio: %.2f (%.3f s / %.3f s)\n", g_importSeconds / g_pandasSeconds,
                        g_importSeconds, g_pandasSeconds);
    });
}
