// The dialog helpers: colour pop-ups with their buttons, the decimal-places pop-up, pop-ups of
// resource texts, the insert-symbol entry, insertion at the caret and radio groups.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "DialogHooks.h"
#include "Hooks.h"
#include "FakeDlgHost.h"
#include "dialogs/GDialogs.h"
#include "gx/GXColor.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDialogHelpersTest
{
GX_CONTROL_KEY(IDC_HELPERTEST_POPUP);
GX_CONTROL_KEY(IDC_HELPERTEST_WELL);
GX_CONTROL_KEY(IDC_HELPERTEST_FIELD);
GX_CONTROL_KEY(IDC_HELPERTEST_A);
GX_CONTROL_KEY(IDC_HELPERTEST_B);
GX_CONTROL_KEY(IDC_HELPERTEST_C);
GX_CONTROL_KEY(IDC_HELPERTEST_OTHER);

namespace
{
const DlgLayout& HelperTestLayout()
{
    static const DlgLayout layout{L"IDSX_BLANK_NAME",
                                  {Dlg::PopUp(IDC_HELPERTEST_POPUP), Dlg::ColorWell(IDC_HELPERTEST_WELL),
                                   Dlg::Edit(IDC_HELPERTEST_FIELD), Dlg::Check(IDC_HELPERTEST_A, L"IDSX_BLANK_NAME"),
                                   Dlg::Check(IDC_HELPERTEST_B, L"IDSX_BLANK_NAME"),
                                   Dlg::Check(IDC_HELPERTEST_C, L"IDSX_BLANK_NAME")},
                                  kDlgOKCancel};
    return layout;
}

class HelperDlg : public GXPlatformDlg
{
public:
    void Initialize(DlgHost* host, int*) { SetOSDlg(host); }
};

using GResourceText::Text;

// The picker answers a fixed colour and counts its calls, in place of the user.
struct PickerScope
{
    explicit PickerScope(bool answers, SColor color = SColor())
    {
        picker.Install([this, answers, color](SColor* out) {
            ++calls;
            if (answers)
                *out = color;
            return answers;
        });
    }
    int calls = 0;
    GraphoniTest::ColorPickerScope picker;
};

struct DialogHelpers : ::testing::Test
{
    DialogHelpers()
    {
        GXColor::InitializeColors();
        host.Start<HelperDlg>(&unused);
    }
    int unused = 0;
    FakeDlgHost host{HelperTestLayout()};
    DlgControl* Control(ControlKey key) { return GDialogs::FindView(&host, key); }
    int Selection()
    {
        int index = -1;
        GDialogs::OSGetSelection(&host, IDC_HELPERTEST_POPUP, &index, false);
        return index;
    }
    SColor Button()
    {
        SColor color;
        GDialogs::OSGetColorButton(&host, IDC_HELPERTEST_WELL, &color);
        return color;
    }
    void Choose(int index, bool transparent, bool tick)
    {
        GDialogs::OSSetSelection(&host, IDC_HELPERTEST_POPUP, index, false);
        GDialogs::OnColorCombo(&host, IDC_HELPERTEST_POPUP, IDC_HELPERTEST_WELL, transparent, tick);
    }
};

SColor Standard(EColor color) { return GXColor::GetStandardColor(color); }
}  // namespace

TEST_F(DialogHelpers, ColourPopUpLayouts)
{
    struct Case
    {
        bool transparent, tick;
        std::size_t count;
        std::vector<cppstring> head;
    };
    const Case cases[] = {
        {true, false, 49, {Text(L"IDSX_TRANSPARENT"), Text(L"IDSX_CUSTOM"), GXColor::GetStandardColorName(0)}},
        {false, false, 48, {Text(L"IDSX_CUSTOM"), GXColor::GetStandardColorName(0)}},
        {false, true, 6,
         {Text(L"IDSX_CUSTOM"), GXColor::GetStandardColorName(46), GXColor::GetStandardColorName(44),
          GXColor::GetStandardColorName(42), GXColor::GetStandardColorName(43), GXColor::GetStandardColorName(41)}},
    };
    for (const Case& c : cases)
    {
        GDialogs::SetColorCombo(&host, IDC_HELPERTEST_POPUP, c.transparent, c.tick);
        const std::vector<cppstring> items = Control(IDC_HELPERTEST_POPUP)->GetItems();
        ASSERT_EQ(items.size(), c.count) << c.transparent << c.tick;
        EXPECT_EQ(std::vector<cppstring>(items.begin(), items.begin() + c.head.size()), c.head);
        EXPECT_EQ(items.back(), GXColor::GetStandardColorName(c.tick ? 41 : 46));
    }
}

TEST_F(DialogHelpers, ChoosingAnEntryPutsItsColourOnTheButtonOrOpensThePicker)
{
    const SColor picked(0x1234, 0x5678, 0x9ABC);  // no standard colour
    struct Case
    {
        bool transparent, tick;
        int index;
        bool opensPicker;
        EColor shown;  // on the button when the picker stays shut
    };
    const Case cases[] = {
        {true, false, 0, false, 44},  {true, false, 1, true, 0},    {true, false, 2, false, 0},
        {false, false, 0, true, 0},   {false, false, 1, false, 0},  {false, false, 47, false, 46},
        {false, true, 3, false, 42},  {false, true, 5, false, 41},  {false, true, 0, true, 0},
    };
    for (const Case& c : cases)
    {
        GDialogs::SetColorCombo(&host, IDC_HELPERTEST_POPUP, c.transparent, c.tick);
        GDialogs::OSSetColorButton(&host, IDC_HELPERTEST_WELL, Standard(10));
        PickerScope picker(true, picked);
        Choose(c.index, c.transparent, c.tick);
        EXPECT_EQ(picker.calls, c.opensPicker ? 1 : 0) << c.index;
        if (c.opensPicker)
        {
            // The button shows the picked colour; the pop-up stays on the custom entry.
            EXPECT_EQ(Button(), picked);
            EXPECT_EQ(Selection(), c.transparent ? 1 : 0);
        }
        else
        {
            EXPECT_EQ(Button(), Standard(c.shown)) << c.index;
        }
    }
}

TEST_F(DialogHelpers, TransparentIsReadFromThePopUpNotTheButton)
{
    GDialogs::SetColorCombo(&host, IDC_HELPERTEST_POPUP, true, false);
    Choose(0, true, false);
    SColor color;
    bool transparent = false;
    EXPECT_TRUE(GDialogs::GetColor(&host, IDC_HELPERTEST_POPUP, IDC_HELPERTEST_WELL, &color, &transparent));
    EXPECT_TRUE(transparent);
    EXPECT_EQ(color, Standard(44));

    Choose(2 + 44, true, false);  // dark gray itself is not transparent
    EXPECT_TRUE(GDialogs::GetColor(&host, IDC_HELPERTEST_POPUP, IDC_HELPERTEST_WELL, &color, &transparent));
    EXPECT_FALSE(transparent);
    EXPECT_EQ(color, Standard(44));
    // No transparent out-pointer: only the colour is read.
    EXPECT_TRUE(GDialogs::GetColor(&host, IDC_HELPERTEST_POPUP, IDC_HELPERTEST_WELL, &color, nullptr));
    // A key that names no well answers the read's failure.
    EXPECT_FALSE(GDialogs::GetColor(&host, IDC_HELPERTEST_POPUP, IDC_HELPERTEST_OTHER, &color, nullptr));
}

TEST_F(DialogHelpers, MatchingColourSelectsItsEntryOrTheCustomOne)
{
    struct Case
    {
        bool transparent, tick;
        SColor color;
        int selected;
    };
    const Case cases[] = {
        {false, false, Standard(5), 6},  {true, false, Standard(5), 7}, {false, true, Standard(41), 5},
        {false, true, Standard(5), 0},   {false, false, SColor(1, 2, 3), 0},
        {true, false, SColor(1, 2, 3), 1},
    };
    for (const Case& c : cases)
    {
        GDialogs::SetColorCombo(&host, IDC_HELPERTEST_POPUP, c.transparent, c.tick);
        GDialogs::SetMatchingComboColor(&host, IDC_HELPERTEST_POPUP, c.color, c.transparent, c.tick);
        EXPECT_EQ(Selection(), c.selected) << c.transparent << c.tick;
    }
}

TEST_F(DialogHelpers, ButtonClickTakesThePickedColourAndThePopUpFollows)
{
    GDialogs::SetColorCombo(&host, IDC_HELPERTEST_POPUP, true, false);
    {
        PickerScope picker(true, Standard(5));
        GDialogs::OnColorButton(&host, IDC_HELPERTEST_POPUP, IDC_HELPERTEST_WELL, true, false);
        EXPECT_EQ(Button(), Standard(5));
        EXPECT_EQ(Selection(), 7);
    }
    {
        // Nothing picked: button and pop-up stay as they were.
        PickerScope picker(false);
        GDialogs::OnColorButton(&host, IDC_HELPERTEST_POPUP, IDC_HELPERTEST_WELL, true, false);
        EXPECT_EQ(picker.calls, 1);
        EXPECT_EQ(Button(), Standard(5));
        EXPECT_EQ(Selection(), 7);
    }
}

TEST_F(DialogHelpers, DecimalPlacesPopUp)
{
    const cppstring automatic = Text(L"IDSX_AUTOMATIC");
    const cppstring maxText = Text(L"IDSX_MAX_PRECISION");
    struct Case
    {
        cppstring current;
        bool automaticAllowed, showSelection, decimalPlaces;
        cppstring first;
        int selected;
    };
    const Case cases[] = {
        {L"3", true, true, true, automatic, 4},       {L"3", false, true, true, Text(L"IDSX_0"), 3},
        {automatic, true, true, false, Text(L"IDSX_1"), 0}, {Text(L"IDSX_0"), false, true, false, Text(L"IDSX_1"), 0},
        {L"2", true, false, true, automatic, -1},
    };
    for (const Case& c : cases)
    {
        GDialogs::SetDecimalPlacesCombo(&host, IDC_HELPERTEST_POPUP, c.current, c.automaticAllowed, c.showSelection,
                                        c.decimalPlaces);
        const std::vector<cppstring> items = Control(IDC_HELPERTEST_POPUP)->GetItems();
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.front(), c.first) << c.selected;
        EXPECT_EQ(items.back(), maxText);
        EXPECT_EQ(Selection(), c.selected) << c.selected;
    }
}

