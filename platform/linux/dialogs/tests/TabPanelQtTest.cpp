// On screen, the user's change of tab page swaps the panels of the pages.
#include <gtest/gtest.h>

#include <QTabWidget>

#include <string>
#include <vector>

#include "dialogs/GXPlatformDlg.h"
#include "dialogs/QtDlgHost.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTabPanelQtTest
{
GX_CONTROL_KEY(IDC_TABQT_TABS);

namespace
{
const DlgLayout& TabQtLayout()
{
    static const DlgLayout layout{L"IDSX_BLANK_NAME",
                                  {Dlg::Tabs(IDC_TABQT_TABS, {Dlg::Tab(L"IDSX_OK", {}), Dlg::Tab(L"IDSX_CANCEL", {})})},
                                  kDlgOKCancel};
    return layout;
}

class Panel : public GXPlatformDlg
{
public:
    Panel(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    void SwapPanelIn() override { Note(" in @"); }
    void SwapPanelOut() override { Note(" out @"); }

private:
    void Note(const char* what) { m_log->push_back(m_name + what + std::to_string(GetOSDlg()->GetCurrentOrPendingPage())); }
    std::string m_name;
    std::vector<std::string>* m_log;
};

TEST(TabPanelQt, ClickingATabSwapsTheLeftPanelOutAndTheNewOneIn)
{
    QtDlgHost host(TabQtLayout(), nullptr);
    host.AdoptLogic(std::make_unique<GXPlatformDlg>());
    std::vector<std::string> log;
    Panel first("first", &log), second("second", &log);
    first.SetOSDlg(&host);
    second.SetOSDlg(&host);
    host.AddPanel(0, &first);
    host.AddPanel(1, &second);

    auto* tabs = qobject_cast<QTabWidget*>(host.FindWidget(IDC_TABQT_TABS));
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(1);  // as a click on the second tab does
    EXPECT_EQ(log, (std::vector<std::string>{"first out @1", "second in @1"}));
    EXPECT_EQ(host.GetActivePageIndex(), 1);
    log.clear();
    host.SetActivePageIndex(0);
    EXPECT_EQ(log, (std::vector<std::string>{"second out @0", "first in @0"}));
}
}  // namespace
}  // namespace InTabPanelQtTest
