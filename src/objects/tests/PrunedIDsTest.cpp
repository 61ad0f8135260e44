#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <vector>

#include "ObjectTree.h"
#include "core/GUtils.h"
#include "objects/GStdObject.h"
#include "objects/GUtils_ObjectIDs.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPrunedIDsTest
{
// The ID-list helpers that ask the object registry.
namespace
{
using GraphoniTest::AddChild;
using GraphoniTest::RemoveChild;
using IDs = std::vector<std::uint64_t>;
}  // namespace

TEST(IDListSets, PruningDropsIDsOfNoObjectThenSortsAndUnifies)
{
    GStdObject parent(kDataSetType, nullptr);
    GStdObject* nine = AddChild(&parent, kDataSetType);
    GStdObject* three = AddChild(&parent, kDataSetType);
    GStdObject* gone = AddChild(&parent, kDataSetType);
    const std::uint64_t goneID = gone->GetID();
    RemoveChild(&parent, gone);

    const IDs ids{nine->GetID(), three->GetID(), nine->GetID(), goneID};
    const IDs expected{std::min(nine->GetID(), three->GetID()), std::max(nine->GetID(), three->GetID())};
    EXPECT_EQ(GUtilsObjectIDs::GetPrunedIDList({ids.begin(), ids.end()}), std::list<std::uint64_t>(expected.begin(), expected.end()));
    IDs copy = ids;
    EXPECT_EQ(GUtilsObjectIDs::GetPrunedIDVector(&copy), expected);
    EXPECT_EQ(copy, ids);
    EXPECT_TRUE(GUtilsObjectIDs::GetPrunedIDVector(nullptr).empty());

    RemoveChild(&parent, nine);
    RemoveChild(&parent, three);
}
}  // namespace InPrunedIDsTest
