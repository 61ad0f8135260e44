#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

#include "core/GUtils.h"
#include "core/SStdIDPair.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InIDListTest
{
namespace
{
using IDs = std::vector<std::uint64_t>;
using Texts = std::vector<cppstring>;
}  // namespace

TEST(IDListText, WritesCountedAndUncountedForms)
{
    struct Case
    {
        IDs ids;
        bool count;
        bool sort;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {{}, true, false, L"0 "},
        {{}, false, false, L""},
        {{42}, true, true, L"1 42 "},
        {{12, 7, 31}, true, false, L"3 12 7 31 "},
        {{12, 7, 31}, false, false, L"12 7 31 "},
        {{9, 3, 9, 1}, true, true, L"4 1 3 9 9 "},
        {{9, 3, 9, 1}, true, false, L"4 9 3 9 1 "},
        {{0, 18446744073709551615ULL}, true, false, L"2 0 18446744073709551615 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GUtils::ConvertIDVectorToString(c.ids, c.count, c.sort), cppstring(c.expected));

    // Sorting works on the function's own copy.
    const IDs unsorted{9, 3, 1};
    GUtils::ConvertIDVectorToString(unsorted, true, true);
    EXPECT_EQ(unsorted, (IDs{9, 3, 1}));

    EXPECT_EQ(GUtils::ConvertSize_tVectorToString({5, 0, 5}), cppstring(L"3 5 0 5 "));
    EXPECT_EQ(GUtils::ConvertIDListToString({8, 2, 8}), cppstring(L"3 8 2 8 "));
    EXPECT_EQ(GUtils::ConvertIDPairsToString({}), cppstring(L"0 "));
    EXPECT_EQ(GUtils::ConvertIDPairsToString({SStdIDPair(5, 9), SStdIDPair(6, 11)}), cppstring(L"2 5 9 6 11 "));
}

TEST(IDListText, ReadsCountedForm)
{
    struct Case
    {
        const wchar_t* text;
        IDs expected;
    };
    const Case cases[] = {
        {L"3 12 7 31 ", {12, 7, 31}},
        {L"3\t12\n7\r31", {12, 7, 31}},
        {L"   3   12  7 \v\f31", {12, 7, 31}},
        {L"2 12 7 31 ", {12, 7}},
        {L"0 ", {}},
        {L"", {}},
        {L"   ", {}},
        {L"-1 5 ", {}},
        {L"x 3 4", {}},
        {L"1 18446744073709551615 ", {18446744073709551615ULL}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GUtils::ConvertStringToIDVector(c.text), c.expected);
        EXPECT_EQ(GUtils::ConvertStringToSize_tVector(c.text), c.expected);
        const std::list<std::uint64_t> asList = GUtils::ConvertStringToIDList(c.text);
        EXPECT_EQ(IDs(asList.begin(), asList.end()), c.expected);
    }
}

// Document text is outside input: a count the text cannot back never yields more than the text
// holds, and a huge count must not make the reader allocate for it.
TEST(IDListText, CountBeyondTheTextReadsOnlyWhatIsThere)
{
    EXPECT_EQ(GUtils::ConvertStringToIDVector(L"2147483647 4 5 "), (IDs{4, 5}));
    EXPECT_EQ(GUtils::ConvertStringToIDVector(L"1000000 "), IDs{});
    EXPECT_EQ(GUtils::ConvertStringToIDVector(L"5 1 2 junk 3 "), (IDs{1, 2}));
    EXPECT_EQ(GUtils::ConvertStringToIDVector(L"99999999999 1 2 "), IDs{});  // no 32-bit count
    EXPECT_EQ(GUtils::ConvertStringToIDVector(L"2 1 99999999999999999999999 "), (IDs{1}));

    const std::vector<SStdIDPair> pairs = GUtils::ConvertStringToIDPairs(L"2147483647 1 2 3 ");
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0], SStdIDPair(1, 2));
}

TEST(IDListText, ReadsPairForm)
{
    EXPECT_TRUE(GUtils::ConvertStringToIDPairs(L"0 ").empty());
    EXPECT_TRUE(GUtils::ConvertStringToIDPairs(L"").empty());
    EXPECT_EQ(GUtils::ConvertStringToIDPairs(L"1 5 9 "), std::vector<SStdIDPair>{SStdIDPair(5, 9)});

    const std::vector<SStdIDPair> pairs{SStdIDPair(5, 9), SStdIDPair(6, 11), SStdIDPair(0, 7)};
    EXPECT_EQ(GUtils::ConvertStringToIDPairs(GUtils::ConvertIDPairsToString(pairs)), pairs);
}

TEST(IDListText, WrittenVectorsReadBack)
{
    const IDs ids{100, 5, 100, 18446744073709551615ULL, 0, 2};
    EXPECT_EQ(GUtils::ConvertStringToIDVector(GUtils::ConvertIDVectorToString(ids, true, false)), ids);
    const std::list<std::uint64_t> list(ids.begin(), ids.end());
    EXPECT_EQ(GUtils::ConvertStringToIDList(GUtils::ConvertIDListToString(list)), list);
}

TEST(IDListShapes, ListAndVectorKeepOrderAndDuplicates)
{
    const std::list<std::uint64_t> list{7, 3, 7, 1};
    const IDs vector = GUtils::ConvertIDListToVector(&list);
    EXPECT_EQ(vector, (IDs{7, 3, 7, 1}));
    EXPECT_EQ(GUtils::ConvertIDVectorToList(&vector), list);
    EXPECT_TRUE(GUtils::ConvertIDListToVector(nullptr).empty());
    EXPECT_TRUE(GUtils::ConvertIDVectorToList(nullptr).empty());
}

TEST(IDListSets, UniqueAndIntersection)
{
    EXPECT_EQ(GUtils::GetUniqueIDs({5, 2, 5, 7, 2}), (IDs{5, 2, 7}));
    EXPECT_EQ(GUtils::GetUniqueIDs({}), IDs{});
    EXPECT_EQ(GUtils::GetIDVectorIntersection({4, 8, 4, 1}, {1, 4}), (IDs{4, 1}));
    EXPECT_EQ(GUtils::GetIDVectorIntersection({4, 8}, {}), IDs{});
}

TEST(StringSets, NewOldCommonAndUnique)
{
    const Texts ab{L"a", L"b"};
    const Texts bcc{L"b", L"c", L"c"};
    EXPECT_EQ(GUtils::GetNewStrings(ab, bcc), (Texts{L"c", L"c"}));
    EXPECT_EQ(GUtils::GetOldStrings(ab, bcc), Texts{L"a"});
    EXPECT_EQ(GUtils::GetCommonStrings({L"b", L"x", L"b"}, {L"b"}), (Texts{L"b", L"b"}));
    EXPECT_EQ(GUtils::GetUniqueStrings({L"x", L"y", L"x", L"X"}), (Texts{L"x", L"y", L"X"}));
    // Letter case and length make texts different.
    EXPECT_EQ(GUtils::GetNewStrings({L"Dev"}, {L"dev", L"Dev", L"Dev "}), (Texts{L"dev", L"Dev "}));
    EXPECT_EQ(GUtils::GetCommonStrings({L"Dev"}, {L"dev"}), Texts{});
}
}  // namespace InIDListTest
