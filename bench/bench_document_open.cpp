// Opening a gzip-compressed document of 10^6 cells (10 columns of 100,000 rows, numbers of 12
// significant digits) as opening reads it: the whole file through the application brain, which
// hands the Document block to the document, which makes the data sets and their columns. Beside
// it, zcat expands the same file to /dev/null in the same run; the ratio of the two times is
// printed at the end.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/GApplicationBrain.h"
#include "collection/GSourceServer.h"
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "fileio/GQLBStream.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"

namespace
{
constexpr int kColumns = 10;
constexpr int kRows = 100000;

double g_openSeconds = 0.0;
double g_zcatSeconds = 0.0;

int DropAlert(const GUtils::SAlertRequest&) { return GUtils::kAlertDismissed; }
void DropTrace(const cppstring&) {}

GApplicationBrain* Brain()
{
    // Lives for the whole run, so nothing depends on the order in which statics go at exit.
    static GApplicationBrain* const brain = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        GUtils::OSSetAlertResponder(&DropAlert);
        GUtils::OSSetSystemLogSink(&DropTrace);
        return new GApplicationBrain();
    }();
    return brain;
}

std::string Folder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/bench-document-open-XXXXXX";
        if (::mkdtemp(pattern) == nullptr)
        {
            std::perror("mkdtemp");
            std::exit(1);
        }
        return std::string(pattern);
    }();
    return folder;
}

std::string DocumentPath() { return Folder() + "/document.gmbl"; }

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
        GDataSet* dataSet = brain->GetDataWorld()->AddNewDataSet(cppstring(L"Run 1"));
        unsigned seed = 12345;
        for (int c = 0; c < kColumns; ++c)
        {
            GColumn* column = dataSet->AddNewColumn(L"Column " + std::to_wstring(c));
            for (int r = 0; r < kRows; ++r)
            {
                seed = seed * 1103515245u + 12345u;
                char text[32];
                std::snprintf(text, sizeof text, "%.12g", (static_cast<double>(seed) - 2147483648.0) / 7919.0);
                column->AddValueCell(std::strtod(text, nullptr));
            }
        }
        GQLBStream out;
        out.SetDoCompression(true);
        out.open(GTextUtils::ConvertUTF8StringToUTF16WideString(DocumentPath()).c_str(),
                 static_cast<unsigned>(std::ios_base::out));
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

void BM_OpenDocument(benchmark::State& state)
{
    GApplicationBrain* brain = Brain();
    const std::int64_t bytes = WriteDocumentOnce();
    double total = 0.0;
    for (auto _ : state)
    {
        EmptyDocument(brain);
        const auto start = std::chrono::steady_clock::now();
        GQLBStream in;
        in.SetDoCompression(true);
        in.open(GTextUtils::ConvertUTF8StringToUTF16WideString(DocumentPath()).c_str(),
                static_cast<unsigned>(std::ios_base::in | std::ios_base::binary));
        GFileIO reader(&in, 0, cppstring());
        brain->ReadFromFile(&reader);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const GDataSet* read = brain->GetDataWorld()->GetDataSet(cppstring(L"Run 1"));
        if (read == nullptr || read->GetNumChildren() != kColumns)
            state.SkipWithError("the document did not read back");
    }
    g_openSeconds = state.iterations() ? total / static_cast<double>(state.iterations()) : 0.0;
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["cells"] = static_cast<double>(kColumns) * kRows;
    EmptyDocument(brain);
}

void BM_ZcatSameFile(benchmark::State& state)
{
    const std::int64_t bytes = WriteDocumentOnce();
    const std::string command = "zcat '" + DocumentPath() + "' > /dev/null";
    double total = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("zcat failed");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    g_zcatSeconds = state.iterations() ? total / static_cast<double>(state.iterations()) : 0.0;
    state.SetBytesProcessed(state.iterations() * bytes);
}
}  // namespace

BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ZcatSameFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (g_zcatSeconds > 0.0)
        std::printf("open / zcat time ratio: %.2f (%.3f s / %.3f s)\n", g_openSeconds / g_zcatSeconds, g_openSeconds,
                    g_zcatSeconds);
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
    return 0;
}
