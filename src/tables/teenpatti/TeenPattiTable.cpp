/*
 * Supplies the steps the tables share: taking a stake, running the turn clock and marking winners.
 * State changes are announced through signals that the view listens to, and debit and runClock are
 * coroutines that the calling table awaits or starts in a scope.
 */
#include "tables/teenpatti/TeenPattiTable.h"

#include "lobby/sound/SoundManager.h"

TeenPattiTable::TeenPattiTable(Services& services, const QString& name, const QString& view,
                               SeatManager::FreeSeats freeSeats)
    : Table(services, name, view, rules::rowOf(Games::Teen_Patti).usageTag),
      seats_(services, seatCount, freeSeats) {}

Async<bool> TeenPattiTable::debit(int amount) {
    if (amount > seats_.balance())
        co_return false;
    // The stake stays provisional until keep(); if this coroutine is dropped while waiting, the
    // coins go back.
    Stake stake = seats_.CraditOrDebitMoney(amount, false);
    const Pending<bool> answer = stake.landed();
    const bool landed = co_await answer;
    // The caller puts it into the pot at once, before it next waits.
    if (landed)
        stake.keep();
    co_return landed;
}

void TeenPattiTable::leaveForLackOf(int amount) {
    services_.carryover.message =
        QString("You left the table: the stake of %1 could not be paid.").arg(amount);
    LeaveGame();
}

Task TeenPattiTable::runClock(int seat, double seconds) {
    turnSeat_ = seat;
    emit changed();
    // Measuring against a fixed end keeps uneven frames from adding up: with 2 of 8 seconds left
    // the fill is 0.25.
    const double endSeconds = clock_.nowSeconds() + seconds;
    for (clockFill_ = 1; clockFill_ > 0;) {
        co_await clock_.nextFrame();
        clockFill_ = std::max(0.0, (endSeconds - clock_.nowSeconds()) / seconds);
        emit clockChanged();
    }
}

// A cancelled runClock stops midway and leaves its seat and fill behind, so they are reset here.
void TeenPattiTable::hideClock() {
    turnSeat_ = -1;
    clockFill_ = 1;
    emit clockChanged();
    emit changed();
}

void TeenPattiTable::flyCoinsToPot(int seat) {
    services_.sounds.coinAudio.play();
    emit coinsStaked(seat);
}

void TeenPattiTable::celebrate(int seat, int amount) {
    places_[seat].winner = true;
    services_.sounds.coinAudio.play();
    if (seat == 0)
        services_.sounds.winSound.play();
    emit changed();
    emit potWon(seat, amount);
}

QVariantList TeenPattiTable::placeList() const {
    QVariantList list;
    for (const TeenPattiPlace& place : places_)
        list << QVariant::fromValue(place);
    return list;
}
