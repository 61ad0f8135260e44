// What a table's copy carries: the selected cell as text and no picture; a cell of a column the
// table does not show, or that has left it, is no selection.

#include <gtest/gtest.h>

#include "DataWorldScene.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SNonPageRefs.h"
#include "table/GUITable.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTableCopyTest
{
namespace
{
TEST(TableCopy, TheSelectedCellIsTheTextFormAndTheCopyHasNoPicture)
{
    GDataWorld world(nullptr);
    GDataSet* run = GraphoniTest::AddDataSet(&world, L"Run 1", {L"Time", L"Label"});
    GDataSet* other = GraphoniTest::AddDataSet(&world, L"Run 2", {L"Hidden"});
    auto column = [](GDataSet* dataSet, std::size_t index) {
        return dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(dataSet->GetColumnIDs(true).at(index)));
    };
    for (std::uint64_t row = 0; row < 3; ++row)
    {
        column(run, 1)->SetCellText(row, L"cell" + std::to_wstring(row));
        column(other, 0)->SetCellText(row, L"hidden" + std::to_wstring(row));
    }
    GUITable table(nullptr);
    table.AddDataObjects({run->GetID()}, 0);
    EXPECT_TRUE(table.IsCopyText(1));
    EXPECT_FALSE(table.IsCopyBitmap(1));
    EXPECT_EQ(table.GetColumnIDVector(), table.GetColumnIDList());

    struct Case
    {
        const char* name;
        StdIDT columnID;
        std::uint64_t row;
        cppstring text;
    } const cases[] = {
        {"a shown cell", column(run, 1)->GetID(), 2, L"cell2"},
        {"past the column's cells", column(run, 1)->GetID(), 9, L""},
        {"a column not shown", column(other, 0)->GetID(), 0, L""},
    };
    for (const Case& c : cases)
    {
        table.SelectSingleCell(c.columnID, c.row);
        EXPECT_EQ(table.GetSelectedTabText(), c.text) << c.name;
    }

    table.SelectSingleCell(column(run, 1)->GetID(), 1);
    table.ClearColumnIDList();
    EXPECT_EQ(table.GetSelectedTabText(), L"");
}
// A copy of a table carries the columns it shows in the markup's shown section, never as its own;
// dropped data objects take the place of what it showed.
TEST(TableCopy, ATableNamesItsColumnsForTheShownSectionAndDroppedDataReplaceThem)
{
    GDataWorld world(nullptr);
    GDataSet* run = GraphoniTest::AddDataSet(&world, L"Run 1", {L"Time", L"Force"});
    GDataSet* other = GraphoniTest::AddDataSet(&world, L"Run 2", {L"Angle"});
    GUITable table(nullptr);
    table.AddDataObjects({run->GetID()}, 0);

    SNonPageRefs owned;
    owned.flag = true;
    table.GetNonPageRefIDs(&owned);
    EXPECT_TRUE(owned.ids.empty());
    SNonPageRefs shown;
    table.GetNonPageRefIDs(&shown);
    EXPECT_EQ(shown.ids, run->GetColumnIDs(true));

    StdIDVector dropped{other->GetID()};
    EXPECT_TRUE(table.AcceptDragData(kDataTypeDataObjects, &dropped, SRealPoint()));
    EXPECT_EQ(table.GetColumnIDList(), other->GetColumnIDs(true));
    EXPECT_FALSE(table.AcceptDragData(kDataTypeText, &dropped, SRealPoint()));
}
}  // namespace
}  // namespace InTableCopyTest
