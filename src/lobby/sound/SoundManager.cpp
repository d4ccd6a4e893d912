/*
 * Creates the shared sound sources and applies playing, muting and volume to them. Each source is
 * a child object named after the member that refers to it. That list of children is the only
 * register: play searches it by name, and the other methods walk through it.
 */
#include "lobby/sound/SoundManager.h"

#include "lobby/sound/Sounds.h"

// The mixer is declared before the sources, so it is bound by the time add reads it. winSound and
// SpinWheelWinSound use the same recipe but are separate sources, which can be played and stopped
// independently.
SoundManager::SoundManager(AudioMixer& mixer, FrameClock& clock)
    : mixer(mixer), //
      coinAudio(add(clock, "coinAudio", sounds::chip)),
      coindistributionAudio(add(clock, "coindistributionAudio", sounds::chipCascade)),
      cardShuffle(add(clock, "cardShuffle", sounds::card)),
      cashPurchase(add(clock, "cashPurchase", sounds::coinShower)),
      diceRoll(add(clock, "diceRoll", sounds::dice)),
      rouletteSpin(add(clock, "rouletteSpin", sounds::rouletteBall)),
      click(add(clock, "click", sounds::click)),                                                            //
      VS_audio(add(clock, "VS_audio", sounds::gong)), lobbyMusic(add(clock, "lobbyMusic", sounds::lounge)), //
      clockTimer(add(clock, "clockTimer", sounds::tick)),
      startBetSound(add(clock, "startBetSound", sounds::risingBell)),
      stopBetSound(add(clock, "stopBetSound", sounds::fallingBell)),
      winSound(add(clock, "winSound", sounds::fanfare)),
      SpinWheelOpeningSound(add(clock, "SpinWheelOpeningSound", sounds::fairground)),
      SpinWheelWinSound(add(clock, "SpinWheelWinSound", sounds::fanfare)),
      SpinWheelSpinSound(add(clock, "SpinWheelSpinSound", sounds::ratchet)),
      RewardCollectSound(add(clock, "RewardCollectSound", sounds::sparkle)) {}

AudioSource& SoundManager::add(FrameClock& clock, const char* name, AudioSource::Recipe recipe) {
    auto* source = new AudioSource(mixer, clock, recipe);
    source->setObjectName(name);
    // The parent owns the source and deletes it. Without this line findChild and findChildren
    // would miss it, and neither play nor muting would reach it.
    source->setParent(this);
    return *source;
}

void SoundManager::play(const QString& name) {
    // The name must match one given in the constructor exactly; a debug build halts below on any
    // other.
    auto* source = findChild<AudioSource*>(name);
    Q_ASSERT(source);
    source->play();
}

void SoundManager::MuteAll() {
    for (AudioSource* source : sources())
        source->setMuted(true);
}

void SoundManager::UnmuteAll() {
    for (AudioSource* source : sources())
        source->setMuted(false);
}

void SoundManager::setVolume(float vol) {
    // The music is included, unlike in stopEffects.
    for (AudioSource* source : sources())
        source->setVolume(vol);
}

void SoundManager::stopEffects() {
    for (AudioSource* source : sources())
        if (source != &lobbyMusic)
            source->stop();
}
