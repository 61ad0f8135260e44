#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "Hooks.h"
#include "core/GUtils.h"
#include "core/GProgressMonitor.h"
#include "fileio/GFileIO.h"
#include "fileio/GQLBStream.h"
#include "fileio/tests/TagFileTestSupport.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTagWriterReaderTest
{
namespace
{
using namespace TagFileTest;

using GUTF8Text::Narrow;

// What the test's trace capture has kept.
std::vector<cppstring>& Traces() { return GraphoniTest::TraceCapture::Lines(); }

class TagFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GFileIO::InitTagTypes();
        GFileIO::nTab = 0;
        Traces().clear();
    }
    void TearDown() override
    {
        GUtils::CloseLog();
        GFileIO::nTab = 0;
    }

private:
    GraphoniTest::TraceCapture m_traces;
};

// The tags a reader hands out for the text, with each leaf's content, as "6", "1=text", "-1".
std::vector<std::string> Walk(GFileIO& io, const std::vector<ETagType>& leaves)
{
    std::vector<std::string> seen;
    for (;;)
    {
        const ETagType tag = io.GetNextTag();
        std::string entry = std::to_string(tag);
        for (ETagType leaf : leaves)
            if (tag == leaf)
                entry += "=" + Narrow(io.GetTagContent(tag));
        seen.push_back(entry);
        if (tag == kEndOfStream)
            return seen;
    }
}
}  // namespace

TEST_F(TagFileTest, TheWriterIndentsContainersAndKeepsLeavesOnOneLine)
{
    std::wostringstream out;
    GFileIO::WriteStartTag(&out, kTagDocument, true);
    GFileIO::WriteStartTag(&out, kTagFileCoherence, false);
    out << L"1";
    GFileIO::WriteEndTag(&out, kTagFileCoherence, false);
    GFileIO::WriteStartTag(&out, kTagDataWorld, true);
    GFileIO::WriteStartTag(&out, kTagID, false);
    out << L"\u00b5A 5";
    GFileIO::WriteEndTag(&out, kTagID, false);
    GFileIO::WriteEndTag(&out, kTagDataWorld, true);
    GFileIO::WriteEndTag(&out, kTagDocument, true);
    EXPECT_EQ(out.str(), L"<Document>\n"
                         L"  <FileCoherence>1</FileCoherence>\n"
                         L"  <DataWorld>\n"
                         L"    <ID>\u00b5A 5</ID>\n"
                         L"  </DataWorld>\n"
                         L"</Document>\n");
    EXPECT_EQ(GFileIO::nTab, 0);
}

TEST_F(TagFileTest, AReaderResetsTheWritersLevel)
{
    GFileIO::nTab = 3;
    std::wistringstream in(L"");
    GFileIO io(&in, 0, L"clip");
    EXPECT_EQ(GFileIO::nTab, 0);
    std::wostringstream out;
    GFileIO::WriteStartTag(&out, kTagPage, true);
    EXPECT_EQ(out.str(), L"<Page>\n");
}

TEST_F(TagFileTest, TheReaderWalksTagsEndTagsAndContent)
{
    std::wistringstream in(L"<Document>\n  <FileCoherence>1</FileCoherence>\n  <DataWorld>\n  </DataWorld>\n</Document>\n");
    GFileIO io(&in, 0, L"");
    EXPECT_EQ(Walk(io, {kTagFileCoherence}), (std::vector<std::string>{"6", "1=1", "8", "-1", "-1", "-3"}));
    EXPECT_EQ(io.GetNextTag(), kEndOfStream);  // and stays there
}

TEST_F(TagFileTest, BadBytesInsideANameDoNotEndTheDocument)
{
    // "FF BF BF BF BF BF" once decoded to the end marker: everything after it was lost unnoticed.
    const std::string path = TestPath("bad-name.xml");
    WriteBytes(path, "<Document>\n<Name>ab\xFF\xBF\xBF\xBF\xBF\xBF" "cd</Name>\n<ID>7</ID>\n"
                     "<Name>x\xC0\x80y</Name>\n</Document>\n");
    GQLBStream stream;
    OpenForReading(stream, path);
    GFileIO io(&stream, 0, L"");
    std::string sixReplacements;
    for (int i = 0; i < 6; ++i)
        sixReplacements += "\xEF\xBF\xBD";
    const std::string name = std::to_string(kTagName) + "=";
    EXPECT_EQ(Walk(io, {kTagName, kTagID}),
              (std::vector<std::string>{"6", name + "ab" + sixReplacements + "cd", std::to_string(kTagID) + "=7",
                                        name + "x\xEF\xBF\xBD\xEF\xBF\xBDy", "-1", "-3"}));
}

