// The accessibility settings: gathered from the page, edited in their dialog, applied.
#include <gtest/gtest.h>

#include "AccessibilityTestKit.h"
#include "DataWorldScene.h"
#include "FakeDlgHost.h"
#include "data/GDataWorld.h"
#include "page/GAccessibility.h"
#include "page/GAccessibilitySettingsDlg.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAccessibilitySettingsTest
{
namespace
{
using namespace AccessibilityTest;

const ControlKey kTraceRows[] = {IDC_ACCESSIBILITY_TRACE_1, IDC_ACCESSIBILITY_TRACE_2, IDC_ACCESSIBILITY_TRACE_3,
                                 IDC_ACCESSIBILITY_TRACE_4};
const ControlKey kMeterRows[] = {IDC_ACCESSIBILITY_METER_1, IDC_ACCESSIBILITY_METER_2, IDC_ACCESSIBILITY_METER_3,
                                 IDC_ACCESSIBILITY_METER_4};

cppstring Key(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }

class AccessibilitySettings : public ::testing::Test
{
protected:
    GDataSet* Run() { return m_run; }
    StdIDT Column(const wchar_t* name) { return m_run->GetColumn(name)->GetID(); }
    cppstring FullName(const wchar_t* name) { return m_run->GetColumn(name)->GetFullName(); }

    GDataWorld m_world{nullptr};
    GDataSet* m_run = GraphoniTest::AddDataSet(&m_world, L"Run 1", {L"Time", L"A", L"B", L"C"});
    PageFixture fixture;
    GAccessibility accessibility{nullptr};
};

TEST_F(AccessibilitySettings, OneGraphListsItsVisibleTracesUnderPlainNames)
{
    GStdObject model(kFunctionModelType, nullptr);
    FakeGraph graph;
    graph.traces = {Column(L"A"), Column(L"B"), model.GetID()};
    graph.hidden = {Column(L"B")};
    graph.audio = {model.GetID()};
    const StdIDT graphID = fixture.AddGraph(graph);
    accessibility.SetPlaybackLengthIndex(5);
    accessibility.SetAudioFeedback(true);

    const SAccessibilitySettings settings = accessibility.GatherSettings();
    EXPECT_EQ(settings.m_playbackLengthIndex, 5);
    EXPECT_TRUE(settings.m_bAudioFeedback);
    ASSERT_EQ(settings.m_traces.size(), 2u);
    EXPECT_EQ(settings.m_traces[0].m_graphID, graphID);
    EXPECT_EQ(settings.m_traces[0].m_traceID, Column(L"A"));
    EXPECT_EQ(settings.m_traces[0].m_name, FullName(L"A"));
    EXPECT_FALSE(settings.m_traces[0].m_bAudio);
    EXPECT_EQ(settings.m_traces[1].m_name, L"Fit " + std::to_wstring(model.GetID()));
    EXPECT_TRUE(settings.m_traces[1].m_bAudio);
}

TEST_F(AccessibilitySettings, SeveralGraphsNumberEveryRowAcrossThePage)
{
    FakeGraph first;
    first.traces = {Column(L"A"), Column(L"B")};
    FakeGraph second;
    second.traces = {Column(L"C")};
    fixture.AddGraph(first);
    fixture.AddGraph(second);
    const SAccessibilitySettings settings = accessibility.GatherSettings();
    ASSERT_EQ(settings.m_traces.size(), 3u);
    const wchar_t* names[] = {L"A", L"B", L"C"};
    for (int i = 0; i < 3; ++i)
    {
        cppstring expected = Key(L"IDSX_ACCESSIBILITY_SETTINGS_TRACE_STRING");
        expected.replace(expected.find(Key(L"IDSX_ACCESSIBILITY_SETTINGS_TRACE_STRING_SUB_NAME")),
                         Key(L"IDSX_ACCESSIBILITY_SETTINGS_TRACE_STRING_SUB_NAME").size(), FullName(names[i]));
        expected.replace(expected.find(Key(L"IDSX_ACCESSIBILITY_SETTINGS_TRACE_STRING_SUB_NUM")),
                         Key(L"IDSX_ACCESSIBILITY_SETTINGS_TRACE_STRING_SUB_NUM").size(), std::to_wstring(i + 1));
        EXPECT_EQ(settings.m_traces[i].m_name, expected);
    }
}

TEST_F(AccessibilitySettings, MeterRowsAreNamedByKindAndColumn)
{
    const StdIDT meter = fixture.AddMeter(kPageDigitalMeterType, {true, Column(L"A")});
    fixture.AddMeter(kPageThermometerType, {false, 0});
    fixture.AddMeter(kPageGaugeType, {false, Column(L"C")});
    const SAccessibilitySettings settings = accessibility.GatherSettings();
    ASSERT_EQ(settings.m_tones.size(), 3u);
    const auto named = [](const wchar_t* kind, const cppstring& column) {
        cppstring text = Key(kind);
        const cppstring marker = Key(L"IDSX_ACCESSIBILITY_SETTINGS_METER_SUB");
        return text.replace(text.find(marker), marker.size(), column);
    };
    EXPECT_EQ(settings.m_tones[0].m_meterID, meter);
    EXPECT_TRUE(settings.m_tones[0].m_bAudio);
    EXPECT_EQ(settings.m_tones[0].m_name, named(L"IDSX_ACCESSIBILITY_SETTINGS_METER", FullName(L"A")));
    EXPECT_EQ(settings.m_tones[1].m_name,
              named(L"IDSX_ACCESSIBILITY_SETTINGS_THERMOMETER", Key(L"IDSX_ACCESSIBILITY_SETTINGS_EMPTY_METER")));
    EXPECT_EQ(settings.m_tones[2].m_name, named(L"IDSX_ACCESSIBILITY_SETTINGS_GAUGE", FullName(L"C")));
}

TEST_F(AccessibilitySettings, ApplyingReplacesEachGraphsListAndMarksTheDocumentOnlyOnChange)
{
    FakeGraph first;
    first.traces = {Column(L"A"), Column(L"B")};
    first.hidden = {Column(L"B")};
    first.audio = {Column(L"B")};  // a sonified hidden trace
    FakeGraph allHidden;
    allHidden.traces = {Column(L"C")};
    allHidden.hidden = {Column(L"C")};
    allHidden.audio = {Column(L"C")};
    const StdIDT firstID = fixture.AddGraph(first);
    const StdIDT hiddenID = fixture.AddGraph(allHidden);
    const StdIDT meter = fixture.AddMeter(kPageDigitalMeterType, {false, 0});

    SAccessibilitySettings settings = accessibility.GatherSettings();
    ASSERT_EQ(settings.m_traces.size(), 1u);
    accessibility.ApplySettings(settings);
    EXPECT_TRUE(fixture.m_scene.graphs[firstID].audio.empty()) << "the hidden trace loses its mark";
    EXPECT_EQ(fixture.m_scene.graphs[hiddenID].audio, StdIDVector{Column(L"C")}) << "no rows: kept";
    EXPECT_EQ(fixture.m_scene.dirtyCount, 1);
    EXPECT_FALSE(accessibility.IsPlayingContinuousTone()) << "no meter sounds";

    fixture.m_scene.dirtyCount = 0;
    accessibility.ApplySettings(accessibility.GatherSettings());
    EXPECT_EQ(fixture.m_scene.dirtyCount, 0) << "nothing changed";

    settings = accessibility.GatherSettings();
    settings.m_traces[0].m_bAudio = true;
    settings.m_tones[0].m_bAudio = true;
    settings.m_playbackLengthIndex = 2;
    settings.m_bPopOnGridLines = true;
    settings.m_bAudioFeedback = true;
    accessibility.ApplySettings(settings);
    EXPECT_EQ(fixture.m_scene.graphs[firstID].audio, StdIDVector{Column(L"A")});
    EXPECT_TRUE(fixture.m_scene.meters[meter].audio);
    EXPECT_EQ(fixture.m_scene.dirtyCount, 1);
    EXPECT_TRUE(accessibility.IsPlayingContinuousTone());
    EXPECT_EQ(accessibility.GetPlaybackLength(), 5);
    EXPECT_TRUE(accessibility.IsPopOnGridLines());
    EXPECT_TRUE(accessibility.IsAudioFeedback());
}

TEST_F(AccessibilitySettings, CancellingRestartsTheMeterTonesOnlyWhenSomethingPlayed)
{
    fixture.AddMeter(kPageDigitalMeterType, {true, 0});
    ScopedFakeDialogs dialogs([](FakeDlgHost& host) { host.Click(IDCANCEL); });
    accessibility.OnSettings();
    EXPECT_FALSE(accessibility.IsPlayingContinuousTone()) << "nothing was playing";

    accessibility.StartAudioTrace();
    accessibility.OnSettings();
    EXPECT_TRUE(accessibility.IsPlayingContinuousTone()) << "a trace was playing: the meter tones come back";
    EXPECT_EQ(dialogs.GetRunCount(), 2);
}

TEST_F(AccessibilitySettings, ConfirmingTheDialogAppliesItsChoices)
{
    FakeGraph graph;
    graph.traces = {Column(L"A"), Column(L"B")};
    const StdIDT graphID = fixture.AddGraph(graph);
    ScopedFakeDialogs dialogs([](FakeDlgHost& host) {
        host.Choose(IDC_ACCESSIBILITY_PLAYBACK_LENGTH, 1);
        host.Click(IDC_ACCESSIBILITY_TRACE_2);
        host.Click(IDC_ACCESSIBILITY_POP_ON_GRID_LINES);
        host.Click(IDOK);
    });
    accessibility.OnSettings();
    EXPECT_EQ(accessibility.GetPlaybackLength(), 3);
    EXPECT_TRUE(accessibility.IsPopOnGridLines());
    EXPECT_EQ(fixture.m_scene.graphs[graphID].audio, StdIDVector{Column(L"B")});
    EXPECT_FALSE(accessibility.IsPlayingContinuousTone()) << "no meter sonified: the thread stays stopped";
}

SAccessibilitySettings Rows(std::size_t traces, std::size_t meters, std::size_t firstSonifiedTrace)
{
    SAccessibilitySettings settings;
    settings.m_playbackLengthIndex = 3;
    for (std::size_t i = 0; i < traces; ++i)
        settings.m_traces.push_back({1, 100 + i, L"Trace " + std::to_wstring(i), i == firstSonifiedTrace});
    for (std::size_t i = 0; i < meters; ++i)
        settings.m_tones.push_back({200 + i, L"Meter " + std::to_wstring(i), false});
    settings.m_bPlayAudioGraphs = true;
    return settings;
}

TEST_F(AccessibilitySettings, TheDialogOpensScrolledToTheFirstSonifiedTrace)
{
    SAccessibilitySettings settings = Rows(6, 2, 4);
    FakeDlgHost host(AccessibilitySettingsDlgLayout());
    auto& dlg = host.Start<GAccessibilitySettingsDlg>(&settings);
    EXPECT_FALSE(settings.m_bPlayAudioGraphs);
    EXPECT_EQ(dlg.GetScrollPosition(0), 1u);
    EXPECT_EQ(host.Control(IDC_ACCESSIBILITY_PLAYBACK_LENGTH)->GetItems().size(), 9u);
    EXPECT_EQ(host.Control(IDC_ACCESSIBILITY_PLAYBACK_LENGTH)->GetItems()[3], L"10");
    EXPECT_EQ(host.Control(IDC_ACCESSIBILITY_PLAYBACK_LENGTH)->GetValue(), 3);
    FakeDlgControl* scroller = host.Control(IDC_ACCESSIBILITY_TRACE_SCROLL);
    EXPECT_TRUE(scroller->IsVisible());
    int minimum = -1, maximum = -1, page = -1;
    scroller->GetRange(&minimum, &maximum, &page);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 5);
    EXPECT_EQ(page, 4);
    EXPECT_EQ(scroller->GetValue(), 1);
    for (int r = 0; r < 4; ++r)
    {
        EXPECT_TRUE(host.Control(kTraceRows[r])->IsVisible());
        EXPECT_EQ(host.Control(kTraceRows[r])->GetText(), L"Trace " + std::to_wstring(r + 1));
        EXPECT_EQ(host.Control(kTraceRows[r])->IsOn(), r == 3) << "the first sonified row at the bottom";
    }
    // Two meters: no scroller, two rows hidden.
    EXPECT_FALSE(host.Control(IDC_ACCESSIBILITY_METER_SCROLL)->IsVisible());
    EXPECT_TRUE(host.Control(kMeterRows[1])->IsVisible());
    EXPECT_FALSE(host.Control(kMeterRows[2])->IsVisible());
    EXPECT_FALSE(host.Control(kMeterRows[3])->IsVisible());
}

TEST_F(AccessibilitySettings, ClicksFlipTheRowUnderTheScrolledListAndOKWritesTheRecord)
{
    SAccessibilitySettings settings = Rows(3, 7, 99);
    FakeDlgHost host(AccessibilitySettingsDlgLayout());
    auto& dlg = host.Start<GAccessibilitySettingsDlg>(&settings);
    EXPECT_FALSE(host.Control(IDC_ACCESSIBILITY_TRACE_SCROLL)->IsVisible());
    EXPECT_FALSE(host.Control(kTraceRows[3])->IsVisible());
    ASSERT_TRUE(host.Control(IDC_ACCESSIBILITY_METER_SCROLL)->IsVisible());

    ASSERT_TRUE(host.Move(IDC_ACCESSIBILITY_METER_SCROLL, 3));
    EXPECT_EQ(dlg.GetScrollPosition(1), 3u);
    EXPECT_EQ(host.Control(kMeterRows[0])->GetText(), L"Meter 3");
    ASSERT_TRUE(host.Click(kMeterRows[2]));
    EXPECT_EQ(dlg.GetAudioFlags(1), (std::vector<bool>{false, false, false, false, false, true, false}));
    EXPECT_TRUE(host.Control(kMeterRows[2])->IsOn());
    EXPECT_FALSE(settings.m_tones[5].m_bAudio) << "the record waits for OK";

    host.Click(kTraceRows[0]);
    host.Click(IDC_ACCESSIBILITY_AUDIO_FEEDBACK);
    host.Choose(IDC_ACCESSIBILITY_PLAYBACK_LENGTH, 8);
    host.Click(IDOK);
    EXPECT_EQ(host.GetResult(), 1);
    EXPECT_TRUE(settings.m_tones[5].m_bAudio);
    EXPECT_TRUE(settings.m_traces[0].m_bAudio);
    EXPECT_TRUE(settings.m_bAudioFeedback);
    EXPECT_EQ(settings.m_playbackLengthIndex, 8);
}
}  // namespace
}  // namespace InAccessibilitySettingsTest
