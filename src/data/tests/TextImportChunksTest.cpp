// Reading a file's text in chunks: wherever a chunk ends, the import is the one the whole text
// gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextImportKit.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTextImportChunksTest
{
using TextImportKit::ImportBytes;
using TextImportKit::SImportRun;
using Cells = std::vector<std::wstring>;
using Names = std::vector<cppstring>;

namespace
{
// The data sets' names, column names and cells, and the layout: what an import makes.
struct SMade
{
    ETextImportFormat format = kTextImportFormat_None;
    std::vector<cppstring> dataSets;
    std::vector<Names> columnNames;
    std::vector<std::vector<Cells>> columns;
    bool operator==(const SMade&) const = default;
};

SMade Made(const SImportRun& run)
{
    SMade made;
    made.format = run.format;
    for (const TextImportKit::SImportedSet& set : run.sets)
    {
        made.dataSets.push_back(set.info.m_DataSetName);
        made.columnNames.push_back(set.info.m_ColumnNames);
        made.columns.push_back(set.columns);
    }
    return made;
}

std::string Repeat(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}
}  // namespace

TEST(TextImportChunks, EveryChunkBoundaryGivesTheCellsOfTheWholeText)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        EFileType type;
        std::vector<Cells> cells;  // of the one data set
    };
    const std::vector<Case> cases = {
        // A line end inside quotes ends the row, as it does in the whole text.
        {"quoted.csv", "a,b\n\"x\ny\",1\n2,3\n", kFileTypeCSV, {{L"''", L"''", L"=2"}, {L"-", L"=1", L"=3"}}},
        {"crlf.csv", "a,b\r\n1,2\r\n\r\n3,4\r\n", kFileTypeCSV, {{L"=1", L"=3"}, {L"=2", L"=4"}}},
        {"cr.txt", "1\t2\r3\t4\r5\t6", kFileTypeText, {{L"=1", L"=3", L"=5"}, {L"=2", L"=4", L"=6"}}},
        {"utf8.csv", "\"T (\xC2\xB0" "C)\";n\n\"\xE2\x82\xAC\xC3\xA9\";1,5\n\xE2\x80\x9C" "a;b\xE2\x80\x9D;2\n", kFileTypeCSV,
         {{L"'\u20AC\u00E9'", L"'a;b'"}, {L"=1.5", L"=2"}}},
        {"west.txt", "\"caf\xE9\"\t1\n\"\x80\"\t2\n", kFileTypeText, {{L"'caf\u00E9'", L"'\u20AC'"}, {L"=1", L"=2"}}},
    };
    for (const Case& c : cases)
    {
        const SImportRun whole = ImportBytes(c.name, c.bytes, c.type);
        ASSERT_EQ(whole.sets.size(), 1u) << c.name;
        EXPECT_EQ(whole.sets[0].columns, c.cells) << c.name;
        const SMade expected = Made(whole);
        for (std::size_t chunk = 1; chunk <= c.bytes.size() + 1; ++chunk)
            EXPECT_TRUE(Made(ImportBytes(c.name, c.bytes, c.type, chunk)) == expected) << c.name << ", chunk " << chunk;
    }
}

TEST(TextImportChunks, ACharacterCutByTheDecodersBlockComesOutWhole)
{
    // The file is decoded in blocks of about four kilobytes: three-byte characters run across
    // the first block's end, at every offset, and chunks of characters end around them too.
    const std::string prefix = "n,t\n1,\"";
    std::string bytes = prefix + std::string(4093 - prefix.size(), 'a') + Repeat("\xE2\x82\xAC", 3) + "\"\n";
    bytes += "2,\"" + Repeat("\xC3\xA9\xE2\x82\xAC", 2000) + "\"\n3,4\n";
    const std::wstring first = L"'" + std::wstring(4093 - prefix.size(), L'a') + L"\u20AC\u20AC\u20AC'";
    std::wstring second = L"'";
    for (int i = 0; i < 2000; ++i)
        second += L"\u00E9\u20AC";
    second += L"'";
    const std::vector<Cells> cells = {{L"=1", L"=2", L"=3"}, {first, second, L"=4"}};

    for (const std::size_t chunk : {std::size_t(0), std::size_t(1), std::size_t(97), std::size_t(4092),
                                    std::size_t(4093), std::size_t(4094), std::size_t(4095), std::size_t(4097)})
    {
        const SImportRun run = ImportBytes("blocks.csv", bytes, kFileTypeCSV, chunk);
        ASSERT_EQ(run.sets.size(), 1u) << chunk;
        EXPECT_EQ(run.sets[0].columns, cells) << "chunk " << chunk;
    }
}

TEST(TextImportChunks, LayoutsThatReadTheWholeTextGetItWhenTheHeadIsShort)
{
    // The own export's header runs over many lines, and its data sets end where the next begins.
    const std::string own = "Graphoni Text Export, Format 2\n.\nRun 1\nTime\tTemp\nt\tT\ns\tC\n0\t20\n1\t21\n"
                            "Graphoni Text Export, Format 2\n.\nRun 2\nX\nx\nm\n5\n";
    const std::string raw = "1,2,3\n\n4,5,6\n7\n";
    const std::string blankFirst = "\n\n1,2\n3,4\n";
    for (const auto& [name, bytes] : {std::pair<const char*, std::string>{"own.txt", own}, {"raw.txt", raw},
                                      {"blank.txt", blankFirst}})
    {
        const SMade whole = Made(ImportBytes(name, bytes, kFileTypeText));
        for (std::size_t chunk = 1; chunk <= bytes.size(); ++chunk)
            EXPECT_TRUE(Made(ImportBytes(name, bytes, kFileTypeText, chunk)) == whole) << name << ", chunk " << chunk;
    }
    const SImportRun ownRun = ImportBytes("own.txt", own, kFileTypeText, 5);
    EXPECT_EQ(ownRun.format, kTextImportFormat_GraphoniPro2);
    ASSERT_EQ(ownRun.sets.size(), 2u);
    EXPECT_EQ(ownRun.sets[0].columns, (std::vector<Cells>{{L"=0", L"=1"}, {L"=20", L"=21"}}));
    EXPECT_EQ(ownRun.sets[1].columns, (std::vector<Cells>{{L"=5"}}));
}
}  // namespace InTextImportChunksTest