TEST_F(TagFileTest, WhichNumberEachKindOfTagReadsAs)
{
    struct Case
    {
        const wchar_t* text;
        std::vector<std::string> tags;
    } const cases[] = {
        // A declaration, and any "<?", is passed over.
        {L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document></Document>", {"6", "-1", "-3"}},
        {L"text <?pi?> more<ID>", {"283", "-3"}},
        // An end tag of any name is -1.
        {L"<ID></Page></Nothing></>", {"283", "-1", "-1", "-1", "-3"}},
        // Names are exact; unknown device sources read as the Nexbench source.
        {L"<id><Id><ID ><MyThing>", {"-2", "-2", "-2", "-2", "-3"}},
        {L"<RIRFancySource><RIRSource><xRIRySourcez><SourceRIR><RIR\nSource>", {"176", "176", "176", "-2", "-2", "-3"}},
        // A stream that ends inside a tag.
        {L"<Document", {"-2", "-3"}},
        {L"</Document", {"-2", "-3"}},
        {L"<", {"-2", "-3"}},
    };
    for (const Case& c : cases)
    {
        std::wistringstream in(c.text);
        GFileIO io(&in, 0, L"");
        EXPECT_EQ(Walk(io, {}), c.tags) << Narrow(c.text);
    }
}

TEST_F(TagFileTest, ContentIsReturnedRawUpToTheElementsOwnEndTag)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* content;
        const wchar_t* rest;  // what the stream holds afterwards
    } const cases[] = {
        {L"<ID>12</ID>tail", L"12", L"tail"},
        {L"<Page>\n  <ID>7</ID>\n  <Name>a</Other></Name>\n</Page>x", L"\n  <ID>7</ID>\n  <Name>a</Other></Name>\n", L"x"},
        {L"<TextText>a < b <= c, 1<2 </TextText>", L"a < b <= c, 1<2 ", L""},
        // An element holding one of its own name ends at the inner end tag.
        {L"<Page><Page>in</Page>out</Page>", L"<Page>in", L"out</Page>"},
        // A missing end tag gives the rest of the text.
        {L"<ID>12</I", L"12</I", L""},
        {L"<ID>12<", L"12<", L""},
        {L"<ID>12", L"12", L""},
    };
    for (const Case& c : cases)
    {
        std::wistringstream in(c.text);
        GFileIO io(&in, 0, L"");
        const ETagType tag = io.GetNextTag();
        EXPECT_EQ(io.GetTagContent(tag), c.content) << Narrow(c.text);
        in.clear();
        EXPECT_EQ(std::wstring(std::istreambuf_iterator<wchar_t>(in), std::istreambuf_iterator<wchar_t>()), c.rest)
            << Narrow(c.text);
    }
}

TEST_F(TagFileTest, OnlyTheSecondUnexpectedEndOfStreamIsLogged)
{
    const cppstring logPath = GUtils::OpenLog();
    ASSERT_FALSE(logPath.empty());
    std::wistringstream in(L"<DataSet><ID>1");
    GFileIO io(&in, 0, L"");
    ASSERT_EQ(io.GetNextTag(), kTagDataSet);
    ASSERT_EQ(io.GetNextTag(), kTagID);
    io.GetTagContent(kTagID);     // the first end of the stream: normal
    io.FlushTag(kEndOfStream);    // the second: logged
    io.GetTagContent(kEndOfStream);  // later ones: not logged again
    GUtils::CloseLog();

    cppstring log;
    ASSERT_TRUE(GUtils::ReadFileIntoString(logPath, &log));
    const cppstring line = L"Unexpected eof in GFileIO::GetTagContent";
    const std::size_t first = log.find(line);
    EXPECT_NE(first, cppstring::npos) << Narrow(log);
    EXPECT_EQ(log.find(line, first + 1), cppstring::npos) << Narrow(log);
}

