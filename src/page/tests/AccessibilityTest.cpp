// The accessibility object: its settings from the resources, the audio thread, the tone lock,
// the service step, message handling and the menu queries.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "AccessibilityTestKit.h"
#include "DataHooks.h"
#include "Hooks.h"
#include "ResourceStringScope.h"
#include "core/GQLBManualRunLoop.h"
#include "core/GQLBThread.h"
#include "data/GDataCollectionQueries.h"
#include "objects/GMsg.h"
#include "page/GAccessibility.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAccessibilityTest
{
namespace
{
using namespace AccessibilityTest;

TEST(Accessibility, PlaybackLengthsAndTheirIndexComeFromTheResources)
{
    struct Case
    {
        const wchar_t* index;
        unsigned long expectedIndex;
        int expectedLength;
    } cases[] = {{L"3", 3, 10}, {L"12", 8, 120}, {L"0", 0, 1}, {L"-2", 0, 1}, {L"4.9", 4, 20}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "index text " << std::string(c.index, c.index + std::wcslen(c.index)));
        GraphoniTest::ResourceStringScope index(L"IDSX_AUDIO_GRAPH_PLAYBACK_LENGTH_INDEX", c.index);
        GAccessibility accessibility(nullptr);
        EXPECT_EQ(accessibility.GetID(), 16u);
        ASSERT_EQ(accessibility.GetNumPlaybackLengths(), 9u);
        std::vector<int> lengths;
        for (unsigned long i = 0; i < accessibility.GetNumPlaybackLengths(); ++i)
            lengths.push_back(accessibility.GetPlaybackLength(i));
        EXPECT_EQ(lengths, (std::vector<int>{1, 3, 5, 10, 20, 40, 60, 90, 120}));
        EXPECT_EQ(accessibility.GetPlaybackLengthIndex(), c.expectedIndex);
        EXPECT_EQ(accessibility.GetPlaybackLength(), c.expectedLength);
        EXPECT_EQ(accessibility.GetPlaybackLength(9), 0) << "past the list";
    }
}

TEST(Accessibility, ToneFrequencyAndVolumeAreLimited)
{
    GraphoniTest::ResourceStringScope rates(L"IDSX_AUDIO_SETTINGS_SAMPLES_PER_SECOND", L"2 22050 44100");
    GraphoniTest::ResourceStringScope index(L"IDSX_AUDIO_SETTINGS_SAMPLES_INDEX", L"0");
    PageFixture fixture;
    GAccessibility accessibility(nullptr);
    ASSERT_EQ(accessibility.GetSamplesPerSecond(), 22050);
    accessibility.StartContinuousToneLiveCalibration(2);
    ASSERT_EQ(accessibility.GetNumTones(), 2u);
    struct Case
    {
        double given;
        double stored;
    } cases[] = {{-5, 0}, {NAN, 0}, {0, 0}, {440, 440}, {11025, 11025}, {20000, 11025}, {INFINITY, 11025}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.given);
        EXPECT_TRUE(accessibility.SetFrequencyHz(1, c.given));
        double hz = -1;
        EXPECT_TRUE(accessibility.GetFrequencyHz(1, &hz));
        EXPECT_EQ(hz, c.stored);
    }
    double hz = -1;
    EXPECT_FALSE(accessibility.SetFrequencyHz(2, 300)) << "one past the last tone";
    EXPECT_FALSE(accessibility.GetFrequencyHz(2, &hz));
    EXPECT_EQ(hz, -1);

    const std::pair<double, double> volumes[] = {{1.7, 1}, {-0.2, 0}, {0.25, 0.25}, {NAN, 0}};
    for (const auto& [given, stored] : volumes)
    {
        double volume = -1;
        EXPECT_TRUE(accessibility.SetVolume(given));
        EXPECT_TRUE(accessibility.GetVolume(&volume));
        EXPECT_EQ(volume, stored) << given;
    }
    EXPECT_TRUE(accessibility.StopThread());
}

