// Importing files that other programs wrote: python's csv module, pandas, iconv.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutsideTools.h"
#include "TextImportKit.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTextImportOutsideTest
{
using TextImportKit::SImportRun;
using Cells = std::vector<std::wstring>;
using Names = std::vector<cppstring>;

namespace
{
// Runs the python script with the path of a new file in the test home, and imports that file.
SImportRun WrittenByPython(const std::string& name, const std::string& script, EFileType type)
{
    const std::string path = GraphoniTest::TemporaryHome() + "/" + name;
    GraphoniTest::RunCommand({"/usr/bin/python3", "-c", script, path});
    return TextImportKit::RunImport(path, type);
}

const char* const kPythonCSV = R"(
import csv, sys
with open(sys.argv[1], 'w', newline='', encoding='utf-8') as f:
    w = csv.writer(f%s)
    w.writerow(['Time', 'Label', 'Note'])
    w.writerow([0.5, 'a,b', 'say "hi" now'])
    w.writerow([1, 'x', ''])
    w.writerow([-2.75e-5, '12', 'Temp; "in", out'])
)";

std::string PythonCSV(const std::string& writerArguments)
{
    std::string script = kPythonCSV;
    script.replace(script.find("%s"), 2, writerArguments);
    return script;
}
}  // namespace

TEST(TextImportOutside, CSVFromPythonsCSVModule)
{
    struct Case
    {
        const char* name;
        std::string writerArguments;
        Cells labels;
        std::wstring emptyNote;
    };
    // Quoted numbers are texts; with minimal quoting 12 is no quoted field and stays a number.
    const std::vector<Case> cases = {
        {"crlf.csv", "", {L"'a,b'", L"''", L"=12"}, L"-"},
        {"cr.csv", ", lineterminator='\\r'", {L"'a,b'", L"''", L"=12"}, L"-"},
        {"lf.csv", ", lineterminator='\\n', quoting=csv.QUOTE_NONNUMERIC", {L"'a,b'", L"'x'", L"'12'"}, L"''"},
    };
    for (const Case& c : cases)
    {
        const SImportRun run = WrittenByPython(c.name, PythonCSV(c.writerArguments), kFileTypeCSV);
        ASSERT_EQ(run.sets.size(), 1u) << c.name;
        const auto& set = run.sets[0];
        EXPECT_EQ(set.info.m_ColumnNames, (Names{L"Time", L"Label", L"Note"})) << c.name;
        EXPECT_EQ(set.info.m_Delimiter, kTextImportDelimiter_Comma);
        ASSERT_EQ(set.columns.size(), 3u);
        EXPECT_EQ(set.columns[0], (Cells{L"=0.5", L"=1", L"=-2.75e-05"})) << c.name;
        EXPECT_EQ(set.columns[1], c.labels) << c.name;
        EXPECT_EQ(set.columns[2], (Cells{L"'say \"hi\" now'", c.emptyNote, L"'Temp; \"in\", out'"})) << c.name;
    }
}

TEST(TextImportOutside, CSVFromPandas)
{
    struct Case
    {
        const char* name;
        const char* arguments;
        Names names;
        std::int32_t delimiter;
    };
    const std::vector<Case> cases = {
        {"index.csv", "", {L"", L"Temp (°C)", L"Count"}, kTextImportDelimiter_Comma},
        {"plain.csv", "index=False", {L"Temp (°C)", L"Count"}, kTextImportDelimiter_Comma},
        {"semicolon.csv", "index=False, sep=';', decimal=','", {L"Temp (°C)", L"Count"}, kTextImportDelimiter_Semicolon},
        {"bom.csv", "index=False, encoding='utf-8-sig'", {L"Temp (°C)", L"Count"}, kTextImportDelimiter_Comma},
    };
    // One run of python writes every file.
    std::string script = "import sys, pandas\n"
                         "df = pandas.DataFrame({'Temp (°C)': [20.5, 21.25, -0.1], 'Count': [1, 2, 3]})\n";
    const std::string folder = GraphoniTest::TemporaryHome() + "/";
    for (const Case& c : cases)
        script += std::string("df.to_csv(sys.argv[1] + '") + c.name + "'" + (*c.arguments ? ", " : "") + c.arguments + ")\n";
    GraphoniTest::RunCommand({"/usr/bin/python3", "-c", script, folder});

    for (const Case& c : cases)
    {
        const SImportRun run = TextImportKit::RunImport(folder + c.name, kFileTypeCSV);
        ASSERT_EQ(run.sets.size(), 1u) << c.name;
        const auto& set = run.sets[0];
        EXPECT_EQ(set.info.m_ColumnNames, c.names) << c.name;
        EXPECT_EQ(set.info.m_Delimiter, c.delimiter) << c.name;
        std::vector<Cells> expected;
        if (c.names.size() == 3)
            expected.push_back({L"=0", L"=1", L"=2"});
        expected.push_back({L"=20.5", L"=21.25", L"=-0.1"});
        expected.push_back({L"=1", L"=2", L"=3"});
        EXPECT_EQ(set.columns, expected) << c.name;
    }
}

TEST(TextImportOutside, Windows1252FileThroughBothCommands)
{
    const std::string utf8 = "\"Café\"\t\"Thé\"\n1\t2.5\n";
    const std::string cp1252 = GraphoniTest::RunCommand({"iconv", "-f", "UTF-8", "-t", "WINDOWS-1252"}, utf8);
    ASSERT_EQ(cp1252.size(), utf8.size() - 2) << "é is one byte";

    const SImportRun asText = TextImportKit::ImportBytes("west.txt", cp1252, kFileTypeText);
    ASSERT_EQ(asText.sets.size(), 1u);
    EXPECT_EQ(asText.format, kTextImportFormat_Raw);
    EXPECT_EQ(asText.sets[0].columns, (std::vector<Cells>{{L"'Café'", L"=1"}, {L"'Thé'", L"=2.5"}}))
        << "bytes decode as Windows-1252";

    const SImportRun asCSV = TextImportKit::ImportBytes("west.csv", cp1252, kFileTypeCSV);
    ASSERT_EQ(asCSV.sets.size(), 1u);
    EXPECT_EQ(asCSV.sets[0].info.m_ColumnNames, (Names{L"Caf\uFFFD", L"Th\uFFFD"})) << "bad UTF-8 reads as U+FFFD";
    EXPECT_EQ(asCSV.sets[0].columns, (std::vector<Cells>{{L"=1"}, {L"=2.5"}}));

    const SImportRun utf8AsText = TextImportKit::ImportBytes("utf8.txt", utf8, kFileTypeText);
    ASSERT_EQ(utf8AsText.sets.size(), 1u);
    EXPECT_EQ(utf8AsText.sets[0].columns[0][0], L"'Caf\u00C3\u00A9'") << "UTF-8 through Import text: two characters";
}
}  // namespace InTextImportOutsideTest
