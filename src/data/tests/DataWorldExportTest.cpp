// The data world's text, CSV, decorated CSV and GIS exports.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "BasePreferences.h"
#include "ClockHooks.h"
#include "CommaLocale.h"
#include "DataWorldScene.h"
#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "TextImportKit.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GGeoDataUtils.h"
#include "fileio/GFileIO.h"
#include "fileio/GQLBStream.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataWorldExportTest
{
namespace
{
using GRealNumbers::kNaN;

using GUTF8Text::Narrow;
cppstring Key(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }

std::vector<cppstring> Lines(const cppstring& text)
{
    std::vector<cppstring> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find(L"\r\n"); end != cppstring::npos; end = text.find(L"\r\n", start))
    {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "text does not end with CR LF";
    return lines;
}

// The document as far as the export asks it: the name the user sees.
class DocumentStandIn : public GStdObject
{
public:
    DocumentStandIn() : GStdObject(kDocumentType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kGetUserFileName && data)
        {
            *static_cast<cppstring*>(data) = L"Läufe.gnl";
            return 0;
        }
        return GStdObject::Message(message, data);
    }
};

class DataWorldExportTest : public ::testing::Test
{
protected:
    DataWorldExportTest() { GFileIO::InitTagTypes(); }

    GDataSet* AddDataSet(const cppstring& name) { return GraphoniTest::AppendDataSet(&m_world, name); }

    // The kit's column with a new column's short name, the name's first letter: the export writes it.
    GColumn* AddColumn(GDataSet* dataSet, const cppstring& name, const cppstring& units,
                       const std::vector<double>& values)
    {
        return GraphoniTest::AppendColumn(dataSet, name, units, values, name.substr(0, 1));
    }

    cppstring Text(const StdIDVector* ids)
    {
        std::wostringstream out;
        m_world.TextExportDataSets(out, ids);
        return out.str();
    }
    cppstring CSV(const StdIDVector* ids = nullptr)
    {
        std::wostringstream out;
        m_world.CSVExportDataSets(out, ids);
        return out.str();
    }
    cppstring GIS(const StdIDVector* ids = nullptr)
    {
        std::wostringstream out;
        m_world.GISExportDataSets(out, ids);
        return out.str();
    }

    GraphoniTest::BasePreferencesScope m_preferences;
    DocumentStandIn m_document;
    GDataWorld m_world{nullptr};
};

// ---- Text export ----

TEST_F(DataWorldExportTest, TextExportWritesHeaderLinesAndRowsUpToTheLongestColumn)
{
    GDataSet* run = AddDataSet(L"Lauf 1");
    AddColumn(run, L"Zeit", L"s", {0, 0.5, 1});
    GColumn* temperature = AddColumn(run, L"Température", L"°C", {21.25, 1e-7});
    temperature->SetShortName(L"θ");

    const std::vector<cppstring> lines = Lines(Text(nullptr));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], Key(L"IDSX_TALWICK_FORMAT2"));
    // The file name, the date and time, the decimal point.
    EXPECT_EQ(lines[1].substr(0, 10), L"Läufe.gnl ");
    EXPECT_EQ(lines[1].back(), L'.');
    EXPECT_EQ(lines[2], L"Lauf 1");
    EXPECT_EQ(lines[3], L"Zeit\tTempérature");
    EXPECT_EQ(lines[4], L"Z\tθ");
    EXPECT_EQ(lines[5], L"s\t°C");
    EXPECT_EQ(lines[6], L"");
    EXPECT_EQ(lines[7], L"0\t21.25");
    EXPECT_EQ(lines[8], L"0.5\t1E-07");
    // The shorter column's missing row is one blank.
    EXPECT_EQ(lines[9], L"1\t ");
}

