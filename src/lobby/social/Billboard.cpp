/*
 * Ties the left column to the lobby's visibility and runs the winner ticker while it is shown.
 * Banners are fetched in a scope of their own, so hiding the column does not cancel them, whereas
 * opening a table does.
 */
#include "lobby/social/Billboard.h"

#include "lobby/Decoration.h"
#include "lobby/shell/UIManager.h"

Billboard::Billboard(Services& services, RankScreen& leaderboard)
    : Panel(services, "billboardPanel", "Lobby/BillboardView", Layer::Screen), leaderboard_(leaderboard),
      random_(decorationRandom(services)) {}

void Billboard::start() {
    // The lobby must have been routed before this, because looking up an unrouted place is fatal.
    const Panel* lobby = services_.ui.screen(Destination::Lobby);
    connect(lobby, &Panel::shownChanged, this, [this, lobby] { lobby->isShown() ? show() : hide(); });
    connect(&services_.ui, &UIManager::tableOpened, this, [this] { fetching_.cancel(); });
    connect(&services_.http, &HttpClient::reachedAgain, this, [this] {
        if (banners_.failed() && !fetching_.busy())
            fetching_.start(banners_.FetchBanner_ADs());
    });
    show();
    fetching_.start(banners_.FetchBanner_ADs());
    admin_.start();
}

Task Billboard::RandomWinner() {
    constexpr double minWaitDuration = 2;
    constexpr double maxWaitDuration = 4.9;
    constexpr double profileShowDuration = 5;
    constexpr double profileRemoveDuration = 0.5;
    for (;;) {
        // Truncation leaves whole seconds: a draw of 4.7 waits 4, so the pause is 2, 3 or 4
        // seconds.
        co_await clock_.seconds(std::trunc(random_.real(minWaitDuration, maxWaitDuration)));
        co_await leaderboard_.untilFetched();
        // Going round again leads back to the wait above, so an empty leaderboard does not make
        // the loop spin.
        if (leaderboard_.rows().isEmpty())
            continue;
        const QVariantMap row = random_.pick(leaderboard_.rows());
        emit winnerEntered(row["name"].toString(), row["coins"].toString(), profileRemoveDuration);
        co_await clock_.seconds(profileShowDuration);
        emit winnerLeft(profileRemoveDuration);
        co_await clock_.seconds(profileRemoveDuration);
    }
}
