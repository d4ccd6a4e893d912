#include "tables/teenpatti/TeenPattiTable.h"

#include "lobby/sound/SoundManager.h"

namespace {

using Outcome = CoinClient::Outcome;

/// Runs in the app's scope, so that it outlives the round and the table that asked.
Task seeDebitThrough(CoinClient* coins, CraditMapper transaction, std::weak_ptr<Pending<bool>> asker) {
    const Outcome outcome = co_await coins->move(transaction);
    if (const auto taken = asker.lock()) {
        taken->resolve(outcome != Outcome::Refused);
    } else if (outcome == Outcome::Moved) {
        transaction.action = TransactionActions::credit;
        coins->move(transaction);
    }
}

} // namespace

TeenPattiTable::TeenPattiTable(Services& services, const QString& name, const QString& view,
                               SeatManager::FreeSeats freeSeats)
    : Table(services, name, view, Timetypes::TPTime), seats_(services, seatCount, freeSeats) {}

Async<bool> TeenPattiTable::debit(int amount) {
    if (amount > seats_.balance())
        co_return false;
    seats_.setBalance(seats_.balance() - amount);
    const auto taken = std::make_shared<Pending<bool>>();
    const CraditMapper transaction{rooms_.nickName(), amount, TransactionActions::debit};
    services_.appScope.start(seeDebitThrough(&services_.coins, transaction, taken));
    const Pending<bool> answer = *taken;
    const bool paid = co_await answer;
    if (paid)
        co_return true;
    seats_.setBalance(seats_.balance() + amount);
    seats_.ReciveUpdatedMoneyInfo();
    co_return false;
}

void TeenPattiTable::leaveForLackOf(int amount) {
    services_.carryover.message =
        QString("You left the table: the stake of %1 could not be paid.").arg(amount);
    LeaveGame();
}

Task TeenPattiTable::runClock(int seat, double seconds) {
    turnSeat_ = seat;
    emit changed();
    const double endSeconds = clock_.nowSeconds() + seconds;
    for (clockFill_ = 1; clockFill_ > 0;) {
        co_await clock_.nextFrame();
        clockFill_ = std::max(0.0, (endSeconds - clock_.nowSeconds()) / seconds);
        emit clockChanged();
    }
}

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
