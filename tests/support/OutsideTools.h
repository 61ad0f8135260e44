#pragma once

// Outside tools (python3, gzip, openssl, jq ...) that judge results in tests. A tool that is
// missing or fails makes the calling test fail loudly; it is never skipped.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "TestEnvironment.h"

namespace GraphoniTest
{
// Runs a shell command and returns its standard output.
inline std::string RunCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
    {
        ADD_FAILURE() << "could not run " << command;
        return output;
    }
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command << "\n" << output;
    return output;
}

// Runs /usr/bin/python3 on script, with the path of a file holding input as its first argument;
// returns what the script prints.
inline std::string RunPython(const std::string& script, const std::string& input = std::string())
{
    static const char* const kPython = "/usr/bin/python3";
    if (::access(kPython, X_OK) != 0)
    {
        ADD_FAILURE() << kPython << " is missing: install it (scripts/install-deps)";
        return std::string();
    }
    static int counter = 0;
    const std::string base =
        TemporaryHome() + "/python-check-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    std::ofstream(base + ".py", std::ios::binary) << script;
    std::ofstream(base + ".in", std::ios::binary) << input;
    const std::string output = RunCommand(std::string(kPython) + " '" + base + ".py' '" + base + ".in'");
    std::filesystem::remove(base + ".py");
    std::filesystem::remove(base + ".in");
    return output;
}
}  // namespace GraphoniTest
