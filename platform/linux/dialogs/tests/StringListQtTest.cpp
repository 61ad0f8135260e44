// The string list on screen: the user's selection runs the handler, code's does not.
#include <gtest/gtest.h>

#include <QListWidget>

#include <memory>

#include "dialogs/GDialogs.h"
#include "dialogs/QtDlgHost.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InStringListQtTest
{
GX_CONTROL_KEY(IDC_LISTQT_LIST);

namespace
{
class CountingDlg : public GXPlatformDlg
{
public:
    void OnList() { ++changes; }
    int changes = 0;
};

const DlgLayout& ListQtLayout()
{
    static const DlgLayout layout{L"IDSX_BLANK_NAME",
                                  {Dlg::StringList(IDC_LISTQT_LIST).Does(&CountingDlg::OnList)},
                                  kDlgOKCancel};
    return layout;
}

TEST(StringListQt, TheUsersSelectionRunsTheHandlerAndCodesDoesNot)
{
    QtDlgHost host(ListQtLayout(), nullptr);
    auto logic = std::make_unique<CountingDlg>();
    CountingDlg& dlg = *logic;
    host.AdoptLogic(std::move(logic));
    GDialogs::OSSetStrings(&host, IDC_LISTQT_LIST, {L"b", L"a", L"b"}, L"b", -1, false);
    GDialogs::OSSetSelection(&host, IDC_LISTQT_LIST, 1, false);
    EXPECT_EQ(dlg.changes, 0);

    auto* list = qobject_cast<QListWidget*>(host.FindWidget(IDC_LISTQT_LIST));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    list->setCurrentRow(2);  // as a click on the third row
    EXPECT_EQ(dlg.changes, 1);
    int index = -9;
    GDialogs::OSGetSelection(&host, IDC_LISTQT_LIST, &index, false);
    EXPECT_EQ(index, 2);
    GDialogs::OSSetAllowsMultiSelection(&host, IDC_LISTQT_LIST, true);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
}
}  // namespace
}  // namespace InStringListQtTest
