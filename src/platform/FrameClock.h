#pragma once

#include "platform/Task.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>

/// The one source of time. Each `advance` is a frame, in which the sequences whose waits are over resume in
/// the order they fell due. `RealTime` advances it in the programs; a test advances it as fast as it likes.
class FrameClock : public QObject {
    Q_OBJECT

public:
    struct Wait {
        FrameClock* clock;
        double seconds;

        bool await_ready() const noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) const {
            clock->waiting_.emplace(clock->nowSeconds_ + seconds, Waker(waiter));
        }
        void await_resume() const noexcept {}
    };

    /// Monotonic, from 0 when the clock was made.
    double nowSeconds() const { return nowSeconds_; }

    /// Waits at least one frame, however short the time.
    [[nodiscard]] Wait seconds(double seconds) { return {this, seconds}; }
    [[nodiscard]] Wait nextFrame() { return {this, 0}; }

    /// A delayed call: `scope.start(clock.after(2, [this] { ... }))`.
    Task after(double delaySeconds, std::function<void()> action);

    void advance(double stepSeconds);

signals:
    /// Sent at the end of every frame.
    void ticked(double stepSeconds);

private:
    double nowSeconds_ = 0;
    std::multimap<double, Waker> waiting_;
};

/// Advances a frame clock with the system's monotonic time, at a target frame rate.
class RealTime {
public:
    static constexpr int TargetFPS = 60;

    explicit RealTime(FrameClock& clock, int framesPerSecond = TargetFPS);

private:
    QTimer timer_;
    QElapsedTimer sinceStart_;
    qint64 lastNanoseconds_ = 0;
};