TEST_F(DialogHelpers, SetStringsListsTheResourceRunEndExclusive)
{
    const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_1");
    GDialogs::SetStrings(&host, IDC_HELPERTEST_POPUP, first, first + 3, Text(L"IDSX_2"), -1, true);
    EXPECT_EQ(Control(IDC_HELPERTEST_POPUP)->GetItems(),
              (std::vector<cppstring>{Text(L"IDSX_1"), Text(L"IDSX_2"), Text(L"IDSX_3")}));
    EXPECT_EQ(Selection(), 1);
}

TEST_F(DialogHelpers, ReplacingTheSelectionPutsTheCaretAfterTheText)
{
    GDialogs::OSSetControlText(&host, IDC_HELPERTEST_FIELD, L"abcdefghij");
    GDialogs::OSEditSetSelectionIndex(&host, IDC_HELPERTEST_FIELD, 3, 7);
    GDialogs::EditReplaceSelection(&host, IDC_HELPERTEST_FIELD, L"XY");
    cppstring text;
    GDialogs::OSGetControlText(&host, IDC_HELPERTEST_FIELD, &text);
    EXPECT_EQ(text, L"abcXYhij");
    std::size_t start = 0, end = 0;
    GDialogs::OSEditGetSelectionIndex(&host, IDC_HELPERTEST_FIELD, &start, &end);
    EXPECT_EQ(start, 5u);
    EXPECT_EQ(end, 5u);
}

