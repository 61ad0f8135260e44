// Decoding throughput of the UTF-8 codec: whole-text conversion and the file stream, on ASCII
// and on mixed text (two-, three- and four-byte characters among ASCII).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "fileio/GQLBStream.h"
#include "text/GCodecvtUTF8.h"
#include "text/GTextUtils.h"

namespace
{
std::string AsciiText(std::size_t bytes)
{
    std::string text;
    const std::string line = "12.5\t0.03125\t-7.25e-3\tTemperature (C)\r\n";
    while (text.size() < bytes)
        text += line;
    text.resize(bytes);
    return text;
}

std::string MixedText(std::size_t bytes)
{
    std::string text;
    const std::string line = "Temp \xC2\xB0" "C \xC2\xB5" "A \xE2\x88\x86t \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80 caf\xC3\xA9\r\n";
    while (text.size() + line.size() <= bytes)
        text += line;
    return text;
}

void DecodeWholeText(benchmark::State& state, const std::string& text)
{
    GCodecvtUTF8 codec;
    std::wstring out;
    for (auto _ : state)
    {
        codec.UTF8ToUTF16(out, text);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_DecodeAscii(benchmark::State& state) { DecodeWholeText(state, AsciiText(1 << 20)); }
void BM_DecodeMixed(benchmark::State& state) { DecodeWholeText(state, MixedText(1 << 20)); }

void BM_ConvertUTF8StringMixed(benchmark::State& state)
{
    const std::string text = MixedText(1 << 20);
    for (auto _ : state)
    {
        cppstring out = GTextUtils::ConvertUTF8StringToUTF16WideString(text);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void ReadThroughStream(benchmark::State& state, const std::string& text)
{
    char pattern[] = "/tmp/bench-utf8-XXXXXX";
    const int fd = ::mkstemp(pattern);
    if (fd < 0)
    {
        state.SkipWithError("cannot make a temporary file");
        return;
    }
    ::close(fd);
    std::ofstream(pattern, std::ios::binary) << text;
    const cppstring path = GTextUtils::ConvertUTF8StringToUTF16WideString(pattern);
    for (auto _ : state)
    {
        GQLBStream stream;
        stream.SetDoCompression(true);
        stream.open(path.c_str(), static_cast<unsigned>(std::ios_base::in | std::ios_base::binary));
        std::wstring line;
        std::size_t characters = 0;
        while (std::getline(stream, line))
            characters += line.size();
        benchmark::DoNotOptimize(characters);
    }
    std::remove(pattern);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_StreamReadAscii(benchmark::State& state) { ReadThroughStream(state, AsciiText(1 << 20)); }
void BM_StreamReadMixed(benchmark::State& state) { ReadThroughStream(state, MixedText(1 << 20)); }
}  // namespace

BENCHMARK(BM_DecodeAscii);
BENCHMARK(BM_DecodeMixed);
BENCHMARK(BM_ConvertUTF8StringMixed);
BENCHMARK(BM_StreamReadAscii);
BENCHMARK(BM_StreamReadMixed);

BENCHMARK_MAIN();
