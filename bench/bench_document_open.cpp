// Opening a gzip-compressed document of 10^6 cells (10 columns of 100,000 rows, numbers of 12
// significant digits), saved by the document's own save.
//
// BM_OpenFileInFreshProcess opens it as a user does: a fresh process of this program (an offscreen
// application with its brain) asks the document to open the file (GDocument::OpenFile: the version
// pre-check, the clearing, the read through the brain with its progress window, the finishing), so
// the first-use costs of a process count too. Each round is its own process; beside each, zcat
// expands the same file to /dev/null. "vs_zcat" is the median of our rounds over the median of
// zcat's; the goal ("goal_vs_zcat") is 1.5. On a busy machine the wall times wander: "vs_zcat_cpu" is
// the same ratio of the processor time (ours of the open alone, zcat's of its whole process).
//
// BM_ReadDocumentVsZcat is the reading part alone, in this process: the whole file through the
// application brain's reader.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>

#include "app/GApplicationBrain.h"
#include "collection/GSourceServer.h"
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "fileio/GFileRef.h"
#include "fileio/GQLBStream.h"
#include "objects/GMessenger.h"
#include "text/GTextUtils.h"

#include "BenchBrain.h"
#include "BenchSupport.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr std::size_t kColumns = 10;
constexpr std::size_t kRows = 100000;
constexpr double kGoalVsZcat = 1.5;
// The option that makes this program the fresh process of one round.
constexpr const char* kOpenOption = "--open-document-in-this-process=";

using GraphoniBench::Brain;

std::string DocumentPath() { return GraphoniBench::ScratchFolder() + "/document.gmbl"; }

cppstring Wide(const std::string& path) { return GTextUtils::ConvertUTF8StringToUTF16WideString(path); }

void EmptyDocument(GApplicationBrain* brain)
{
    brain->GetDocument()->ClearCurrentFile();
    brain->GetDataWorld()->DestroyDataWorld();
    brain->GetSourceServer()->DeleteAllSources();
    GMessenger::DeleteAllPendingMessages();
}

std::size_t CellsOfRun(GApplicationBrain* brain)
{
    const GDataSet* read = brain->GetDataWorld()->GetDataSet(cppstring(L"Run 1"));
    if (read == nullptr || read->GetNumChildren() != kColumns)
        return 0;
    std::size_t cells = 0;
    for (const GStdObject* child : read->GetChildPtrList())
        if (const auto* column = dynamic_cast<const GColumn*>(child))
            cells += column->GetNumberOfCells();
    return cells;
}

