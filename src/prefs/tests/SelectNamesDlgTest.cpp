// The select-names dialog: picking one or several names from a list shown eight rows at a time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DialogHooks.h"
#include "Hooks.h"
#include "FakeDlgHost.h"
#include "dialogs/GHelp.h"
#include "prefs/GSelectNamesDlg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSelectNamesDlgTest
{
namespace
{
constexpr std::uint64_t kNone = SSelectNamesOptions::kNoSelection;

std::vector<cppstring> Names(unsigned count)
{
    std::vector<cppstring> names;
    for (unsigned i = 0; i < count; ++i)
        names.push_back(L"Name " + std::to_wstring(i));
    return names;
}

const ControlKey kChecks[] = {IDC_SELECT_NAMES0_CB, IDC_SELECT_NAMES1_CB, IDC_SELECT_NAMES2_CB, IDC_SELECT_NAMES3_CB,
                              IDC_SELECT_NAMES4_CB, IDC_SELECT_NAMES5_CB, IDC_SELECT_NAMES6_CB, IDC_SELECT_NAMES7_CB};
const ControlKey kRadios[] = {IDC_SELECT_ONE_NAME0_RB, IDC_SELECT_ONE_NAME1_RB, IDC_SELECT_ONE_NAME2_RB,
                              IDC_SELECT_ONE_NAME3_RB, IDC_SELECT_ONE_NAME4_RB, IDC_SELECT_ONE_NAME5_RB,
                              IDC_SELECT_ONE_NAME6_RB, IDC_SELECT_ONE_NAME7_RB};

// What the eight rows show: the name of each visible row, "" for a hidden one, and its on state.
struct Rows
{
    std::vector<cppstring> texts;
    std::vector<bool> on;
};

Rows ReadRows(FakeDlgHost& host, bool radio)
{
    Rows rows;
    for (const ControlKey& key : radio ? kRadios : kChecks)
    {
        FakeDlgControl* control = host.Control(key);
        rows.texts.push_back(control->IsVisible() ? control->GetText() : cppstring());
        rows.on.push_back(control->IsVisible() && control->IsOn());
    }
    return rows;
}

std::vector<cppstring> Slice(unsigned first, unsigned count, unsigned total)
{
    std::vector<cppstring> texts;
    for (unsigned i = first; i < first + count; ++i)
        texts.push_back(i < total ? L"Name " + std::to_wstring(i) : cppstring());
    return texts;
}

bool OKEnabled(FakeDlgHost& host) { return host.Control(IDOK)->IsEnabled(); }

TEST(SelectNamesDialog, OpensScrolledToTheFirstPreselectedName)
{
    struct Case
    {
        const char* what;
        unsigned count;
        std::vector<std::uint64_t> preselected;
        bool allowNone;
        bool okEnabled;
        unsigned firstVisible;
        bool scrollShown;
        std::vector<unsigned> on;  // positions shown on
    } cases[] = {
        {"ten names, none picked", 10, {}, false, false, 0, true, {}},
        {"ten names, none picked, none allowed", 10, {}, true, true, 0, true, {}},
        {"eight names fit", 8, {2}, false, true, 0, false, {2}},
        {"three names, rows past them hidden", 3, {}, false, false, 0, false, {}},
        {"position 12 of 20 shows in the last row", 20, {12}, false, true, 5, true, {12}},
        {"a leading none keeps OK to the rule and the list unscrolled", 20, {kNone, 13}, false, false, 0, true, {13}},
        {"positions past the list are passed over", 5, {7, 40, kNone}, false, false, 0, false, {}},
        {"a position past the list does not anchor", 20, {25, 9}, false, true, 2, true, {9}},
        {"only positions past the list, none allowed", 4, {4}, true, true, 0, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SSelectNamesOptions options;
        options.m_names = Names(c.count);
        options.m_selectedIndices = c.preselected;
        options.m_allowNoneSelected = c.allowNone;
        FakeDlgHost host(SelectNamesDlgLayout());
        host.Start<GSelectNamesDlg>(&options);

        EXPECT_EQ(OKEnabled(host), c.okEnabled);
        EXPECT_EQ(host.Control(IDC_SELECT_NAMES_SCROLL)->IsVisible(), c.scrollShown);
        EXPECT_EQ(host.Control(IDC_SELECT_NAMES_SCROLL)->GetValue(), static_cast<int>(c.firstVisible));
        const Rows rows = ReadRows(host, false);
        EXPECT_EQ(rows.texts, Slice(c.firstVisible, 8, c.count));
        std::vector<bool> expectedOn(8, false);
        for (unsigned i : c.on)
            expectedOn[i - c.firstVisible] = true;
        EXPECT_EQ(rows.on, expectedOn);
        EXPECT_EQ(options.m_names, Names(c.count)) << "opening changes nothing in the record";
        EXPECT_EQ(options.m_selectedIndices, c.preselected);
    }
}

TEST(SelectNamesDialog, ClicksTurnNamesOnAndOffAndOKFollows)
{
    SSelectNamesOptions options;
    options.m_names = Names(10);
    FakeDlgHost host(SelectNamesDlgLayout());
    host.Start<GSelectNamesDlg>(&options);
    ASSERT_FALSE(OKEnabled(host));
    ASSERT_TRUE(host.Click(IDC_SELECT_NAMES3_CB));
    EXPECT_TRUE(OKEnabled(host));
    EXPECT_TRUE(host.Control(IDC_SELECT_NAMES3_CB)->IsOn());
    ASSERT_TRUE(host.Click(IDC_SELECT_NAMES3_CB));
    EXPECT_FALSE(OKEnabled(host));
    EXPECT_FALSE(host.Control(IDC_SELECT_NAMES3_CB)->IsOn());
}

TEST(SelectNamesDialog, ScrollingMovesTheNamesAndKeepsThePicks)
{
    SSelectNamesOptions options;
    options.m_names = Names(11);
    FakeDlgHost host(SelectNamesDlgLayout());
    host.Start<GSelectNamesDlg>(&options);
    ASSERT_TRUE(host.Click(IDC_SELECT_NAMES1_CB));  // name 1
    ASSERT_TRUE(host.Move(IDC_SELECT_NAMES_SCROLL, 3));
    Rows rows = ReadRows(host, false);
    EXPECT_EQ(rows.texts, Slice(3, 8, 11));
    EXPECT_EQ(rows.on, std::vector<bool>(8, false));
    ASSERT_TRUE(host.Click(IDC_SELECT_NAMES7_CB));  // name 10
    ASSERT_TRUE(host.Move(IDC_SELECT_NAMES_SCROLL, 0));
    rows = ReadRows(host, false);
    EXPECT_EQ(rows.texts, Slice(0, 8, 11));
    EXPECT_TRUE(rows.on[1]);
    host.Click(IDOK);
    EXPECT_EQ(host.GetResult(), 1);
    EXPECT_EQ(options.m_names, (std::vector<cppstring>{L"Name 1", L"Name 10"}));
    EXPECT_EQ(options.m_selectedIndices, (std::vector<std::uint64_t>{1, 10}));
}

TEST(SelectNamesDialog, OneNameModeLeavesOnlyTheClickedNameOn)
{
    SSelectNamesOptions options;
    options.m_selectOne = true;
    options.m_names = Names(6);
    options.m_selectedIndices = {1, 4};
    FakeDlgHost host(SelectOneNameDlgLayout());
    host.Start<GSelectNamesDlg>(&options);
    EXPECT_TRUE(host.Control(IDC_SELECT_ONE_NAME4_RB)->IsOn());
    ASSERT_TRUE(host.Click(IDC_SELECT_ONE_NAME2_RB));
    std::vector<bool> expected(8, false);
    expected[2] = true;
    EXPECT_EQ(ReadRows(host, true).on, expected);
    host.Click(IDOK);
    EXPECT_EQ(options.m_names, (std::vector<cppstring>{L"Name 2"}));
    EXPECT_EQ(options.m_selectedIndices, (std::vector<std::uint64_t>{2}));
}

TEST(SelectNamesDialog, TheRecordAfterEachWayOfEnding)
{
    struct Case
    {
        const char* what;
        std::function<void(FakeDlgHost&)> user;
        bool result;
        bool pressed;
        std::vector<cppstring> names;
        std::vector<std::uint64_t> indices;
    } cases[] = {
        {"C off, B and D on, OK",
         [](FakeDlgHost& h) {
             h.Click(IDC_SELECT_NAMES2_CB);
             h.Click(IDC_SELECT_NAMES1_CB);
             h.Click(IDC_SELECT_NAMES3_CB);
             h.Click(IDOK);
         }, true, false,
         {L"B", L"D"}, {1, 3}},
        {"picked, Cancel", [](FakeDlgHost& h) { h.Click(IDC_SELECT_NAMES1_CB); h.Click(IDCANCEL); }, false, false,
         {L"A", L"B", L"C", L"D"}, {2}},
        {"picked, extra button",
         [](FakeDlgHost& h) { h.Click(IDC_SELECT_NAMES0_CB); h.Click(IDC_SELECT_NAMES_HIDDEN_BUTTON); }, true, true,
         {L"A", L"B", L"C", L"D"}, {2}},
        {"preselected kept, OK", [](FakeDlgHost& h) { h.Click(IDOK); }, true, false, {L"C"}, {2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SSelectNamesHiddenButton extra{L"Scan Again"};
        SSelectNamesOptions options;
        options.m_names = {L"A", L"B", L"C", L"D"};
        options.m_selectedIndices = {2};
        options.m_hiddenButton = &extra;
        options.m_title = L"Pick";
        options.m_instructions = L"Choose some";
        options.m_okButtonText = L"Connect";
        cppstring title, instructions, okCaption, extraCaption;
        ScopedFakeDialogs dialogs([&](FakeDlgHost& h) {
            title = h.GetTitle();
            instructions = h.Control(IDC_SELECT_NAMES_INSTRUCTIONS_ST)->GetText();
            okCaption = h.Control(IDOK)->GetText();
            extraCaption = h.Control(IDC_SELECT_NAMES_HIDDEN_BUTTON)->GetText();
            c.user(h);
        });
        EXPECT_EQ(GDialogs::OSSelectNamesDialog(&options), c.result);
        EXPECT_EQ(dialogs.GetRunCount(), 1);
        EXPECT_EQ(title, L"Pick");
        EXPECT_EQ(instructions, L"Choose some");
        EXPECT_EQ(okCaption, L"Connect");
        EXPECT_EQ(extraCaption, L"Scan Again");
        EXPECT_EQ(extra.m_pressed, c.pressed);
        EXPECT_EQ(options.m_names, c.names);
        EXPECT_EQ(options.m_selectedIndices, c.indices);
    }
}

TEST(SelectNamesDialog, TheEntryPicksTheLayoutOfItsMode)
{
    for (bool one : {false, true})
    {
        SSelectNamesOptions options;
        options.m_selectOne = one;
        options.m_names = {L"A"};
        bool hasRadios = false, extraShown = true;
        ScopedFakeDialogs dialogs([&](FakeDlgHost& h) {
            hasRadios = h.Control(IDC_SELECT_ONE_NAME0_RB) != nullptr;
            extraShown = h.Control(IDC_SELECT_NAMES_HIDDEN_BUTTON)->IsVisible();
            h.Click(one ? IDC_SELECT_ONE_NAME0_RB : IDC_SELECT_NAMES0_CB);
            h.Click(IDOK);
        });
        EXPECT_TRUE(GDialogs::OSSelectNamesDialog(&options));
        EXPECT_EQ(hasRadios, one);
        EXPECT_FALSE(extraShown) << "no extra button without its description";
        EXPECT_EQ(options.m_selectedIndices, (std::vector<std::uint64_t>{0}));
    }
}

std::vector<cppstring> s_opened;
bool Capture(const cppstring& url, bool)
{
    s_opened.push_back(url);
    return true;
}

TEST(SelectNamesDialog, HelpShowsOnlyWithAPageAndOpensIt)
{
    GHelp::InitHelp();
    GraphoniTest::URLOpenerScope opener(&Capture);
    for (EHelpPage page : {kHelpPageHideHelpButton, kHelpPageUserPreferences})
    {
        s_opened.clear();
        SSelectNamesOptions options;
        options.m_names = {L"A"};
        options.m_helpPage = page;
        FakeDlgHost host(SelectNamesDlgLayout());
        host.Start<GSelectNamesDlg>(&options);
        const bool shown = page != kHelpPageHideHelpButton;
        EXPECT_EQ(host.Control(IDC_HELP_BUTTON)->IsVisible(), shown);
        EXPECT_EQ(host.Click(IDC_HELP_BUTTON), shown);
        if (shown)
        {
            ASSERT_EQ(s_opened.size(), 1u);
            EXPECT_EQ(s_opened[0].substr(s_opened[0].rfind(L'/') + 1), GHelp::gHTMLPageNames[page]);
        }
        else
            EXPECT_TRUE(s_opened.empty());
        EXPECT_FALSE(host.IsEnded());
    }
}
}  // namespace
}  // namespace InSelectNamesDlgTest
