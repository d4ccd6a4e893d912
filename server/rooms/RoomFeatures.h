#pragma once

#include "server/rooms/OnlineCounts.h"

namespace server {

/// What the Socket.IO endpoint says about the tables that rooms and bots serve.
struct RoomFeatures {
    Backend& backend;
    OnlineCounts counts{backend};
};

} // namespace server
