#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "fileio/GQLBStream.h"
#include "text/GTextUtils.h"
#include "text/tests/CodecOracle.h"
#include "TestEnvironment.h"

namespace
{
const unsigned kIn = static_cast<unsigned>(std::ios_base::in | std::ios_base::binary);
const unsigned kOut = static_cast<unsigned>(std::ios_base::out);

std::string TestPath(const std::string& name)
{
    const std::string folder = GraphoniTest::TemporaryHome() + "/stream-tests";
    std::filesystem::create_directories(folder);
    return folder + "/" + name;
}

cppstring WidePath(const std::string& path)
{
    return GTextUtils::ConvertUTF8StringToUTF16WideString(path);
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

const char* GzipTool()
{
    for (const char* candidate : {"/usr/bin/gzip", "/bin/gzip"})
        if (::access(candidate, X_OK) == 0)
            return candidate;
    ADD_FAILURE() << "gzip is missing: install it (scripts/install-deps)";
    return "gzip";
}

// Runs a shell command and returns its standard output; a failing command fails the test.
std::string RunCommand(const std::string& command)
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
    EXPECT_EQ(::pclose(pipe), 0) << command;
    return output;
}

std::wstring ReadAll(const std::string& path, EncodingType type = kEncodingUTF8, bool dropMark = false)
{
    GQLBStream stream;
    stream.SetDoCompression(true);
    stream.SetEncodingType(type);
    stream.open(WidePath(path).c_str(), kIn);
    EXPECT_TRUE(stream.is_open()) << path;
    if (dropMark)
        stream.rdbuf()->SetState(GCodecvtUTF8::MakeState(0));
    return std::wstring(std::istreambuf_iterator<wchar_t>(stream), std::istreambuf_iterator<wchar_t>());
}

void WriteText(const std::string& path, const std::wstring& text, bool compress, bool mark = false)
{
    GQLBStream stream;
    stream.SetDoCompression(compress);
    stream.open(WidePath(path).c_str(), kOut);
    ASSERT_TRUE(stream.is_open()) << path;
    if (mark)
        stream.rdbuf()->SetState(GCodecvtUTF8::MakeState(0));
    stream << text;
    EXPECT_TRUE(stream.good());
    EXPECT_TRUE(stream.close());
}

// A long text with characters of every UTF-8 length, as python writes it.
const char* kSampleScript =
    "import sys\n"
    "parts = ['Zeit (s)\\tTemp \\u00b0C\\r', 'caf\\u00e9 \\u00b5A \\u2206t ', '\\U0001f600\\u4e2d\\u6587\\r\\n']\n"
    "text = ''.join(parts[i % 3] * (1 + i % 7) for i in range(4000))\n"
    "sys.stdout.buffer.write(text.encode('utf-8'))\n";
}  // namespace

TEST(GQLBStreamWrite, PlainAndGzipFilesHoldTheUTF8Bytes)
{
    const std::string utf8 = CodecOracle::RunPython(kSampleScript);
    ASSERT_GT(utf8.size(), 100000u);
    const cppstring text = GTextUtils::ConvertUTF8StringToUTF16WideString(utf8);

    const std::string plain = TestPath("plain.txt");
    WriteText(plain, text, false);
    EXPECT_EQ(CodecOracle::ReadFileBytes(plain), utf8);

    const std::string packed = TestPath("packed.txt.gz");
    WriteText(packed, text, true);
    const std::string gzip = GzipTool();
    RunCommand(gzip + " -t '" + packed + "'");
    EXPECT_EQ(RunCommand(gzip + " -dc '" + packed + "'"), utf8);
    EXPECT_LT(CodecOracle::ReadFileBytes(packed).size(), utf8.size() / 4);
}

TEST(GQLBStreamWrite, MarkNulAndCharactersWithoutAForm)
{
    const std::string path = TestPath("mark.txt");
    std::wstring text = L"\U0001f600a";
    text.push_back(L'\0');
    text.push_back(static_cast<wchar_t>(0x80000000u));
    text += L"b";
    WriteText(path, text, false, true);
    // The mark comes once, before the first character; U+0000 and negative values write nothing.
    EXPECT_EQ(CodecOracle::ReadFileBytes(path), "\xEF\xBB\xBF\xF0\x9F\x98\x80" "ab");
}

