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

constexpr Bot botHabits[] = {{2, 2, {25, 10}}, {2, 1, {100, 50}}, {1, 2, {10, 500}}, {1.5, 1.5, {25, 100}}};

/// A flight takes as long as a fall over its distance would, so a far place is reached a little later.
double flightSeconds(int place) {
    constexpr double distancesFromDeck[] = {9.65, 2.35, 6};
    constexpr double gravity = 9.81;
    return std::sqrt((place == AndarBaharCards::jokerPlace ? 0.5 : 0.2) * distancesFromDeck[place] / gravity);
}

} // namespace

ABController::ABController(Services& services)
    : Table(services, "andarBaharPractice", "Live/AndarBaharPracticeView", Timetypes::None), cards_(clock_) {}

void ABController::onOpened() {
    while (bots_.size() < std::ssize(botHabits))
        bots_ << QVariantMap{{"present", true},
                             {"bot", true},
                             {"name", services_.random.pick(BotResources::names())},
                             {"avatar", services_.random.pick(BotResources::Avatars())}};
    emit botsChanged();
    say("Match Start Soon");
    scope_.start(play());
}

Task ABController::play() {
    for (;;) {
        ResetGame();
        co_await clock_.seconds(5);
        co_await takeBets();
        co_await DrawCards();
    }
}

void ABController::ResetGame() {
    cards_.clear();
    stakes_.fill(0);
    winner_ = -1;
    flashing_ = true;
    joker = GetCard(AndarBaharCards::jokerPlace);
    emit cleared();
    emit changed();
}

Task ABController::takeBets() {
    isBetStart = sidesOpen_ = true;
    flashing_ = false;
    say("Please Start Bet.");
    for (int bot = 0; bot < std::ssize(botHabits); ++bot)
        bettors_.start(PlaceAIBet(bot));

    co_await clock_.seconds(1);
    for (int left = rules::bettingCount; left >= 0; --left) {
        clockValue_ = left;
        say(QString("Complete betting within\n%1 Seconds").arg(left));
        co_await clock_.seconds(1);
    }
    isBetStart = false;
    say("Please Stop Bet.");
    co_await clock_.seconds(2);

    bettors_.cancel();
    sidesOpen_ = false;
    isBetStart = true;
    say("Please wait \n betting will start again");
}

Task ABController::DrawCards() {
    co_await clock_.seconds(2);
    for (int index = 0; winner_ < 0; ++index) {
        services_.sounds.cardShuffle.play();
        const int card = GetCard(sideOfCard(index));
        co_await clock_.seconds(0.5);
        if (matches(card, joker)) {
            winner_ = sideOfCard(index);
            emit changed();
        }
        co_await clock_.seconds(2);
    }
    const int net = stakes_[winner_] - stakes_[1 - winner_];
    say((net >= 0 ? "Tolvin won \n" : "Tolvin lost \n") + QString::number(std::abs(net)));
    co_await clock_.seconds(1);
}

Task ABController::PlaceAIBet(int bot) {
    const Bot& habit = botHabits[bot];
    co_await clock_.seconds(habit.firstSeconds);
    for (;;) {
        const int side = services_.random.range(0, 2);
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
    if (!isBetStart || t < 0 || t > chips_.size())
        return;
    selectedChip_ = t - 1;
    useCoin = chips_.value(selectedChip_);
    emit changed();
}

void ABController::bet(SideType side) {
    if (!sidesOpen_ || !useCoin)
        return;
    stakes_[side] += *useCoin;
    services_.sounds.coinAudio.play();
    emit chipThrown(0, side, *useCoin);
    emit changed();
}

void ABController::say(const QString& text) {
    alertText_ = text;
    emit changed();
}
