#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Hooks.h"
#include "core/GUtils.h"
#include "objects/QLBArray.h"
#include "objects/QLBDictionary.h"
#include "objects/QLBJSONParser.h"
#include "objects/QLBRealArray.h"
#include "objects/QLBValue.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InJsonReaderTest
{
namespace
{
std::unique_ptr<QLBProperty> Parse(const cppstring& text) { return std::unique_ptr<QLBProperty>(QLBProperty::ParseJSONText(text)); }

// The message of the exception the reader throws on the text, or "" when it throws none.
cppstring ParseFailure(const cppstring& text)
{
    QLBJSONParser parser(text);
    try
    {
        delete parser.ExtractProperty();
    }
    catch (const QLBJSONParseException& exception)
    {
        EXPECT_EQ(exception.GetPosition(), -1);
        return exception.GetMessage();
    }
    return cppstring();
}

// The system-log lines the test's trace capture has kept.
std::vector<cppstring>& TraceLines() { return GraphoniTest::TraceCapture::Lines(); }

QLBValue Null()
{
    QLBValue value;
    value.SetNULL();
    return value;
}

QLBValue Wide(std::int64_t i)
{
    QLBValue value;
    value.AssignFromInt64(i);
    return value;
}

QLBValue WideUnsigned(std::uint64_t u)
{
    QLBValue value;
    value.AssignFromUInt64(u);
    return value;
}
}  // namespace

// One value alone: its kind and contents.
TEST(JsonReaderTest, ScalarsReadToValuesOfTheirKind)
{
    struct Case
    {
        const wchar_t* text;
        QLBValue expected;
    };
    const Case cases[] = {
        {L"2.5", QLBValue(2.5)},
        {L"  2.5 ", QLBValue(2.5)},
        {L"-3", QLBValue(-3)},
        {L"0", QLBValue(0)},
        {L"-", QLBValue(0)},  // a lone minus sign is the number 0
        {L"\"x\"", QLBValue(L"x")},
        {L"null", Null()},
        {L"nullx", Null()},
        {L"truex", QLBValue(true)},
        {L"false", QLBValue(false)},
        // What the writer writes reads back: exponents without a fraction ...
        {L"1e5", QLBValue(1e5)},
        {L"1e-05", QLBValue(1e-05)},
        {L"1E+21", QLBValue(1e21)},
        {L"1.5e-07", QLBValue(1.5e-07)},
        {L"-1.5E3", QLBValue(-1500.0)},
        // ... and integers wider than 32 bits, to their last digit.
        {L"2147483647", QLBValue(2147483647)},
        {L"-2147483648", QLBValue(std::numeric_limits<std::int32_t>::min())},
        {L"2147483648", WideUnsigned(2147483648u)},
        {L"4294967296", WideUnsigned(4294967296u)},
        {L"-4294967296", Wide(-4294967296)},
        {L"18446744073709551615", WideUnsigned(std::numeric_limits<std::uint64_t>::max())},
        {L"-9223372036854775808", Wide(std::numeric_limits<std::int64_t>::min())},
        // Beyond 64 bits only a real can hold it.
        {L"18446744073709551616", QLBValue(18446744073709551616.0)},
        {L"1e400", QLBValue(std::numeric_limits<double>::max())},
        {L"1e-400", QLBValue(0.0)},
        {L"1.79769313486232e+308", QLBValue(std::numeric_limits<double>::max())},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        const auto node = Parse(c.text);
        ASSERT_NE(node, nullptr);
        const auto& value = dynamic_cast<const QLBValue&>(*node);
        EXPECT_EQ(value.GetNumericType(), c.expected.GetNumericType());
        EXPECT_EQ(value.GetString(), c.expected.GetString());
        EXPECT_EQ(value.GetDouble(), c.expected.GetDouble());
        EXPECT_TRUE(value.Equals(c.expected));
    }
    // "1e" is the number 1; reading stops at the e.
    QLBJSONParser parser(L"1e");
    std::unique_ptr<QLBProperty> one(parser.ExtractProperty());
    EXPECT_EQ(one->GetNumericType(), kNumericTypeInt);
    EXPECT_EQ(parser.GetPosition(), 1u);
}

TEST(JsonReaderTest, WhatStartsNoValueReadsAsNothing)
{
    for (const wchar_t* text : {L"", L"   \n\t", L"\"abc", L"{", L"[", L"x", L"]", L"+1", L"nul", L"tru"})
        EXPECT_EQ(Parse(text), nullptr) << testing::PrintToString(std::wstring(text));
}

TEST(JsonReaderTest, StringsUnderstandEveryEscapeJSONHas)
{
    struct Case
    {
        const wchar_t* json;
        cppstring text;
    };
    const Case cases[] = {
        {L"\"\\\"\\\\\\/\\n\"", L"\"\\/\n"},
        {L"\"a\\qb\"", L"ab"},  // an unknown escape stands for nothing
        {L"\"\\t\\r\\b\\f\"", L"\t\r\b\f"},
        {L"\"\\u0041\\u00e9\\u20AC\"", L"A\xe9\x20AC"},
        {L"\"\\u0000\"", cppstring(L"\0", 1)},
        {L"\"\\ud83d\\ude00\"", L"\x1F600"},  // a surrogate pair is one character
        {L"\"\\ud83dx\"", L"\xFFFDx"},        // half a pair is no character
        {L"\"\\ude00\"", L"\xFFFD"},
        {L"\"\\u12\"", L"12"},                // too few digits: the escape stands for nothing
        {L"\"raw\ttab and\nline\"", L"raw\ttab and\nline"},
        {L"\"\x1F600\"", L"\x1F600"},
    };
    for (const Case& c : cases)
    {
        const auto node = Parse(c.json);
        ASSERT_NE(node, nullptr) << testing::PrintToString(std::wstring(c.json));
        EXPECT_EQ(node->GetNumericType(), kNumericTypeNone);
        EXPECT_EQ(node->GetString(), c.text) << testing::PrintToString(std::wstring(c.json));
    }
}

TEST(JsonReaderTest, ContainersAreLenientAboutSeparators)
{
    const auto strict = Parse(L"{\"a\": true, \"b\": false, \"c\": [1, 2.5, -3, \"x\", null]}");
    ASSERT_NE(strict, nullptr);
    const auto& dictionary = dynamic_cast<const QLBDictionary&>(*strict);
    EXPECT_TRUE(dictionary.GetPropForKey(L"a")->GetBool());
    EXPECT_FALSE(dictionary.GetPropForKey(L"b")->GetBool());
    const auto& array = dynamic_cast<const QLBArray&>(*dictionary.GetPropForKey(L"c"));
    ASSERT_EQ(array.GetCount(), 5u);
    EXPECT_EQ(array.GetPropAtIndex(0)->GetNumericType(), kNumericTypeInt);
    EXPECT_EQ(array.GetPropAtIndex(1)->GetNumericType(), kNumericTypeDouble);
    EXPECT_EQ(array.GetPropAtIndex(2)->GetInt(), -3);
    EXPECT_EQ(array.GetPropAtIndex(3)->GetString(), L"x");
    EXPECT_EQ(array.GetPropAtIndex(4)->GetNumericType(), kNumericTypeNull);

    const wchar_t* equivalents[] = {
        L"{\"a\" true \"b\" false \"c\" [1 2.5 -3 \"x\" null]}",
        L"{\"a\":true,\"b\":false,\"c\":[1,2.5,-3,\"x\",null,],}",
        L"{\"a\": 1, \"b\": false, \"a\": true, \"c\": [1, 2.5, -3, \"x\", null]} trailing text",
    };
    for (const wchar_t* text : equivalents)
    {
        const auto node = Parse(text);
        ASSERT_NE(node, nullptr) << testing::PrintToString(std::wstring(text));
        EXPECT_TRUE(*node == *strict) << testing::PrintToString(std::wstring(text));
    }
}

TEST(JsonReaderTest, ContainersThatDoNotReadThrowAndParseJSONTextGivesNull)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"{\"a\": 1", L"Dictionary: could not parse key."},
        {L"{1: 2}", L"Dictionary: could not parse key."},
        {L"{\"a\": }", L"Dictionary: could not parse value property."},
        {L"[1, 2", L"Array: could not parse value property."},
        {L"[1, x]", L"Array: could not parse value property."},
        {L"[1, {\"a\": [}]", L"Array: could not parse value property."},
        {L"{\"a\": \"unterminated}", L"Dictionary: could not parse value property."},
    };
    GraphoniTest::TraceCapture traces;
    for (const Case& c : cases)
    {
        EXPECT_EQ(ParseFailure(c.text), c.message) << testing::PrintToString(std::wstring(c.text));
        TraceLines().clear();
        EXPECT_EQ(Parse(c.text), nullptr);
        ASSERT_EQ(TraceLines().size(), 1u);
        EXPECT_NE(TraceLines()[0].find(cppstring(L"*** Got parse exception ") + c.message), cppstring::npos)
            << testing::PrintToString(std::wstring(TraceLines()[0]));
    }
    // A text that starts no value is no error and leaves no trace.
    TraceLines().clear();
    EXPECT_EQ(Parse(L"\"abc"), nullptr);
    EXPECT_TRUE(TraceLines().empty());
}

