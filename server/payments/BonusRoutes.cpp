/*
 * Pays periodic bonuses and reports an account's VIP level, score and the bonuses open to it. Each
 * calendar in a constant table gets one route that lists its steps and one that claims the current
 * step. Both rest on standing(), which derives the step from the newest row in bonus_claims, so no
 * separate streak counter has to be kept in line. A claim records its row and pays through the
 * ledger in one transaction.
 */
#include "server/payments/BonusRoutes.h"

#include "server/payments/Tariff.h"

namespace server {

struct BonusRoutes::Calendar {
    // Part of the route paths, of the ledger text and of the stored claims. Renaming a calendar
    // would detach it from its earlier claims, and everyone would start again at its first step.
    QString name;
    /// The word in the rows' keys; empty for a bonus that is paid only once.
    std::string unit;
    // Checked when claiming. The list is shown to accounts below this level as well.
    int leastVipLevel;
    /// At the lowest VIP level.
    std::vector<int> amounts;
    /// Numbers the periods consecutively.
    qint64 (*periodOf)(QDate);

    // Steps count from 0, and at() throws beyond the last one. Step 2 of the weekly calendar at
    // VIP level 1 pays 600 * (1 + 1) = 1200 coins.
    int amount(int step, int vipLevel) const { return amounts.at(step) * (vipLevel + 1); }
};

namespace {

/// In the order of the VIP details' flags. Julian weeks begin on Monday.
const std::array<BonusRoutes::Calendar, 4> calendars{{
    {"sign-up", "", 0, {500}, [](QDate) { return qint64{0}; }},
    {"daily", "day", 0, {50, 75, 100, 150, 200, 300, 500}, [](QDate date) { return date.toJulianDay(); }},
    {"weekly", "week", 1, {250, 400, 600, 1000}, [](QDate date) { return date.toJulianDay() / 7; }},
    {"monthly",
     "month",
     2,
     {1000, 1250, 1500, 2000, 2500, 4000},
     [](QDate date) { return qint64{date.year()} * 12 + date.month(); }},
}};

HttpResponse unknownCode() {
    return errorReply(404, "Invalid User Code");
}

} // namespace

// Creates the table and registers the routes. The primary key allows one claim for each account,
// calendar and period.
BonusRoutes::BonusRoutes(Backend& backend, Orders& orders) : backend_(backend), orders_(orders) {
    backend.db.run(R"(CREATE TABLE IF NOT EXISTS bonus_claims (
        code TEXT NOT NULL,
        calendar TEXT NOT NULL,
        period INTEGER NOT NULL,
        step INTEGER NOT NULL,
        PRIMARY KEY (code, calendar, period)))");

    backend.rest.get("get_user_vip_details",
                     [this](const Request& request) { return vipDetails(request.query("code")); });
    // The handlers keep a reference to the calendar, which stays valid because the table has
    // static storage duration. The daily calendar is served at daily-bonus and claim-daily-bonus.
    for (const Calendar& calendar : calendars) {
        backend.rest.get(calendar.name + "-bonus", [this, &calendar](const Request& request) {
            return list(calendar, request.query("code"));
        });
        backend.rest.post("claim-" + calendar.name + "-bonus", [this, &calendar](const Request& request) {
            return claim(calendar, textAt(request.json, "code"));
        });
    }
}

