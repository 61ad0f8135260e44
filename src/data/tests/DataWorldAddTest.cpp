// New data sets, default colours and markers of new columns, adding columns by name, moving
// columns between data sets and finding data sets like a given one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DataSetOpsKit.h"
#include "Hooks.h"
#include "MarkupStandIns.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataWorldAddTest
{
using namespace DataSetOpsTest;

namespace
{
using GResourceText::Text;

class DataWorldAdd : public DataWorldTest
{
protected:
    // The New Data Set preference as the preferences would answer it.
    void SetNewDataSetXY(bool on)
    {
        SDataCollectionPreferences preferences = GHook<SDataCollectionPreferences>::Get();
        preferences.newDataSetXY = on ? [] { return true; } : [] { return false; };
        m_preferences.Install(preferences);
    }
    GraphoniTest::DataCollectionPreferencesScope m_preferences;
};
}  // namespace

TEST_F(DataWorldAdd, DefaultDataSetsTakeTheFirstFreeNumber)
{
    const StdIDT first = World().NewDefaultDataSet();
    const StdIDT second = World().NewDefaultDataSet();
    const StdIDT third = World().NewDefaultDataSet();
    const cppstring base = Text(L"IDSX_DATA_SET");
    const cppstring space = Text(L"IDSX_SPACE");
    EXPECT_EQ(World().GetDataSet(first)->GetName(), base);
    EXPECT_EQ(World().GetDataSet(second)->GetName(), base + space + L"2");
    EXPECT_EQ(World().GetDataSet(third)->GetName(), base + space + L"3");
    EXPECT_TRUE(World().GetDataSet(third)->IsAutoCreated());
    EXPECT_EQ(m_application.BrowserMessages(), (std::vector<GMsg::EMessage>(3, GMsg::kSyncDataBrowser)));

    GStdObject::DeleteObject(&World(), second);
    const StdIDT again = World().NewEmptyDataSet();
    EXPECT_EQ(World().GetDataSet(again)->GetName(), base + space + L"2");
    EXPECT_FALSE(World().GetDataSet(again)->IsAutoCreated());
    EXPECT_EQ(World().GetChildPtrList().back()->GetID(), again) << "new data sets come last";

    // A proposal cannot hold the separator of full names.
    const GDataSet* proposed = World().AddNewDataSet(L"Left" + Text(L"IDSX_SEPARATOR") + L"Right");
    ASSERT_NE(proposed, nullptr);
    EXPECT_EQ(proposed->GetName(), L"Left" + Text(L"IDSX_BLANK") + L"Right");
    EXPECT_EQ(World().GetDataSet(L"Left" + Text(L"IDSX_BLANK") + L"Right"), proposed);
}

TEST_F(DataWorldAdd, TheDefaultMarkerIsTheLeastUsedFromOne)
{
    const struct
    {
        std::vector<int> styles;
        int expected;
    } cases[] = {
        {{}, 1},
        {{1}, 2},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 1},
        {{0, 0, 1, 2, 2, 3}, 4},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 3}, 2},
        // A style no marker has (from a damaged document) counts for none.
        {{1, 40, -3}, 2},
    };
    for (const auto& c : cases)
    {
        World().DestroyDataWorld();
        GDataSet* run = AddDataSet(L"Run");
        for (int style : c.styles)
            AppendColumn(run, L"C")->SetPointProtectorStyle(static_cast<EPointProtectorStyle>(style));
        EXPECT_EQ(World().GetDefaultNewPPStyle(), c.expected) << c.styles.size() << " columns";
    }
}

TEST_F(DataWorldAdd, ANewColumnsDefaultsFollowItsDataSetsPlace)
{
    AddDataSet(L"Run 1");
    GDataSet* run2 = AddDataSet(L"Run 2");
    AppendColumn(run2, L"A")->SetPointProtectorStyle(static_cast<EPointProtectorStyle>(1));
    AppendColumn(run2, L"B")->SetPointProtectorStyle(static_cast<EPointProtectorStyle>(2));

    SColor color;
    EPointProtectorStyle style = kPointProtectorNone;
    World().SetColumnColorAndPPStyle(&color, &style, run2->GetID());
    EXPECT_EQ(color, GXColor::GetDefaultNewColumnColor(1, 2));
    EXPECT_EQ(style, 3);

    const SColor untouched = GXColor::GetStandardColor(static_cast<EColor>(18));
    color = untouched;
    style = static_cast<EPointProtectorStyle>(7);
    World().SetColumnColorAndPPStyle(&color, &style, run2->GetID() + 1000);
    EXPECT_EQ(color, untouched);
    EXPECT_EQ(style, 7);
}

