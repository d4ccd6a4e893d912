#include "tables/rummy/CardManager.h"

#include "lobby/matchmaking/Matchmaker.h"
#include "platform/Log.h"
#include "rules/Invariant.h"
#include "tables/rummy/RummyWire.h"

namespace {

/// Stands for the winner of a round that has none, and whose entries go back.
constexpr int nobody = 0;
constexpr double resetSeconds = 3.5;
/// How long the master waits for a member's entry or move, which is well past the member's own clock.
constexpr double patienceSeconds = 45;

void drop(const QString& what) {
    logWarning("Dropped a Rummy message: " + what);
}

} // namespace

CardManager::CardManager(Services& services)
    : RummyTable(services, "Rummypanel", rules::maxPlayers(Games::Rummy), SeatManager::FreeSeats::Empty) {
    connect(&playermanager, &SeatManager::seatsChanged, this, &CardManager::rememberNames);

    messages_.onFromMaster<QString>("GetNonPackPlayerList",
                                    [this](int, QString s) { GetNonPackPlayerList(s); });
    messages_.onFromMaster<QString, int>("GetDeck",
                                         [this](int, QString json, int count) { GetDeck(json, count); });
    messages_.onFromMaster<>("DistributionAnimation", [this](int) { startRound(); });
    messages_.onFromMaster<int>("PlayerWon", std::bind_front(&CardManager::PlayerWon, this));
    messages_.on<>("EntryPaid", std::bind_front(&CardManager::EntryPaid, this));
    messages_.on<>("LeavingUnpaid", std::bind_front(&CardManager::payAbsentee, this));
    messages_.on<>("ShareCollected", [this](int sender) { owed_.erase(sender); });
    messages_.on<>("getallplayercardgroups", std::bind_front(&CardManager::getallplayercardgroups, this));
    messages_.on<int, QString>("SendPlayerCardsToAll",
                               std::bind_front(&CardManager::SendPlayerCardsToAll, this));
    messages_.on<int, QString>("RemovePackPlayerFrom", [this](int sender, int actor, QString) {
        RemovePackPlayerFrom(sender, actor);
    });
    // A turn index is out of date whenever it crosses a pack or a leave on its way, so the sender is what
    // counts.
    messages_.on<int>("NextPlayerTurn", [this](int sender, int) { NextPlayerTurn(sender); });
    messages_.on<int, bool>("GetCardFromTable",
                            [this](int sender, int, bool open) { GetCardFromTable(sender, open); });
    messages_.on<int, std::string>(
        "SendCardToTable", [this](int sender, int, std::string name) { SendCardToTable(sender, name); });
}

void CardManager::onOpened() {
    localActor_ = rooms_.localActor();
    playermanager.SetPlayersPosition();
    InitCards();
    scope_.start(keepWatch());
}

void CardManager::onLeaving() {
    if (rooms_.inRoom()) {
        if (isUnsettled() && isLastEntrant()) {
            settleAlone();
        } else if (isUnsettled()) {
            settleIfLast(otherEntrantsSeated());
            rpc("LeavingUnpaid", RpcTarget::Others);
            // Should the leave die with the connection, the others count this player in the room, and it may
            // be the one in line to give back the entries of those who left.
            if (rooms_.keepsRecord())
                giveBackLeaversIfRoomEnds(roundStakes());
        }
        // Left for good: the entry stays in a pot that goes on without this player.
        stakesLeftInPot();
    }
    for (const auto& [actor, credit] : std::exchange(owed_, {}))
        leaveWinUnacknowledged(credit, actor, resultCall_);
    RummyTable::onLeaving();
}

/// Whether the round goes on without this player depends on the service: one that has started again holds
/// no room, so every entrant's entry comes back. If it is the same service, the entry stays in the pot. The
/// local player's entry was filed to come back so as it went in, and one entrant files those of members who
/// left for good, since nobody else will. But the last entrant of a round settles it, since nobody else can.
void CardManager::settleAsIfLost() {
    // As leaving would, should the app be killed in the room.
    if (standing())
        for (const auto& [actor, credit] : owed_)
            leaveWinUnacknowledged(credit, actor, resultCall_);
    if (!isUnsettled())
        return;
    settleIfLast(otherEntrantsSeated());
    giveBackLeaversIfRoomEnds(roundStakes());
    if (const auto self = std::ranges::find(entrants_, localActor_, &Entrant::actor);
        self != entrants_.end() && self->paid)
        claimResult(resultShare());
}

