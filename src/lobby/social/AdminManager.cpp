#include "lobby/social/AdminManager.h"

namespace {

struct Setting {
    const char* preference;
    const char* fallback;
    const char* key;
};

constexpr Setting settings[] = {{"SetTd", "tiger", "tiger_vs_dragon"},
                                {"SetAb", "andar", "andar_bahar"},
                                {"SetUd", "up", "seven_updown"}};

} // namespace

void AdminManager::start() {
    for (const Setting& setting : settings)
        if (!services_.preferences.has(setting.preference))
            services_.preferences.set(setting.preference, setting.fallback);
    services_.preferences.save();
    GetAdminLogic();
}

Task AdminManager::fetchLogic() {
    const QString url = services_.api.baseURL + "pages/ui-features/insert.php?action=get_games_logic";
    logInfo(url);
    const HttpResponse answer = co_await services_.http.get(url);
    const bool unreachable = answer.status == 0;
    alertText_ = unreachable ? "Sorry!!Network Failure...!!!:" + answer.error : QString();
    emit alertTextChanged();
    if (unreachable) {
        logInfo("Failure...!!!:" + answer.error);
        co_return;
    }

    logInfo("BORIK:" + forLog(answer.body));
    // The backend may print a warning ahead of the record.
    const qsizetype brace = answer.body.indexOf('{');
    const Json record = brace < 0 ? Json() : parseJson(answer.body.mid(brace));
    if (!record.is_object())
        co_return;
    logInfo(textAt(record, "andar_bahar") + "\n--------\n" + textAt(record, "seven_updown") +
            "\n------------\n" + textAt(record, "tiger_vs_dragon"));
    for (const Setting& setting : settings)
        services_.preferences.set(setting.preference, textAt(record, setting.key));
    services_.preferences.save();
}
