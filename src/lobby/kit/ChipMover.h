#pragma once

#include <QAbstractAnimation>
#include <QHash>
#include <QPointer>
#include <QQuickItem>

#include <vector>

/// Moves the chips of a `ChipFlight`, all of them in one pass a frame. At a payout hundreds fly at once,
/// and a group of animations for each one would take most of the frame.
///
/// A flight waits out its delay, then shows the chip and moves its centre to the point, easing out, while
/// it grows to its full size over at most 400 ms. It then lingers, and a chip that lingered hides; either
/// way it has landed. Its `flying` property is true from the end of the delay until it lands.
class ChipMover : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ChipMover(QObject* parent = nullptr);

    /// Replaces whatever the chip was doing; it stays where it is until its delay is over.
    Q_INVOKABLE void fly(QQuickItem* chip, QPointF to, int ms, int delayMs, int lingerMs);
    /// Stops the chip where it is.
    Q_INVOKABLE void hold(QQuickItem* chip);

signals:
    void landed(QQuickItem* chip);

private:
    struct Flight {
        QPointer<QQuickItem> chip;
        const QQuickItem* key;
        quint64 order;
        QPointF target;
        int ms;
        int delayMs;
        int lingerMs;
        int startMs;
        bool moving = false;
        QPointF from;
        double fromScale = 1;
    };

    /// Runs for as long as any chip flies, in the animations' time.
    class Clock : public QAbstractAnimation {
    public:
        explicit Clock(ChipMover& mover) : mover_(mover) {}
        int duration() const override { return -1; }

    protected:
        void updateCurrentTime(int ms) override { mover_.advance(ms); }

    private:
        ChipMover& mover_;
    };

    void advance(int nowMs);
    void setOff(Flight& flight);
    void remove(std::size_t index);

    std::vector<Flight> flights_;
    QHash<const QQuickItem*, std::size_t> indexOf_;
    Clock clock_;
    int nowMs_ = 0;
    quint64 flown_ = 0;
};
