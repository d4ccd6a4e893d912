#pragma once

#include "tables/live/LiveTable.h"
#include "tables/live/sevenupdown/Dice.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The live Seven Up Down table. It rolls the dice onto the server's faces, pays on the side that the server
/// names, and resets itself 7.5 seconds after the roll.
class MultUDController : public LiveTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(Dice* dice READ dice CONSTANT)
    Q_PROPERTY(int winSide READ winSide NOTIFY winSideChanged)
    /// The side that each total of the history won, in its order; -1 for a total that no dice make.
    Q_PROPERTY(QList<int> historySides READ historySides NOTIFY historyChanged)

public:
    explicit MultUDController(Services& services);

    /// As `SetCoin`, but offline the choice stays as it is.
    Q_INVOKABLE void SelectChip(int t);

    /// Tells the room whether the player has won this round, for the badge on their seat.
    void ChangeWinnersBadgeRpc();
    void HideWinnersBadgeRpc() { setWinnerBadge(0, false); }
    /// The dealer sends ten decoration chips to a member's seat.
    void JokertoWiners(int actorNo);
    void ResetWinSideRpc() { setWinSide(-1); }
    void ResetWinAmtRpc() { winAmt = 0; }
    void StopTimerSoundRpc();

    Dice* dice() { return &dice_; }
    /// The side that is lit until betting opens again; -1 for none.
    int winSide() const { return winSide_; }
    QList<int> historySides() const;

signals:
    void winSideChanged();
    /// Every chip goes to the dealer.
    void chipsGathered();
    void prizeSent(int seat);

private:
    void onOpened() override;
    void sendChip(Bet bet) override;
    void onCount(int count) override;
    bool onResult(const Json& result) override;
    void onReset() override;

    Task showResult(int WinNumFromServer, rules::sevenupdown::Roll faces);
    void setWinSide(int side);

    Dice dice_{services_};
    int winSide_ = -1;
    /// The player's gross return of this round.
    int winAmt = 0;
};
