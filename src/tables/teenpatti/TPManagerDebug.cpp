// The online table's debugging controls.
#include "platform/Log.h"
#include "tables/teenpatti/TPManager.h"

void TPManager::sendTest(bool on) {
    logInfo("Stop Anim Call");
    rpc("Test", RpcTarget::All, on);
}

// Changes only what this table draws at place 0: zero hides its cards, and any other value shows
// three.
void TPManager::SHOWHIDE(int val) {
    places_[0].cardsDealt = val == 0 ? 0 : 3;
    emit changed();
}

// Sends no RemovePackPlayerFrom, so the actor is packed on this table alone; if it held the turn,
// the turn moves on here too. The log lists who was in before the removal.
void TPManager::RemovePlayerByActorNumber(int actorNumber) {
    for (const RoomMember& member : rooms_.members())
        if (round_.isUnpacked(member.actorNumber))
            logInfo("Player Name: " + member.nickName +
                    ", Actor Number: " + QString::number(member.actorNumber));
    removeFromRound(actorNumber);
}

void TPManager::PlayWithBots() {
    logInfo("Initilizing Bots");
}

void TPManager::Num(int a) {
    logInfo("Num is = " + QString::number(a));
}

int TPManager::GenerateNum() {
    return services_.random.range(0, 100);
}