// Another thread holds the tone lock; each try of the 2 ms try-lock is counted instead of waited.
TEST(Accessibility, AToneChangeThatMissesTheLockIsDropped)
{
    PageFixture fixture;
    GAccessibility accessibility(nullptr);
    accessibility.StartContinuousToneLiveCalibration(1);
    ASSERT_TRUE(accessibility.SetFrequencyHz(0, 440));

    static std::atomic<int> tries{0};
    tries = 0;
    GraphoniTest::MutexRetryPauseScope pause([]() { ++tries; });
    std::atomic<bool> held{false}, release{false};
    std::thread holder([&]() {
        GQLBThread::OSLockMutex(accessibility.GetToneMutex());
        held = true;
        while (!release)
            std::this_thread::yield();
        GQLBThread::OSUnlockMutex(accessibility.GetToneMutex());
    });
    while (!held)
        std::this_thread::yield();
    EXPECT_FALSE(accessibility.SetFrequencyHz(0, 880));
    EXPECT_EQ(tries.load(), 3) << "three tries for 2 ms: the first and one after each pause";
    double hz = -1;
    EXPECT_FALSE(accessibility.GetFrequencyHz(0, &hz));
    EXPECT_EQ(hz, -1) << "nothing read without the lock";
    EXPECT_FALSE(accessibility.SetVolume(0.5));
    double volume = -1;
    EXPECT_FALSE(accessibility.GetVolume(&volume));
    release = true;
    holder.join();

    EXPECT_TRUE(accessibility.GetFrequencyHz(0, &hz));
    EXPECT_EQ(hz, 440) << "the missed change is lost, not applied later";
    EXPECT_TRUE(accessibility.GetVolume(&volume));
    EXPECT_EQ(volume, 1.0);
    EXPECT_TRUE(accessibility.StopThread());
}

TEST(Accessibility, StopThreadAnswersWhetherARunningThreadWasStopped)
{
    PageFixture fixture;
    GAccessibility accessibility(nullptr);
    EXPECT_FALSE(accessibility.StopThread()) << "no thread";

    accessibility.StartContinuousToneLiveCalibration(1);
    EXPECT_TRUE(accessibility.IsPlayingContinuousTone());
    EXPECT_FALSE(accessibility.IsPlayingAudioTrace());
    EXPECT_TRUE(accessibility.StopThread());
    EXPECT_FALSE(accessibility.IsPlayingContinuousTone());
    EXPECT_FALSE(accessibility.StopThread()) << "the thread object is gone";

    // A body that ends by itself.
    SAccessibilityAudioOutput ending = Output::Running();
    ending.toneBody = &Output::EndsAtOnce;
    GraphoniTest::AccessibilityAudioOutputScope output(ending);
    accessibility.StartContinuousToneLiveCalibration(1);
    while (accessibility.IsPlayingContinuousTone())
        std::this_thread::yield();
    EXPECT_FALSE(accessibility.StopThread());
    EXPECT_FALSE(accessibility.StopThread());
}

// A thread that could not be started never ends, as its object sees it: waiting for it would hang.
TEST(Accessibility, AnAudioThreadThatDidNotStartIsNotWaitedFor)
{
    PageFixture fixture;
    SAccessibilityAudioOutput refused = Output::Running();
    refused.startThread = &Output::NeverStarts;
    GraphoniTest::AccessibilityAudioOutputScope output(refused);
    GraphoniTest::TraceCapture traces;
    GQLBManualRunLoop loop;
    GAccessibility accessibility(nullptr);

    accessibility.StartContinuousToneLiveCalibration(2);
    EXPECT_FALSE(accessibility.IsPlayingContinuousTone());
    EXPECT_TRUE(traces.Contains("audio thread did not start"));
    EXPECT_FALSE(accessibility.StopThread()) << "returns at once: nothing was running";

    accessibility.StartAudioTrace();
    EXPECT_FALSE(accessibility.IsPlayingAudioTrace());
    loop.Advance(100);  // the service step clears the dead thread
    EXPECT_FALSE(accessibility.StopThread());
    accessibility.StartContinuousToneLiveCalibration(1);
    // The destructor stops the thread too.
}

TEST(Accessibility, ShownPageChangeStopsTheAudio)
{
    PageFixture fixture;
    GAccessibility accessibility(nullptr);
    accessibility.StartAudioTrace();
    ASSERT_TRUE(accessibility.IsPlayingAudioTrace());
    EXPECT_EQ(accessibility.Message(GMsg::kRecordReplayPosition, nullptr), 0);
    EXPECT_FALSE(accessibility.IsPlayingAudioTrace());
    accessibility.StartContinuousToneLiveCalibration(1);
    accessibility.Message(GMsg::kRecordReplayPosition, nullptr);
    EXPECT_FALSE(accessibility.IsPlayingContinuousTone());
}