std::vector<Table::RoundStake> CardManager::roundStakes() const {
    std::vector<RoundStake> stakes;
    for (const Entrant& entrant : entrants_)
        stakes.push_back({entrant.actor, entrant.code, entrant.paid ? entry() : 0});
    return stakes;
}

/// By the seats, which still show who was in the room when the connection to it dropped.
std::vector<int> CardManager::otherEntrantsSeated() const {
    std::vector<int> others;
    for (const Entrant& entrant : entrants_)
        if (entrant.actor != localActor_ && seatOf(entrant.actor))
            others.push_back(entrant.actor);
    return others;
}

/// What the round pays should this player be the last of it: the hands that are on the table, and its own,
/// are judged, and a leaver's is out. The winner takes the entries, or each entrant's comes back.
void CardManager::settleIfLast(const std::vector<int>& others) {
    std::vector<rules::ShownHand> hands = allplayercards_;
    const bool holdsCards = round_ && round_->turnIndex(localActor_) >= 0;
    if (holdsCards && phase() >= Phase::Dealing && phase() <= Phase::Playing &&
        std::ranges::count(hands, localActor_, &rules::ShownHand::player) == 0)
        hands.push_back({localActor_, hand_.groups()});
    const std::vector<int> leaders = rules::leadingPlayers(hands);
    for (const Entrant& entrant : entrants_) {
        if (!entrant.paid)
            continue;
        if (leaders.empty())
            settleAsLast({entrant.code, entry(), TransactionActions::credit}, others,
                         entrant.actor == localActor_);
        else if (entrant.actor == leaders.back())
            settleAsLast({entrant.code, pot(), TransactionActions::credit}, others, true);
    }
    // The entry of one who left first may have been passed on to this client after it had left. It goes where
    // the others go: back to its owner, or to the leading hand. But a result passed on to it means that the
    // round was settled before its leave arrived, and then it collects only its own share, as every entrant
    // does, since nobody was left to pay it as one who had gone.
    const auto leader =
        std::ranges::find(entrants_, leaders.empty() ? nobody : leaders.back(), &Entrant::actor);
    settleLateCallsAsLast(others, [entrants = entrants_, me = localActor_,
                                   to = leader == entrants_.end() ? QString() : leader->code,
                                   entry = entry()](const std::vector<RoomCall>& late) mutable {
        CoinClient::LateSettlement settlement;
        for (const RoomCall& call : late) {
            const auto entrant = std::ranges::find(entrants, call.sender, &Entrant::actor);
            if (call.name == "PlayerWon") {
                const int winner = asInt(at(call.arguments, 0)).value_or(nobody);
                const auto self = std::ranges::find(entrants, me, &Entrant::actor);
                const auto paid = std::ranges::count(entrants, true, &Entrant::paid);
                settlement = {.settledBefore = true};
                if (self != entrants.end() && self->paid && (winner == me || winner == nobody))
                    settlement.moves = {{self->code, winner == me ? entry * static_cast<int>(paid) : entry,
                                         TransactionActions::credit}};
                return settlement;
            }
            if (call.name != "EntryPaid" || entrant == entrants.end() || std::exchange(entrant->paid, true))
                continue;
            settlement.moves.push_back(
                {to.isEmpty() ? entrant->code : to, entry, TransactionActions::credit});
        }
        return settlement;
    });
}

void CardManager::onMemberLeft(const RoomMember& member) {
    reseat();
    // It may have left before the word of its share reached it, since it has not said that it collected it.
    payAbsentee(member.actorNumber);
    if (phase() == Phase::Staking)
        return dealIfStaked();
    if (!isUnsettled())
        return;
    const int index = round_->turnIndex(member.actorNumber);
    const bool heldTurn = phase() == Phase::Playing && round_->turnHolder() == member.actorNumber;
    // A member whose hand is already on the table is still judged.
    if (std::ranges::count(allplayercards_, member.actorNumber, &rules::ShownHand::player) == 0)
        applyPack(member.actorNumber);
    if (heldTurn && rooms_.isMaster())
        rpc("NextPlayerTurn", RpcTarget::All, index);
}

