// The sound of the accessibility object: tones, audio graph traces and system sounds rendered as
// PCM through Qt Multimedia. Without an audio output device every operation is silent and the
// thread bodies still keep their timing, so the program behaves the same.
#include <QAccessible>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <numbers>
#include <vector>

#include "core/GUtils.h"
#include "page/GAccessibility.h"

namespace
{
constexpr unsigned long kPollMs = 5;
// How much audio is kept queued ahead of the device: short, so pitch changes are heard soon.
constexpr double kChunkSeconds = 0.02;

// The output device found on the main thread, for the audio thread.
std::mutex s_deviceMutex;
QAudioDevice s_threadDevice;

// On the main thread only: Qt's media devices belong to it.
QAudioDevice OutputDevice()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() != application->thread())
        return QAudioDevice();
    return QMediaDevices::defaultAudioOutput();
}

QAudioDevice ThreadDevice()
{
    std::lock_guard<std::mutex> lock(s_deviceMutex);
    return s_threadDevice;
}

// The format asked for, or the device's own when it does not take it.
QAudioFormat FormatFor(const QAudioDevice& device, int sampleRate, int channels, int bytesPerSample)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate > 0 ? sampleRate : 44100);
    format.setChannelCount(channels > 0 ? channels : 1);
    format.setSampleFormat(bytesPerSample == 1 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    return format;
}

// Appends one frame (the same sample on every channel), value from -1 to 1.
void AppendFrame(QByteArray* bytes, const QAudioFormat& format, double value)
{
    value = std::isfinite(value) ? std::clamp(value, -1.0, 1.0) : 0.0;
    for (int channel = 0; channel < format.channelCount(); ++channel)
    {
        switch (format.sampleFormat())
        {
        case QAudioFormat::UInt8:
        {
            const auto sample = static_cast<unsigned char>(std::lround(127.5 + value * 127.0));
            bytes->append(static_cast<char>(sample));
            break;
        }
        case QAudioFormat::Int32:
        {
            const auto sample = static_cast<std::int32_t>(value * 2147483000.0);
            bytes->append(reinterpret_cast<const char*>(&sample), sizeof sample);
            break;
        }
        case QAudioFormat::Float:
        {
            const auto sample = static_cast<float>(value);
            bytes->append(reinterpret_cast<const char*>(&sample), sizeof sample);
            break;
        }
        default:
        {
            const auto sample = static_cast<std::int16_t>(value * 32000.0);
            bytes->append(reinterpret_cast<const char*>(&sample), sizeof sample);
            break;
        }
        }
    }
}

// Pushes generated audio to the device until the generator has no more or stop holds. The
// generator fills a number of frames and answers false when it is done. Runs on the audio thread.
void PushAudio(const QAudioDevice& device, const QAudioFormat& format, const std::function<bool()>& stop,
               const std::function<bool(QByteArray*, int frames)>& generate)
{
    QAudioSink sink(device, format);
    QIODevice* io = sink.start();
    if (io == nullptr)
    {
        // The device refused: silent, but the body still ends only when asked.
        while (!stop())
            GUtils::OSSleep(kPollMs);
        return;
    }
    const int bytesPerFrame = std::max(1, format.bytesPerFrame());
    const int chunkFrames = std::max(1, static_cast<int>(format.sampleRate() * kChunkSeconds));
    bool more = true;
    while (more && !stop())
    {
        QCoreApplication::processEvents();
        if (sink.bytesFree() < chunkFrames * bytesPerFrame)
        {
            GUtils::OSSleep(kPollMs);
            continue;
        }
        QByteArray bytes;
        more = generate(&bytes, chunkFrames);
        if (!bytes.isEmpty())
            io->write(bytes);
    }
    sink.stop();
}

// A short pattern of pitches per system sound, in place of sound files.
std::vector<double> SoundPattern(ESound sound)
{
    switch (sound)
    {
    case kSoundAlarm: return {880, 660, 880, 660, 880, 660};
    case kSoundApplause: return {0, 1200, 0, 1500, 0, 1100};
    case kSoundBabyCry: return {700, 900, 1100, 900};
    case kSoundClick: return {2000};
    case kSoundChime: return {1047, 1319, 1568};
    case kSoundBark: return {300, 0, 300};
    case kSoundCashTill: return {1568, 2093};
    default: return {};
    }
}
}  // namespace

void GAccessibility::OSPrepareAudioOutput()
{
    const QAudioDevice device = OutputDevice();
    std::lock_guard<std::mutex> lock(s_deviceMutex);
    s_threadDevice = device;
}

