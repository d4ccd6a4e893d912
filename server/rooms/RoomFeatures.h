#pragma once

#include "server/rooms/OnlineCounts.h"
#include "server/rooms/RummyBotRounds.h"

namespace server {

/// What the Socket.IO endpoint says about the tables that rooms and bots serve.
struct RoomFeatures {
    Backend& backend;
    OnlineCounts counts{backend};
    RummyBotRounds rummyBotRounds{backend};
};

} // namespace server
