// The control access layer on the fake host: lookup by key, neutral answers for keys that name
// nothing, the kinds each operation handles, selections, ranges and the dialog as a whole.
#include <gtest/gtest.h>

#include <climits>

#include "FakeDlgHost.h"
#include "LogCapture.h"
#include "SampleDlg.h"
#include "gx/GXColor.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InControlAccessTest
{
namespace
{
GX_CONTROL_KEY(IDC_NOT_IN_THIS_DIALOG);

class ControlAccess : public ::testing::Test
{
protected:
    void SetUp() override { host.Start<GSampleDlg>(&record); }
    FakeDlgHost host{SampleDlgLayout()};
    SSampleRecord record;
};

// A wrong or placeholder key used to end the program; now it reaches nothing, answers neutral
// values, changes nothing, and leaves two lines in the log.
TEST_F(ControlAccess, AKeyThatNamesNothingGivesNeutralValues)
{
    for (ControlKey key : {IDC_NOT_IN_THIS_DIALOG, IDC_SAMPLE_FONT_BUTTON, ControlKey()})
    {
        SCOPED_TRACE(key.GetName());
        LogCapture log;
        DlgHost* dlg = &host;
        EXPECT_EQ(GDialogs::FindView(dlg, key), nullptr);

        cppstring text = L"stale";
        bool flag = true, known = true, on = true, focused = true;
        int value = 7, minimum = 7, maximum = 7, page = 7;
        std::size_t start = 7, end = 7;
        GDialogs::OSGetControlText(dlg, key, &text);
        GDialogs::OSIsControlEnabled(dlg, key, &flag);
        GDialogs::OSGetButtonValue(dlg, key, &on);
        GDialogs::OSTriStateGetState(dlg, key, &known, &on);
        GDialogs::OSGetFocus(dlg, key, &focused);
        GDialogs::OSGetSliderValue(dlg, key, &value);
        GDialogs::OSGetScrollRange(dlg, key, &minimum, &maximum, &page);
        GDialogs::OSEditGetSelectionIndex(dlg, key, &start, &end);
        EXPECT_EQ(text, L"");
        EXPECT_FALSE(flag);
        EXPECT_FALSE(known);
        EXPECT_FALSE(on);
        EXPECT_FALSE(focused);
        EXPECT_EQ(value, 0);
        EXPECT_EQ(minimum + maximum + page, 0);
        EXPECT_EQ(start + end, 0u);

        GDialogs::OSSetControlText(dlg, key, L"x");
        GDialogs::OSEnableControl(dlg, key, false);
        GDialogs::OSShowControl(dlg, key, false);
        GDialogs::OSSetFocus(dlg, key);
        GDialogs::OSEditReplaceSelection(dlg, key, L"x");
        GDialogs::OSTriStateOnClick(dlg, key, &known);
        EXPECT_FALSE(host.IsEnded());

        EXPECT_TRUE(LogCapture::Contains(std::string("*** GDialogs could not find value for key \"") + key.GetName()));
        EXPECT_TRUE(LogCapture::Contains("*** GDialogs::OSGetControlText: nil unhandled."));
    }
    // Nothing changed in the dialog.
    EXPECT_EQ(host.Control(IDC_SAMPLE_NAME)->GetText(), L"Alpha");
}

TEST_F(ControlAccess, AControlOfAnotherKindIsLoggedAndKeepsTheResult)
{
    LogCapture log;
    bool on = true;
    GDialogs::OSGetButtonValue(&host, IDC_SAMPLE_NAME, &on);
    EXPECT_TRUE(on) << "left as it was";
    int value = 9;
    GDialogs::OSGetSliderValue(&host, IDC_SAMPLE_AUTOSCALE, &value);
    EXPECT_EQ(value, 9);
    cppstring text = L"stale";
    GDialogs::OSGetControlText(&host, IDC_SAMPLE_LEVEL, &text);
    EXPECT_EQ(text, L"") << "a text is emptied";
    EXPECT_TRUE(LogCapture::Contains("*** GDialogs::OSGetButtonValue: edit IDC_SAMPLE_NAME unhandled."));
    EXPECT_FALSE(LogCapture::Contains("could not find"));

    // Stepper and text-editability operations are silent about other kinds.
    LogCapture::Clear();
    GDialogs::OSSetStepperValue(&host, IDC_SAMPLE_NAME, 3);
    GDialogs::OSSetTextControlEditable(&host, IDC_SAMPLE_LEVEL, false);
    EXPECT_EQ(LogCapture::Count(), 0u);
}

TEST_F(ControlAccess, TextGoesToTheRightPartOfEachKind)
{
    GDialogs::OSSetControlText(&host, IDC_SAMPLE_RESET, L"Reset");
    GDialogs::OSSetControlText(&host, IDC_SAMPLE_UNITS_GROUP, L"Units");
    GDialogs::OSSetControlText(&host, IDC_SAMPLE_CHOICE, QLBResourceStrings::StringValueForKey(L"IDSX_CANCEL"));
    GDialogs::OSSetControlText(&host, IDC_SAMPLE_CHOICE, L"not an item");
    cppstring text;
    GDialogs::OSGetControlText(&host, IDC_SAMPLE_RESET, &text);
    EXPECT_EQ(text, L"Reset");
    GDialogs::OSGetControlText(&host, IDC_SAMPLE_UNITS_GROUP, &text);
    EXPECT_EQ(text, L"Units");
    int index = -5;
    GDialogs::OSGetSliderValue(&host, IDC_SAMPLE_CHOICE, &index);
    EXPECT_EQ(index, 2);
    GDialogs::OSSetSliderValue(&host, IDC_SAMPLE_CHOICE, 99);
    GDialogs::OSGetControlText(&host, IDC_SAMPLE_CHOICE, &text);
    EXPECT_EQ(text, L"") << "a pop-up without a chosen item";
}

TEST_F(ControlAccess, SelectionsCountCharactersAndMinusOneMeansTheEnd)
{
    struct Case
    {
        std::size_t start, end;
        const wchar_t* selected;
        const wchar_t* replaced;
    } cases[] = {
        {2, GDialogs::kSelectionEnd, L"cdef", L"ab+"},
        {2, 4, L"cd", L"ab+ef"},
        {0, 0, L"", L"+abcdef"},
        {4, 99, L"ef", L"abcd+"},  // kept inside the text
    };
    for (ControlKey key : {IDC_SAMPLE_NAME, IDC_SAMPLE_NOTES})
        for (const Case& c : cases)
        {
            GDialogs::OSSetControlText(&host, key, L"abcdef");
            GDialogs::OSEditSetSelectionIndex(&host, key, c.start, c.end);
            std::size_t start = 0, end = 0;
            GDialogs::OSEditGetSelectionIndex(&host, key, &start, &end);
            EXPECT_EQ(cppstring(L"abcdef").substr(start, end - start), c.selected) << key.GetName();
            GDialogs::OSEditReplaceSelection(&host, key, L"+");
            cppstring text;
            GDialogs::OSGetControlText(&host, key, &text);
            EXPECT_EQ(text, c.replaced) << key.GetName();
        }
}

TEST_F(ControlAccess, RangesOfSlidersSteppersAndScrollBars)
{
    int minimum = 0, maximum = 0, page = 0;
    GDialogs::OSSetScrollRange(&host, IDC_SAMPLE_LEVEL, 5, 60, 20);
    GDialogs::OSGetScrollRange(&host, IDC_SAMPLE_LEVEL, &minimum, &maximum, &page);
    EXPECT_EQ(std::vector<int>({minimum, maximum, page}), std::vector<int>({5, 60, 0})) << "a slider has no page";
    GDialogs::OSSetScrollRange(&host, IDC_SAMPLE_SCROLL, 0, 200, 25);
    GDialogs::OSGetScrollRange(&host, IDC_SAMPLE_SCROLL, &minimum, nullptr, &page);
    EXPECT_EQ(page, 25);
    GDialogs::OSSetScrollPosition(&host, IDC_SAMPLE_SCROLL, 150);
    GDialogs::OSGetScrollPosition(&host, IDC_SAMPLE_SCROLL, nullptr);  // passed over
    int position = 0;
    GDialogs::OSGetScrollPosition(&host, IDC_SAMPLE_SCROLL, &position);
    EXPECT_EQ(position, 150);

    GDialogs::OSSetStepperValue(&host, IDC_SAMPLE_STEPS, 9);
    GDialogs::OSSetStepperRange(&host, IDC_SAMPLE_STEPS, 1, 4);
    int steps = 0;
    GDialogs::OSGetStepperValue(&host, IDC_SAMPLE_STEPS, &steps);
    EXPECT_EQ(steps, 4) << "the value stays inside the new range";
}

TEST_F(ControlAccess, FocusDefaultColourTooltipAndVisibility)
{
    LogCapture log;
    bool focused = true;
    GDialogs::OSGetFocus(&host, IDC_SAMPLE_NAME, &focused);
    EXPECT_FALSE(focused);
    GDialogs::OSSetFocus(&host, IDC_SAMPLE_NAME);
    GDialogs::OSGetFocus(&host, IDC_SAMPLE_NAME, &focused);
    EXPECT_TRUE(focused);
    GDialogs::OSSetFocus(&host, IDC_SAMPLE_NAME);
    EXPECT_TRUE(LogCapture::Contains(" GDialogs::OSSetFocus: control already focused"));

    GDialogs::OSSetDefaultButton(&host, IDC_SAMPLE_RESET);
    EXPECT_TRUE(host.Control(IDC_SAMPLE_RESET)->IsDefault());

    GDialogs::OSSetControlColor(&host, IDC_SAMPLE_PROMPT, 5);
    const GXColor::SStandardRGB& rgb = GXColor::kStandardColorRGB[5];
    EXPECT_EQ(host.Control(IDC_SAMPLE_PROMPT)->GetRed(), rgb.red);
    EXPECT_EQ(host.Control(IDC_SAMPLE_PROMPT)->GetBlue(), rgb.blue);

    GDialogs::OSSetControlTooltip(&host, IDC_SAMPLE_LEVEL, L"How much");
    EXPECT_EQ(host.Control(IDC_SAMPLE_LEVEL)->GetTooltip(), L"How much");

    GDialogs::OSShowControl(&host, IDC_SAMPLE_UNITS_GROUP, false);
    EXPECT_FALSE(host.Control(IDC_SAMPLE_UNITS_GROUP)->IsVisible());
    GDialogs::OSSetTextControlEditable(&host, IDC_SAMPLE_NOTES, false);
    EXPECT_FALSE(host.Type(IDC_SAMPLE_NOTES, L"typed"));
}

TEST_F(ControlAccess, ButtonValuesOfBoxesInTheMixedStateReadOn)
{
    GDialogs::OSTriStateSetState(&host, IDC_SAMPLE_AUTOSCALE, false, false);
    EXPECT_TRUE(host.Control(IDC_SAMPLE_AUTOSCALE)->IsMixedAllowed());
    bool on = false;
    GDialogs::OSGetButtonValue(&host, IDC_SAMPLE_AUTOSCALE, &on);
    EXPECT_TRUE(on);
    GDialogs::OSTriStateSetState(&host, IDC_SAMPLE_AUTOSCALE, true, false);
    GDialogs::OSGetButtonValue(&host, IDC_SAMPLE_AUTOSCALE, &on);
    EXPECT_FALSE(on);
    EXPECT_TRUE(host.Control(IDC_SAMPLE_AUTOSCALE)->IsMixedAllowed()) << "once allowed, mixed stays allowed";
}

TEST_F(ControlAccess, TheDialogAsAWhole)
{
    GDialogs::OSSetDialogTitle(&host, L"Sample");
    cppstring title;
    GDialogs::OSGetDialogTitle(&host, &title);
    EXPECT_EQ(title, L"Sample");
    EXPECT_EQ(GDialogs::OSGetWindow(&host), static_cast<void*>(&host));

    EXPECT_EQ(GDialogs::OSGetActivePageIndex(&host), 0u);
    GDialogs::OSSetActivePageIndex(&host, 1);
    EXPECT_EQ(GDialogs::OSGetActivePageIndex(&host), 1u);

    FakeDlgHost withoutTabs(DlgLayout{L"IDSX_NONE", {Dlg::Edit(IDC_SAMPLE_NAME)}, kDlgOK});
    EXPECT_EQ(GDialogs::OSGetActivePageIndex(&withoutTabs), ULONG_MAX) << "-1, sign-extended";
}

TEST_F(ControlAccess, EndingFromATimerAbortsWhateverTheFlagSays)
{
    for (bool ok : {true, false})
    {
        FakeDlgHost dialog(SampleDlgLayout());
        GDialogs::OSEndDialogFromTimer(&dialog, ok);
        EXPECT_EQ(dialog.GetResult(), DlgHost::kModalAbort);
        EXPECT_TRUE(dialog.IsHidden());
    }
    GDialogs::OSEndDialog(&host, true);
    EXPECT_EQ(host.GetResult(), 1);
}
}  // namespace
}  // namespace InControlAccessTest
