// The data browser source as the data browser window uses it: information texts and pictures of
// rows, the selection, open and closed data sets.
#include <gtest/gtest.h>

#include <vector>

#include "DataBrowserWorld.h"
#include "FakeDataBrowser.h"
#include "gx/GXColor.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataBrowserViewStateTest
{
namespace
{
using IDs = std::vector<StdIDT>;

struct DataBrowserView : ::testing::Test
{
    DataBrowserView()
    {
        GXColor::InitializeColors();
        source.setOutlineView(&outline);
        empty = w.AddDataSet(L"Empty");
        source.updateContentsWithIDs({run1, run2, Id(empty)}, {}, {run1, run2});
    }

    static StdIDT Id(const GStdObject* object) { return object->GetID(); }
    void Select(const IDs& ids)
    {
        std::vector<const MCDataBrowserItem*> rows;
        for (StdIDT id : ids)
        {
            const MCDataBrowserItem* row = source.itemForDataSetID(id);
            rows.push_back(row ? row : source.itemForDataColumnID(id));
        }
        outline.selectItems(rows);
    }

    DataBrowserWorld w;
    StdIDT run1 = Id(w.run1), run2 = Id(w.run2);
    StdIDT time1 = Id(w.time1), position1 = Id(w.position1), model1 = Id(w.model1);
    StdIDT time2 = Id(w.time2), count2 = Id(w.count2);
    GDataSet* empty = nullptr;
    FakeDataBrowserOutline outline;
    MCDataBrowserSource source;
};

TEST_F(DataBrowserView, RowsShowInformationAndPictures)
{
    w.position1->SetProtected(true);
    w.time1->SetPointProtectorStyle(kPointProtectorDiamond);
    const SColor red = GXColor::GetStandardColor(kColorRed);
    w.time1->SetColor(red);
    const cppstring readOnly = QLBResourceStrings::StringValueForKey(L"IDSX_INFO_READ_ONLY");

    SDataBrowserImage dataSetPicture;
    dataSetPicture.kind = SDataBrowserImage::kNamed;
    dataSetPicture.name = L"DB_dataset";
    SDataBrowserImage timePicture;
    timePicture.kind = SDataBrowserImage::kPointProtector;
    timePicture.style = kPointProtectorDiamond;
    timePicture.color = red;
    const struct
    {
        StdIDT id;
        cppstring info;
        SDataBrowserImage image;
    } rows[] = {
        {run1, L"---", dataSetPicture},
        {time1, L"---", timePicture},
        {position1, readOnly, {SDataBrowserImage::kPointProtector, L"", w.position1->GetPointProtectorStyle(),
                               w.position1->GetColor()}},
        {model1, L"---", {}},  // a function model has no picture
    };
    for (const auto& row : rows)
    {
        const MCDataBrowserItem* item = row.id == run1 ? source.itemForDataSetID(run1) : source.itemForDataColumnID(row.id);
        ASSERT_NE(item, nullptr) << row.id;
        EXPECT_EQ(item->info(), row.info) << row.id;
        EXPECT_EQ(item->image(), row.image) << row.id;
    }
    // A row whose object has gone shows placeholders and no picture.
    const MCDataBrowserItem* count = source.itemForDataColumnID(count2);
    w.run2->GetChildPtrList().remove(w.count2);
    delete w.count2;
    EXPECT_EQ(count->info(), L"Not Found");
    EXPECT_EQ(count->image(), SDataBrowserImage());
}

TEST_F(DataBrowserView, OpenAndClosedDataSetsAreReportedInRowOrder)
{
    // A data set with no rows below it cannot open, so it counts as closed even when asked to open.
    outline.expandItem(source.itemForDataSetID(Id(empty)));
    EXPECT_EQ(source.expandedItemIDs(), (IDs{run1, run2}));
    EXPECT_EQ(source.collapsedItemIDs(), (IDs{Id(empty)}));

    source.collapseAllItems();
    EXPECT_TRUE(source.expandedItemIDs().empty());
    EXPECT_EQ(source.collapsedItemIDs(), (IDs{run1, run2, Id(empty)}));

    const IDs some{run2, time1, 987654321};
    source.setExpandedItemIDs(&some);
    EXPECT_EQ(source.expandedItemIDs(), (IDs{run2}));
    // Opening never closes.
    const IDs none;
    source.setExpandedItemIDs(&none);
    EXPECT_EQ(source.expandedItemIDs(), (IDs{run2}));

    source.expandAllItems();
    EXPECT_EQ(source.expandedItemIDs(), (IDs{run1, run2}));
    EXPECT_EQ(source.scrollPosition(), SDevicePoint(0, 0));
}

TEST_F(DataBrowserView, SelectedRowsAreReportedInRowOrder)
{
    Select({count2, run1, time1});
    EXPECT_EQ(source.selectedItemIDs(), (IDs{run1, time1, count2}));
    Select({});
    EXPECT_TRUE(source.selectedItemIDs().empty());
}

TEST_F(DataBrowserView, ReplacingTheSelectionReachesOnlyShownRows)
{
    source.collapseAllItems();
    const IDs one{run2};
    source.setExpandedItemIDs(&one);
    const struct
    {
        IDs asked;
        IDs selected;
    } cases[] = {
        // Rows of a closed data set are never selected.
        {{run1, time1}, {run1}},
        {{run2, count2}, {run2, count2}},
        {{time2, time1, model1}, {time2}},
        {{987654321}, {}},
        // Only data sets: no row below them is looked for.
        {{run1, run2}, {run1, run2}},
    };
    for (const auto& c : cases)
    {
        source.setSelectedItemIDs(&c.asked);
        EXPECT_EQ(source.selectedItemIDs(), c.selected);
    }
    // Null changes nothing.
    source.setSelectedItemIDs(nullptr);
    EXPECT_EQ(source.selectedItemIDs(), (IDs{run1, run2}));
}

}  // namespace
}  // namespace InDataBrowserViewStateTest
