// Importing a CSV file of ten numeric columns through the text importer's three steps (file
// text, layout, data set and cells), next to pandas read_csv reading the same file in the same
// run: time and peak memory, at 1 MB and 100 MB, and at 1 GB when GRAPHONI_BENCH_IMPORT_1GB is
// set. Each round imports once and runs pandas once. pandas is timed inside python, so the
// interpreter's start and the module's import do not count; its peak memory is python's own
// (getrusage), the importer's the peak resident size of this process, reset before each import
// (both include the program around the reader). The counters give the medians of the rounds and
// their ratios, vs_pandas_min the ratio of the fastest rounds, cpu_vs_pandas that of the
// processor time of all threads.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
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
constexpr int kColumns = 10;

// Ten columns of reals as a data logger or pandas writes them: a time column, readings with six
// decimals and a sign, integers and numbers with exponents.
std::string WriteCSV(std::size_t fileBytes)
{
    const std::string path = GraphoniBench::ScratchFolder() + "/readings-" + std::to_string(fileBytes) + ".csv";
    std::ofstream out(path, std::ios::binary);
    out << "time,a,b,c,d,e,f,g,h,count\n";
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> reading(-500.0, 500.0);
    std::size_t bytes = 0;
    char line[512];
    for (long row = 0; bytes < fileBytes; ++row)
    {
        const int n = std::snprintf(line, sizeof line, "%.3f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6g,%.9e,%ld\n",
                                    row * 0.001, reading(random), reading(random), reading(random), reading(random),
                                    reading(random), reading(random), reading(random), reading(random), row);
        out.write(line, n);
        bytes += static_cast<std::size_t>(n);
    }
    return path;
}

// Resets the peak resident size of this process to its present size; false where the system
// does not allow it.
bool ResetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// The peak resident size of this process in MiB.
double PeakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0.0;
}

// The processor seconds this process has used, all its threads together.
double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Minimum(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

// One import of the file: false when it did not make one data set of ten columns.
bool Import(const std::string& path)
{
    SImportText request;
    request.m_FilePath = cppstring(std::wstring(path.begin(), path.end()));
    request.m_FileType = kFileTypeCSV;
    GDataWorld world(nullptr);
    GTextImportSource source(nullptr);
    if (!source.UserConfigure(&request) || !source.SetUpOutputDataObjects(&request) ||
        !source.UserGenerateData(&request) || world.GetChildPtrList().size() != 1)
        return false;
    const auto* dataSet = dynamic_cast<const GDataSet*>(world.GetChildPtrList().front());
    const StdIDVector columns = dataSet->GetColumnIDs(true);
    if (columns.size() != kColumns)
        return false;
    benchmark::DoNotOptimize(world.GetColumn(columns.back())->GetNumberOfCells());
    return true;
}

// pandas reading the file: its seconds, processor seconds and peak memory in MiB; false when it
// did not read ten columns.
bool Pandas(const std::string& path, double* seconds, double* processorSeconds, double* peakMiB)
{
    const std::string command = "/usr/bin/python3 -c 'import sys, time, resource, pandas\n"
                                "start, cpu = time.perf_counter(), time.process_time()\n"
                                "frame = pandas.read_csv(sys.argv[1])\n"
                                "seconds, cpu = time.perf_counter() - start, time.process_time() - cpu\n"
                                "print(seconds, cpu, len(frame.columns), resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)' '" +
                                path + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    int columns = 0;
    double peakKiB = 0.0;
    if (!pipe || std::fscanf(pipe.get(), "%lf %lf %d %lf", seconds, processorSeconds, &columns, &peakKiB) != 4 ||
        columns != kColumns)
        return false;
    *peakMiB = peakKiB / 1024.0;
    return true;
}

void BM_ImportCSV(benchmark::State& state)
{
    const std::size_t fileBytes = static_cast<std::size_t>(state.range(0)) << 20;
    const std::string path = WriteCSV(fileBytes);
    const bool peakReset = ResetPeakMemory();
    std::vector<double> ours, pandas, ourMiB, pandasMiB, ourProcessor, pandasProcessor;
    for (auto _ : state)
    {
        ResetPeakMemory();
        const double processorStart = ProcessorSeconds();
        const auto start = std::chrono::steady_clock::now();
        if (!Import(path))
        {
            state.SkipWithError("the file was not imported");
            break;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        ours.push_back(seconds);
        ourProcessor.push_back(ProcessorSeconds() - processorStart);
        ourMiB.push_back(PeakMemoryMiB());

        double pandasSeconds = 0.0, pandasProcessorSeconds = 0.0, pandasPeak = 0.0;
        if (!Pandas(path, &pandasSeconds, &pandasProcessorSeconds, &pandasPeak))
        {
            state.SkipWithError("pandas did not read the file");
            break;
        }
        pandas.push_back(pandasSeconds);
        pandasProcessor.push_back(pandasProcessorSeconds);
        pandasMiB.push_back(pandasPeak);
    }
    std::filesystem::remove(path);
    if (ours.empty() || pandas.size() != ours.size())
        return;

    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fileBytes));
    state.counters["ms"] = 1000 * Median(ours);
    state.counters["pandas_ms"] = 1000 * Median(pandas);
    state.counters["vs_pandas"] = Median(ours) / Median(pandas);
    state.counters["vs_pandas_min"] = Minimum(ours) / Minimum(pandas);
    state.counters["goal_vs_pandas"] = 1.0;
    // Processor time, all threads: what the reading costs whatever else the machine runs.
    state.counters["cpu_vs_pandas"] = Median(ourProcessor) / Median(pandasProcessor);
    if (peakReset)
    {
        state.counters["MiB"] = Median(ourMiB);
        state.counters["pandas_MiB"] = Median(pandasMiB);
        state.counters["mem_vs_pandas"] = Median(ourMiB) / Median(pandasMiB);
        state.counters["goal_mem_vs"] = 1.5;
    }
    else
        state.SetLabel("peak memory not measured: /proc/self/clear_refs refused");
}
}  // namespace

BENCHMARK(BM_ImportCSV)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char** argv)
{
    QLBResourceStrings::OSInitResourceStrings();
    // A gigabyte file takes a minute to write and a gigabyte of disk: only when asked for.
    if (std::getenv("GRAPHONI_BENCH_IMPORT_1GB"))
        benchmark::RegisterBenchmark("BM_ImportCSV", BM_ImportCSV)
            ->Arg(1024)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
    return GraphoniBench::RunBenchmarks(argc, argv);
}
