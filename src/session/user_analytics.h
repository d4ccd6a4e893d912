#pragma once

#include "platform/FrameClock.h"
#include "platform/HttpClient.h"
#include "rules/Games.h"
#include "session/User.h"

#include <array>

/// Counts the seconds spent in the lobby and at each kind of table, under one running tag at a time. The
/// counters are posted once, when the app quits.
class user_analytics {
public:
    explicit user_analytics(FrameClock& clock) : clock_(clock), appStartSeconds_(clock.nowSeconds()) {}

    Timetypes currentrecording() const { return currentrecording_; }

    /// A tag that was running is dropped uncounted.
    void StartGameTimeTracking(Timetypes gametype);
    /// Counts the time since the last start to `gametype`, whichever tag was running.
    void StopGameTimeTracking(Timetypes gametype);
    /// Counts the running tag, if there is one, and starts `gametype`, which may be `None`.
    void switchTo(Timetypes gametype);

    Task sendAtQuit(HttpClient& http, QString socketURL, User player);

private:
    int secondsSince(double startSeconds) const {
        return static_cast<int>(clock_.nowSeconds() - startSeconds);
    }

    FrameClock& clock_;
    const double appStartSeconds_;
    double startSeconds_ = appStartSeconds_;
    Timetypes currentrecording_ = Timetypes::None;
    std::array<int, 8> seconds_{};
};
