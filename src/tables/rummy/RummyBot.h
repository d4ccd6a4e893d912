#pragma once

#include "tables/rummy/RummyTable.h"

/// The Rummy table against one or two bots, played for the user's own coins and without a room. A player's
/// number is its seat. Each round starts when the server answers "rmbot"; what it answers is never read.
class RummyBot : public RummyTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    explicit RummyBot(Services& services);

    bool mayDeclare() const override { return RummyTable::mayDeclare() && isLocalTurn(); }
    /// How often the turn has come round to the user's seat in this round.
    int roundno() const { return roundno_; }

private:
    static constexpr int user = 0;

    int localPlayer() const override { return user; }
    std::optional<int> seatOf(int player) const override { return player; }
    QString nameOf(int player) const override { return playermanager.player(player).name; }
    int seatsInUse() const override { return playerCount_; }
    void sendDeclaration() override { getallplayercardgroups(); }
    void onOpened() override;
    void onLeaving() override;
    void onTurnStarted() override;

    void askForRound();
    void startRound();
    Task dealRound();
    Task BotBrain(int bot);
    void getallplayercardgroups();
    Task finishRound(std::vector<rules::ShownHand> hands);

    int playerCount_ = 1;
    std::vector<rules::ShownHand> botHands_;
    int roundno_ = 0;
    int lastTurnHolder_ = 0;
    std::optional<int> winner_;
    bool awaitingReply_ = false;
    Scope botTurn_;
};
