/*
 * Computes the shared sounds sample by sample from sines and noise. ring and hiss are the two
 * primitives, and both add to what the clip already holds, so sounds can overlap. pluck, bell and
 * clack layer them, while bells, runDown and playLounge spread those over time. Each recipe pairs
 * a length in seconds with the function that fills the clip. The length matters, because a tail
 * that runs past the end is heard at the beginning.
 */
#include "lobby/sound/Sounds.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace sounds {
namespace {

constexpr double rate = AudioMixer::sampleRate;
/// A sound is inaudible after this many of its decay times.
constexpr double decaysToSilence = 6;

double hertz(int midiNote) {
    // Note 69 is 440 Hz, and twelve notes up double it: 81 gives 880 Hz, 57 gives 220 Hz.
    return 440 * std::exp2((midiNote - 69) / 12.0);
}

/// A decaying sine. What runs past the end wraps round, which makes loops seamless.
void ring(Clip& clip, double atSeconds, double frequency, double decaySeconds, double gain) {
    constexpr double attackSamples = rate * 0.002;
    // Multiplying by this complex number turns the wave by one sample's angle and shrinks it by
    // one sample's decay, so the loop needs no sine or exponential.
    const auto step =
        std::polar(std::exp(-1 / (decaySeconds * rate)), 2 * std::numbers::pi * frequency / rate);
    const auto start = static_cast<std::size_t>(atSeconds * rate);
    // The audible part is the imaginary one. It starts at 0, so the tone sets in without a jump.
    double real = gain;
    double imaginary = 0;
    // After six decay times the level is e^-6, about 0.25 % of the start. A decay of 0.2 s thus
    // takes 1.2 s of clip.
    for (std::size_t index = 0; index < decaySeconds * decaysToSilence * rate; ++index) {
        clip[(start + index) % clip.size()] +=
            static_cast<float>(imaginary * std::min(1.0, index / attackSamples));
        // exchange stores the new real part and hands back the old one, and imaginary is assigned
        // last, so both parts are computed from the same previous sample.
        imaginary = std::exchange(real, real * step.real() - imaginary * step.imag()) * step.imag() +
                    imaginary * step.real();
    }
}

/// A burst of noise; `brightness` from 0 to 1 opens its low-pass filter.
void hiss(Clip& clip, double atSeconds, double decaySeconds, double brightness, double gain) {
    const auto start = static_cast<std::size_t>(atSeconds * rate);
    const double fall = std::exp(-1 / (decaySeconds * rate));
    // Seeding from the start sample makes a clip come out the same each time, while bursts at
    // different times get different noise.
    std::minstd_rand noise(start + 1);
    std::uniform_real_distribution<double> level(-1, 1);
    double filtered = 0;
    for (std::size_t index = 0; index < decaySeconds * decaysToSilence * rate; ++index, gain *= fall) {
        // The value moves towards the new noise by the share `brightness`: 1 passes the noise
        // unchanged, 0.25 covers a quarter of the distance and so dulls it.
        filtered += (level(noise) - filtered) * brightness;
        clip[(start + index) % clip.size()] += static_cast<float>(filtered * gain);
    }
}

void pluck(Clip& clip, double atSeconds, int note, double decaySeconds, double gain) {
    // Higher partials are weaker and fade sooner. A gain of 0.16 with a decay of 0.4 s gives the
    // second partial 0.04 and 0.2 s.
    for (int partial = 1; partial <= 3; ++partial)
        ring(clip, atSeconds, hertz(note) * partial, decaySeconds / partial, gain / (partial * partial));
}

void bell(Clip& clip, double atSeconds, int note, double decaySeconds, double gain) {
    ring(clip, atSeconds, hertz(note), decaySeconds, gain);
    // This overtone is no whole multiple of the note, which gives the metallic colour.
    ring(clip, atSeconds, hertz(note) * 2.76, decaySeconds / 3, gain / 3);
}

void bells(Clip& clip, std::initializer_list<int> notes, double gapSeconds, double decaySeconds,
           double gain) {
    double atSeconds = 0;
    // exchange passes on the current time and then advances it, so a gap of 0.13 places the notes
    // at 0, 0.13 and 0.26 s.
    for (int note : notes)
        bell(clip, std::exchange(atSeconds, atSeconds + gapSeconds), note, decaySeconds, gain);
}

void clack(Clip& clip, double atSeconds, double frequency, double gain) {
    hiss(clip, atSeconds, 0.004, 0.8, gain * 0.6);
    ring(clip, atSeconds, frequency, 0.01, gain);
    ring(clip, atSeconds, frequency * 1.47, 0.007, gain * 0.6);
}

/// Clacks that come ever more slowly, like a wheel running down.
void runDown(Clip& clip, double untilSeconds, double frequency, double gain) {
    // The pause grows with the cube of the progress: 0.045 s at first, about 0.076 s halfway and
    // nearly 0.295 s at the end. The sine varies the pitch by up to 5 %.
    for (double at = 0; at < untilSeconds; at += 0.045 + 0.25 * std::pow(at / untilSeconds, 3))
        clack(clip, at, frequency * (1 + 0.05 * std::sin(at * 37)), gain);
}

constexpr double loungeBeatSeconds = 0.625;

void playLounge(Clip& clip) {
    struct Bar {
        int bass;
        std::array<int, 3> chord;
        /// Eighth notes; 0 is a rest.
        std::array<int, 8> tune;
    };
    // All pitches are MIDI notes. Eight bars of four beats fill the 32 beats of the recipe
    // `lounge`; a further bar would wrap onto the first unless that length grows too.
    constexpr Bar bars[] = {
        {38, {57, 60, 65}, {74, 0, 77, 0, 76, 74, 0, 0}},  {43, {58, 62, 65}, {70, 0, 0, 72, 74, 0, 0, 0}},
        {36, {58, 62, 64}, {72, 0, 76, 0, 74, 72, 0, 0}},  {41, {57, 60, 64}, {69, 0, 0, 0, 0, 72, 74, 76}},
        {46, {57, 62, 65}, {77, 0, 0, 74, 0, 77, 81, 0}},  {43, {58, 62, 65}, {79, 0, 77, 0, 74, 0, 0, 0}},
        {45, {55, 61, 64}, {76, 0, 73, 0, 76, 77, 76, 0}}, {38, {57, 60, 65}, {74, 0, 0, 0, 0, 0, 69, 72}},
    };
    double start = 0;
    for (const Bar& bar : bars) {
        pluck(clip, start, bar.bass, 0.4, 0.16);
        // The second bass note comes on the third beat, a fifth higher: 38 is followed by 45.
        pluck(clip, start + 2 * loungeBeatSeconds, bar.bass + 7, 0.3, 0.12);
        for (int note : bar.chord)
            for (double beat : {1.0, 2.6})
                pluck(clip, start + beat * loungeBeatSeconds, note, 0.25, 0.04);
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Integer division finds the beat, and odd eighths fall at 0.6 of it instead of 0.5,
            // which makes the rhythm swing. Eighth 3 lies at beat 1.6, exactly 1 s into the bar.
            const double at = start + (eighth / 2 + eighth % 2 * 0.6) * loungeBeatSeconds;
            // Eighths 2 and 6, the second and fourth beats, get the louder hiss.
            hiss(clip, at, 0.015, 0.9, eighth % 4 == 2 ? 0.025 : 0.01);
            if (bar.tune[eighth] != 0)
                bell(clip, at, bar.tune[eighth], 0.35, 0.07);
        }
        start += 4 * loungeBeatSeconds;
    }
}

} // namespace

