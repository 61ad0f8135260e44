#pragma once

// What the benchmark programs share: one scratch folder per program, removed when the program
// ends, input files for numpy, a data set of numeric columns, and the main function that runs the
// benchmarks. Each bench_*.cpp is its own program, so the folder is one per run.
//
// Counters that scripts/bench reads, which prints every benchmark's figure beside its goal:
// - "vs_<reference>": our time over the reference's, measured in the same run (1 means as fast);
//   "<reference>_ms", where set, is the reference's milliseconds per iteration.
// - "ms", or one counter named "ms_..." (ms_per_million, ms_per_tick ...): our milliseconds per
//   iteration, where the benchmark's own time per iteration is something else. Without one, our
//   figure is the real time per iteration (the manual time where the benchmark times itself).
// - Goals, set only where one is stated: "goal_vs", the highest allowed ratio, compared with the
//   benchmark's "vs_*" counter (it must then have only one; else "goal_vs_<reference>" for
//   "vs_<reference>"); "goal_ms", the highest allowed milliseconds per iteration, compared with
//   our figure above. A goal holds when the median over the rounds meets it; on a loaded machine
//   the minimum is the better guide (docs/benchmarks.md).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <system_error>

#include <unistd.h>

#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"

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

// Writes the columns one after the other as raw doubles to name in the scratch folder, as numpy's
// fromfile reads them back, and gives the file's path.
inline std::string WriteScratchColumns(const std::string& name, std::initializer_list<std::span<const double>> columns)
{
    const std::string file = ScratchFolder() + "/" + name;
    std::ofstream out(file, std::ios::binary);
    for (const std::span<const double> column : columns)
        out.write(reinterpret_cast<const char*>(column.data()), static_cast<std::streamsize>(column.size_bytes()));
    return file;
}

// A data set "Run 1" added to world, of columns "Column 0", "Column 1" ... of rows value cells
// each. value(row, column) is asked column by column, each from its first row to its last, so a
// random source called in it gives the same numbers on every run.
template <typename ValueFunction>
GDataSet* AddNumericRun(GDataWorld* world, std::size_t columns, std::size_t rows, ValueFunction&& value)
{
    auto* dataSet = new GDataSet(world);
    dataSet->SetName(L"Run 1");
    world->GetChildPtrList().push_back(dataSet);
    for (std::size_t c = 0; c < columns; ++c)
    {
        auto* column = new GColumn(dataSet);
        dataSet->GetChildPtrList().push_back(column);
        column->SetName(L"Column " + std::to_wstring(c), false);
        column->ReserveCells(rows);
        for (std::size_t row = 0; row < rows; ++row)
            column->AddValueCell(value(row, c));
    }
    return dataSet;
}

// Runs a python script (read from standard input) with file as its one argument and reads the two
// numbers it prints: the seconds one run of the reference took and a check figure of its result.
// False when python fails or prints less, so a benchmark reports the reference as missing.
inline bool RunPythonReference(const std::string& script, const std::string& file, double* seconds, double* check)
{
    const std::string command = "/usr/bin/python3 - '" + file + "' <<'EOF'\n" + script + "EOF\n";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return false;
    const bool read = std::fscanf(pipe, "%lf %lf", seconds, check) == 2;
    return ::pclose(pipe) == 0 && read && *seconds > 0;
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
