#pragma once

#include "rules/Games.h"
#include "rules/TeenPattiRound.h"
#include "tables/SeatManager.h"
#include "tables/Table.h"
#include "tables/teenpatti/TeenPattiPlace.h"

/// What the online table and the bot table have in common: the round, everything that lies on the felt, the
/// turn clock, and the way a stake is taken from the local player, who sits in seat 0.
class TeenPattiTable : public Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(SeatManager* seats READ seatsObject CONSTANT)
    Q_PROPERTY(QVariantList places READ placeList NOTIFY changed)
    Q_PROPERTY(int boot READ boot NOTIFY changed)
    Q_PROPERTY(int potLimit READ potLimit NOTIFY changed)
    Q_PROPERTY(int pot MEMBER TotalTableMoney NOTIFY changed)
    Q_PROPERTY(QString board MEMBER BoardText NOTIFY changed)
    Q_PROPERTY(QString request MEMBER request_ NOTIFY changed)
    Q_PROPERTY(int turnSeat MEMBER turnSeat_ NOTIFY changed)
    Q_PROPERTY(double clockFill MEMBER clockFill_ NOTIFY clockChanged)
    Q_PROPERTY(bool canAct READ canAct NOTIFY changed)
    Q_PROPERTY(bool seen READ hasSeen NOTIFY changed)

public:
    static constexpr int seatCount = rules::maxPlayers(Games::Teen_Patti);

    TeenPattiTable(Services& services, const QString& name, const QString& view,
                   SeatManager::FreeSeats freeSeats);

    const rules::teenpatti::Round& round() const { return round_; }
    const TeenPattiPlace& place(int seat) const { return places_.at(seat); }
    int pot() const { return TotalTableMoney; }
    /// The question that another player is asking the local one; empty when there is none.
    const QString& request() const { return request_; }
    /// Whether the local player may make a move now.
    virtual bool canAct() const = 0;
    virtual bool hasSeen() const = 0;

signals:
    void changed();
    void clockChanged();
    void coinsStaked(int seat);
    void potWon(int seat, int amount);
    void coinsCleared();

protected:
    int boot() const { return services_.tiers.tpMinEntry; }
    int potLimit() const { return services_.tiers.tpMaxPotValue; }
    const QString& nameAt(int seat) const { return seats_.player(seat).name; }

    /// Debits the local player; false when the balance does not cover it or the coins were not taken. If the
    /// calling sequence ends before that is known, the coins were never staked and go back once they land.
    Async<bool> debit(int amount);
    void leaveForLackOf(int amount);

    /// Shows the seat's clock and empties it over that time.
    Task runClock(int seat, double seconds);
    void hideClock();
    void flyCoinsToPot(int seat);
    void celebrate(int seat, int amount);

    SeatManager seats_;
    rules::teenpatti::Round round_;
    std::array<TeenPattiPlace, seatCount> places_;
    int TotalTableMoney = 0;
    QString BoardText;
    QString request_;

private:
    SeatManager* seatsObject() { return &seats_; }
    QVariantList placeList() const;

    int turnSeat_ = -1;
    double clockFill_ = 1;
};