// Hostile nesting must not exhaust the stack of the recursive reader.
TEST(JsonReaderTest, NestingDeeperThanTheLimitIsRefused)
{
    const auto nested = [](std::size_t depth, wchar_t open, wchar_t close) {
        return cppstring(std::wstring(depth, open) + L"1" + std::wstring(depth, close));
    };
    const std::size_t limit = QLBJSONParser::kMaxNestingDepth;
    EXPECT_NE(Parse(nested(limit, L'[', L']')), nullptr);
    EXPECT_EQ(ParseFailure(nested(limit + 1, L'[', L']')), L"Nesting too deep.");
    EXPECT_EQ(Parse(nested(1000000, L'[', L']')), nullptr);

    cppstring objects;
    for (std::size_t i = 0; i < 1000000; ++i)
        objects += L"{\"a\":";
    EXPECT_EQ(Parse(objects), nullptr);

    // The count goes down again as containers close: many shallow ones in a row are fine.
    cppstring wide = L"[";
    for (int i = 0; i < 2000; ++i)
        wide += L"[[1]],";
    wide += L"]";
    const auto node = Parse(wide);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(dynamic_cast<const QLBArray&>(*node).GetCount(), 2000u);
}

TEST(JsonReaderTest, WrittenTreesReadBackEqual)
{
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> mantissa(1000000, 9999999);
    std::uniform_int_distribution<int> exponent(-19, -1);
    QLBDictionary tree;
    auto* reals = new QLBArray();
    for (int i = 0; i < 500; ++i)
    {
        // Reals with a fraction and seven significant digits: their %.15g text is exact.
        int digits = mantissa(random);
        if (digits % 10 == 0)
            ++digits;
        const std::string text = std::to_string(digits) + "e" + std::to_string(exponent(random));
        double x = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), x);
        reals->PushBack(new QLBValue(i % 2 ? x : -x));
    }
    tree.SetPropForKey(L"reals", reals);
    tree.SetPropForKey(L"small", new QLBValue(0.00001));
    tree.SetPropForKey(L"tiny", new QLBValue(5e-324));
    tree.SetPropForKey(L"text \"quoted\"\n", new QLBValue(cppstring(L"ctl \x01\x1f\0 \\ / \x20AC\x1F600", 14)));
    tree.SetPropForKey(L"flags", new QLBArray());
    static_cast<QLBArray*>(tree.GetPropForKey(L"flags"))->PushBack(new QLBValue(true));
    static_cast<QLBArray*>(tree.GetPropForKey(L"flags"))->PushBack(new QLBValue(false));
    tree.SetPropForKey(L"ints", new QLBArray());
    for (std::int32_t i : {0, -1, 7, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()})
        static_cast<QLBArray*>(tree.GetPropForKey(L"ints"))->PushBack(new QLBValue(i));
    tree.SetPropForKey(L"uint", new QLBValue(4000000000u));
    tree.SetPropForKey(L"wide", new QLBValue(WideUnsigned(12345678901234567890u)));
    auto* inner = new QLBDictionary();
    inner->SetPropForKey(L"deeper", new QLBDictionary());
    inner->SetPropForKey(L"null", new QLBValue(Null()));
    tree.SetPropForKey(L"inner", inner);

    for (const bool formatted : {true, false})
    {
        std::wostringstream stream;
        tree.StreamJSON(stream, 0, formatted);
        const auto back = Parse(stream.str());
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(*back == tree) << formatted;
        EXPECT_EQ(QLBProperty::GenerateJSONText(back.get()), tree.GenerateJSONString());
    }

    // Real arrays come back as arrays of values holding the same reals.
    const QLBRealArray realArray({0.1, -2.5e-300, 1.7976931348623157e308, 3});
    const auto back = Parse(realArray.GenerateJSONString());
    ASSERT_NE(back, nullptr);
    const auto& array = dynamic_cast<const QLBArray&>(*back);
    ASSERT_EQ(array.GetCount(), 4u);
    for (std::uint64_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(array.GetPropAtIndex(i)->GetDouble(), realArray.GetValueAtIndex(i)) << i;
        EXPECT_EQ(array.GetPropAtIndex(i)->GetNumericType(), kNumericTypeDouble) << i;
    }
}

