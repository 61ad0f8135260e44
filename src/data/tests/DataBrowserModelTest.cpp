// The data browser model: rebuilding the window's tree from the data world, its view state, the
// Edit commands it carries out and those it offers.
#include <gtest/gtest.h>

#include <vector>

#include "DataWorldScene.h"
#include "FakeDataBrowser.h"
#include "data/GDataBrowser.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataBrowserModelTest
{
namespace
{
using IDs = std::vector<StdIDT>;
using GraphoniTest::AddDataSet;

// A data world that notes the deletions and pastes asked of it; it deletes the objects itself.
class RecordingWorld : public GDataWorld
{
public:
    RecordingWorld() : GDataWorld(nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kDeleteDataObjects)
        {
            deleted.push_back(*static_cast<const IDs*>(data));
            for (StdIDT id : deleted.back())
                GStdObject::DeleteObject(this, id);
            return 0;
        }
        if (message == GMsg::kPasteDataObjects)
            ++pastes;
        if (message == GMsg::kCopyDataObjects)
        {
            copied.push_back(*static_cast<const IDs*>(data));
            return copyResult;
        }
        return GDataWorld::Message(message, data);
    }
    std::vector<IDs> deleted;
    std::vector<IDs> copied;
    long copyResult = 0;  // what the clipboard answers: 0 taken, -1 refused
    int pastes = 0;
};

class DataBrowserModel : public ::testing::Test
{
protected:
    DataBrowserModel()
    {
        run1 = AddDataSet(&world, L"Run 1", {L"Time", L"Position"});
        run2 = AddDataSet(&world, L"Run 2", {L"Time", L"Count"});
        fit = AddDataSet(&world, L"Fit", {L"Fit Y"});
        fit->SetShowInDataBrowser(false);
        source.setOutlineView(&outline);
        browser.SetOutlineSource(&source);
        browser.Message(GMsg::kSyncDataBrowser, nullptr);
    }

    StdIDT ColumnID(GDataSet* dataSet, const cppstring& name) const { return dataSet->GetColumn(name)->GetID(); }
    IDs Rows() const
    {
        IDs rows;
        for (int i = 0; i < source.numberOfChildrenOfItem(nullptr); ++i)
            rows.push_back(source.childOfItem(i, nullptr)->dataWorldID());
        return rows;
    }

    RecordingWorld world;
    GDataSet* run1 = nullptr;
    GDataSet* run2 = nullptr;
    GDataSet* fit = nullptr;
    FakeDataBrowserOutline outline;
    MCDataBrowserSource source;
    GDataBrowser browser{nullptr};
};

TEST_F(DataBrowserModel, HasItsFixedIDAndListsTheShownDataSets)
{
    EXPECT_EQ(browser.GetID(), static_cast<StdIDT>(kDataBrowserType));
    EXPECT_EQ(Rows(), (IDs{run1->GetID(), run2->GetID()}));
    // FFT and histogram data sets are listed in the window; new objects rebuild the tree too.
    GDataSet* fft = AddDataSet(&world, L"FFT", {L"Power"});
    fft->SetFFT(true);
    GDataSet* histogram = AddDataSet(&world, L"Histogram");
    histogram->SetHistogram(true);
    browser.Message(GMsg::kNewDataObjects, nullptr);
    EXPECT_EQ(Rows(), (IDs{run1->GetID(), run2->GetID(), fft->GetID(), histogram->GetID()}));
}

TEST_F(DataBrowserModel, TheViewStateIsReadAndApplied)
{
    const StdIDT time2 = ColumnID(run2, L"Time");
    const IDs open{run2->GetID()};
    source.setExpandedItemIDs(&open);
    const IDs chosen{time2, run1->GetID()};
    source.setSelectedItemIDs(&chosen);

    SDataBrowserState state;
    state.m_SelectedItemIDs = {42};
    browser.Message(GMsg::kGetDataBrowserState, &state);
    EXPECT_EQ(state.m_SelectedItemIDs, (IDs{run1->GetID(), time2}));
    EXPECT_EQ(state.m_ExpandedItemIDs, open);
    EXPECT_EQ(state.m_CollapsedItemIDs, (IDs{run1->GetID()}));
    EXPECT_EQ(state.m_ScrollPosition, SDevicePoint(0, 0));

    // A plain rebuild forgets the view; the state brings it back.
    browser.Message(GMsg::kSyncDataBrowser, nullptr);
    EXPECT_TRUE(source.expandedItemIDs().empty());
    EXPECT_TRUE(source.selectedItemIDs().empty());
    browser.Message(GMsg::kSetDataBrowserState, &state);
    EXPECT_EQ(source.expandedItemIDs(), open);
    EXPECT_EQ(source.selectedItemIDs(), (IDs{run1->GetID(), time2}));

    // A resync keeps it across the rebuild.
    browser.Message(GMsg::kResyncDataBrowser, nullptr);
    EXPECT_EQ(source.expandedItemIDs(), open);
    EXPECT_EQ(source.selectedItemIDs(), (IDs{run1->GetID(), time2}));
}

TEST_F(DataBrowserModel, DeleteHandsTheSelectionToTheDataWorldAndRebuilds)
{
    const StdIDT count2 = ColumnID(run2, L"Count");
    const IDs open{run2->GetID()};
    source.setExpandedItemIDs(&open);
    const IDs chosen{count2};
    source.setSelectedItemIDs(&chosen);
    browser.Message(GMsg::kDelete, nullptr);
    EXPECT_EQ(world.deleted, (std::vector<IDs>{{count2}}));
    EXPECT_EQ(source.itemForDataColumnID(count2), nullptr);
    EXPECT_NE(source.itemForDataColumnID(ColumnID(run2, L"Time")), nullptr);

    browser.Message(GMsg::kPaste, nullptr);
    EXPECT_EQ(world.pastes, 1);
}

TEST_F(DataBrowserModel, DeleteIsOfferedWhenASelectedRowsDataSetMayBeDeleted)
{
    run1->SetLatest(true);  // the latest run stays
    const IDs open{run1->GetID(), run2->GetID()};
    const struct
    {
        IDs selected;
        bool offered;
    } cases[] = {
        {{}, false},
        {{run1->GetID()}, false},
        {{ColumnID(run1, L"Time")}, false},
        {{run2->GetID()}, true},
        {{ColumnID(run1, L"Time"), ColumnID(run2, L"Count")}, true},
    };
    for (const auto& c : cases)
    {
        browser.Message(GMsg::kSyncDataBrowser, nullptr);
        source.setExpandedItemIDs(&open);
        source.setSelectedItemIDs(&c.selected);
        EXPECT_EQ(browser.IsEnabledForMessage(GMsg::kDelete), c.offered) << c.selected.size();
    }
}

TEST_F(DataBrowserModel, CutAndCopyAreOfferedForASelection)
{
    const struct
    {
        GMsg::EMessage command;
        bool withoutSelection;
        bool withSelection;
    } cases[] = {
        {GMsg::kCut, false, true},
        {GMsg::kCopy, false, true},
        {GMsg::kSelectAll, true, true},
        {GMsg::kNewDataSet, false, false},
    };
    const IDs chosen{run1->GetID()};
    for (const auto& c : cases)
    {
        browser.Message(GMsg::kSyncDataBrowser, nullptr);
        EXPECT_EQ(browser.IsEnabledForMessage(c.command), c.withoutSelection) << c.command;
        source.setSelectedItemIDs(&chosen);
        EXPECT_EQ(browser.IsEnabledForMessage(c.command), c.withSelection) << c.command;
    }
}

TEST_F(DataBrowserModel, CutDeletesOnlyWhatReachedTheClipboard)
{
    const StdIDT count2 = ColumnID(run2, L"Count");
    const IDs open{run2->GetID()};
    const IDs chosen{count2};
    const struct
    {
        GMsg::EMessage command;
        long clipboardAnswer;
        bool deletes;
    } cases[] = {
        {GMsg::kCopy, 0, false},
        {GMsg::kCopy, -1, false},
        {GMsg::kCut, -1, false},
        {GMsg::kCut, 0, true},
    };
    for (const auto& c : cases)
    {
        world.copied.clear();
        world.copyResult = c.clipboardAnswer;
        source.setExpandedItemIDs(&open);
        source.setSelectedItemIDs(&chosen);
        browser.Message(c.command, nullptr);
        EXPECT_EQ(world.copied, (std::vector<IDs>{chosen})) << c.command << " " << c.clipboardAnswer;
        EXPECT_EQ(world.deleted.empty(), !c.deletes) << c.command << " " << c.clipboardAnswer;
        EXPECT_EQ(source.itemForDataColumnID(count2) == nullptr, c.deletes);
    }
    EXPECT_EQ(world.deleted, (std::vector<IDs>{chosen}));

    // Nothing selected: nothing is copied, so nothing is cut.
    world.copied.clear();
    world.deleted.clear();
    world.copyResult = 0;
    browser.Message(GMsg::kSyncDataBrowser, nullptr);
    browser.Message(GMsg::kCut, nullptr);
    EXPECT_TRUE(world.copied.empty());
    EXPECT_TRUE(world.deleted.empty());
}

TEST_F(DataBrowserModel, SelectAllTakesTheDataSetsAndTheRowsOfOpenOnes)
{
    const IDs open{run2->GetID()};
    source.setExpandedItemIDs(&open);
    browser.Message(GMsg::kSelectAll, nullptr);
    EXPECT_EQ(source.selectedItemIDs(),
              (IDs{run1->GetID(), run2->GetID(), ColumnID(run2, L"Time"), ColumnID(run2, L"Count")}));
    EXPECT_EQ(browser.GetSelectedItemIDs(), source.selectedItemIDs());

    // A data set stands for its columns; a column selected beside it comes once.
    EXPECT_EQ(browser.GetSelectedColumnIDs(), (IDs{ColumnID(run1, L"Time"), ColumnID(run1, L"Position"),
                                                   ColumnID(run2, L"Time"), ColumnID(run2, L"Count")}));

    // Emptied until the next rebuild.
    browser.Message(GMsg::kClearDataBrowser, nullptr);
    EXPECT_TRUE(Rows().empty());
    browser.Message(GMsg::kSelectAll, nullptr);
    EXPECT_TRUE(source.selectedItemIDs().empty());
    browser.Message(GMsg::kSyncDataBrowser, nullptr);
    EXPECT_EQ(Rows(), (IDs{run1->GetID(), run2->GetID()}));
}

TEST_F(DataBrowserModel, OnlyADataSetTakesDroppedColumnsAndNoDropTakesText)
{
    const StdIDT count2 = ColumnID(run2, L"Count");
    const size_t before = run1->GetColumnIDs(true).size();
    // Not a data set, or no column among the objects: refused, nothing added.
    EXPECT_FALSE(browser.AcceptObjects({count2}, ColumnID(run1, L"Time")));
    EXPECT_FALSE(browser.AcceptObjects({run2->GetID()}, run1->GetID()));
    EXPECT_EQ(run1->GetColumnIDs(true).size(), before);

    // A data set takes the columns among the objects (this test runs without the application
    // that making them needs, so none appears here).
    EXPECT_TRUE(browser.AcceptObjects({run2->GetID(), count2}, run1->GetID()));
    cppstring text = L"Time";
    EXPECT_FALSE(browser.AcceptText(&text, run1->GetID()));
    EXPECT_EQ(text, L"Time");
}

TEST_F(DataBrowserModel, WithoutAWindowThereIsNoViewToKeep)
{
    browser.SetOutlineSource(nullptr);
    GDataBrowser& alone = browser;
    SDataBrowserState state;
    state.m_SelectedItemIDs = {42};
    alone.Message(GMsg::kGetDataBrowserState, &state);
    EXPECT_TRUE(state.m_SelectedItemIDs.empty());
    alone.Message(GMsg::kSetDataBrowserState, &state);
    alone.Message(GMsg::kDelete, nullptr);
    EXPECT_TRUE(world.deleted.empty());
    EXPECT_FALSE(alone.IsEnabledForMessage(GMsg::kCopy));
}
}  // namespace
}  // namespace InDataBrowserModelTest
