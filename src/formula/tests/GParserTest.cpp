// The expression language: equation texts into trees, with the language's precedence; the
// scanner's tokens as the trees show them; failed parses and their error texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BasePreferences.h"
#include "CommaLocale.h"
#include "FormulaHooks.h"
#include "FormulaTestKit.h"
#include "Hooks.h"
#include "data/GColumn.h"
#include "formula/GParser.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGParserTest
{
using FormulaTest::Parse;
using FormulaTest::ParsedShape;

namespace
{
struct ShapeCase
{
    const char* equation;
    const char* shape;
};

std::string Text(const wchar_t* key) { return FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(key)); }
}  // namespace

TEST(Parser, BuildsTreesWithTheLanguagesPrecedence)
{
    const ShapeCase cases[] = {
        {"1+2*3^4", "Add(1,Mul(2,Pow(3,4)))"},
        {"a-b*c", "Sub(a:88,Mul(b:89,c:90))"},
        {"a^b*c", "Mul(Pow(a:88,b:89),c:90)"},
        {"-(1)", "Neg(Par(1))"},
        {"-a-b", "Sub(Neg(a:88),b:89)"},
        {"-2^-2", "Neg(Pow(2,Neg(2)))"},
        {"-2^2", "Neg(Pow(2,2))"},
        {"2^-3^2", "Pow(2,Neg(Pow(3,2)))"},
        {"-2*3", "Mul(Neg(2),3)"},
        {"2*-3", "Mul(2,Neg(3))"},
        {"--2", "Neg(Neg(2))"},
        {"1-2-3", "Sub(Sub(1,2),3)"},
        {"a/b*c", "Mul(Div(a:88,b:89),c:90)"},
        {"2^3^2", "Pow(Pow(2,3),2)"},
        {"sin(max2(1;-2))", "f5(f37(1,Neg(2)))"},
        {"rate(1;2;3;4;5;6;7)", "f52(1,2,3,4,5,6,7)"},
        {"step(1,2,3,4,5)", "f60(1,2,3,4,5)"},
        {"A*x+B*sin(A*x)", "Add(Mul(A:88,x:var),Mul(B:89,f5(Mul(A:88,x:var))))"},
        {"X+x", "Add(X:var,x:var)"},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(ParsedShape(c.equation), c.shape) << c.equation;
    EXPECT_TRUE(GParser::m_slFunctionNames.empty());
}

TEST(Parser, ScannerCutsNumbersNamesColumnsAndSeparators)
{
    const ShapeCase cases[] = {
        {"sin(x)+2.5e-3", "Add(f5(x:var),0.0025)"},
        {".5", "0.5"},
        {"1E-7", "1e-07"},
        {"1e5", "100000"},
        {"#NAN", "0"},
        {"@12.+!3.", "Add(col12,col3)"},
        {"@12", "col12"},
        {"2 $ garbage", "2"},
        {"x_1[2]", "x_1[2]:88"},
        {"\xC2\xB5s", "\xC2\xB5s:88"},
        {"x2y", "x2y:88"},
        {" 1\t+ 2 ", "Add(1,2)"},
        {"#COMMA2,5+,5", "Add(2.5,0.5)"},
        {"#COMMAmax2(1, 2)", "f37(1,2)"},
        {"#COMMAmax2(1,,5)", "f37(1,0.5)"},
        {"#COMMA2.5", "2.5"},
        {"#COMMAx", "x:var"},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(ParsedShape(c.equation), c.shape) << c.equation;
}

TEST(Parser, RejectsTextThatIsNoEquation)
{
    struct Case
    {
        const char* equation;
        bool errorText;
    };
    const Case cases[] = {
        {"", false},      {"2+", false},      {"(2", false},        {"sin(2", false},   {"(1", false},
        {"2 3", true},    {"+2", true},       {"2(3)", true},       {"2x", true},       {"max2(1)", true},
        {"max2(1;2;3)", true}, {"sin(1;2)", true}, {"5.", true},    {"1.5e", true},     {"1e+", true},
        {"@5", true},     {"a\"b\"", true},   {"a\nb", true},       {"a\rb", true},     {"sin", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Parse(c.equation), nullptr) << c.equation;
        EXPECT_EQ(GParser::IsError(), c.errorText) << c.equation;
        // The nodes made before the failure are gone, also when it came at the end of the text.
        EXPECT_TRUE(GParser::m_vpNode.empty()) << c.equation;
        EXPECT_EQ(GParser::m_pRoot, nullptr) << c.equation;
    }
}


TEST(Parser, RefusesNamesAndColumnReferencesOfTokenSizeOrMore)
{
    const auto name = [](std::size_t bytes) { return std::string(bytes, 'k'); };
    // The prefix, the digits and the character that ends the reference.
    const auto column = [](std::size_t bytes) { return "!" + std::string(bytes - 2, '7') + "."; };
    const struct
    {
        std::string equation;
        bool parses;
    } cases[] = {
        {name(255), true},
        {"2*" + name(255) + "+1", true},
        {name(256), false},
        {"2*" + name(256) + "+1", false},
        {"sin(" + name(4000) + ")", false},
        {column(255), true},
        {column(256), false},
        {"1+" + column(300), false},
    };
    for (const auto& c : cases)
    {
        const GTreeNode::TreeOwner tree = Parse(c.equation);
        EXPECT_EQ(tree != nullptr, c.parses) << c.equation.size();
        EXPECT_EQ(GParser::IsError(), !c.parses) << c.equation.size();
        EXPECT_TRUE(GParser::m_vpNode.empty() || c.parses) << c.equation.size();
    }
}
TEST(Parser, NumbersCoefficientsAfterTheVariableAndStopsAt33)
{
    std::string equation;
    for (int i = 0; i < 34; ++i)
        equation += (i ? "+c" : "c") + std::to_string(i);
    const GTreeNode::TreeOwner tree = Parse(equation + "+c0+x");
    ASSERT_NE(tree, nullptr);
    GTreeNode* root = tree.get();
    // Walk down the left spine: the last additions are c0 again and the variable.
    EXPECT_EQ(root->GetRightChild()->GetNodeType(), kNodeVariable);
    EXPECT_EQ(root->GetLeftChild()->GetRightChild()->GetNodeType(), kNodeFirstCoefficient);
    EXPECT_EQ(root->GetLeftChild()->GetLeftChild()->GetRightChild()->GetNodeType(), GTreeNode::kUnsetNodeType);
    bool valid = true;
    GTreeNode::IsTreeValid(root, &valid);
    EXPECT_FALSE(valid);
}

TEST(Parser, DeepNestingGrowsTheStacksUpToTheirBound)
{
    const std::string deep = std::string(200, '(') + "1" + std::string(200, ')');
    EXPECT_NE(Parse(deep), nullptr);
    const std::string tooDeep = std::string(12000, '(') + "1" + std::string(12000, ')');
    EXPECT_EQ(Parse(tooDeep), nullptr);
    EXPECT_TRUE(GParser::m_vpNode.empty());
    const std::string negations = std::string(5000, '-') + "1";
    EXPECT_NE(Parse(negations), nullptr);
}

TEST(Parser, ScannerThatRunsOutOfMemoryFailsTheParseNotTheProgram)
{
    const std::size_t limit = GParser::SetScannerMemoryLimit(4096);
    const std::string longName(20000, 'a');
    GraphoniTest::TraceCapture traces;
    EXPECT_EQ(Parse("1+" + longName), nullptr);
    EXPECT_TRUE(GParser::m_vpNode.empty());
    EXPECT_EQ(GParser::m_pRoot, nullptr);
    EXPECT_TRUE(traces.Contains(L"Equation not parsed"));
    GParser::SetScannerMemoryLimit(limit);
    // Without the limit the same text fails only for its name's length; long equations have no
    // limit of their own.
    EXPECT_EQ(Parse("1+" + longName), nullptr);
    EXPECT_TRUE(GParser::IsError());
    std::string sum = "1";
    for (int i = 0; i < 3000; ++i)
        sum += "+1";
    EXPECT_NE(Parse(sum), nullptr);
}

TEST(Parser, InputRoutineCopiesAtMostAllButOneByte)
{
    GParser::m_sStringToParse = std::string(10000, 'q');
    GParser::m_nPosition = 0;
    std::vector<char> buffer(9000, 'x');
    EXPECT_EQ(GParser::InputString(buffer.data(), 1), 0);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(GParser::InputString(buffer.data(), 8192), 8191);
    EXPECT_EQ(buffer[8191], '\0');
    EXPECT_EQ(GParser::InputString(buffer.data(), 8192), 10000 - 8191);
    EXPECT_EQ(GParser::InputString(buffer.data(), 8192), 0);
}

TEST(Parser, LooksUpFunctionNamesExactly)
{
    struct Case
    {
        const char* name;
        int arguments;
        ENodeType type;
    };
    const Case cases[] = {
        {"sin", 1, kNodeSin},         {"Sin", 0, kNodeAdd},      {"si", 0, kNodeAdd},         {"sine", 0, kNodeAdd},
        {"rate", 7, kNodeRate},        {"beatsPerMinute", 7, kNodeBeatsPerMinute},             {"step", 5, kNodeStep},
        {"stepColumnBased", 5, kNodeStepColumnBased},              {"period", 5, kNodePeriod}, {"amplitude", 5, kNodeAmplitude},
        {"lowPassFilter", 4, kNodeLowPassFilter},                  {"TTest", 4, kNodeTTest},   {"atan2", 2, kNodeAtan2},
    };
    for (const Case& c : cases)
    {
        GParser::m_slFunctionNames.clear();
        ENodeType type = kNodeAdd;
        std::string value;
        EXPECT_EQ(GParser::LexFunction(&type, &value, c.name), c.arguments) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(GParser::m_slFunctionNames.size(), c.arguments ? 1U : 0U) << c.name;
        EXPECT_EQ(value, c.arguments ? "" : c.name) << c.name;
    }
    GParser::m_slFunctionNames.clear();
    EXPECT_EQ(GParser::PopFunctionName(), "");
}

TEST(Parser, ReadsColumnIDsAfterThePrefix)
{
    EXPECT_EQ(GParser::LexColumnID("@12."), 12U);
    EXPECT_EQ(GParser::LexColumnID("!12"), 12U);
    EXPECT_EQ(GParser::LexColumnID("!"), 0U);
    EXPECT_EQ(GParser::LexColumnID("!x1"), 0U);
}

TEST(Parser, CurveFitEquationsNameTheirOwnVariable)
{
    const cppstring defaultVariable = QLBResourceStrings::StringValueForKey(L"IDSX_DEFAULT_EQ_VAR_SUB");
    for (const wchar_t* variable : {L"t", L"T"})
    {
        const GTreeNode::TreeOwner tree(GParser::ParseStringWithVariableSub(L"A/(t+k)+C", variable));
        EXPECT_EQ(FormulaTest::Shape(tree.get()), "Add(Div(A:88,Par(Add(t:var,k:89))),C:90)");
    }
    // Afterwards the default variable holds again.
    EXPECT_EQ(GParser::m_sVariableSub, defaultVariable);
    EXPECT_EQ(ParsedShape("t+x"), "Add(t:88,x:var)");
}

TEST(Parser, CurveFitTurnsTheCoefficientNamedPiIntoTheDocumentsConstant)
{
    static std::vector<SMathConstant> constants;
    constants.assign(2, SMathConstant());
    constants[0].name = L"g";
    constants[0].value = 9.8;
    constants[1].name = QLBResourceStrings::StringValueForKey(L"IDSX_PI");
    constants[1].value = 3.14159;
    SFormulaDocumentQueries queries;
    queries.mathConstants = [] { return constants; };
    queries.mathConstantIndex = [](const cppstring& name) -> long {
        for (std::size_t i = constants.size(); i-- > 0;)
            if (constants[i].name == name)
                return static_cast<long>(i);
        return -1;
    };
    GraphoniTest::FormulaDocumentQueriesScope document(queries);
    const GTreeNode::TreeOwner tree(GParser::ParseStringWithVariableSub(L"A*pi+B*x", L"x"));
    EXPECT_EQ(FormulaTest::Shape(tree.get()), "Add(Mul(A:88,z1=3.14159),Mul(B:89,x:var))");
    // A reference written as a token reads the constant's value; beyond the list it is a name.
    EXPECT_EQ(ParsedShape("z0+z2"), "Add(z0=9.8,z2:89)");
    EXPECT_EQ(ParsedShape("z"), "z:88");
}

TEST(ParseErrors, NameTheColumnOrTheMissingArgumentAndTheOpenFunction)
{
    const std::string missing = Text(L"IDSX_PARSE_TOKEN_ERROR_MISSING_ARG");
    auto functionPart = [](const std::string& name) {
        std::string part = "\r\r";
        std::string sentence = Text(L"IDSX_PARSE_FUNCTION_ERROR");
        const std::string marker = Text(L"IDSX_PARSE_FUNCTION_ERROR_SUB");
        sentence.replace(sentence.find(marker), marker.size(), name);
        part += sentence + "\r" + Text(L"IDSX_PARSE_FUNCTION_SYNTAX");
        return part;
    };
    const std::string sinLines = functionPart("sin") + "sin(x)\r" + Text(L"IDSX_sin_description2") + "\r";

    struct Case
    {
        const char* equation;
        std::string error;
    };
    const Case cases[] = {
        {"2+)", missing},
        {"sin(2+)", missing + sinLines},
        {"2 sin(x)", missing + sinLines},
        {"sin(2)3", missing},
        {"max2(;2)", missing + functionPart("max2") + "max2(column, b)\r" + Text(L"IDSX_max2_description2") + "\r"},
        {"2 @99999.", missing},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Parse(c.equation), nullptr) << c.equation;
        EXPECT_EQ(FormulaTest::Narrow(GParser::GetErrorString()), c.error) << c.equation;
    }

    // With a decimal comma the function part ends with the note on separators.
    GraphoniTest::BasePreferencesScope preferences(GraphoniTest::CommaLocale());
    EXPECT_EQ(Parse("sin(2+)"), nullptr);
    EXPECT_EQ(FormulaTest::Narrow(GParser::GetErrorString()),
              missing + sinLines + "\r" + Text(L"IDSX_COMMA_PARAMETER_WARNING"));
}

TEST(ParseErrors, NameAColumnThatStandsOutOfPlace)
{
    GColumn column(nullptr);
    column.SetName(L"Time", false);
    const std::string id = std::to_string(column.GetID());
    EXPECT_EQ(Parse("2 @" + id + "."), nullptr);
    std::string expected = Text(L"IDSX_PARSE_TOKEN_ERROR");
    const std::string marker = Text(L"IDSX_PARSE_TOKEN_ERROR_SUB");
    expected.replace(expected.find(marker), marker.size(), "\"Time\"");
    EXPECT_EQ(FormulaTest::Narrow(GParser::GetErrorString()), expected);
    // The next parse starts without it.
    EXPECT_NE(Parse("1"), nullptr);
    EXPECT_FALSE(GParser::IsError());
}
}  // namespace InGParserTest
