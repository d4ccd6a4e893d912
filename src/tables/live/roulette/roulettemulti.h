#pragma once

#include "rules/Roulette.h"
#include "tables/Table.h"
#include "tables/live/roulette/RouletteAreas.h"

/// The Roulette simulation. It places random chips for three bots and keeps, for each of them, what every
/// number would pay. It has no round and no result, moves no coins and needs no connection.
class roulettemulti : public Table {
    Q_OBJECT
    Q_PROPERTY(QVariantList areas READ areas CONSTANT)
    Q_PROPERTY(QVariantList users READ users NOTIFY usersChanged)

public:
    static constexpr int userCount = 3;
    using Payouts = std::array<int, rules::roulette::numberCount>;

    explicit roulettemulti(Services& services);

    /// One random chip on a random area. For a user who does not exist it moves, and nothing is booked.
    Q_INVOKABLE void spawncoinUser(int user);
    /// Takes the chip off the board. The users' payouts are kept.
    Q_INVOKABLE void rebet() { emit coinsCleared(); }
    /// No chip is ever paid for, so clearing the board is all there is to undo.
    Q_INVOKABLE void undoBet() { rebet(); }
    /// Adds what a chip would bring back to each number that its area covers.
    void book(int user, int area, int value);

    const Payouts& payoutsOf(int user) const { return users_.at(user).moneyAt; }
    QVariantList areas() const { return describeRouletteAreas(); }
    /// For each user: name, avatar, the total staked, and payouts by number.
    QVariantList users() const;

signals:
    void coinPlaced(int user, int area, int value);
    void coinsCleared();
    void usersChanged();

protected:
    void onOpened() override {}

private:
    struct SimulatedUser {
        int staked = 0;
        Payouts moneyAt{};
    };

    std::array<SimulatedUser, userCount> users_;
};