TEST_F(DataWorldAdd, NewDataSetWithThePreferenceOnMakesAnEmptyOneAndRecordsTheUndoStep)
{
    SetNewDataSetXY(true);
    GDataSet* model = AddDataSet(L"Run 1");
    AppendColumn(model, L"Time", L"s");
    m_application.browserState.m_ExpandedItemIDs = {model->GetID()};

    GDataSet* made = World().OnNewDataSet();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, World().GetChildPtrList().back());
    EXPECT_EQ(made->GetName(), Text(L"IDSX_DATA_SET"));
    EXPECT_TRUE(made->GetChildPtrList().empty());
    EXPECT_FALSE(made->IsAutoCreated());
    EXPECT_FALSE(made->IsLatest());
    EXPECT_EQ(UndoLabels(), (std::vector<cppstring>{Text(L"IDSX_NEWDATASET")}));
    EXPECT_EQ(m_application.BrowserMessages(),
              (std::vector<GMsg::EMessage>{GMsg::kGetDataBrowserState, GMsg::kSyncDataBrowser, GMsg::kNewDataObjects,
                                           GMsg::kSyncDataBrowser, GMsg::kSetDataBrowserState}));
    ASSERT_EQ(m_application.appliedStates.size(), 1u);
    EXPECT_EQ(m_application.appliedStates[0].m_ExpandedItemIDs, (StdIDVector{model->GetID(), made->GetID()}));
    ASSERT_EQ(m_application.newObjects.size(), 1u);
    EXPECT_EQ(m_application.newObjects[0], (StdIDVector{made->GetID()}));
}

TEST_F(DataWorldAdd, NewDataSetWithoutAModelMakesAnEmptyOne)
{
    SetNewDataSetXY(false);
    GDataSet* fft = AddDataSet(L"FFT");
    fft->SetFFT(true);
    GColumn* spectrum = AppendColumn(fft, L"Power");
    AddValues(spectrum, {1, 2});

    GDataSet* made = World().OnNewDataSet();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, fft);
    EXPECT_TRUE(made->GetChildPtrList().empty());
    EXPECT_EQ(spectrum->GetNumberOfCells(), 2u) << "the FFT data set is no model and stays as it was";
    EXPECT_EQ(UndoLabels().size(), 1u);
}

TEST_F(DataWorldAdd, AddingAColumnByName)
{
    GDataSet* run = AddDataSet(L"Run");
    AppendColumn(run, L"X");
    GQLBData* added = World().AddNewColumn(L"Run", L"X");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetName(), L"X" + Text(L"IDSX_SPACE") + L"2");
    EXPECT_EQ(run->GetChildPtrList().back(), added);
    EXPECT_EQ(static_cast<GColumn*>(added)->GetPointProtectorStyle(), 1) << "a marker is chosen";
    EXPECT_EQ(added->GetColor(), GXColor::GetStandardColor(static_cast<EColor>(2))) << "and a colour";
    EXPECT_EQ(World().AddNewColumn(L"Elsewhere", L"X"), nullptr);
}

TEST_F(DataWorldAdd, MovingAColumnIntoADataSetWithThatNameRenamesItAndSaysSo)
{
    GDataSet* run1 = AddDataSet(L"Run 1");
    AddChosenColumn(run1, L"Time", L"s");
    GDataSet* run2 = AddDataSet(L"Run 2");
    GColumn* moving = AddChosenColumn(run2, L"Time", L"s");
    AddValues(moving, {1, 2, 3});
    GColumn* staying = AddChosenColumn(run2, L"Position", L"m");

    GraphoniTest::AlertCapture alerts;
    World().MoveColumn(L"Time", L"Run 2", L"Run 1");
    const cppstring renamed = L"Time" + Text(L"IDSX_SPACE") + L"2";
    EXPECT_EQ(moving->GetName(), renamed);
    EXPECT_EQ(moving->GetParent(), run1);
    EXPECT_EQ(run1->GetChildPtrList().back(), moving);
    EXPECT_EQ(run2->GetChildIDVector(), (StdIDVector{staying->GetID()}));
    EXPECT_EQ(moving->GetNumberOfCells(), 3u) << "the column keeps its cells";
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_EQ(alerts.Alerts()[0].message, Text(L"IDSX_TRIED_TO_ADD_SAME_NAME_COLUMN") + renamed);
}

TEST_F(DataWorldAdd, MovingWithinOneDataSetOrAColumnItDoesNotHoldChangesNothing)
{
    GDataSet* run1 = AddDataSet(L"Run 1");
    GColumn* time = AppendColumn(run1, L"Time");
    GDataSet* run2 = AddDataSet(L"Run 2");
    World().MoveColumn(L"Time", L"Run 1", L"Run 1");
    World().MoveColumn(L"Nothing", L"Run 1", L"Run 2");
    EXPECT_EQ(run1->GetChildIDVector(), (StdIDVector{time->GetID()}));
    EXPECT_TRUE(run2->GetChildPtrList().empty());
}

TEST_F(DataWorldAdd, SimilarDataSetsHoldEveryColumnNameAndAreOfTheSameKind)
{
    GDataSet* given = AddDataSet(L"Given");
    AppendColumn(given, L"Time");
    AppendColumn(given, L"Position");
    GDataSet* more = AddDataSet(L"More");
    AppendColumn(more, L"Velocity");
    AppendColumn(more, L"Position");
    AppendColumn(more, L"Time");
    GDataSet* other = AddDataSet(L"Other");
    AppendColumn(other, L"Time");
    AppendColumn(other, L"Distance");
    GDataSet* fft = AddDataSet(L"FFT");
    fft->SetFFT(true);
    AppendColumn(fft, L"Time");
    AppendColumn(fft, L"Position");
    GDataSet* alike = AddDataSet(L"Alike");
    AppendColumn(alike, L"Position");
    AppendColumn(alike, L"Time");

    EXPECT_EQ(World().GetSimilarDataSets(given->GetID()), (StdIDVector{more->GetID(), alike->GetID()}));
}

