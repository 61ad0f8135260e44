// Equations as the user sees them turned into the parser's token form: column and constant
// tokens, default arguments, separators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataWorldScene.h"
#include "FormulaHooks.h"
#include "FormulaTestKit.h"
#include "Hooks.h"
#include "formula/GCalcColumnSource.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InEquationPreprocessingTest
{
using FormulaTest::Narrow;

namespace
{
std::vector<SMathConstant> g_constants;

SFormulaDocumentQueries Document()
{
    SFormulaDocumentQueries queries;
    queries.mathConstants = [] { return g_constants; };
    return queries;
}

using GUTF8Text::Wide;

// A data set "Run 1" with Time, Position and Velocity, and "Run 2" with Time alone. Expected
// texts name the tokens as {T}, {X}, {V} (Run 1), {T2} (Run 2) and {@X} (Position by full name).
class EquationPreprocessing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_constants.clear();
        m_run1 = GraphoniTest::AddDataSet(&m_world, L"Run 1", {L"Time", L"Position", L"Velocity"});
        m_run2 = GraphoniTest::AddDataSet(&m_world, L"Run 2", {L"Time"});
    }

    std::string Id(GDataSet* dataSet, const cppstring& column) const
    {
        return std::to_string(dataSet->GetColumn(column)->GetID());
    }

    std::string Expand(std::string text) const
    {
        const std::pair<std::string, std::string> tokens[] = {
            {"{T}", "!" + Id(m_run1, L"Time") + "."},      {"{X}", "!" + Id(m_run1, L"Position") + "."},
            {"{V}", "!" + Id(m_run1, L"Velocity") + "."},  {"{T2}", "!" + Id(m_run2, L"Time") + "."},
            {"{@X}", "@" + Id(m_run1, L"Position") + "."}, {"{@T2}", "@" + Id(m_run2, L"Time") + "."}};
        for (const auto& [marker, token] : tokens)
        {
            for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
                text.replace(at, marker.size(), token);
        }
        return text;
    }

    std::string Preprocess(const std::string& equation, GDataSet* dataSet) const
    {
        return Narrow(GCalcColumnSource::PreprocessEquation(Wide(equation), dataSet ? dataSet->GetID() : 0));
    }

    GraphoniTest::FormulaDocumentQueriesScope m_document{Document()};
    GDataWorld m_world{nullptr};
    GDataSet* m_run1 = nullptr;
    GDataSet* m_run2 = nullptr;
};

struct SCase
{
    const char* equation;
    const char* expected;
};