TEST_F(DataWorldExportTest, TextExportWritesStruckOutValuesNaNAndTextsAndPassesOverDataSetsWithoutColumns)
{
    AddDataSet(L"Empty");
    GDataSet* run = AddDataSet(L"Run");
    GColumn* column = AddColumn(run, L"x", L"", {1, 2, kNaN});
    column->SetCellState(1, kCellStruckOut);
    column->SetCellText(3, L"note");
    const StdIDVector ids{run->GetID() + 1000, m_world.GetChildIDVector()[0], run->GetID()};

    const std::vector<cppstring> lines = Lines(Text(&ids));
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[2], L"Run");
    EXPECT_EQ(lines[7], L"1");
    EXPECT_EQ(lines[8], L"2");
    EXPECT_EQ(lines[9], Key(L"IDSX_NOT_A_NUMBER"));
    EXPECT_EQ(lines[10], L"note");
}

TEST_F(DataWorldExportTest, WriteTextExportWithoutColumnsWritesTheEmptyLineOnly)
{
    std::wostringstream out;
    const StdIDVector none;
    m_world.WriteTextExport(out, &none);
    EXPECT_EQ(out.str(), L"\r\n");
}

TEST_F(DataWorldExportTest, OnlyTheTextExportToAFileStartsWithAByteOrderMark)
{
    GDataSet* run = AddDataSet(L"Run");
    AddColumn(run, L"x", L"m", {1, 2});
    struct Case
    {
        const char* file;
        void (GDataWorld::*write)(std::wostream&, const StdIDVector*);
        bool mark;
    };
    for (const Case& c : {Case{"text.txt", &GDataWorld::TextExportDataSets, true},
                          Case{"data.csv", &GDataWorld::CSVExportDataSets, false},
                          Case{"data.gis", &GDataWorld::GISExportDataSets, false}})
    {
        const std::string path = GraphoniTest::TemporaryHome() + "/" + c.file;
        {
            GQLBStream stream;
            stream.SetDoCompression(false);
            stream.open(GTextUtils::ConvertUTF8StringToUTF16WideString(path).c_str(), std::ios::out);
            ASSERT_TRUE(stream.is_open());
            (m_world.*c.write)(stream, nullptr);
            ASSERT_TRUE(stream.close());
        }
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GE(bytes.size(), 3u) << c.file;
        EXPECT_EQ(bytes.substr(0, 3) == "\xEF\xBB\xBF", c.mark) << c.file;
    }
}

// ---- CSV ----

TEST_F(DataWorldExportTest, CSVPutsAllDataSetsSideBySideWithQuotedFullNames)
{
    GDataSet* first = AddDataSet(L"Run 1");
    AddColumn(first, L"Time", L"s", {0, 1, 2});
    GDataSet* second = AddDataSet(L"Run 2");
    AddColumn(second, L"Force", L"N", {1.5});

    const cppstring bar = Key(L"IDSX_SEPARATOR");
    const std::vector<cppstring> lines = Lines(CSV());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], L"\"" + GColumn::CombineNameAndUnits(L"Run 1: Time", L"s") + L"\",\"" +
                            GColumn::CombineNameAndUnits(L"Run 2: Force", L"N") + L"\"");
    EXPECT_EQ(lines[0].find(bar), cppstring::npos);
    EXPECT_EQ(lines[1], L"0,1.5");
    EXPECT_EQ(lines[2], L"1,");
    EXPECT_EQ(lines[3], L"2,");
}