TEST_F(DataWorldAdd, NewDataSetCopiesTheFirstListedDataSetsColumnsEmptyAndFreshlyDrawn)
{
    SetNewDataSetXY(false);
    MarkupTest::DocumentReader document(&World());
    MarkupTest::SourceServerReader sourceServer;
    GDataSet* hidden = AddDataSet(L"Fits");
    hidden->SetShowInDataBrowser(false);
    AddChosenColumn(hidden, L"Fit");
    auto* model = new MarkupTest::BlockDataSet(&World());
    World().AddNewDataSet(model);
    model->SetName(L"Run 1");
    model->SetLatest(true);
    GColumn* time = AddChosenColumn(model, L"Time", L"s");
    AddValues(time, {0, 1, 2});
    time->SetProtected(true);
    time->SetUserEditable(false);
    time->SetUserCreated(false);
    GColumn* position = AddChosenColumn(model, L"Position", L"m");
    AddValues(position, {4, 5, 6});
    AddDataSet(L"Run 2");

    GDataSet* made = World().OnNewDataSet();
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made, World().GetChildPtrList().back());
    EXPECT_FALSE(made->IsLatest());
    EXPECT_FALSE(made->IsAutoCreated());
    EXPECT_EQ(made->GetColumnNames(false, false), (std::vector<cppstring>{L"Time", L"Position"}));
    const std::uint64_t place = World().GetChildPtrList().size() - 1;
    int index = 0;
    for (StdIDT id : made->GetColumnIDs(true))
    {
        GColumn* column = made->GetColumn(id);
        EXPECT_TRUE(column->IsEmpty());
        EXPECT_FALSE(column->IsProtected());
        EXPECT_TRUE(column->IsUserEditable());
        EXPECT_TRUE(column->IsUserCreated());
        EXPECT_EQ(column->GetColor(), GXColor::GetDefaultNewColumnColor(place, index)) << index;
        ++index;
    }
    // Fit, Time and Position hold 0, 1 and 2: the copies take the least used styles after them.
    ASSERT_EQ(index, 2);
    EXPECT_EQ(made->GetColumnByIndex(0)->GetPointProtectorStyle(), 3);
    EXPECT_EQ(made->GetColumnByIndex(1)->GetPointProtectorStyle(), 4);
    EXPECT_EQ(time->GetNumberOfCells(), 3u) << "the model keeps its cells";
    EXPECT_EQ(UndoLabels(), (std::vector<cppstring>{Text(L"IDSX_NEWDATASET")}));
    // The paste hands the browser its view back too; the command's own state comes last.
    ASSERT_FALSE(m_application.appliedStates.empty());
    const StdIDVector& expanded = m_application.appliedStates.back().m_ExpandedItemIDs;
    EXPECT_NE(std::find(expanded.begin(), expanded.end(), made->GetID()), expanded.end());
    EXPECT_EQ(m_application.BrowserMessages().back(), GMsg::kSetDataBrowserState);
}

TEST_F(DataWorldAdd, NewDataSetWhoseCopyAddsNothingLeavesTheModelAlone)
{
    SetNewDataSetXY(false);
    MarkupTest::DocumentReader document(&World());
    MarkupTest::SourceServerReader sourceServer;
    // A data set that writes nothing gives a paste with no data set in it.
    class SilentDataSet : public GDataSet
    {
    public:
        using GDataSet::GDataSet;
        void WriteToXMBLStream(std::wostream*) override {}
    };
    GDataSet* model = new SilentDataSet(&World());
    World().GetChildPtrList().push_back(model);
    model->SetName(L"Run 1");
    GDataWorld::InvalidateLookups();
    GColumn* time = AddChosenColumn(model, L"Time", L"s");
    AddValues(time, {0, 1, 2});
    time->SetProtected(true);

    GDataSet* made = World().OnNewDataSet();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, model);
    EXPECT_TRUE(made->GetChildPtrList().empty());
    EXPECT_EQ(time->GetNumberOfCells(), 3u);
    EXPECT_TRUE(time->IsProtected());
    EXPECT_FALSE(UndoLabels().empty());
}

TEST_F(DataWorldAdd, NewDataSetMessagesMakeOneAndReportItWhenAsked)
{
    SetNewDataSetXY(true);
    GDataSet* made = nullptr;
    EXPECT_EQ(World().Message(GMsg::kNewDataSet, &made), 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, World().GetChildPtrList().back());

    EXPECT_EQ(World().Message(GMsg::kAddNewDataSet, nullptr), 0);
    EXPECT_EQ(World().GetChildPtrList().size(), 2u);
    EXPECT_NE(World().GetChildPtrList().back(), made);
}
}  // namespace InDataWorldAddTest
