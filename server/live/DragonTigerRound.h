#pragma once

#include "server/live/LiveRound.h"

namespace server {

/// Dragon vs Tiger at its numbered tables: each draw deals two cards from a freshly shuffled deck.
class DragonTigerRound : public LiveRound {
public:
    explicit DragonTigerRound(Backend& backend);

private:
    Outcome draw() override;
};

} // namespace server
