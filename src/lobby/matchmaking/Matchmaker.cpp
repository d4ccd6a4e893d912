/*
 * Turns requests for a game into RoomClient calls and lets that client's signals decide the next
 * step. A quick match tries a random room and creates one when that fails; joinedRoom then opens
 * the table, unless waiting_ is running for the creator of a turn-based game, whose table opens
 * when another member enters. If the countdown ends first, the room is left and the bot offer
 * appears. These steps read selectedGame_ afresh, so it must not change while a join is under way.
 * start() connects the signals and has to run before any matching.
 */
#include "lobby/matchmaking/Matchmaker.h"

#include "lobby/shell/UIManager.h"

using State = RoomClient::State;

Matchmaker::Matchmaker(Services& services)
    : services_(services), WaitingPanel(services, "WaitingPanel", "Lobby/ConnectingView"),
      onlineplayerwaitingpanel(services, "onlineplayerwaitingpanel", "Lobby/WaitingForPlayersView"),
      botOfferPanel_(services, "botOfferPanel", "Lobby/BotOfferView") {}

void Matchmaker::start() {
    RoomClient* rooms = &services_.rooms;
    connect(rooms, &RoomClient::stateChanged, this, [this] {
        if (services_.rooms.state() == State::Ready)
            WaitingPanel.hide();
    });
    connect(rooms, &RoomClient::joinFailed, this, &Matchmaker::onJoinFailed);
    connect(rooms, &RoomClient::roomCreated, this, &Matchmaker::onRoomCreated);
    // For the creator of a turn-based room, onRoomCreated must have started the wait before this
    // signal arrives, or the table would open with nobody to play against.
    connect(rooms, &RoomClient::joinedRoom, this, [this] {
        if (!waiting_.busy())
            StartMultiplayerGame(selectedGame_);
    });
    connect(rooms, &RoomClient::memberEntered, this, [this] {
        if (!waiting_.busy())
            return;
        stopWaiting();
        StartMultiplayerGame(selectedGame_);
    });
    connect(rooms, &RoomClient::roomLost, this, &Matchmaker::onRoomLost);
    connect(rooms, &RoomClient::masterChanged, this, &Matchmaker::onMasterChanged);
    connect(rooms, &RoomClient::joinedLobby, this, [] { logInfo("join lobby"); });
    connect(rooms, &RoomClient::roomListUpdated, this, [](const QStringList& names) {
        logInfo("room list");
        for (const QString& name : names)
            logInfo("Room name On Update _+ " + name);
    });

    rooms->connectToService(gameVersion);
    coverLobbyUntilReady();
    // Taking the offer out of the carryover makes it good for one lobby. Tiers and game are
    // restored first because the offer reads them.
    if (const auto offer = std::exchange(services_.carryover.botOffer, std::nullopt)) {
        services_.tiers = offer->tiers;
        setSelectedGame(offer->game);
        offerBotTable();
    }
}

void Matchmaker::coverLobbyUntilReady() {
    if (isOnline() && services_.rooms.state() != State::Ready)
        WaitingPanel.show();
    else
        WaitingPanel.hide();
}

void Matchmaker::setOnline(bool online) {
    currentGameMode_ = online ? GameMode::Online : GameMode::Offline;
    coverLobbyUntilReady();
    emit changed();
}

// Resets the table number to 1, so SetGameNumber must be called after this, as TableChoice::choose
// does.
void Matchmaker::setSelectedGame(Games game) {
    selectedGame_ = game;
    gamenumber_ = 1;
    emit changed();
}

int Matchmaker::entry() const {
    return isRummySelected() ? services_.tiers.rummyMinEntry : services_.tiers.tpMinEntry;
}

// Describes the room for both joining and creating, so a created room matches what the next player
// searches for. In a turn-based game the entry becomes part of the key: a room key K with an entry
// of 500 gives K500, which keeps the tiers apart.
RoomOptions Matchmaker::roomOptions() const {
    const rules::GameRow& row = rules::rowOf(selectedGame_);
    QString key = QString::fromUtf8(row.roomKey);
    if (isTurnBased())
        key += QString::number(entry());
    RoomOptions options{
        rules::maxPlayers(selectedGame_), {{key.toStdString(), static_cast<int>(selectedGame_)}}, {key}};
    if (!row.resultCall.empty())
        options.resultCalls.push_back(QString::fromUtf8(row.resultCall));
    return options;
}

