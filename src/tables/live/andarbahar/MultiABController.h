#pragma once

#include "tables/live/LiveTable.h"
#include "tables/live/andarbahar/AndarBaharCards.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The live Andar Bahar table. It reveals the server's joker, deals the server's cards to Andar and Bahar in
/// turn until one has the joker's rank, and works out the three history boards.
class MultiABController : public LiveTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(AndarBaharCards* cards READ cards CONSTANT)
    Q_PROPERTY(QString jokerRank READ jokerRank NOTIFY jokerChanged)
    Q_PROPERTY(QVariantList last20 READ last20 NOTIFY historyChanged)
    Q_PROPERTY(QList<int> detailedbord READ detailedbord NOTIFY historyChanged)
    Q_PROPERTY(QVariantMap details READ details NOTIFY historyChanged)

public:
    explicit MultiABController(Services& services);

    /// Here 0 chooses the blank chip.
    void SetCoin(int t) override;
    Q_INVOKABLE void OnBetAndar() { placeBet(rules::andarbahar::Andar); }
    Q_INVOKABLE void OnBetBahar() { placeBet(rules::andarbahar::Bahar); }
    void UpdateAlertText(const QString& text) { setBoardText(text); }

    // The master's ways to put the whole room back to the start of a round.
    void StartGame() { sendAsMaster("StartGameRPC"); }
    void ResetGame() { sendAsMaster("ResetGameRPC"); }
    /// The master draws a deal of its own, whose joker the room turns up between two rounds. It is for show:
    /// only the server's cards decide a round.
    void generateallcards();

    AndarBaharCards* cards() { return &cards_; }
    QString jokerRank() const;
    /// Eight slots with the newest round in the last, each a `rank` and a `side`; side -1 is an empty one.
    QVariantList last20() const;
    /// The sides that won, oldest first, for a road of five rows that fills column by column.
    QList<int> detailedbord() const;
    /// Percentages: Andar's "lh" and Bahar's "rh" of the road, and "la" and "rb" of the eight slots.
    QVariantMap details() const;

signals:
    void jokerChanged();

private:
    void onOpened() override;
    void onCount(int count) override;
    bool onResult(const Json& result) override;
    void onReset() override;
    void sendChip(Bet bet) override;

    void sendAsMaster(const QString& name);
    void StartBet();
    Task fetchJoker();
    void takeJoker(const Json& value);
    void RevealJoker();
    void turnUp(int card);
    void SetAllCards(const QString& jokerText);
    Task deal(std::vector<int> AllGeneratedCards);

    AndarBaharCards cards_;
    std::optional<int> joker;
    bool IsFirstTimeJoker = true;
    /// Whether this round's joker has come or been asked for.
    bool jokerExpected_ = false;
};