// Works out which step an account is on and whether it is already paid, from its latest claim
// alone. It writes nothing, so the list and the claim can share it.
BonusRoutes::Standing BonusRoutes::standing(const Calendar& calendar, const QString& code) {
    // Periods must rise by exactly 1, also across a year's end: December 2024 is 2024 * 12 + 12 =
    // 24300 and January 2025 is 24301. The sign-up calendar stays at 0, so one claim counts for
    // good.
    const qint64 period = calendar.periodOf(backend_.now().date());
    const auto last = backend_.db.row(
        "SELECT period, step FROM bonus_claims WHERE code = ? AND calendar = ? ORDER BY period DESC LIMIT 1",
        {code, calendar.name});
    // No claim yet, or at least one whole period left out: back to the first step.
    if (!last || (*last)["period"].toLongLong() < period - 1)
        return {period, 0, false};
    // Also true if the stored period lies ahead of the current one, as after the clock was set
    // back; such an account waits instead of being paid again.
    const bool claimed = (*last)["period"].toLongLong() >= period;
    // A claim in this period keeps its step, one in the period before moves on by one. After the
    // seventh day, step 6, the daily calendar gives (6 + 1) % 7 = 0 and begins anew.
    const int step = (*last)["step"].toInt() + (claimed ? 0 : 1);
    return {period, step % static_cast<int>(calendar.amounts.size()), claimed};
}

HttpResponse BonusRoutes::vipDetails(const QString& code) {
    const auto account = backend_.accounts.byCode(code);
    if (!account)
        return unknownCode();
    const int level = account->viplevel;
    const tariff::VipLevel& current = tariff::vipLevels.at(level);
    // At the highest level there is no next one, so the level is its own successor and its own
    // score is sent as the range's end.
    const tariff::VipLevel& next =
        tariff::vipLevels.at(std::min<std::size_t>(level + 1, tariff::vipLevels.size() - 1));
    // One flag for each calendar, by level alone: level 1 gives true, true, true, false. Whether a
    // bonus is already claimed plays no part.
    Json available = Json::array();
    for (const Calendar& calendar : calendars)
        available.push_back(level >= calendar.leastVipLevel);
    return jsonReply(
        {{"viplevel", level},
         {"current_next_vipnames", {{"current", current.name}, {"next", next.name}}},
         {"vip_score", orders_.vipScore(code)},
         {"range", {{"max", next.score}}},
         {"privilegetext", QString(current.privileges) + " Each test rupee added scores a point."},
         {"bonustype_availablity", available}});
}

// Sends a row for each step of the calendar, with amounts at the account's present VIP level.
HttpResponse BonusRoutes::list(const Calendar& calendar, const QString& code) {
    const auto account = backend_.accounts.byCode(code);
    if (!account)
        return unknownCode();
    const Standing now = standing(calendar, code);
    Json rows = Json::array();
    for (int step = 0; step < std::ssize(calendar.amounts); ++step) {
        Json row = Json::object();
        if (!calendar.unit.empty())
            row["bonus_" + calendar.unit] = step + 1;
        row["bonus_amount"] = calendar.amount(step, account->viplevel);
        // Only the current step can be marked as claimed; the steps paid earlier in the same run
        // are sent as false.
        row["user_claimed_bonus"] = step == now.step && now.claimed;
        if (!calendar.unit.empty())
            row["is_current_" + calendar.unit] = step == now.step;
        rows.push_back(row);
    }
    return jsonReply(rows);
}

HttpResponse BonusRoutes::claim(const Calendar& calendar, const QString& code) {
    const auto account = backend_.accounts.byCode(code);
    if (!account)
        return unknownCode();
    if (account->viplevel < calendar.leastVipLevel)
        return errorReply(403, "This bonus needs a higher VIP level.");

    // Opened before standing() is read, so that the check, the claim row and the payment belong
    // together.
    Transaction transaction(backend_.db);
    const Standing now = standing(calendar, code);
    if (now.claimed)
        return errorReply(409, "This bonus has already been claimed.");
    backend_.db.run("INSERT INTO bonus_claims (code, calendar, period, step) VALUES (?, ?, ?, ?)",
                    {code, calendar.name, now.period, now.step});
    const int amount = calendar.amount(now.step, account->viplevel);
    // If the ledger refuses, the return skips commit(), and the claim row must go with the
    // transaction or the period would be used up without a payment.
    if (!backend_.ledger.apply(code, {calendar.name + " bonus", amount}))
        return errorReply(409, "This account cannot take the coins.");
    transaction.commit();
    return jsonReply({{"status", "success"}, {"bonus_amount", amount}});
}

} // namespace server
