// The select-names dialog on screen: both layouts are built, the logic reaches every control, and
// the rows, scroll bar and buttons answer as in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "dialogs/QtDlgHost.h"
#include "dialogs/tests/LogCapture.h"
#include "prefs/GSelectNamesDlg.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSelectNamesScreenTest
{
namespace
{
long CountLines(const char* part)
{
    return LogCapture::CountContaining(part);
}

TEST(SelectNamesOnScreen, BothLayoutsAreBuiltAndReached)
{
    GraphoniTest::BrainScope brain;
    for (bool one : {false, true})
    {
        SCOPED_TRACE(one ? "one name" : "several names");
        const DlgLayout& layout = one ? SelectOneNameDlgLayout() : SelectNamesDlgLayout();
        cppstring problem;
        ASSERT_TRUE(layout.Validate(&problem)) << GTextUtils::ConvertUTF16WideStringToUTF8String(problem);

        SSelectNamesHiddenButton extra{L"Scan Again"};
        SSelectNamesOptions options;
        for (int i = 0; i < 20; ++i)
            options.m_names.push_back(L"Name " + std::to_wstring(i));
        options.m_selectOne = one;
        options.m_selectedIndices = {12};
        options.m_hiddenButton = &extra;
        options.m_helpPage = kHelpPageUserPreferences;

        LogCapture log;
        QtDlgHost host(layout, nullptr);
        layout.ForEachItem([&](const DlgItem& item) {
            if (!item.key.IsNull())
            {
                EXPECT_NE(host.FindWidget(item.key), nullptr) << item.key.GetName();
            }
        });
        auto logic = std::make_unique<GSelectNamesDlg>();
        GSelectNamesDlg* dlg = logic.get();
        logic->SetOSDlg(&host);
        logic->Initialize(&host, &options);
        host.AdoptLogic(std::move(logic));
        EXPECT_EQ(CountLines("could not find value"), 0);
        EXPECT_EQ(CountLines("unhandled."), 0);

        const ControlKey row0 = one ? IDC_SELECT_ONE_NAME0_RB : IDC_SELECT_NAMES0_CB;
        const ControlKey row7 = one ? IDC_SELECT_ONE_NAME7_RB : IDC_SELECT_NAMES7_CB;
        int position = -1;
        GDialogs::OSGetScrollPosition(&host, IDC_SELECT_NAMES_SCROLL, &position);
        EXPECT_EQ(position, 5) << "name 12 shows in the last row";
        cppstring text;
        GDialogs::OSGetControlText(&host, row7, &text);
        EXPECT_EQ(text, L"Name 12");
        bool on = false;
        GDialogs::OSGetButtonValue(&host, row7, &on);
        EXPECT_TRUE(on);
        GDialogs::OSGetControlText(&host, IDC_SELECT_NAMES_HIDDEN_BUTTON, &text);
        EXPECT_EQ(text, L"Scan Again");

        // Scrolled to the end, then a click on row 0 picks name 12.
        GDialogs::OSSetScrollPosition(&host, IDC_SELECT_NAMES_SCROLL, 12);
        dlg->OnScroll();
        GDialogs::OSGetControlText(&host, row0, &text);
        EXPECT_EQ(text, L"Name 12");
        dlg->OnClickItem(0);
        GDialogs::OSGetButtonValue(&host, row0, &on);
        EXPECT_EQ(on, one) << "one-name mode keeps 12 on; several names turns it off";
    }
}
}  // namespace
}  // namespace InSelectNamesScreenTest
