#include <gtest/gtest.h>

#include "gx/GStWaitCursor.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InWaitCursorTest
{
namespace
{
TEST(WaitCursor, CountsNestedMarks)
{
    const std::int32_t start = GStWaitCursor::GetNestLevel();
    {
        GStWaitCursor outer;
        EXPECT_EQ(GStWaitCursor::GetNestLevel(), start + 1);
        {
            GStWaitCursor inner;
            EXPECT_EQ(GStWaitCursor::GetNestLevel(), start + 2);
        }
        EXPECT_EQ(GStWaitCursor::GetNestLevel(), start + 1);
    }
    EXPECT_EQ(GStWaitCursor::GetNestLevel(), start);
}
}  // namespace
}  // namespace InWaitCursorTest
