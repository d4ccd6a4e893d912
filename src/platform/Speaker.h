#pragma once

#include "platform/Audio.h"

#include <memory>

class QAudioSink;
class QIODevice;

/// Feeds the mixer's output to the system's audio device once a frame. Without a device it logs one line and
/// stays silent.
class Speaker : public QObject {
public:
    Speaker(AudioMixer& mixer, FrameClock& clock);
    ~Speaker() override;

private:
    void feed();

    AudioMixer& mixer_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;
    Clip buffer_;
};