TEST_F(DialogHelpers, InsertSymbolGoesInAtTheCaretWithTheFocus)
{
    GDialogs::OSSetControlText(&host, IDC_HELPERTEST_FIELD, L"20C");
    GDialogs::OSEditSetSelectionIndex(&host, IDC_HELPERTEST_FIELD, 2, 2);
    GDialogs::HandleInsertSymbol(&host, IDC_HELPERTEST_FIELD, cppstring::npos);  // nothing chosen
    cppstring text;
    GDialogs::OSGetControlText(&host, IDC_HELPERTEST_FIELD, &text);
    EXPECT_EQ(text, L"20C");

    const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_INSERT_SYMBOL01");
    GDialogs::HandleInsertSymbol(&host, IDC_HELPERTEST_FIELD, 1);
    const cppstring symbol = QLBResourceStrings::GetStringByIndex(first + 1);
    EXPECT_EQ(symbol, Text(L"IDSX_INSERT_SYMBOL02"));
    GDialogs::OSGetControlText(&host, IDC_HELPERTEST_FIELD, &text);
    EXPECT_EQ(text, L"20" + symbol + L"C");
    bool focused = false;
    GDialogs::OSGetFocus(&host, IDC_HELPERTEST_FIELD, &focused);
    EXPECT_TRUE(focused);
}

