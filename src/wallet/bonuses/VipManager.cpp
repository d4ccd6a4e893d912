/*
 * Fetches the player's VIP record, copies it into the fields the view shows, and opens a bonus
 * page if its flag is set. Each showing starts a fetch, and its outcome ends as the status "ready"
 * or "failed". The flags from the last fetch that reached them stay in bonustype_availablity,
 * where OpenBonusType looks them up.
 */
#include "wallet/bonuses/VipManager.h"

#include <climits>

Task VipManager::fetchDetails() {
    if (!services_.session.UserData()) {
        setStatus("failed");
        co_return;
    }
    setStatus("loading");
    const QString code = record().code;
    const Json payload = {{"code", code}};
    const HttpResponse answer = co_await services_.http.get(
        services_.api.socketURL + "get_user_vip_details?code=" + urlEscaped(code), payload);
    logInfo(forLog(answer.body));
    if (answer.failed())
        logError("Error: " + answer.error);
    setStatus(!answer.failed() && apply(answer.json()) ? "ready" : "failed");
}

/// Applies the values in order, and stops at the first that is missing.
bool VipManager::apply(const Json& details) {
    const auto level = intAt(details, "viplevel");
    if (!level)
        return false;
    // exchange returns the old level, so the user is stored only when the level has changed.
    if (auto user = services_.session.UserData(); user && std::exchange(user->viplevel, *level) != *level)
        services_.session.store(*user);

    const Json& names = at(details, "current_next_vipnames");
    if (!names.is_object())
        return false;
    currentName_ = textAt(names, "current");
    nextName_ = textAt(names, "next");

    const auto score = asReal(at(details, "vip_score"));
    const auto goal = asReal(at(at(details, "range"), "max"));
    if (!score || !goal)
        return false;
    scoreText_ = textAt(details, "vip_score") + '/' + textAt(at(details, "range"), "max");
    // A goal of 1000 and a score of 250 give 750 missing and a progress of 0.25; a score of 1200
    // gives 0 and 1.
    pointsMissing_ = static_cast<int>(std::clamp<double>(*goal - *score, 0, INT_MAX));
    // A goal of zero or less counts as reached, which also avoids dividing by zero.
    progress_ = *goal > 0 ? std::clamp(*score / *goal, 0.0, 1.0) : 1;

    if (!details.contains("privilegetext"))
        return false;
    privilegetext = textAt(details, "privilegetext");

    const Json& flags = at(details, "bonustype_availablity");
    if (!flags.is_array())
        return false;
    bonustype_availablity.clear();
    for (const Json& flag : flags)
        bonustype_availablity << (flag == true);
    return true;
}

void VipManager::OpenBonusType(const QString& bonustype) {
    // This order must match both the server's flags and BonusePageObjs, since one index serves all
    // three: "weekly" is 2.
    const qsizetype page = QStringList{"signup", "daily", "weekly", "monthly"}.indexOf(bonustype);
    // An unknown name gives -1. An empty list, as before the first answer, is passed over without
    // a message.
    if (page < 0 || bonustype_availablity.isEmpty())
        return;
    // value() gives an invalid variant past the end, which reads as false, so a short list means
    // unavailable.
    if (bonustype_availablity.value(page).toBool())
        BonusePageObjs[page]->popIn();
    else
        ShowMessage("Not available");
}

// The text is taken by value because the coroutine outlives the caller's reference.
Task VipManager::showToast(QString message) {
    toast_ = message;
    emit changed();
    co_await clock_.seconds(3);
    toast_.clear();
    emit changed();
}
