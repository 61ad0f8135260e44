// Tab pages with panels of their own logic: which panel hears of a page change, and in what order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeDlgHost.h"
#include "dialogs/GDialogs.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTabPanelTest
{
GX_CONTROL_KEY(IDC_TABTEST_TABS);
GX_CONTROL_KEY(IDC_TABTEST_FIRST);
GX_CONTROL_KEY(IDC_TABTEST_THIRD);

namespace
{
const DlgLayout& TabTestLayout()
{
    static const DlgLayout layout{L"IDSX_BLANK_NAME",
                                  {Dlg::Tabs(IDC_TABTEST_TABS, {Dlg::Tab(L"IDSX_OK", {Dlg::Edit(IDC_TABTEST_FIRST)}),
                                                                Dlg::Tab(L"IDSX_CANCEL", {}),
                                                                Dlg::Tab(L"IDSX_HELP", {Dlg::Edit(IDC_TABTEST_THIRD)})})},
                                  kDlgOKCancel};
    return layout;
}

// Records each swap with the page the host names as current or pending at that moment.
class RecordingPanel : public GXPlatformDlg
{
public:
    RecordingPanel(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    void SwapPanelIn() override { Note("in"); }
    void SwapPanelOut() override { Note("out"); }

private:
    void Note(const char* what)
    {
        m_log->push_back(m_name + " " + what + " @" + std::to_string(GetOSDlg()->GetCurrentOrPendingPage()));
    }
    std::string m_name;
    std::vector<std::string>* m_log;
};

class TabDlg : public GXPlatformDlg
{
public:
    void Initialize(DlgHost* host) { SetOSDlg(host); }
};

struct TabPanels : ::testing::Test
{
    TabPanels()
    {
        host.Start<TabDlg>();
        first.SetOSDlg(&host);
        third.SetOSDlg(&host);
        host.AddPanel(0, &first);
        host.AddPanel(2, &third);
    }
    std::vector<std::string> log;
    FakeDlgHost host{TabTestLayout()};
    RecordingPanel first{"first", &log};
    RecordingPanel third{"third", &log};
};

TEST_F(TabPanels, TheLeftPanelSwapsOutBeforeTheNewOneSwapsInBothSeeingTheNewPage)
{
    GDialogs::OSSetActivePageIndex(&host, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"first out @2", "third in @2"}));
    EXPECT_EQ(host.GetCurrentOrPendingPage(), 2);
    EXPECT_EQ(GDialogs::OSGetActivePageIndex(&host), 2u);
}

TEST_F(TabPanels, PagesWithoutPanelsAndRepeatedPagesSwapNothing)
{
    struct Step
    {
        unsigned long page;
        std::vector<std::string> heard;
    } steps[] = {
        {0, {}},                   // already shown
        {1, {"first out @1"}},     // page 1 has no panel
        {1, {}},                   // no change
        {2, {"third in @2"}},      // nothing to swap out of page 1
        {0, {"third out @0", "first in @0"}},
    };
    for (const Step& step : steps)
    {
        log.clear();
        GDialogs::OSSetActivePageIndex(&host, step.page);
        EXPECT_EQ(log, step.heard) << "to page " << step.page;
    }
}

TEST_F(TabPanels, ARemovedOrReplacedPanelIsNotToldAnyMore)
{
    std::vector<std::string> otherLog;
    RecordingPanel replacement("replacement", &otherLog);
    replacement.SetOSDlg(&host);
    host.RemovePanel(0);
    host.AddPanel(2, &replacement);
    GDialogs::OSSetActivePageIndex(&host, 2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(otherLog, (std::vector<std::string>{"replacement in @2"}));
}
}  // namespace
}  // namespace InTabPanelTest
