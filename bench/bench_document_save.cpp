// Saving a document of 10^6 cells (10 columns x 100,000 rows, values of 12 significant digits)
// through the document's own save, gzip-compressed, next to the gzip tool compressing (gzip -1) the
// same document's plain bytes in the same run. "vs_gzip1" is our write time over gzip's; the
// flush to the disk and the rename that put the file in place are timed apart ("sync_ms"), since
// they depend on the disk, not on us.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include <unistd.h>

#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

#include "BenchSupport.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr std::size_t kRows = 100000;
constexpr std::size_t kColumns = 10;

const std::string& Folder() { return GraphoniBench::ScratchFolder(); }

cppstring Wide(const std::string& path) { return GTextUtils::ConvertUTF8StringToUTF16WideString(path); }

void SetResource(const wchar_t* key, const wchar_t* value)
{
    // Loaded first, or the files would override the value when they load.
    QLBResourceStrings::LoadResourceStrings();
    std::wistringstream in(cppstring(key) + L" \"" + value + L"\"\n");
    QLBResourceStrings::ReadStringsFromStream(in, L"bench");
}

// Readings as a sensor gives them: 12 significant digits.
void Fill(GDataWorld* world)
{
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> any(-1000, 1000);
    GraphoniBench::AddNumericRun(world, kColumns, kRows, [&](std::size_t, std::size_t) {
        char text[32];
        std::snprintf(text, sizeof text, "%.12g", any(random));
        return std::strtod(text, nullptr);
    });
}

bool Save(GDocument* document, const std::string& path)
{
    GFileRef target(Wide(path).c_str());
    return document->DoSaveCurrentFile(kFileSaveUser, false, &target, cppstring(), true, false);
}

void BM_DocumentSaveVsGzip1(benchmark::State& state)
{
    GFileIO::InitTagTypes();
    // The progress panel needs a screen; it is no part of what is measured.
    SetResource(L"IDSX_NUM_POINTS_TO_DISPLAY_FILESAVE_MONITOR", L"1e12");
    GDataWorld world(nullptr);
    Fill(&world);
    GDocument document(nullptr, true);

    SetResource(L"IDSX_FILE_USE_COMPRESSION", L"0");
    const std::string plain = Folder() + "/plain.gmbl";
    if (!Save(&document, plain))
        state.SkipWithError("the plain document could not be saved");
    SetResource(L"IDSX_FILE_USE_COMPRESSION", L"1");
    const std::string gzipCommand = "gzip -1 -c '" + plain + "' > '" + Folder() + "/tool.gz'";

    Clock::time_point written;
    GHook<GDocument::SSaveWrittenObserver>::Token observer =
        GHook<GDocument::SSaveWrittenObserver>::Install({[&](const cppstring&) { written = Clock::now(); }});
    double ours = 0;
    double sync = 0;
    double gzip = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        if (!Save(&document, Folder() + "/packed.gmbl"))
            state.SkipWithError("the document could not be saved");
        const auto end = Clock::now();
        const double seconds = std::chrono::duration<double>(written - start).count();
        state.SetIterationTime(seconds);
        ours += seconds;
        sync += std::chrono::duration<double>(end - written).count();

        state.PauseTiming();
        const auto toolStart = Clock::now();
        if (std::system(gzipCommand.c_str()) != 0)
            state.SkipWithError("gzip did not run");
        gzip += std::chrono::duration<double>(Clock::now() - toolStart).count();
        state.ResumeTiming();
    }
    observer = {};
    const double iterations = static_cast<double>(state.iterations());
    state.counters["vs_gzip1"] = gzip > 0 ? ours / gzip : 0;
    state.counters["gzip1_ms"] = 1000 * gzip / iterations;
    state.counters["sync_ms"] = 1000 * sync / iterations;
    state.counters["plain_MB"] = static_cast<double>(std::filesystem::file_size(plain)) / 1e6;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows * kColumns));
}
}  // namespace

BENCHMARK(BM_DocumentSaveVsGzip1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv) { return GraphoniBench::RunBenchmarks(argc, argv); }