TEST(JsonReaderTest, RealsReadBackAsRealsOfTheSameValueAndSign)
{
    // Whole reals and negative zero used to be written as integers ("2", "-0") and came back as
    // integers, the zero without its sign.
    const double reals[] = {-0.0, 0.0, 2.0, -2.0, 100.0, 1e15, -1e15, 123456789012345.0, 1e17, 0.5, 1e21, -1e-300,
                            0.1 + 0.2, 2.0 / 3.0, 1.7976931348623157e308, -4.9e-324, 1234567890123456789.0};
    for (const double x : reals)
    {
        SCOPED_TRACE(x);
        const QLBValue value(x);
        const cppstring text = QLBProperty::GenerateJSONText(&value);
        const auto back = Parse(text);
        ASSERT_NE(back, nullptr) << testing::PrintToString(std::wstring(text));
        EXPECT_EQ(back->GetNumericType(), kNumericTypeDouble) << testing::PrintToString(std::wstring(text));
        EXPECT_EQ(back->GetDouble(), x);
        EXPECT_EQ(std::signbit(back->GetDouble()), std::signbit(x));
        EXPECT_TRUE(back->Equals(value));
    }
    const QLBRealArray realArray(std::vector<double>(std::begin(reals), std::end(reals)));
    const auto back = Parse(realArray.GenerateJSONString());
    ASSERT_NE(back, nullptr);
    const auto& array = dynamic_cast<const QLBArray&>(*back);
    ASSERT_EQ(array.GetCount(), std::size(reals));
    for (std::uint64_t i = 0; i < array.GetCount(); ++i)
    {
        EXPECT_EQ(array.GetPropAtIndex(i)->GetNumericType(), kNumericTypeDouble) << i;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(array.GetPropAtIndex(i)->GetDouble()), std::bit_cast<std::uint64_t>(reals[i]))
            << i;
    }
}
}  // namespace InJsonReaderTest