TEST_F(TagFileTest, FlushingAnElementTracesItsNameAndOnlyTheHeadOfItsContent)
{
    const std::wstring cells(1000000, L'7');
    std::wistringstream in(L"<ColumnCells>" + cells + L"</ColumnCells><Unknown>short</Unknown><ID>9</ID>");
    GFileIO io(&in, 0, L"");
    io.FlushTag(io.GetNextTag());
    io.FlushTag(io.GetNextTag());
    ASSERT_EQ(io.GetNextTag(), kTagID);
    EXPECT_EQ(io.GetTagContent(kTagID), L"9");

    ASSERT_EQ(Traces().size(), 2u);
    const cppstring& big = Traces()[0];
    EXPECT_NE(big.find(L"Ignoring tag 451 <ColumnCells> contents: 7777"), cppstring::npos) << Narrow(big);
    EXPECT_NE(big.find(L"(1000000 characters)"), cppstring::npos) << Narrow(big.substr(0, 400));
    EXPECT_LT(big.size(), 600u);
    EXPECT_NE(Traces()[1].find(L"Ignoring tag -2 <Unknown> contents: short"), cppstring::npos) << Narrow(Traces()[1]);
    EXPECT_EQ(Traces()[1].find(L"characters)"), cppstring::npos);

    // The end of the stream is flushed silently.
    io.FlushTag(io.GetNextTag());
    EXPECT_EQ(Traces().size(), 2u);
}

TEST_F(TagFileTest, ATagTextIsBoundedInDamagedText)
{
    std::wstring text = L"<";
    text.append(300000, L'x');
    std::wistringstream in(text);
    GFileIO io(&in, 0, L"");
    EXPECT_EQ(io.GetNextTag(), kUnknownTag);
    EXPECT_EQ(io.GetCurrentTagText().size(), GFileIO::kMaxTagTextLength);
    EXPECT_EQ(io.GetCharactersRead(), text.size());
    EXPECT_EQ(io.GetNextTag(), kEndOfStream);
}

TEST_F(TagFileTest, LargeInputsShowProgressNamingTheInput)
{
    std::wistringstream small(L"");
    EXPECT_EQ(GFileIO(&small, GFileIO::kProgressThreshold, L"a").GetProgressMonitor(), nullptr);

    std::wstring text = L"<Document><DataSet>";
    text.append(60000, L'1');
    text += L"</DataSet></Document>";
    std::wistringstream in(text);
    GFileIO io(&in, GFileIO::kProgressThreshold + 1, L"Lab 3");
    GProgressMonitor* monitor = io.GetProgressMonitor();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->GetMonitorMaxValue(), GFileIO::kProgressThreshold + 1);
    const cppstring main = monitor->GetMonitorMainText();
    EXPECT_NE(main.find(L"Lab 3"), cppstring::npos) << Narrow(main);
    EXPECT_EQ(main.find(QLBResourceStrings::StringValueForKey(L"IDSX_FILE_OPEN_SUB")), cppstring::npos);

    ASSERT_EQ(io.GetNextTag(), kTagDocument);
    io.GetTagContent(kTagDocument);
    // More was read than expected: the bar stops at its maximum.
    EXPECT_EQ(io.GetCharactersRead(), text.size());
    EXPECT_EQ(monitor->GetMonitorProgress(), GFileIO::kProgressThreshold + 1);
    const cppstring status = monitor->GetMonitorStatusText();
    EXPECT_NE(status.find(L"Document"), cppstring::npos) << Narrow(status);

    // An expected size beyond 32 bits is scaled to the panel's range, not cut.
    std::wistringstream empty(L"");
    GFileIO huge(&empty, 40000000000ull, L"big");
    ASSERT_NE(huge.GetProgressMonitor(), nullptr);
    EXPECT_GT(huge.GetProgressMonitor()->GetMonitorMaxValue(), UINT32_MAX / 2);
}

TEST_F(TagFileTest, TheCharsetElementSwitchesDecodingRightAfterIt)
{
    // The header names the encoding; the text after it, in the same chunk of bytes, must be
    // decoded by it.
    struct Case
    {
        const char* charset;
        const char* value;
        const wchar_t* expected;
    } const cases[] = {
        {"windows-1252", "caf\xE9 \x80 \x93ok\x94", L"caf\u00e9 \u20ac \u201cok\u201d"},
        {"ISO-8859-1", "caf\xE9 \x80", L"caf\u00e9 \u0080"},
        {"UTF-8", "caf\xC3\xA9 \xE2\x82\xAC", L"caf\u00e9 \u20ac"},
        // Names are matched in any case and with or without their dash.
        {"utf-8", "caf\xC3\xA9 \xE2\x82\xAC", L"caf\u00e9 \u20ac"},
        {"UTF8", "caf\xC3\xA9 \xE2\x82\xAC", L"caf\u00e9 \u20ac"},
        {"utf8", "caf\xC3\xA9", L"caf\u00e9"},
        {"WINDOWS-1252", "caf\xE9 \x80", L"caf\u00e9 \u20ac"},
        {"latin1", "caf\xE9 \x80", L"caf\u00e9 \u0080"},
        // A name the reader does not know reads as Latin-1, whatever the stream read before.
        {"zz-test-latin", "caf\xE9 \x80", L"caf\u00e9 \u0080"},
        {"x-unknown", "caf\xC3\xA9", L"caf\u00c3\u00a9"},
    };
    for (const Case& c : cases)
    {
        const std::string path = TestPath("charset.gmbl");
        WriteBytes(path, std::string("<Document>\n  <charset>") + c.charset + "</charset>\n  <Name>" + c.value +
                             "</Name>\n</Document>\n");
        GQLBStream stream;
        OpenForReading(stream, path);
        GFileIO io(&stream, 0, L"");
        ASSERT_EQ(io.GetNextTag(), kTagDocument);
        ASSERT_EQ(io.GetNextTag(), kTagcharset);
        io.OSEnableCharacterEncoding(io.GetTagContent(kTagcharset));
        ASSERT_EQ(io.GetNextTag(), kTagName);
        EXPECT_EQ(io.GetTagContent(kTagName), c.expected) << c.charset;
        EXPECT_EQ(io.GetNextTag(), kEndTag);
    }

    // Any other stream is left alone.
    std::wistringstream text(L"x");
    GFileIO io(&text, 0, L"");
    io.OSEnableCharacterEncoding(L"windows-1252");
    EXPECT_EQ(io.GetNextTag(), kEndOfStream);
}

