#pragma once

#include "tables/SeatManager.h"
#include "tables/live/ChipPlace.h"
#include "tables/live/PracticeTable.h"

#include <QQmlListProperty>

#include <QtQmlIntegration/qqmlintegration.h>

/// The practice tables with three sides: six seats around the board, and chips that fly between places.
/// `SidesPracticeFrame.qml` draws it around the game's own board.
class SidesPractice : public PracticeTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QQmlListProperty<Occupant> players READ playerList CONSTANT)
    Q_PROPERTY(QStringList captions READ captions NOTIFY changed)
    /// By seat, whether it has won this round.
    Q_PROPERTY(QList<bool> winnerBadges READ winnerBadges NOTIFY changed)
    Q_PROPERTY(int winSide READ winSide NOTIFY changed)

public:
    static constexpr int noSide = -1;

    /// The player sits in seat 0 and bets `chips`. A table without chips has no seat for them.
    explicit SidesPractice(Services& services, Design design);

    void placeBet(int side) override;

    /// The line under each seat's name.
    const QStringList& captions() const { return captions_; }
    const QList<bool>& winnerBadges() const { return winnerBadges_; }
    /// The side that is lit.
    int winSide() const { return winSide_; }

signals:
    void changed();

    // Moments for the view to animate. Thrown chips vanish on landing unless they `stay`.
    void chipsThrown(ChipPlace from, ChipPlace to, int value, int count, int ms, int staggerMs, bool stay);
    void chipsSwept(ChipPlace from, ChipPlace to, int ms);
    /// The newest chips of a side go at once.
    void chipsTaken(ChipPlace from, int count);
    void chipsShaken();
    void seatPopped(int seat, int amount);

protected:
    /// The value of a chip that is only decoration.
    static constexpr int botChip = 0;

    // The places that chips fly between.
    static ChipPlace seatPlace(int seat) { return ChipPlace::ofSeat(seat); }
    static ChipPlace sidePlace(int side) { return ChipPlace::ofSide(side); }
    static inline const ChipPlace dealerPlace = ChipPlace::dealerTray();
    static inline const ChipPlace crowdPlace = ChipPlace::crowd();

    /// Pays for one of the player's chips; false refuses it.
    virtual bool payFor(int) { return true; }
    /// Seats the player, if they take part, and the bots after them. An override calls this first.
    void onOpened() override;
    /// Takes the marks of the winners off the table; the round's reset has taken the chips.
    void onReset() override;

    int selectedCoinAmt() const { return chips().value(selectedChip()); }

    QStringList captions_;
    QList<bool> winnerBadges_;
    int winSide_ = noSide;

private:
    static constexpr int seatCount = 6;

    QQmlListProperty<Occupant> playerList() { return {this, &playerPointers_}; }
    void takeSeats(int botCount);

    std::array<Occupant, seatCount> players_;
    QList<Occupant*> playerPointers_;
};
