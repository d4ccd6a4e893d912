#pragma once

#include "platform/Audio.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The music and the effects that the lobby and all tables share. It lives as long as the app. Callers play,
/// stop and fade its sources directly; views reach them by name.
class SoundManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    SoundManager(AudioMixer& mixer, FrameClock& clock);

    /// Plays the source of that name, such as "click".
    Q_INVOKABLE void play(const QString& name);

    void MuteAll();
    void UnmuteAll();
    void setVolume(float vol);
    /// Silences everything but the music.
    void stopEffects();
    QList<AudioSource*> sources() const { return findChildren<AudioSource*>(); }

    AudioMixer& mixer;
    AudioSource& coinAudio;
    AudioSource& coindistributionAudio;
    AudioSource& cardShuffle;
    AudioSource& cashPurchase;
    AudioSource& diceRoll;
    AudioSource& rouletteSpin;
    AudioSource& click;
    AudioSource& VS_audio;
    AudioSource& lobbyMusic;
    AudioSource& clockTimer;
    AudioSource& startBetSound;
    AudioSource& stopBetSound;
    AudioSource& winSound;
    AudioSource& SpinWheelOpeningSound;
    AudioSource& SpinWheelWinSound;
    AudioSource& SpinWheelSpinSound;
    AudioSource& RewardCollectSound;

private:
    AudioSource& add(FrameClock& clock, const char* name, AudioSource::Recipe recipe);
};
