#include "RummyPlayer.h"

#include "lobby/matchmaking/Matchmaker.h"
#include "lobby/matchmaking/TableChoice.h"

RummyTable& RummyPlayer::table() const {
    return phone.panel<RummyTable>(phone.isShown("rummybot") ? "rummybot" : "Rummypanel");
}

bool RummyPlayer::reaches(Phase phase, double limitSeconds) const {
    return world.runUntil([&] { return table().phase() == phase; }, limitSeconds);
}

void RummyPlayer::join() const {
    phone.panel<TableChoice>("RummyPopup").choose(0);
}

void RummyPlayer::joinBots() const {
    phone.scene().matchmaker.setOnline(false);
    join();
    phone.scene().matchmaker.acceptBotTable();
}

void RummyPlayer::arrange() const {
    RummyHand& hand = table().hand();
    // Places are given out in dealing order, so this holds until the first discard.
    rules::RummyCards byPlace = rules::allCards(hand.groups());
    rules::RummyGroups groups = rules::arrangeHand(byPlace);
    if (groups.size() < 3)
        groups.emplace_back(groups.front().begin(), groups.front().begin() + 2);
    for (auto group = groups.begin() + 1; group != groups.end(); ++group) {
        for (const rules::RummyCard card : *group) {
            const auto place = std::ranges::find(byPlace, card);
            place->rank = 0;
            hand.SelectDeselectCardByClicking(static_cast<int>(place - byPlace.begin()));
        }
        hand.GroupCards();
    }
}

void RummyPlayer::drawAndDiscard() const {
    table().GetCardFromTableBtn(false);
    table().SendCardToTableBtn();
}

void RummyPlayer::forge(const QString& name, const char* arguments) const {
    phone.scene().rooms.send(name, RpcTarget::Others, parseJson(arguments));
    world.run(0.3);
}

QPointF RummyPlayer::gripOf(int place) const {
    return phone.centreOf("card" + QString::number(place)) - QPointF(50, 0);
}
