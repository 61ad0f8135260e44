// Recognising the five text layouts and reading their headers into import records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BasePreferences.h"
#include "CommaLocale.h"
#include "Hooks.h"
#include "TextImportKit.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTextImportLayoutsTest
{
using TextImportKit::ImportBytes;
using TextImportKit::SImportRun;
using Names = std::vector<cppstring>;
using Cells = std::vector<std::wstring>;

namespace
{
const std::string kOwnMarker = "Graphoni Text Export, Format 2";
}  // namespace

TEST(TextImportLayouts, RecognisesTheLayoutFromTheCommandTheNameAndTheFirstLines)
{
    struct Case
    {
        const char* fileName;
        std::string text;
        EFileType type;
        ETextImportFormat format;
    };
    const std::vector<Case> cases = {
        {"pair.txt", "1\t2\n0.5\n", kFileTypeText, kTextImportFormat_VM2Mac},
        {"pair.txt", "1\t2\n3\n", kFileTypeText, kTextImportFormat_Raw},
        {"pair.txt", "1\t2\n", kFileTypeText, kTextImportFormat_Raw},
        {"rows.txt", "1,2,3\n4,5,6\n", kFileTypeText, kTextImportFormat_Raw},
        {"own.txt", "x " + kOwnMarker + "\n.\n", kFileTypeText, kTextImportFormat_GraphoniPro2},
        {"vm.txt", "Vistamere 2 Configuration\nData\n", kFileTypeText, kTextImportFormat_VM2Windows},
        {"trial.TEXT", "1,2,3\n", kFileTypeText, kTextImportFormat_VM2Mac},
        {"trial.text", "1,2,3\n", kFileTypeText, kTextImportFormat_Raw},
        {"own.csv", kOwnMarker + "\n", kFileTypeCSV, kTextImportFormat_CSV},
    };
    for (const Case& c : cases)
    {
        const SImportRun run = ImportBytes(c.fileName, c.text, c.type);
        EXPECT_TRUE(run.configured) << c.fileName;
        EXPECT_EQ(run.format, c.format) << c.fileName << ": " << c.text;
    }
}

TEST(TextImportLayouts, RawRowsMakeOneDataSetNamedAfterTheFileWithTheFirstLinesFieldCount)
{
    for (const auto& [text, delimiter] : std::vector<std::pair<std::string, std::int32_t>>{
             {"1,2,3\n4,5,6\n", kTextImportDelimiter_Comma}, {"1\t2\t3\r\n4\t5\t6\r\n", kTextImportDelimiter_Tab}})
    {
        const SImportRun run = ImportBytes("trial.run.txt", text, kFileTypeText);
        ASSERT_TRUE(run.setUp);
        ASSERT_EQ(run.sets.size(), 1u);
        const auto& set = run.sets[0];
        EXPECT_EQ(set.info.m_DataSetName, L"trial.run");
        EXPECT_EQ(set.info.m_NumColumns, 3);
        EXPECT_TRUE(set.info.m_ColumnNames.empty());
        EXPECT_EQ(set.info.m_Delimiter, delimiter) << "rows are split as the first line was counted";
        EXPECT_EQ(set.columns, (std::vector<Cells>{{L"=1", L"=4"}, {L"=2", L"=5"}, {L"=3", L"=6"}}));
    }
}

TEST(TextImportLayouts, ATextThatBeginsWithABlankLineIsNoRawImportButAnEmptyCSVOne)
{
    const SImportRun asText = ImportBytes("blank.txt", "\n1,2\n", kFileTypeText);
    EXPECT_TRUE(asText.configured);
    EXPECT_EQ(asText.format, kTextImportFormat_Raw);
    EXPECT_FALSE(asText.setUp);

    const SImportRun asCSV = ImportBytes("blank.csv", "\n1,2\n", kFileTypeCSV);
    ASSERT_TRUE(asCSV.setUp);
    ASSERT_EQ(asCSV.sets.size(), 1u);
    EXPECT_EQ(asCSV.sets[0].info.m_DataSetName, L"blank");
    EXPECT_EQ(asCSV.sets[0].info.m_NumColumns, 0);

    const SImportRun missing = TextImportKit::RunImport(GraphoniTest::TemporaryHome() + "/nowhere.txt", kFileTypeText);
    EXPECT_TRUE(missing.configured) << "a missing file reads as nothing";
    EXPECT_EQ(missing.text, L"");
    EXPECT_FALSE(missing.setUp);
}

TEST(TextImportLayouts, OwnFormatReadsEveryBlockWithItsNamesUnitsAndDecimalPoint)
{
    const std::string text = kOwnMarker + "\n"
                             "Exported,\n"
                             "Run 1\n"
                             "Time\tPos,ition\n"
                             "t\tx\n"
                             "s\tm\n"
                             "0\t1,5\n"
                             "\n"
                             "1\t2,5\n" +
                             kOwnMarker + "\n"
                             "Exported.\n"
                             "Run 2\n"
                             "Temp\n"
                             "T\n"
                             "C\n"
                             "20.5\n";
    const SImportRun run = ImportBytes("own.txt", text, kFileTypeText);
    ASSERT_TRUE(run.setUp);
    ASSERT_EQ(run.sets.size(), 2u);

    const auto& first = run.sets[0].info;
    EXPECT_EQ(first.m_DataSetName, L"Run 1");
    EXPECT_EQ(first.m_NumColumns, 3) << "the comma in a name counts as a separator";
    EXPECT_EQ(first.m_ColumnNames, (Names{L"Time", L"Pos,ition", L""}));
    EXPECT_EQ(first.m_ColumnShortNames, (Names{L"t", L"x", L""}));
    EXPECT_EQ(first.m_ColumnUnits, (Names{L"s", L"m", L""}));
    EXPECT_EQ(first.m_FileDecimalPoint, L",");
    EXPECT_EQ(first.m_LocalDecimalPoint, L".");
    EXPECT_TRUE(first.m_ConvertDecimalPoint);
    EXPECT_EQ(run.sets[0].columns, (std::vector<Cells>{{L"=0", L"=1"}, {L"=1.5", L"=2.5"}, {L"-", L"-"}}));

    const auto& second = run.sets[1].info;
    EXPECT_EQ(second.m_DataSetName, L"Run 2");
    EXPECT_FALSE(second.m_ConvertDecimalPoint);
    EXPECT_EQ(run.sets[1].columns, (std::vector<Cells>{{L"=20.5"}}));
    EXPECT_LT(first.m_DataEnd, second.m_DataStart);
}

TEST(TextImportLayouts, OwnFormatTakesTheFilesCommaAsItIsWhenTheUserWritesOne)
{
    GraphoniTest::BasePreferencesScope preferences(GraphoniTest::CommaLocale());
    const SImportRun run = ImportBytes("own.txt", kOwnMarker + "\nx,\nRun\nA\nA\nu\n1,25\n", kFileTypeText);
    ASSERT_EQ(run.sets.size(), 1u);
    EXPECT_FALSE(run.sets[0].info.m_ConvertDecimalPoint);
    EXPECT_EQ(run.sets[0].columns, (std::vector<Cells>{{L"=1.25"}}));
}

TEST(TextImportLayouts, MacExportNamesEachDataSetAndReadsItsCountedRows)
{
    const std::string text = "7\t2\n"
                             "Time\tSpeed\n"
                             "s\tm/s\n"
                             "Run 1:\n"
                             "2\t2\t0\n"
                             "0\t1\n"
                             "1\t3\n"
                             "Run 2:\n"
                             "2\t1\t0\n"
                             "5\t6\n";
    const SImportRun run = ImportBytes("vm.txt", text, kFileTypeText);
    ASSERT_EQ(run.format, kTextImportFormat_VM2Mac);
    ASSERT_EQ(run.sets.size(), 2u);
    EXPECT_EQ(run.sets[0].info.m_DataSetName, L"Run 1");
    EXPECT_EQ(run.sets[0].info.m_ColumnNames, (Names{L"Time", L"Speed"}));
    EXPECT_EQ(run.sets[0].info.m_ColumnShortNames, (Names{L"Time", L"Speed"}));
    EXPECT_EQ(run.sets[0].info.m_ColumnUnits, (Names{L"s", L"m/s"}));
    EXPECT_EQ(run.sets[0].info.m_Delimiter, kTextImportDelimiter_Tab);
    EXPECT_EQ(run.sets[0].columns, (std::vector<Cells>{{L"=0", L"=1"}, {L"=1", L"=3"}}));
    EXPECT_EQ(run.sets[1].info.m_DataSetName, L"Run 2");
    EXPECT_EQ(run.sets[1].columns, (std::vector<Cells>{{L"=5"}, {L"=6"}}));
}

TEST(TextImportLayouts, MacExportCountsAreBoundedByWhatTheFileHolds)
{
    const std::string text = "1\t999999999\n"
                             "A\tB\n"
                             "u\tv\n"
                             "Run:\n"
                             "2000000000\t2000000000\t0\n"
                             "1\t2\n"
                             "3\t4\n";
    const SImportRun run = ImportBytes("huge.TEXT", text, kFileTypeText);
    ASSERT_TRUE(run.setUp);
    ASSERT_EQ(run.sets.size(), 2u) << "five lines after the units hold two data sets at most";
    EXPECT_EQ(run.sets[0].info.m_NumColumns, 2) << "no more columns than names or fields";
    EXPECT_EQ(run.sets[0].columns, (std::vector<Cells>{{L"=1", L"=3"}, {L"=2", L"=4"}}));
    EXPECT_EQ(run.sets[1].info.m_NumColumns, 0);

    const SImportRun negative = ImportBytes("neg.TEXT", "1\t-5\nA\nu\nRun:\n-3\t-2\t0\n", kFileTypeText);
    ASSERT_TRUE(negative.setUp);
    EXPECT_TRUE(negative.sets.empty());
}

TEST(TextImportLayouts, WindowsExportSharesTheColumnsAmongTheDataSetsSideBySide)
{
    const std::string text = "Vistamere 2 Configuration\n"
                             "Setting\t1\n"
                             "Display: TABLE\n"
                             "Other\n"
                             "Data\n"
                             "Run 1\tRun 2\n"
                             "Time\tX\tY\tTime\tX\tY\tExtra\n"
                             "s\tm\tm\ts\tm\tm\tq\n"
                             "0\t1\t2\t10\t11\t12\t99\n"
                             "1\t3\t4\t20\t21\t22\t99\n"
                             "EndTable\n"
                             "5\t5\t5\t5\t5\t5\t5\n";
    const SImportRun run = ImportBytes("vm.txt", text, kFileTypeText);
    ASSERT_TRUE(run.setUp);
    ASSERT_EQ(run.sets.size(), 2u);
    const auto& second = run.sets[1].info;
    EXPECT_EQ(second.m_DataSetName, L"Run 2");
    EXPECT_EQ(second.m_NumColumns, 3);
    EXPECT_EQ(second.m_NumLeadingFields, 3);
    EXPECT_EQ(second.m_ColumnNames, (Names{L"Time", L"X", L"Y"}));
    EXPECT_EQ(second.m_ColumnShortNames, (Names{L"T", L"X", L"Y"}));
    EXPECT_EQ(second.m_ColumnUnits, (Names{L"s", L"m", L"m"}));
    EXPECT_EQ(second.m_Delimiter, kTextImportDelimiter_Tab);
    EXPECT_EQ(run.sets[0].columns, (std::vector<Cells>{{L"=0", L"=1"}, {L"=1", L"=3"}, {L"=2", L"=4"}}));
    EXPECT_EQ(run.sets[1].columns, (std::vector<Cells>{{L"=10", L"=20"}, {L"=11", L"=21"}, {L"=12", L"=22"}}))
        << "the rows after EndTable are not read";
}

TEST(TextImportLayouts, WindowsExportWithoutDataSetNamesImportsNothing)
{
    for (const std::string& text : {std::string("Vistamere 2 Configuration\nDisplay: TABLE\nData\n"),
                                    std::string("Vistamere 2 Configuration\nDisplay: TABLE\n")})
    {
        const SImportRun run = ImportBytes("vm.txt", text, kFileTypeText);
        EXPECT_EQ(run.format, kTextImportFormat_VM2Windows);
        EXPECT_FALSE(run.setUp) << text;
        EXPECT_TRUE(run.sets.empty());
    }
    const SImportRun noRows = ImportBytes("vm.txt", "Vistamere 2 Configuration\nDisplay: TABLE\nData\nRun\nA\nu\n", kFileTypeText);
    ASSERT_EQ(noRows.sets.size(), 1u);
    EXPECT_EQ(noRows.sets[0].columns, (std::vector<Cells>{{}}));
}

TEST(TextImportLayouts, CSVHeaderGivesTheNamesTheDelimiterAndTheDecimalPoint)
{
    struct Case
    {
        std::string header;
        Names names;
        std::int32_t delimiter;
        const wchar_t* filePoint;
    };
    const std::vector<Case> cases = {
        {"Time (s);\"Temp; inner\";Pressure", {L"Time (s)", L"Temp; inner", L"Pressure"}, kTextImportDelimiter_Semicolon, L","},
        {"a,b,", {L"a", L"b"}, kTextImportDelimiter_Comma, L"."},
        {"a,,b", {L"a", L"", L"b"}, kTextImportDelimiter_Comma, L"."},
        {"a;b,c", {L"a", L"b", L"c"}, kTextImportDelimiter_Comma, L"."},
        {" x \t\"say \"\"hi\"\" now\"", {L"x", L"say \"hi\" now"}, kTextImportDelimiter_Tab, L"."},
        {"only", {L"only"}, kTextImportDelimiter_Tab, L"."},
        {",a,b", {L"", L"a", L"b"}, kTextImportDelimiter_Comma, L"."},
    };
    for (const Case& c : cases)
    {
        const SImportRun run = ImportBytes("data.csv", c.header + "\r\n", kFileTypeCSV);
        ASSERT_EQ(run.sets.size(), 1u) << c.header;
        const STextImportInfo& info = run.sets[0].info;
        EXPECT_EQ(info.m_ColumnNames, c.names) << c.header;
        EXPECT_EQ(info.m_ColumnShortNames, c.names) << c.header;
        EXPECT_EQ(info.m_ColumnUnits, Names(c.names.size(), L"")) << c.header;
        EXPECT_EQ(info.m_NumColumns, static_cast<std::int32_t>(c.names.size())) << c.header;
        EXPECT_EQ(info.m_Delimiter, c.delimiter) << c.header;
        EXPECT_EQ(info.m_FileDecimalPoint, c.filePoint) << c.header;
        EXPECT_EQ(info.m_DataSetName, L"data");
    }
    const SImportRun run = ImportBytes("semi.csv", "Time (s);\"Temp; inner\";Pressure\n1;3,25;\"7\"\n", kFileTypeCSV);
    ASSERT_EQ(run.sets.size(), 1u);
    EXPECT_EQ(run.sets[0].columns, (std::vector<Cells>{{L"=1"}, {L"=3.25"}, {L"'7'"}}));
}

TEST(TextImportLayouts, RIRFilesAreRefusedWithAMessageExactCaseOnly)
{
    GraphoniTest::AlertCapture alerts;
    const SImportRun refused = ImportBytes("run.rir", "1,2\n", kFileTypeText);
    EXPECT_FALSE(refused.configured);
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_NE(alerts.Texts()[0].find(L".rir"), cppstring::npos);

    const SImportRun accepted = ImportBytes("run.RIR", "1,2\n", kFileTypeText);
    EXPECT_TRUE(accepted.setUp);
    EXPECT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_FALSE(GTextImportSource::IsRIRFile(L"/a.rir/run.txt"));
}
}  // namespace InTextImportLayoutsTest
