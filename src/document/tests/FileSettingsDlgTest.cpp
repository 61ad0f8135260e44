// The file settings dialog and the File Settings command: what the dialog shows, what it gives
// back, what it refuses, and how the document takes the result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogHooks.h"
#include "DocumentTestKit.h"
#include "FakeDlgHost.h"
#include "Hooks.h"
#include "document/GDocument.h"
#include "document/GFileSettingsDlg.h"
#include "formula/GMathEngine.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InFileSettingsDlgTest
{
using DocumentTest::DocumentScope;

namespace
{
using GResourceText::Text;

bool IsOn(FakeDlgHost& host, ControlKey key) { return host.Control(key)->IsOn(); }
bool IsEnabled(FakeDlgHost& host, ControlKey key) { return host.Control(key)->IsEnabled(); }

int Selected(FakeDlgHost& host, ControlKey popUp)
{
    int index = -1;
    GDialogs::OSGetSelection(&host, popUp, &index, false);
    return index;
}

cppstring SelectedText(FakeDlgHost& host, ControlKey popUp)
{
    const int index = Selected(host, popUp);
    const std::vector<cppstring> items = host.Control(popUp)->GetItems();
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)]
                                                                          : cppstring();
}

int IndexOfText(FakeDlgHost& host, ControlKey popUp, const cppstring& text)
{
    const std::vector<cppstring> items = host.Control(popUp)->GetItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text)
            return static_cast<int>(i);
    return -1;
}

// A build date and time one year after this program's.
cppstring LaterBuild()
{
    cppstring text = GTimeUtils::GetBuildDateTimeText();
    // "Mmm dd yyyy hh:mm:ss": the year is characters 7 to 10.
    const int year = std::stoi(text.substr(7, 4));
    text.replace(7, 4, std::to_wstring(year + 1));
    return text;
}
}  // namespace

TEST(FileSettingsDialog, ShowsTheRecordAndItsDocumentsName)
{
    DocumentScope scope;
    scope.Document()->SetFileRef(GFileRef(L"/labs/pendulum.gmbl"));
    ASSERT_EQ(scope.Document()->GetUserFileName(), L"pendulum.gmbl");
    SFileSettings settings;
    settings.bRadians = false;
    settings.numDerivativePoints = 15;
    settings.numSmoothingPoints = 97;
    settings.bShowZero = true;
    settings.bSensorConflictEnabled = false;
    settings.bShowGraphMatch = true;
    settings.graphMatch = SGraphMatchSettings{false, true, true, 5};

    FakeDlgHost host(FileSettingsDlgLayout());
    host.Start<GFileSettingsDlg>(&settings);

    cppstring title;
    GDialogs::OSGetDialogTitle(&host, &title);
    EXPECT_EQ(title, GTextUtils::StringReplace(Text(L"IDSX_FILE_SETTINGS_TITLE"), L"%s", L"pendulum.gmbl"));
    EXPECT_TRUE(IsOn(host, IDC_DEGREES));
    EXPECT_FALSE(IsOn(host, IDC_RADIANS));
    const std::vector<cppstring> counts = host.Control(IDC_DERIVATIVE)->GetItems();
    ASSERT_EQ(counts.size(), static_cast<std::size_t>(GMathEngine::kNumSmoothingPts));
    EXPECT_EQ(counts.front(), L"3");
    EXPECT_EQ(counts.back(), L"97");
    EXPECT_EQ(SelectedText(host, IDC_DERIVATIVE), L"15");
    EXPECT_EQ(SelectedText(host, IDC_SMOOTHING), L"97");
    EXPECT_TRUE(IsOn(host, IDC_FILE_SETTINGS_SHOW_ZERO));
    EXPECT_FALSE(IsOn(host, IDC_FILE_SETTINGS_SHOW_DATA_MARK));
    EXPECT_FALSE(IsOn(host, IDC_FILE_SETTINGS_SHOW_SENSOR_CONFLICT));
    EXPECT_TRUE(IsOn(host, IDC_FILE_SETTINGS_SHOW_GRAPH_MATCH));
    EXPECT_FALSE(IsOn(host, IDC_FILE_SETTINGS_GRAPH_MATCH_CONSTANT));
    EXPECT_TRUE(IsOn(host, IDC_FILE_SETTINGS_GRAPH_MATCH_LINEAR));
    EXPECT_TRUE(IsOn(host, IDC_FILE_SETTINGS_GRAPH_MATCH_QUADRATIC));
    EXPECT_EQ(SelectedText(host, IDC_GRAPH_MATCH_NUM_SECTIONS), L"5");
    EXPECT_TRUE(IsEnabled(host, IDC_GRAPH_MATCH_NUM_SECTIONS));
}