TEST_F(TagFileTest, DocumentsWrittenCompressedOrPlainHoldTheTextAndReadBack)
{
    // A document of many elements with text of every UTF-8 length.
    std::wstring expected;
    std::vector<std::wstring> values;
    const auto write = [&](std::wostream& out) {
        GFileIO::nTab = 0;
        GFileIO::WriteStartTag(&out, kTagDocument, true);
        for (int i = 0; i < 3000; ++i)
        {
            GFileIO::WriteStartTag(&out, kTagDataColumn, true);
            GFileIO::WriteStartTag(&out, kTagName, false);
            out << values[i];
            GFileIO::WriteEndTag(&out, kTagName, false);
            GFileIO::WriteEndTag(&out, kTagDataColumn, true);
        }
        GFileIO::WriteEndTag(&out, kTagDocument, true);
    };
    expected = L"<Document>\n";
    for (int i = 0; i < 3000; ++i)
    {
        values.push_back(L"T\u00b0 " + std::to_wstring(i) + L" \u2206t \U0001f600");
        expected += L"  <DataColumn>\n    <Name>" + values.back() + L"</Name>\n  </DataColumn>\n";
    }
    expected += L"</Document>\n";
    const std::string utf8 = GTextUtils::ConvertUTF16WideStringToUTF8String(expected);

    for (bool compress : {true, false})
    {
        const std::string path = TestPath(compress ? "doc.gmbl.gz" : "doc.gmbl");
        {
            GQLBStream out;
            OpenForWriting(out, path, compress);
            write(out);
            EXPECT_TRUE(out.good());
            EXPECT_TRUE(out.close());
        }
        if (compress)
        {
            RunCommand({"gzip", "-t", path});
            EXPECT_TRUE(RunCommand({"zcat", path}) == utf8);
        }
        else
        {
            EXPECT_TRUE(CodecOracle::ReadFileBytes(path) == utf8);
        }

        GQLBStream in;
        OpenForReading(in, path);
        GFileIO io(&in, 0, L"");
        ASSERT_EQ(io.GetNextTag(), kTagDocument);
        for (int i = 0; i < 3000; ++i)
        {
            ASSERT_EQ(io.GetNextTag(), kTagDataColumn) << i;
            ASSERT_EQ(io.GetNextTag(), kTagName) << i;
            ASSERT_EQ(io.GetTagContent(kTagName), values[i]) << i;
            ASSERT_EQ(io.GetNextTag(), kEndTag) << i;
        }
        EXPECT_EQ(io.GetNextTag(), kEndTag);
        EXPECT_EQ(io.GetNextTag(), kEndOfStream);
    }
}

