#include "platform/FrameClock.h"

Task FrameClock::after(double delaySeconds, std::function<void()> action) {
    co_await seconds(delaySeconds);
    action();
}

void FrameClock::advance(double stepSeconds) {
    // Sixty steps of a sixtieth must reach a one-second wait despite rounding.
    constexpr double tolerance = 1e-7;
    nowSeconds_ += stepSeconds;

    // Taken out first, so that a wait begun in this frame ends in a later one.
    std::vector<Waker> due;
    while (!waiting_.empty() && waiting_.begin()->first <= nowSeconds_ + tolerance)
        due.push_back(std::move(waiting_.extract(waiting_.begin()).mapped()));
    for (const Waker& waker : due)
        waker.wake();
    emit ticked(stepSeconds);
}

RealTime::RealTime(FrameClock& clock, int framesPerSecond) {
    QObject::connect(&timer_, &QTimer::timeout, &clock, [this, &clock] {
        const qint64 now = sinceStart_.nsecsElapsed();
        clock.advance(static_cast<double>(now - std::exchange(lastNanoseconds_, now)) / 1e9);
    });
    sinceStart_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.start(1000 / framesPerSecond);
}
