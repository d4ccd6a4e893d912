#include "lobby/matchmaking/MultiplayerUIManager.h"

#include "lobby/matchmaking/Matchmaker.h"
#include "lobby/shell/AnimationScript.h"
#include "lobby/shell/UIManager.h"

MultiplayerUIManager::MultiplayerUIManager(Services& services)
    : Panel(services, "lobbyPanel", "Lobby/LobbyView", Layer::Screen),
      TigerDragonPopUp(services, {Games::Dragon_Vs_Tiger,
                                  "TigerDragonPopUp",
                                  "Dragon vs Tiger",
                                  "tiles/dragontiger",
                                  {},
                                  rules::dragonTigerTableCount}),
      SevenUpDownPopUp(services, {Games::Seven_Up_Down,
                                  "SevenUpDownPopUp",
                                  "Seven Up Down",
                                  "tiles/sevenupdown",
                                  {},
                                  rules::sevenUpDownTableCount}),
      teenPattiPopup(services, {Games::Teen_Patti,
                                "teenPattiPopup",
                                "Teen Patti",
                                "tiles/teenpatti",
                                {"1,10,1280", "5,50,6400", "10,100,12800", "50,500,64000"}}),
      RummyPopup(
          services,
          {Games::Rummy, "RummyPopup", "Rummy", "tiles/rummy", {"1,50", "2,100", "5,250", "20,1000"}}) {
    connect(&services.rooms, &RoomClient::stateChanged, this, &MultiplayerUIManager::explainSlowJoin);
    SocketIoManager* sockets = &services.sockets;
    connect(sockets, &SocketIoManager::tdplayersUpdateevent, &TigerDragonPopUp,
            &TableChoice::showPlayerCounts);
    connect(sockets, &SocketIoManager::udplayersUpdateevent, &SevenUpDownPopUp,
            &TableChoice::showPlayerCounts);
    if (const auto& counts = sockets->gameWisePlayersList()) {
        TigerDragonPopUp.showPlayerCounts(counts->tdplayers);
        SevenUpDownPopUp.showPlayerCounts(counts->udplayers);
    }
}

void MultiplayerUIManager::selectGame(int number) {
    const auto game = static_cast<Games>(number);
    Matchmaker& matchmaker = services_.matchmaker;
    // A second choice must not change the game of a join that is under way.
    if (services_.rooms.state() == RoomClient::State::Joining)
        return;
    if (matchmaker.isOnline())
        return OnGameSelectedInMultiplayerMode(game);

    matchmaker.setSelectedGame(game);
    if (game == Games::Teen_Patti || game == Games::Rummy)
        popupOf(game)->popIn();
    else
        matchmaker.StartMultiplayerGame(game);
}

void MultiplayerUIManager::OnGameSelectedInMultiplayerMode(Games game) {
    constexpr int balanceToExceed = 50;
    // Until the backend has answered, the balance is only the last one known.
    if (!services_.session.hasSession())
        return services_.ui.DisplayMessage(Matchmaker::signingInMessage);
    if (services_.session.balance() <= balanceToExceed)
        return services_.popups.addCashPanelAppearAnimation(AnimationScript::addcashButton);

    services_.matchmaker.setSelectedGame(game);
    if (TableChoice* popup = popupOf(game))
        popup->popIn();
    else
        services_.matchmaker.QuickMatch();
}

void MultiplayerUIManager::explainSlowJoin() {
    slowJoin_.cancel();
    if (WaitingPanel.isShown() && services_.rooms.state() == RoomClient::State::Disconnected)
        services_.ui.DisplayMessage("Check your connection!");
    ShowWaitingPanel({});
    if (services_.rooms.state() == RoomClient::State::Joining)
        slowJoin_.start(clock_.after(0.3, [this] { ShowWaitingPanel("Finding a table…"); }));
}

void MultiplayerUIManager::ShowWaitingPanel(const QString& msg) {
    if (msg.isEmpty())
        return WaitingPanel.hide();
    waitingText_ = msg;
    emit changed();
    WaitingPanel.show();
}

void MultiplayerUIManager::ToggleMultiplayer(bool shown) {
    extraTiles_ = shown;
    emit changed();
}

TableChoice* MultiplayerUIManager::popupOf(Games game) {
    switch (game) {
    case Games::Dragon_Vs_Tiger:
        return &TigerDragonPopUp;
    case Games::Seven_Up_Down:
        return &SevenUpDownPopUp;
    case Games::Teen_Patti:
        return &teenPattiPopup;
    case Games::Rummy:
        return &RummyPopup;
    default:
        return nullptr;
    }
}

void MultiplayerUIManager::FeatchGameActivationData() {
    scope_.start(fetchActivation());
}

Task MultiplayerUIManager::fetchActivation() {
    const HttpRequest request{
        "GET", QUrl(services_.api.baseURL + "gameactivation.php"), {}, "application/json"};
    const HttpResponse answer = co_await services_.http.send(request);
    logInfo(forLog(answer.body));
    if (answer.failed()) {
        logError("Error: " + answer.error);
        co_return;
    }
    const Json record = answer.json();
    if (textAt(record, "status") != "success")
        co_return;

    const std::pair<const char*, TableChoice*> popups[] = {
        {"TD", &TigerDragonPopUp}, {"UD", &SevenUpDownPopUp}, {"TP", &teenPattiPopup}, {"RM", &RummyPopup}};
    for (const auto& [key, popup] : popups) {
        const Json& game = at(at(record, "data"), key);
        popup->applyStatus(game.is_null() ? Json::array() : at(game, "status"));
    }
}