TEST(DialogHelperStrings, InsertSymbolRunsAreConsecutiveAndOfOneLength)
{
    const std::uint64_t symbols = QLBResourceStrings::GetStringIndexByKey(L"IDSX_INSERT_SYMBOL01");
    const std::uint64_t display = QLBResourceStrings::GetStringIndexByKey(L"IDSX_INSERT_SYMBOL_DISPLAY01");
    const std::uint64_t last = QLBResourceStrings::GetStringIndexByKey(L"IDSX_INSERT_SYMBOL_DISPLAY_LAST");
    ASSERT_LT(display, last);
    ASSERT_EQ(display - symbols, last - display);  // each symbol has its menu text
    for (std::uint64_t i = 0; i < last - display; ++i)
    {
        const cppstring symbol = QLBResourceStrings::GetStringByIndex(symbols + i);
        EXPECT_EQ(QLBResourceStrings::GetStringByIndex(display + i).substr(0, symbol.size()), symbol) << i;
    }
    // The decimal-places run: automatic, then 0 to the last count in order.
    const std::uint64_t automatic = QLBResourceStrings::GetStringIndexByKey(L"IDSX_AUTOMATIC");
    const std::uint64_t maxIndex = QLBResourceStrings::GetStringIndexByKey(L"IDSX_MAX_PRECISION");
    ASSERT_LT(automatic, maxIndex);
    for (std::uint64_t i = automatic + 1; i <= maxIndex; ++i)
        EXPECT_EQ(QLBResourceStrings::GetStringByIndex(i), std::to_wstring(i - automatic - 1));
}

TEST_F(DialogHelpers, RadioGroupTurnsOnlyTheChosenButtonOn)
{
    const std::vector<ControlKey> group{IDC_HELPERTEST_A, IDC_HELPERTEST_B, IDC_HELPERTEST_C};
    auto states = [&] {
        std::vector<bool> on;
        for (ControlKey key : group)
        {
            bool value = false;
            GDialogs::OSGetButtonValue(&host, key, &value);
            on.push_back(value);
        }
        return on;
    };
    GDialogs::OSSetButtonValue(&host, IDC_HELPERTEST_A, true);
    GDialogs::HandleRadioGroup(&host, group, IDC_HELPERTEST_B);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    GDialogs::HandleRadioGroup(&host, group, IDC_HELPERTEST_OTHER);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
}

TEST_F(DialogHelpers, UnsignedSelectionReadSignExtendsNoSelection)
{
    GDialogs::SetColorCombo(&host, IDC_HELPERTEST_POPUP, false, true);
    GDialogs::OSSetSelection(&host, IDC_HELPERTEST_POPUP, 4, false);
    std::uint64_t index = 0;
    GDialogs::OSGetSelection(&host, IDC_HELPERTEST_POPUP, &index, false);
    EXPECT_EQ(index, 4u);
    GDialogs::OSSetSelection(&host, IDC_HELPERTEST_POPUP, -1, false);
    GDialogs::OSGetSelection(&host, IDC_HELPERTEST_POPUP, &index, false);
    EXPECT_EQ(index, UINT64_MAX);
}

TEST_F(DialogHelpers, TheDialogsOwnInsertSymbolEntryInsertsAtTheCaret)
{
    auto& dlg = static_cast<HelperDlg&>(*host.GetLogic());
    GDialogs::OSSetControlText(&host, IDC_HELPERTEST_FIELD, L"ab");
    GDialogs::OSEditSetSelectionIndex(&host, IDC_HELPERTEST_FIELD, 1, 1);
    dlg.HandleInsertSymbolPopUp(IDC_HELPERTEST_FIELD, 0);
    cppstring text;
    GDialogs::OSGetControlText(&host, IDC_HELPERTEST_FIELD, &text);
    EXPECT_EQ(text, L"a" + QLBResourceStrings::StringValueForKey(L"IDSX_INSERT_SYMBOL01") + L"b");
}
}  // namespace InDialogHelpersTest
