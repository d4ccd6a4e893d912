#pragma once

#include "lobby/shell/Panel.h"

#include <QtQmlIntegration/qqmlintegration.h>

enum class GameMode { Offline, Online };

/// Takes the player from a chosen game to its table: joins a room of that game or creates one, and opens the
/// table's panel. At Teen Patti and Rummy a room's creator first waits for company, and is offered the bot
/// table when none comes.
class Matchmaker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool online READ isOnline WRITE setOnline NOTIFY changed)
    Q_PROPERTY(int secondsLeft MEMBER secondsLeft_ NOTIFY changed)
    Q_PROPERTY(bool rummySelected READ isRummySelected NOTIFY changed)
    Q_PROPERTY(int entry READ entry NOTIFY changed)

public:
    /// Shown when the room service drops the player, whether still waiting or already at the table.
    static constexpr const char* connectionLostMessage = "The connection to the table was lost.";

    /// Shown when online play is asked for before the backend has answered the session's login.
    static constexpr const char* signingInMessage = "Still signing in. Please try again in a moment.";

    static constexpr const char* gameVersion = "1";

    explicit Matchmaker(Services& services);
    void start();

    GameMode CurrentGameMode() const { return currentGameMode_; }
    bool isOnline() const { return currentGameMode_ == GameMode::Online; }
    void setOnline(bool online);

    Games SelectedGame() const { return selectedGame_; }
    void setSelectedGame(Games game);
    /// The Dragon vs Tiger or Seven Up Down table number, which the table reads when it opens.
    int gamenumber() const { return gamenumber_; }
    void SetGameNumber(int number) { gamenumber_ = number; }
    /// The selected tier's boot or entry.
    int entry() const;

    /// Joins a room of the selected game; only with a session that the backend has answered.
    void QuickMatch();
    Q_INVOKABLE void CancleWaitingAndExitRoom();
    void CreatOrJoinRoom();
    void joinLobby() { services_.rooms.joinLobby(); }
    void LeftGame() { services_.rooms.leaveRoom(); }
    /// At Teen Patti, the master hands its role to the next member.
    void ChangeMaster();

    /// Pushes the game's table unless it is open already.
    void StartMultiplayerGame(Games game);

    /// Asks whether to play the selected game against bots. Every road to a bot table leads through here.
    void offerBotTable();
    /// The same, in the lobby that comes back after the open table has been left.
    void offerBotTableAfterLeaving();
    Q_INVOKABLE void acceptBotTable();

    /// Gives up waiting for the room service.
    Q_INVOKABLE void playOffline() { setOnline(false); }

signals:
    void changed();

private:
    bool isRummySelected() const { return selectedGame_ == Games::Rummy; }
    bool isTurnBased() const { return rules::hasRow(selectedGame_) && !rules::rowOf(selectedGame_).live; }
    RoomOptions roomOptions() const;
    void CreateRoom();
    void onJoinFailed(const QString& reason);
    void onRoomCreated();
    void onRoomLost();
    void onMasterChanged(int actorNumber);
    void coverLobbyUntilReady();
    void stopWaiting();
    Task waitForPlayers();

    Services& services_;
    Panel WaitingPanel;
    Panel onlineplayerwaitingpanel;
    Panel botOfferPanel_;
    GameMode currentGameMode_ = GameMode::Online;
    Games selectedGame_ = Games::Dragon_Vs_Tiger;
    int gamenumber_ = 1;
    int secondsLeft_ = 0;
    /// The last request was for a new room, so a refusal is final.
    bool creatingRoom_ = false;
    Scope waiting_;
};
