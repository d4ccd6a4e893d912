// The other people at a live table: their seats, their chips and their results.
#include "tables/live/LiveTable.h"

#include "lobby/sound/SoundManager.h"
#include "platform/Log.h"

void LiveTable::handleRoomMessages() {
    messages_.on<int, int>(design_.stakeMessage, [this](int sender, int actor, int stake) {
        // onBetsChanged sends the pair in the order that the design names, so a message with the
        // stake first is turned round before it is read.
        if (!design_.stakeMessageActorFirst)
            std::swap(actor, stake);
        if (const auto seat = seatOfSender(sender, actor); seat && stake >= 0)
            setSeatStake(*seat, stake);
    });
    messages_.on<int>(design_.cancelMessage, [this](int sender, int actor) {
        if (const auto seat = seatOfSender(sender, actor))
            emit chipsTakenBack(*seat, -1);
    });
    messages_.on<int, int>("WinActorrpc", [this](int sender, int actor, int net) {
        // While an actor's result is in winactors, another one from the same actor is dropped, so
        // the first net stands.
        const bool reported =
            std::ranges::any_of(winactors, [actor](const auto& report) { return report.first == actor; });
        if (seatOfSender(sender, actor) && !reported)
            winactors.emplace_back(actor, net);
    });
}

// A seat comes back only if the sender speaks for its own actor number and that number has a seat.
// An empty result therefore means either a mismatch, which is logged, or a member without a seat.
std::optional<int> LiveTable::seatOfSender(int sender, int actor) const {
    if (sender == actor)
        return seats_.GetPlayerByActorNumber(actor);
    logWarning("Dropped a room message sent in another member's name.");
    return std::nullopt;
}

void LiveTable::showChip(int sender, int actor, Bet bet) {
    const auto seat = seatOfSender(sender, actor);
    // Position and value come from a message, so both are held against this table's design before
    // the chip is shown.
    if (!seat || bet.position < 0 || bet.position >= design_.positions || !design_.chips.contains(bet.value))
        return logWarning("Dropped a chip that cannot be placed.");
    inUse_ = true;
    services_.sounds.coinAudio.play();
    emit chipThrown(*seat, bet.position, bet.value, false);
}

void LiveTable::setSeatStake(int seat, int stake) {
    seatStakes_[seat] = stake;
    emit seatStakesChanged();
}

void LiveTable::setWinnerBadge(int seat, bool shown) {
    winnerBadges_[seat] = shown;
    emit winnerBadgesChanged();
}

void LiveTable::adduser() {
    logInfo("adduser called");
    // Members who have a seat are passed over, as entering them again would vacate it and wipe
    // their stake.
    for (const RoomMember& member : rooms_.members())
        if (!seats_.GetPlayerByActorNumber(member.actorNumber))
            onMemberEntered(member);
}

void LiveTable::onMemberEntered(const RoomMember& member) {
    seats_.SetNewPlayer(member);
    // The new member may have got no seat, and then there is nothing to clear.
    if (const auto seat = seats_.GetPlayerByActorNumber(member.actorNumber))
        vacate(*seat);
}

void LiveTable::onMemberLeft(const RoomMember& member) {
    if (const auto seat = seats_.removePlayer(member.actorNumber))
        vacate(*seat);
}

void LiveTable::vacate(int seat) {
    // A bot's stake must not pass for that of the member who takes its seat, nor the other way round.
    bettors_.forget(seat);
    setSeatStake(seat, 0);
    setWinnerBadge(seat, false);
    emit chipsTakenBack(seat, -1);
}

int LiveTable::onlineCount() const {
    const auto& counts = services_.sockets.gameWisePlayersList();
    if (!counts)
        return -1;
    // A game with a single table is looked up under table 1, whatever gamenumber holds. The -1
    // above keeps missing counts apart from a count of 0.
    return counts->at(design_.game, rules::rowOf(design_.game).tableCount > 1 ? gamenumber : 1);
}

QStringList LiveTable::members() const {
    QStringList names;
    for (int seat = 0; seat < seats_.seatCount(); ++seat)
        if (seats_.player(seat).actorNumber)
            names << seats_.player(seat).name;
    return names;
}
