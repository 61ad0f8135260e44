// The other application's stored calculated-column functions and curve fits, turned into this
// program's equations and fit formulas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataHooks.h"
#include "DataWorldScene.h"
#include "HookScope.h"
#include "MessageHooks.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "fileio/GFileIO.h"
#include "formula/GCalcColumnSource.h"
#include "formula/UDMUtility.h"
#include "objects/GMessenger.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InUDMUtilityTest
{
namespace
{
// The stored inputs of a case: a column by its name, or a column the document lacks.
struct SStoredInput
{
    const wchar_t* columnName;  // null: an ID that names no column
};

// The document being read came from the other application's version 4.
SDocumentFileQueries Vistamere4File()
{
    SDocumentFileQueries queries;
    queries.isFileVM4 = [] { return true; };
    return queries;
}

class UDMUtilityTest : public ::testing::Test
{
protected:
    UDMUtilityTest() : m_application(kApplicationBrainType, nullptr), m_messenger(&m_application), m_queries(Vistamere4File())
    {
        GFileIO::InitTagTypes();
        m_world = std::make_unique<GDataWorld>(&m_application);
        m_dataSet = m_world->AddNewDataSet(new GDataSet(m_world.get()));
        for (const wchar_t* name : {L"Time", L"Position", L"B", L"C"})
            AddColumn(name);
    }
    ~UDMUtilityTest() override
    {
        m_sources.clear();
        m_world.reset();
    }

    GColumn* AddColumn(const cppstring& name)
    {
        return GraphoniTest::AdoptColumn(m_dataSet, name);
    }
    StdIDT ColumnID(const cppstring& name) const { return m_world->GetColumn(name)->GetID(); }

    // A source as a version 4 file's block leaves it: the function, its coefficients, its inputs.
    GCalcColumnSource* StoredSource(const cppstring& function, const std::vector<cppstring>& coefficients,
                                    const std::vector<SStoredInput>& inputs, StdIDT outputID = 0)
    {
        cppstring block = L"<CalcColumnSource2>\n<CalcFunction>" + function + L"</CalcFunction>\n<CalcFunctionColumnArray>";
        for (const SStoredInput& input : inputs)
            block += GTextUtils::Size_tToCPPString(input.columnName ? ColumnID(input.columnName) : 999999) + L" ";
        block += L"</CalcFunctionColumnArray>\n<CalcFunctionCoefficientArray>";
        for (const cppstring& coefficient : coefficients)
            block += coefficient + L" ";
        block += L"</CalcFunctionCoefficientArray>\n<CalcOutColumnID>" + GTextUtils::Size_tToCPPString(outputID) +
                 L"</CalcOutColumnID>\n</CalcColumnSource2>\n";

        m_sources.push_back(std::make_unique<GCalcColumnSource>(&m_application));
        std::wistringstream input(block);
        GFileIO reader(&input, 0, cppstring());
        EXPECT_EQ(reader.GetNextTag(), kTagCalcColumnSource2);
        m_sources.back()->ReadFromFile(&reader);
        return m_sources.back().get();
    }

    GStdObject m_application;
    GraphoniTest::ApplicationObjectScope m_messenger;
    GraphoniTest::DocumentFileQueriesScope m_queries;
    std::unique_ptr<GDataWorld> m_world;
    GDataSet* m_dataSet = nullptr;
    std::vector<std::unique_ptr<GCalcColumnSource>> m_sources;
};

TEST_F(UDMUtilityTest, StoredFunctionsBecomeEquations)
{
    struct Case
    {
        const wchar_t* function;
        std::vector<cppstring> coefficients;
        std::vector<SStoredInput> inputs;
        const wchar_t* equation;
    };
    const Case cases[] = {
        {L"AdotXaddB()", {L"2.5", L"1"}, {{L"Time"}}, L"2.5*\"Time\"+1"},
        // The third coefficient goes into the exponent, the second is the offset.
        {L"AeCdotXaddB()", {L"3", L"1", L"0.5"}, {{L"Time"}}, L"3*exp(-0.5*\"Time\")+1"},
        // The first coefficient twice and no column.
        {L"Adot10powX()", {L"2"}, {}, L"2*10^2"},
        // A coefficient that is no number ends the substitution of coefficients.
        {L"QUADRATIC()", {L"1", L"x", L"3"}, {{L"Position"}}, L"1*\"Position\"^2+#2#*\"Position\"+#3#"},
        // A missing column uses up no placeholder.
        {L"XsubY()", {}, {{nullptr}, {L"B"}}, L"\"B\"-@2@"},
        {L"XdivYsubZ()", {}, {{L"Position"}, {nullptr}, {L"B"}, {L"C"}}, L"\"Position\"/\"B\"-\"C\""},
        {L"derivative()", {}, {{L"Position"}, {L"Time"}}, L"derivative(\"Position\",\"Time\")"},
        {L"DaddAsinBdotXaddC()", {L"1e-3", L"-2", L"0.25", L"4"}, {{L"Time"}}, L"1e-3*sin(-2*\"Time\"+0.25)+4"},
        // Types without a template, unknown names, the closing pair and the empty name.
        {L"lowPassFilter()", {L"1"}, {{L"Time"}}, L""},
        {L"integral()", {}, {{L"Time"}}, L""},
        {L"NoSuchFunction()", {L"1"}, {{L"Time"}}, L""},
        {L"LastName", {}, {}, L""},
        {L"", {L"1"}, {{L"Time"}}, L""},
        {L"xaddA()", {L"1"}, {{L"Time"}}, L""},
    };
    for (const Case& c : cases)
    {
        GCalcColumnSource* source = StoredSource(c.function, c.coefficients, c.inputs);
        UDMUtility::FunctionStringToTZCalcColumnEquation(source);
        EXPECT_EQ(source->GetEquation(), c.equation) << c.function;
    }
}

TEST_F(UDMUtilityTest, OutputColumnIsLinkedWhateverTheFunction)
{
    for (const wchar_t* function : {L"", L"lowPassFilter()", L"XaddA()"})
    {
        GColumn* output = AddColumn(L"Out");
        output->SetDataSourceID(12345);
        GCalcColumnSource* source = StoredSource(function, {L"1"}, {{L"Time"}}, output->GetID());
        UDMUtility::FunctionStringToTZCalcColumnEquation(source);
        EXPECT_EQ(output->GetDataSourceID(), source->GetID()) << function;
    }
}

TEST_F(UDMUtilityTest, AnEquationAlreadyGivenIsReplacedOnlyWhenOneIsMade)
{
    GCalcColumnSource* source = StoredSource(L"lowPassFilter()", {}, {{L"Time"}});
    source->SetEquation(L"\"Time\"*2");
    UDMUtility::FunctionStringToTZCalcColumnEquation(source);
    EXPECT_EQ(source->GetEquation(), L"\"Time\"*2");
    UDMUtility::FunctionStringToTZCalcColumnEquation(nullptr);
}

TEST(UDMUtilityFitTest, StoredFitsBecomeFitFormulas)
{
    struct Case
    {
        const wchar_t* stored;
        const wchar_t* formula;
    };
    const Case cases[] = {
        {L"%A*%X", L"A*x"},
        {L"%A*%X+%B", L"A*x+B"},
        {L"%A*%X^2+%B*%X+%C", L"A*x^2+B*x+C"},
        {L"%A*%X^%B", L"A*x^B"},
        {L"%A/%X", L"A/x"},
        // The table wins over the letter conversion for these two.
        {L"%A/%X^%B", L"A/x^2"},
        {L"%A*ln(%X)", L"A*ln(B*x)"},
        {L"%A*exp(-%C*%X)+%B", L"A*exp(-C*x)+B"},
        // Not in the table: the letter conversion.
        {L"%A/%X^%C", L"A/x^C"},
        {L"%a*%x+%b", L"A*x+B"},
        {L"%A*%X+%B ", L"A*x+B "},
        {L"%Z*sin(%x)+%q", L"Z*sin(x)+Q"},
        {L"", L""},
        {L"100%", L"100%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UDMUtility::CurveFitStringToTZCustomCurveFitString(c.stored), c.formula) << c.stored;
}

TEST(UDMUtilityFitTest, LetterConversionIgnoresTheTable)
{
    EXPECT_EQ(UDMUtility::CustomCurveFitStringToTZCurveFitString(L"%A/%X^%B"), L"A/x^B");
    EXPECT_EQ(UDMUtility::CustomCurveFitStringToTZCurveFitString(L"%A*ln(%X)"), L"A*ln(x)");
    EXPECT_EQ(UDMUtility::CustomCurveFitStringToTZCurveFitString(L"%%A"), L"%A");
}
}  // namespace
}  // namespace InUDMUtilityTest
