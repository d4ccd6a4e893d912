#pragma once

#include "lobby/Services.h"

/// A generator for what only decorates the lobby. It is kept apart from the app's own, so that the time spent
/// in the lobby has no bearing on the deals of a seeded run.
inline rules::SeededRandom decorationRandom(const AppServices& services) {
    return rules::SeededRandom(qHash(services.device.identifier()) ^ qHash(services.clock.nowSeconds()));
}