void CardManager::rememberNames() {
    for (const RoomMember& member : rooms_.members())
        if (const auto seat = seatOf(member.actorNumber))
            names_[member.actorNumber] = playermanager.player(*seat).name;
}

// The master's steps

Task CardManager::keepWatch() {
    while (!isUnsettled() || secondsInPhase() < 2 * patienceSeconds) {
        if (directsRound(localActor_))
            takeMastersStep();
        co_await clock_.nextFrame();
    }
    leaveWith("The table stopped answering.");
}

void CardManager::takeMastersStep() {
    const bool overdue = secondsInPhase() > patienceSeconds;
    switch (phase()) {
    case Phase::Waiting:
        if (secondsInPhase() >= resetSeconds && rooms_.members().size() > 1)
            offerDeal();
        break;
    case Phase::Staking:
        if (overdue || areEntriesIn())
            announce("PlayerWon", Json::array({nobody}));
        break;
    case Phase::Dealt:
        announce("NextPlayerTurn", Json::array({0}));
        break;
    case Phase::Playing:
        if (round_->nonpackplayers().size() <= 1)
            announce("getallplayercardgroups", Json::array());
        else if (overdue)
            removeFromRound(*round_->turnHolder());
        break;
    case Phase::Judged:
        announce("PlayerWon", Json::array({judge()}));
        break;
    default:
        break;
    }
}

void CardManager::offerDeal() {
    std::vector<int> actors;
    for (const RoomMember& member : rooms_.members())
        actors.push_back(member.actorNumber);
    nextDeck_ = rules::shuffledRummyDeck(services_.random);
    // Should the room ever hold a list that cannot be dealt, the next try waits for another reset.
    enter(Phase::Waiting);
    rpc("GetNonPackPlayerList", RpcTarget::All, RummyWire::rotationText(actors));
    rpc("GetDeck", RpcTarget::Others, RummyWire::deckText(*nextDeck_), rules::RummyRound::cardperplayer);
    rpc("DistributionAnimation", RpcTarget::All);
}

void CardManager::announce(const QString& name, const Json& arguments) {
    if (rooms_.isMaster()) {
        announcing_ = true;
        rooms_.send(name, RpcTarget::All, arguments);
        announcing_ = false;
    } else
        messages_.dispatch(name, {localActor_, true}, arguments);
}

bool CardManager::isLastEntrant() const {
    return std::ranges::none_of(entrants_, [this](const Entrant& entrant) {
        return entrant.actor != localActor_ && rooms_.member(entrant.actor);
    });
}

/// The master's role can fall to a newcomer who knows nothing of the round. That happens only when one
/// entrant is left, who needs nobody's agreement to finish it.
bool CardManager::directsRound(int actor) const {
    return actor == rooms_.masterActor() || (actor == localActor_ && isUnsettled() && isLastEntrant());
}

// Entries and the deal

void CardManager::GetNonPackPlayerList(const QString& s) {
    nextRotation_ = RummyWire::readRotation(s);
    if (!nextRotation_)
        drop("a malformed rotation");
}

void CardManager::GetDeck(const QString& json, int cadperplayer) {
    nextDeck_ = cadperplayer == rules::RummyRound::cardperplayer ? RummyWire::readDeck(json) : std::nullopt;
    if (!nextDeck_)
        drop("a malformed deck");
}

