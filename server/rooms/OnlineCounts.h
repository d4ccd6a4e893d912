#pragma once

#include "server/Backend.h"

namespace server {

/// Tells every Socket.IO client how many players really sit at each live table: when it connects, and
/// whenever a count changes.
class OnlineCounts : public QObject {
public:
    explicit OnlineCounts(Backend& backend);

private:
    Json count() const;

    Backend& backend_;
    Json counts_;
};

} // namespace server
