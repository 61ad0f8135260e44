// Opening a gzip-compressed document of 10^6 cells (10 columns of 100,000 rows, numbers of 12
// significant digits) as opening reads it: the whole file through the application brain, which
// hands the Document block to the document, which makes the data sets and their columns. Beside
// it, zcat expands the same file to /dev/null in the same run; "vs_zcat" is our time over zcat's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/GApplicationBrain.h"
#include "collection/GSourceServer.h"
#include "core/GUtils.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "fileio/GQLBStream.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"

#include "BenchBrain.h"
#include "BenchSupport.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr std::size_t kColumns = 10;
constexpr std::size_t kRows = 100000;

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

// The document, written once, gzip-compressed: its data set blocks as the data world writes them.
std::int64_t WriteDocumentOnce()
{
    static const std::int64_t bytes = [] {
        GApplicationBrain* brain = Brain();
        EmptyDocument(brain);
        std::mt19937_64 random(2026);
        std::uniform_real_distribution<double> any(-1000, 1000);
        GraphoniBench::AddNumericRun(brain->GetDataWorld(), kColumns, kRows, [&](std::size_t, std::size_t) {
            char text[32];
            std::snprintf(text, sizeof text, "%.12g", any(random));
            return std::strtod(text, nullptr);
        });
        GQLBStream out;
        out.SetDoCompression(true);
        out.open(Wide(DocumentPath()).c_str(), static_cast<unsigned>(std::ios_base::out));
        GFileIO::nTab = 0;
        GFileIO::WriteStartTag(&out, kTagDocument, true);
        GFileIO::WriteLeafTag(&out, kTagFileCoherence, L"1");
        brain->GetDataWorld()->Message(GMsg::kWriteToStream, &out);
        GFileIO::WriteLeafTag(&out, kTagFileCoherence, L"1");
        GFileIO::WriteEndTag(&out, kTagDocument, true);
        if (!out.close())
            std::exit(1);
        EmptyDocument(brain);
        return static_cast<std::int64_t>(std::filesystem::file_size(DocumentPath()));
    }();
    return bytes;
}

void BM_OpenDocumentVsZcat(benchmark::State& state)
{
    GApplicationBrain* brain = Brain();
    const std::int64_t bytes = WriteDocumentOnce();
    const std::string zcatCommand = "zcat '" + DocumentPath() + "' > /dev/null";
    double ours = 0;
    double zcat = 0;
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
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        ours += seconds;

        state.PauseTiming();
        const GDataSet* read = brain->GetDataWorld()->GetDataSet(cppstring(L"Run 1"));
        if (read == nullptr || read->GetNumChildren() != kColumns)
            state.SkipWithError("the document did not read back");
        const auto toolStart = Clock::now();
        if (std::system(zcatCommand.c_str()) != 0)
            state.SkipWithError("zcat did not run");
        zcat += std::chrono::duration<double>(Clock::now() - toolStart).count();
        state.ResumeTiming();
    }
    state.counters["vs_zcat"] = zcat > 0 ? ours / zcat : 0;
    state.counters["zcat_ms"] = 1000 * zcat / static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kColumns * kRows));
    EmptyDocument(brain);
}
}  // namespace

BENCHMARK(BM_OpenDocumentVsZcat)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv)
{
    return GraphoniBench::RunBenchmarks(argc, argv, &GraphoniBench::DropBrain);
}