TEST(Accessibility, MeterTonesFollowTheSonifiedMetersAndComeBackAfterATrace)
{
    PageFixture fixture;
    const StdIDT quiet = fixture.AddMeter(kPageDigitalMeterType, {false, 0});
    const StdIDT first = fixture.AddMeter(kPageGaugeType, {true, 0});
    const StdIDT second = fixture.AddMeter(kPageThermometerType, {true, 0});
    GQLBManualRunLoop loop;
    GAccessibility accessibility(nullptr);

    accessibility.StartContinuousToneMeters();
    EXPECT_EQ(accessibility.GetNumTones(), 2u);
    EXPECT_EQ(fixture.m_scene.meterTones,
              (std::vector<std::pair<StdIDT, unsigned long>>{{first, 0}, {second, 1}}));
    (void)quiet;
    EXPECT_TRUE(accessibility.IsPlayingContinuousTone());

    // A trace replaces the tones; once it has ended, the next service tick brings them back.
    SAccessibilityAudioOutput ending = Output::Running();
    ending.traceBody = &Output::EndsAtOnce;
    GraphoniTest::AccessibilityAudioOutputScope output(ending);
    accessibility.StartAudioTrace();
    EXPECT_TRUE(accessibility.IsResumeMeterTones());
    while (accessibility.IsPlayingAudioTrace())
        std::this_thread::yield();
    fixture.m_scene.meterTones.clear();
    loop.Advance(100);
    EXPECT_FALSE(accessibility.IsResumeMeterTones());
    EXPECT_TRUE(accessibility.IsPlayingContinuousTone());
    EXPECT_EQ(fixture.m_scene.meterTones.size(), 2u);

    // Without sonified meters the tone list is empty and a tone thread runs all the same.
    fixture.m_scene.meters[first].audio = false;
    fixture.m_scene.meters[second].audio = false;
    accessibility.StartContinuousToneMeters();
    EXPECT_EQ(accessibility.GetNumTones(), 0u);
    EXPECT_TRUE(accessibility.IsPlayingContinuousTone());
}

TEST(Accessibility, CalibrationTonesRememberTheMeterTonesTheyReplace)
{
    PageFixture fixture;
    fixture.AddMeter(kPageDigitalMeterType, {true, 0});
    GQLBManualRunLoop loop;
    GAccessibility accessibility(nullptr);
    accessibility.StartContinuousToneLiveCalibration(4);
    EXPECT_FALSE(accessibility.IsResumeMeterTones()) << "nothing played before";
    EXPECT_EQ(accessibility.GetNumTones(), 4u);
    accessibility.StopThread();

    accessibility.StartContinuousToneMeters();
    accessibility.StartContinuousToneLiveCalibration(3);
    EXPECT_TRUE(accessibility.IsResumeMeterTones());
    EXPECT_EQ(accessibility.GetNumTones(), 3u);
    // A calibration tone does not hold the meter tones back.
    loop.Advance(100);
    EXPECT_EQ(accessibility.GetNumTones(), 1u);
    EXPECT_TRUE(accessibility.IsPlayingContinuousTone());
}

TEST(Accessibility, AudioFeedbackOnlyWhenSwitchedOn)
{
    PageFixture fixture;
    static std::atomic<int> bodies{0};
    bodies = 0;
    SAccessibilityAudioOutput counting = Output::Running();
    counting.toneBody = [](void* param) {
        ++bodies;
        return Output::RunsUntilStopped(param);
    };
    GraphoniTest::AccessibilityAudioOutputScope output(counting);
    GAccessibility accessibility(nullptr);
    EXPECT_FALSE(accessibility.IsAudioFeedback());
    accessibility.DoAudioFeedback();
    EXPECT_EQ(bodies.load(), 0);
    accessibility.SetAudioFeedback(true);
    accessibility.DoAudioFeedback();
    EXPECT_EQ(bodies.load(), 1);
    EXPECT_FALSE(accessibility.IsPlayingContinuousTone()) << "the feedback tone is over when the call returns";
}

TEST(Accessibility, MenuQueries)
{
    PageFixture fixture;
    GAccessibility accessibility(nullptr);
    EXPECT_FALSE(accessibility.IsEnableAudioGraphsMenu()) << "no graph";
    EXPECT_TRUE(accessibility.IsEnableEmbossGraphMenu());

    FakeGraph empty;
    const StdIDT bare = fixture.AddGraph(empty);
    FakeGraph traced;
    traced.traces = {900};
    traced.hidden = {900};
    const StdIDT withTrace = fixture.AddGraph(traced);
    EXPECT_TRUE(accessibility.IsEnableAudioGraphsMenu()) << "no selection: every graph, hidden traces count";
    fixture.m_scene.selected = {bare};
    EXPECT_FALSE(accessibility.IsEnableAudioGraphsMenu()) << "only the selected graph";
    fixture.m_scene.selected = {withTrace};
    EXPECT_TRUE(accessibility.IsEnableAudioGraphsMenu());

    {
        SDataCollectionQueries queries;
        queries.isUserCollecting = []() { return true; };
        GraphoniTest::DataCollectionQueriesScope collecting(queries);
        EXPECT_FALSE(accessibility.IsEnableAudioGraphsMenu()) << "while collecting";
        EXPECT_FALSE(accessibility.IsEnableEmbossGraphMenu());
    }

    fixture.HidePage();
    EXPECT_FALSE(accessibility.IsEnableAudioGraphsMenu());
    EXPECT_FALSE(accessibility.IsEnableEmbossGraphMenu());
}
}  // namespace
}  // namespace InAccessibilityTest
