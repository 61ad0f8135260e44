// The data world's name service: unique data-set names and the lists of data sets and columns
// that menus and dialogs offer.
#include <gtest/gtest.h>

#include <vector>

#include "DataSetOpsKit.h"
#include "Hooks.h"
#include "data/GDataCollectionQueries.h"
#include "data/GQLBData.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataWorldNamesTest
{
using namespace DataSetOpsTest;

namespace
{
using GResourceText::Text;

using Names = std::vector<cppstring>;

bool& Collecting()
{
    static bool collecting = false;
    return collecting;
}

class DataWorldNames : public DataWorldTest
{
protected:
    DataWorldNames()
    {
        Collecting() = false;
        SDataCollectionQueries queries = GHook<SDataCollectionQueries>::Get();
        queries.isUserCollecting = [] { return Collecting(); };
        m_queries.Install(queries);
    }

    struct SFlags
    {
        bool exposed = true;
        bool visible = true;
        bool fft = false;
        bool histogram = false;
        bool latest = false;
    };
    GDataSet* AddFlagged(const cppstring& name, SFlags flags)
    {
        GDataSet* dataSet = AddDataSet(name);
        dataSet->SetShowInDataBrowser(flags.exposed);
        dataSet->SetVisible(flags.visible);
        dataSet->SetFFT(flags.fft);
        dataSet->SetHistogram(flags.histogram);
        dataSet->SetLatest(flags.latest);
        return dataSet;
    }

    GraphoniTest::DataCollectionQueriesScope m_queries;
};
}  // namespace

TEST_F(DataWorldNames, UniqueNamesTakeTheFirstFreeNumberAndKeepTheBaseWhole)
{
    const cppstring base = Text(L"IDSX_DATA_SET");
    const cppstring space = Text(L"IDSX_SPACE");
    const cppstring separator = Text(L"IDSX_SEPARATOR");
    ASSERT_FALSE(separator.empty());

    EXPECT_EQ(World().GetUniqueDataSetName(L""), base) << "an empty world takes the default unchanged";
    AddDataSet(base);
    AddDataSet(L"Run");
    AddDataSet(L"Run" + space + L"3");
    AddDataSet(L"Trial 4");

    const struct
    {
        cppstring requested;
        cppstring expected;
    } cases[] = {
        {L"", base + space + L"2"},
        {L"Run", L"Run" + space + L"2"},  // the first free number, not the highest plus one
        {L"run", L"run"},                  // letter case counts
        {L"Trial 4", L"Trial 4" + space + L"2"},  // a trailing number is never parsed
        {L"A" + separator + L"B", L"A" + Text(L"IDSX_BLANK") + L"B"},
        {L"Fresh", L"Fresh"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(World().GetUniqueDataSetName(c.requested), c.expected) << static_cast<const std::wstring&>(c.requested);

    // The separator goes before clashes are tested.
    AddDataSet(L"A" + Text(L"IDSX_BLANK") + L"B");
    EXPECT_EQ(World().GetUniqueDataSetName(L"A" + separator + L"B"), L"A" + Text(L"IDSX_BLANK") + L"B" + space + L"2");
}

TEST_F(DataWorldNames, DataSetListsFollowTheirFlags)
{
    GDataSet* plain = AddFlagged(L"Plain", {});
    AppendColumn(plain, L"X");
    AddFlagged(L"Hidden", {.visible = false});
    GDataSet* fft = AddFlagged(L"FFT", {.fft = true});
    AppendColumn(fft, L"F");
    AddFlagged(L"Histogram", {.histogram = true});
    GDataSet* unexposed = AddFlagged(L"Fit", {.exposed = false});
    AppendColumn(unexposed, L"Y");
    GDataSet* latest = AddFlagged(L"Latest", {.latest = true});
    AppendColumn(latest, L"Z");

    EXPECT_EQ(World().GetExposedDataSetNames(), (Names{L"Plain", L"Hidden", L"FFT", L"Histogram", L"Latest"}));
    EXPECT_EQ(World().GetShowableDataSetNames(), (Names{L"Hidden"}));
    EXPECT_EQ(World().GetHideableDataSetNames(), (Names{L"Plain", L"FFT", L"Histogram", L"Latest"}));
    // "Hidden" has no column.
    EXPECT_EQ(World().GetSortableDataSetNames(), (Names{L"Plain", L"Latest"}));
    EXPECT_EQ(World().GetNumExposedDataSets(), 5);
    const StdIDVector normal{plain->GetID(), World().GetDataSetID(L"Hidden"), latest->GetID()};
    EXPECT_EQ(World().GetNormalDataSetIDs(), normal);
    EXPECT_EQ(World().GetAddColumnDataSetIDs(), normal);

    // While a run fills, it can be neither hidden nor sorted; afterwards it can again.
    Collecting() = true;
    EXPECT_EQ(World().GetHideableDataSetNames(), (Names{L"Plain", L"FFT", L"Histogram"}));
    EXPECT_EQ(World().GetSortableDataSetNames(), (Names{L"Plain"}));
    Collecting() = false;
    EXPECT_EQ(World().GetHideableDataSetNames(), (Names{L"Plain", L"FFT", L"Histogram", L"Latest"}));
}

TEST_F(DataWorldNames, AnEmptyWorldGivesEmptyLists)
{
    EXPECT_TRUE(World().GetExposedDataSetNames().empty());
    EXPECT_TRUE(World().GetSelectableColumnNames().empty());
    EXPECT_TRUE(World().GetUniqueColumnNames(true, true, false).empty());
    EXPECT_EQ(World().GetNumExposedDataSets(), 0);
    EXPECT_FALSE(World().IsNameInMultipleDataSets(L"X"));
    EXPECT_FALSE(World().ColumnWithNameExists(L"X"));
    EXPECT_FALSE(World().ColumnsDataSetIncludesNamedColumn(12345, L"X"));
}

TEST_F(DataWorldNames, DataSetsWithTimeIgnoreTheirFlags)
{
    GDataSet* hidden = AddFlagged(L"Hidden", {.exposed = false, .visible = false});
    AppendColumn(hidden, Text(L"IDSX_TIME"));
    GDataSet* tagged = AddFlagged(L"Tagged", {});
    AppendColumn(tagged, L"Clock")->SetMatchTag(L"Time");
    GDataSet* none = AddFlagged(L"None", {});
    AppendColumn(none, L"Position");
    EXPECT_EQ(World().GetDataSetNamesWithTime(), (Names{L"Hidden", L"Tagged"}));
}

TEST_F(DataWorldNames, UniqueColumnNamesKeepTheFirstColumnOfEachName)
{
    GDataSet* first = AddFlagged(L"First", {});
    GColumn* firstTemp = AppendColumn(first, L"Temp", L"C");
    GColumn* locked = AppendColumn(first, L"Locked");
    locked->SetAllowUserDelete(false);
    GDataSet* second = AddFlagged(L"Second", {});
    AppendColumn(second, L"Temp", L"F");
    GColumn* pressure = AppendColumn(second, L"Pressure", L"kPa");
    GDataSet* unexposed = AddFlagged(L"Fit", {.exposed = false});
    GColumn* fit = AppendColumn(unexposed, L"Fit");
    GDataSet* fft = AddFlagged(L"FFT", {.fft = true});
    GColumn* magnitude = AppendColumn(fft, L"Magnitude");

    const StdIDVector shortIDs{firstTemp->GetID(), locked->GetID(), pressure->GetID(), magnitude->GetID()};
    EXPECT_EQ(World().GetUniqueColumnNameIDs(false, false, false), shortIDs);
    EXPECT_EQ(World().GetUniqueColumnNames(false, false, false), (Names{L"Temp", L"Locked", L"Pressure", L"Magnitude"}));

    const struct
    {
        bool includeUnexposed, withUnits, userDeletableOnly;
        Names expected;
    } cases[] = {
        {false, true, false,
         {firstTemp->GetNameWithUnits(), locked->GetNameWithUnits(), second->GetColumn(L"Temp")->GetNameWithUnits(),
          pressure->GetNameWithUnits(), magnitude->GetNameWithUnits()}},
        {false, false, true, {L"Temp", L"Pressure", L"Magnitude"}},
        {true, false, false, {L"Temp", L"Locked", L"Pressure", L"Fit", L"Magnitude"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(World().GetUniqueColumnNames(c.includeUnexposed, c.withUnits, c.userDeletableOnly), c.expected)
            << c.includeUnexposed << c.withUnits << c.userDeletableOnly;
    EXPECT_NE(firstTemp->GetNameWithUnits(), second->GetColumn(L"Temp")->GetNameWithUnits());
    (void)fit;

    // The normal data sets only, every column.
    EXPECT_EQ(World().GetUniqueNonFFTHistogramColumnNames(false), (Names{L"Temp", L"Locked", L"Pressure"}));
    EXPECT_EQ(World().GetUniqueNonFFTHistogramColumnNames(true).size(), 4u);
}

TEST_F(DataWorldNames, SelectableNamesAreFullOnlyBesideAnotherNormalDataSet)
{
    GDataSet* run = AddFlagged(L"Run", {});
    AppendColumn(run, L"Time", L"s");
    AppendColumn(run, L"Time", L"s");  // two columns of one name both stay
    GDataSet* fft = AddFlagged(L"FFT", {.fft = true});
    AppendColumn(fft, L"Magnitude");
    EXPECT_EQ(World().GetSelectableColumnNames(), (Names{L"Time", L"Time"}));

    GDataSet* second = AddFlagged(L"Second", {});
    AppendColumn(second, L"X");
    const cppstring separator = Text(L"IDSX_SEPARATOR");
    EXPECT_EQ(World().GetSelectableColumnNames(),
              (Names{L"Run" + separator + L"Time", L"Run" + separator + L"Time", L"Second" + separator + L"X"}));
}

TEST_F(DataWorldNames, LookupsByNameCountDataSetsNotColumns)
{
    GDataSet* first = AddFlagged(L"First", {});
    GColumn* a = AppendColumn(first, L"A", L"m");
    GColumn* twin = AppendColumn(first, L"A", L"m");
    const cppstring withUnits = a->GetNameWithUnits();
    ASSERT_EQ(twin->GetNameWithUnits(), withUnits);
    EXPECT_FALSE(World().IsNameInMultipleDataSets(withUnits)) << "twice in one data set is once";
    EXPECT_EQ(World().GetDataSetsWithNamedChild(withUnits), StdIDVector{first->GetID()});

    AddFlagged(L"Empty", {});
    GDataSet* second = AddFlagged(L"Second", {.exposed = false});
    GColumn* b = AppendColumn(second, L"A", L"m");
    auto* model = new GQLBData(kFunctionModelType, second);
    second->GetChildPtrList().push_back(model);
    GDataWorld::InvalidateLookups();

    EXPECT_TRUE(World().IsNameInMultipleDataSets(withUnits));
    EXPECT_FALSE(World().IsNameInMultipleDataSets(L"A")) << "the name with units is compared";
    EXPECT_EQ(World().GetDataSetsWithNamedChild(withUnits), (StdIDVector{first->GetID(), second->GetID()}));
    EXPECT_EQ(World().GetSetsAndObjectsWithNamedChild(withUnits),
              (StdIDVector{first->GetID(), a->GetID(), twin->GetID(), second->GetID(), b->GetID(), model->GetID()}));

    EXPECT_TRUE(World().ColumnWithNameExists(L"A"));
    EXPECT_FALSE(World().ColumnWithNameExists(L"a"));
    EXPECT_TRUE(World().ColumnsDataSetIncludesNamedColumn(model->GetID(), L"A"));
    EXPECT_FALSE(World().ColumnsDataSetIncludesNamedColumn(model->GetID(), L"B"));
    EXPECT_FALSE(World().ColumnsDataSetIncludesNamedColumn(second->GetID(), L"A")) << "a data set owns no data set";
}

TEST_F(DataWorldNames, DeepChildIDsLeaveOutWholeDataSetsNotAsked)
{
    GDataSet* run = AddFlagged(L"Run", {});
    GColumn* x = AppendColumn(run, L"X");
    GDataSet* fft = AddFlagged(L"FFT", {.fft = true});
    GColumn* magnitude = AppendColumn(fft, L"Magnitude");
    GDataSet* histogram = AddFlagged(L"Histogram", {.histogram = true});
    GColumn* counts = AppendColumn(histogram, L"Counts");
    AppendColumn(AddFlagged(L"Fit", {.exposed = false}), L"Fit");

    EXPECT_EQ(World().GetExposedDeepChildIDVector(false, true),
              (StdIDVector{run->GetID(), x->GetID(), histogram->GetID(), counts->GetID()}));
    EXPECT_EQ(World().GetExposedDeepChildIDVector(true, false),
              (StdIDVector{run->GetID(), x->GetID(), fft->GetID(), magnitude->GetID()}));
}
}  // namespace InDataWorldNamesTest