TEST_F(EquationPreprocessing, NamesAndDefaultArgumentsInTheOutputsDataSet)
{
    const SCase cases[] = {
        {"\"Time\"*2", "{T}*2"},
        {"\"Run 1|Position\"*2", "{@X}*2"},
        {"\"Time\"+sqrt(\"Time\")", "{T}+sqrt({T})"},
        // The second column: the primary one, or the last other column when the argument is it.
        {"derivative(\"Position\")", "derivative({X};{T})"},
        {"derivative(\"Time\")", "derivative({T};{V})"},
        {"integral(\"Position\", \"Velocity\")", "integral({X};{V})"},
        {"derivative(derivative(\"Position\"))", "derivative(derivative({X};{T});{T})"},
        // Interpolation anywhere keeps the primary column as the alternative.
        {"derivative(\"Time\")+interpolate(\"Position\")", "derivative({T};{T})+interpolate({X};{T})"},
        {"rate(\"Position\")", "rate({X};{T};0;40;60;0;0)"},
        {"beatsPerMinute(a, b, c)", "beatsPerMinute(a;b;c;40;60;0;0)"},
        {"rate(a, b, c, d, e, f, g)", "rate(a;b;c;d;e;f;g)"},
        {"step(a, b, c)", "step(a;b;c;1;0)"},
        {"stepColumnBased(a, b, c, d)", "stepColumnBased(a;b;c;d;0)"},
        {"step(a, b)", "step(a;b)"},
        {"BlockedToBlocked(\"Position\")", "BlockedToBlocked({T};{X};{X})"},
        {"UnblockedMidTimes(x, y)", "UnblockedMidTimes(x;y;y)"},
        {"BlockedMidTimes(x, y, z)", "BlockedMidTimes(x;y;z)"},
        {"PendulumPeriod(x)", "PendulumPeriod({T};x)"},
        // A comma without a blank stays; two in a row become one.
        {"max2(a,b)", "max2(a,b)"},
        {"max2(a,,b)", "max2(a,b)"},
        // Not a call: a letter before the name, or no closing parenthesis.
        {"myrate(a)", "myrate(a)"},
        {"derivative(\"Position\"", "derivative({X}"},
        {"", ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Preprocess(c.equation, m_run1), Expand(c.expected)) << c.equation;
}

TEST_F(EquationPreprocessing, ADataSetOfOneColumnOrNoneAtAll)
{
    EXPECT_EQ(Preprocess("derivative(\"Time\")", m_run2), Expand("derivative({T2};{T2})"));
    // Without a data set only full names resolve, and calls keep what they were given.
    GraphoniTest::TraceCapture traces;
    EXPECT_EQ(Preprocess("derivative(\"Run 2|Time\", \"Time\")", nullptr), Expand("derivative({@T2};\"Time\")"));
    EXPECT_EQ(Preprocess("rate(\"Run 2|Time\")+step(a, b, c)", nullptr), Expand("rate({@T2})+step(a;b;c)"));
    // An empty data set adds no defaults either.
    GDataSet* empty = GraphoniTest::AddDataSet(&m_world, L"Run 3");
    EXPECT_EQ(Preprocess("step(a, b, c)", empty), "step(a;b;c)");
}

TEST_F(EquationPreprocessing, AnUnknownNameStaysQuotedAndIsTraced)
{
    GraphoniTest::TraceCapture traces;
    EXPECT_EQ(Preprocess("\"Nothing\"*2+\"Time\"", m_run1), Expand("\"Nothing\"*2+{T}"));
    EXPECT_EQ(traces.CountContaining(L"Bad equation string ("), 1U);
    traces.Clear();
    // A name of another data set, written short, is not this data set's.
    EXPECT_EQ(Preprocess("\"Time\"", m_run2), Expand("{T2}"));
    EXPECT_EQ(Preprocess("\"Velocity\"", m_run2), "\"Velocity\"");
    EXPECT_EQ(traces.CountContaining(L"Bad equation string ("), 1U);
}

TEST_F(EquationPreprocessing, ConstantsBecomeTokensWhereTheyStandAlone)
{
    g_constants.resize(2);
    g_constants[0].name = L"k";
    g_constants[1].name = L"g";
    const SCase cases[] = {
        {"2*k+kx", "2*z0+kx"},
        {"k", "z0"},
        {"k(3)+g", "k(3)+z1"},
        {"max2(k, g)", "max2(z0;z1)"},
        {"(k)^g/k", "(z0)^z1/z0"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Preprocess(c.equation, m_run1), Expand(c.expected)) << c.equation;
}

TEST_F(EquationPreprocessing, AConstantNamedLikeAnothersTokenKeepsItsOwn)
{
    g_constants.resize(3);
    g_constants[0].name = L"k";
    g_constants[1].name = L"z0";
    g_constants[2].name = L"z1";
    const SCase cases[] = {
        {"k+z0", "z0+z1"},
        {"z1*k-z0", "z2*z0-z1"},
        {"max2(\"Time\", z0)", "max2({T};z1)"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Preprocess(c.equation, m_run1), Expand(c.expected)) << c.equation;
}

TEST(EquationPreprocessingScan, CallsAndTheirArguments)
{
    EXPECT_TRUE(GCalcColumnSource::FindFunctionName(L"rate(x)", 0, L"rate("));
    EXPECT_TRUE(GCalcColumnSource::FindFunctionName(L"2*rate(x)", 0, L"rate("));
    EXPECT_FALSE(GCalcColumnSource::FindFunctionName(L"xrate(x)+rate(y)", 0, L"rate("));
    EXPECT_FALSE(GCalcColumnSource::FindFunctionName(L"rate(x)", 1, L"rate("));
    EXPECT_FALSE(GCalcColumnSource::FindFunctionName(L"", 0, L"rate("));
    // An empty name stands where the search starts, judged by the character before it.
    EXPECT_TRUE(GCalcColumnSource::FindFunctionName(L"rate(x)", 0, L""));
    EXPECT_TRUE(GCalcColumnSource::FindFunctionName(L"2*rate(x)", 2, L""));
    EXPECT_FALSE(GCalcColumnSource::FindFunctionName(L"rate(x)", 2, L""));

    int count = 0;
    std::vector<std::size_t> starts;
    const cppstring text = L"f(a, g(b, c), (d, e))+1";
    EXPECT_EQ(GCalcColumnSource::ScanForNumArguments(text, 2, &count, &starts), 20);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(starts, (std::vector<std::size_t>{2, 3, 12}));
    // Quotes are not special, and the positions are added to what the list held.
    starts = {99};
    EXPECT_EQ(GCalcColumnSource::ScanForNumArguments(L"f(a,(b,c),d)", 2, &count, &starts), 11);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(starts, (std::vector<std::size_t>{99, 2, 3, 9}));
    EXPECT_EQ(GCalcColumnSource::ScanForNumArguments(L"f(\"a,b\")", 2, &count), 7);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(GCalcColumnSource::ScanForNumArguments(L"f()", 2, &count), 2);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(GCalcColumnSource::ScanForNumArguments(L"f(a, (b)", 2, &count), -1);
    EXPECT_EQ(count, 2);
}
}  // namespace
}  // namespace InEquationPreprocessingTest
