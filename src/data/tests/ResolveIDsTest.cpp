#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ObjectTree.h"
#include "core/GUtils.h"
#include "data/GDataWorld.h"
#include "data/GUtils_DataObjects.h"
#include "objects/GStdObject.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InResolveIDsTest
{
// Resolving a selection of IDs asks the data world for a data set's columns and function models.
namespace
{
using GraphoniTest::AddChild;
using GraphoniTest::RemoveChild;
using IDs = std::vector<std::uint64_t>;
}  // namespace

TEST(IDListSets, ResolveTurnsDataSetsIntoTheirColumnsAndFunctionModels)
{
    GDataWorld world(nullptr);
    GStdObject* dataSet = AddChild(&world, kDataSetType);
    GStdObject* c = AddChild(dataSet, kColumnType);
    GStdObject* e = AddChild(dataSet, kColumnType);
    GStdObject* f = AddChild(dataSet, kFunctionModelType);
    AddChild(dataSet, static_cast<EStdObjectType>(77));  // a page: not a data object
    GStdObject page(static_cast<EStdObjectType>(77), nullptr);
    const IDs columnsAndModel{c->GetID(), e->GetID(), f->GetID()};

    IDs dataSetFirst{dataSet->GetID(), c->GetID()};
    EXPECT_EQ(GUtilsDataObjects::ResolveIDVector(&dataSetFirst), columnsAndModel);
    IDs columnFirst{c->GetID(), dataSet->GetID()};
    EXPECT_EQ(GUtilsDataObjects::ResolveIDVector(&columnFirst), columnsAndModel);
    IDs twice{f->GetID(), f->GetID(), e->GetID()};
    EXPECT_EQ(GUtilsDataObjects::ResolveIDVector(&twice), (IDs{f->GetID(), e->GetID()}));

    const std::uint64_t noObject = dataSet->GetID() + 100000;
    IDs nothing{page.GetID(), noObject};
    EXPECT_EQ(GUtilsDataObjects::ResolveIDVector(&nothing), IDs{});
    EXPECT_EQ(GUtilsDataObjects::ResolveIDVector(nullptr), IDs{});

    RemoveChild(&world, dataSet);
}
}  // namespace InResolveIDsTest
