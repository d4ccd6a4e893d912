#pragma once

#include "platform/FrameClock.h"

namespace server {

/// A warning that peers can set off as often as they like: it is written at most a few times a second, so
/// that a flood can neither fill the console nor hold the thread while it writes. The next line written says
/// how many were left out before it.
class ThrottledWarning {
public:
    /// On the frame clock, as the services keep time.
    explicit ThrottledWarning(const FrameClock& clock, int mostPerSecond = 3);
    /// On the system's monotonic clock, for what keeps no frame clock.
    explicit ThrottledWarning(int mostPerSecond = 3);

    void operator()(const QString& line);

private:
    double nowSeconds() const;

    const FrameClock* const clock_ = nullptr;
    QElapsedTimer sinceStart_;
    const int mostPerSecond_;
    double secondStart_ = 0;
    int written_ = 0;
    qint64 leftOut_ = 0;
};

} // namespace server