void Matchmaker::QuickMatch() {
    if (!services_.session.hasSession())
        return services_.ui.DisplayMessage(signingInMessage);
    RoomClient& rooms = services_.rooms;
    // In a state other than these three the call does nothing. After a reconnect the match is not
    // resumed; the player has to choose again.
    if (rooms.state() == State::Ready) {
        const RoomOptions options = roomOptions();
        // Cleared before joining, so that a failure of this request leads to CreateRoom and not to
        // the final message.
        creatingRoom_ = false;
        rooms.setTableNumber(gamenumber_);
        rooms.joinRandomRoom(options.properties, options.maxPlayers, options.resultCalls);
    } else if (rooms.state() == State::Disconnected || rooms.state() == State::Connecting) {
        rooms.connectToService(gameVersion);
        coverLobbyUntilReady();
    }
}

// The first failure creates a room, which sets creatingRoom_; a second one clears the flag and
// tells the player, so the two requests cannot chase each other forever.
void Matchmaker::onJoinFailed(const QString& reason) {
    logInfo(reason);
    if (std::exchange(creatingRoom_, false))
        services_.ui.DisplayMessage("No table can be opened right now.");
    else
        CreateRoom();
}

void Matchmaker::CreateRoom() {
    creatingRoom_ = true;
    services_.rooms.createRoom(roomOptions());
}

void Matchmaker::CreatOrJoinRoom() {
    RoomOptions options = roomOptions();
    options.lobbyProperties.clear();
    services_.rooms.joinOrCreateRoom("ROOM_A ", options);
}

void Matchmaker::onRoomCreated() {
    logInfo("Room Is Created " + services_.rooms.roomName());
    // Live games skip the wait, and their table opens on joinedRoom.
    if (isTurnBased())
        waiting_.restart(waitForPlayers());
}

void Matchmaker::onRoomLost() {
    if (!waiting_.busy())
        return;
    stopWaiting();
    services_.ui.DisplayMessage(connectionLostMessage);
}

Task Matchmaker::waitForPlayers() {
    onlineplayerwaitingpanel.popIn();
    // Counts 16 down to 0 inclusive, which makes 17 steps of one second. The loop leaves -1
    // behind, hence the reset below it.
    for (secondsLeft_ = 16; secondsLeft_ >= 0; --secondsLeft_) {
        emit changed();
        co_await services_.clock.seconds(1);
    }
    secondsLeft_ = 0;
    co_await services_.clock.nextFrame();
    CancleWaitingAndExitRoom();
    offerBotTable();
}

void Matchmaker::stopWaiting() {
    waiting_.cancel();
    onlineplayerwaitingpanel.hide();
}

void Matchmaker::CancleWaitingAndExitRoom() {
    // The wait ends first, and the room is closed while the player is still in it.
    stopWaiting();
    services_.rooms.closeRoom();
    services_.rooms.leaveRoom();
}

void Matchmaker::StartMultiplayerGame(Games game) {
    if (game == Games::None)
        return logInfo("Some error has been occurred");
    // With no table open the game's panel is pushed. If another table is open, the room just
    // joined is left again; if this one is open already, nothing happens.
    Panel* table = services_.ui.table(game, TableMode::Online);
    // The player may have sat down elsewhere while the join was under way.
    if (!services_.ui.isAtTable())
        services_.ui.PushPanel(table);
    else if (!table->isShown())
        LeftGame();
}

// The selected game must have a choice pop-up, since the pointer is used unchecked. The signal
// also refreshes the entry shown, because the tiers can change without one.
void Matchmaker::offerBotTable() {
    services_.ui.choice(selectedGame_)->hide();
    emit changed();
    botOfferPanel_.popIn();
}

void Matchmaker::offerBotTableAfterLeaving() {
    services_.carryover.botOffer = {selectedGame_, services_.tiers};
}

void Matchmaker::acceptBotTable() {
    // A tap that comes after the offer has closed opens nothing.
    if (botOfferPanel_.isShown())
        services_.ui.table(selectedGame_, TableMode::Bots)->show();
}

void Matchmaker::onMasterChanged(int actorNumber) {
    if (selectedGame_ != Games::Teen_Patti)
        return;
    logInfo("Master " + QString::number(actorNumber));
    services_.rooms.send("ChangeMaterCall", RpcTarget::All);
}

void Matchmaker::ChangeMaster() {
    RoomClient& rooms = services_.rooms;
    if (selectedGame_ != Games::Teen_Patti || !rooms.isMaster())
        return;
    logInfo("homecall called");
    const auto& members = rooms.members();
    // Relies on the members being sorted by actor number. With members 2, 5 and 7, master 5 hands
    // over to 7, and master 7 wraps round to 2.
    const auto next = std::ranges::upper_bound(members, rooms.localActor(), {}, &RoomMember::actorNumber);
    rooms.setMaster(next == members.end() ? members.front().actorNumber : next->actorNumber);
}
