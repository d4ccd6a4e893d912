#include "tables/live/roulette/wheelRotation.h"

#include <algorithm>
#include <cmath>

namespace {

/// The pockets, clockwise, as assets/tools/roulette.py draws them. The second zero has a lid.
constexpr std::array arr{25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2, 0, 28, 9,
                         26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1, 0, 27, 10};
constexpr double pocketDegrees = 9.4737;
constexpr double firstPocketDegrees = 3.63;

// In degrees per second; the boost loses `deacceleration` every frame.
constexpr double rotationSpeed = 0.7;
constexpr double spinBoost = 90;
constexpr double deacceleration = 0.3;

} // namespace

Task wheelRotation::turn(FrameClock& clock) {
    for (;;) {
        const double frameStart = clock.nowSeconds();
        co_await clock.nextFrame();
        acceleration = std::max(0.0, acceleration - deacceleration);
        angle_ = std::fmod(angle_ + (rotationSpeed + acceleration) * (clock.nowSeconds() - frameStart), 360);
        emit turned();
    }
}

void wheelRotation::spinTo(int number) {
    resnumber = number;
    angle_ = 0;
    acceleration = spinBoost;
    emit spun();
}

double wheelRotation::ballAngle() const {
    const auto pocket = std::ranges::find(arr, resnumber) - arr.begin();
    return static_cast<double>(pocket) * -pocketDegrees - firstPocketDegrees;
}
