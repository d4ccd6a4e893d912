#pragma once

#include "lobby/Services.h"
#include "rules/LiveBets.h"
#include "tables/SeatManager.h"

/// The bot seats and the crowd that keep a live table busy. Their chips are decoration: they reach neither
/// the room nor the server. What each bot seat threw is noted, so that its pop can be its true result.
class InventedBettors : public QObject {
    Q_OBJECT

public:
    struct Habits {
        /// A chip lands on a uniformly drawn entry, so a position that is listed twice gets twice as many.
        std::vector<int> positions;
        // The pauses between throws, in seconds.
        double minBotInterval = 0.02;
        double maxBotInterval = 0.2;
        double minPlayerBotInterval = 0.5;
        double maxPlayerBotInterval = 1.5;
    };

    /// Stands for the crowd where a seat is asked for.
    static constexpr int crowd = -1;

    InventedBettors(Services& services, const SeatManager& seats, Habits habits, QList<int> chips);

    void restart();
    void stop() { scope_.cancel(); }

    /// This round's stakes of the bot seats that threw anything, by seat.
    const std::map<int, rules::Stakes>& stakes() const { return stakes_; }
    void forget(int seat) { stakes_.erase(seat); }
    void forgetAll() { stakes_.clear(); }

signals:
    void threw(int seat, int position, int value);

private:
    Task BotPlayers();
    Task BotRandomBet();

    Services& services_;
    const SeatManager& seats_;
    const Habits habits_;
    const QList<int> chips_;
    std::map<int, rules::Stakes> stakes_;
    Scope scope_;
};
