// The platform's sound of the accessibility object through Qt Multimedia. Offscreen test machines
// have no audio output: the bodies are then silent and keep the timing the logic expects.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>

#include <string>
#include <thread>

#include "Hooks.h"
#include "TestEnvironment.h"
#include "page/GAccessibility.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAccessibilityAudioTest
{
namespace
{
bool HasAudioOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }

TEST(AccessibilityAudio, ToneThreadRunsUntilStoppedAndTakesItsPitches)
{
    GAccessibility accessibility(nullptr);
    accessibility.StartContinuousToneLiveCalibration(2);
    EXPECT_TRUE(accessibility.IsPlayingContinuousTone()) << (HasAudioOutput() ? "audible" : "silent");
    EXPECT_TRUE(accessibility.SetFrequencyHz(0, 440));
    EXPECT_TRUE(accessibility.SetFrequencyHz(1, 660));
    double hz = 0;
    EXPECT_TRUE(accessibility.GetFrequencyHz(1, &hz));
    EXPECT_EQ(hz, 660);
    EXPECT_TRUE(accessibility.IsPlayingContinuousTone()) << "a tone body never ends by itself";
    EXPECT_TRUE(accessibility.StopThread());
    EXPECT_FALSE(accessibility.IsPlayingContinuousTone());
}

TEST(AccessibilityAudio, TraceBodyWithNothingPreparedEndsByItself)
{
    GAccessibility accessibility(nullptr);
    ASSERT_TRUE(accessibility.GetTraceAudio().empty());
    accessibility.StartAudioTrace();
    while (accessibility.IsPlayingAudioTrace())
        std::this_thread::yield();
    EXPECT_FALSE(accessibility.StopThread()) << "it had ended";
}

TEST(AccessibilityAudio, FeedbackToneAndSystemSoundsPlayOrStaySilent)
{
    GAccessibility accessibility(nullptr);
    accessibility.SetAudioFeedback(true);
    accessibility.DoAudioFeedback();
    EXPECT_FALSE(accessibility.IsPlayingContinuousTone());
    for (int sound = 0; sound <= kNumSounds; ++sound)  // one past the last: nothing
        accessibility.OSPlaySound(static_cast<ESound>(sound));
    QCoreApplication::processEvents();
}

TEST(AccessibilityAudio, NoScreenReaderListensOffscreen)
{
    EXPECT_FALSE(GAccessibility::OSIsScreenReaderOn());
    GAccessibility accessibility(nullptr);
    EXPECT_FALSE(accessibility.IsAudioFeedback()) << "audio feedback starts as the screen reader's state";
}
}  // namespace
}  // namespace InAccessibilityAudioTest
