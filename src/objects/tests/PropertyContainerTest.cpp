#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <list>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Hooks.h"
#include "core/GUtils.h"
#include "objects/QLBArray.h"
#include "objects/QLBDataProperty.h"
#include "objects/QLBDictionary.h"
#include "objects/QLBPropertyProvider.h"
#include "objects/QLBRealArray.h"
#include "objects/QLBReferenceCounted.h"
#include "objects/QLBValue.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPropertyContainerTest
{
namespace
{
// Counts its destructions, to see what containers delete and when.
class CountedValue : public QLBValue
{
public:
    CountedValue(int* deletions, int value) : QLBValue(value), m_deletions(deletions) {}
    ~CountedValue() override { ++*m_deletions; }

private:
    int* m_deletions;
};

// The integers from..to-1 as values.
QLBArray* IntArray(int from, int to)
{
    auto* array = new QLBArray();
    for (int i = from; i < to; ++i)
        array->PushBack(new QLBValue(i));
    return array;
}

std::vector<int> Ints(const QLBArray& array)
{
    std::vector<int> ints;
    for (std::uint64_t i = 0; i < array.GetCount(); ++i)
        ints.push_back(array.GetPropAtIndex(i)->GetInt());
    return ints;
}

int ReportAlert(const GUtils::SAlertRequest& request)
{
    std::fprintf(stderr, "ALERT: %s\n", GTextUtils::ConvertUTF16WideStringToUTF8String(request.info).c_str());
    return 0;
}
}  // namespace

TEST(PropertyContainerTest, ArraysCopyDeeplyAndCompareElementByElement)
{
    std::unique_ptr<QLBArray> first(IntArray(0, 100));
    EXPECT_EQ(first->GetType(), kPropertyTypeArray);
    EXPECT_EQ(first->GetCount(), 100u);
    std::unique_ptr<QLBProperty> copy(first->Copy());
    EXPECT_TRUE(first->Equals(*first));
    EXPECT_TRUE(*first == *copy);
    EXPECT_NE(static_cast<QLBArray*>(copy.get())->GetPropAtIndex(0), first->GetPropAtIndex(0));

    first->PushBack(new QLBValue(L"extra"));
    EXPECT_TRUE(*first != *copy);

    // Empty arrays are equal; an array never equals a dictionary or a value.
    EXPECT_TRUE(QLBArray() == QLBArray());
    EXPECT_FALSE(QLBArray() == QLBDictionary());
    EXPECT_FALSE(QLBArray().Equals(QLBValue()));

    // Same count, one element different.
    std::unique_ptr<QLBArray> other(IntArray(0, 100));
    QLBArray changed;
    changed.AssignFromArray(*other);
    changed.InsertAtIndex(QLBArray(*std::unique_ptr<QLBArray>(IntArray(7, 8))), 50);
    EXPECT_FALSE(changed == *other);
    EXPECT_EQ(changed.GetPropAtIndex(50)->GetInt(), 7);

    // Past the end is an exception, not a crash.
    EXPECT_THROW(first->GetPropAtIndex(101), std::out_of_range);
}

TEST(PropertyContainerTest, ArrayOperationsOwnTheirNodesAndLeaveTheirArgumentAlone)
{
    int deletions = 0;
    {
        QLBArray array;
        array.PushBack(new CountedValue(&deletions, 1));
        array.PushBack(new CountedValue(&deletions, 2));
        QLBArray source;
        source.PushBack(new CountedValue(&deletions, 3));

        array.Append(source);  // a copy: the source keeps its node
        EXPECT_EQ(Ints(array), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(source.GetCount(), 1u);
        array.Append(QLBArray());
        EXPECT_EQ(array.GetCount(), 3u);

        array.AssignFromArray(source);  // clears: the two counted elements go
        EXPECT_EQ(deletions, 2);
        EXPECT_EQ(Ints(array), (std::vector<int>{3}));

        QLBArray taken;
        taken.PushBack(new CountedValue(&deletions, 9));
        array.AssignFromArray(std::move(taken));
        EXPECT_EQ(taken.GetCount(), 0u);
        EXPECT_EQ(Ints(array), (std::vector<int>{9}));
        EXPECT_EQ(deletions, 2);  // the copy of 3 was a plain value

        // An array appended to itself or assigned from itself stays sound.
        array.Append(array);
        EXPECT_EQ(array.GetCount(), 2u);
        array.AssignFromArray(array);
        EXPECT_EQ(array.GetCount(), 2u);
        array.Clear();
        EXPECT_EQ(deletions, 3);
    }
    EXPECT_EQ(deletions, 4);  // the source's node goes with the source
}

TEST(PropertyContainerTest, InsertAtIndexOverwritesFromTheIndexAndAppendsPastTheEnd)
{
    struct Case
    {
        std::uint64_t index;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, {10, 11, 2, 3}},
        {3, {0, 1, 2, 10, 11}},
        {4, {0, 1, 2, 3, 10, 11}},
    };
    std::unique_ptr<QLBArray> insert(IntArray(10, 12));
    for (const Case& c : cases)
    {
        std::unique_ptr<QLBArray> array(IntArray(0, 4));
        array->InsertAtIndex(*insert, c.index);
        EXPECT_EQ(Ints(*array), c.expected) << c.index;
        EXPECT_EQ(insert->GetCount(), 2u);
    }
    // Into itself: the copies are made before anything is overwritten.
    std::unique_ptr<QLBArray> self(IntArray(0, 3));
    self->InsertAtIndex(*self, 1);
    EXPECT_EQ(Ints(*self), (std::vector<int>{0, 0, 1, 2}));
}

TEST(PropertyContainerDeathTest, InsertAtIndexPastTheCountIsACallerError)
{
    EXPECT_EXIT(
        {
            GraphoniTest::AlertResponderScope responder(&ReportAlert);
            std::unique_ptr<QLBArray> array(IntArray(0, 4));
            std::unique_ptr<QLBArray> insert(IntArray(0, 2));
            array->InsertAtIndex(*insert, 5);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "ALERT: [^\n]*InsertAtIndex");
}

TEST(PropertyContainerTest, DictionariesCopyDeeplyAndCompareKeyByKey)
{
    int deletions = 0;
    auto* first = new QLBDictionary();
    first->SetPropForKey(L"real", new QLBValue(1.123456788));
    std::unique_ptr<QLBArray> array(IntArray(0, 100));
    auto* counted = new QLBArray();
    counted->PushBack(new CountedValue(&deletions, 5));
    first->SetPropForKey(L"array", array->Copy());
    first->SetPropForKey(L"arrayCopy", counted);
    first->SetTimestampForKey(L"time");
    EXPECT_EQ(first->GetPropForKey(L"time")->GetNumericType(), kNumericTypeUInt);
    EXPECT_EQ(first->GetPropForKey(L"real")->GetDouble(), 1.123456788);

    std::unique_ptr<QLBDictionary> copy(static_cast<QLBDictionary*>(first->Copy()));
    EXPECT_TRUE(first->Equals(*first));
    EXPECT_TRUE(*first == *copy);
    EXPECT_EQ(deletions, 0);

    copy->SetPropForKey(L"xyz", new QLBValue(1.123456788));
    EXPECT_FALSE(*first == *copy);
    EXPECT_FALSE(*copy == *first);
    first->SetPropForKey(L"xyz", new QLBValue(1.123456788));
    EXPECT_TRUE(*first == *copy);

    // Same keys, one value different; same count, one key different.
    copy->SetPropForKey(L"xyz", new QLBValue(2.0));
    EXPECT_FALSE(*first == *copy);
    copy->SetPropForKey(L"xyz", nullptr);
    copy->SetPropForKey(L"abc", new QLBValue(1.123456788));
    EXPECT_FALSE(*first == *copy);

    EXPECT_FALSE(QLBDictionary() == QLBArray());
    EXPECT_TRUE(QLBDictionary() == QLBDictionary());

    // Deleting the dictionary deletes the arrays in it (and the copy's counted element).
    delete first;
    EXPECT_EQ(deletions, 1);
    copy.reset();
    EXPECT_EQ(deletions, 1);  // the copy held plain values
}

TEST(PropertyContainerTest, DictionaryKeysSortAndAssignmentReplacesEverything)
{
    QLBDictionary dictionary;
    for (const wchar_t* key : {L"b", L"a", L"c"})
        dictionary.SetPropForKey(key, new QLBValue(key));
    EXPECT_EQ(dictionary.GetKeys(), (std::list<cppstring>{L"a", L"b", L"c"}));

    QLBDictionary other;
    other.SetPropForKey(L"z", new QLBValue(1));
    dictionary.AssignFromDictionary(other);
    EXPECT_EQ(dictionary.GetKeys(), (std::list<cppstring>{L"z"}));
    EXPECT_NE(dictionary.GetPropForKey(L"z"), other.GetPropForKey(L"z"));
    dictionary.AssignFromDictionary(dictionary);
    EXPECT_EQ(dictionary.GetKeys().size(), 1u);
    dictionary.Clear();
    EXPECT_TRUE(dictionary.GetKeys().empty());
    EXPECT_EQ(dictionary.GetPropForKey(L"z"), nullptr);
}

TEST(PropertyContainerTest, RealArraysCompareRealByReal)
{
    const QLBRealArray a({1.0, 2.5, -3.0});
    QLBRealArray b;
    for (double x : {1.0, 2.5, -3.0})
        b.PushBack(x);
    EXPECT_EQ(a.GetType(), kPropertyTypeRealArray);
    EXPECT_TRUE(a == b);
    std::unique_ptr<QLBProperty> copy(a.Copy());
    EXPECT_TRUE(*copy == a);
    b.PushBack(0.0);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a == QLBRealArray({1.0, 2.5, -3.5}));
    EXPECT_FALSE(a == QLBArray());

    // A NaN is equal to nothing, not even in its own copy.
    const QLBRealArray withNaN({1.0, std::numeric_limits<double>::quiet_NaN()});
    EXPECT_FALSE(withNaN == QLBRealArray(withNaN));

    QLBRealArray assigned;
    assigned.AssignFromRealArray(a);
    assigned.AssignFromRealArray(assigned);
    EXPECT_EQ(assigned.GetValues(), a.GetValues());
    EXPECT_EQ(assigned.GetValueAtIndex(1), 2.5);
    EXPECT_THROW(assigned.GetValueAtIndex(3), std::out_of_range);
}

TEST(PropertyContainerTest, AProviderWithoutDescriptionsGivesNone)
{
    class Plain : public QLBPropertyProvider
    {
    };
    class Described : public QLBPropertyProvider
    {
    public:
        QLBProperty* BriefDescription() const override { return new QLBDictionary(); }
    };
    const Plain plain;
    EXPECT_EQ(plain.BriefDescription(), nullptr);
    EXPECT_EQ(plain.DetailedDescription(), nullptr);
    std::unique_ptr<QLBProperty> brief(Described().BriefDescription());
    ASSERT_NE(brief, nullptr);
    EXPECT_EQ(brief->GetType(), kPropertyTypeDictionary);
}

namespace
{
class Shared : public QLBReferenceCounted
{
public:
    explicit Shared(std::atomic<int>* deletions) : m_deletions(deletions) {}

protected:
    ~Shared() override { m_deletions->fetch_add(1); }

private:
    std::atomic<int>* m_deletions;
};
}  // namespace

TEST(PropertyContainerTest, ReferenceCountedObjectsDieOnTheLastRelease)
{
    std::atomic<int> deletions{0};
    auto* shared = new Shared(&deletions);
    EXPECT_EQ(shared->RefCount(), 1);
    EXPECT_EQ(shared->Retain(), shared);
    EXPECT_EQ(shared->RefCount(), 2);
    shared->Release();
    EXPECT_EQ(deletions.load(), 0);
    EXPECT_EQ(shared->RefCount(), 1);
    shared->Release();
    EXPECT_EQ(deletions.load(), 1);
}

// Many threads retaining and releasing at once: every release counts, so the object dies exactly
// once, after the last one, however busy it was.
TEST(PropertyContainerTest, ConcurrentRetainsAndReleasesNeverLoseAReference)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    for (int trial = 0; trial < 5; ++trial)
    {
        std::atomic<int> deletions{0};
        auto* shared = new Shared(&deletions);
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
        {
            shared->Retain();  // each thread's own reference
            threads.emplace_back([&] {
                while (!go.load())
                    std::this_thread::yield();
                for (int i = 0; i < kRounds; ++i)
                {
                    shared->Retain();
                    shared->Release();
                }
                shared->Release();
            });
        }
        go.store(true);
        for (auto& thread : threads)
            thread.join();
        ASSERT_EQ(deletions.load(), 0);
        EXPECT_EQ(shared->RefCount(), 1);
        shared->Release();
        EXPECT_EQ(deletions.load(), 1);
    }
}
}  // namespace InPropertyContainerTest