TEST(FileSettingsDialog, TheSegmentCountPopUpShowsAndStoresCounts)
{
    DocumentScope scope;
    const std::vector<cppstring> texts = GFileSettingsDlg::GetGraphMatchSectionTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), Text(L"IDSX_GRAPH_MATCH_SECTIONS_AUTOMATIC"));

    struct Case
    {
        const char* what;
        std::uint64_t stored;
        cppstring shown;
        cppstring chosen;         // the entry the user then picks
        std::uint64_t result;     // what OK stores
    } cases[] = {
        {"a listed count", 3, L"3", L"8", 8},
        {"automatic stays automatic", 0, Text(L"IDSX_GRAPH_MATCH_SECTIONS_AUTOMATIC"), L"1", 1},
        {"an unlisted count shows automatic", 500, Text(L"IDSX_GRAPH_MATCH_SECTIONS_AUTOMATIC"),
         Text(L"IDSX_GRAPH_MATCH_SECTIONS_AUTOMATIC"), 0},
        {"choosing automatic stores 0", 4, L"4", Text(L"IDSX_GRAPH_MATCH_SECTIONS_AUTOMATIC"), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SFileSettings settings;
        settings.bShowGraphMatch = true;
        settings.graphMatch.numSections = c.stored;
        FakeDlgHost host(FileSettingsDlgLayout());
        host.Start<GFileSettingsDlg>(&settings);
        EXPECT_EQ(SelectedText(host, IDC_GRAPH_MATCH_NUM_SECTIONS), c.shown);
        const int chosen = IndexOfText(host, IDC_GRAPH_MATCH_NUM_SECTIONS, c.chosen);
        ASSERT_GE(chosen, 0);
        ASSERT_TRUE(host.Choose(IDC_GRAPH_MATCH_NUM_SECTIONS, chosen));
        ASSERT_TRUE(host.Click(IDOK));
        EXPECT_TRUE(host.IsEnded());
        EXPECT_EQ(settings.graphMatch.numSections, c.result);
    }
}

