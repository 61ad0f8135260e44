#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "core/GUtils.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InValueVectorTest
{
namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

using GUTF8Text::Narrow;

// Same double, bit for bit (NaN matches NaN).
void ExpectSameReals(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(actual[i])) << "entry " << i;
        else
            EXPECT_EQ(actual[i], expected[i]) << "entry " << i;
    }
}

using GraphoniTest::RunPython;
}  // namespace

TEST(ValueVectorText, WritesRealsCountedAndUncounted)
{
    EXPECT_EQ(GUtils::ConvertRealVectorToString({1.5, 2, 0.001}, true), cppstring(L"3 1.5 2 0.001 "));
    EXPECT_EQ(GUtils::ConvertRealVectorToString({1.5, 2, 0.001}, false), cppstring(L"1.5 2 0.001 "));
    EXPECT_EQ(GUtils::ConvertRealVectorToString({1.5, kNaN, kInf, -kInf}, true), cppstring(L"4 1.5 NAN NAN NAN "));
    EXPECT_EQ(GUtils::ConvertRealVectorToString({}, true), cppstring(L"0 "));
    EXPECT_EQ(GUtils::ConvertRealVectorToString({}, false), cppstring(L""));
    EXPECT_EQ(GUtils::ConvertRealVectorToString({0.1, 100, -2.5, 0.00001}, false), cppstring(L"0.1 100 -2.5 1e-05 "));
}

// Coefficients saved in a document must come back as the same doubles: six significant digits
// would turn 1234567.89 into 1234570 and drift a calibration on every save.
TEST(ValueVectorText, RealsReadBackToTheSameDouble)
{
    const std::vector<double> values{1234567.89,
                                     3.14159265358979311600,
                                     1.0 / 3.0,
                                     0.1,
                                     -0.262323073774029,
                                     1.0021168180204545,
                                     6.02214076e23,
                                     -2.5e-7,
                                     std::numeric_limits<double>::epsilon(),
                                     123456789012345678.0,
                                     0.0,
                                     -1e98,
                                     1.2e-98};
    const cppstring text = GUtils::ConvertRealVectorToString(values, true);
    ExpectSameReals(GUtils::ConvertStringToRealVector(text), values);
    EXPECT_EQ(GUtils::ConvertStringToRealVector(L"1 1234567.89 ")[0], 1234567.89);

    // An independent reader agrees: python parses every written item to the same bits.
    const std::string script =
        "import sys\n"
        "items = open(sys.argv[1]).read().split(' ')\n"
        "assert items[-1] == '', 'every number is followed by one blank'\n"
        "assert int(items[0]) == len(items) - 2, 'count'\n"
        "for item in items[1:-1]:\n"
        "    print(float(item).hex())\n";
    std::istringstream fromPython(RunPython(script, Narrow(text)));
    std::string line;
    size_t index = 0;
    while (std::getline(fromPython, line) && index < values.size())
    {
        EXPECT_EQ(std::strtod(line.c_str(), nullptr), values[index]) << line;
        ++index;
    }
    EXPECT_EQ(index, values.size());
}

TEST(ValueVectorText, ReadsRealsWhateverTheSeparators)
{
    struct Case
    {
        const wchar_t* text;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {L"3 1.5 2 0.001 ", {1.5, 2, 0.001}},
        {L"3 1.5 2 0.001", {1.5, 2, 0.001}},
        {L"  3 1.5 2 0.001 ", {1.5, 2, 0.001}},
        {L"3 1.5  2 0.001 ", {1.5, 2, 0.001}},
        {L"3 1.5 2 ;0.001 ", {1.5, 2, 0.001}},
        {L"3 1.5 2 0.001   ", {1.5, 2, 0.001}},
        {L";; 3 1.5", {1.5}},
        {L"0 ", {}},
        {L"", {}},
        {L" ; ;", {}},
        {L"2 1 2 3 ", {1, 2, 3}},  // the count is not checked
        {L"5 7 ", {7}},
        {L"1.5 2 ", {2}},  // an uncounted text loses its first value
        {L"3 1.5 NAN NAN ", {1.5, kNaN, kNaN}},
        {L"2 nan abc ", {kNaN, kNaN}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Narrow(c.text));
        ExpectSameReals(GUtils::ConvertStringToRealVector(c.text), c.expected);
    }
}

TEST(ValueVectorText, IntegerVectors)
{
    EXPECT_EQ(GUtils::ConvertIntVectorToString({-4, 0, 17}), cppstring(L"3 -4 0 17 "));
    EXPECT_EQ(GUtils::ConvertIntVectorToString({}), cppstring(L"0 "));
    EXPECT_EQ(GUtils::ConvertIntVectorToString({-2147483647 - 1, 2147483647}), cppstring(L"2 -2147483648 2147483647 "));

    struct Case
    {
        const wchar_t* text;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {L"9 1 3 5 10 20 40 60 90 120", {1, 3, 5, 10, 20, 40, 60, 90, 120}},
        {L"2 -4 17 ", {-4, 17}},
        {L"2\t-4\n17 99", {-4, 17}},
        {L"-3 1 2 ", {}},
        {L"0 ", {}},
        {L"", {}},
        {L"abc 1 2", {}},
        // Outside input: a count the text cannot back reads only what is there.
        {L"2147483647 5 6 ", {5, 6}},
        {L"4 1 x 3 ", {1}},
        {L"2 1 99999999999 ", {1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(GUtils::ConvertStringToIntVector(c.text), c.expected);
    }
    const std::vector<int> values{-7, 0, 2147483647, -2147483647 - 1, 42};
    EXPECT_EQ(GUtils::ConvertStringToIntVector(GUtils::ConvertIntVectorToString(values)), values);
}

TEST(ValueVectorText, FlagVectors)
{
    EXPECT_EQ(GUtils::ConvertBoolVectorToString({true, false}), cppstring(L"2 1 0 "));
    EXPECT_EQ(GUtils::ConvertBoolVectorToString({}), cppstring(L"0 "));
    EXPECT_EQ(GUtils::ConvertStringToBoolVector(L"2 1 0 "), (std::vector<bool>{true, false}));
    EXPECT_EQ(GUtils::ConvertStringToBoolVector(L"3 0 0 1 1"), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(GUtils::ConvertStringToBoolVector(L""), std::vector<bool>{});
    EXPECT_EQ(GUtils::ConvertStringToBoolVector(L"-1 1"), std::vector<bool>{});
    EXPECT_EQ(GUtils::ConvertStringToBoolVector(L"2147483647 1 "), std::vector<bool>{true});
    EXPECT_EQ(GUtils::ConvertStringToBoolVector(L"3 1 7 0 "), std::vector<bool>{true});
}

TEST(ValueVectorText, BytesAsHexadecimal)
{
    const unsigned char bytes[] = {0x00, 0x0F, 0xF0, 0xFF};
    EXPECT_EQ(GUtils::ConvertBytesToString(bytes, 4), cppstring(L"000FF0FF"));
    const unsigned char two[] = {0x01, 0xAB};
    EXPECT_EQ(GUtils::ConvertBytesToString(two, 2), cppstring(L"01AB"));
    EXPECT_EQ(GUtils::ConvertBytesToString(bytes, 0), cppstring(L""));
    EXPECT_EQ(GUtils::ConvertBytesToString(bytes, -1), cppstring(L""));
}
}  // namespace InValueVectorTest
