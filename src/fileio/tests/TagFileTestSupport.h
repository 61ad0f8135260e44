#pragma once

// Paths, files and outside tools (gzip, zcat, python3) for the tests of the tag-file layer. A
// missing tool fails the calling test loudly; it is never skipped.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <string>
#include <unistd.h>

#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "fileio/GQLBStream.h"
#include "text/GTextUtils.h"
#include "text/tests/CodecOracle.h"

namespace TagFileTest
{
inline const unsigned kIn = static_cast<unsigned>(std::ios_base::in | std::ios_base::binary);
inline const unsigned kOut = static_cast<unsigned>(std::ios_base::out);

inline std::string TestPath(const std::string& name)
{
    const std::string folder = GraphoniTest::TemporaryHome() + "/tag-file-tests";
    std::filesystem::create_directories(folder);
    return folder + "/" + name;
}

inline cppstring WidePath(const std::string& path)
{
    return GTextUtils::ConvertUTF8StringToUTF16WideString(path);
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

using GraphoniTest::RunCommand;

// A stream open for reading the file (gzip or plain), or for writing it.
inline void OpenForReading(GQLBStream& stream, const std::string& path, EncodingType type = kEncodingUTF8)
{
    stream.SetDoCompression(true);
    stream.SetEncodingType(type);
    stream.open(WidePath(path).c_str(), kIn);
    EXPECT_TRUE(stream.is_open()) << path;
}

inline void OpenForWriting(GQLBStream& stream, const std::string& path, bool compress)
{
    stream.SetDoCompression(compress);
    stream.open(WidePath(path).c_str(), kOut);
    EXPECT_TRUE(stream.is_open()) << path;
}
}  // namespace TagFileTest
