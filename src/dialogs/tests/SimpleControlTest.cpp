// Simple controls addressed by control key: each operation reaches the dialog's control through
// the control access layer of the owner's host.
#include <gtest/gtest.h>

#include <climits>

#include "FakeDlgHost.h"
#include "dialogs/QLBSimpleControl.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSimpleControlTest
{
GX_CONTROL_KEY(IDC_SIMPLE_LABEL);
GX_CONTROL_KEY(IDC_SIMPLE_CHECK);
GX_CONTROL_KEY(IDC_SIMPLE_POPUP);
GX_CONTROL_KEY(IDC_SIMPLE_SLIDER);
GX_CONTROL_KEY(IDC_SIMPLE_EDIT);

namespace
{
const DlgLayout& SimpleLayout()
{
    static const DlgLayout layout{L"IDSX_BLANK_NAME",
                                  {Dlg::Label(IDC_SIMPLE_LABEL, L"IDSX_OK"), Dlg::Check(IDC_SIMPLE_CHECK, L"IDSX_OK"),
                                   Dlg::PopUp(IDC_SIMPLE_POPUP), Dlg::Slider(IDC_SIMPLE_SLIDER, 0, 10),
                                   Dlg::Edit(IDC_SIMPLE_EDIT)},
                                  kDlgOKCancel};
    return layout;
}

class OwnerDlg : public GXPlatformDlg
{
public:
    void Initialize(DlgHost* host) { SetOSDlg(host); }
};

struct SimpleControls : ::testing::Test
{
    SimpleControls() { host.Start<OwnerDlg>(); }
    FakeDlgHost host{SimpleLayout()};
};

TEST_F(SimpleControls, AssigningATextSetsTheTitleAndYieldsTheText)
{
    QLBSimpleControl label(host.GetLogic(), IDC_SIMPLE_LABEL, L"_label");
    const std::wstring text = L"Battery";
    const std::wstring& result = (label = text);
    EXPECT_EQ(&result, &text);
    EXPECT_EQ(host.Control(IDC_SIMPLE_LABEL)->GetText(), L"Battery");
    EXPECT_EQ(label.Title(), L"Battery");
}

TEST_F(SimpleControls, StatesAndValuesReachTheControls)
{
    QLBSimpleControl check(host.GetLogic(), IDC_SIMPLE_CHECK, L"");
    check.SetBoolValue(true);
    EXPECT_TRUE(host.Control(IDC_SIMPLE_CHECK)->IsOn());
    EXPECT_TRUE(check.BoolValue());
    check.Show(false);
    EXPECT_FALSE(host.Control(IDC_SIMPLE_CHECK)->IsVisible());

    QLBSimpleControl slider(host.GetLogic(), IDC_SIMPLE_SLIDER, L"");
    slider.SetValue(7);
    EXPECT_EQ(slider.Value(), 7);

    // Editable stands for enabled when the control is reached by key.
    QLBSimpleControl edit(host.GetLogic(), IDC_SIMPLE_EDIT, L"");
    edit.SetEditable(false);
    EXPECT_FALSE(host.Control(IDC_SIMPLE_EDIT)->IsEnabled());
    EXPECT_FALSE(edit.Editable());
    EXPECT_FALSE(edit.Enabled());
}

TEST_F(SimpleControls, PopUpItemsTakeSeparatorsAndNoSelectionReadsAsTheLargestIndex)
{
    QLBSimpleControl popUp(host.GetLogic(), IDC_SIMPLE_POPUP, L"");
    popUp.SetSelectionStrings({L"Alpha", L"-", L"Beta"});
    EXPECT_EQ(host.Control(IDC_SIMPLE_POPUP)->GetItems(), (std::vector<cppstring>{L"Alpha", L"", L"Beta"}));
    EXPECT_EQ(popUp.SelectionIndex(), ULONG_MAX);
    popUp.SetSelectionIndex(2);
    EXPECT_EQ(popUp.SelectionIndex(), 2u);
    EXPECT_EQ(popUp.Title(), L"Beta");
    popUp.SetSelectionStrings({L"Gamma"});
    EXPECT_EQ(host.Control(IDC_SIMPLE_POPUP)->GetItems(), (std::vector<cppstring>{L"Gamma"}));
}

TEST_F(SimpleControls, AnOwnerWithoutAWindowGivesNeutralValuesAndChangesNothing)
{
    QLBSimpleControlOwner noWindow;
    OwnerDlg notShown;  // a dialog's logic before it has a host
    for (QLBSimpleControlOwner* owner : {static_cast<QLBSimpleControlOwner*>(&noWindow),
                                         static_cast<QLBSimpleControlOwner*>(&notShown)})
    {
        QLBSimpleControl control(owner, IDC_SIMPLE_LABEL, L"_label");
        control = L"ignored";
        control.SetValue(3);
        control.SetBoolValue(true);
        EXPECT_EQ(control.Title(), L"");
        EXPECT_FALSE(control.Enabled());
        EXPECT_FALSE(control.BoolValue());
        EXPECT_EQ(control.Value(), 0);
        EXPECT_EQ(control.SelectionIndex(), 0u);
    }
    EXPECT_EQ(host.Control(IDC_SIMPLE_LABEL)->GetText(), L"OK");
}
}  // namespace
}  // namespace InSimpleControlTest