void CardManager::startRound() {
    const auto rotation = std::exchange(nextRotation_, std::nullopt);
    const auto deck = std::exchange(nextDeck_, std::nullopt);
    if (!rotation || !deck)
        return drop("a deal without its rotation and deck");
    if (std::ranges::count(*rotation, localActor_) == 0)
        return;
    if (isUnsettled() && isLastEntrant())
        settleAlone();

    InitCards();
    logInfo("INIT PLAYER FOR RESSETTING");
    deck_ = *deck;
    if (rooms_.isMaster())
        playerHand.assign(10, deck_.front());
    entrants_.clear();
    allplayercards_.clear();
    owed_.clear();
    names_.removeIf([this](const auto& name) { return !rooms_.member(name.key()); });
    for (const int actor : *rotation)
        if (const RoomMember* member = rooms_.member(actor))
            entrants_.push_back({actor, member->nickName});
    sequence_.start(stake());
}

Task CardManager::stake() {
    enter(Phase::Staking);
    co_await clock_.seconds(3);
    const bool paid = co_await payEntry();
    if (!paid)
        co_return;
    giveBackIfRoomEnds(rooms_.nickName(), entry());
    rpc("EntryPaid", RpcTarget::All);
    stakeAnnounced(entry());
}

void CardManager::EntryPaid(int sender) {
    const auto entrant = std::ranges::find(entrants_, sender, &Entrant::actor);
    if (phase() != Phase::Staking || entrant == entrants_.end())
        return;
    entrant->paid = true;
    dealIfStaked();
}

/// An entrant that cannot pay leaves the room.
bool CardManager::areEntriesIn() const {
    return std::ranges::all_of(
        entrants_, [this](const Entrant& entrant) { return entrant.paid || !rooms_.member(entrant.actor); });
}

std::vector<int> CardManager::payers() const {
    std::vector<int> actors;
    for (const Entrant& entrant : entrants_)
        if (entrant.paid)
            actors.push_back(entrant.actor);
    return actors;
}

void CardManager::dealIfStaked() {
    if (!areEntriesIn() || payers().size() < 2)
        return;
    rules::RummyRound round(deck_, payers());
    for (const int actor : payers())
        if (!rooms_.member(actor))
            round.pack(actor);
    sequence_.restart(DistributionAnimation(round));
}

// Turns

/// Only the first turn waits for this message: a discard, a pack or a leave passes the turn by itself.
void CardManager::NextPlayerTurn(int sender) {
    if (!directsRound(sender))
        return;
    skipDealing();
    if (phase() == Phase::Dealt)
        startTurn();
}

void CardManager::sendDraw(bool fromOpenPile) {
    rpc("GetCardFromTable", RpcTarget::All, round_->turnIndex(localActor_), fromOpenPile);
}

void CardManager::GetCardFromTable(int sender, bool IsVisible) {
    if (acceptsMoves() && !applyDraw(sender, IsVisible))
        drop("a draw that the rules do not allow");
}

void CardManager::sendDiscard(rules::RummyCard card) {
    const int index = round_->turnIndex(localActor_);
    rpc("SendCardToTable", RpcTarget::All, index, card.CardName());
    rpc("NextPlayerTurn", RpcTarget::All, index + 1);
}

void CardManager::SendCardToTable(int sender, const std::string& cardname) {
    const auto card = rules::RummyCard::named(cardname);
    if (acceptsMoves() && !(card && applyDiscard(sender, *card)))
        drop("a discard that the rules do not allow");
}

void CardManager::removeFromRound(int actor) {
    const int index = round_->turnIndex(actor);
    const bool heldTurn = round_->turnHolder() == actor;
    rpc("RemovePackPlayerFrom", RpcTarget::All, actor,
        std::ranges::find(entrants_, actor, &Entrant::actor)->code);
    if (heldTurn)
        rpc("NextPlayerTurn", RpcTarget::All, index);
}

void CardManager::RemovePackPlayerFrom(int sender, int actorno) {
    if (sender != actorno && !directsRound(sender))
        return drop("a pack in another member's name");
    if (acceptsMoves())
        applyPack(actorno);
}

// The end of a round

void CardManager::getallplayercardgroups(int sender) {
    if (phase() < Phase::Dealing || phase() > Phase::Playing)
        return;
    if (round_->turnIndex(sender) < 0 && !directsRound(sender))
        return drop("a declaration from outside the round");
    skipDealing();
    enter(Phase::Gathering);
    sequence_.restart(ShowAllPlayersCards());
    if (round_->turnIndex(localActor_) >= 0)
        rpc("SendPlayerCardsToAll", RpcTarget::All, localActor_, RummyWire::handText(hand_.groups()));
}

