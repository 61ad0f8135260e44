#include <gtest/gtest.h>

#include "gx/GXEdit.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InFieldEditorTest
{
TEST(FieldEditor, WithoutANativeEditorNothingIsSelectedOrRead)
{
    for (EEditControlType type : {kEditControlCell, kEditControlTextObject, kEditControlFloatingAnnotation})
    {
        GXEdit edit(type);
        EXPECT_FALSE(edit.IsCreated());
        EXPECT_EQ(edit.GetEditControlType(), type);
        EXPECT_FALSE(edit.IsValidSelection());
        EXPECT_EQ(edit.OSGetText(), cppstring());
        long start = 4;
        long end = 5;
        edit.OSGetSelection(&start, &end);
        EXPECT_EQ(start, 4);
        EXPECT_EQ(end, 5);
        // Selection style questions have fixed answers here: black, plain, size 9, own undo.
        EXPECT_EQ(edit.OSGetSelectionFontColor(), SColor());
        EXPECT_FALSE(edit.OSIsSelectionBold() || edit.OSIsSelectionItalic() || edit.OSIsSelectionUnderline());
        EXPECT_EQ(edit.OSGetSelectionFontSize(), 9);
        EXPECT_TRUE(edit.OSSupportsInlineUndo());
    }
}
}  // namespace InFieldEditorTest
