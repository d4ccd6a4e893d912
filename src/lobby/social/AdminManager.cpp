/*
 * Seeds three preferences with fallbacks, then asks the backend for their values until it answers.
 * alertText_ and asking_ together show when the fetch is merely waiting between attempts; if
 * another request finds the server back at that moment, the fetch restarts at once instead of
 * sitting out the wait.
 */
#include "lobby/social/AdminManager.h"

namespace {

struct Setting {
    // The name under which the value is kept, the value used before the backend has supplied one,
    // and the field of the backend's record that supplies it.
    const char* preference;
    const char* fallback;
    const char* key;
};

constexpr Setting settings[] = {{"SetTd", "tiger", "tiger_vs_dragon"},
                                {"SetAb", "andar", "andar_bahar"},
                                {"SetUd", "up", "seven_updown"}};

} // namespace

AdminManager::AdminManager(Services& services) : services_(services) {
    // Another request may be the first to find the server back.
    connect(&services.http, &HttpClient::reachedAgain, this, [this] {
        if (!alertText_.isEmpty() && !asking_)
            GetAdminLogic();
    });
}

void AdminManager::start() {
    // Only absent preferences are seeded, so values stored by an earlier run last until the
    // backend answers.
    for (const Setting& setting : settings)
        if (!services_.preferences.has(setting.preference))
            services_.preferences.set(setting.preference, setting.fallback);
    services_.preferences.save();
    GetAdminLogic();
}

Task AdminManager::fetchLogic() {
    constexpr double retrySeconds = 5;
    const QString url = services_.api.baseURL + "pages/ui-features/insert.php?action=get_games_logic";
    logInfo(url);
    asking_ = true;
    HttpResponse answer = co_await services_.http.get(url);
    // The alert stays until the server answers, and the server is asked again now and then until it does.
    while (answer.status == 0) {
        // Cleared for the wait alone, which lets the reachedAgain handler step in; during a
        // request it must stay out.
        asking_ = false;
        alertText_ = "Sorry!!Network Failure...!!!:" + answer.error;
        emit alertTextChanged();
        logInfo("Failure...!!!:" + answer.error);
        co_await services_.clock.seconds(retrySeconds);
        asking_ = true;
        answer = co_await services_.http.get(url);
    }
    asking_ = false;
    alertText_.clear();
    emit alertTextChanged();

    logInfo("BORIK:" + forLog(answer.body));
    // The backend may print a warning ahead of the record.
    const qsizetype brace = answer.body.indexOf('{');
    // For a body of Warning: x{"a":1} the brace is at index 10 and parsing starts there. Without a
    // brace the record is null, fails the object test below, and the stored preferences stay as
    // they are.
    const Json record = brace < 0 ? Json() : parseJson(answer.body.mid(brace), JsonLimits::answer);
    if (!record.is_object())
        co_return;
    logInfo(textAt(record, "andar_bahar") + "\n--------\n" + textAt(record, "seven_updown") +
            "\n------------\n" + textAt(record, "tiger_vs_dragon"));
    for (const Setting& setting : settings)
        services_.preferences.set(setting.preference, textAt(record, setting.key));
    services_.preferences.save();
}
