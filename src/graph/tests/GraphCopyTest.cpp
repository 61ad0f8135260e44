// What a copy of a graph carries along: the columns it shows, in the markup's shown section only.

#include <gtest/gtest.h>

#include "data/GColumn.h"
#include "data/SNonPageRefs.h"
#include "graph/GUIGraphCartesian.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGraphCopyTest
{
namespace
{
TEST(GraphCopy, AGraphNamesItsBaseAndTracesForTheShownSectionOnly)
{
    GStdObject dataSet(kDataSetType, nullptr);
    GColumn time(&dataSet), position(&dataSet), velocity(&dataSet);
    GUIGraphCartesian graph(nullptr);
    graph.SetBaseColumnID(time.GetID(), false);
    graph.AppendTraceID(position.GetID(), time.GetID());
    graph.AppendTraceID(velocity.GetID(), time.GetID());

    SNonPageRefs owned;
    owned.flag = true;
    graph.GetNonPageRefIDs(&owned);
    EXPECT_TRUE(owned.ids.empty());
    SNonPageRefs shown;
    graph.GetNonPageRefIDs(&shown);
    EXPECT_EQ(shown.ids, (StdIDVector{time.GetID(), position.GetID(), velocity.GetID()}));
}
}  // namespace
}  // namespace InGraphCopyTest
