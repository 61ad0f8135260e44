#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Hooks.h"
#include "core/GUtils.h"
#include "objects/QLBDataProperty.h"
#include "objects/QLBDictionary.h"
#include "objects/QLBProperty.h"
#include "objects/QLBValue.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPropertyTest
{
namespace
{
cppstring JSON(const QLBProperty& node) { return QLBProperty::GenerateJSONText(&node); }

// A node class that overrides nothing: every default of the base shows through.
class BareNode : public QLBProperty
{
};

// Counts its own destructions, to see what a dictionary deletes.
class CountedNode : public QLBProperty
{
public:
    explicit CountedNode(int* deletions) : m_deletions(deletions) {}
    ~CountedNode() override { ++*m_deletions; }

private:
    int* m_deletions;
};

// Answers the assertion alert and writes what it said where the death test can read it.
int ReportAlert(const GUtils::SAlertRequest& request)
{
    std::fprintf(stderr, "ALERT: %s\n", GTextUtils::ConvertUTF16WideStringToUTF8String(request.info).c_str());
    return 0;
}
}  // namespace

TEST(PropertyTest, DataStreamsAsUpperCaseHexWithABlankAfterEveryEighthByteFromTheFirst)
{
    struct Case
    {
        std::vector<unsigned char> bytes;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {{}, L"\"\""},
        {{0xAB}, L"\"AB \""},
        {{0x01, 0x02, 0x03}, L"\"01 0203\""},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, L"\"00 0102030405060708 09\""},
        {{0xFF, 1, 2, 3, 4, 5, 6, 7, 0x8C}, L"\"FF 010203040506078C \""},  // 9 bytes end with a blank
    };
    for (const Case& c : cases)
    {
        QLBDataProperty data(c.bytes.data(), c.bytes.size(), QLBDataProperty::kCopyData);
        EXPECT_EQ(data.GetType(), kPropertyTypeData);
        EXPECT_EQ(JSON(data), cppstring(c.expected));
        // Neither the depth nor the layout flag changes the text.
        std::wostringstream stream;
        data.StreamJSON(stream, 3, false);
        EXPECT_EQ(stream.str(), c.expected);
        EXPECT_EQ(data.GetDescription(), GTextUtils::ConvertUTF16WideStringToUTF8String(c.expected));
    }
}

TEST(PropertyTest, OwnershipDecidesWhoFreesTheBytes)
{
    // Referenced bytes stay the caller's, even past the property's end.
    unsigned char mine[] = {1, 2, 3};
    {
        QLBDataProperty data(mine, sizeof mine, QLBDataProperty::kReferenceData);
        EXPECT_EQ(data.Get(), mine);
        EXPECT_EQ(data.Size(), 3u);
        data.ClearData();
        EXPECT_EQ(data.Get(), nullptr);
        EXPECT_EQ(data.Size(), 0u);
        EXPECT_EQ(data.GetOwnership(), QLBDataProperty::kReferenceData);
    }
    EXPECT_EQ(mine[2], 3);

    // A copy has bytes of its own.
    QLBDataProperty copied(mine, sizeof mine, QLBDataProperty::kCopyData);
    EXPECT_NE(copied.Get(), mine);
    mine[0] = 9;
    EXPECT_EQ(copied.Get()[0], 1);

    // Adopted buffers are freed on ClearData, on the next AssignData and on destruction; run
    // under the address sanitizer or valgrind, a leak or a double free of these shows.
    auto* adopted = new unsigned char[4]{4, 5, 6, 7};
    QLBDataProperty data(adopted, 4, QLBDataProperty::kAdoptData);
    EXPECT_EQ(data.Get(), adopted);
    data.AssignData(new unsigned char[2]{1, 2}, 2, QLBDataProperty::kAdoptData);
    EXPECT_EQ(data.Size(), 2u);
    data.ClearData();
    EXPECT_EQ(data.Get(), nullptr);
    EXPECT_EQ(data.GetOwnership(), QLBDataProperty::kAdoptData);
    data.AssignData(new unsigned char[1]{3}, 1, QLBDataProperty::kAdoptData);
}