TEST_F(DataWorldExportTest, CSVQuotesEveryFieldThatHoldsTheSeparatorAQuoteOrALineBreak)
{
    // A grouping locale writes "1.234,5": with ";" as the separator the field stays whole anyway,
    // so the comma locale with grouping and a comma-holding text cover both separators.
    // Column names hold no quotes; data-set names may.
    GDataSet* run = AddDataSet(L"Say \"hi\"");
    GColumn* column = AddColumn(run, L"x", L"", {1234.5, 7, 8, 9});
    column->SetCellState(1, kCellStruckOut);
    column->SetCellText(2, L"a \"b\", c");
    column->SetCellText(3, L"line\nbreak");
    column->SetCellText(4, L"");
    column->SetCellValue(5, kNaN);

    const std::vector<cppstring> lines = Lines(CSV());
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], L"\"Say \"\"hi\"\": x\"");
    EXPECT_EQ(lines[1], L"1234.5");
    EXPECT_EQ(lines[2], L"");  // struck out
    EXPECT_EQ(lines[3], L"\"a \"\"b\"\", c\"");
    EXPECT_EQ(lines[4], L"\"line\nbreak\"");
    EXPECT_EQ(lines[5], L"");  // an empty text
    EXPECT_EQ(lines[6], L"");  // NaN

    // Number texts holding the separator are quoted too.
    GraphoniTest::BasePreferencesScope grouping(GraphoniTest::CommaLocale("\3"));
    const std::vector<cppstring> commaLines = Lines(CSV());
    ASSERT_EQ(commaLines.size(), 7u);
    EXPECT_EQ(commaLines[1], L"1.234,5");
    EXPECT_EQ(commaLines[3], L"\"a \"\"b\"\", c\"");

    struct PointPunct : std::numpunct<wchar_t>
    {
        wchar_t do_decimal_point() const override { return L'.'; }
        wchar_t do_thousands_sep() const override { return L','; }
        std::string do_grouping() const override { return "\3"; }
    };
    GraphoniTest::BasePreferencesScope pointGrouping(std::locale(std::locale::classic(), new PointPunct));
    const std::vector<cppstring> pointLines = Lines(CSV());
    ASSERT_EQ(pointLines.size(), 7u);
    EXPECT_EQ(pointLines[1], L"\"1,234.5\"");
}

TEST_F(DataWorldExportTest, CSVUsesASemicolonWithADecimalComma)
{
    GraphoniTest::BasePreferencesScope comma(GraphoniTest::CommaLocale());
    GDataSet* run = AddDataSet(L"Run");
    AddColumn(run, L"a", L"", {0.25, 3});
    AddColumn(run, L"b", L"", {-1e20});
    const std::vector<cppstring> lines = Lines(CSV());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], L"\"Run: a\";\"Run: b\"");
    EXPECT_EQ(lines[1], L"0,25;-1E+20");
    EXPECT_EQ(lines[2], L"3;");
}

TEST_F(DataWorldExportTest, CSVLeavesOutHiddenEmptyAndBrowserHiddenDataSetsEvenWhenListed)
{
    GDataSet* shown = AddDataSet(L"Shown");
    AddColumn(shown, L"x", L"", {1});
    GDataSet* hidden = AddDataSet(L"Hidden");
    AddColumn(hidden, L"x", L"", {2});
    hidden->SetVisible(false);
    GDataSet* empty = AddDataSet(L"Empty");
    AddColumn(empty, L"x", L"", {});
    GDataSet* fit = AddDataSet(L"Fit");
    AddColumn(fit, L"x", L"", {3});
    fit->SetShowInDataBrowser(false);

    const StdIDVector all = m_world.GetChildIDVector();
    for (const StdIDVector* ids : {static_cast<const StdIDVector*>(nullptr), &all})
        EXPECT_EQ(CSV(ids), L"\"Shown: x\"\r\n1\r\n");
    // The text export takes them all.
    EXPECT_NE(Text(&all).find(L"Hidden"), cppstring::npos);
    const StdIDVector onlyHidden{hidden->GetID()};
    EXPECT_EQ(CSV(&onlyHidden), L"");
}

