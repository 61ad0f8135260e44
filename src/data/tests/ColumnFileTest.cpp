// A column's block in document files: what is written, what reads back, older tag names, damaged
// cell lines and the fix-ups after a document was read.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "BasePreferences.h"
#include "core/GProgressMonitor.h"
#include "objects/GMessenger.h"
#include "CommaLocale.h"
#include "DataHooks.h"
#include "DataWorldScene.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDocumentFileQueries.h"
#include "data/GGeoDataUtils.h"
#include "fileio/GFileIO.h"
#include "objects/GMsg.h"
#include "objects/tests/ApplicationStandIn.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnFileTest
{
namespace
{
using GRealNumbers::kNaN;

using GraphoniTest::DocumentFileQueriesScope;

// What the document answers in a test: set before the hook is installed.
struct SDocumentState
{
    EFileSaveContext context = kFileSaveUser;
    bool vm4 = false;
    bool older = false;
    std::vector<StdIDT> incoming;
    std::vector<bool> resetLiveReadout;
};
SDocumentState gDocument;

SDocumentFileQueries DocumentQueries()
{
    SDocumentFileQueries queries;
    queries.fileSaveContext = [] { return gDocument.context; };
    queries.isFileVM4 = [] { return gDocument.vm4; };
    queries.addColumnToIncomingColumnIDs = [](StdIDT id) { gDocument.incoming.push_back(id); };
    queries.fileVersionOlderThan = [](const cppstring&, const cppstring&, const cppstring&) { return gDocument.older; };
    queries.setResetShowLiveReadoutFlags = [](bool reset) { gDocument.resetLiveReadout.push_back(reset); };
    return queries;
}

class ColumnFileTest : public ::testing::Test
{
protected:
    ColumnFileTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        gDocument = SDocumentState();
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
        m_dataSet->SetName(L"Run 1");
    }

    GColumn* AddColumn() { return GraphoniTest::AppendBareColumn(m_dataSet); }

    static std::wstring Write(GColumn* column)
    {
        std::wostringstream out;
        column->WriteToXMBLStream(&out);
        return out.str();
    }

    // Reads a DataColumn block into a new column of the data set.
    GColumn* Read(const std::wstring& text, EColumnDataType dataType = kColumnDataTypeNumber)
    {
        GColumn* column = AddColumn();
        column->SetDataType(dataType);
        std::wistringstream input(text);
        GFileIO reader(&input, 0, cppstring());
        EXPECT_EQ(reader.GetNextTag(), kTagDataColumn);
        column->ReadFromFile(&reader);
        return column;
    }

    // The lines between the cells' start and end tags.
    static std::vector<std::wstring> CellLines(const std::wstring& text)
    {
        const std::wstring start = L"<ColumnCells>\n";
        const std::size_t from = text.find(start);
        const std::size_t to = text.find(L"</ColumnCells>");
        std::vector<std::wstring> lines;
        if (from == std::wstring::npos || to == std::wstring::npos)
            return lines;
        std::wistringstream body(text.substr(from + start.size(), to - from - start.size()));
        for (std::wstring line; std::getline(body, line);)
            lines.push_back(line);
        return lines;
    }

    // A block holding only the given cell lines.
    static std::wstring Block(const std::vector<std::wstring>& lines)
    {
        std::wstring text = L"<DataColumn>\n<ColumnCells>\n";
        for (const std::wstring& line : lines)
            text += line + L"\n";
        return text + L"</ColumnCells>\n</DataColumn>\n";
    }

    static std::wstring Tag(const std::wstring& name, const std::wstring& content)
    {
        return L"<DataColumn>\n<" + name + L">" + content + L"</" + name + L">\n</DataColumn>\n";
    }

    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
};

GCell ValueCell(double value, ECellState state = kCellValid)
{
    GCell cell;
    cell.SetValue(value);
    cell.SetState(state);
    return cell;
}

GCell TextCell(const cppstring& text, ECellState state = kCellValid)
{
    GCell cell;
    cell.SetText(text);
    cell.SetState(state);
    return cell;
}

bool SameCell(const GCell& a, const GCell& b)
{
    if (a.GetState() != b.GetState() || a.GetType() != b.GetType())
        return false;
    if (a.GetType() == kCellText)
        return a.GetText() == b.GetText();
    return a.GetValue() == b.GetValue() || (std::isnan(a.GetValue()) && std::isnan(b.GetValue()));
}

TEST_F(ColumnFileTest, MixedCellsReadBackAsTheyWereWithGapsBlankAndTrailingEmptiesDropped)
{
    GColumn* column = AddColumn();
    const std::vector<GCell> written = {
        ValueCell(1.5),
        ValueCell(0.1 + 0.2),  // needs all 17 digits
        ValueCell(-1.2345678901234567e-90),
        ValueCell(kNaN),  // a blank
        ValueCell(7.0, kCellEmpty),
        ValueCell(1.0 / 3.0, kCellStruckOut),
        ValueCell(kNaN, kCellStruckOut),
        TextCell(L"two\nlines"),
        TextCell(L"carriage\rreturn\r\n"),
        TextCell(L"salt & pepper"),
        TextCell(L"a < b"),
        TextCell(L"</ColumnCells>"),
        TextCell(L"</DataColumn>struck", kCellStruckOut),
        TextCell(L"&#10; stays as typed"),
        TextCell(L"Grüße – 温度 °C 🌡"),
        TextCell(L""),
        TextCell(L"Z9 9:not a mark"),
        ValueCell(42.0),
        ValueCell(3.0, kCellEmpty),
        TextCell(L"gone", kCellEmpty),
    };
    column->SetCells(written);

    GColumn* back = Read(Write(column));

    std::vector<GCell> expected(written.begin(), written.end() - 2);
    expected[4] = ValueCell(kNaN);  // an empty cell between others comes back blank
    ASSERT_EQ(back->GetNumberOfCells(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row)
        EXPECT_TRUE(SameCell(back->GetCell(row), expected[row])) << "row " << row;
}

TEST_F(ColumnFileTest, TextCellsEscapeOnlyTheCharactersThatBreakTheListAndOtherwiseAreWrittenAsBefore)
{
    struct SCase
    {
        cppstring text;
        std::wstring line;
    };
    const SCase cases[] = {
        {L"plain words", L"Z1 2:plain words"},
        {L"Grüße – 温度", L"Z1 2:Grüße – 温度"},
        {L"a & b", L"Z1 2:a &#38; b"},
        {L"x<y", L"Z1 2:x&#60;y"},
        {L"one\ntwo\rthree", L"Z1 2:one&#10;two&#13;three"},
        {L"</ColumnCells>", L"Z1 2:&#60;/ColumnCells>"},
        {L"&#38;", L"Z1 2:&#38;#38;"},
        {L"> \" ' ;", L"Z1 2:> \" ' ;"},
    };
    for (const SCase& c : cases)
    {
        GColumn* column = AddColumn();
        column->SetCells({TextCell(c.text)});
        const std::wstring text = Write(column);
        EXPECT_EQ(CellLines(text), std::vector<std::wstring>{c.line}) << c.line;
        GColumn* back = Read(text);
        ASSERT_EQ(back->GetNumberOfCells(), 1u) << c.line;
        EXPECT_EQ(back->GetCellText(0), c.text) << c.line;
    }
}

TEST_F(ColumnFileTest, CellLinesOfEachKindOfCellAndWhatTheyReadBackAs)
{
    GColumn* column = AddColumn();
    column->SetCells({ValueCell(1.5), ValueCell(kNaN, kCellEmpty), ValueCell(kNaN, kCellEmpty),
                      ValueCell(2.5, kCellStruckOut), TextCell(L"a"), ValueCell(kNaN)});
    const std::wstring text = Write(column);
    const std::vector<std::wstring> lines = {L"1.5", L"Z2 1:#", L"Z2 1:#", L"Z3 1:2.5", L"Z1 2:a", L"Z1 1:#"};
    EXPECT_EQ(CellLines(text), lines);

    GColumn* back = Read(text);
    const std::vector<GCell> expected = {ValueCell(1.5), ValueCell(kNaN), ValueCell(kNaN), ValueCell(2.5, kCellStruckOut),
                                         TextCell(L"a"), ValueCell(kNaN)};
    ASSERT_EQ(back->GetNumberOfCells(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row)
        EXPECT_TRUE(SameCell(back->GetCell(row), expected[row])) << "row " << row;
}

TEST_F(ColumnFileTest, AColumnWithoutCellsWritesOneEmptyLineAndReadsBackEmpty)
{
    GColumn* column = AddColumn();
    const std::wstring text = Write(column);
    EXPECT_EQ(CellLines(text), std::vector<std::wstring>{L"Z2 1:"});
    EXPECT_TRUE(Read(text)->IsEmpty());
}

TEST_F(ColumnFileTest, CellLinesAsStoredFilesHaveThem)
{
    struct SCase
    {
        const char* what;
        std::vector<std::wstring> lines;
        EColumnDataType dataType;
        std::vector<GCell> cells;
    };
    const std::vector<SCase> cases = {
        {"a cleared cell before another reads blank", {L"Z2 2:", L"4"}, kColumnDataTypeNumber, {ValueCell(kNaN), ValueCell(4)}},
        {"a cleared cell at the end is dropped", {L"4", L"Z2 2:"}, kColumnDataTypeNumber, {ValueCell(4)}},
        {"a text column reads a number line as text", {L"Z1 1:12"}, kColumnDataTypeText, {TextCell(L"12")}},
        {"a bare number in a text column stays a number", {L"3.25"}, kColumnDataTypeText, {ValueCell(3.25)}},
        {"a marked number that is no number becomes text", {L"Z3 1:abc"}, kColumnDataTypeNumber, {TextCell(L"abc", kCellStruckOut)}},
        {"a bare line that is no number is a blank", {L"abc"}, kColumnDataTypeNumber, {ValueCell(kNaN)}},
        {"a bare number that overflows is a blank", {L"1e3320", L"-1e999"}, kColumnDataTypeNumber, {ValueCell(kNaN), ValueCell(kNaN)}},
        {"numbers stay within the program's reals", {L"1e130<", L"Z3 1:-1e130x"}, kColumnDataTypeNumber,
         {ValueCell(1e99), ValueCell(-1e99, kCellStruckOut)}},
        {"blank lines and CR LF ends are passed over", {L"1\r", L"", L"2"}, kColumnDataTypeNumber, {ValueCell(1), ValueCell(2)}},
        {"a mark without ':' takes the whole line", {L"Z1 2"}, kColumnDataTypeNumber, {TextCell(L"Z1 2")}},
        {"state 0 reads as empty", {L"Z0 1:5", L"1"}, kColumnDataTypeNumber, {ValueCell(kNaN), ValueCell(1)}},
        {"state 4 reads as empty", {L"Z4 1:5", L"1"}, kColumnDataTypeNumber, {ValueCell(kNaN), ValueCell(1)}},
        {"a negative state reads as empty", {L"Z-1 2:x", L"1"}, kColumnDataTypeNumber, {ValueCell(kNaN), ValueCell(1)}},
        {"a huge state reads as empty", {L"Z4294967297 2:x", L"1"}, kColumnDataTypeNumber, {ValueCell(kNaN), ValueCell(1)}},
        {"no state reads as empty", {L"Z:5", L"1"}, kColumnDataTypeNumber, {ValueCell(kNaN), ValueCell(1)}},
        {"a bad state at the end is dropped", {L"1", L"Zq 1:5"}, kColumnDataTypeNumber, {ValueCell(1)}},
        {"an unknown type is a number", {L"Z3 7:2.5"}, kColumnDataTypeNumber, {ValueCell(2.5, kCellStruckOut)}},
        {"only the four escapes are undone", {L"Z1 2:&#38;&#13;&#10;&#60;&#62;&amp;"}, kColumnDataTypeNumber,
         {TextCell(L"&\r\n<&#62;&amp;")}},
    };
    for (const SCase& c : cases)
    {
        GColumn* back = Read(Block(c.lines), c.dataType);
        ASSERT_EQ(back->GetNumberOfCells(), c.cells.size()) << c.what;
        for (std::size_t row = 0; row < c.cells.size(); ++row)
            EXPECT_TRUE(SameCell(back->GetCell(row), c.cells[row])) << c.what << ", row " << row;
        for (std::uint8_t state : back->GetCellStates())
            EXPECT_TRUE(state >= kCellValid && state <= kCellStruckOut) << c.what;
    }
}

TEST_F(ColumnFileTest, PlainNumberLinesReadAsTheGeneralNumberReaderReadsThem)
{
    // Plain number lines take a short way; every line must give what the general reader gives,
    // sign of zero and all, and the program's bounds on reals still hold.
    const std::vector<std::wstring> lines = {
        L"0", L"-0", L"1.", L".5", L"-.5", L"1e+5", L"1E-3", L"0.1", L"123456789012", L"-1.23456789012e-07",
        L"00012.500", L"1.e5", L"5e-324", L"1e-400", L"-1e-400", L"2.2250738585072011e-308", L"1e130", L"-1e130",
        L"1e308", L"1.7976931348623157e308", L"1e309", L"1-2", L"--5", L"-", L".", L"e5", L"5e", L"5e+", L"+5",
        L"1.2.3", L"0x1p3", L"inf", L"-nan", L"12345678901234567890123456789012345678901234567890123456789012345"};
    for (const std::wstring& line : lines)
    {
        double general = 0.0;
        GTextUtils::IsEnglishStringRealNumber(line, &general);
        general = std::isfinite(general) ? GRealNumbers::Restrict(general) : kNaN;
        GColumn* back = Read(Block({line}));
        ASSERT_EQ(back->GetNumberOfCells(), 1u) << std::string(line.begin(), line.end());
        const GCell cell = back->GetCell(0);
        EXPECT_EQ(cell.GetType(), kCellNumber) << std::string(line.begin(), line.end());
        EXPECT_EQ(cell.GetState(), kCellValid) << std::string(line.begin(), line.end());
        if (std::isnan(general))
        {
            EXPECT_TRUE(std::isnan(cell.GetValue())) << std::string(line.begin(), line.end());
            continue;
        }
        EXPECT_EQ(cell.GetValue(), general) << std::string(line.begin(), line.end());
        EXPECT_EQ(std::signbit(cell.GetValue()), std::signbit(general)) << std::string(line.begin(), line.end());
    }
    // A few by value, so that the two readers cannot drift together.
    GColumn* back = Read(Block({L"-0", L"1e+5", L"-1.23456789012e-07", L"1e130", L"+5", L"1-2"}));
    ASSERT_EQ(back->GetNumberOfCells(), 6u);
    EXPECT_TRUE(std::signbit(back->GetCellValue(0)));
    EXPECT_EQ(back->GetCellValue(1), 1e5);
    EXPECT_EQ(back->GetCellValue(2), -1.23456789012e-07);
    EXPECT_EQ(back->GetCellValue(3), 1e99);
    EXPECT_EQ(back->GetCellValue(4), 5.0);
    EXPECT_EQ(back->GetCellValue(5), 1.0);
}

TEST_F(ColumnFileTest, MarkedNumbersReadInTheUsersFormatAndBareNumbersWithAPoint)
{
    GraphoniTest::BasePreferencesScope preferences(GraphoniTest::CommaLocale());
    GColumn* column = AddColumn();
    column->SetCells({ValueCell(3.25), ValueCell(2.5, kCellStruckOut)});
    const std::wstring text = Write(column);
    EXPECT_EQ(CellLines(text), (std::vector<std::wstring>{L"3.25", L"Z3 1:2,5"}));

    GColumn* back = Read(Block({L"3.25", L"Z3 1:2,5", L"Z3 1:0.125"}));
    ASSERT_EQ(back->GetNumberOfCells(), 3u);
    EXPECT_TRUE(SameCell(back->GetCell(0), ValueCell(3.25)));
    EXPECT_TRUE(SameCell(back->GetCell(1), ValueCell(2.5, kCellStruckOut)));
    EXPECT_TRUE(SameCell(back->GetCell(2), ValueCell(0.125, kCellStruckOut)));
}

TEST_F(ColumnFileTest, ReadNumbersRaiseAutomaticDecimals)
{
    GColumn* back = Read(Block({L"1.5", L"Z3 1:2.125"}));
    EXPECT_EQ(back->GetPrecision(), 3);
}

TEST_F(ColumnFileTest, EverySettingReadsBack)
{
    GColumn* marker = AddColumn();
    GColumn* error = AddColumn();
    GColumn* column = AddColumn();
    column->SetName(L"Speed of sound");
    column->SetUnits(L"m/s & <more>");
    column->SetCollectionTimeUnit(static_cast<ETimeUnit>(3));
    column->SetProtected(true);
    column->SetUserEditable(false);
    column->SetDataType(kColumnDataTypeDateAndTime);
    column->SetStartTime(1700000000);
    column->SetTimeOfDayFormat(L"HH:MIN");
    column->SetGeoPositionalRole(kGeoRoleSpeed);
    column->SetGeoPositionalDisplayType(kGeoDisplayDegreesMinutes);
    column->SetUserCreated(false);
    column->SetPointProtectorStyle(static_cast<EPointProtectorStyle>(7));
    column->SetPointProtectorSize(kPPSize4);
    column->SetDisplayPPInterval(20);
    column->SetDisplayPPIntervalAuto(true);
    column->SetDisplayPPFromColumn(true);
    column->SetDisplayPPColumnID(marker->GetID());
    column->SetUseErrorCalculations(true);
    column->SetErrorFixed(true);
    column->SetErrorConstant(true);
    column->SetErrorValue(0.1 + 0.2);
    column->SetErrorColumnID(error->GetID());
    column->SetForceScientific(true);
    column->SetSensorColumn(true);
    column->SetSensorInputColumn(true);
    column->SetAllowUserDelete(false);
    column->SetMatchTag(L"Time");
    column->SetStartCollectTime(-12345);
    column->SetGenerateValues(true);
    column->SetGenerateType(kGenerateWeekdayNames);
    column->SetStart(-2.5);
    column->SetEnd(1.0e9);
    column->SetIncrement(1.0 / 3.0);
    column->SetNameStart(5);
    column->SetNumber(77);
    column->SetShowLiveReadout(true);
    column->SetLastDataCollectedMode(9);
    column->SetGroupID(123456789012345ULL);
    column->SetPrecision(4);

    GColumn* back = Read(Write(column));

    EXPECT_EQ(back->GetName(), L"Speed of sound");
    EXPECT_EQ(back->GetUnits(), L"m/s & <more>");
    EXPECT_EQ(back->GetCollectionTimeUnit(), static_cast<ETimeUnit>(3));
    EXPECT_TRUE(back->IsProtected());
    EXPECT_FALSE(back->IsUserEditable());
    EXPECT_EQ(back->GetDataType(), kColumnDataTypeDateAndTime);
    EXPECT_EQ(back->GetStartTime(), 1700000000);
    EXPECT_EQ(back->GetTimeOfDayFormat(), L"HH:MIN");
    EXPECT_EQ(back->GetGeoPositionalRole(), kGeoRoleSpeed);
    EXPECT_EQ(back->GetGeoPositionalDisplayType(), kGeoDisplayDegreesMinutes);
    EXPECT_FALSE(back->IsUserCreated());
    EXPECT_EQ(back->GetPointProtectorStyle(), static_cast<EPointProtectorStyle>(7));
    EXPECT_EQ(back->GetPointProtectorSize(), kPPSize4);
    EXPECT_EQ(back->GetDisplayPPInterval(), 20);
    // The interval tag comes first and switches automatic off; the automatic tag follows it.
    EXPECT_TRUE(back->IsDisplayPPIntervalAuto());
    EXPECT_TRUE(back->IsDisplayPPFromColumn());
    EXPECT_EQ(back->GetDisplayPPColumnID(), marker->GetID());
    EXPECT_TRUE(back->IsUseErrorCalculations());
    EXPECT_TRUE(back->IsErrorFixed());
    EXPECT_TRUE(back->IsErrorConstant());
    EXPECT_EQ(back->GetErrorValue(), 0.1 + 0.2);
    EXPECT_EQ(back->GetErrorColumnID(), error->GetID());
    EXPECT_TRUE(back->IsForceScientific());
    EXPECT_TRUE(back->IsSensorColumn());
    EXPECT_TRUE(back->IsSensorInputColumn());
    EXPECT_FALSE(back->IsAllowUserDelete());
    EXPECT_EQ(back->GetMatchTag(), L"Time");
    EXPECT_EQ(back->GetStartCollectTime(), -12345);
    EXPECT_TRUE(back->IsGenerateValues());
    EXPECT_EQ(back->GetGenerateType(), kGenerateWeekdayNames);
    EXPECT_EQ(back->GetStart(), -2.5);
    EXPECT_EQ(back->GetEnd(), 1.0e9);
    EXPECT_EQ(back->GetIncrement(), 1.0 / 3.0);
    EXPECT_EQ(back->GetNameStart(), 5u);
    EXPECT_EQ(back->GetNumber(), 77u);
    EXPECT_TRUE(back->IsShowLiveReadout());
    EXPECT_EQ(back->GetLastDataCollectedMode(), 9u);
    EXPECT_EQ(back->GetGroupID(), 123456789012345ULL);
    EXPECT_EQ(back->GetPrecision(), 4);
}

TEST_F(ColumnFileTest, TreatAsTextComesBeforeTheDataTypeAndBothAgree)
{
    GColumn* column = AddColumn();
    column->SetDataType(kColumnDataTypeText);
    const std::wstring text = Write(column);
    const std::size_t treat = text.find(L"<ColumnTreatAsText>1</ColumnTreatAsText>");
    const std::size_t type = text.find(L"<ColumnDataType>4</ColumnDataType>");
    ASSERT_NE(treat, std::wstring::npos);
    ASSERT_NE(type, std::wstring::npos);
    EXPECT_LT(treat, type);
    EXPECT_EQ(Read(Tag(L"ColumnTreatAsText", L"1"))->GetDataType(), kColumnDataTypeText);
    EXPECT_EQ(Read(Tag(L"ColumnTreatAsText", L"0"))->GetDataType(), kColumnDataTypeNumber);
}

TEST_F(ColumnFileTest, OlderTagNamesReadAsTodaysAndDamagedValuesKeepSaneSettings)
{
    struct SCase
    {
        const wchar_t* name;
        const wchar_t* content;
        bool (*check)(const GColumn&);
    };
    const SCase cases[] = {
        {L"ColumnAutoIDAllowUserDelete", L"0", [](const GColumn& c) { return !c.IsAllowUserDelete(); }},
        {L"ColumnAutoIDSensorColumn", L"1", [](const GColumn& c) { return c.IsSensorColumn(); }},
        {L"ColumnAutoIDSensorInputColumn", L"1", [](const GColumn& c) { return c.IsSensorInputColumn(); }},
        {L"ColumnAutoIDInstanceID", L"Wavelength", [](const GColumn& c) { return c.IsWavelengthColumn(); }},
        {L"MetrovaleCalcEquation", L"2*x", [](const GColumn& c) { return c.GetMetrovaleCalcEquation() == L"2*x"; }},
        {L"ColumnProtected", L"2", [](const GColumn& c) { return !c.IsProtected(); }},  // exactly 1 is true
        {L"ColumnStart", L"abc", [](const GColumn& c) { return c.GetStart() == 0.0; }},
        {L"ColumnIncrement", L"", [](const GColumn& c) { return c.GetIncrement() == 0.0; }},
        {L"ColumnErrorValue", L"abc", [](const GColumn& c) { return std::isnan(c.GetErrorValue()); }},
        {L"ColumnDisplayPPInterval", L"7", [](const GColumn& c) { return c.GetDisplayPPInterval() == 5 && !c.IsDisplayPPIntervalAuto(); }},
        {L"ColumnPPStyle", L"20", [](const GColumn& c) { return c.GetPointProtectorStyle() == 20; }},
        {L"ColumnPPSize", L"9", [](const GColumn& c) { return c.GetPointProtectorSize() == kPPSize2; }},
        {L"ColumnDataType", L"77", [](const GColumn& c) { return c.GetDataType() == kColumnDataTypeNumber; }},
        {L"ColumnErrorColumnID", L"-5", [](const GColumn& c) { return c.GetErrorColumnID() == 0; }},
        {L"ColumnGeoRole", L"lat", [](const GColumn& c) { return c.GetGeoPositionalRole() == kGeoRoleLatitude; }},
        {L"ColumnGeoDisplay", L"UTM", [](const GColumn& c) { return c.GetGeoPositionalDisplayType() == kGeoDisplayUTM; }},
        {L"ColumnNumber", L"4294967296", [](const GColumn& c) { return c.GetNumber() == 4294967296ULL; }},
    };
    for (const SCase& c : cases)
        EXPECT_TRUE(c.check(*Read(Tag(c.name, c.content)))) << std::wstring(c.name) << " " << c.content;
}

TEST_F(ColumnFileTest, FilesOfTheOtherApplicationsVersion4)
{
    DocumentFileQueriesScope document(DocumentQueries());
    EXPECT_EQ(Read(Tag(L"ColumnPPStyle", L"20"))->GetPointProtectorStyle(), 20) << "the program's own file";

    gDocument.vm4 = true;
    EXPECT_EQ(Read(Tag(L"ColumnPPStyle", L"20"))->GetPointProtectorStyle(), 1);
    EXPECT_EQ(Read(Tag(L"ColumnPPStyle", L"0"))->GetPointProtectorStyle(), 1);
    EXPECT_EQ(Read(Tag(L"ColumnPPStyle", L"16"))->GetPointProtectorStyle(), 16);
    GColumn* column = Read(Tag(L"ID", L"987654"));
    EXPECT_EQ(gDocument.incoming, std::vector<StdIDT>{column->GetID()});
}

TEST_F(ColumnFileTest, ALiveReadoutTagKeepsTheSensorsFlagsAsTheFileHasThem)
{
    DocumentFileQueriesScope document(DocumentQueries());
    EXPECT_TRUE(Read(Tag(L"ColumnShowLiveReadout", L"1"))->IsShowLiveReadout());
    EXPECT_EQ(gDocument.resetLiveReadout, std::vector<bool>{false});
}

TEST_F(ColumnFileTest, WhichSavesWriteTheCells)
{
    DocumentFileQueriesScope document(DocumentQueries());
    GColumn* typed = AddColumn();
    typed->SetCells({ValueCell(1.0)});
    GColumn* calculated = AddColumn();
    calculated->SetCells({ValueCell(2.0)});
    auto* calculation = new GStdObject(kSourceCalcColumnType, m_brain.World());
    m_brain.World()->GetChildPtrList().push_back(calculation);
    calculated->SetDataSourceID(calculation->GetID());
    ASSERT_TRUE(calculated->IsCalculatedColumn());

    struct SCase
    {
        EFileSaveContext context;
        bool typedCells;
        bool calculatedCells;
    };
    const SCase cases[] = {
        {kFileSaveUser, true, false},
        {kFileSaveAutosave, false, false},
        {kFileSaveHandheld, true, true},
        {kFileSaveUndo, true, false},
    };
    auto hasCells = [](const std::wstring& text) { return text.find(L"<ColumnCells>") != std::wstring::npos; };
    for (const SCase& c : cases)
    {
        gDocument.context = c.context;
        EXPECT_EQ(hasCells(Write(typed)), c.typedCells) << "context " << c.context;
        EXPECT_EQ(hasCells(Write(calculated)), c.calculatedCells) << "context " << c.context;
    }
    gDocument.context = kFileSaveUser;
    typed->SetWriteCells(false);
    EXPECT_FALSE(hasCells(Write(typed)));
    typed->SetWriteOn(false);
    EXPECT_TRUE(Write(typed).empty());
}

TEST_F(ColumnFileTest, TheCollectionTimeUnitIsWrittenOnlyWhenSet)
{
    GColumn* column = AddColumn();
    EXPECT_EQ(Write(column).find(L"ColumnCollectionTimeUnit"), std::wstring::npos);
    column->SetCollectionTimeUnit(static_cast<ETimeUnit>(0));
    EXPECT_NE(Write(column).find(L"<ColumnCollectionTimeUnit>0</ColumnCollectionTimeUnit>"), std::wstring::npos);
}

TEST_F(ColumnFileTest, OldFilesLetTheUserDeleteExactlyTheColumnsWithoutAMatchTag)
{
    DocumentFileQueriesScope document(DocumentQueries());
    GColumn* plain = AddColumn();
    plain->SetAllowUserDelete(false);
    GColumn* tagged = AddColumn();
    tagged->SetMatchTag(L"Time");
    tagged->SetAllowUserDelete(true);

    plain->Message(GMsg::kDocumentRead, nullptr);
    tagged->Message(GMsg::kDocumentRead, nullptr);
    EXPECT_FALSE(plain->IsAllowUserDelete()) << "a current file keeps what it says";
    EXPECT_TRUE(tagged->IsAllowUserDelete());

    gDocument.older = true;
    plain->Message(GMsg::kDocumentRead, nullptr);
    tagged->Message(GMsg::kDocumentCreated, nullptr);
    EXPECT_TRUE(plain->IsAllowUserDelete());
    EXPECT_FALSE(tagged->IsAllowUserDelete());
}

TEST_F(ColumnFileTest, ColumnNamesGiveGeographicRolesAfterOpening)
{
    const EGeoDataDisplayType global = GGeoDataUtils::GetGlobalGeoDisplayType();
    auto* calculation = new GStdObject(kSourceCalcColumnType, m_brain.World());
    m_brain.World()->GetChildPtrList().push_back(calculation);
    auto* gps = new GStdObject(kSourceGPSGarminType, m_brain.World());
    m_brain.World()->GetChildPtrList().push_back(gps);

    struct SCase
    {
        const wchar_t* key;
        StdIDT source;
        EGeoDataCoordinateRole role;
    };
    const SCase cases[] = {
        {L"IDSX_SENSORMAP_GPS_LAT_COLUMN_NAME", 0, kGeoRoleLatitude},
        {L"IDSX_SENSORMAP_GPS_LAT_COLUMN_NAME", calculation->GetID(), kGeoRoleNone},
        {L"IDSX_SENSORMAP_GPS_LONG_COLUMN_NAME", gps->GetID(), kGeoRoleLongitude},
        {L"IDSX_SENSORMAP_GPS_SPEED_COLUMN_NAME_ENGLISH", 0, kGeoRoleSpeed},
        {L"IDSX_SENSORMAP_GPS_DIRECTION_COLUMN_NAME", 0, kGeoRoleDirection},
        {L"IDSX_SENSORMAP_GPS_ALT_COLUMN_NAME", 0, kGeoRoleNone},
        {L"IDSX_SENSORMAP_GPS_ALT_COLUMN_NAME", gps->GetID(), kGeoRoleAltitude},
        {L"IDSX_DEFAULT_UNITS", 0, kGeoRoleNone},
    };
    for (const SCase& c : cases)
    {
        GColumn* column = AddColumn();
        column->SetName(L"GPS " + QLBResourceStrings::StringValueForKey(c.key) + L" 2");
        column->SetDataSourceID(c.source);
        column->PostFileRead();
        EXPECT_EQ(column->GetGeoPositionalRole(), c.role) << std::wstring(c.key) << " source " << c.source;
    }
    GGeoDataUtils::SetGlobalGeoDisplayType(global, false, false);
}

TEST_F(ColumnFileTest, ADocumentBringsItsGeographicDisplayForm)
{
    const EGeoDataDisplayType global = GGeoDataUtils::GetGlobalGeoDisplayType();
    GGeoDataUtils::SetGlobalGeoDisplayType(kGeoDisplayDecimalDegrees, false, false);
    GColumn* column = Read(L"<DataColumn>\n<ColumnGeoRole>lat</ColumnGeoRole>\n<ColumnGeoDisplay>UTM</ColumnGeoDisplay>\n"
                           L"<ColumnCells>\n45.5\n</ColumnCells>\n</DataColumn>\n");
    column->PostFileRead();
    EXPECT_EQ(GGeoDataUtils::GetGlobalGeoDisplayType(), kGeoDisplayUTM);
    GGeoDataUtils::SetGlobalGeoDisplayType(global, false, false);
}
TEST_F(ColumnFileTest, ASaveAdvancesItsProgressByTheCellsAndReadCellsTellTheirSource)
{
    GProgressMonitor monitor;
    static GProgressMonitor* shown = nullptr;
    shown = &monitor;
    SDocumentFileQueries queries = DocumentQueries();
    queries.fileSaveProgressMonitor = [] { return shown; };
    DocumentFileQueriesScope document(queries);

    GColumn* column = AddColumn();
    column->SetCells({ValueCell(1), ValueCell(2), TextCell(L"three")});
    auto* source = new GStdObject(kSourceCalcColumnType, m_brain.World());
    m_brain.World()->GetChildPtrList().push_back(source);
    column->SetDataSourceID(source->GetID());
    gDocument.context = kFileSaveHandheld;
    const std::wstring text = Write(column);
    EXPECT_EQ(monitor.GetMonitorProgress(), 3u);

    GMessenger::DeleteAllPendingMessages();
    Read(text);
    std::size_t told = 0;
    for (const SMessage& posted : GMessenger::GetPendingMessages())
        if (posted.message == GMsg::kColumnCellsRead && posted.targetID == source->GetID())
            ++told;
    EXPECT_EQ(told, 1u);
    GMessenger::DeleteAllPendingMessages();
}
}  // namespace
}  // namespace InColumnFileTest