void CardManager::SendPlayerCardsToAll(int sender, int actorno, const QString& cards) {
    if (phase() != Phase::Gathering)
        return;
    const bool isOwnHand = sender == actorno && round_->turnIndex(sender) >= 0;
    const auto groups = isOwnHand ? RummyWire::readHand(cards, round_->hand(sender)) : std::nullopt;
    if (!groups)
        return drop("a malformed hand");
    const auto earlier = std::ranges::find(allplayercards_, sender, &rules::ShownHand::player);
    if (earlier == allplayercards_.end())
        allplayercards_.push_back({sender, *groups});
    else
        earlier->groups = *groups;
}

Task CardManager::ShowAllPlayersCards() {
    co_await clock_.seconds(4);
    logInfo(QString("ALL Players to card show = %1 nonpack = %2")
                .arg(allplayercards_.size())
                .arg(round_->nonpackplayers().size()));
    // A tie depends on the order in which the hands reached the master, so it is left unmarked.
    const std::vector<int> leaders = rules::leadingPlayers(allplayercards_);
    const auto winner = leaders.size() == 1 ? std::optional(leaders.front()) : std::nullopt;
    co_await showResult(allplayercards_, winner);
}

int CardManager::judge() const {
    const std::vector<int> leaders = rules::leadingPlayers(allplayercards_);
    return leaders.empty() ? nobody : leaders.back();
}

void CardManager::settleAlone() {
    getallplayercardgroups(localActor_);
    PlayerWon(localActor_, judge());
}

void CardManager::PlayerWon(int sender, int actorno) {
    if (!isUnsettled())
        return;
    if (actorno != nobody && (!round_ || std::ranges::count(round_->players(), actorno) == 0))
        return drop("a winner who was not dealt in");
    const auto winner = actorno == nobody ? std::nullopt : std::optional(actorno);
    CARDROOM_ASSERT(!round_ || pot() == entry() * std::ssize(payers()),
                    "the pot that is paid out holds the entries that were taken, and no others");
    // The share takes the place of what stood for the round, in one write of the journal.
    const CoinClient::OneWrite write(services_.coins);
    const bool collected = collect(winner, sender == localActor_ && announcing_, otherEntrantsSeated());
    if (sender == localActor_ && announcing_)
        payOutAnnounced(roundStakes());
    else
        potClosed();
    // The call that told the room of the result. None did when this client settled the round by itself, and
    // then the room service can tell a winner that is away nothing of it.
    if (sender == localActor_)
        resultCall_ = announcing_ ? rooms_.callsSent() : 0;
    // Only now, for the pay-out and the result are known by the number of the call that announced them, and
    // the service may pass that one on and stop before this one reaches it.
    if (collected)
        rpc("ShareCollected", RpcTarget::Others);
    for (const Entrant& entrant : entrants_) {
        if (sender != localActor_ || entrant.actor == localActor_ || !entrant.paid ||
            winner.value_or(entrant.actor) != entrant.actor)
            continue;
        owed_[entrant.actor] = {entrant.code, winner ? pot() : entry(), TransactionActions::credit};
        if (!rooms_.member(entrant.actor))
            payAbsentee(entrant.actor);
    }
    sequence_.restart(nextRound(winner));
}

/// Everyone credits their own share and says so, except those who left before they heard of it. A share
/// whose word was heard but whose answer was lost in the same drop is paid twice; nothing else tells the two
/// apart.
void CardManager::payAbsentee(int actor) {
    if (const auto credit = owed_.extract(actor))
        payAbsentWinner(credit.mapped(), actor, entry(), resultCall_);
}

Task CardManager::nextRound(std::optional<int> winner) {
    co_await showBanner(winner);
    if (!staysForNextRound())
        co_return;
    InitCards();
    if (rooms_.members().size() == 1) {
        services_.matchmaker.offerBotTableAfterLeaving();
        LeaveGame();
    }
}
