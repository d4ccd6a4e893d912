/*
 * Loads the leaderboard and lets several callers wait for the same request. A list that is Ready
 * or Failed is not requested again by untilFetched.
 */
#include "lobby/social/RankScreen.h"

Task RankScreen::untilFetched() {
    if (status_ == Status::Loading && !fetching_.busy())
        Fetch();
    // Waiting on the scope rather than the status also ends the wait after a failure.
    while (fetching_.busy())
        co_await clock_.nextFrame();
}

Task RankScreen::fetchList() {
    const auto list =
        co_await listFrom(services_.http.get(services_.api.baseURL + "fetchusersbycoinsapi.php"));
    if (!list)
        co_return;
    QList<QVariantMap> players;
    for (const Json& player : *list)
        if (player.is_object())
            players << QVariantMap{{"name", shownText(player, "name").simplified()},
                                   {"coins", shownText(player, "coins").simplified()}};
    rows_.assign(std::move(players));
}
