#pragma once

// Runs /usr/bin/python3 as an outside judge of byte-level results. A missing interpreter fails
// the calling test loudly; it is never skipped.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "OutsideTools.h"

namespace CodecOracle
{
using GraphoniTest::RunPython;

inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace CodecOracle
