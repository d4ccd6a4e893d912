/*
 * Mixes the playing clips into one buffer and tracks playback in two separate ways. play() and
 * stop() set both a sample cursor, which render() moves on, and an end time on the frame clock,
 * which isPlaying() reads, so a source ends on time even if nothing is rendered. A source is in
 * its mixer's list from construction to destruction, so the mixer must outlive it.
 */
#include "platform/Audio.h"

#include <cmath>

double AudioMixer::decibels(double sliderValue) {
    return sliderValue > 0 ? std::max(20 * std::log10(sliderValue), silenceDecibels) : silenceDecibels;
}

void AudioMixer::setVolume(Bus bus, double decibels) {
    // -20 dB gives a gain of 0.1; the floor gives exactly 0, not a faint 0.0001.
    gains_[static_cast<int>(bus)] = decibels <= silenceDecibels ? 0 : std::pow(10, decibels / 20);
}

void AudioMixer::render(std::span<float> output) {
    std::ranges::fill(output, 0);
    for (AudioSource* source : sources_)
        source->addTo(output, gains_[static_cast<int>(source->recipe_.bus)]);
    for (float& sample : output)
        sample = std::clamp(sample, -1.0F, 1.0F);
}

AudioSource::AudioSource(AudioMixer& mixer, FrameClock& clock, Recipe recipe)
    : mixer_(mixer), clock_(clock), recipe_(recipe) {
    mixer_.sources_.push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(mixer_.sources_, this);
}

void AudioSource::play() {
    cursor_ = 0;
    endSeconds_ = recipe_.loops ? HUGE_VAL : clock_.nowSeconds() + recipe_.seconds;
}

void AudioSource::stop() {
    cursor_.reset();
    endSeconds_ = 0;
}

void AudioSource::setVolume(double volume) {
    // A fade left running would overwrite this volume on its next frame.
    fading_.cancel();
    volume_ = volume;
}

void AudioSource::fadeTo(double volume, double seconds) {
    fading_.restart(fade(volume, seconds));
}

Task AudioSource::fade(double to, double seconds) {
    const double from = volume_;
    const double startSeconds = clock_.nowSeconds();
    for (double elapsed = 0; elapsed < seconds; elapsed = clock_.nowSeconds() - startSeconds) {
        volume_ = std::lerp(from, to, elapsed / seconds);
        co_await clock_.nextFrame();
    }
    // Frames seldom land exactly on the end, so the target is set outright; a fade of 0 seconds
    // skips the loop.
    volume_ = to;
}

void AudioSource::addTo(std::span<float> output, float gain) {
    if (!cursor_)
        return;
    if (clip_.empty()) {
        clip_.resize(static_cast<std::size_t>(recipe_.seconds * AudioMixer::sampleRate));
        recipe_.synthesise(clip_);
    }
    // A muted source still moves its cursor, so unmuting resumes further on in the clip.
    gain *= muted_ ? 0 : static_cast<float>(volume_);
    for (float& sample : output) {
        sample += clip_[*cursor_] * gain;
        cursor_ = (*cursor_ + 1) % clip_.size();
        if (cursor_ == 0 && !recipe_.loops)
            return cursor_.reset();
    }
}