TEST_F(TagFileTest, ADamagedOrCutGzipDocumentFailsTheRead)
{
    // A document big enough to span many zlib buffers, gzipped by our writer.
    const std::string path = TestPath("whole.gmbl.gz");
    {
        GQLBStream out;
        OpenForWriting(out, path, true);
        GFileIO::WriteStartTag(&out, kTagDocument, true);
        for (int i = 0; i < 4000; ++i)
        {
            GFileIO::WriteStartTag(&out, kTagName, false);
            out << L"column " << i << L" \u00b0C";
            GFileIO::WriteEndTag(&out, kTagName, false);
        }
        GFileIO::WriteEndTag(&out, kTagDocument, true);
        ASSERT_TRUE(out.close());
    }
    const std::string packed = CodecOracle::ReadFileBytes(path);
    std::string damaged = packed;
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x55);
    std::string damagedStart = packed;
    damagedStart[20] = static_cast<char>(damagedStart[20] ^ 0x55);

    struct Case
    {
        const char* name;
        std::string bytes;
        bool failed;
    } const cases[] = {
        {"intact", packed, false},
        {"cut", packed.substr(0, packed.size() / 2), true},
        {"damaged in the middle", damaged, true},
        {"damaged at the start", damagedStart, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string file = TestPath("judged.gmbl.gz");
        WriteBytes(file, c.bytes);
        GQLBStream in;
        OpenForReading(in, file);
        GFileIO io(&in, 0, L"");
        int names = 0;
        for (ETagType tag = io.GetNextTag(); tag != kEndOfStream; tag = io.GetNextTag())
        {
            if (tag == kTagName)
            {
                io.GetTagContent(tag);
                ++names;
            }
        }
        EXPECT_EQ(io.IsReadFailed(), c.failed);
        if (c.failed)
            EXPECT_LT(names, 4000);
        else
            EXPECT_EQ(names, 4000);
    }

    // A text stream that simply ends has not failed.
    std::wistringstream text(L"<Document><Name>x</Name>");
    GFileIO io(&text, 0, L"");
    while (io.GetNextTag() != kEndOfStream)
    {
    }
    EXPECT_FALSE(io.IsReadFailed());
}

TEST_F(TagFileTest, ReadingOrWritingWithoutAStreamIsAFailedAssertion)
{
    const auto answer = [](const GUtils::SAlertRequest&) { return 0; };
    EXPECT_EXIT(
        {
            GraphoniTest::AlertResponderScope responder(answer);
            GFileIO io;
            io.GetNextTag();
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(
        {
            GraphoniTest::AlertResponderScope responder(answer);
            GFileIO::WriteStartTag(nullptr, kTagID, false);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(TagFileTest, AFileReadsContentAsAStringStreamDoes)
{
    // A file's content is taken in runs from the characters already decoded; the same text
    // through a string stream, one character at a time, is the reference. The padding puts the
    // "<" of tags and of plain text on and around the edges of the decoded runs.
    const std::wstring bodies[] = {
        L"\n  <ID>7</ID>\n  <Name>a</Other></Name>\n",
        L"a < b <= c, 1<2 <",
        L"<Page>in",
        L"caf\u00e9 \u2206t \U0001f600<",
        L"",
    };
    const std::wstring endings[] = {L"</Page>tail<ID>9</ID>", L"</Pa", L""};
    auto walk = [](GFileIO& io, bool flush, bool inBuffer) {
        std::vector<cppstring> seen;
        for (;;)
        {
            const ETagType tag = io.GetNextTag();
            seen.push_back(std::to_wstring(tag));
            if (tag == kEndTag)
                continue;
            if (flush)
                io.FlushTag(tag);
            else
                seen.push_back(inBuffer ? io.GetTagContentInBuffer(tag) : io.GetTagContent(tag));
            if (tag == kEndOfStream)
                break;
        }
        seen.push_back(std::to_wstring(io.GetCharactersRead()));
        return seen;
    };
    const std::string path = TestPath("runs.gmbl");
    for (std::size_t pad : {0u, 4090u, 4093u, 4094u, 4095u, 4096u, 8189u, 8190u, 8191u, 20000u})
        for (const std::wstring& body : bodies)
            for (const std::wstring& ending : endings)
            {
                const std::wstring text = L"<Page>" + std::wstring(pad, L'x') + body + ending;
                WriteBytes(path, GTextUtils::ConvertUTF16WideStringToUTF8String(text));
                for (const bool flush : {false, true})
                {
                    Traces().clear();
                    std::wistringstream reference(text);
                    GFileIO referenceIO(&reference, 0, L"");
                    const std::vector<cppstring> expected = walk(referenceIO, flush, false);
                    const std::vector<cppstring> expectedTraces = Traces();

                    for (const bool inBuffer : {false, true})
                    {
                        Traces().clear();
                        GQLBStream file;
                        OpenForReading(file, path);
                        GFileIO fileIO(&file, 0, L"");
                        EXPECT_EQ(walk(fileIO, flush, inBuffer), expected)
                            << "pad " << pad << ", body " << Narrow(body) << ", ending " << Narrow(ending);
                        EXPECT_EQ(Traces(), expectedTraces) << "pad " << pad << ", body " << Narrow(body);
                    }
                }
            }
}
}  // namespace InTagWriterReaderTest
