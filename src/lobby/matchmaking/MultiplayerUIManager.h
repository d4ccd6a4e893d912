#pragma once

#include "lobby/matchmaking/TableChoice.h"

/// The lobby screen, which answers a tap on a game tile. Online it checks the balance and then opens the
/// game's pop-up or starts matching; offline it opens a live table without a room, or the tiers of a bot
/// table.
class MultiplayerUIManager : public Panel {
    Q_OBJECT

public:
    explicit MultiplayerUIManager(Services& services);

    /// `game` is a `Games` number.
    Q_INVOKABLE void selectGame(int game);

    /// Asks the server which tiers and tables are open.
    void FeatchGameActivationData();

private:
    void OnGameSelectedInMultiplayerMode(Games game);
    TableChoice* popupOf(Games game);
    Task fetchActivation();

    TableChoice TigerDragonPopUp;
    TableChoice SevenUpDownPopUp;
    TableChoice teenPattiPopup;
    TableChoice RummyPopup;
    void onShown() override { FeatchGameActivationData(); }
};
