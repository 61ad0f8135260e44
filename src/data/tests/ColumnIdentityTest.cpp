#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GUtils_DataObjects.h"
#include "objects/GStdObject.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnIdentityTest
{
TEST(ColumnIdentity, OneColumnPerDataSet)
{
    GStdObject first(kDataSetType, nullptr);
    GStdObject second(kDataSetType, nullptr);
    auto addColumn = [](GStdObject* dataSet) {
        auto* column = new GColumn(dataSet);
        dataSet->GetChildPtrList().push_back(column);
        return column->GetID();
    };
    const StdIDT a1 = addColumn(&first);
    const StdIDT a2 = addColumn(&first);
    const StdIDT b1 = addColumn(&second);
    auto* model = new GStdObject(kFunctionModelType, &first);
    first.GetChildPtrList().push_back(model);
    const StdIDT missing = b1 + 100000;

    const struct
    {
        std::vector<std::uint64_t> ids;
        bool expected;
    } cases[] = {
        {{}, true},
        {{a1, b1}, true},
        {{a1, a2}, false},
        {{b1, a1, a2}, false},
        {{a1, a1}, true},              // one column listed twice is not a pair
        {{a1, model->GetID()}, true},  // a function model is no column
        {{a1, missing, b1}, true},
        {{first.GetID(), a1}, true},   // nor is a data set
    };
    for (const auto& c : cases)
        EXPECT_EQ(GUtilsDataObjects::IsOneColumnPerDataSet(&c.ids), c.expected);
    EXPECT_TRUE(GUtilsDataObjects::IsOneColumnPerDataSet(nullptr));
}

TEST(ColumnIdentity, ColumnsServePastedListenersExceptHistogramsAndFFTs)
{
    GStdObject dataSet(kDataSetType, nullptr);
    GColumn column(&dataSet);
    EXPECT_EQ(column.GetType(), kColumnType);
    EXPECT_EQ(column.GetParentID(), dataSet.GetID());
    GStdObject graph(kPageGraphCartesianType, nullptr);
    GStdObject histogram(kPageGraphHistogramType, nullptr);
    GStdObject fft(kPageGraphFFTType, nullptr);
    EXPECT_TRUE(column.BroadcastToDuplicateObjects(graph.GetID()));
    EXPECT_FALSE(column.BroadcastToDuplicateObjects(histogram.GetID()));
    EXPECT_FALSE(column.BroadcastToDuplicateObjects(fft.GetID()));
    EXPECT_TRUE(column.BroadcastToDuplicateObjects(fft.GetID() + 100000));  // no object
}
}  // namespace InColumnIdentityTest