long GAccessibility::OSPlayTone(void* param)
{
    auto* self = static_cast<GAccessibility*>(param);
    if (self == nullptr)
        return 0;
    const auto stop = [self]() { return self->IsThreadStop(); };
    const QAudioDevice device = ThreadDevice();
    if (device.isNull())
    {
        while (!stop())
            GUtils::OSSleep(kPollMs);
        return 0;
    }
    const QAudioFormat format =
        FormatFor(device, self->GetSamplesPerSecond(), self->GetNumChannels(), self->GetBytesPerSample());
    const unsigned long tones = self->GetNumTones();
    std::vector<double> phases(tones, 0.0);
    std::vector<double> frequencies(tones, 0.0);
    double volume = 1.0;
    const double rate = format.sampleRate();
    PushAudio(device, format, stop, [&](QByteArray* bytes, int frames) {
        // A busy lock keeps the last pitch: the change is heard at the next chunk.
        for (unsigned long i = 0; i < tones; ++i)
            self->GetFrequencyHz(i, &frequencies[i]);
        self->GetVolume(&volume);
        for (int f = 0; f < frames; ++f)
        {
            double value = 0.0;
            for (unsigned long i = 0; i < tones; ++i)
            {
                if (!(frequencies[i] > 0.0) || !std::isfinite(frequencies[i]))
                    continue;
                value += std::sin(phases[i]);
                phases[i] = std::fmod(phases[i] + 2.0 * std::numbers::pi * frequencies[i] / rate, 2.0 * std::numbers::pi);
            }
            AppendFrame(bytes, format, tones > 0 ? 0.5 * volume * value / static_cast<double>(tones) : 0.0);
        }
        return true;
    });
    return 0;
}

long GAccessibility::OSAudioTrace(void* param)
{
    auto* self = static_cast<GAccessibility*>(param);
    if (self == nullptr)
        return 0;
    const auto stop = [self]() { return self->IsThreadStop(); };
    const std::vector<STraceAudio>& traces = self->GetTraceAudio();
    const double blockSeconds = 1.0 / GetBlocksPerSecond();
    const QAudioDevice device = ThreadDevice();
    if (device.isNull())
    {
        // Silent, in the time the traces would take.
        for (const STraceAudio& trace : traces)
        {
            for (std::size_t block = 0; block < trace.m_blocks.size() && !stop(); ++block)
                GUtils::OSSleep(static_cast<unsigned long>(blockSeconds * 1000));
        }
        return 0;
    }
    const QAudioFormat format =
        FormatFor(device, self->GetSamplesPerSecond(), self->GetNumChannels(), self->GetBytesPerSample());
    const double rate = format.sampleRate();
    const auto framesPerBlock = static_cast<long>(rate * blockSeconds);
    const auto popFrames = static_cast<long>(rate * 0.004);
    std::size_t traceIndex = 0;
    std::size_t blockIndex = 0;
    long frameInBlock = 0;
    double phase = 0.0;
    PushAudio(device, format, stop, [&](QByteArray* bytes, int frames) {
        for (int f = 0; f < frames; ++f)
        {
            while (traceIndex < traces.size() && blockIndex >= traces[traceIndex].m_blocks.size())
            {
                ++traceIndex;
                blockIndex = 0;
            }
            if (traceIndex >= traces.size())
                return false;
            const SFreqPop& block = traces[traceIndex].m_blocks[blockIndex];
            double value = 0.0;
            // A block whose pitch is not a number (a model without a value there) is silent.
            if (block.m_frequency > 0.0 && std::isfinite(block.m_frequency))
            {
                value = 0.5 * std::sin(phase);
                phase = std::fmod(phase + 2.0 * std::numbers::pi * block.m_frequency / rate, 2.0 * std::numbers::pi);
            }
            if (block.m_bPop && frameInBlock < popFrames)
                value += (frameInBlock % 2 == 0) ? 0.4 : -0.4;
            AppendFrame(bytes, format, value);
            if (++frameInBlock >= framesPerBlock)
            {
                frameInBlock = 0;
                ++blockIndex;
            }
        }
        return true;
    });
    return 0;
}

void GAccessibility::OSPlaySound(ESound sound)
{
    const std::vector<double> pattern = SoundPattern(sound);
    const QAudioDevice device = OutputDevice();
    if (pattern.empty() || device.isNull())
        return;
    const QAudioFormat format = FormatFor(device, GetSamplesPerSecond(), GetNumChannels(), GetBytesPerSample());
    const double rate = format.sampleRate();
    const auto framesPerNote = static_cast<long>(rate * 0.12);
    QByteArray data;
    for (double frequency : pattern)
    {
        for (long f = 0; f < framesPerNote; ++f)
        {
            // A short fade at both ends of each note keeps it from clicking.
            const double envelope = std::min(1.0, static_cast<double>(std::min(f, framesPerNote - f)) / (rate * 0.005));
            const double value =
                frequency > 0 ? 0.5 * envelope * std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(f) / rate)
                              : 0.0;
            AppendFrame(&data, format, value);
        }
    }
    // The sink plays from the main loop and removes itself, with its buffer, when it is done.
    auto* sink = new QAudioSink(device, format);
    auto* buffer = new QBuffer(sink);
    buffer->setData(data);
    buffer->open(QIODevice::ReadOnly);
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            sink->deleteLater();
    });
    sink->start(buffer);
    if (sink->error() != QAudio::NoError)
        sink->deleteLater();
}

bool GAccessibility::OSIsScreenReaderOn()
{
    // An assistive technology listening on the desktop's accessibility bus makes Qt's bridge active.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr && QAccessible::isActive();
}
