#pragma once

#include "server/live/LiveRound.h"

namespace server {

/// Andar Bahar: a joker is turned up just before betting opens, and the draw deals the rest of the deck up
/// to the first card of its rank. A late joiner asks the route "AB_Joker" for the joker.
class AndarBaharRound : public LiveRound {
public:
    explicit AndarBaharRound(Backend& backend);

private:
    Outcome draw() override;
    void onCount(int count) override;

    int joker_ = 0;
};

} // namespace server
