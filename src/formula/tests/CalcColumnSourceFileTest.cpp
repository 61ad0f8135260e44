// A calculated column's source block: what it reads from this program's files and from the other
// application's version 4 files, and what it writes back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DataHooks.h"
#include "Hooks.h"
#include "core/SStdIDPair.h"
#include "fileio/GFileIO.h"
#include "formula/GCalcColumnSource.h"
#include "objects/GMsg.h"
#include "objects/tests/ApplicationStandIn.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InCalcColumnSourceFileTest
{
namespace
{
using GraphoniTest::DocumentFileQueriesScope;

bool gFileVM4 = false;

SDocumentFileQueries Queries()
{
    SDocumentFileQueries queries;
    queries.isFileVM4 = [] { return gFileVM4; };
    return queries;
}

class CalcColumnSourceFileTest : public ::testing::Test
{
protected:
    CalcColumnSourceFileTest() : m_queries(Queries()) { gFileVM4 = false; }

    // Reads a CalcColumnSource2 block into a new source.
    GCalcColumnSource& Read(const std::wstring& text)
    {
        m_source = std::make_unique<GCalcColumnSource>(m_application.World());
        std::wistringstream input(text);
        GFileIO reader(&input, 0, cppstring());
        EXPECT_EQ(reader.GetNextTag(), kTagCalcColumnSource2);
        m_source->ReadFromFile(&reader);
        return *m_source;
    }

    static std::wstring Block(const std::wstring& body) { return L"<CalcColumnSource2>\n" + body + L"</CalcColumnSource2>\n"; }

    ObjectTest::ApplicationStandIn m_application;
    DocumentFileQueriesScope m_queries;
    std::unique_ptr<GCalcColumnSource> m_source;
};

TEST_F(CalcColumnSourceFileTest, ReadsEquationOutputAndFlags)
{
    GCalcColumnSource& source = Read(Block(L"<CalcEquation>derivative(\"Position\",\"Time\")</CalcEquation>\n"
                                           L"<CalcOutColumnID>42</CalcOutColumnID>\n"
                                           L"<CalcWantNANs>1</CalcWantNANs>\n"
                                           L"<CalcEquationEditable>0</CalcEquationEditable>\n"));
    EXPECT_EQ(source.GetType(), kSourceCalcColumnType);
    EXPECT_EQ(source.GetEquation(), L"derivative(\"Position\", \"Time\")");
    EXPECT_EQ(source.GetOutputColumnID(), 42u);
    EXPECT_TRUE(source.IsWantNANs());
    EXPECT_FALSE(source.IsEquationUserEditable());
}

TEST_F(CalcColumnSourceFileTest, CommasGetExactlyOneBlank)
{
    struct Case { const wchar_t* stored; const wchar_t* read; };
    const Case cases[] = {
        {L"max(\"A\",\"B\")", L"max(\"A\", \"B\")"},
        {L"max(\"A\", \"B\")", L"max(\"A\", \"B\")"},
        {L"f(1,2,  3)", L"f(1, 2,  3)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(Block(std::wstring(L"<CalcEquation>") + c.stored + L"</CalcEquation>\n")).GetEquation(), c.read)
            << c.stored;
}

TEST_F(CalcColumnSourceFileTest, FlagsReadStrictlyForNaNsAndLooselyForEditable)
{
    struct Case { const wchar_t* text; bool wantNaNs; bool editable; };
    const Case cases[] = {{L"1", true, true}, {L"2", false, true}, {L"word", false, false}, {L"0", false, false}};
    for (const Case& c : cases)
    {
        GCalcColumnSource& source = Read(Block(std::wstring(L"<CalcWantNANs>") + c.text + L"</CalcWantNANs>\n<CalcEquationEditable>" +
                                               c.text + L"</CalcEquationEditable>\n"));
        EXPECT_EQ(source.IsWantNANs(), c.wantNaNs) << c.text;
        EXPECT_EQ(source.IsEquationUserEditable(), c.editable) << c.text;
    }
}

TEST_F(CalcColumnSourceFileTest, StoredListsKeepTheirLastItemOnlyInVistamereFiles)
{
    struct Case
    {
        bool vm4;
        const wchar_t* columns;
        StdIDVector ids;
        const wchar_t* coefficients;
        std::vector<cppstring> texts;
    };
    const Case cases[] = {
        {false, L"12 15 ", {12, 15}, L"2.5 1 ", {L"2.5", L"1"}},
        {false, L"12 15", {12}, L"2.5 1", {L"2.5"}},
        {true, L"12 15", {12, 15}, L"2.5 1", {L"2.5", L"1"}},
        {true, L"12 0", {12}, L"2.5 x", {L"2.5"}},
        {true, L"12 x 15 ", {12}, L"x 2 ", {L"x", L"2"}},
        {true, L"99999999999999999999999 1 ", {}, L"", {}},
    };
    for (const Case& c : cases)
    {
        gFileVM4 = c.vm4;
        GCalcColumnSource& source = Read(Block(std::wstring(L"<CalcFunction>AdotXaddB()</CalcFunction>\n<CalcFunctionColumnArray>") +
                                               c.columns + L"</CalcFunctionColumnArray>\n<CalcFunctionCoefficientArray>" +
                                               c.coefficients + L"</CalcFunctionCoefficientArray>\n"
                                                                L"<CalcWantNANs>1</CalcWantNANs>\n"));
        EXPECT_EQ(source.GetInputColumnIDsFromNMBL(), c.ids) << c.columns;
        EXPECT_EQ(source.GetVM4Coefficients(), c.texts) << c.coefficients;
        EXPECT_EQ(source.GetVM4Function(), c.vm4 ? L"AdotXaddB()" : L"");
        // The tags after the function still reach the same source.
        EXPECT_TRUE(source.IsWantNANs());
    }
}

TEST_F(CalcColumnSourceFileTest, WrittenBlockReadsBack)
{
    GCalcColumnSource original(m_application.World());
    original.SetEquation(L"if(\"Time\"<3, \"a</b\"*2, \"x&#y\">1)");
    original.SetOutputColumnID(77);
    original.SetWantNANs(true);
    original.SetIsEquationUserEditable(false);
    std::wostringstream out;
    original.WriteToXMBLStream(&out);
    EXPECT_EQ(out.str().find(L"a</b"), std::wstring::npos) << "an equation's text must not end its element";

    GCalcColumnSource& copy = Read(out.str());
    EXPECT_EQ(copy.GetEquation(), original.GetEquation());
    EXPECT_EQ(copy.GetOutputColumnID(), 77u);
    EXPECT_TRUE(copy.IsWantNANs());
    EXPECT_FALSE(copy.IsEquationUserEditable());
}

TEST_F(CalcColumnSourceFileTest, RenumberedColumnsAreFollowed)
{
    gFileVM4 = true;
    GCalcColumnSource& source = Read(Block(L"<CalcOutColumnID>30</CalcOutColumnID>\n"
                                           L"<CalcFunctionColumnArray>12 30 12 </CalcFunctionColumnArray>\n"));
    SStdIDPair pair(12, 512);
    source.Message(GMsg::kObjectIDChanged, &pair);
    SStdIDPair output(30, 530);
    source.Message(GMsg::kObjectIDChanged, &output);
    EXPECT_EQ(source.GetOutputColumnID(), 530u);
    EXPECT_EQ(source.GetInputColumnIDsFromNMBL(), (StdIDVector{512, 530, 512}));
}

TEST_F(CalcColumnSourceFileTest, TraceEndsWithTheEquationLine)
{
    GCalcColumnSource& source = Read(Block(L"<CalcEquation>\"Time\"*2</CalcEquation>\n<CalcOutColumnID>42</CalcOutColumnID>\n"));
    GraphoniTest::TraceCapture trace;
    source.DebugTrace();
    const std::wstring all = GraphoniTest::TraceCapture::All();
    const std::wstring line = L"    Equation: \"Time\"*2\r";
    ASSERT_GE(all.size(), line.size());
    EXPECT_EQ(all.substr(all.size() - line.size()), line) << GTextUtils::ConvertUTF16WideStringToUTF8String(all);
    EXPECT_EQ(GraphoniTest::TraceCapture::CountContaining(L"    OutputIDs: 1 42 \r"), 1u);
}
}  // namespace
}  // namespace InCalcColumnSourceFileTest
