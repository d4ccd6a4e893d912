/*
 * Plays a practice round with two sides, in which one card is laid out first and others are dealt
 * until one matches it. The first card is drawn at the reset, before betting opens, and the bots'
 * loops start with betting. showResult then deals to the sides, puts the returns on show and ends
 * with the player's net on the board. Player and bots both show their chips through chipThrown,
 * but only the player's enter the bets.
 */
#include "tables/live/andarbahar/ABController.h"

#include "lobby/kit/BotResources.h"
#include "lobby/sound/SoundManager.h"

#include <cmath>

using namespace rules::andarbahar;

namespace {

struct Bot {
    double firstSeconds;
    double everySeconds;
    /// The chip that it throws on Andar, and the one on Bahar.
    int chips[2];
};

// The first bot throws after 2 seconds and then every 2 seconds, either 25 on Andar or 10 on
// Bahar. The number of rows also sets the design's bots, so a new row adds a bot.
constexpr Bot botHabits[] = {{2, 2, {25, 10}}, {2, 1, {100, 50}}, {1, 2, {10, 500}}, {1.5, 1.5, {25, 100}}};

/// A flight takes as long as a fall over its distance would, so a far place is reached a little later.
double flightSeconds(int place) {
    // Indexed by place. Side 0 takes sqrt(0.2 * 9.65 / 9.81), about 0.44 seconds, and side 1 about
    // 0.22.
    constexpr double distancesFromDeck[] = {9.65, 2.35, 6};
    constexpr double gravity = 9.81;
    return std::sqrt((place == AndarBaharCards::jokerPlace ? 0.5 : 0.2) * distancesFromDeck[place] / gravity);
}

} // namespace

ABController::ABController(Services& services)
    : PracticeTable(
          services,
          {.panelName = "andarBaharPractice",
           .view = "Live/AndarBaharPracticeView",
           .chips = {10, 25, 50, 100, 500},
           .bots = std::ssize(botHabits),
           .positions = 2,
           .timing =
               {.leadIn = 5, .warmUp = 1, .ticks = Ticks::Steps, .grace = 2, .beforeDraw = 2, .hold = 1},
           .lines = {.opening = "Match Start Soon",
                     .betting = "Please Start Bet.",
                     .counting = "Complete betting within\n%1 Seconds",
                     .stop = "Please Stop Bet.",
                     .closed = "Please wait \n betting will start again"},
           .sounds = false,
           .flashes = true}),
      cards_(clock_) {}

void ABController::onOpened() {
    // The draw is given the names and avatars already at the table. Once the list is full, opening
    // again adds no bots.
    while (bots_.size() < design_.bots) {
        QStringList names, avatars;
        for (const QVariant& shown : std::as_const(bots_)) {
            names << shown.toMap().value("name").toString();
            avatars << shown.toMap().value("avatar").toString();
        }
        const BotResources::Bot bot = BotResources::drawUnlike(services_.random, names, avatars);
        bots_ << QVariantMap{{"present", true}, {"bot", true}, {"name", bot.name}, {"avatar", bot.avatar}};
    }
    emit botsChanged();
    PracticeTable::onOpened();
}

void ABController::onReset() {
    cards_.clear();
    joker = GetCard(AndarBaharCards::jokerPlace);
}

void ABController::onBettingOpened() {
    opened_ = true;
    for (int bot = 0; bot < std::ssize(botHabits); ++bot)
        bettors_.start(PlaceAIBet(bot));
}

Task ABController::showResult() {
    int winner = -1;
    // Each card is a fresh draw from the full range, so cards can repeat and the number dealt has
    // no fixed limit.
    for (int index = 0; winner < 0; ++index) {
        services_.sounds.cardShuffle.play();
        const int card = GetCard(sideOfCard(index));
        co_await clock_.seconds(0.5);
        if (matches(card, joker)) {
            winner = sideOfCard(index);
            showReturns(returns(sideOfCard(index)));
        }
        co_await clock_.seconds(2);
    }
    // Counted at even money: 100 on the winning side and 30 on the other is a win of 70, the
    // reverse a loss of 70. Equal stakes read as a win of 0.
    const int net = stakes()[winner] - stakes()[1 - winner];
    setBoardText((net >= 0 ? "Tolvin won \n" : "Tolvin lost \n") + QString::number(std::abs(net)));
}

Task ABController::PlaceAIBet(int bot) {
    const Bot& habit = botHabits[bot];
    co_await clock_.seconds(habit.firstSeconds);
    for (;;) {
        const int side = services_.random.range(0, 2);
        // placeBet throws the player's chips from seat 0, so bot 0 throws from seat 1.
        emit chipThrown(bot + 1, side, habit.chips[side]);
        co_await clock_.seconds(habit.everySeconds);
    }
}

int ABController::GetCard(int place) {
    const int card = services_.random.range(0, rules::cardNumberCount);
    cards_.fly(place, card, flightSeconds(place));
    return card;
}

void ABController::SetCoin(int t) {
    if (!canChooseChip() || t < 0 || t > chips().size())
        return;
    chooseChip(t - 1);
    // This must come after chooseChip, which clears the flag.
    blankChipChosen_ = t == 0;
}

void ABController::placeBet(int side) {
    if (!isBettingOpen() || side < 0 || side >= positions() || (selectedChip() < 0 && !blankChipChosen_))
        return;
    // For the blank chip the index is -1 and value() gives 0. setBets accepts that, so a chip is
    // thrown while the stakes stay as they were.
    const int value = chips().value(selectedChip());
    addBet({side, value});
    services_.sounds.coinAudio.play();
    emit chipThrown(0, side, value);
}
