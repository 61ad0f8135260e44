// The one-field edit dialog: the record is written only by OK.
#include <gtest/gtest.h>

#include <functional>

#include "Hooks.h"
#include "FakeDlgHost.h"
#include "core/GUtils.h"
#include "dialogs/GSimpleEditDlg.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InEditDlgTest
{
namespace
{
TEST(SimpleEditDialog, OKWritesTheFieldAndCancelKeepsTheRecord)
{
    const cppstring title = QLBResourceStrings::StringValueForKey(L"IDSX_NEW_FOLDER_TITLE");
    struct Case
    {
        const char* what;
        const wchar_t* initial;
        std::function<void(FakeDlgHost&)> user;
        bool result;
        const wchar_t* text;
    } cases[] = {
        {"name typed, OK", L"", [](FakeDlgHost& h) { h.Type(IDC_SIMPLE_EDIT_EDIT, L"Lab 3 \u00e9t\u00e9"); h.Click(IDOK); },
         true, L"Lab 3 \u00e9t\u00e9"},
        {"name typed, Cancel", L"", [](FakeDlgHost& h) { h.Type(IDC_SIMPLE_EDIT_EDIT, L"Lab 3"); h.Click(IDCANCEL); },
         false, L""},
        {"name typed, Escape", L"Old", [](FakeDlgHost& h) { h.Type(IDC_SIMPLE_EDIT_EDIT, L"New"); h.Dismiss(); },
         false, L"Old"},
        {"emptied, OK", L"Old", [](FakeDlgHost& h) { h.Type(IDC_SIMPLE_EDIT_EDIT, L""); h.Click(IDOK); }, true, L""},
        {"untouched, OK", L"Old", [](FakeDlgHost& h) { h.Click(IDOK); }, true, L"Old"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SSimpleEdit record{title, c.initial};
        cppstring shownTitle, shownText;
        ScopedFakeDialogs dialogs([&](FakeDlgHost& h) {
            shownTitle = h.GetTitle();
            shownText = h.Control(IDC_SIMPLE_EDIT_EDIT)->GetText();
            c.user(h);
        });
        EXPECT_EQ(GDialogs::OSSimpleEditDialog(&record), c.result);
        EXPECT_EQ(dialogs.GetRunCount(), 1);
        EXPECT_EQ(shownTitle, title) << "the caller's title replaces the declared one";
        EXPECT_EQ(shownText, c.initial);
        EXPECT_EQ(record.m_text, c.text);
        EXPECT_EQ(record.m_title, title);
    }
}

TEST(SimpleEditDialog, TheRecordChangesOnlyWhenOKIsChosen)
{
    FakeDlgHost host(SimpleEditDlgLayout());
    SSimpleEdit record{L"Rename", L"Before"};
    host.Start<GSimpleEditDlg>(&record);
    host.Type(IDC_SIMPLE_EDIT_EDIT, L"After");
    EXPECT_EQ(record.m_text, L"Before") << "typing does not reach the record";
    host.Click(IDOK);
    EXPECT_TRUE(host.IsEnded());
    EXPECT_EQ(host.GetResult(), 1);
    EXPECT_EQ(record.m_text, L"After");
}

TEST(SimpleEditDialogDeathTest, ANullRecordIsAProgrammingError)
{
    // The assertion report is an alert: answered here, the program then ends.
    const auto answer = [](const GUtils::SAlertRequest&) { return 0; };
    EXPECT_EXIT(
        {
            GraphoniTest::AlertResponderScope responder(answer);
            FakeDlgHost host(SimpleEditDlgLayout());
            host.Start<GSimpleEditDlg>(static_cast<SSimpleEdit*>(nullptr));
        },
        ::testing::ExitedWithCode(1), "GSimpleEditDlg.cpp");
}
}  // namespace
}  // namespace InEditDlgTest
