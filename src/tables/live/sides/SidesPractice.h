#pragma once

#include "tables/SeatManager.h"
#include "tables/Table.h"
#include "tables/live/ChipPlace.h"

/// What the practice tables with three sides share: seats, a clock, play stakes and chips that fly between
/// places. Such a table runs on the device alone and touches no coins. `SidesPracticeFrame.qml` draws
/// it around the game's own board.
class SidesPractice : public Table {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> players READ playerObjects CONSTANT)
    Q_PROPERTY(QList<int> chips MEMBER chips_ CONSTANT)
    Q_PROPERTY(int selectedChip MEMBER selectedChip_ NOTIFY changed)
    Q_PROPERTY(QList<int> stakes READ stakes NOTIFY changed)
    Q_PROPERTY(bool bettingOpen READ isBettingOpen NOTIFY changed)
    Q_PROPERTY(QString alertText READ alertText NOTIFY changed)
    Q_PROPERTY(QStringList captions READ captions NOTIFY changed)
    Q_PROPERTY(QList<int> winnerSeats READ winnerSeats NOTIFY changed)
    Q_PROPERTY(int winSide READ winSide NOTIFY changed)
    Q_PROPERTY(int clock READ clock NOTIFY clockChanged)
    Q_PROPERTY(double clockFill MEMBER clockFill_ NOTIFY clockChanged)

public:
    static constexpr int noSide = -1;

    /// The player sits in seat 0 and bets `chips`. A table without chips has no seat for them.
    SidesPractice(Services& services, const QString& name, const QString& view, QList<int> chips);

    /// Chooses chip `t` of the bar, counted from 1, while betting is open.
    Q_INVOKABLE virtual void SetCoin(int t);
    Q_INVOKABLE void placeBet(int side);

    const QList<int>& stakes() const { return stakes_; }
    bool isBettingOpen() const { return isBetStarted; }
    const QString& alertText() const { return alertText_; }
    /// The line under each seat's name.
    const QStringList& captions() const { return captions_; }
    const QList<int>& winnerSeats() const { return winnerSeats_; }
    /// The side that is lit.
    int winSide() const { return winSide_; }
    /// Negative while there is nothing to count.
    int clock() const { return clockValue_; }

signals:
    void changed();
    void clockChanged();

    // Moments for the view to animate. Thrown chips vanish on landing unless they `stay`.
    void announced(const QString& text);
    void chipsThrown(ChipPlace from, ChipPlace to, int value, int count, int ms, int staggerMs, bool stay);
    void chipsSwept(ChipPlace from, ChipPlace to, int ms);
    /// The newest chips of a side go at once.
    void chipsTaken(ChipPlace from, int count);
    void chipsShaken();
    void seatPopped(int seat, int amount);
    void cleared();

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

    /// Seats the player, if they take part, and that many bots after them.
    void takeSeats(int botCount);
    int selectedCoinAmt() const { return chips_.value(selectedChip_); }
    void setAlertText(const QString& text);
    void setClock(int value, double fill);
    /// Runs the clock down to 0, frame by frame, with its sound.
    Task runClock(double seconds);
    /// Takes the chips, the stakes and the marks of the winners off the table.
    void clearTable();

    bool isBetStarted = false;
    int selectedChip_ = -1;
    QList<int> stakes_ = {0, 0, 0};
    QStringList captions_;
    QList<int> winnerSeats_;
    int winSide_ = noSide;

private:
    static constexpr int seatCount = 6;

    QList<QObject*> playerObjects();

    QList<int> chips_;
    std::array<Occupant, seatCount> players_;
    QString alertText_;
    int clockValue_ = -1;
    double clockFill_ = 0;
};
