/*
 * Runs Rummy rounds against bots: it asks the server for a round, takes the entry, deals, plays
 * the turns, shows the hands, pays out and asks again. Two scopes carry the timed parts: sequence_
 * holds the deal and the finish, botTurn_ the thinking of the bot whose turn it is. The base class
 * calls onTurnStarted for each new turn, which starts that bot or ends the round when one player
 * is left.
 */
#include "tables/rummy/RummyBot.h"

#include "rules/RummyBotDeal.h"

namespace {

constexpr int mostPlayers = 3;
constexpr int firstRoundToDeclare = 3;

double thinkingSeconds(rules::Random& random) {
    return random.real(1, 4.5);
}

} // namespace

RummyBot::RummyBot(Services& services)
    : RummyTable(services, "rummybot", mostPlayers, SeatManager::FreeSeats::Bots) {}

void RummyBot::onOpened() {
    playermanager.SetPlayersPosition();
    listen("rmbot", [this](const Json&) { startRound(); });
    // A request made while the connection was down has been lost.
    connect(&services_.sockets.socket, &SocketIoClient::connected, this, [this] {
        if (awaitingReply_)
            askForRound();
    });
    askForRound();
}

void RummyBot::onLeaving() {
    awaitingReply_ = false;
    botTurn_.cancel();
    // Has to come before RummyTable::onLeaving, whose InitCards forgets the paid entry. In earlier
    // phases this round has no winner_ yet.
    if (phase() >= Phase::Gathering)
        collect(winner_);
    RummyTable::onLeaving();
}

void RummyBot::askForRound() {
    awaitingReply_ = true;
    services_.sockets.socket.send("rmbot");
}

void RummyBot::startRound() {
    // A second or unasked answer finds the flag down and cannot restart a round under way.
    if (!std::exchange(awaitingReply_, false))
        return;
    InitCards();
    playerCount_ = services_.random.range(2, mostPlayers + 1);
    reseat();
    sequence_.start(dealRound());
}

Task RummyBot::dealRound() {
    enter(Phase::Staking);
    co_await clock_.seconds(2);
    const bool paid = co_await payEntry();
    if (!paid)
        co_return;
    const rules::RummyBotDeal deal(services_.random, playerCount_);
    botHands_ = deal.botHands;
    playerHand.assign(10, deal.round.hand(user).front());
    co_await DistributionAnimation(deal.round);
    roundno_ = 0;
    // Higher than any seat, so the first turn already counts as round 1. With three players the
    // holders 0, 1, 2, 0 then give rounds 1, 1, 1, 2.
    lastTurnHolder_ = playerCount_;
    startTurn();
}

void RummyBot::onTurnStarted() {
    if (round_->nonpackplayers().size() == 1)
        return getallplayercardgroups();
    const int holder = *round_->turnHolder();
    if (holder < std::exchange(lastTurnHolder_, holder))
        ++roundno_;
    if (holder != user)
        botTurn_.restart(BotBrain(holder));
}

Task RummyBot::BotBrain(int bot) {
    rules::Random& random = services_.random;
    co_await clock_.seconds(thinkingSeconds(random));
    const bool hasGroup = rules::countedGroups(botHands_[bot - 1].groups) > 0;
    // From round 3 a bot with a counted group declares half the time, packs one time in six and
    // plays on one time in three. Otherwise it packs one time in three.
    if (roundno_ >= firstRoundToDeclare && hasGroup && random.range(0, 2) == 0) {
        getallplayercardgroups();
    } else if (random.range(0, 3) == 0) {
        applyPack(bot);
    } else {
        applyDraw(bot, random.range(0, 2) == 1 && !round_->visiblecardpile().empty());
        co_await clock_.seconds(thinkingSeconds(random));
        // Comes last, since it starts the next turn, which may put another bot's task into
        // botTurn_.
        applyDiscard(bot, round_->hand(bot).back());
    }
}

void RummyBot::getallplayercardgroups() {
    botTurn_.cancel();
    enter(Phase::Gathering);
    std::vector<rules::ShownHand> hands = botHands_;
    hands.insert(hands.begin(), {user, hand_.groups()});

    // A player who packed still has its hand shown but cannot win. A tie is settled by lot, and
    // without a leader winner_ stays empty.
    std::vector<rules::ShownHand> judged = hands;
    std::erase_if(judged,
                  [this](const rules::ShownHand& hand) { return round_->turnIndex(hand.player) < 0; });
    const std::vector<int> leaders = rules::leadingPlayers(judged);
    winner_ = leaders.empty() ? std::nullopt : std::optional(services_.random.pick(leaders));
    sequence_.restart(finishRound(hands));
}

Task RummyBot::finishRound(std::vector<rules::ShownHand> hands) {
    co_await clock_.seconds(4);
    co_await showResult(hands, winner_);
    collect(winner_);
    co_await showBanner(winner_);
    enter(Phase::Waiting);
    askForRound();
    staysForNextRound();
}