// The fast path that formats plain number columns from their cell arrays must write exactly what
// the column's own CSV text is, in either decimal point.
TEST_F(DataWorldExportTest, CSVNumberFieldsAreTheColumnsCSVTexts)
{
    std::mt19937_64 random(12);
    std::vector<double> values{0, -0.0, 1, -1, 0.1, 1e-5, 1e-4, 123456789012.0, 1234567890123.0, 1e300, -1e-300,
                               5e-324, 2.5, 1.0 / 3.0, 99999999999.95};
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 2000; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));

    for (bool comma : {false, true})
    {
        GraphoniTest::BasePreferencesScope locale(comma ? GraphoniTest::CommaLocale() : std::locale::classic());
        GDataWorld world(nullptr);
        auto* run = new GDataSet(&world);
        world.GetChildPtrList().push_back(run);
        auto* column = new GColumn(run);
        run->GetChildPtrList().push_back(column);
        column->SetName(L"v", false);
        for (std::size_t row = 0; row < values.size(); ++row)
            column->SetCellValue(row, values[row]);

        std::wostringstream out;
        world.CSVExportDataSets(out, nullptr);
        const std::vector<cppstring> lines = Lines(out.str());
        ASSERT_EQ(lines.size(), values.size() + 1);
        for (std::size_t row = 0; row < values.size(); ++row)
            ASSERT_EQ(lines[row + 1], column->GetCSVExportText(row)) << values[row];
    }
}

// Python's csv module in strict mode and pandas both read the export back: every header and text
// whole, every number to 12 significant digits.
TEST_F(DataWorldExportTest, CSVReadsBackInPythonsCSVModuleAndPandas)
{
    GDataSet* run = AddDataSet(L"Run \"1\", first");
    GColumn* time = AddColumn(run, L"Time", L"s", {});
    GColumn* value = AddColumn(run, L"Wert, μ", L"°C", {});
    GColumn* note = AddColumn(run, L"Note", L"", {});
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    std::vector<double> expected;
    for (int row = 0; row < 200; ++row)
    {
        time->SetCellValue(row, row * 0.05);
        const double v = any(random) * std::pow(10.0, row % 17 - 8);
        value->SetCellValue(row, v);
        expected.push_back(v);
    }
    note->SetCellText(0, L"plain");
    note->SetCellText(1, L"with \"quotes\", comma");
    note->SetCellText(2, L"two\r\nlines");
    note->SetCellText(3, L"12");

    const std::string csv = Narrow(CSV());
    std::string values;
    for (double v : expected)
        values += GTextUtils::ConvertUTF16WideStringToUTF8String(GTextUtils::RealToCPPString(v, 17, kFloatStyleGeneral)) + "\n";

    const std::string script = R"(
import csv, io, sys, math
import pandas as pd
data = open(sys.argv[1], encoding='utf-8', newline='').read()
head, _, expected = data.partition('\0')
rows = list(csv.reader(io.StringIO(head, newline=''), strict=True))
print(len(rows), len(rows[0]), all(len(r) == 3 for r in rows))
print(rows[0][0]); print(rows[0][1]); print(rows[0][2])
print(repr(rows[1][2]), repr(rows[2][2]), repr(rows[3][2]), repr(rows[4][2]), repr(rows[5][2]))
frame = pd.read_csv(io.StringIO(head, newline=''))
want = [float(x) for x in expected.split()]
got = frame.iloc[:, 1].tolist()
bad = [i for i, (g, w) in enumerate(zip(got, want)) if not math.isclose(g, w, rel_tol=1e-11)]
print(len(got), bad[:5])
print(frame.iloc[:, 0].tolist()[:3], str(frame.columns[1]))
)";
    const std::string output = GraphoniTest::RunPython(script, csv + '\0' + values);
    std::istringstream lines(output);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "201 3 True");
    std::getline(lines, line);
    EXPECT_EQ(line, Narrow(GColumn::CombineNameAndUnits(L"Run \"1\", first: Time", L"s")));
    std::getline(lines, line);
    EXPECT_EQ(line, Narrow(GColumn::CombineNameAndUnits(L"Run \"1\", first: Wert, μ", L"°C")));
    std::getline(lines, line);
    EXPECT_EQ(line, "Run \"1\", first: Note");
    std::getline(lines, line);
    EXPECT_EQ(line, "'plain' 'with \"quotes\", comma' 'two\\r\\nlines' '12' ''");
    std::getline(lines, line);
    EXPECT_EQ(line, "200 []");
    std::getline(lines, line);
    EXPECT_EQ(line, "[0.0, 0.05, 0.1] " + Narrow(GColumn::CombineNameAndUnits(L"Run \"1\", first: Wert, μ", L"°C")));
}

