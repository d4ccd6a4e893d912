#pragma once

#include "tables/live/LiveTable.h"
#include "tables/live/dragontiger/DragonTigerHistory.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The live Dragon vs Tiger table. It turns the server's two cards, pays on the side that the server names,
/// and resets when the room's master says so.
class MultiTDController : public LiveTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(DragonTigerHistory* history READ history CONSTANT)
    Q_PROPERTY(QStringList faces MEMBER faces_ NOTIFY duelChanged)
    Q_PROPERTY(int winSide READ winSide NOTIFY duelChanged)
    Q_PROPERTY(bool clashing MEMBER clashing_ NOTIFY duelChanged)

public:
    explicit MultiTDController(Services& services);

    /// Here only once a chip lies on the table.
    void BetBtnFunc() override;

    /// Where the member's chip that is being thrown lands in its side's area, from (0, 0) to (1, 1).
    /// Undefined for an invented chip.
    Q_INVOKABLE QVariant aim() const { return aim_; }

    DragonTigerHistory* history() { return &history_; }
    /// The side that is lit; -1 for none.
    int winSide() const { return winSide_; }

signals:
    void duelChanged();

private:
    void onOpened() override;
    void sendChip(Bet bet) override;
    void onCount(int count) override;
    bool onResult(const Json& result) override;
    void onReset() override;

    void coinbetforUser(int sender, const QString& coinName, const std::vector<double>& point, int actorno);
    Task playVsAnimation();
    Task showResult(int WinNumFromServer, int tigerValue, int dragonValue);

    DragonTigerHistory history_;
    /// Tiger's card and Dragon's; empty while they lie face down.
    QStringList faces_;
    int winSide_ = -1;
    bool clashing_ = false;
    QVariant aim_;
};
