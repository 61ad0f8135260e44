// The data browser: filled, read and checked through the data-browser operations of the control
// access layer, on the fake host (the same source serves the screen).
#include <gtest/gtest.h>

#include <vector>

#include "DataBrowserWorld.h"
#include "FakeDataBrowser.h"
#include "data/GDialogs_DataBrowser.h"
#include "dialogs/GDialogs.h"
#include "dialogs/tests/LogCapture.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataBrowserTest
{
GX_CONTROL_KEY(IDC_DBTEST_PLAIN);
GX_CONTROL_KEY(IDC_DBTEST_SETS);
GX_CONTROL_KEY(IDC_DBTEST_COLUMNS);
GX_CONTROL_KEY(IDC_DBTEST_BY_SET);
GX_CONTROL_KEY(IDC_DBTEST_NAME);
GX_CONTROL_KEY(IDC_DBTEST_MISSING);

namespace
{
using IDs = std::vector<std::uint64_t>;

class BrowserDlg : public GXPlatformDlg
{
public:
    void Initialize(DlgHost* host, int* clicks)
    {
        SetOSDlg(host);
        m_clicks = clicks;
    }
    void OnBrowser() { ++*m_clicks; }

private:
    int* m_clicks = nullptr;
};

const DlgLayout& BrowserLayout()
{
    static const DlgLayout layout{
        L"IDSX_BLANK_NAME",
        {Dlg::DataBrowser(IDC_DBTEST_PLAIN, kDataBrowserType_Plain),
         Dlg::DataBrowser(IDC_DBTEST_SETS, kDataBrowserType_CheckDataSets).Does(&BrowserDlg::OnBrowser),
         Dlg::DataBrowser(IDC_DBTEST_COLUMNS, kDataBrowserType_CheckColumns).Does(&BrowserDlg::OnBrowser),
         Dlg::DataBrowser(IDC_DBTEST_BY_SET, kDataBrowserType_CheckColumnsByDataSet).Does(&BrowserDlg::OnBrowser),
         Dlg::Edit(IDC_DBTEST_NAME)},
        kDlgOKCancel};
    return layout;
}

struct DataBrowser : ::testing::Test
{
    DataBrowser() { host.Start<BrowserDlg>(&clicks); }

    IDs Checked(ControlKey key)
    {
        IDs checked{42};
        EXPECT_TRUE(GDialogs::OSGetDataBrowserCheckedIDs(&host, key, &checked));
        return checked;
    }
    MCDataBrowserSource& Source(ControlKey key) { return *host.Control(key)->GetDataBrowserSource(); }
    IDs Rows(ControlKey key)
    {
        IDs rows;
        MCDataBrowserSource& source = Source(key);
        for (int i = 0; i < source.numberOfChildrenOfItem(nullptr); ++i)
            rows.push_back(source.childOfItem(i, nullptr)->dataWorldID());
        return rows;
    }
    IDs Expanded(ControlKey key)
    {
        const auto& open = FakeDataBrowser::OutlineOf(*host.Control(key)).GetExpandedIDs();
        return IDs(open.begin(), open.end());
    }

    DataBrowserWorld w;
    StdIDT run1 = w.Id(w.run1), run2 = w.Id(w.run2), hidden = w.Id(w.hidden);
    StdIDT time1 = w.Id(w.time1), position1 = w.Id(w.position1), model1 = w.Id(w.model1);
    StdIDT time2 = w.Id(w.time2), count2 = w.Id(w.count2), hiddenColumn = w.Id(w.hiddenColumn);
    int clicks = 0;
    FakeDlgHost host{BrowserLayout()};
};

TEST_F(DataBrowser, ShowsTheListedDataSetsAndReportsWhatTheTypeChecks)
{
    const IDs missing{run2 + 100000};
    const IDs listed{run1, time1, hidden, run2, missing[0]};
    const IDs checked{run1, time1, count2, hiddenColumn, model1};
    const struct
    {
        ControlKey key;
        IDs reported;
    } cases[] = {
        {IDC_DBTEST_PLAIN, {}},
        {IDC_DBTEST_SETS, {run1}},
        {IDC_DBTEST_COLUMNS, {time1, model1, count2}},
        {IDC_DBTEST_BY_SET, {time1, model1, count2}},
    };
    for (const auto& c : cases)
    {
        GDialogs::OSSetDataBrowser(&host, c.key, listed, {}, checked, kDataBrowserCheckType_Items);
        // The column, the hidden data set and the ID of no object are passed over.
        EXPECT_EQ(Rows(c.key), (IDs{run1, run2})) << c.key.GetName();
        EXPECT_EQ(Checked(c.key), c.reported) << c.key.GetName();
        // Every listed data set opens when no expanded IDs are given.
        EXPECT_EQ(Expanded(c.key), (IDs{run1, run2})) << c.key.GetName();
    }
    // Only the data sets named open when some are.
    GDialogs::OSSetDataBrowser(&host, IDC_DBTEST_BY_SET, listed, {run2, time1}, checked, kDataBrowserCheckType_Items);
    EXPECT_EQ(Expanded(IDC_DBTEST_BY_SET), (IDs{run2}));
}

TEST_F(DataBrowser, RowsShowTheLiveNamesAndUnitsOfTheirObjects)
{
    GDialogs::OSSetDataBrowser(&host, IDC_DBTEST_COLUMNS, {run1, run2}, {}, {}, kDataBrowserCheckType_Items);
    MCDataBrowserSource& source = Source(IDC_DBTEST_COLUMNS);
    MCDataBrowserItem* dataSet = source.itemForDataSetID(run1);
    ASSERT_NE(dataSet, nullptr);
    ASSERT_EQ(dataSet->numberOfChildren(), 3);
    const struct
    {
        const MCDataBrowserItem* item;
        const wchar_t* name;
        const wchar_t* units;
    } rows[] = {
        {dataSet, L"Run 1", L"---"},
        {dataSet->columnItemForIndex(0), L"Time", L"s"},
        {dataSet->columnItemForIndex(1), L"Position", L"m"},
        {dataSet->columnItemForIndex(2), L"", L"---"},  // a function model keeps no name of its own
        {source.itemForDataColumnID(count2), L"Count", L"---"},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(row.item->name(), row.name);
        EXPECT_EQ(row.item->units(), row.units);
    }
    // Texts follow the objects: a renamed column, a hidden data set, a column that has gone.
    w.time1->SetName(L"Clock");
    w.run2->SetVisible(false);
    const MCDataBrowserItem* count = source.itemForDataColumnID(count2);
    w.run2->GetChildPtrList().remove(w.count2);
    delete w.count2;
    EXPECT_EQ(dataSet->columnItemForIndex(0)->name(), L"Clock");
    EXPECT_EQ(source.itemForDataSetID(run2)->name(), L"Run 2 (hidden)");
    EXPECT_EQ(count->name(), L"Not Found");
    EXPECT_EQ(count->units(), L"Not Found");
}

TEST_F(DataBrowser, NewDataSetsKeepTheCheckedIDs)
{
    const struct
    {
        ControlKey key;
        IDs checked;
        IDs reset;     // shown next
        IDs reported;  // then reported
    } cases[] = {
        {IDC_DBTEST_BY_SET, {time1, count2}, {run2}, {count2}},
        {IDC_DBTEST_COLUMNS, {position1, time2}, {run2, run1}, {time2, position1}},
        // The checked data sets stay checked too, and the other listed data sets stay unchecked.
        {IDC_DBTEST_SETS, {run2}, {run1, run2}, {run2}},
        {IDC_DBTEST_BY_SET, {time1, count2}, {}, {}},
    };
    for (const auto& c : cases)
    {
        GDialogs::OSSetDataBrowser(&host, c.key, {run1, run2}, {run1}, c.checked, kDataBrowserCheckType_Items);
        GDialogs::OSSetDataBrowserDataSetIDs(&host, c.key, c.reset);
        EXPECT_EQ(Rows(c.key), c.reset) << c.key.GetName();
        EXPECT_EQ(Checked(c.key), c.reported) << c.key.GetName();
        EXPECT_EQ(Expanded(c.key).size(), c.reset.size()) << c.key.GetName();
    }
}

TEST_F(DataBrowser, AnEmptyListEmptiesTheBrowserAndKeepsNoMarks)
{
    GDialogs::OSSetDataBrowser(&host, IDC_DBTEST_BY_SET, {run1, run2}, {}, {time1, count2}, kDataBrowserCheckType_Items);
    GDialogs::OSSetDataBrowserDataSetIDs(&host, IDC_DBTEST_BY_SET, {});
    EXPECT_TRUE(Rows(IDC_DBTEST_BY_SET).empty());
    EXPECT_TRUE(Checked(IDC_DBTEST_BY_SET).empty());
    GDialogs::OSSetDataBrowserDataSetIDs(&host, IDC_DBTEST_BY_SET, {run1, run2});
    EXPECT_EQ(Rows(IDC_DBTEST_BY_SET), (IDs{run1, run2}));
    EXPECT_TRUE(Checked(IDC_DBTEST_BY_SET).empty());
}

TEST_F(DataBrowser, SettingTheCheckedIDsMarksChildRowsOnly)
{
    GDialogs::OSSetDataBrowser(&host, IDC_DBTEST_SETS, {run1, run2}, {}, {run1}, kDataBrowserCheckType_Items);
    GDialogs::OSSetDataBrowserCheckedIDs(&host, IDC_DBTEST_SETS, {run2, time1});
    EXPECT_EQ(Checked(IDC_DBTEST_SETS), (IDs{run1}));
    EXPECT_TRUE(Source(IDC_DBTEST_SETS).itemForDataColumnID(time1)->checked());

    GDialogs::OSSetDataBrowser(&host, IDC_DBTEST_BY_SET, {run1, run2}, {}, {time1}, kDataBrowserCheckType_Items);
    const int reloads = FakeDataBrowser::OutlineOf(*host.Control(IDC_DBTEST_BY_SET)).GetReloadCount();
    GDialogs::OSSetDataBrowserCheckedIDs(&host, IDC_DBTEST_BY_SET, {time2, position1, run1});
    EXPECT_EQ(Checked(IDC_DBTEST_BY_SET), (IDs{position1, time2}));
    // The data-set boxes show the new state of their rows.
    EXPECT_GT(FakeDataBrowser::OutlineOf(*host.Control(IDC_DBTEST_BY_SET)).GetReloadCount(), reloads);
    GDialogs::OSSetDataBrowserCheckedIDs(&host, IDC_DBTEST_BY_SET, {});
    EXPECT_TRUE(Checked(IDC_DBTEST_BY_SET).empty());
}

TEST_F(DataBrowser, ADataSetBoxOfTheByDataSetTypeShowsAndSetsItsRows)
{
    GDialogs::OSSetDataBrowser(&host, IDC_DBTEST_BY_SET, {run1, run2}, {}, {position1}, kDataBrowserCheckType_Items);
    MCDataBrowserSource& source = Source(IDC_DBTEST_BY_SET);
    const auto state = [&](StdIDT id) { return source.checkStateOfItem(source.itemForDataSetID(id)); };
    EXPECT_EQ(state(run1), -1);
    EXPECT_EQ(state(run2), 0);
    // A mixed or empty box fills; a full one empties.
    const struct
    {
        StdIDT clicked;
        IDs checked;
        int run1State;
    } clicksInOrder[] = {
        {run1, {time1, position1, model1}, 1},
        {run1, {}, 0},
        {time1, {time1}, -1},
        {run2, {time1, time2, count2}, -1},
        {model1, {time1, model1, time2, count2}, -1},
    };
    for (const auto& c : clicksInOrder)
    {
        ASSERT_TRUE(host.ClickDataBrowserBox(IDC_DBTEST_BY_SET, c.clicked));
        EXPECT_EQ(Checked(IDC_DBTEST_BY_SET), c.checked);
        EXPECT_EQ(state(run1), c.run1State);
    }
    EXPECT_EQ(clicks, 5);
}

TEST_F(DataBrowser, WhichBoxesTheUserCanClickFollowsTheType)
{
    for (ControlKey key : {IDC_DBTEST_PLAIN, IDC_DBTEST_SETS, IDC_DBTEST_COLUMNS})
        GDialogs::OSSetDataBrowser(&host, key, {run1, run2}, {}, {}, kDataBrowserCheckType_Items);
    const struct
    {
        ControlKey key;
        StdIDT clicked;
        bool reached;
        IDs checked;
    } cases[] = {
        {IDC_DBTEST_PLAIN, run1, false, {}},
        {IDC_DBTEST_PLAIN, time1, false, {}},
        {IDC_DBTEST_SETS, time1, false, {}},  // shown, but not for clicking
        {IDC_DBTEST_SETS, run2, true, {run2}},
        {IDC_DBTEST_COLUMNS, run2, true, {}},  // a mark that nothing reports
        {IDC_DBTEST_COLUMNS, count2, true, {count2}},
        {IDC_DBTEST_COLUMNS, hiddenColumn, false, {count2}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(host.ClickDataBrowserBox(c.key, c.clicked), c.reached) << c.key.GetName();
        EXPECT_EQ(Checked(c.key), c.checked) << c.key.GetName();
    }
    EXPECT_EQ(clicks, 3);

    GDialogs::OSEnableDataBrowser(&host, IDC_DBTEST_COLUMNS, false);
    EXPECT_FALSE(host.Control(IDC_DBTEST_COLUMNS)->IsEnabled());
    EXPECT_FALSE(host.ClickDataBrowserBox(IDC_DBTEST_COLUMNS, time2));
    GDialogs::OSEnableDataBrowser(&host, IDC_DBTEST_COLUMNS, true);
    EXPECT_TRUE(host.ClickDataBrowserBox(IDC_DBTEST_COLUMNS, time2));
    EXPECT_EQ(Checked(IDC_DBTEST_COLUMNS), (IDs{time2, count2}));
}

TEST_F(DataBrowser, AControlThatIsNoBrowserIsLoggedAndLeftAlone)
{
    const struct
    {
        ControlKey key;
        const char* who;
    } controls[] = {{IDC_DBTEST_MISSING, "nil"}, {IDC_DBTEST_NAME, "edit IDC_DBTEST_NAME"}};
    for (const auto& c : controls)
    {
        LogCapture log;
        IDs checked{42};
        EXPECT_FALSE(GDialogs::OSGetDataBrowserCheckedIDs(&host, c.key, &checked));
        EXPECT_EQ(checked, (IDs{42}));
        GDialogs::OSSetDataBrowser(&host, c.key, {run1}, {}, {time1}, kDataBrowserCheckType_Items);
        GDialogs::OSSetDataBrowserDataSetIDs(&host, c.key, {run1});
        GDialogs::OSSetDataBrowserCheckedIDs(&host, c.key, {time1});
        for (const char* operation : {"OSGetDataBrowserCheckedIDs", "OSSetDataBrowser", "OSSetDataBrowserDataSetIDs"})
            EXPECT_TRUE(LogCapture::Contains(std::string("*** GDialogs::") + operation + ": " + c.who + " unhandled."))
                << operation << " " << c.who;
        // Setting the checked IDs passes over an existing control silently.
        EXPECT_EQ(LogCapture::Contains(std::string("*** GDialogs::OSSetDataBrowserCheckedIDs: ") + c.who + " unhandled."),
                  c.key == IDC_DBTEST_MISSING)
            << c.who;
    }

    LogCapture log;
    GDialogs::OSEnableDataBrowser(&host, IDC_DBTEST_MISSING, false);
    EXPECT_TRUE(LogCapture::Contains("*** GDialogs::OSEnableDataBrowser: nil unhandled."));
}
}  // namespace
}  // namespace InDataBrowserTest
