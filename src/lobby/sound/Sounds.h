#pragma once

#include "platform/Audio.h"

/// Every sound of the app, as a recipe for synthesising it.
namespace sounds {

extern const AudioSource::Recipe card, chip, chipCascade, click, coinShower, dice, fairground, fallingBell,
    fanfare, gong, lounge, ratchet, risingBell, rouletteBall, sparkle, tick;

} // namespace sounds
