#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>

#include "objects/QLBArray.h"
#include "objects/QLBDictionary.h"
#include "objects/QLBRealArray.h"
#include "objects/QLBValue.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InJsonWriterTest
{
namespace
{
using GRealNumbers::kNaN;
using GRealNumbers::kInf;

cppstring Compact(const QLBProperty& node)
{
    std::wostringstream stream;
    node.StreamJSON(stream, 0, false);
    return stream.str();
}

// {"a": 1, "b": [true, "x"], "c": {"d": 2.5}}
std::unique_ptr<QLBDictionary> Sample()
{
    auto dictionary = std::make_unique<QLBDictionary>();
    dictionary->SetPropForKey(L"a", new QLBValue(1));
    auto* array = new QLBArray();
    array->PushBack(new QLBValue(true));
    array->PushBack(new QLBValue(L"x"));
    dictionary->SetPropForKey(L"b", array);
    auto* inner = new QLBDictionary();
    inner->SetPropForKey(L"d", new QLBValue(2.5));
    dictionary->SetPropForKey(L"c", inner);
    return dictionary;
}
}  // namespace

TEST(JsonWriterTest, ContainersPutEachMemberOnALineOfItsOwnIndentedByTabs)
{
    const auto sample = Sample();
    const cppstring expected = L"\n{\n\t\"a\": 1,\n\t\"b\": \n\t[\n\t\ttrue,\n\t\t\"x\"\n\t],\n\t\"c\": \n\t{\n\t\t\"d\": 2.5\n\t}\n}";
    EXPECT_EQ(QLBProperty::GenerateJSONText(sample.get()), expected);
    EXPECT_EQ(sample->GenerateJSONString(), expected);
    EXPECT_EQ(sample->GetDescription(), GTextUtils::ConvertUTF16WideStringToUTF8String(expected));
    EXPECT_EQ(Compact(*sample), L"{\"a\": 1,\"b\": [true,\"x\"],\"c\": {\"d\": 2.5}}");

    EXPECT_EQ(QLBProperty::GenerateJSONText(std::make_unique<QLBDictionary>().get()), L"\n{\n}");
    EXPECT_EQ(QLBProperty::GenerateJSONText(std::make_unique<QLBArray>().get()), L"\n[\n]");
    EXPECT_EQ(QLBProperty::GenerateJSONText(std::make_unique<QLBRealArray>().get()), L"\n[\n]");

    // A nested level starts from the level it is given.
    std::wostringstream stream;
    QLBArray().StreamJSON(stream, 2, true);
    EXPECT_EQ(stream.str(), L"\n\t\t[\n\t\t]");
}

TEST(JsonWriterTest, ValuesWriteTheirKindsAndNonFiniteNumbersAsNull)
{
    QLBValue null;
    null.SetNULL();
    QLBValue wide;
    wide.AssignFromUInt64(18446744073709551615u);
    struct Case
    {
        const char* name;
        QLBValue value;
        const wchar_t* json;
    };
    const Case cases[] = {
        {"real", QLBValue(1.123456788), L"1.123456788"},
        // The shortest text that reads back to the same double, as documents store reals.
        {"two thirds", QLBValue(2.0 / 3.0), L"0.6666666666666666"},
        {"sum of tenths", QLBValue(0.1 + 0.2), L"0.30000000000000004"},
        {"largest", QLBValue(1.7976931348623157e308), L"1.7976931348623157e+308"},
        {"smallest", QLBValue(5e-324), L"5e-324"},
        {"whole real", QLBValue(100.0), L"100.0"},  // a real again when read back
        {"tenth", QLBValue(0.1), L"0.1"},
        {"large", QLBValue(1e21), L"1e+21"},
        {"small", QLBValue(1.5e-7), L"1.5e-07"},
        {"negative zero", QLBValue(-0.0), L"-0.0"},
        // JSON has no words for these; browsers refuse inf and nan.
        {"NaN", QLBValue(kNaN), L"null"},
        {"infinity", QLBValue(kInf), L"null"},
        {"negative infinity", QLBValue(-kInf), L"null"},
        {"null", null, L"null"},
        {"true", QLBValue(true), L"true"},
        {"false", QLBValue(false), L"false"},
        {"int", QLBValue(-7), L"-7"},
        {"uint", QLBValue(4000000000u), L"4000000000"},
        {"64-bit", wide, L"18446744073709551615"},
        {"text", QLBValue(L"plain"), L"\"plain\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QLBProperty::GenerateJSONText(&c.value), c.json) << c.name;
}

TEST(JsonWriterTest, TextsEscapeQuotesBackslashesAndControlCharacters)
{
    struct Case
    {
        cppstring text;
        const wchar_t* json;
    };
    const Case cases[] = {
        {L"a\"b\\c", L"\"a\\\"b\\\\c\""},
        {L"line\nbreak", L"\"line\\nbreak\""},
        {L"\t\r\b\f", L"\"\\t\\r\\b\\f\""},
        {cppstring(L"nul\0x", 5), L"\"nul\\u0000x\""},
        {L"\x01\x1f\x7f", L"\"\\u0001\\u001f\x7f\""},  // DEL needs no escape
        {L"/ é \x20AC \x1F600", L"\"/ é \x20AC \x1F600\""},  // slashes and non-ASCII pass as they are
        {L"", L"\"\""},
    };
    for (const Case& c : cases)
    {
        const QLBValue value(c.text);
        EXPECT_EQ(QLBProperty::GenerateJSONText(&value), c.json);
    }

    // Keys escape the same way.
    QLBDictionary dictionary;
    dictionary.SetPropForKey(L"q\"\n", new QLBValue(1));
    EXPECT_EQ(Compact(dictionary), L"{\"q\\\"\\n\": 1}");
}

TEST(JsonWriterTest, RealArraysWriteEighteenDigitsAndNullForNonFinite)
{
    EXPECT_EQ(Compact(QLBRealArray({0.1, 2})), L"[0.100000000000000006,2.0]");
    EXPECT_EQ(Compact(QLBRealArray({kNaN, kInf, -kInf, -1.5e-300})), L"[null,null,null,-1.50000000000000012e-300]");
    EXPECT_EQ(QLBProperty::GenerateJSONText(std::make_unique<QLBRealArray>(std::vector<double>{1, 2}).get()),
              L"\n[\n\t1.0,\n\t2.0\n]");
}

TEST(JsonWriterTest, DeepLevelsGetTheirFullIndent)
{
    // Seventy arrays around a real array and a value: deeper than any batching of tabs.
    auto* innermost = new QLBArray();
    innermost->PushBack(new QLBRealArray({1, 2}));
    innermost->PushBack(new QLBValue(3));
    std::unique_ptr<QLBArray> outer(innermost);
    for (int level = 0; level < 69; ++level)
    {
        auto* wrapper = new QLBArray();
        wrapper->PushBack(outer.release());
        outer.reset(wrapper);
    }
    const cppstring text = outer->GenerateJSONString();
    const std::wstring tabs70(70, L'\t');
    const std::wstring tabs71(71, L'\t');
    EXPECT_NE(text.find(L"\n" + tabs70 + L"[\n" + tabs71 + L"1.0,\n" + tabs71 + L"2.0\n" + tabs70 + L"],\n" + tabs70 + L"3\n"),
              cppstring::npos);
}
}  // namespace InJsonWriterTest