TEST(FileSettingsDialog, ASegmentTextIsACountOnlyWhenItIsANumber)
{
    struct Case
    {
        cppstring text;
        std::uint64_t sections;
    } cases[] = {{L"6", 6}, {L"2.7", 2}, {L"Automatic", 0}, {L"", 0}, {L"-4", 0}, {L"1e300", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GFileSettingsDlg::SectionsOfText(c.text), c.sections) << c.text.size();
}

TEST(FileSettingsDialog, OKGivesBackEveryControl)
{
    DocumentScope scope;
    SFileSettings settings;
    settings.numDerivativePoints = 4;  // not offered: no entry is selected
    FakeDlgHost host(FileSettingsDlgLayout());
    host.Start<GFileSettingsDlg>(&settings);
    EXPECT_EQ(Selected(host, IDC_DERIVATIVE), -1);

    ASSERT_TRUE(host.Click(IDC_DEGREES));
    EXPECT_FALSE(IsOn(host, IDC_RADIANS)) << "the angle buttons are one group";
    ASSERT_TRUE(host.Choose(IDC_SMOOTHING, 12));
    ASSERT_TRUE(host.Click(IDC_FILE_SETTINGS_SHOW_DATA_MARK));
    ASSERT_TRUE(host.Click(IDC_FILE_SETTINGS_SHOW_SENSOR_CONFLICT));
    ASSERT_TRUE(host.Click(IDC_FILE_SETTINGS_SHOW_GRAPH_MATCH));
    ASSERT_TRUE(host.Click(IDC_FILE_SETTINGS_GRAPH_MATCH_LINEAR));
    ASSERT_TRUE(host.Click(IDOK));
    ASSERT_TRUE(host.IsEnded());
    EXPECT_EQ(host.GetResult(), 1);

    EXPECT_FALSE(settings.bRadians);
    EXPECT_EQ(settings.numDerivativePoints, 4) << "without a selection the count stays";
    EXPECT_EQ(settings.numSmoothingPoints, 97);
    EXPECT_FALSE(settings.bShowZero);
    EXPECT_TRUE(settings.bShowDataMark);
    EXPECT_FALSE(settings.bSensorConflictEnabled);
    EXPECT_TRUE(settings.bShowGraphMatch);
    EXPECT_TRUE(settings.graphMatch.bUseConstant);
    EXPECT_FALSE(settings.graphMatch.bUseLinear);
    EXPECT_TRUE(settings.graphMatch.bUseQuadratic);
}

TEST(FileSettingsDialog, TheGraphMatchBoxOpensAndClosesItsOptions)
{
    DocumentScope scope;
    SFileSettings settings;  // the button off
    FakeDlgHost host(FileSettingsDlgLayout());
    host.Start<GFileSettingsDlg>(&settings);
    const ControlKey options[] = {IDC_FILE_SETTINGS_GRAPH_MATCH_CONSTANT, IDC_FILE_SETTINGS_GRAPH_MATCH_LINEAR,
                                  IDC_FILE_SETTINGS_GRAPH_MATCH_QUADRATIC, IDC_GRAPH_MATCH_NUM_SECTIONS};
    for (bool expected : {false, true, false})
    {
        for (const ControlKey& key : options)
            EXPECT_EQ(IsEnabled(host, key), expected) << key.GetName();
        host.Click(IDC_FILE_SETTINGS_SHOW_GRAPH_MATCH);
    }
}

TEST(FileSettingsDialog, AGraphMatchButtonWithoutASegmentKindIsRefused)
{
    DocumentScope scope;
    struct Case
    {
        const char* what;
        bool showButton;
        bool accepted;
    } cases[] = {{"button on, no kind", true, false}, {"button off, no kind", false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GraphoniTest::AlertCapture alerts;
        SFileSettings settings;
        settings.bShowGraphMatch = c.showButton;
        settings.graphMatch = SGraphMatchSettings{false, false, false, 0};
        FakeDlgHost host(FileSettingsDlgLayout());
        host.Start<GFileSettingsDlg>(&settings);
        host.Click(IDOK);
        EXPECT_EQ(host.IsEnded(), c.accepted);
        ASSERT_EQ(alerts.Alerts().size(), c.accepted ? 0u : 1u);
        if (!c.accepted)
        {
            EXPECT_EQ(alerts.Alerts()[0].message, Text(L"IDSX_MUST_CHECK_A_GRAPH_MATCH_GRAPH_TYPE"));
            // Fixing it lets the same dialog close.
            host.Click(IDC_FILE_SETTINGS_GRAPH_MATCH_QUADRATIC);
            host.Click(IDOK);
            EXPECT_TRUE(host.IsEnded());
            EXPECT_TRUE(settings.graphMatch.bUseQuadratic);
        }
    }
}

TEST(FileSettingsDialog, TheNoteWarnsOfAFileFromALaterBuild)
{
    const cppstring app = GTimeUtils::GetBuildDateTimeText();
    const cppstring warning = Text(L"IDSX_NEW_FILE_BUILD_DATE");
    struct Case
    {
        const char* what;
        cppstring file;
        bool warns;
    } cases[] = {
        {"the same build", app, false},
        {"a later build", LaterBuild(), true},
        {"an earlier build", L"Jan 02 2001 10:00:00", false},
        {"no build date", L"unknown", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const cppstring note = GFileSettingsDlg::NewFileWarningText(app, c.file);
        EXPECT_NE(note.find(app), cppstring::npos);
        EXPECT_EQ(note.find(Text(L"IDSX_NEW_FILE_WARNING_APP_SUB")), cppstring::npos);
        EXPECT_EQ(note.find(Text(L"IDSX_NEW_FILE_WARNING_FILE_SUB")), cppstring::npos);
        EXPECT_EQ(note.find(Text(L"IDSX_NEW_FILE_WARNING_WARNING_SUB")), cppstring::npos);
        EXPECT_EQ(note.find(warning) != cppstring::npos, c.warns);
    }

    // A document made now shows the note without the warning.
    DocumentScope scope;
    SFileSettings settings;
    FakeDlgHost host(FileSettingsDlgLayout());
    host.Start<GFileSettingsDlg>(&settings);
    const cppstring shown = host.Control(IDC_FILE_SETTINGS_NEW_FILE_WARNING)->GetText();
    EXPECT_EQ(shown, GFileSettingsDlg::NewFileWarningText(app, app));
}

TEST(FileSettingsCommand, OKWithoutChangesKeepsTheDocumentCleanButTellsTheApplication)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    SFileSettings before;
    scope.Application().answer = [&](GMsg::EMessage message, void* data) {
        if (message == GMsg::kFileSettingsChanged && data != nullptr)
            before = *static_cast<SFileSettings*>(data);
        return 0L;
    };
    ScopedFakeDialogs dialogs([](FakeDlgHost& host) { host.Click(IDOK); });
    document->Message(GMsg::kFileSettings, nullptr);
    EXPECT_EQ(dialogs.GetRunCount(), 1);
    EXPECT_FALSE(document->IsDirty());
    EXPECT_EQ(scope.Application().Count(GMsg::kUpdateToolbar), 1);
    EXPECT_EQ(scope.Application().Count(GMsg::kFileSettingsChanged), 1);
    EXPECT_EQ(before.numDerivativePoints, 7);
    EXPECT_EQ(before.graphMatch.numSections, 3u);
}

TEST(FileSettingsCommand, CancelChangesNothingAndSendsNothing)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    ScopedFakeDialogs dialogs([](FakeDlgHost& host) {
        host.Click(IDC_DEGREES);
        host.Dismiss();
    });
    document->DoFileSettings();
    EXPECT_TRUE(document->IsRadians());
    EXPECT_FALSE(document->IsDirty());
    EXPECT_TRUE(scope.Application().messages.empty());
}

TEST(FileSettingsCommand, OKAppliesEveryChoiceAndMarksTheDocument)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    document->SetShowZeroOnToolbar(true, true);  // as a sensor switches it on
    ASSERT_TRUE(document->IsAutoShowZeroButton());
    SFileSettings before;
    scope.Application().answer = [&](GMsg::EMessage message, void* data) {
        if (message == GMsg::kFileSettingsChanged && data != nullptr)
            before = *static_cast<SFileSettings*>(data);
        return 0L;
    };
    ScopedFakeDialogs dialogs([](FakeDlgHost& host) {
        host.Click(IDC_DEGREES);
        host.Choose(IDC_DERIVATIVE, 0);
        host.Choose(IDC_SMOOTHING, 10);
        host.Click(IDC_FILE_SETTINGS_SHOW_DATA_MARK);
        host.Click(IDC_FILE_SETTINGS_SHOW_SENSOR_CONFLICT);
        host.Click(IDC_FILE_SETTINGS_SHOW_GRAPH_MATCH);
        host.Click(IDC_FILE_SETTINGS_GRAPH_MATCH_QUADRATIC);
        host.Choose(IDC_GRAPH_MATCH_NUM_SECTIONS, 0);
        host.Click(IDOK);
    });
    document->DoFileSettings();
    EXPECT_TRUE(document->IsDirty());
    EXPECT_FALSE(document->IsRadians());
    EXPECT_EQ(document->GetNumDerivativePoints(), 3u);
    EXPECT_EQ(document->GetNumSmoothingPoints(), 65u);
    EXPECT_TRUE(document->IsShowZeroOnToolbar());
    EXPECT_FALSE(document->IsAutoShowZeroButton()) << "the user's choice is not a sensor's";
    EXPECT_TRUE(document->IsShowDataMarkOnToolbar());
    EXPECT_FALSE(document->IsAutoShowDataMarkButton());
    EXPECT_FALSE(document->IsSensorConflictEnabled());
    EXPECT_TRUE(document->IsShowGraphMatchOnToolbar());
    EXPECT_TRUE(document->IsGraphMatchUseQuadratic());
    EXPECT_EQ(document->GetGraphMatchNumSections(), 0u);
    EXPECT_TRUE(before.bRadians) << "the application hears the settings as they were";
    EXPECT_EQ(before.numSmoothingPoints, 7);
    EXPECT_EQ(scope.Application().Count(GMsg::kUpdateToolbar), 1);
}
}  // namespace InFileSettingsDlgTest
