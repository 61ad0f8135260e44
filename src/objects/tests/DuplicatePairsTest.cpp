#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "objects/GStdObject.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDuplicatePairsTest
{
// The duplicate-ID table: pairs (stored ID, ID taken) recorded while objects are read, kept in
// push order, never merged, and emptied at the start and the end of tracking.

TEST(DuplicatePairs, TwoObjectsReadWithATakenIDEachGetAFreshOneAndTheLastPairWins)
{
    GStdObject holder(kColumnType, nullptr);
    holder.SetID(150);
    ASSERT_EQ(holder.GetID(), 150u);

    GStdObject::StartDuplicateIDTracking();
    EXPECT_TRUE(GStdObject::GetDuplicateIDPairs().empty());
    GStdObject first(kColumnType, nullptr);
    GStdObject second(kPageType, nullptr);
    first.SetID(150);
    second.SetID(150);

    EXPECT_NE(first.GetID(), 150u);
    EXPECT_NE(second.GetID(), 150u);
    EXPECT_NE(first.GetID(), second.GetID());
    EXPECT_EQ(GStdObject::GetStdObjectPtr(150), &holder);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(first.GetID()), &first);
    EXPECT_EQ(GStdObject::GetDuplicateIDPairs(),
              (std::vector<SStdIDPair>{{150, first.GetID()}, {150, second.GetID()}}));
    EXPECT_EQ(GStdObject::ChangeOldIDToNew(150), second.GetID());
    EXPECT_EQ(GStdObject::ChangeOldIDToNew(151), 151u);

    GStdObject::EndDuplicateIDTracking();
    EXPECT_TRUE(GStdObject::GetDuplicateIDPairs().empty());
}

TEST(DuplicatePairs, PushedPairsKeepTheirOrderAndRepeatsAreNotMerged)
{
    GStdObject::StartDuplicateIDTracking();
    const std::vector<SStdIDPair> pushed{{5, 600}, {5, 600}, {7, 800}, {5, 601}};
    for (const SStdIDPair& pair : pushed)
        GStdObject::PushDuplicateIDPair(pair);
    EXPECT_EQ(GStdObject::GetDuplicateIDPairs(), pushed);
    EXPECT_EQ(GStdObject::ChangeOldIDToNew(5), 601u);

    // A copy: changing it leaves the table alone.
    std::vector<SStdIDPair> copy = GStdObject::GetDuplicateIDPairs();
    copy.clear();
    EXPECT_EQ(GStdObject::GetDuplicateIDPairs().size(), pushed.size());

    GStdObject::StartDuplicateIDTracking();
    EXPECT_TRUE(GStdObject::GetDuplicateIDPairs().empty());
}

TEST(DuplicatePairs, AnObjectThatTakesAFreeStoredIDRecordsNothing)
{
    GStdObject::StartDuplicateIDTracking();
    GStdObject object(kColumnType, nullptr);
    const StdIDT freeID = object.GetID() + 1000;
    object.SetID(freeID);
    EXPECT_EQ(object.GetID(), freeID);
    EXPECT_TRUE(GStdObject::GetDuplicateIDPairs().empty());
    GStdObject::EndDuplicateIDTracking();
}

// In a process of its own, so that no earlier object has used the counter.
TEST(DuplicatePairsDeathTest, TheFirstObjectOfADynamicKindGetsID100)
{
    EXPECT_EXIT(
        {
            GStdObject singleton(kDataWorldType, nullptr);
            GStdObject first(kColumnType, nullptr);
            GStdObject second(kPageType, nullptr);
            std::exit(singleton.GetID() == 6 && first.GetID() == 100 && second.GetID() == 101 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
}  // namespace InDuplicatePairsTest
