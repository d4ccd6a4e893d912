// The master's part of an online round.
#include "lobby/matchmaking/Matchmaker.h"
#include "tables/teenpatti/CardPicker.h"
#include "tables/teenpatti/TPManager.h"

using namespace rules::teenpatti;

void TPManager::UpdateNonPackPlayers() {
    Json actors = Json::array();
    for (const RoomMember& member : rooms_.members())
        actors.push_back(member.actorNumber);
    announce("GetNonPackPlayerList", QString::fromUtf8(toText(actors)));
}

Task TPManager::openRound(double delaySeconds) {
    gameState = GameState::CoinCollecting;
    if (delaySeconds > 0)
        co_await clock_.seconds(delaySeconds);
    if (rooms_.members().size() < 2) {
        dealer_.restart(offerBotsUnlessJoined());
        co_return;
    }
    announce("UpdateMassage", "coins collecting");
    announce("CoinsWithAnim");
    announce("RESETCOINS");

    co_await clock_.seconds(2);
    announce("UpdateMassage", "Game Started");
    announce("Deals", round_.unpacked().size());
    round_.DealCards(services_.random);
    announce("SendShuffelCards", CardPicker::writePlayers(round_, rooms_));

    co_await clock_.seconds(5);
    announce("UpdateMassage", "Dealing Cards Done");
    announce("NextPlayerTurn", 0);
}

Task TPManager::finishRound() {
    co_await clock_.seconds(2);
    announce("UpdateMassage", "Cards ShowUp");
    announce("ShowCards", 3);

    co_await clock_.seconds(1.5);
    const int winner = DetermineWinner();
    announce("AddWiningMoneytoServer", winner, round_.pot());
    announce("ShowWinnerCoinsAnim", winner);
    if (const auto hand = round_.handOf(winner))
        announce("UpdateMassage", nameOfActor(winner) + " Win with " + nameOf(GetHandRanking(*hand)));
    announce("RESETCOINS");

    co_await clock_.seconds(3);
    if (rooms_.members().size() == 1) {
        services_.matchmaker.offerBotTableAfterLeaving();
        Table::LeaveGame();
    } else if (rooms_.isMaster()) {
        restart(CardPicker::writePlayers(round_, rooms_));
    }
}

int TPManager::DetermineWinner() const {
    if (const std::vector<int> winners = round_.winners(); !winners.empty())
        return winners.front();
    // Everyone who was still in has left the room, so the pot goes to the member who held out longest.
    const std::vector<int>& packed = round_.packed();
    const auto last =
        std::find_if(packed.rbegin(), packed.rend(), [this](int actor) { return rooms_.member(actor); });
    return last == packed.rend() ? me() : *last;
}

void TPManager::restart(const QString& playersText) {
    announce("ResetCradsSprites", 3, playersText);
    announce("disablePlayerscardsImages");
    announce("UnPackAllPlayers");
    announce("Init");
    if (rooms_.members().size() < 2)
        return dealer_.restart(offerBotsUnlessJoined());
    announce("UpdateMassage", "Lets Play Again");
    dealer_.restart(openRound(3));
}

Task TPManager::offerBotsUnlessJoined() {
    gameState = GameState::WaitForPlayer;
    msgtxt.clear();
    emit changed();
    co_await clock_.seconds(3);
    services_.matchmaker.offerBotTableAfterLeaving();
    Table::LeaveGame();
}
