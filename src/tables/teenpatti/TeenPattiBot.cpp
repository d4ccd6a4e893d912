/*
 * Plays the bot table as one long coroutine: playRounds resets the table, takes the boot, deals,
 * lets RunGame pass the turn from seat to seat and has ShowWinner pay the pot, then begins again.
 * The turn clock runs beside it in its own scope, and its running out is what ends a wait for the
 * local player. Calls from the view only set fields such as playerAction_ and sideShowAnswer_,
 * which the waiting coroutines look at once a frame. Money shown on the felt follows round_, while
 * only seat 0 touches a real balance.
 */
#include "tables/teenpatti/TeenPattiBot.h"

#include "lobby/sound/SoundManager.h"
#include "platform/Log.h"
#include "rules/Invariant.h"

using namespace rules::teenpatti;
using PlayerAction = TeenPattiBot::PlayerAction;

namespace {

constexpr int playerSeat = 0;
constexpr double chipFlightSeconds = 0.2;

QString nameOf(PlayerAction action) {
    static constexpr const char* names[] = {"None", "Pack", "See", "Bet", "Betx2", "Show"};
    // None is -1, so the index is shifted by one: Bet is 2 and reads names[3].
    return names[static_cast<int>(action) + 1];
}

// None is part of the draw, and PerformAction turns it into a pack.
PlayerAction GetRandomPlayerAction(rules::Random& random) {
    return static_cast<PlayerAction>(
        random.range(static_cast<int>(PlayerAction::None), static_cast<int>(PlayerAction::Show) + 1));
}

} // namespace

TeenPattiBot::TeenPattiBot(Services& services)
    : TeenPattiTable(services, "tpbot", "TeenPatti/BotTableView", SeatManager::FreeSeats::Bots) {}

Round TeenPattiBot::GenerateCards(rules::Random& random) {
    Round round({0, 1, 2, 3});
    round.DealCards(random);
    return round;
}

void TeenPattiBot::onOpened() {
    connect(&services_.coins, &CoinClient::moved, this, [this] {
        if (isShown())
            scope_.start(services_.api.FetchUserProfile());
    });
    scope_.start(playRounds());
}

Task TeenPattiBot::playRounds() {
    for (;;) {
        InitializeGame();
        // Read after InitializeGame has cleared seen_, so everyone is blind and pays half the
        // boot: a boot of 100 takes 50 from each seat.
        const int blindBoot = chipOf(playerSeat);
        const bool paid = co_await debit(blindBoot);
        if (!paid) {
            leaveForLackOf(blindBoot);
            co_return;
        }
        // The chips fly together and are not awaited. Each lands after 0.2 seconds, well within
        // the deal that follows, so the pot is complete before RunGame compares it with the limit.
        for (int seat = 0; seat < seatCount; ++seat)
            scope_.start(landChip(seat, blindBoot));
        co_await showDeal();
        co_await RunGame();
        co_await ShowWinner();
    }
}

void TeenPattiBot::InitializeGame() {
    seats_.SetPlayersPosition(); // Draws new bots.
    round_ = GenerateCards(services_.random);
    // Replacing the whole place also drops last round's hand, stake, packed and winner marks.
    places_.fill({.status = "Blind"});
    seen_.fill(false);
    CurrentChaalAmount = boot();
    TotalTableMoney = 0;
    emit coinsCleared();
    say("Round Started!");
}

Task TeenPattiBot::showDeal() {
    for (TeenPattiPlace& place : places_) {
        place.cardsDealt = 3;
        services_.sounds.cardShuffle.play();
        emit changed();
        co_await clock_.seconds(0.6);
    }
}

// Ends when one seat is left, when the pot reaches its limit, or on a Show between the last two.
// ShowWinner settles all three cases.
Task TeenPattiBot::RunGame() {
    // A Show with more than two seats left becomes a request that the next seat answers at the
    // start of its own turn.
    std::optional<int> sideShowRequester;
    while (round_.unpacked().size() > 1 && TotalTableMoney < potLimit()) {
        round_.passTurn();
        const int seat = *round_.turn();
        // The side show answer and the move share this one clock. A local player who lets the
        // question time out has no time left to choose and is packed.
        turnClock_.restart(runClock(seat, turnTimerValue));
        if (const auto requester = std::exchange(sideShowRequester, std::nullopt))
            co_await SideShow(*requester, seat);

        PlayerAction action = PlayerAction::None;
        // The side show may just have packed this seat, which then gets no move.
        if (round_.isUnpacked(seat))
            action = co_await playTurn(seat);
        turnClock_.cancel();
        hideClock();

        if (action == PlayerAction::Show && round_.unpacked().size() == 2)
            break;
        if (action == PlayerAction::Show)
            sideShowRequester = seat;
        // A turn lost to a bot's side show waits for nothing else, so this keeps the loop from
        // running on within one frame.
        co_await clock_.nextFrame();
    }
}

