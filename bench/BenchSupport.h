#pragma once

// What the benchmark programs share: one scratch folder per program, removed when the program
// ends, and the main function that runs the benchmarks. Each bench_*.cpp is its own program, so
// the folder is one per run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include <unistd.h>

namespace GraphoniBench
{
namespace Detail
{
inline std::string& ScratchFolderSlot()
{
    static std::string folder;
    return folder;
}
}  // namespace Detail

// A private folder under the temporary directory, made on first use. A folder that cannot be
// made ends the program: writing the inputs elsewhere (or removing elsewhere at the end) would
// be worse than no figures.
inline const std::string& ScratchFolder()
{
    std::string& folder = Detail::ScratchFolderSlot();
    if (folder.empty())
    {
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error)
            base = "/tmp";
        std::string pattern = (base / "graphoni-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
        {
            std::perror("mkdtemp");
            std::exit(1);
        }
        folder = pattern;
    }
    return folder;
}

// The body of every benchmark program's main: runs the benchmarks chosen on the command line,
// then afterRun (for what must go while the program's services still run), then removes the
// scratch folder if one was made.
inline int RunBenchmarks(int argc, char** argv, const std::function<void()>& afterRun = {})
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (afterRun)
        afterRun();
    if (const std::string& folder = Detail::ScratchFolderSlot(); !folder.empty())
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return 0;
}
}  // namespace GraphoniBench
