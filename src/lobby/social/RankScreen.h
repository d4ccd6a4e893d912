#pragma once

#include "lobby/social/ListPanel.h"

/// The leaderboard: the backend's list of players by coins, in the backend's order. It is fetched once per
/// scene, when the panel or the lobby's ticker first needs it.
class RankScreen : public ListPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    explicit RankScreen(Services& services) : ListPanel(services, "rank_Panel", "Lobby/LeaderboardView") {}

    void Fetch() override { fetching_.restart(fetchList()); }
    /// Ends when the scene's one request has been answered, and makes it if nobody has yet.
    Task untilFetched();

private:
    void onShown() override { scope_.start(untilFetched()); }
    Task fetchList();

    Scope fetching_;
};
