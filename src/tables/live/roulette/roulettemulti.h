#pragma once

#include "rules/Roulette.h"
#include "tables/Table.h"
#include "tables/live/roulette/RouletteAreas.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The Roulette simulation. It places random chips for three bots and keeps, for each of them, what every
/// number would pay. It has no round and no result, moves no coins and needs no connection.
class roulettemulti : public Table {
    Q_OBJECT
    QML_NAMED_ELEMENT(RouletteSimulation)
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QVariantList areas READ areas CONSTANT)
    Q_PROPERTY(QVariantList users READ users NOTIFY usersChanged)
    /// The area of the newest chip, and what it stands for; -1 and 0 while the board is clear.
    Q_PROPERTY(int chipArea READ chipArea NOTIFY chipChanged)
    Q_PROPERTY(int chipValue READ chipValue NOTIFY chipChanged)
    /// What the newest chip means, or what to do while there is none.
    Q_PROPERTY(QString commentary READ commentary NOTIFY chipChanged)

public:
    static constexpr int userCount = 3;
    using Payouts = std::array<int, rules::roulette::numberCount>;

    explicit roulettemulti(Services& services);

    /// One random chip on a random area. For a user who does not exist it moves, and nothing is booked.
    Q_INVOKABLE void spawncoinUser(int user);
    /// Takes the chip off the board. The users' payouts are kept.
    Q_INVOKABLE void rebet();
    /// No chip is ever paid for, so clearing the board is all there is to undo.
    Q_INVOKABLE void undoBet() { rebet(); }
    /// Adds what a chip would bring back to each number that its area covers.
    void book(int user, int area, int value);

    const Payouts& payoutsOf(int user) const { return users_.at(user).moneyAt; }
    QVariantList areas() const { return describeRouletteAreas(); }
    /// For each user: name, avatar, the total staked, and payouts by number.
    QVariantList users() const;
    int chipArea() const { return latest_ ? latest_->area : -1; }
    int chipValue() const { return latest_ ? latest_->value : 0; }
    QString commentary() const;

signals:
    void coinPlaced(int user, int area, int value);
    void coinsCleared();
    void usersChanged();
    void chipChanged();

protected:
    void onOpened() override {}

private:
    struct SimulatedUser {
        int staked = 0;
        Payouts moneyAt{};
    };

    struct Chip {
        int user;
        int area;
        int value;
    };

    std::array<SimulatedUser, userCount> users_;
    std::optional<Chip> latest_;
};
