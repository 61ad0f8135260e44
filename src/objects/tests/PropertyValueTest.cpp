#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "objects/QLBValue.h"
#include "text/GRealNumbers.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPropertyValueTest
{
namespace
{
QLBValue Text(const wchar_t* text) { return QLBValue(text); }
QLBValue Null()
{
    QLBValue value;
    value.SetNULL();
    return value;
}
using GRealNumbers::kNaN;
using GRealNumbers::kInf;
}  // namespace

// What each kind stores, and what every getter reads from it.
TEST(PropertyValueTest, GettersReadEveryKindByItsStoredForm)
{
    struct Case
    {
        const char* name;
        QLBValue value;
        ENumericType kind;
        const wchar_t* text;  // the stored text
        const wchar_t* string;
        bool b;
        std::int32_t i;
        std::uint32_t u;
        double d;
    };
    const Case cases[] = {
        {"real", QLBValue(1.123456788), kNumericTypeDouble, L"", L"1.12346", true, 1, 1, 1.123456788},
        {"big real", QLBValue(1234567.0), kNumericTypeDouble, L"", L"1.23457e+06", true, 1234567, 1234567, 1234567.0},
        {"small real", QLBValue(0.00001), kNumericTypeDouble, L"", L"1e-05", false, 0, 0, 0.00001},
        {"half", QLBValue(0.5), kNumericTypeDouble, L"", L"0.5", false, 0, 0, 0.5},
        {"negative real", QLBValue(-2.9), kNumericTypeDouble, L"", L"-2.9", true, -2, 2, -2.9},
        {"infinity", QLBValue(kInf), kNumericTypeDouble, L"", L"inf", true, std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::uint32_t>::max(), kInf},
        {"int", QLBValue(-12), kNumericTypeInt, L"-12", L"-12", true, -12, 4294967284u, -12.0},
        {"int zero", QLBValue(0), kNumericTypeInt, L"0", L"0", false, 0, 0, 0.0},
        {"int seven", QLBValue(7), kNumericTypeInt, L"7", L"7", true, 7, 7, 7.0},
        {"uint", QLBValue(4000000000u), kNumericTypeUInt, L"4000000000", L"4000000000", true,
         std::numeric_limits<std::int32_t>::max(), 4000000000u, 4e9},
        {"count keeps low 32 bits", QLBValue(std::uint64_t{0x100000005}), kNumericTypeUInt, L"5", L"5", true, 5, 5, 5.0},
        {"true", QLBValue(true), kNumericTypeBool, L"true", L"true", true, 0, 0, 0.0},
        {"false", QLBValue(false), kNumericTypeBool, L"false", L"false", false, 0, 0, 0.0},
        {"null", Null(), kNumericTypeNull, L"", L"", false, 0, 0, 0.0},
        {"number text", Text(L"12abc"), kNumericTypeNone, L"12abc", L"12abc", true, 12, 12, 12.0},
        {"spaced text", Text(L"  -3.5e2x"), kNumericTypeNone, L"  -3.5e2x", L"  -3.5e2x", true, -3, 4294967293u, -350.0},
        {"word", Text(L"abc"), kNumericTypeNone, L"abc", L"abc", false, 0, 0, 0.0},
        {"empty", QLBValue(), kNumericTypeNone, L"", L"", false, 0, 0, 0.0},
        {"true text", Text(L"true"), kNumericTypeNone, L"true", L"true", true, 0, 0, 0.0},
        {"too big for 32 bits", Text(L"99999999999"), kNumericTypeNone, L"99999999999", L"99999999999", true,
         std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::uint32_t>::max(), 99999999999.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.GetType(), kPropertyTypeValue);
        EXPECT_EQ(c.value.GetNumericType(), c.kind);
        EXPECT_EQ(c.value.GetText(), c.text);
        EXPECT_EQ(c.value.GetString(), c.string);
        EXPECT_EQ(c.value.GetBool(), c.b);
        EXPECT_EQ(c.value.GetInt(), c.i);
        EXPECT_EQ(c.value.GetUInt(), c.u);
        EXPECT_EQ(c.value.GetDouble(), c.d);
        // Only a real that is not NaN keeps a number.
        EXPECT_EQ(std::isnan(c.value.GetNumber()), c.kind != kNumericTypeDouble);
    }
}

TEST(PropertyValueTest, ANaNRealIsNamedInItsText)
{
    const QLBValue nan(kNaN);
    EXPECT_EQ(nan.GetNumericType(), kNumericTypeDouble);
    EXPECT_EQ(nan.GetText(), L"nan");
    EXPECT_EQ(nan.GetString(), L"nan");
    // A real without a value reads as NaN, never as a made-up 0.
    EXPECT_TRUE(std::isnan(nan.GetDouble()));
    EXPECT_EQ(nan.GetInt(), 0);
    EXPECT_FALSE(nan.GetBool());
}

TEST(PropertyValueTest, AssignmentsReplaceKindTextAndNumber)
{
    QLBValue value(2.5);
    value.AssignFromInt(-4);
    EXPECT_EQ(value.GetNumericType(), kNumericTypeInt);
    EXPECT_TRUE(std::isnan(value.GetNumber()));
    EXPECT_EQ(value.GetDouble(), -4.0);
    value.AssignFromString(L"x");
    EXPECT_EQ(value.GetNumericType(), kNumericTypeNone);
    value.AssignFromDouble(3.0);
    EXPECT_EQ(value.GetText(), L"");
    value.SetNULL();
    EXPECT_EQ(value.GetNumericType(), kNumericTypeNull);
    EXPECT_EQ(value.GetText(), L"");

    const QLBValue original(L"copied");
    QLBValue copy(original);
    EXPECT_EQ(copy.GetText(), L"copied");
    std::unique_ptr<QLBProperty> clone(original.Copy());
    EXPECT_TRUE(clone->Equals(original));
    EXPECT_EQ(clone->GetNumericType(), kNumericTypeNone);

    // 64-bit integers keep every digit.
    value.AssignFromInt64(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(value.GetString(), L"-9223372036854775808");
    EXPECT_EQ(value.GetInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(value.GetInt(), std::numeric_limits<std::int32_t>::min());
    value.AssignFromUInt64(std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(value.GetNumericType(), kNumericTypeUInt);
    EXPECT_EQ(value.GetUInt64(), std::numeric_limits<std::uint64_t>::max());
}

TEST(PropertyValueTest, SameKindsCompareByKindOtherKindsByText)
{
    struct Case
    {
        const char* name;
        QLBValue a;
        QLBValue b;
        bool equal;
    };
    const Case cases[] = {
        {"int and real", QLBValue(5), QLBValue(5.0), true},
        {"int and uint", QLBValue(5), QLBValue(5u), true},
        {"six digits hide the difference", QLBValue(1.0000001), QLBValue(1), true},
        {"reals compare exactly", QLBValue(1.0000001), QLBValue(1.0), false},
        {"true and its word", QLBValue(true), Text(L"true"), true},
        {"null and empty text", Null(), QLBValue(), true},
        {"one is not true", QLBValue(1), QLBValue(true), false},
        {"booleans", QLBValue(true), QLBValue(true), true},
        {"texts", Text(L"a"), Text(L"A"), false},
        {"NaN reals", QLBValue(kNaN), QLBValue(kNaN), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.Equals(c.b), c.equal);
        EXPECT_EQ(c.b.Equals(c.a), c.equal);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }

    // Two different wide integers must not meet at the 32-bit limit.
    QLBValue big1;
    QLBValue big2;
    big1.AssignFromUInt64(5000000000);
    big2.AssignFromUInt64(6000000000);
    EXPECT_FALSE(big1.Equals(big2));
    EXPECT_TRUE(big2 > big1);
}

TEST(PropertyValueTest, OrderingUsesTheKindOnlyWhenBothAgree)
{
    struct Case
    {
        const char* name;
        QLBValue a;
        QLBValue b;
        bool greater;
    };
    const Case cases[] = {
        {"ints", QLBValue(10), QLBValue(9), true},
        {"int against real sorts as text", QLBValue(10), QLBValue(9.5), false},
        {"negative ints", QLBValue(-1), QLBValue(-2), true},
        {"uints", QLBValue(4000000000u), QLBValue(3u), true},
        {"reals", QLBValue(2.5), QLBValue(2.25), true},
        {"NaN is never greater", QLBValue(kNaN), QLBValue(1.0), false},
        {"booleans", QLBValue(true), QLBValue(false), true},
        {"false is not greater", QLBValue(false), QLBValue(true), false},
        {"longer text after common prefix", Text(L"ab"), Text(L"a"), true},
        {"code unit order", Text(L"a"), Text(L"B"), true},
        {"equal texts", Text(L"a"), Text(L"a"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a > c.b, c.greater) << c.name;
}

// Texts read as reals the way a stream reads them, in the classic notation whatever the locale.
TEST(PropertyValueTest, TextsReadAsRealsUpToTheFirstCharacterThatEndsTheNumber)
{
    struct Case
    {
        cppstring text;
        double expected;
    };
    const Case cases[] = {
        {L"123.456", 123.456},
        {L"\t\n +0.000123e3xyz", 0.123},
        {L"-.5", -0.5},
        {L"5.", 5.0},
        {L".", 0.0},
        {L"1e", 1.0},
        {L"1e+", 1.0},
        {L"2E-3", 0.002},
        {L"0.1000000000000000055511151231257827", 0.1},
        {L"1" + std::wstring(1000, L'0'), std::numeric_limits<double>::max()},  // too big: the largest real
        {L"0." + std::wstring(400, L'0') + L"1", 0.0},                          // too small: zero
        {L"1" + std::wstring(900, L'0') + L"e-900", 1.0},                       // long, yet in range
        {L"4.9406564584124654e-324", 4.9406564584124654e-324},
        {L"-0", -0.0},
        {L"1,5", 1.0},  // the comma of other locales ends the number
    };
    for (const Case& c : cases)
        EXPECT_EQ(QLBValue(c.text).GetDouble(), c.expected) << testing::PrintToString(std::wstring(c.text));
}
}  // namespace InPropertyValueTest
