/*
 * Turns a backend answer into a JSON array and keeps the status that the view shows. A derived
 * panel's fetching task awaits listFrom, which ends in Ready or Failed.
 */
#include "lobby/social/ListPanel.h"

Async<std::optional<Json>> ListPanel::listFrom(Pending<HttpResponse> request, std::string key,
                                               QString failurePrefix) {
    constexpr qsizetype loggedBytes = 400;
    // Only a failed list goes back to Loading; one that is Ready stays so while it is fetched
    // again.
    if (status_ == Status::Failed)
        setStatus(Status::Loading);
    const HttpResponse answer = co_await request;
    if (answer.failed()) {
        logError(failurePrefix + answer.error);
        setStatus(Status::Failed);
        co_return std::nullopt;
    }
    logInfo(forLog(answer.body.left(loggedBytes)));

    // With the key "gifts", an object without it gives an empty array, while a bare array or a
    // string becomes null and fails the check below.
    Json list = answer.json();
    // A record without the key is how the backend says that there is nothing to list.
    if (!key.empty())
        list = !list.is_object() ? Json() : at(list, key).is_null() ? Json::array() : at(list, key);
    if (!list.is_array()) {
        logError("Failed to deserialize JSON response.");
        setStatus(Status::Failed);
        co_return std::nullopt;
    }
    setStatus(Status::Ready);
    co_return std::make_optional<Json>(std::move(list));
}

QString ListPanel::shownText(const Json& record, std::string_view key) {
    constexpr qsizetype longestText = 2000;
    return textAt(record, key).left(longestText);
}

void ListPanel::setStatus(Status status) {
    // Repeated failures must not stack up connections, or one signal would fetch several times.
    // The connection outlasts a later success, which is why retryFailed checks the status.
    if (status == Status::Failed)
        connect(&services_.http, &HttpClient::reachedAgain, this, &ListPanel::retryFailed,
                Qt::UniqueConnection);
    if (std::exchange(status_, status) != status)
        emit statusChanged();
}

void ListPanel::retryFailed() {
    if (status_ == Status::Failed)
        Fetch();
}

QString ListPanel::status() const {
    return status_ == Status::Loading ? "loading" : status_ == Status::Failed ? "failed" : "ready";
}
