// Writing and reading a 50 MB tag document through the wide file stream and the tag writer and
// reader, plain and gzip-compressed, next to the gzip tool compressing (gzip -1) and expanding
// (zcat) the same bytes.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "fileio/GFileIO.h"
#include "fileio/GQLBStream.h"
#include "text/GTextUtils.h"

#include "BenchSupport.h"

namespace
{
constexpr std::size_t kDocumentBytes = 50u << 20;

// The document's data: columns of numbers, as a data set stores its cells, with names and units
// outside ASCII.
struct Document
{
    std::vector<std::wstring> names;
    std::vector<std::wstring> cells;
    std::size_t utf8Bytes = 0;
};

const Document& TheDocument()
{
    static const Document document = [] {
        Document d;
        std::size_t bytes = 0;
        unsigned seed = 12345;
        for (int column = 0; bytes < kDocumentBytes; ++column)
        {
            d.names.push_back(L"Temperatur \u00b0C \u2206t " + std::to_wstring(column));
            std::wstring cells;
            for (int row = 0; row < 20000; ++row)
            {
                seed = seed * 1103515245u + 12345u;
                cells += std::to_wstring(static_cast<double>(seed % 1000000) / 997.0) + L"\n";
            }
            d.cells.push_back(std::move(cells));
            bytes += d.cells.back().size() + 80;
        }
        return d;
    }();
    return document;
}

void WriteDocument(std::wostream& out)
{
    const Document& d = TheDocument();
    GFileIO::nTab = 0;
    GFileIO::WriteStartTag(&out, kTagDocument, true);
    GFileIO::WriteStartTag(&out, kTagDataSet, true);
    for (std::size_t i = 0; i < d.cells.size(); ++i)
    {
        GFileIO::WriteStartTag(&out, kTagDataColumn, true);
        GFileIO::WriteStartTag(&out, kTagDataObjectName, false);
        out << d.names[i];
        GFileIO::WriteEndTag(&out, kTagDataObjectName, false);
        GFileIO::WriteStartTag(&out, kTagColumnCells, false);
        out << L"\n" << d.cells[i];
        GFileIO::WriteEndTag(&out, kTagColumnCells, false);
        GFileIO::WriteEndTag(&out, kTagDataColumn, true);
    }
    GFileIO::WriteEndTag(&out, kTagDataSet, true);
    GFileIO::WriteEndTag(&out, kTagDocument, true);
}

const std::string& Folder() { return GraphoniBench::ScratchFolder(); }

cppstring Wide(const std::string& path)
{
    return GTextUtils::ConvertUTF8StringToUTF16WideString(path);
}

std::string DocumentPath(bool compress)
{
    return Folder() + (compress ? "/document.gmbl.gz" : "/document.gmbl");
}

bool WriteFile(bool compress)
{
    GQLBStream out;
    out.SetDoCompression(compress);
    out.open(Wide(DocumentPath(compress)).c_str(), static_cast<unsigned>(std::ios_base::out));
    if (!out.is_open())
        return false;
    WriteDocument(out);
    return out.close();
}

std::size_t ReadFile(bool compress)
{
    GQLBStream in;
    in.SetDoCompression(true);
    in.open(Wide(DocumentPath(compress)).c_str(), static_cast<unsigned>(std::ios_base::in | std::ios_base::binary));
    GFileIO io(&in, 0, L"");
    std::size_t characters = 0;
    for (ETagType tag = io.GetNextTag(); tag != kEndOfStream; tag = io.GetNextTag())
        if (tag == kTagDataObjectName || tag == kTagColumnCells)
            characters += io.GetTagContent(tag).size();
    return characters;
}

std::int64_t PlainFileBytes()
{
    static const std::int64_t bytes = [] {
        WriteFile(false);
        return static_cast<std::int64_t>(std::filesystem::file_size(DocumentPath(false)));
    }();
    return bytes;
}

void BM_WriteDocument(benchmark::State& state)
{
    GFileIO::InitTagTypes();
    const bool compress = state.range(0) != 0;
    const std::int64_t bytes = PlainFileBytes();
    for (auto _ : state)
        if (!WriteFile(compress))
            state.SkipWithError("the document could not be written");
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetLabel(compress ? "gzip" : "plain");
}

void BM_ReadDocument(benchmark::State& state)
{
    GFileIO::InitTagTypes();
    const bool compress = state.range(0) != 0;
    const std::int64_t bytes = PlainFileBytes();
    WriteFile(compress);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFile(compress));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetLabel(compress ? "gzip" : "plain");
}

void RunTool(benchmark::State& state, const std::string& command)
{
    const std::int64_t bytes = PlainFileBytes();
    WriteFile(true);
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError(("failed: " + command).c_str());
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_GzipToolCompress(benchmark::State& state)
{
    PlainFileBytes();
    RunTool(state, "gzip -1 -c '" + DocumentPath(false) + "' > '" + Folder() + "/tool.gz'");
}

void BM_ZcatToolExpand(benchmark::State& state)
{
    RunTool(state, "zcat '" + DocumentPath(true) + "' > /dev/null");
}
}  // namespace

BENCHMARK(BM_WriteDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GzipToolCompress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZcatToolExpand)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return GraphoniBench::RunBenchmarks(argc, argv); }