TEST(GQLBStreamRead, GzipAndPlainFilesReadAlike)
{
    const std::string utf8 = CodecOracle::RunPython(kSampleScript);
    const std::string plain = TestPath("python.txt");
    WriteBytes(plain, utf8);
    const std::string packedSource = TestPath("python-packed.txt");
    WriteBytes(packedSource, utf8);
    RunCommand(std::string(GzipTool()) + " -f '" + packedSource + "'");
    const std::string packed = packedSource + ".gz";

    const cppstring expected = GTextUtils::ConvertUTF8StringToUTF16WideString(utf8);
    EXPECT_EQ(ReadAll(plain), expected);
    EXPECT_EQ(ReadAll(packed), expected);
}

TEST(GQLBStreamRead, LinesAsTheResourceReadersTakeThem)
{
    const std::string path = TestPath("lines.txt");
    WriteBytes(path, "IDSX_A \"eins\"\n\nIDSX_B \"\xC2\xB0" "C\"\n");
    GQLBStream stream;
    stream.SetDoCompression(true);
    stream.open(WidePath(path).c_str(), kIn);
    std::wstring line;
    std::vector<std::wstring> lines;
    while (std::getline(stream, line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"IDSX_A \"eins\"", L"", L"IDSX_B \"\u00b0C\""}));
}

TEST(GQLBStreamRead, SequencesSplitAtEveryChunkAndBufferBoundary)
{
    // Put a four-byte character across each offset near the 255-byte chunks and the larger read
    // buffer: it must always arrive whole.
    for (std::size_t prefix : {253u, 254u, 255u, 256u, 509u, 510u, 16382u, 16383u, 16384u, 16385u})
    {
        const std::string bytes = std::string(prefix, 'a') + "\xF0\x9F\x98\x80" + "z";
        const std::string path = TestPath("split.txt");
        WriteBytes(path, bytes);
        const std::wstring read = ReadAll(path);
        ASSERT_EQ(read.size(), prefix + 2) << "prefix " << prefix;
        EXPECT_EQ(read.substr(prefix), L"\U0001f600z") << "prefix " << prefix;
    }
}

TEST(GQLBStreamRead, InvalidBytesReadAsReplacementCharactersAndReadingGoesOn)
{
    // Structural errors only (stray continuation bytes, cut sequences, Latin-1 letters among
    // ASCII), where python's replacement agrees with one U+FFFD per bad sequence.
    const std::string cases[] = {
        "ab\x80" "cd",
        std::string(255, 'x') + "\x80" + "after the chunk start",  // the stray byte opens a chunk
        std::string(200, 'y') + "caf\xE9 au lait, cr\xE8me br\xFBl\xE9" "e" + std::string(300, 'z'),
        "\xE9t\xE9",
        "\xE9\xE9t",
        "ends inside \xE2\x82",
        "ends with a lead \xF0",
        std::string(600, 'q') + "\xE2\x82",
    };
    for (const std::string& bytes : cases)
    {
        const std::string path = TestPath("bad.txt");
        WriteBytes(path, bytes);
        const std::string replaced = CodecOracle::RunPython(
            "import sys\nsys.stdout.buffer.write(open(sys.argv[1], 'rb').read().decode('utf-8', 'replace').encode('utf-8'))\n",
            bytes);
        EXPECT_EQ(ReadAll(path), GTextUtils::ConvertUTF8StringToUTF16WideString(replaced))
            << "file of " << bytes.size() << " bytes";
    }
}

