#pragma once

#include "tests/support/World.h"

namespace bench {

/// One screen of the app, and how to keep it as busy as it gets.
struct Scene {
    QString name;
    /// How much virtual time is measured.
    int seconds;
    /// Brings the player to the screen and fills its seats. What it gives back is run before every frame.
    std::function<std::function<void()>(World&, Player&)> stage;
};

const std::vector<Scene>& scenes();

} // namespace bench
