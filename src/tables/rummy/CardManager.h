#pragma once

#include "tables/rummy/RummyTable.h"

/// The online Rummy table for two to four members of a room. A player's number is its actor number. Every
/// client that is dealt in keeps its own copy of the round and applies the same moves to it.
///
/// The master's steps follow from the phase alone and are looked at every frame, so a new master carries on
/// wherever the old one stopped.
class CardManager : public RummyTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    explicit CardManager(Services& services);

private:
    /// A member of the rotation that the round was started with.
    struct Entrant {
        int actor = 0;
        QString code;
        bool paid = false;
    };

    int localPlayer() const override { return localActor_; }
    std::optional<int> seatOf(int player) const override {
        return playermanager.GetPlayerByActorNumber(player);
    }
    QString nameOf(int player) const override { return names_.value(player, "Player"); }
    int seatsInUse() const override { return playermanager.seatCount(); }
    void sendDraw(bool fromOpenPile) override;
    void sendDiscard(rules::RummyCard card) override;
    void sendPack() override { removeFromRound(localActor_); }
    void sendDeclaration() override { rpc("getallplayercardgroups", RpcTarget::All); }
    void onOpened() override;
    void onLeaving() override;
    void settleAsIfLost() override;
    void onMemberEntered(const RoomMember&) override { reseat(); }
    void onMemberLeft(const RoomMember& member) override;

    // The room messages.
    void GetNonPackPlayerList(const QString& s);
    void GetDeck(const QString& json, int cadperplayer);
    void startRound();
    void EntryPaid(int sender);
    void NextPlayerTurn(int sender);
    void GetCardFromTable(int sender, bool IsVisible);
    void SendCardToTable(int sender, const std::string& cardname);
    void RemovePackPlayerFrom(int sender, int actorno);
    void getallplayercardgroups(int sender);
    void SendPlayerCardsToAll(int sender, int actorno, const QString& cards);
    void PlayerWon(int sender, int actorno);
    void payAbsentee(int actor);

    Task keepWatch();
    void takeMastersStep();
    void offerDeal();
    void announce(const QString& name, const Json& arguments);
    /// While this client, as master, sends a call, which its own handler takes in before the send returns.
    bool announcing_ = false;
    void removeFromRound(int actor);
    void settleAlone();
    std::vector<RoundStake> roundStakes() const;
    std::vector<int> otherEntrantsSeated() const;
    void settleIfLast(const std::vector<int>& others);

    Task stake();
    Task ShowAllPlayersCards();
    Task nextRound(std::optional<int> winner);
    void dealIfStaked();
    void rememberNames();

    /// From the start of a round that this client is part of until its winner is announced.
    bool isUnsettled() const { return phase() > Phase::Waiting && phase() < Phase::Banner; }
    bool acceptsMoves() const { return phase() >= Phase::Playing && isUnsettled(); }
    bool isLastEntrant() const;
    bool directsRound(int actor) const;
    bool areEntriesIn() const;
    std::vector<int> payers() const;
    int judge() const;

    int localActor_ = 0;
    /// Kept for the result, by which time a member may have left.
    QMap<int, QString> names_;
    // What the master has sent for the next deal.
    std::optional<std::vector<int>> nextRotation_;
    std::optional<rules::RummyCards> nextDeck_;

    rules::RummyCards deck_;
    std::vector<Entrant> entrants_;
    /// In order of arrival.
    std::vector<rules::ShownHand> allplayercards_;
    /// On the client that announced the winner: the credits that others have to collect, by actor.
    std::map<int, CraditMapper> owed_;
    /// The number of the call that announced them.
    int resultCall_ = 0;
};
