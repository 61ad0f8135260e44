#pragma once

// Runs /usr/bin/python3 as an outside judge of byte-level results. A missing interpreter fails
// the calling test loudly; it is never skipped.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "TestEnvironment.h"

namespace CodecOracle
{
inline const char* kPython = "/usr/bin/python3";

// Runs script with the path of a file holding input as its first argument; returns its stdout.
inline std::string RunPython(const std::string& script, const std::string& input = std::string())
{
    if (::access(kPython, X_OK) != 0)
    {
        ADD_FAILURE() << kPython << " is missing: install it (scripts/install-deps)";
        return std::string();
    }
    static int counter = 0;
    const std::string base = GraphoniTest::TemporaryHome() + "/codec-oracle-" + std::to_string(::getpid()) + "-" +
                             std::to_string(++counter);
    {
        std::ofstream(base + ".py", std::ios::binary) << script;
        std::ofstream(base + ".in", std::ios::binary) << input;
    }
    const std::string command = std::string(kPython) + " '" + base + ".py' '" + base + ".in'";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r"))
    {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        const int status = ::pclose(pipe);
        EXPECT_EQ(status, 0) << "python3 failed running:\n" << script;
    }
    else
    {
        ADD_FAILURE() << "could not run " << command;
    }
    std::filesystem::remove(base + ".py");
    std::filesystem::remove(base + ".in");
    return output;
}

inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace CodecOracle