// The length is 20 s. The last melody note starts 0.25 s before the end and rings for 2.1 s, so
// its tail wraps into the first bar.
const AudioSource::Recipe lounge{32 * loungeBeatSeconds, playLounge, Bus::Music, true};

const AudioSource::Recipe click{0.1, [](Clip& clip) { pluck(clip, 0, 84, 0.015, 0.3); }};
const AudioSource::Recipe tick{0.1, [](Clip& clip) { clack(clip, 0, 1100, 0.3); }};
// The clip leaves room for the tail: the last note starts at 0.26 s and runs for 1.2 s, ending
// before 1.6 s.
const AudioSource::Recipe risingBell{1.6, [](Clip& clip) { bells(clip, {72, 76, 79}, 0.13, 0.2, 0.25); }};
const AudioSource::Recipe fallingBell{1.6, [](Clip& clip) { bells(clip, {76, 69}, 0.22, 0.2, 0.3); }};
const AudioSource::Recipe sparkle{1.4, [](Clip& clip) {
                                      bells(clip, {79, 84, 88, 91, 96}, 0.07, 0.16, 0.18);
                                  }};
const AudioSource::Recipe coinShower{0.6, [](Clip& clip) {
                                         bells(clip, {95, 100, 97, 102}, 0.07, 0.05, 0.14);
                                     }};
