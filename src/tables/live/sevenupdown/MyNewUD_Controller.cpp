/*
 * Plays Seven Up Down rounds among bots, with chips counted per seat and side. RunAI places bets
 * for as long as gameState_ is Betting; once betting closes, showResult rolls the dice, clears the
 * losing sides and pays the seats. Everything after the roll rests on winSide_, which HandleEndBet
 * sets, and on payout, which reads it. The waits are computed from the flight times handed to the
 * view, so a step starts after the chips of the one before have landed.
 */
#include "tables/live/sevenupdown/MyNewUD_Controller.h"

#include "lobby/sound/SoundManager.h"

using namespace rules::sevenupdown;

namespace {

constexpr double gameStartTimerMax = 3;
constexpr int coinsPerBet = 5;
constexpr int staggerMs = 30;
constexpr int placeMs = 700;
constexpr int collectMs = 500;
constexpr int payMs = 800;

/// Until the last of a stream of chips has landed.
double streamSeconds(int count, int flightMs) {
    // Five chips with a flight of 700 ms take (700 + 5 * 30) / 1000 = 0.85 seconds.
    return (flightMs + count * staggerMs) / 1000.0;
}

} // namespace

MyNewUD_Controller::MyNewUD_Controller(Services& services)
    : SidesPractice(services, {.panelName = "sevenUpDownBots",
                               .view = "Live/SevenUpDownBotsView",
                               .bots = botCount,
                               .timing = {.leadIn = gameStartTimerMax,
                                          .leadInClock = true,
                                          .afterLeadIn = 1,
                                          .ticks = Ticks::Running},
                               .lines = {.reset = "Next round is starting",
                                         .betting = "The bots are betting",
                                         .closed = "Rolling the dice",
                                         .startPopUp = "Start Bet",
                                         .stopPopUp = "Stop Bet"},
                               .sounds = false}) {}

void MyNewUD_Controller::enter(GameState state, const QString& text) {
    gameState_ = state;
    setBoardText(text);
}

void MyNewUD_Controller::onReset() {
    gameState_ = GameState::ResetGame;
    PlayerList.fill({});
    captions_.fill({});
    dice_.ResetDice();
    SidesPractice::onReset();
    // The base reset runs while the state is still ResetGame; StartBet is set only when everything
    // is cleared.
    gameState_ = GameState::StartBet;
}

void MyNewUD_Controller::onBettingOpened() {
    // Must come before RunAI starts, because its loop tests the state before the first bet.
    gameState_ = GameState::Betting;
    scope_.start(RunAI());
}

void MyNewUD_Controller::onClosed() {
    // Leaving Betting is what ends RunAI: its loop stops at the next test, after the current
    // pause.
    gameState_ = GameState::RollDice;
}

Task MyNewUD_Controller::showResult() {
    // The order matters: the dice report a total of 0 until they rest, and HandleEndBet needs that
    // total to find the winning side.
    co_await dice_.DiceAnim(roll(services_.random));
    co_await HandleEndBet();
    co_await DistributeCoinsToWinners();
}

Task MyNewUD_Controller::RunAI() {
    rules::Random& random = services_.random;
    // Drawn once, so the bots keep one pace for the whole round.
    const double pauseSeconds = random.real(0.5, 2);
    for (int turn = 0; gameState_ == GameState::Betting; ++turn) {
        // The range yields 0 or 1, so about half of the turns pass without a bet. The turn still
        // counts, and the next seat follows: with six seats, turn 7 belongs to seat 1.
        if (random.range(0, 2) == 1)
            Bet(turn % std::ssize(PlayerList), random.range(Up, Down + 1));
        co_await clock_.seconds(pauseSeconds);
    }
}

void MyNewUD_Controller::Bet(int seat, int side) {
    auto& betList = PlayerList[seat].betList;
    betList[side] += coinsPerBet;
    // Adds up all three sides: 10 chips on Up and 5 on Down read as "15 chips".
    captions_[seat] = QString("%1 chips").arg(betList[Up] + betList[Seven] + betList[Down]);
    emit chipsThrown(seatPlace(seat), sidePlace(side), botChip, coinsPerBet, placeMs, staggerMs, true);
    emit changed();
}

Task MyNewUD_Controller::HandleEndBet() {
    winSide_ = rules::sevenupdown::winner(dice_.twoDiceTotalOutcome());
    enter(GameState::EndBet, QString("%1 wins").arg(sideNames[winSide_]));
    for (Side side : {Down, Seven, Up})
        if (side != winSide_)
            emit chipsSwept(sidePlace(side), dealerPlace, collectMs);
    co_await clock_.seconds(collectMs / 1000.0);

    int coinsToAddCount = 0;
    // Uses the same payout as the distribution, so the house lays down exactly as many chips as
    // the winners then take.
    for (int seat = 0; seat < std::ssize(PlayerList); ++seat)
        coinsToAddCount += payout(seat);
    if (coinsToAddCount == 0)
        co_return;
    emit chipsThrown(dealerPlace, sidePlace(winSide_), botChip, coinsToAddCount, placeMs, staggerMs, true);
    co_await clock_.seconds(streamSeconds(coinsToAddCount, placeMs));
}

Task MyNewUD_Controller::DistributeCoinsToWinners() {
    gameState_ = GameState::DistributeToWinner;
    for (int seat = 0; seat < std::ssize(PlayerList); ++seat) {
        const int coins = payout(seat);
        if (coins == 0)
            continue;
        winnerBadges_[seat] = true;
        emit changed();
        emit seatPopped(seat, coins);
        emit chipsTaken(sidePlace(winSide_), coins);
        emit chipsThrown(sidePlace(winSide_), seatPlace(seat), botChip, coins, payMs, staggerMs, false);
        // Holds the next winner back until this seat's chips have landed; 10 chips take 0.8 + 0.3
        // = 1.1 seconds.
        co_await clock_.seconds(streamSeconds(coins, payMs));
    }
}

int MyNewUD_Controller::payout(int seat) const {
    // Valid only once HandleEndBet has set winSide_. At odds of 2, 10 chips on the winning side
    // give 20, and a seat with none there gives 0.
    return PlayerList[seat].betList[winSide_] * odds[winSide_];
}
