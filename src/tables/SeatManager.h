#pragma once

#include "lobby/Services.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// Who sits in one seat, as a view draws it.
class Occupant : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool present READ isPresent NOTIFY changed)
    Q_PROPERTY(bool bot MEMBER bot NOTIFY changed)
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    Q_PROPERTY(QVariant avatar MEMBER avatar NOTIFY changed)

public:
    bool isPresent() const { return bot || actorNumber.has_value(); }

    /// Set for a real player; 0 for the local one outside a room.
    std::optional<int> actorNumber;
    bool bot = false;
    QString name;
    /// A `Sprite`, or a bot's art name.
    QVariant avatar;

signals:
    void changed();
};

/// The seats of any table. It places the local player in seat 0 and the room's other members after that,
/// fetches their names and pictures, and follows them as they enter and leave. It also holds the balance of
/// the table's top bar, and moves the local player's coins.
class SeatManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QList<QObject*> players READ playerObjects CONSTANT)
    Q_PROPERTY(int balance READ balance NOTIFY balanceChanged)

public:
    /// What a seat without a member shows.
    enum class FreeSeats { Empty, Bots };

    SeatManager(Services& services, int seatCount, FreeSeats freeSeats);

    /// Seats the room's members; outside a room, the local player alone. Call it when the table opens.
    void SetPlayersPosition();
    /// Shows the local player's balance and keeps it up to date, seated or not. Seating does it too.
    void followBalance();
    /// Gives an arriving member the lowest free seat at once. The name and picture follow.
    void SetNewPlayer(const RoomMember& member);
    /// Frees the member's seat and says which it was.
    std::optional<int> removePlayer(int actorNumber);

    int seatCount() const { return static_cast<int>(players_.size()); }
    const Occupant& player(int seat) const { return *players_.at(seat); }
    /// Nothing for an actor without a seat.
    std::optional<int> GetPlayerByActorNumber(int clientActorNo) const;
    /// The seats without a member, in ascending order.
    std::vector<int> bots() const;

    /// The local player's balance as the backend last gave it, with the moves under way and the stakes that
    /// the table holds back already taken into account.
    int balance() const;
    /// For a table that keeps stakes back from the balance on show until the backend has them.
    void setHeld(int coins);

    /// Moves the local player's coins at once. A debit is a stake, which the caller keeps once it is in a
    /// pot; a credit is owed, and carried through until it lands. The balance is read again after either.
    Stake CraditOrDebitMoney(int Amount, bool IsCradit);
    /// Reads the balance from the backend. A failure leaves it as it was.
    void ReciveUpdatedMoneyInfo();

signals:
    void balanceChanged();
    /// The backend's own figure has just replaced the balance.
    void balanceRead();
    /// Someone sat down, got a name or left.
    void seatsChanged();

private:
    QList<QObject*> playerObjects() const;
    void seat(int index, std::optional<int> actorNumber);
    Task fetchProfiles(std::vector<RoomMember> members);
    Task readBalance();
    void showBalance();

    Services& services_;
    const FreeSeats freeSeats_;
    std::vector<std::unique_ptr<Occupant>> players_;
    /// Stands in for the backend's figure until the first is read.
    int sessionBalance_ = 0;
    int held_ = 0;
    int shown_ = 0;
    bool followingBalance_ = false;
    Scope scope_;
};