Async<PlayerAction> TeenPattiBot::playTurn(int seat) {
    Async<PlayerAction> choice = seat == playerSeat ? playerChoice() : botChoice();
    const PlayerAction chosen = co_await std::move(choice);
    // Stops the countdown before the stake is paid, so waiting for the debit uses up no turn time.
    turnClock_.cancel();
    const PlayerAction action = co_await PerformAction(seat, chosen);
    logInfo(QString("%1's turn :%2 nonPackedPlayers length : %3")
                .arg(nameAt(seat), nameOf(action), QString::number(round_.unpacked().size())));
    co_return action;
}

Async<PlayerAction> TeenPattiBot::botChoice() {
    rules::Random& random = services_.random;
    const double thinkingSeconds = random.real(0.3, turnTimerValue - 0.5);
    co_await clock_.seconds(thinkingSeconds);
    if (const PlayerAction action = GetRandomPlayerAction(random); action != PlayerAction::See)
        co_return action;
    // The second pause fits in what is left of the turn: after 3 seconds it is at most 4.7, which
    // ends at 7.7 of 8. The new draw decides the turn and may be See again, which costs no chip.
    co_await clock_.seconds(random.real(0.2, std::max(0.2, turnTimerValue - thinkingSeconds - 0.3)));
    co_return GetRandomPlayerAction(random);
}

Async<PlayerAction> TeenPattiBot::playerChoice() {
    playerAction_ = PlayerAction::None;
    choosing_ = true;
    emit changed();
    // A move that ends the turn clears choosing_; otherwise the clock does. At that point None
    // leads to a pack, but a player who has looked leaves See here and passes without paying.
    while (choosing_ && turnClock_.busy())
        co_await clock_.nextFrame();
    choosing_ = false;
    co_return playerAction_;
}

void TeenPattiBot::ChangePlayerAction(int newAction) {
    const auto action = static_cast<PlayerAction>(newAction);
    // The number comes from the view, so it is checked against the enum's range; None cannot be
    // chosen.
    if (!choosing_ || action < PlayerAction::Pack || action > PlayerAction::Show)
        return;
    // Looking leaves choosing_ set, so the player can still bet in the same turn, now at the seen
    // price.
    if (action == PlayerAction::See) {
        if (hasSeen())
            return;
        SeeCard(playerSeat);
        say(nameAt(playerSeat) + " : " + nameOf(action));
    } else {
        // Show costs one chip like Bet. With a chip of 50, Betx2 needs a balance of 100.
        const int chips = action == PlayerAction::Pack ? 0 : action == PlayerAction::Betx2 ? 2 : 1;
        if (chips * playerChip() > seats_.balance())
            return;
        choosing_ = false;
    }
    playerAction_ = action;
    emit changed();
}

Async<PlayerAction> TeenPattiBot::PerformAction(int seat, PlayerAction action) {
    say(nameAt(seat) + " : " + nameOf(action), seat);
    if (action == PlayerAction::See) {
        SeeCard(seat);
        co_return action;
    }
    bool staked = false;
    // Relies on the enum's order: Bet, Betx2 and Show pay, while None and Pack stay unstaked and
    // fall through to the pack.
    if (action > PlayerAction::See)
        staked = co_await ChaalAction(seat);
    if (!staked) {
        PackPlayer(seat);
        co_return action == PlayerAction::None ? action : PlayerAction::Pack;
    }
    if (action == PlayerAction::Betx2) {
        co_await clock_.seconds(0.25 - chipFlightSeconds);
        const bool paid = co_await ChaalAction(seat);
        // The first chip is already in the pot, so the move counts as a plain Bet and the chaal
        // stays as it was.
        if (!paid)
            co_return PlayerAction::Bet;
        // Raised only after both chips, which are thus paid at the old rate. At a chaal of 100 a
        // blind seat pays 50 twice, and the next blind seat owes 100.
        CurrentChaalAmount *= 2;
    }
    co_return action;
}

// Bots skip the debit; their chips exist only as stakes in the round.
Async<bool> TeenPattiBot::ChaalAction(int seat) {
    const int amount = chipOf(seat);
    if (seat == playerSeat) {
        const bool paid = co_await debit(amount);
        if (!paid) {
            say(QString("The stake of %1 could not be paid.").arg(amount));
            co_return false;
        }
    }
    co_await landChip(seat, amount);
    co_return true;
}

