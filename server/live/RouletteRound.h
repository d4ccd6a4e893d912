#pragma once

#include "server/live/LiveRound.h"

namespace server {

/// Roulette: each round draws one of the 37 numbers, all equally likely.
class RouletteRound : public LiveRound {
public:
    explicit RouletteRound(Backend& backend);

private:
    Outcome draw() override;
};

} // namespace server
