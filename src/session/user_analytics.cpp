/*
 * Adds up whole seconds per tag and posts them with the player's details. Starting sets the tag
 * and the start time, stopping adds the elapsed time to a counter, and switchTo() chains the two.
 * sendAtQuit() closes the running tag before it reads the counters.
 */
#include "session/user_analytics.h"

#include "platform/Log.h"

namespace {

// In the order of Timetypes.
constexpr const char* counterKeys[] = {"",       "LobbyTime", "TDTime", "UDTime",
                                       "ABTime", "RlltTime",  "TPTime", "RUMTime"};

} // namespace

void user_analytics::StartGameTimeTracking(Timetypes gametype) {
    currentrecording_ = gametype;
    startSeconds_ = clock_.nowSeconds();
}

void user_analytics::StopGameTimeTracking(Timetypes gametype) {
    // The fraction is cut off at each stop: 59.9 seconds count as 59.
    const int seconds = secondsSince(startSeconds_);
    seconds_[static_cast<int>(gametype)] += seconds;
    currentrecording_ = Timetypes::None;
    logInfo("Tracked Time : " + QString::number(seconds));
}

void user_analytics::switchTo(Timetypes gametype) {
    if (currentrecording_ != Timetypes::None)
        StopGameTimeTracking(currentrecording_);
    StartGameTimeTracking(gametype);
}

Task user_analytics::sendAtQuit(HttpClient& http, QString socketURL, User player) {
    logInfo("ONapplicationquit");
    switchTo(Timetypes::None);
    Json record;
    record["userId"] = player.invite_code;
    record["Email"] = player.email;
    record["Name"] = player.name;
    record["AppTime"] = secondsSince(appStartSeconds_);
    // Slot 0 has an empty key, so the loop starts at 1.
    for (std::size_t tag = 1; tag < seconds_.size(); ++tag)
        record[counterKeys[tag]] = seconds_[tag];
    logInfo(forLog(toText(record)));

    // `socketURL` must end in a slash, since the path is appended as it is.
    const HttpResponse answer = co_await http.post(socketURL + "users-analytics", record);
    logInfo(answer.status == 200 ? QString("Send Analytics Successfull") : forLog(answer.body));
}