const AudioSource::Recipe ratchet{5, [](Clip& clip) { runDown(clip, 4.8, 900, 0.25); }};

const AudioSource::Recipe chip{0.15, [](Clip& clip) {
                                   clack(clip, 0, 2900, 0.22);
                                   clack(clip, 0.045, 3300, 0.13);
                               }};

const AudioSource::Recipe chipCascade{1, [](Clip& clip) {
                                          // The remainders give a fixed but uneven pattern: clacks
                                          // start at 0, 0.048, 0.096 and 0.114 s, and the pitch
                                          // cycles through six steps from 2500 to 3350 Hz. The
                                          // gain ends at 0.074; many more clacks would take it
                                          // below zero.
                                          for (int index = 0; index < 22; ++index)
                                              clack(clip, index * 0.038 + 0.01 * (index % 3),
                                                    2500 + 170 * (index * 7 % 6), 0.2 - index * 0.006);
                                      }};

const AudioSource::Recipe card{0.25, [](Clip& clip) {
                                   hiss(clip, 0, 0.03, 0.55, 0.25);
                                   hiss(clip, 0.07, 0.008, 0.3, 0.5);
                               }};

const AudioSource::Recipe dice{1.1, [](Clip& clip) {
                                   // Here the pitch jumps about, 1200, 1830, 1410, 2040 and 1620
                                   // Hz, before it repeats.
                                   for (int index = 0; index < 13; ++index)
                                       clack(clip, index * 0.07 + 0.02 * (index * 5 % 3),
                                             1200 + 210 * (index * 3 % 5), 0.3 - index * 0.015);
                               }};

const AudioSource::Recipe rouletteBall{4.5, [](Clip& clip) {
                                           hiss(clip, 0, 0.7, 0.12, 0.3);
                                           runDown(clip, 4.2, 2100, 0.13);
                                       }};

const AudioSource::Recipe gong{2.5, [](Clip& clip) {
                                   hiss(clip, 0, 0.12, 0.25, 0.35);
                                   // No frequency is a whole multiple of another, so they do not
                                   // blend into one clear note.
                                   for (double frequency : {98.0, 151.0, 233.0, 347.0, 521.0})
                                       ring(clip, 0, frequency, 0.4, 0.14);
                               }};

const AudioSource::Recipe fanfare{2.4, [](Clip& clip) {
                                      bells(clip, {72, 76, 79, 84}, 0.11, 0.14, 0.2);
                                      // The chord enters after the four bells have been struck,
                                      // the last of them at 0.33 s.
                                      for (int note : {60, 76, 79, 84, 88})
                                          pluck(clip, 0.5, note, 0.3, 0.11);
                                  }};

const AudioSource::Recipe fairground{
    3.2, [](Clip& clip) {
        bells(clip, {72, 76, 79, 76, 74, 77, 81, 77, 76, 79, 84, 88}, 0.16, 0.2, 0.15);
    }};

} // namespace sounds
