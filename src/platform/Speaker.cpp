/*
 * Opens a mono float output on the default device, then on each clock tick renders as many samples
 * as its buffer has room for. Without a stream no tick is connected.
 */
#include "platform/Speaker.h"

#include "platform/Log.h"

#include <QAudioSink>
#include <QMediaDevices>

Speaker::Speaker(AudioMixer& mixer, FrameClock& clock) : mixer_(mixer) {
    constexpr int bufferMicroseconds = 90'000;
    QAudioFormat format;
    format.setSampleRate(AudioMixer::sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);

    if (const QAudioDevice device = QMediaDevices::defaultAudioOutput(); !device.isNull()) {
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->setBufferSize(format.bytesForDuration(bufferMicroseconds));
        stream_ = sink_->start();
    }
    if (stream_)
        connect(&clock, &FrameClock::ticked, this, &Speaker::feed);
    else
        logWarning("No audio device: playing without sound.");
}

// Defined here, where QAudioSink is a complete type that the unique_ptr can delete.
Speaker::~Speaker() = default;

void Speaker::feed() {
    if (sink_->state() == QAudio::StoppedState)
        return;
    // With 4096 bytes free this asks for 1024 samples. Without the floor at 0, the unsigned
    // division would turn a negative count into a huge one.
    buffer_.resize(std::max<qsizetype>(sink_->bytesFree(), 0) / sizeof(float));
    mixer_.render(buffer_);
    stream_->write(reinterpret_cast<const char*>(buffer_.data()), std::ssize(buffer_) * sizeof(float));
}
