#pragma once

#include "server/live/LiveRound.h"

namespace server {

/// Seven Up Down at its numbered tables: each draw rolls two dice, and the history keeps their totals.
class SevenUpDownRound : public LiveRound {
public:
    explicit SevenUpDownRound(Backend& backend);

private:
    Outcome draw() override;
};

} // namespace server