TEST(PropertyTest, ByteBlocksCopyAndCompareByTheirBytes)
{
    const unsigned char bytes[] = {0xDE, 0xAD, 0xBE, 0xEF};
    const unsigned char other[] = {0xDE, 0xAD, 0xBE, 0xEE};
    QLBDataProperty referenced(bytes, sizeof bytes, QLBDataProperty::kReferenceData);

    std::unique_ptr<QLBProperty> copy(referenced.Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetType(), kPropertyTypeData);
    auto* copiedData = dynamic_cast<QLBDataProperty*>(copy.get());
    ASSERT_NE(copiedData, nullptr);
    EXPECT_NE(copiedData->Get(), bytes);  // a copy never points at the original's bytes
    EXPECT_EQ(copiedData->GetOwnership(), QLBDataProperty::kCopyData);
    EXPECT_TRUE(copy->Equals(referenced));
    EXPECT_TRUE(referenced.Equals(*copy));

    struct Case
    {
        std::unique_ptr<QLBProperty> node;
        bool equal;
    };
    Case cases[] = {
        {std::make_unique<QLBDataProperty>(bytes, sizeof bytes, QLBDataProperty::kCopyData), true},
        {std::make_unique<QLBDataProperty>(other, sizeof other, QLBDataProperty::kReferenceData), false},
        {std::make_unique<QLBDataProperty>(bytes, 3, QLBDataProperty::kReferenceData), false},
        {std::make_unique<QLBDataProperty>(nullptr, 0, QLBDataProperty::kReferenceData), false},
        {std::make_unique<QLBValue>(1.0), false},
        {std::make_unique<QLBDictionary>(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(referenced.Equals(*c.node), c.equal) << c.node->GetType();

    // Empty blocks are equal to each other, and copy to empty blocks.
    QLBDataProperty empty(nullptr, 0, QLBDataProperty::kCopyData);
    std::unique_ptr<QLBProperty> emptyCopy(empty.Copy());
    EXPECT_TRUE(emptyCopy->Equals(empty));
    EXPECT_EQ(JSON(*emptyCopy), L"\"\"");
}

TEST(PropertyTest, DictionaryOwnsItsNodesAndKeepsKeysInCodeUnitOrder)
{
    int deletions = 0;
    {
        QLBDictionary dictionary;
        EXPECT_EQ(dictionary.GetType(), kPropertyTypeDictionary);
        auto* first = new CountedNode(&deletions);
        dictionary.SetPropForKey(L"a", first);
        dictionary.SetPropForKey(L"B", new CountedNode(&deletions));
        EXPECT_EQ(dictionary.GetKeys(), (std::list<cppstring>{L"B", L"a"}));
        EXPECT_EQ(dictionary.GetPropForKey(L"a"), first);
        EXPECT_EQ(dictionary.GetPropForKey(L"A"), nullptr);

        // The same node again: nothing changes, nothing is deleted.
        dictionary.SetPropForKey(L"a", first);
        EXPECT_EQ(deletions, 0);
        EXPECT_EQ(dictionary.GetPropForKey(L"a"), first);

        // A null node for an absent key changes nothing.
        dictionary.SetPropForKey(L"zz", nullptr);
        EXPECT_EQ(dictionary.GetKeys().size(), 2u);

        // A replacement deletes what was there.
        auto* second = new CountedNode(&deletions);
        dictionary.SetPropForKey(L"a", second);
        EXPECT_EQ(deletions, 1);
        EXPECT_EQ(dictionary.GetPropForKey(L"a"), second);

        // A null node removes the key and deletes its node.
        dictionary.SetPropForKey(L"B", nullptr);
        EXPECT_EQ(deletions, 2);
        EXPECT_EQ(dictionary.GetKeys(), (std::list<cppstring>{L"a"}));
    }
    EXPECT_EQ(deletions, 3);  // the dictionary's end deletes the rest
}

TEST(PropertyTest, OnlyValuesAreNumbersAndBooleansAndNullCountAsNumbers)
{
    struct Case
    {
        std::function<std::unique_ptr<QLBProperty>()> make;
        ENumericType numericType;
        bool isNumber;
    };
    const Case cases[] = {
        {[] { return std::make_unique<QLBValue>(2.5); }, kNumericTypeDouble, true},
        {[] {
             auto v = std::make_unique<QLBValue>();
             v->AssignFromBool(false);
             return v;
         },
         kNumericTypeBool, true},
        {[] {
             auto v = std::make_unique<QLBValue>();
             v->SetNULL();
             return v;
         },
         kNumericTypeNull, true},
        {[] {
             auto v = std::make_unique<QLBValue>();
             v->AssignFromString(L"12");
             return v;
         },
         kNumericTypeNone, false},
        {[] { return std::make_unique<QLBDictionary>(); }, kNumericTypeNone, false},
        {[] { return std::make_unique<QLBDataProperty>(nullptr, 0, QLBDataProperty::kReferenceData); }, kNumericTypeNone,
         false},
        {[] { return std::make_unique<BareNode>(); }, kNumericTypeNone, false},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<QLBProperty> node = c.make();
        EXPECT_EQ(node->GetNumericType(), c.numericType) << node->GetType();
        EXPECT_EQ(node->IsNumber(), c.isNumber) << node->GetType();
    }
    EXPECT_EQ(BareNode().GetType(), kPropertyTypeNone);
}

TEST(PropertyTest, AValueFromARealKeepsTheNumberAndNamesNaN)
{
    const QLBValue half(2.5);
    EXPECT_EQ(half.GetType(), kPropertyTypeValue);
    EXPECT_EQ(half.GetNumericType(), kNumericTypeDouble);
    EXPECT_EQ(half.GetNumber(), 2.5);
    EXPECT_EQ(half.GetText(), L"");

    const QLBValue nan(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(nan.GetNumericType(), kNumericTypeDouble);
    EXPECT_TRUE(std::isnan(nan.GetNumber()));
    EXPECT_EQ(nan.GetText(), L"nan");

    QLBValue reassigned;
    reassigned.AssignFromBool(true);
    reassigned.AssignFromDouble(-1.0);
    EXPECT_EQ(reassigned.GetText(), L"");
    EXPECT_EQ(reassigned.GetNumber(), -1.0);
}

TEST(PropertyTest, GenerateJSONTextOfNoNodeIsEmpty) { EXPECT_EQ(QLBProperty::GenerateJSONText(nullptr), L""); }

// Calling an operation that a node class does not have is a failed assertion that ends the
// program, reported under the operation's name.
TEST(PropertyDeathTest, TheBaseDefaultsAreFailedAssertionsNamedAfterTheirOperation)
{
    struct Case
    {
        const char* operation;
        std::function<void(const QLBProperty&)> call;
    };
    const Case cases[] = {
        {"Copy", [](const QLBProperty& n) { delete n.Copy(); }},
        {"Equals", [](const QLBProperty& n) { (void)n.Equals(n); }},
        {"GetString", [](const QLBProperty& n) { (void)n.GetString(); }},
        {"GetBool", [](const QLBProperty& n) { (void)n.GetBool(); }},
        {"GetInt", [](const QLBProperty& n) { (void)n.GetInt(); }},
        {"GetUInt", [](const QLBProperty& n) { (void)n.GetUInt(); }},
        {"GetDouble", [](const QLBProperty& n) { (void)n.GetDouble(); }},
        {"StreamJSON", [](const QLBProperty& n) { (void)n.GetDescription(); }},
    };
    const BareNode bare;
    for (const Case& c : cases)
    {
        EXPECT_EXIT(
            {
                GraphoniTest::AlertResponderScope responder(&ReportAlert);
                c.call(bare);
                std::exit(0);
            },
            ::testing::ExitedWithCode(1), std::string("ALERT: [^\n]*") + c.operation + " \\(")
            << c.operation;
    }
}
}  // namespace InPropertyTest
