#pragma once

#include "lobby/matchmaking/TableChoice.h"

/// The lobby screen, which answers a tap on a game tile. Online it checks the balance and then opens the
/// game's pop-up or starts matching; offline it opens a live table without a room, or the tiers of a bot
/// table.
class MultiplayerUIManager : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString waitingText MEMBER waitingText_ NOTIFY changed)
    Q_PROPERTY(bool extraTiles MEMBER extraTiles_ NOTIFY changed)
    /// The tiles of the games, in their order: game (a `Games` number), name, title and live.
    Q_PROPERTY(QVariantList games READ games CONSTANT)

public:
    explicit MultiplayerUIManager(Services& services);

    /// `game` is a `Games` number.
    Q_INVOKABLE void selectGame(int game);
    QVariantList games() const;

    /// Asks the server which tiers and tables are open.
    void FeatchGameActivationData();

    /// Covers the lobby with the message; empty text uncovers it.
    void ShowWaitingPanel(const QString& msg);
    /// Shows or hides the tiles that follow the six games.
    void ToggleMultiplayer(bool shown);

signals:
    void changed();

private:
    void onShown() override { FeatchGameActivationData(); }
    void explainSlowJoin();
    void OnGameSelectedInMultiplayerMode(Games game);
    Task fetchActivation();

    /// The pop-ups of the games that have one, in the order of the catalogue.
    std::vector<std::unique_ptr<TableChoice>> choices_;
    Panel WaitingPanel{services_, "joiningPanel", "Lobby/JoiningView"};
    QString waitingText_;
    bool extraTiles_ = true;
    Scope slowJoin_;
};
