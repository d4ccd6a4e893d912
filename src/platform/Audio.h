#pragma once

#include "platform/FrameClock.h"

#include <array>
#include <span>

/// Mono samples from -1 to 1, at `AudioMixer::sampleRate`.
using Clip = std::vector<float>;

enum class Bus { Music, Effects };

class AudioSource;

/// Adds up the sources that are playing, each through the gain of its bus. It needs no audio device: a
/// `Speaker` drains it when there is one.
class AudioMixer {
public:
    static constexpr int sampleRate = 32'000;
    static constexpr double silenceDecibels = -80;

    /// A slider's value as a gain: 1 is 0 dB, 0.1 is -20 dB and 0 is silence.
    static double decibels(double sliderValue);

    void setVolume(Bus bus, double decibels);
    void render(std::span<float> output);

private:
    friend class AudioSource;
    std::array<float, 2> gains_ = {1, 1};
    std::vector<AudioSource*> sources_;
};

/// Plays one clip, which is synthesised when it is first heard. Whether it is playing follows the frame
/// clock, so the app behaves the same with and without a speaker.
class AudioSource : public QObject {
    Q_OBJECT

public:
    struct Recipe {
        double seconds;
        /// Fills a silent clip of that length.
        void (*synthesise)(Clip&);
        Bus bus = Bus::Effects;
        bool loops = false;
    };

    AudioSource(AudioMixer& mixer, FrameClock& clock, Recipe recipe);
    ~AudioSource() override;

    /// Plays from the start, also when it is already playing.
    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();
    bool isPlaying() const { return clock_.nowSeconds() < endSeconds_; }

    double volume() const { return volume_; }
    void setVolume(double volume);
    void fadeTo(double volume, double seconds);
    void setMuted(bool muted) { muted_ = muted; }

private:
    friend class AudioMixer;
    void addTo(std::span<float> output, float gain);
    Task fade(double to, double seconds);

    AudioMixer& mixer_;
    FrameClock& clock_;
    Recipe recipe_;
    Clip clip_;
    /// The next sample for the speaker; nothing once it has had them all.
    std::optional<std::size_t> cursor_;
    double endSeconds_ = 0;
    double volume_ = 1;
    bool muted_ = false;
    Scope fading_;
};
