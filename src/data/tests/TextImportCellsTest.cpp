// Turning the fields of data rows into cells: empty, quoted text, numbers in the file's and the
// user's notation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BasePreferences.h"
#include "CommaLocale.h"
#include "TextImportKit.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTextImportCellsTest
{
using TextImportKit::ImportBytes;
using TextImportKit::SImportRun;
using Cells = std::vector<std::wstring>;

namespace
{
// The cells of one CSV data row under the header, column by column.
std::vector<Cells> CSVRow(const std::string& header, const std::string& row)
{
    const SImportRun run = ImportBytes("cells.csv", header + "\n" + row + "\n", kFileTypeCSV);
    return run.sets.empty() ? std::vector<Cells>{} : run.sets[0].columns;
}

std::wstring Single(const std::vector<Cells>& columns, std::size_t column = 0)
{
    return column < columns.size() && columns[column].size() == 1 ? columns[column][0] : L"(no single cell)";
}
}  // namespace

TEST(TextImportCells, FieldsBecomeEmptyTextOrNumberCells)
{
    struct Case
    {
        std::string field;
        std::wstring cell;
    };
    const std::vector<Case> cases = {
        {"", L"-"},
        {"2.5", L"=2.5"},
        {" -3e2 ", L"=-300"},
        {"\"12\"", L"'12'"},
        {"\"a\"\"b\"", L"'a\"b'"},
        {"\"\"", L"''"},
        {"\"\"\"x\"\"\"", L"'x'"},
        {"\xE2\x80\x9Cquoted\xE2\x80\x9D", L"'quoted'"},
        {"\"ab\"cd", L"'ab'"},
        {"abc", L"''"},
        {"\"a,b\"", L"'a,b'"},
        {"\",b\"", L"',b'"},
        {"\"a\"\",b\"", L"'a\",b'"},
        {"\xE2\x80\x9C" "a,b" "\xE2\x80\x9D", L"'a,b'"},
    };
    for (const Case& c : cases)
    {
        const std::vector<Cells> columns = CSVRow("A,B", c.field + ",7");
        EXPECT_EQ(Single(columns, 0), c.cell) << c.field;
        EXPECT_EQ(Single(columns, 1), L"=7") << c.field << ": the next field stays in its column";
    }
}

TEST(TextImportCells, RowsArePaddedCutAndBlankLinesPassedOver)
{
    const SImportRun run = ImportBytes("rows.txt", "1\t2\t3\n1.5\t\t2.5\n\n\r\n4\n5\t6\t7\t8\n", kFileTypeText);
    ASSERT_EQ(run.sets.size(), 1u);
    EXPECT_EQ(run.sets[0].columns, (std::vector<Cells>{{L"=1", L"=1.5", L"=4", L"=5"},
                                                        {L"=2", L"-", L"-", L"=6"},
                                                        {L"=3", L"=2.5", L"-", L"=7"}}));
}

TEST(TextImportCells, TheFilesDecimalPointBecomesTheUsers)
{
    // A semicolon file writes decimal commas.
    EXPECT_EQ(Single(CSVRow("a;b", "3,5;1"), 0), L"=3.5");
    {
        GraphoniTest::BasePreferencesScope preferences(GraphoniTest::CommaLocale());
        EXPECT_EQ(Single(CSVRow("a;b", "3,5;1"), 0), L"=3.5") << "the user writes commas too";
        EXPECT_EQ(Single(CSVRow("a,b", "3.5,1"), 0), L"=3.5") << "the file's points become the user's commas";
        EXPECT_EQ(Single(CSVRow("a\tb", "3,5\t1"), 0), L"=3.5") << "the user's own notation is read";
    }
    EXPECT_EQ(Single(CSVRow("a;b", "1,234,5;1"), 0), L"''") << "two points are no number";
}

TEST(TextImportCells, NumbersReadAsTheUsersNotationReadsThem)
{
    const std::vector<std::string> fields = {
        "0",     "-0",     "+3",     ".5",     "5.",     "1.e5",   "1e",     "--1",
        "1.2.3", "1e400",  "1e-400", "-1e308", "0x10",   "  7  ",  "9 9",    "1E+2",
        "e5",    ".",      "-",      "+",      "1,5",    "inf",    "nan",    "4.9e-324",
        "12345678901234567890123",   "0.1000000000000000055511151231257827",
        "3.14159265358979323846264338327950288", "\xD9\xA1\xD9\xA2", "1\xC2\xA0",
    };
    for (const bool commaUser : {false, true})
    {
        std::unique_ptr<GraphoniTest::BasePreferencesScope> preferences;
        if (commaUser)
            preferences = std::make_unique<GraphoniTest::BasePreferencesScope>(GraphoniTest::CommaLocale());
        // Tab-separated, so no decimal point is converted: the cells are what the user's
        // notation reads.
        std::string text = "n\tm\n";
        for (const std::string& field : fields)
            text += field + "\n";
        const SImportRun run = ImportBytes("numbers.csv", text, kFileTypeCSV);
        ASSERT_EQ(run.sets.size(), 1u);
        ASSERT_EQ(run.sets[0].columns[0].size(), fields.size());

        // Each field as the import text holds it, read the slow way.
        std::size_t lineStart = run.text.find(L'\n') + 1;
        for (std::size_t i = 0; i < fields.size(); ++i)
        {
            const std::size_t lineEnd = run.text.find(L'\n', lineStart);
            const cppstring field = run.text.substr(lineStart, lineEnd - lineStart);
            lineStart = lineEnd + 1;
            double value = 0.0;
            const std::wstring expected =
                GTextUtils::IsStringRealNumber(field, &value) ? TextImportKit::NumberText(value) : L"''";
            EXPECT_EQ(run.sets[0].columns[0][i], expected) << fields[i] << (commaUser ? " (comma user)" : "");
        }
    }
}

TEST(TextImportCells, ALargeFileReadInStretchesGivesEveryRowInOrder)
{
    // Above eight million characters the rows are read on several threads in stretches; every
    // kind of field must come out in its row and column as a small file gives it.
    const std::vector<std::pair<std::string, std::wstring>> kinds = {
        {"1.5", L"=1.5"}, {"", L"-"}, {"\"a,b\"", L"'a,b'"}, {"x", L"''"}, {"\xE2\x80\x9C" "c,d" "\xE2\x80\x9D", L"'c,d'"},
    };
    std::string text = "n,k,m\r\n";
    std::size_t rows = 0;
    while (text.size() < (std::size_t(9) << 20))
    {
        const auto& kind = kinds[rows % kinds.size()];
        // Blanks around a number are allowed; they make long rows, and so fewer of them.
        text += std::to_string(rows) + "," + kind.first + "," + std::to_string(rows % 7) + ".25" + std::string(60, ' ') + "\r\n";
        if (rows % 1000 == 0)
            text += "\r\n";  // a blank line is no row
        ++rows;
    }
    const SImportRun run = ImportBytes("large.csv", text, kFileTypeCSV);
    ASSERT_EQ(run.sets.size(), 1u);
    const std::vector<Cells>& columns = run.sets[0].columns;
    ASSERT_EQ(columns.size(), 3u);
    ASSERT_EQ(columns[0].size(), rows);
    ASSERT_EQ(columns[1].size(), rows);
    ASSERT_EQ(columns[2].size(), rows);
    std::size_t wrong = 0;
    for (std::size_t row = 0; row < rows; ++row)
    {
        const bool right = columns[0][row] == TextImportKit::NumberText(static_cast<double>(row)) &&
                           columns[1][row] == kinds[row % kinds.size()].second &&
                           columns[2][row] == TextImportKit::NumberText(static_cast<double>(row % 7) + 0.25);
        if (!right && ++wrong <= 3)
            ADD_FAILURE() << "row " << row;
    }
    EXPECT_EQ(wrong, 0u);
}
}  // namespace InTextImportCellsTest
