/*
 * Fills a fixed row of seats from the room's member list and works out the local player's balance.
 * SetPlayersPosition() comes first, so that seat 0 is taken before SetNewPlayer() hands out the
 * lowest free one. Changes of occupant go through seat(), which sets a provisional name for remote
 * players; fetchProfiles() replaces it once the backend answers. The balance combines CoinClient's
 * figure with what the table holds back.
 */
#include "tables/SeatManager.h"

#include "lobby/kit/BotResources.h"

SeatManager::SeatManager(Services& services, int seatCount, FreeSeats freeSeats)
    : services_(services), freeSeats_(freeSeats) {
    // The occupants are made once and later changed in place, for the constant `players` property
    // hands out their addresses.
    for (int index = 0; index < seatCount; ++index)
        players_.push_back(std::make_unique<Occupant>());
}

void SeatManager::SetPlayersPosition() {
    const RoomClient& rooms = services_.rooms;
    std::vector<RoomMember> members = {{rooms.localActor(), rooms.nickName()}};
    for (const RoomMember& member : rooms.members())
        if (member.actorNumber != rooms.localActor() && std::ssize(members) < seatCount())
            members.push_back(member);

    // With two members at a table of four, seats 0 and 1 get their actors, and seats 2 and 3 are
    // freed.
    for (int index = 0; index < seatCount(); ++index)
        seat(index, index < std::ssize(members) ? std::optional(members[index].actorNumber) : std::nullopt);
    followBalance();
    showBalance();
    scope_.restart(fetchProfiles(members));
}

void SeatManager::followBalance() {
    // A table may call this before seating, which calls it again; a second pass would connect the
    // signals twice.
    if (std::exchange(followingBalance_, true))
        return;
    sessionBalance_ = services_.session.balance();
    connect(&services_.coins, &CoinClient::balanceChanged, this, &SeatManager::showBalance);
    connect(&services_.coins, &CoinClient::moved, this, &SeatManager::ReciveUpdatedMoneyInfo);
    ReciveUpdatedMoneyInfo();
    showBalance();
}

void SeatManager::SetNewPlayer(const RoomMember& member) {
    const std::vector<int> free = bots();
    if (free.empty() || GetPlayerByActorNumber(member.actorNumber))
        return;
    seat(free.front(), member.actorNumber);
    scope_.start(fetchProfiles({member}));
}

std::optional<int> SeatManager::removePlayer(int actorNumber) {
    const auto index = GetPlayerByActorNumber(actorNumber);
    if (index)
        seat(*index, std::nullopt);
    return index;
}

void SeatManager::seat(int index, std::optional<int> actorNumber) {
    Occupant& occupant = *players_[index];
    occupant.actorNumber = actorNumber;
    occupant.bot = !actorNumber && freeSeats_ == FreeSeats::Bots;
    if (occupant.bot) {
        QStringList names, avatars;
        for (const auto& other : players_) {
            if (other.get() != &occupant) {
                names << other->name;
                avatars << other->avatar.toString();
            }
        }
        const BotResources::Bot bot = BotResources::drawUnlike(services_.random, names, avatars);
        occupant.name = bot.name;
        occupant.avatar = bot.avatar;
    } else if (index == 0) {
        occupant.name = services_.session.name();
        occupant.avatar = QVariant::fromValue(services_.session.avatar());
    } else {
        occupant.name = actorNumber ? "Player" : "";
        occupant.avatar = QString();
    }
    emit occupant.changed();
    emit seatsChanged();
}

Task SeatManager::fetchProfiles(std::vector<RoomMember> members) {
    for (const RoomMember& member : members) {
        const std::optional<User> profile = co_await services_.coins.profile(member.nickName);
        // Looked up after the wait, for the member may have left meanwhile and the seat may hold
        // someone else. Without a profile, the name set by seat() stays.
        const auto index = GetPlayerByActorNumber(member.actorNumber);
        if (!profile || !index)
            continue;
        Occupant& occupant = *players_[*index];
        occupant.name = profile->name;
        occupant.avatar = QVariant::fromValue(profile->avatarSprite);
        emit occupant.changed();
        emit seatsChanged();
    }
}

std::optional<int> SeatManager::GetPlayerByActorNumber(int clientActorNo) const {
    // A free seat holds no number and so matches no actor, not even 0.
    for (int index = 0; index < seatCount(); ++index)
        if (players_[index]->actorNumber == clientActorNo)
            return index;
    return std::nullopt;
}

std::vector<int> SeatManager::bots() const {
    std::vector<int> free;
    // Tests the actor number, not the `bot` flag, so empty seats count too.
    for (int index = 0; index < seatCount(); ++index)
        if (!players_[index]->actorNumber)
            free.push_back(index);
    return free;
}

int SeatManager::balance() const {
    // With 500 shown and 120 held the result is 380; with 100 shown and 120 held it is 0.
    return std::max(0, services_.coins.shownBalance(services_.rooms.nickName(), sessionBalance_) - held_);
}

void SeatManager::setHeld(int coins) {
    // Replaces the earlier amount, so the caller passes the whole sum held back.
    held_ = coins;
    showBalance();
}

void SeatManager::showBalance() {
    if (std::exchange(shown_, balance()) != shown_)
        emit balanceChanged();
}

Stake SeatManager::CraditOrDebitMoney(int Amount, bool IsCradit) {
    const QString code = services_.rooms.nickName();
    if (!IsCradit)
        return services_.coins.stake(code, Amount);
    // A credit leaves no stake to keep, so the caller gets a default one.
    services_.coins.owe({code, Amount, TransactionActions::credit});
    return {};
}

void SeatManager::ReciveUpdatedMoneyInfo() {
    scope_.start(readBalance());
}

Task SeatManager::readBalance() {
    const std::optional<int> balance = co_await services_.coins.balance(services_.rooms.nickName());
    // The figure is not stored here: balance() asks CoinClient for it.
    if (balance)
        emit balanceRead();
}

QList<QObject*> SeatManager::playerObjects() const {
    QList<QObject*> objects;
    for (const auto& player : players_)
        objects << player.get();
    return objects;
}