Task TeenPattiBot::landChip(int seat, int amount) {
    flyCoinsToPot(seat);
    co_await clock_.seconds(chipFlightSeconds);
    // The stake is read after the flight, not before it, so chips landed meanwhile are kept.
    // Taking the total from round_.pot() keeps it equal to what ShowWinner asserts.
    round_.setStake(seat, round_.stakeOf(seat) + amount);
    places_[seat].stake = round_.stakeOf(seat);
    TotalTableMoney = round_.pot();
    emit changed();
}

Task TeenPattiBot::SideShow(int requester, int seat) {
    static constexpr const char* names[] = {"None", "Reject", "Accept"};
    SideShowActions answer;
    if (seat == playerSeat)
        answer = co_await askPlayer(requester);
    else
        answer = services_.random.range(0, 2) == 0 ? SideShowActions::Reject : SideShowActions::Accept;
    say(QString("Show : ") + names[static_cast<int>(answer)]);
    if (answer != SideShowActions::Accept)
        co_return;

    // Hands of two bots stay hidden from the local player.
    if (requester == playerSeat || seat == playerSeat) {
        reveal(requester);
        reveal(seat);
    }
    // On equal hands the requester loses.
    const bool requesterWins = compareHands(*round_.handOf(requester), *round_.handOf(seat)) > 0;
    const int loser = requesterWins ? seat : requester;
    // The winner now counts as seen and pays the full chaal from here on.
    SeeCard(requesterWins ? requester : seat);
    PackPlayer(loser);
    say(nameAt(loser) + " packed from sideShow", loser);
}

Async<TeenPattiBot::SideShowActions> TeenPattiBot::askPlayer(int requester) {
    // answerSideShow does not check for an open question, so an earlier stray answer must be wiped
    // here.
    sideShowAnswer_ = SideShowActions::None;
    request_ = nameAt(requester) + " Requests Side Show.";
    emit changed();
    while (sideShowAnswer_ == SideShowActions::None && turnClock_.busy())
        co_await clock_.nextFrame();
    request_.clear();
    co_return sideShowAnswer_;
}

void TeenPattiBot::answerSideShow(bool accepted) {
    sideShowAnswer_ = accepted ? SideShowActions::Accept : SideShowActions::Reject;
}

Task TeenPattiBot::ShowWinner() {
    // A last seat standing wins without showing its cards.
    if (round_.unpacked().size() > 1)
        for (const int seat : round_.unpacked())
            reveal(seat);

    CARDROOM_ASSERT(TotalTableMoney == round_.pot(), "the pot on show holds every chip that landed in it");
    const std::vector<int> winners = round_.winners();
    CARDROOM_ASSERT(!winners.empty(), "someone is left to win a round");
    const std::vector<int> shares = splitPot(TotalTableMoney, static_cast<int>(winners.size()));
    for (std::size_t index = 0; index < winners.size(); ++index) {
        logInfo("Winner : " + nameAt(winners[index]));
        if (winners[index] == playerSeat)
            seats_.CraditOrDebitMoney(shares[index], true);
        celebrate(winners[index], shares[index]);
    }
    for (int seconds = 5; seconds > 0; --seconds) {
        say(QString("New round starts in %1 seconds").arg(seconds));
        co_await clock_.seconds(1);
    }
}

// Besides the status, this doubles the seat's price through chipOf. Like reveal and PackPlayer it
// emits nothing; the view catches up on the next changed signal.
void TeenPattiBot::SeeCard(int seat) {
    seen_[seat] = true;
    places_[seat].status = "Seen";
    if (seat == playerSeat)
        reveal(seat);
}

void TeenPattiBot::reveal(int seat) {
    places_[seat].hand = ShownHand(*round_.handOf(seat));
}

void TeenPattiBot::PackPlayer(int seat) {
    round_.pack(seat);
    places_[seat].packed = true;
    places_[seat].status = "Packed";
}

// Text about no particular seat falls back to seat 0, the local player.
void TeenPattiBot::say(const QString& text, int about) {
    boardNamesBot_ = seats_.player(about).bot;
    BoardText = text;
    emit changed();
}

QString TeenPattiBot::betLabel() const {
    return (hasSeen() ? "Chaal - " : "Blind - ") + QString::number(playerChip());
}

QString TeenPattiBot::doubleLabel() const {
    return (hasSeen() ? "Chaalx2 - " : "Blindx2 - ") + QString::number(2 * playerChip());
}
