/*
 * Runs the lobby screen between the game tiles and the Matchmaker. A tile's number comes back
 * through selectGame, which leads to a TableChoice pop-up, to a quick match or straight to a
 * table. Room state changes drive the joining cover, and showing the screen fetches the activation
 * lists that the pop-ups apply. The pop-ups are owned here, while UIManager finds them by game.
 */
#include "lobby/matchmaking/MultiplayerUIManager.h"

#include "lobby/matchmaking/Matchmaker.h"
#include "lobby/shell/AnimationScript.h"
#include "lobby/shell/UIManager.h"

MultiplayerUIManager::MultiplayerUIManager(Services& services)
    : Panel(services, "lobbyPanel", "Lobby/LobbyView", Layer::Screen) {
    for (const rules::GameRow& row : rules::catalogue) {
        if (!row.hasChoice())
            continue;
        // Each pop-up lives on the heap, so the reference given to routeChoice stays valid when
        // the vector grows.
        choices_.push_back(std::make_unique<TableChoice>(services, row));
        services.ui.routeChoice(row.game, *choices_.back());
    }
    connect(&services.rooms, &RoomClient::stateChanged, this, &MultiplayerUIManager::explainSlowJoin);
}

QVariantList MultiplayerUIManager::games() const {
    QVariantList tiles;
    for (const rules::GameRow& row : rules::catalogue)
        tiles.append(QVariantMap{{"game", static_cast<int>(row.game)},
                                 {"name", QString::fromUtf8(row.key)},
                                 {"title", QString::fromUtf8(row.title)},
                                 {"live", row.live}});
    return tiles;
}

void MultiplayerUIManager::selectGame(int number) {
    const auto game = static_cast<Games>(number);
    // The number comes from QML and is cast unchecked, so one without a catalogue row is refused
    // here, before rowOf is used.
    if (!rules::hasRow(game))
        return logWarning("There is no game " + QString::number(number) + ".");
    Matchmaker& matchmaker = services_.matchmaker;
    // A second choice must not change the game of a join that is under way.
    if (services_.rooms.state() == RoomClient::State::Joining)
        return;
    if (matchmaker.isOnline())
        return OnGameSelectedInMultiplayerMode(game);

    matchmaker.setSelectedGame(game);
    if (!rules::rowOf(game).live)
        services_.ui.choice(game)->popIn();
    else
        matchmaker.StartMultiplayerGame(game);
}

void MultiplayerUIManager::OnGameSelectedInMultiplayerMode(Games game) {
    constexpr int balanceToExceed = 50;
    // Until the backend has answered, the balance is only the last one known.
    if (!services_.session.hasSession())
        return services_.ui.DisplayMessage(Matchmaker::signingInMessage);
    // The balance must be above the limit: 50 leads to the add-cash panel, 51 goes on.
    if (services_.session.balance() <= balanceToExceed)
        return services_.popups.addCashPanelAppearAnimation(AnimationScript::addcashButton);

    // Selected after both checks, so a refused tap leaves the earlier selection as it was.
    services_.matchmaker.setSelectedGame(game);
    if (Panel* popup = services_.ui.choice(game))
        popup->popIn();
    else
        services_.matchmaker.QuickMatch();
}

void MultiplayerUIManager::explainSlowJoin() {
    // Any state change drops the pending message, so a join that is over within 0.3 seconds never
    // flashes the cover.
    slowJoin_.cancel();
    // Tested before the cover is hidden below, because its being shown is the sign that a slow
    // join was cut off by the disconnection.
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

void MultiplayerUIManager::FeatchGameActivationData() {
    scope_.start(fetchActivation());
}

// After a failed request or a status other than success, the pop-ups keep the entries they had.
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

    for (const std::unique_ptr<TableChoice>& popup : choices_) {
        const Json& game = at(at(record, "data"), std::string(rules::rowOf(popup->game()).activationKey));
        // A game absent from the answer is passed on as an empty array, since applyStatus would
        // reject null as unreadable.
        popup->applyStatus(game.is_null() ? Json::array() : at(game, "status"));
    }
}