// ---- Decorated CSV ----

TEST_F(DataWorldExportTest, DecoratedCSVWrapsEveryLineAndEndsTheLastRowWithItsOwnSuffix)
{
    GDataSet* run = AddDataSet(L"Run");
    GColumn* column = AddColumn(run, L"x", L"", {1, 2});
    column->SetCellState(1, kCellStruckOut);
    AddColumn(run, L"y", L"", {kNaN});

    std::wostringstream out;
    m_world.CSVExportDataSetsWithExtraFormatting(out, L"p('", L"');", L"')!", nullptr);
    // Struck-out values and NaN show in this form.
    EXPECT_EQ(out.str(), L"p('\"Run: x\",\"Run: y\"');\r\np('1," + Key(L"IDSX_NOT_A_NUMBER") + L"');\r\np('2,')!\r\n");

    std::wostringstream none;
    const StdIDVector nothing;
    m_world.CSVExportDataSetsWithExtraFormatting(none, L"p", L"s", L"l", &nothing);
    EXPECT_EQ(none.str(), L"");
}

// ---- GIS ----

TEST_F(DataWorldExportTest, GISWritesDecimalDegreesAndMinus999AndRestoresTheGlobalForm)
{
    GDataSet* run = AddDataSet(L"Track");
    auto* latitude = new GColumn(run);
    run->GetChildPtrList().push_back(latitude);
    latitude->SetupColumnForGeoPositionalData(kGeoRoleLatitude, kGeoDisplayDegreesMinutes);
    for (double v : {45.5, 46.25, 47.0})
        latitude->SetCellValue(latitude->GetNumberOfCells(), v);
    GColumn* height = AddColumn(run, L"Height", L"m", {100, 200});
    height->SetCellState(1, kCellStruckOut);
    GDataSet* histogram = AddDataSet(L"Histogram");
    AddColumn(histogram, L"Bins", L"", {1});
    histogram->SetHistogram(true);

    cppstring decimalName, shortName, units;
    ASSERT_TRUE(latitude->GetGeoPositionalDisplayNames(kGeoDisplayDecimalDegrees, &decimalName, &shortName, &units));
    const cppstring shownName = latitude->GetName();

    const std::vector<cppstring> lines = Lines(GIS());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], decimalName + L"\tHeight");
    EXPECT_EQ(lines[1].substr(lines[1].find(L'\t')), L"\t100");
    EXPECT_EQ(lines[2].substr(lines[2].find(L'\t')), L"\t-999");
    EXPECT_EQ(lines[3].substr(lines[3].find(L'\t')), L"\t-999");
    EXPECT_NE(lines[1].find(L"45.5"), cppstring::npos) << Narrow(lines[1]);

    EXPECT_EQ(latitude->GetGeoPositionalDisplayType(), GGeoDataUtils::GetGlobalGeoDisplayType());
    if (GGeoDataUtils::GetGlobalGeoDisplayType() == kGeoDisplayDegreesMinutes)
    {
        EXPECT_EQ(latitude->GetName(), shownName);
    }
}
}  // namespace

// ---- Text export and the text importer ----

