// The platform's sound of the accessibility object through Qt Multimedia. Offscreen test machines
// have no audio output: the bodies are then silent and keep the timing the logic expects.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QThread>

#include <fstream>
#include <string>
#include <thread>

#include "Hooks.h"
#include "TestEnvironment.h"
#include "page/GAccessibility.h"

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

namespace
{
// The speech service's client as a script that writes down its arguments, first on the path.
TEST(AccessibilityAudio, AnnouncementsGoToTheSpeechServiceAsOneArgument)
{
    const std::string folder = GraphoniTest::TemporaryHome() + "/speech-bin";
    QDir().mkpath(QString::fromStdString(folder));
    const std::string spoken = folder + "/spoken.txt";
    {
        std::ofstream script(folder + "/spd-say");
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << spoken << ".part\"\nmv \"" << spoken << ".part\" \"" << spoken
               << "\"\n";
    }
    QFile::setPermissions(QString::fromStdString(folder + "/spd-say"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(folder) + ":" + path);
    GAccessibility::OSAnnounce(L"Time's up: \"$HOME\" `ls` \u00e9t\u00e9");
    qputenv("PATH", path);
    // The client runs on its own: wait for its note (another process, not a measured time).
    for (int i = 0; i < 2000 && !QFileInfo::exists(QString::fromStdString(spoken)); ++i)
        QThread::msleep(10);
    std::ifstream note(spoken);
    std::string count, text;
    std::getline(note, count);
    std::getline(note, text);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(text, "Time's up: \"$HOME\" `ls` \xc3\xa9t\xc3\xa9");
}

TEST(AccessibilityAudio, WithoutASpeechServiceAnnouncementsAreSilent)
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(GraphoniTest::TemporaryHome() + "/no-such-folder"));
    GraphoniTest::TraceCapture traces;
    GAccessibility::OSAnnounce(L"Nobody hears this");
    qputenv("PATH", path);
    EXPECT_FALSE(traces.Contains("speech service"));
}
}  // namespace
