#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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
#include "fileio/tests/TagFileTestSupport.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGQLBStreamTest
{
namespace
{
using namespace TagFileTest;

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
    RunCommand({"gzip", "-t", packed});
    EXPECT_EQ(RunCommand({"gzip", "-dc", packed}), utf8);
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
    RunCommand({"gzip", "-f", packedSource});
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

TEST(GQLBStreamRead, FormsOutsideRFC3629ReadAsPythonReadsThem)
{
    // Old five- and six-byte forms, overlong forms, surrogate codes, codes beyond U+10FFFF and
    // sequences cut by the end of the file, each also across the 255-byte chunk boundary. None may
    // end the text early: "FF BF BF BF BF BF" once read as the end marker.
    const std::string pieces[] = {
        "\xFF\xBF\xBF\xBF\xBF\xBF", "\xFC\x80\x80\x80\x80\x80", "\xF8\x88\x80\x80\x80", "\xC0\x80",
        "\xE0\x9F\xBF",           "\xED\xA0\x80",           "\xF4\x90\x80\x80",     "\xF0\x8F\xBF\xBF",
        "\xF4\x8F\xBF\xBF",       "\xE2\x82",                "\xF0\x9F\x98",          "\xE0\x80",
    };
    for (const std::string& piece : pieces)
    {
        for (std::size_t prefix : {0u, 252u, 253u, 254u, 255u})
        {
            for (const char* tail : {"", "<Name>after</Name>"})
            {
                const std::string bytes = std::string(prefix, 'a') + piece + tail;
                const std::string path = TestPath("forms.txt");
                WriteBytes(path, bytes);
                const std::string replaced = CodecOracle::RunPython(
                    "import sys\nsys.stdout.buffer.write(open(sys.argv[1], 'rb').read().decode('utf-8', 'replace').encode('utf-8'))\n",
                    bytes);
                const std::wstring read = ReadAll(path);
                EXPECT_EQ(read, GTextUtils::ConvertUTF8StringToUTF16WideString(replaced))
                    << "prefix " << prefix << ", tail " << tail << ", piece of " << piece.size() << " bytes";
                EXPECT_EQ(read.find(static_cast<wchar_t>(WEOF)), std::wstring::npos);
            }
        }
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

TEST(GQLBStreamRead, GzipFilesOfOtherMakersReadBack)
{
    const std::string utf8 = CodecOracle::RunPython(kSampleScript);
    const cppstring expected = GTextUtils::ConvertUTF8StringToUTF16WideString(utf8);

    // The gzip tool at its strongest level, with the file name in the header.
    const std::string source = TestPath("best.txt");
    WriteBytes(source, utf8);
    RunCommand({"gzip", "-9", "-f", source});
    EXPECT_EQ(ReadAll(source + ".gz"), expected);

    // python's gzip module: header fields, stored blocks, and a file of several members.
    struct Case
    {
        const char* name;
        const char* script;
    } const cases[] = {
        {"header fields",
         "import gzip, sys, io\n"
         "data = open(sys.argv[1], 'rb').read()\n"
         "out = io.BytesIO()\n"
         "with gzip.GzipFile(filename='Lab 3.gmbl', mode='wb', compresslevel=6, fileobj=out, mtime=1700000000) as f:\n"
         "    f.write(data)\n"
         "sys.stdout.buffer.write(out.getvalue())\n"},
        {"stored blocks",
         "import gzip, sys\n"
         "sys.stdout.buffer.write(gzip.compress(open(sys.argv[1], 'rb').read(), compresslevel=0))\n"},
        {"several members",
         "import gzip, sys\n"
         "data = open(sys.argv[1], 'rb').read()\n"
         "cut = len(data) // 3 + 1\n"
         "sys.stdout.buffer.write(gzip.compress(data[:cut], 1) + gzip.compress(data[cut:], 9))\n"},
    };
    for (const Case& c : cases)
    {
        const std::string path = TestPath("python.gz");
        WriteBytes(path, CodecOracle::RunPython(c.script, utf8));
        EXPECT_EQ(ReadAll(path), expected) << c.name;
    }
}

TEST(GQLBStreamWrite, LineFlushesDoNotFlushTheCompressedStream)
{
    // Lines ended with std::endl flush the wide stream each time; the gzip stream must still be
    // one piece, as large as zlib makes it at level 1 without any flush.
    std::wstring text;
    for (int i = 0; i < 20000; ++i)
        text += L"    <ColumnCells>" + std::to_wstring(i * 7919 % 10007) + L".25\t\u00b5A</ColumnCells>\n";
    const std::string path = TestPath("lines.txt.gz");
    {
        GQLBStream stream;
        OpenForWriting(stream, path, true);
        std::size_t begin = 0;
        while (begin < text.size())
        {
            const std::size_t end = text.find(L'\n', begin);
            stream << text.substr(begin, end - begin) << std::endl;
            begin = end + 1;
        }
        EXPECT_TRUE(stream.good());
        EXPECT_TRUE(stream.close());
    }
    const std::string utf8 = GTextUtils::ConvertUTF16WideStringToUTF8String(text);
    RunCommand({"gzip", "-t", path});
    EXPECT_TRUE(RunCommand({"zcat", path}) == utf8);

    const std::size_t unflushed = std::stoul(CodecOracle::RunPython(
        "import gzip, sys\nprint(len(gzip.compress(open(sys.argv[1], 'rb').read(), compresslevel=1, mtime=0)))\n", utf8));
    const std::size_t written = CodecOracle::ReadFileBytes(path).size();
    EXPECT_LE(written, unflushed + unflushed / 100 + 64) << "written " << written << ", unflushed " << unflushed;
}

TEST(GQLBStreamRead, AnEncodingChangeAppliesFromTheNextCharacter)
{
    struct Case
    {
        std::string bytes;
        EncodingType before;
        std::size_t readBefore;  // characters read before the change
        EncodingType after;
        std::wstring expected;
    };
    std::vector<Case> cases;
    // Windows code page 1252 text after a UTF-8 header, with the change at and around the
    // chunk boundaries of the decoder.
    for (std::size_t prefix : {0u, 3u, 200u, 253u, 254u, 255u, 256u, 600u})
        cases.push_back({std::string(prefix, 'h') + "\x80\xE9 caf\xE9", kEncodingUTF8, prefix, kEncodingNarrow,
                         std::wstring(prefix, L'h') + L"\u20ac\u00e9 caf\u00e9"});
    // Back from a single-byte type to UTF-8 in the middle of what read as two characters.
    cases.push_back({"ab\xC3\xA9" "c", kEncodingLatin1, 2, kEncodingUTF8, L"ab\u00e9c"});
    // Characters read before the change include a replacement for an invalid byte.
    cases.push_back({"\x80x\xC3\xA9", kEncodingUTF8, 2, kEncodingLatin1, L"\ufffdx\u00c3\u00a9"});
    // A change to the type in use changes nothing.
    cases.push_back({"\xC3\xA9\xC3\xA9", kEncodingUTF8, 1, kEncodingUTF8, L"\u00e9\u00e9"});

    for (const Case& c : cases)
    {
        const std::string path = TestPath("switch.txt");
        WriteBytes(path, c.bytes);
        GQLBStream stream;
        OpenForReading(stream, path, c.before);
        std::wstring read;
        wchar_t ch;
        while (read.size() < c.readBefore && stream.get(ch))
            read.push_back(ch);
        stream.SetEncodingType(c.after);
        read += std::wstring(std::istreambuf_iterator<wchar_t>(stream), std::istreambuf_iterator<wchar_t>());
        EXPECT_EQ(read, c.expected) << "change after " << c.readBefore << " characters";
    }
}

TEST(GQLBStreamNarrow, TheGzipLayerReadsWritesAndHandsBackBytes)
{
    const std::string path = TestPath("narrow.gz");
    std::string bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += "line " + std::to_string(i) + "\n";
    {
        gzstream out;
        out.open(WidePath(path).c_str(), kOut, true);
        ASSERT_TRUE(out.is_open());
        out << bytes;
        out.close();
        EXPECT_TRUE(out.good());
    }
    EXPECT_TRUE(RunCommand({"zcat", path}) == bytes);

    gzstream in;
    in.open(WidePath(path).c_str(), kIn, true);
    ASSERT_TRUE(in.is_open());
    char first[5] = {};
    in.read(first, 4);
    EXPECT_EQ(std::string(first), "line");
    in.rdbuf()->backup();
    in.rdbuf()->backup();
    EXPECT_EQ(in.get(), 'n');
    const std::string rest{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(rest == bytes.substr(3)) << rest.substr(0, 20);

    // A refused open leaves the stream closed and bad.
    gzstream refused;
    refused.open(WidePath(path).c_str(), static_cast<unsigned>(std::ios_base::in | std::ios_base::out), true);
    EXPECT_FALSE(refused.is_open());
    EXPECT_TRUE(refused.bad());
}

TEST(GQLBStreamRead, DamagedAndCutGzipFilesReportAFailedRead)
{
    const std::string utf8 = CodecOracle::RunPython(kSampleScript);
    const std::string source = TestPath("whole.txt");
    WriteBytes(source, utf8);
    RunCommand({"gzip", "-f", "-k", "-n", source});  // no name: data from byte 10
    const std::string packed = CodecOracle::ReadFileBytes(source + ".gz");
    ASSERT_GT(packed.size(), 1000u);
    const cppstring whole = GTextUtils::ConvertUTF8StringToUTF16WideString(utf8);

    const auto flipped = [&](std::size_t at) {
        std::string bytes = packed;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
        return bytes;
    };
    struct Case
    {
        const char* name;
        std::string bytes;
        bool damaged;
    } const cases[] = {
        {"intact gzip", packed, false},
        {"plain text", utf8, false},
        {"empty file", std::string(), false},
        {"cut in the middle", packed.substr(0, packed.size() / 2), true},
        {"cut before the trailer", packed.substr(0, packed.size() - 4), true},
        {"header only", packed.substr(0, 10), true},
        {"damaged first block", flipped(12), true},
        {"damaged middle", flipped(packed.size() / 2), true},
        {"damaged check sum", flipped(packed.size() - 6), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = TestPath("judged.gz");
        WriteBytes(path, c.bytes);
        // gzip itself judges the gzip cases the same way.
        if (c.bytes.size() > 2 && c.bytes.compare(0, 2, "\x1f\x8b") == 0)
        {
            EXPECT_EQ(GraphoniTest::RunTool({"gzip", "-t", path}).status != 0, c.damaged);
        }

        GQLBStream stream;
        OpenForReading(stream, path);
        const std::wstring read{std::istreambuf_iterator<wchar_t>(stream), std::istreambuf_iterator<wchar_t>()};
        // What a damaged file yields before the error (all of it when only the trailer is cut,
        // garbage before a failed check sum) does not matter: the read counts as failed.
        EXPECT_EQ(stream.IsReadFailed(), c.damaged);
        if (!c.damaged)
        {
            EXPECT_EQ(read, c.bytes.empty() ? cppstring() : whole);
        }
        // A new open starts clean.
        stream.close();
        WriteBytes(path, packed);
        OpenForReading(stream, path);
        EXPECT_EQ(std::wstring(std::istreambuf_iterator<wchar_t>(stream), std::istreambuf_iterator<wchar_t>()), whole);
        EXPECT_FALSE(stream.IsReadFailed());
    }
}

TEST(GQLBStreamRead, TextAcrossTheDecodedChunksArrivesWhole)
{
    // Characters are decoded some thousands of bytes at a time: a four-byte character, a stray
    // byte and a cut sequence at the edges of those chunks read as they do anywhere else.
    for (std::size_t prefix : {4093u, 4094u, 4095u, 4096u, 8189u, 8190u, 8191u, 12285u})
    {
        const std::string path = TestPath("chunks.txt");
        const std::string pad(prefix, 'a');
        WriteBytes(path, pad + "\xF0\x9F\x98\x80" + "z");
        EXPECT_EQ(ReadAll(path), std::wstring(prefix, L'a') + L"\U0001f600z") << "prefix " << prefix;
        WriteBytes(path, pad + "\x80" + "z\xE2\x82");
        EXPECT_EQ(ReadAll(path), std::wstring(prefix, L'a') + L"\uFFFDz\uFFFD") << "prefix " << prefix;
    }
}
}  // namespace InGQLBStreamTest
