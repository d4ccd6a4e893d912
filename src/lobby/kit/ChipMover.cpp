/*
 * Steps all flights from one clock, which runs while flights_ has entries. `fly` adds a flight,
 * `advance` moves the chips at each tick, and `remove` drops a flight and stops the clock after
 * the last. indexOf_ holds each chip's place in flights_, so the two must change together.
 * Landings are announced after the pass, when handlers may start or stop flights without upsetting
 * the loop.
 */
#include "lobby/kit/ChipMover.h"

#include <algorithm>

ChipMover::ChipMover(QObject* parent) : QObject(parent), clock_(*this) {}

void ChipMover::fly(QQuickItem* chip, QPointF to, int ms, int delayMs, int lingerMs) {
    if (!chip)
        return;
    // Comes before the clock is read, since dropping the last flight stops it.
    hold(chip);
    const bool running = clock_.state() == QAbstractAnimation::Running;
    Flight flight{chip,
                  chip,
                  ++flown_,
                  to - QPointF(chip->width() / 2, chip->height() / 2),
                  std::max(1, ms),
                  std::max(0, delayMs),
                  std::max(0, lingerMs),
                  running ? nowMs_ : 0};
    if (flight.delayMs == 0)
        setOff(flight);
    indexOf_.insert(chip, flights_.size());
    flights_.push_back(flight);
    if (!running) {
        nowMs_ = 0;
        clock_.start();
    }
}

// Sends no `landed`, and a chip still waiting out its delay is left untouched.
void ChipMover::hold(QQuickItem* chip) {
    const auto found = indexOf_.constFind(chip);
    if (found == indexOf_.constEnd())
        return;
    if (flights_[*found].moving)
        chip->setProperty("flying", false);
    remove(*found);
}

void ChipMover::setOff(Flight& flight) {
    QQuickItem& chip = *flight.chip;
    flight.moving = true;
    // Read as the flight begins, so a chip moved during its delay starts from its new place.
    flight.from = chip.position();
    flight.fromScale = chip.scale();
    chip.setVisible(true);
    chip.setProperty("flying", true);
}

void ChipMover::advance(int nowMs) {
    nowMs_ = nowMs;
    std::vector<std::pair<quint64, QPointer<QQuickItem>>> arrived;
    for (std::size_t i = 0; i < flights_.size();) {
        Flight& flight = flights_[i];
        if (!flight.chip) {
            // The last flight now stands at this index, so `i` must not move on.
            remove(i);
            continue;
        }
        const int elapsedMs = nowMs - flight.startMs;
        if (!flight.moving) {
            if (elapsedMs < flight.delayMs) {
                ++i;
                continue;
            }
            setOff(flight);
        }
        const int alongMs = elapsedMs - flight.delayMs;
        // Eased out, as a cubic for the way and a square for the growth.
        const double way = 1 - std::pow(1 - std::min(1.0, alongMs / double(flight.ms)), 3);
        // Of an 800 ms flight, 400 ms in, the way is 1 - 0.5³ = 0.875 done and the growth is
        // complete.
        const double growth = 1 - std::pow(1 - std::min(1.0, alongMs / double(std::min(400, flight.ms))), 2);
        flight.chip->setPosition(flight.from + (flight.target - flight.from) * way);
        flight.chip->setScale(flight.fromScale + (1 - flight.fromScale) * growth);
        if (alongMs < flight.ms + flight.lingerMs) {
            ++i;
            continue;
        }
        if (flight.lingerMs > 0)
            flight.chip->setVisible(false);
        flight.chip->setProperty("flying", false);
        arrived.emplace_back(flight.order, flight.chip);
        remove(i);
    }
    // In the order that they were sent, whatever the order of the list.
    std::ranges::sort(arrived, {}, &std::pair<quint64, QPointer<QQuickItem>>::first);
    for (const auto& [order, chip] : arrived)
        if (chip)
            emit landed(chip);
}

void ChipMover::remove(std::size_t index) {
    // Uses the plain key, as the guarded pointer is null once the chip is destroyed. Removing A
    // from A, B, C leaves C, B, with C's index now 0.
    indexOf_.remove(flights_[index].key);
    if (index + 1 != flights_.size()) {
        flights_[index] = std::move(flights_.back());
        indexOf_[flights_[index].key] = index;
    }
    flights_.pop_back();
    if (flights_.empty())
        clock_.stop();
}