// The document, saved once by the document's save (compressed, as documents of this size are).
std::int64_t WriteDocumentOnce()
{
    static const std::int64_t bytes = [] {
        GApplicationBrain* brain = Brain();
        EmptyDocument(brain);
        brain->GetDocument()->CreateDummyFirstPage();
        std::mt19937_64 random(2026);
        std::uniform_real_distribution<double> any(-1000, 1000);
        GraphoniBench::AddNumericRun(brain->GetDataWorld(), kColumns, kRows, [&](std::size_t, std::size_t) {
            char text[32];
            std::snprintf(text, sizeof text, "%.12g", any(random));
            return std::strtod(text, nullptr);
        });
        GFileRef target(Wide(DocumentPath()).c_str());
        if (!brain->GetDocument()->DoSaveCurrentFile(kFileSaveUser, false, &target, cppstring(), true, false))
            std::exit(1);
        EmptyDocument(brain);
        return static_cast<std::int64_t>(std::filesystem::file_size(DocumentPath()));
    }();
    return bytes;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double ProcessorSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// User and system time of the children waited for so far.
double ChildrenProcessorSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One round's process: opens path as the user's Open does and prints the seconds OpenFile took,
// its processor seconds and the cells of the run it read.
int OpenInThisProcess(int argc, char** argv, const std::string& path)
{
    QApplication application(argc, argv);
    GApplicationBrain* brain = Brain();
    GFileRef file(Wide(path).c_str());
    const double processorStart = ProcessorSeconds();
    const auto start = Clock::now();
    const bool opened = brain->GetDocument()->OpenFile(&file, false, cppstring(), false);
    const double seconds = Seconds(start);
    const double processor = ProcessorSeconds() - processorStart;
    std::printf("%.9f %.9f %zu\n", seconds, processor, opened ? CellsOfRun(brain) : 0);
    std::fflush(stdout);
    GraphoniBench::DropBrain();
    return 0;
}

// Runs one round's process; false when it failed or read back less than the whole run.
bool OpenInFreshProcess(const std::string& self, double* seconds, double* processor)
{
    const std::string command = "'" + self + "' '" + kOpenOption + DocumentPath() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return false;
    std::size_t cells = 0;
    const bool read = std::fscanf(pipe, "%lf %lf %zu", seconds, processor, &cells) == 3;
    return ::pclose(pipe) == 0 && read && cells == kColumns * kRows;
}

std::string SelfPath()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

void BM_OpenFileInFreshProcess(benchmark::State& state)
{
    const std::int64_t bytes = WriteDocumentOnce();
    const std::string self = SelfPath();
    const std::string zcatCommand = "zcat '" + DocumentPath() + "' > /dev/null";
    std::vector<double> ours;
    std::vector<double> zcat;
    std::vector<double> oursProcessor;
    std::vector<double> zcatProcessor;
    for (auto _ : state)
    {
        double seconds = 0;
        double processor = 0;
        if (self.empty() || !OpenInFreshProcess(self, &seconds, &processor))
        {
            state.SkipWithError("the document did not open in a fresh process");
            break;
        }
        state.SetIterationTime(seconds);
        ours.push_back(seconds);
        oursProcessor.push_back(processor);
        const double toolProcessorStart = ChildrenProcessorSeconds();
        const auto toolStart = Clock::now();
        if (std::system(zcatCommand.c_str()) != 0)
        {
            state.SkipWithError("zcat did not run");
            break;
        }
        zcat.push_back(Seconds(toolStart));
        zcatProcessor.push_back(ChildrenProcessorSeconds() - toolProcessorStart);
    }
    const double zcatMedian = Median(zcat);
    const double zcatProcessorMedian = Median(zcatProcessor);
    state.counters["vs_zcat"] = zcatMedian > 0 ? Median(ours) / zcatMedian : 0;
    state.counters["vs_zcat_cpu"] = zcatProcessorMedian > 0 ? Median(oursProcessor) / zcatProcessorMedian : 0;
    state.counters["goal_vs_zcat"] = kGoalVsZcat;
    state.counters["min_ms"] = ours.empty() ? 0 : 1000 * *std::min_element(ours.begin(), ours.end());
    state.counters["median_ms"] = 1000 * Median(ours);
    state.counters["zcat_min_ms"] = zcat.empty() ? 0 : 1000 * *std::min_element(zcat.begin(), zcat.end());
    state.counters["zcat_median_ms"] = 1000 * zcatMedian;
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kColumns * kRows));
}
BENCHMARK(BM_OpenFileInFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

void BM_ReadDocumentVsZcat(benchmark::State& state)
{
    GApplicationBrain* brain = Brain();
    const std::int64_t bytes = WriteDocumentOnce();
    const std::string zcatCommand = "zcat '" + DocumentPath() + "' > /dev/null";
    std::vector<double> ours;
    std::vector<double> zcat;
    for (auto _ : state)
    {
        state.PauseTiming();
        EmptyDocument(brain);
        state.ResumeTiming();
        const auto start = Clock::now();
        {
            GQLBStream in;
            in.SetDoCompression(true);
            in.open(Wide(DocumentPath()).c_str(), static_cast<unsigned>(std::ios_base::in | std::ios_base::binary));
            GFileIO reader(&in, 0, cppstring());
            brain->ReadFromFile(&reader);
        }
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours.push_back(seconds);

        state.PauseTiming();
        if (CellsOfRun(brain) != kColumns * kRows)
            state.SkipWithError("the document did not read back");
        const auto toolStart = Clock::now();
        if (std::system(zcatCommand.c_str()) != 0)
            state.SkipWithError("zcat did not run");
        zcat.push_back(Seconds(toolStart));
        state.ResumeTiming();
    }
    const double zcatMedian = Median(zcat);
    state.counters["vs_zcat"] = zcatMedian > 0 ? Median(ours) / zcatMedian : 0;
    state.counters["zcat_median_ms"] = 1000 * zcatMedian;
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kColumns * kRows));
    EmptyDocument(brain);
}
BENCHMARK(BM_ReadDocumentVsZcat)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kOpenOption, std::strlen(kOpenOption)) == 0)
            return OpenInThisProcess(argc, argv, argv[i] + std::strlen(kOpenOption));
    // The save that writes the document shows its progress panel.
    QApplication application(argc, argv);
    return GraphoniBench::RunBenchmarks(argc, argv, &GraphoniBench::DropBrain);
}
