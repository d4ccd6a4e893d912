/*
 * Simulates roulette bets without a round. Each call of spawncoinUser draws a chip, keeps it as
 * the newest one for the board and the commentary, and books it into the bot's running totals.
 * Those totals only grow: clearing the board drops the newest chip and leaves them alone.
 */
#include "tables/live/roulette/roulettemulti.h"

#include "lobby/kit/BotResources.h"
#include "lobby/sound/SoundManager.h"
#include "platform/Log.h"

namespace {
constexpr std::array chipValues{1, 5, 10, 25, 50};
}

roulettemulti::roulettemulti(Services& services)
    : Table(services, "roulettePractice", "Live/RouletteSimulationView", Timetypes::None) {}

void roulettemulti::spawncoinUser(int user) {
    logInfo("Simulating a Roulette chip");
    const int value = services_.random.pick(chipValues);
    // The upper bound is exclusive; the last area is areaCount - 1.
    const int area = services_.random.range(0, rules::roulette::areaCount);
    services_.sounds.coinAudio.play();
    // Stored before the signal, because the properties that chipChanged refreshes read latest_.
    latest_ = Chip{user, area, value};
    emit chipChanged();
    emit coinPlaced(user, area, value);
    book(user, area, value);
}

void roulettemulti::rebet() {
    latest_.reset();
    emit chipChanged();
    emit coinsCleared();
}

QString roulettemulti::commentary() const {
    if (!latest_)
        return "Add random chips for the bots, and see what every number would pay them.";
    // spawncoinUser stores the chip before book turns an unknown user away, so the index has to be
    // checked again here.
    const QString name =
        latest_->user >= 0 && latest_->user < userCount ? BotResources::names().at(latest_->user) : "A bot";
    return QString("%1 (bot) puts %2 on %3, which returns %4 times the chip.")
        .arg(name)
        .arg(latest_->value)
        .arg(rouletteAreaName(latest_->area))
        .arg(rules::roulette::grossMultiplier(latest_->area));
}

void roulettemulti::book(int user, int area, int value) {
    if (user < 0 || user >= userCount)
        return;
    // A chip of 5 on an area with a multiplier of 3 adds 5 to the stake and 15 to each number
    // covered. Chips on overlapping areas add up, and the stake is not deducted from the payouts.
    users_[user].staked += value;
    for (int number : rules::roulette::numbersOf(area))
        users_[user].moneyAt[number] += value * rules::roulette::grossMultiplier(area);
    emit usersChanged();
}

QVariantList roulettemulti::users() const {
    QVariantList list;
    for (const SimulatedUser& user : users_) {
        // The list's size before the append is the index of the current user.
        const auto index = list.size();
        list << QVariantMap{{"name", BotResources::names().at(index)},
                            {"avatar", BotResources::Avatars().at(index)},
                            {"staked", user.staked},
                            {"payouts", QVariantList(user.moneyAt.begin(), user.moneyAt.end())}};
    }
    return list;
}