TEST(GQLBStreamRead, ByteOrderMarkAndSingleByteEncodings)
{
    const std::string path = TestPath("marked.txt");
    WriteBytes(path, "\xEF\xBB\xBF" "A\xC3\xA9");
    EXPECT_EQ(ReadAll(path), L"\ufeffA\u00e9");  // a new stream keeps the mark as a character
    // With the mark pending, it is dropped and the stream reads UTF-8 whatever was set.
    EXPECT_EQ(ReadAll(path, kEncodingISOLatin1, true), L"A\u00e9");

    const std::string unmarked = TestPath("latin.txt");
    WriteBytes(unmarked, "\x80\x81\xE9");
    EXPECT_EQ(ReadAll(unmarked, kEncodingWindows1252), std::wstring(L"\u20ac\0\u00e9", 3));
    EXPECT_EQ(ReadAll(unmarked, kEncodingISOLatin1), L"\u0080\u0081\u00e9");
    EXPECT_EQ(ReadAll(unmarked, kEncodingISOLatin1, true), L"\u0080\u0081\u00e9");  // no mark: type kept

    const std::string empty = TestPath("empty.txt");
    WriteBytes(empty, "");
    EXPECT_EQ(ReadAll(empty, kEncodingUTF8, true), L"");
}

TEST(GQLBStreamOpen, RefusedModesAndSecondOpen)
{
    const std::string path = TestPath("modes.txt");
    WriteBytes(path, "first");
    const cppstring wide = WidePath(path);

    struct Case
    {
        const char* name;
        bool compress;
        std::ios_base::openmode mode;
    } const refused[] = {
        {"reading uncompressed", false, std::ios_base::in},
        {"append", true, std::ios_base::out | std::ios_base::app},
        {"at end", false, std::ios_base::out | std::ios_base::ate},
        {"read and write", true, std::ios_base::in | std::ios_base::out},
        {"neither", true, std::ios_base::binary},
    };
    for (const Case& c : refused)
    {
        GQLBStream stream;
        stream.SetDoCompression(c.compress);
        stream.open(wide.c_str(), static_cast<unsigned>(c.mode));
        EXPECT_FALSE(stream.is_open()) << c.name;
    }
    EXPECT_EQ(CodecOracle::ReadFileBytes(path), "first");

    GQLBStream missing;
    missing.SetDoCompression(true);
    missing.open(WidePath(TestPath("no-such-file.txt")).c_str(), kIn);
    EXPECT_FALSE(missing.is_open());

    // Opening an open stream keeps the first file.
    const std::string other = TestPath("other.txt");
    WriteBytes(other, "second");
    GQLBStream stream;
    stream.SetDoCompression(true);
    stream.open(wide.c_str(), kIn);
    stream.open(WidePath(other).c_str(), kIn);
    EXPECT_TRUE(stream.is_open());
    EXPECT_EQ(std::wstring(std::istreambuf_iterator<wchar_t>(stream), std::istreambuf_iterator<wchar_t>()), L"first");
}

TEST(GQLBStreamOpen, WrongDirectionAndFailedOpenWriteNothing)
{
    const std::string path = TestPath("direction.txt");
    WriteBytes(path, "keep");
    {
        GQLBStream reader;
        reader.SetDoCompression(true);
        reader.open(WidePath(path).c_str(), kIn);
        reader << L"more";
        EXPECT_TRUE(reader.bad());
    }
    EXPECT_EQ(CodecOracle::ReadFileBytes(path), "keep");

    {
        GQLBStream writer;
        writer.open(WidePath(path).c_str(), kOut);
        EXPECT_EQ(writer.rdbuf()->sgetc(), std::char_traits<wchar_t>::eof());
    }
    EXPECT_EQ(CodecOracle::ReadFileBytes(path), "");

    GQLBStream failed;
    failed.open(WidePath(TestPath("no-folder/x.txt")).c_str(), kOut);
    EXPECT_FALSE(failed.is_open());
    failed << L"lost" << std::flush;  // nothing written, nothing thrown
    EXPECT_FALSE(std::filesystem::exists(TestPath("no-folder")));
}

TEST(GQLBStreamOpen, ReopenAfterCloseWritesANewFile)
{
    const std::string path = TestPath("reopen.txt");
    GQLBStream stream;
    stream.open(WidePath(path).c_str(), kOut);
    stream << L"one";
    EXPECT_TRUE(stream.close());
    EXPECT_FALSE(stream.is_open());
    EXPECT_FALSE(stream.close());  // nothing open any more
    stream.open(WidePath(path).c_str(), kOut);
    stream << L"two\u00e9";
    stream.close();
    EXPECT_EQ(CodecOracle::ReadFileBytes(path), "two\xC3\xA9");
}
