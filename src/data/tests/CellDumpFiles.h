#pragma once

// Binary files for the tests of the cells' dump: bytes written through a real FILE (as the
// autosave writes), and bytes read back through one, in the test's private home.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "TestEnvironment.h"

namespace CellDumpFiles
{
inline std::string ScratchPath()
{
    static int counter = 0;
    return GraphoniTest::TemporaryHome() + "/cells-" + std::to_string(++counter) + ".bin";
}

// What write puts into a fresh file; write's answer goes to *result.
inline std::string Written(const std::function<bool(std::FILE*)>& write, bool* result = nullptr)
{
    const std::string path = ScratchPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file == nullptr)
        return std::string();
    const bool ok = write(file);
    EXPECT_EQ(std::fclose(file), 0);
    if (result)
        *result = ok;
    std::string bytes;
    file = std::fopen(path.c_str(), "rb");
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, n);
    std::fclose(file);
    std::remove(path.c_str());
    return bytes;
}

// Runs read on a file holding the bytes; answers what read answers.
inline bool ReadBack(const std::string& bytes, const std::function<bool(std::FILE*)>& read)
{
    const std::string path = ScratchPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file == nullptr)
        return false;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    file = std::fopen(path.c_str(), "rb");
    const bool ok = read(file);
    std::fclose(file);
    std::remove(path.c_str());
    return ok;
}

// Little-endian pieces of hand-made dumps.
inline std::string U32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    return bytes;
}
inline std::string U64(std::uint64_t value) { return U32(static_cast<std::uint32_t>(value)) + U32(static_cast<std::uint32_t>(value >> 32)); }
inline std::string F64(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return U64(bits);
}
inline std::string NumberRecord(std::uint32_t state, double value) { return U32(state) + U32(1) + F64(value); }
inline std::string TextRecord(std::uint32_t state, const std::wstring& text)
{
    std::string bytes = U32(state) + U32(2);
    for (wchar_t c : text)
        bytes += U32(static_cast<std::uint32_t>(c));
    return bytes + U32(0);
}
}  // namespace CellDumpFiles
