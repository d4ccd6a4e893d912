/*
 * Runs a Seven Up Down round through the hooks of the base class: a reset refreshes the balances,
 * an open table starts the bots' betting, and the result rolls the dice, sweeps the board and pays
 * the winners. Balances live in `bettors_`, with the player in seat 0. Stakes are deducted when
 * they are placed, so a loss needs no further step at the end.
 */
#include "tables/live/sevenupdown/UDController.h"

#include "lobby/sound/SoundManager.h"

using namespace rules::sevenupdown;

namespace {

constexpr double gameStartTimerMax = 3;
constexpr double aiBetDelay = 2;
constexpr int smallestChip = 10;
/// What one of a bot's chips stands for.
constexpr int botChipWorth = 1000;
// Every handful of chips flies for a second, one a tenth of a second after the other.
constexpr int flightMs = 1000;
constexpr int staggerMs = 100;
constexpr int prizeChips = 8;

} // namespace

UDController::UDController(Services& services)
    : SidesPractice(services,
                    {.panelName = "sevenUpDownPractice",
                     .view = "Live/SevenUpDownPracticeView",
                     .chips = {smallestChip, 25, 50, 100, 500, 1000, 5000},
                     .bots = botCount,
                     .timing = {.leadIn = gameStartTimerMax, .leadInClock = true, .ticks = Ticks::Running},
                     .lines = {.reset = "Next round is starting",
                               .betting = "Place your bets",
                               .stop = "No more bets"}}) {}

void UDController::SetCoin(int t) {
    if (t != 0 || !isBettingOpen())
        return SidesPractice::SetCoin(t);
    // Index -1 matches no chip, so nothing is selected until another is chosen.
    chooseChip(-1);
}

bool UDController::payFor(int value) {
    if (!bettors_[0].money.covers(value)) {
        emit announced("Not enough play money");
        return false;
    }
    // `placeBet` records the chip only after this returns true, so a refused chip changes neither
    // balance nor stakes.
    bettors_[0].money.take(value);
    showMoney();
    return true;
}

void UDController::onReset() {
    // The player's balance carries over between rounds. It is refilled only when it cannot buy the
    // smallest chip: 9 becomes 10000, while 10 stays 10.
    if (!bettors_[0].money.covers(smallestChip))
        bettors_[0].money = PlayMoney(startingMoney);
    // A fresh `Bettor` also clears the side and the stake, without which `backSection` would skip
    // the bot for good.
    for (Bettor& bot : std::span(bettors_).subspan(1))
        bot = {.money = PlayMoney(services_.random.range(20'000, 100'000))};
    crowdBacked_.fill(false);
    dice_.ResetDice();
    SidesPractice::onReset();
    showMoney();
}

void UDController::onBettingOpened() {
    scope_.start(RunAI());
}

void UDController::onClosed() {
    scope_.start(clock_.after(2, [this] { emit chipsShaken(); }));
}

Task UDController::showResult() {
    co_await dice_.DiceAnim(roll(services_.random));
    co_await JokerTakeAllBetCoin();
}

Task UDController::RunAI() {
    co_await clock_.seconds(1);
    // Holds the bots back while the crowd starts. From 2.5, the third pass brings it to -0.5, so
    // seat 1 bets about five seconds after opening.
    double countdown = services_.random.real(1, 4);
    while (isBettingOpen()) {
        const int side = services_.random.range(Up, Down + 1);
        crowdBacked_[side] = true;
        services_.sounds.coinAudio.play();
        emit chipsThrown(crowdPlace, sidePlace(side), botChip, prizeChips, flightMs, staggerMs, true);
        if (--countdown <= 0) {
            // Betting can close during any of the waits, so it is checked again before each seat.
            for (int seat = 1; seat < std::ssize(bettors_) && isBettingOpen(); ++seat) {
                backSection(seat);
                co_await clock_.seconds(aiBetDelay);
            }
        }
        co_await clock_.seconds(aiBetDelay);
    }
}

void UDController::backSection(int seat) {
    Bettor& bot = bettors_[seat];
    if (bot.side != noSide)
        return;
    // The upper bound is exclusive, hence `Down + 1`.
    bot.side = services_.random.range(Up, Down + 1);
    // Sized so that the true prize lies between 10000 and 49999.
    const int count = bot.side == Seven ? services_.random.range(2, 8) : services_.random.range(5, 13);
    bot.stake = count * botChipWorth;
    // Needs no check: the largest stake is 12 chips, or 12000, and a bot starts the round with at
    // least 20000.
    bot.money.take(bot.stake);
    showMoney();
    services_.sounds.coinAudio.play();
    emit chipsThrown(seatPlace(seat), sidePlace(bot.side), botChip, count, flightMs, staggerMs, true);
}

Task UDController::JokerTakeAllBetCoin() {
    const Side side = rules::sevenupdown::winner(dice_.twoDiceTotalOutcome());
    winSide_ = side;
    setBoardText(QString("%1 wins").arg(sideNames[side]));
    emit changed();
    services_.sounds.coinAudio.play();
    // The winning side is swept too; its prize then comes from the dealer as new chips.
    for (Side each : {Up, Seven, Down})
        emit chipsSwept(sidePlace(each), dealerPlace, flightMs);
    co_await clock_.seconds(5);

    services_.sounds.coinAudio.play();
    emit chipsThrown(dealerPlace, sidePlace(side), botChip, prizeChips, flightMs, staggerMs, false);
    // Puts out the light before the prizes are handed on; the badges stay until the next reset.
    winSide_ = noSide;
    emit changed();
    co_await clock_.seconds(1);

    DistributePrizeToWinners(side);
    co_await clock_.seconds(5);
}

void UDController::DistributePrizeToWinners(int side) {
    services_.sounds.coindistributionAudio.play();
    // The crowd has no balance, so its win is only an animation.
    if (crowdBacked_[side])
        emit chipsThrown(sidePlace(side), crowdPlace, botChip, prizeChips, flightMs, staggerMs, false);
    for (int seat = 1; seat < std::ssize(bettors_); ++seat)
        if (bettors_[seat].side == side)
            pay(seat, side, odds[side] * bettors_[seat].stake, botChip);
    // The player may back several sides, and only the total on the winning one counts.
    if (const int stake = stakes()[side]; stake > 0) {
        services_.sounds.winSound.play();
        pay(0, side, odds[side] * stake, stake);
    }
    // Also publishes the badges, since `pay` changes them and the balances without emitting
    // `changed`.
    showMoney();
}

void UDController::pay(int seat, int side, int prize, int chipValue) {
    bettors_[seat].money.give(prize);
    winnerBadges_[seat] = true;
    emit chipsThrown(sidePlace(side), seatPlace(seat), chipValue, prizeChips, flightMs, staggerMs, false);
    emit seatPopped(seat, prize);
}

void UDController::showMoney() {
    // Relies on `captions_` having an entry for each bettor: six seats for the player and five
    // bots.
    for (int seat = 0; seat < std::ssize(bettors_); ++seat)
        captions_[seat] = "$" + QString::number(bettors_[seat].money.amount());
    emit changed();
}