namespace
{
// What the text export writes, the importer reads back as the program's own layout: data-set
// names, column names, short names and units outside ASCII, and the numbers.
TEST_F(DataWorldExportTest, TextExportReadsBackThroughTheTextImporter)
{
    GDataSet* first = AddDataSet(L"Lauf \u00e9t\u00e9 1");
    GColumn* time = AddColumn(first, L"Zeit", L"s", {0, 0.25, 0.5});
    time->SetShortName(L"t");
    GColumn* temperature = AddColumn(first, L"Temp\u00e9rature \u0394", L"\u00b0C", {21.5, -1e-7, 3.25e12});
    temperature->SetShortName(L"\u03b8");
    temperature->SetCellText(3, L"Gl\u00fchen \u2603");
    GDataSet* second = AddDataSet(L"\u7b2c\u4e8c");
    AddColumn(second, L"\u03bc-Wert", L"\u00b5A", {1.0 / 3.0});

    const std::string path = GraphoniTest::TemporaryHome() + "/round trip.txt";
    {
        GQLBStream stream;
        stream.SetDoCompression(false);
        stream.open(GTextUtils::ConvertUTF8StringToUTF16WideString(path).c_str(), std::ios::out);
        ASSERT_TRUE(stream.is_open());
        m_world.TextExportDataSets(stream, nullptr);
        ASSERT_TRUE(stream.close());
    }

    const TextImportKit::SImportRun run = TextImportKit::RunImport(path, kFileTypeText);
    ASSERT_TRUE(run.setUp);
    EXPECT_EQ(run.format, kTextImportFormat_GraphoniPro2);
    ASSERT_EQ(run.sets.size(), 2u);

    const TextImportKit::SImportedSet& a = run.sets[0];
    EXPECT_EQ(a.info.m_DataSetName, L"Lauf \u00e9t\u00e9 1");
    EXPECT_EQ(a.info.m_ColumnNames, (std::vector<cppstring>{L"Zeit", L"Temp\u00e9rature \u0394"}));
    EXPECT_EQ(a.info.m_ColumnShortNames, (std::vector<cppstring>{L"t", L"\u03b8"}));
    EXPECT_EQ(a.info.m_ColumnUnits, (std::vector<cppstring>{L"s", L"\u00b0C"}));
    ASSERT_EQ(a.columns.size(), 2u);
    // The importer takes an unquoted field that is no number (the blank of a missing cell, a text
    // cell's text) as an empty text cell.
    EXPECT_EQ(a.columns[0], (std::vector<std::wstring>{L"=0", L"=0.25", L"=0.5", L"''"}));
    EXPECT_EQ(a.columns[1], (std::vector<std::wstring>{L"=21.5", L"=-1e-07", L"=3.25e+12", L"''"}));

    const TextImportKit::SImportedSet& b = run.sets[1];
    EXPECT_EQ(b.info.m_DataSetName, L"\u7b2c\u4e8c");
    EXPECT_EQ(b.info.m_ColumnNames, std::vector<cppstring>{L"\u03bc-Wert"});
    EXPECT_EQ(b.info.m_ColumnUnits, std::vector<cppstring>{L"\u00b5A"});
    ASSERT_EQ(b.columns.size(), 1u);
    ASSERT_EQ(b.columns[0].size(), 1u);
    // Twelve significant digits travel.
    EXPECT_EQ(b.columns[0][0], L"=0.333333333333");
}
}  // namespace

// The export messages write what the export operations write, for every data set.
TEST_F(DataWorldExportTest, ExportMessagesWriteEveryDataSet)
{
    // The headers carry the time of day: one fixed clock for the expected and the written text.
    GraphoniTest::WallClockScope clock{+[]() -> std::time_t { return 1797500000; }};
    AddColumn(AddDataSet(L"Run 1"), L"Time", L"s", {0, 1});
    AddColumn(AddDataSet(L"Run 2"), L"Time", L"s", {2});
    const struct
    {
        GMsg::EMessage message;
        cppstring expected;
    } cases[] = {{GMsg::kExportText, Text(nullptr)}, {GMsg::kExportCSV, CSV()}, {GMsg::kExportGIS, GIS()}};
    for (const auto& c : cases)
    {
        std::wostringstream out;
        EXPECT_EQ(m_world.Message(c.message, static_cast<std::wostream*>(&out)), 0);
        EXPECT_EQ(out.str(), c.expected) << c.message;
    }
}
}  // namespace InDataWorldExportTest
