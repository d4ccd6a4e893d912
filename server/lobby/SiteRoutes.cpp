/*
 * Serves a small set of static HTML pages and three fixed JSON replies that the app requests. The
 * texts live in a table that page() searches by name, and a second table maps the app's link keys
 * to those names, which app_urls.php turns into full addresses. The activation reply is built from
 * the rules catalogue on each request. The tables are constant and the handlers write to no shared
 * state, so requests may come in any order.
 */
#include "server/lobby/SiteRoutes.h"

#include "rules/Games.h"

namespace server {
namespace {

// One row of the site. The name is both the last part of the address and the key that links refers
// to, so renaming a page means changing its entries there too.
struct Page {
    const char* name;
    const char* title;
    // Inserted as it stands, so it must be valid HTML with any special character already written
    // as an entity.
    const char* html;
};

// The order here is the order of the links at the foot of the pages. A new row needs no other
// change to be served and linked from the other pages.
constexpr Page pages[] = {
    {"home", "Cardroom",
     "<p>Teen Patti, Rummy, Andar Bahar, Dragon vs Tiger, Seven Up Down and Roulette, with friends or "
     "against bots. Every account starts with 10000 test coins.</p>"},
    {"help", "Help",
     "<h2>Accounts</h2><p>You start as this device's guest. To register, tap Login and then Sign up. The "
     "one-time password is printed on the server's console.</p>"
     "<h2>Playing</h2><p>Tap a game in the lobby. Online, you meet the other players on this server; when "
     "nobody comes, you are offered a table of bots. Practice tables take no coins.</p>"
     "<h2>Support</h2><p>Log in and tap the speech bubble at the top of the lobby. Whoever runs the server "
     "sees your message on its console, and can also help with a blocked account.</p>"},
    {"rules", "How to play",
     "<h2>Teen Patti</h2><p>Everyone pays the boot and gets three cards. Bet blind or after seeing them, "
     "pack, or ask for a show. The best hand, or the last player in, takes the pot.</p>"
     "<h2>Rummy</h2><p>Draw a card and discard one each turn. Arrange all thirteen into sequences and sets, "
     "and declare before anyone else does.</p>"
     "<h2>Andar Bahar</h2><p>One card is turned up. Cards are then dealt to the two sides in turn; bet on "
     "the side that gets its match.</p>"
     "<h2>Dragon vs Tiger</h2><p>Each side gets one card. Bet on the higher one, or on a tie.</p>"
     "<h2>Seven Up Down</h2><p>Two dice are thrown. Bet on a total below seven, above seven or exactly "
     "seven.</p>"
     "<h2>Roulette</h2><p>Bet on a number or a group of numbers, and see where the ball comes to rest.</p>"},
    {"fair-play", "Fair play",
     "<p>Every shuffle, die and wheel is uniform. No setting, seat, stake, balance or earlier result has a "
     "bearing on an outcome.</p><p>Every invented player wears a Bot badge, and you are asked before a bot "
     "table takes a coin. Online counts and the leaderboard are the real ones.</p>"},
    {"community", "Community",
     "<p>The players of this server are the community. Find them on the leaderboard, send them a gift by "
     "e-mail address, or choose the same game and stakes to meet at a table.</p>"},
    {"withdrawals", "Withdrawals",
     "<p>Log in, tap Withdraw and enter an amount of your winnings. The withdrawal is a simulation with test "
     "money: no bank is contacted and nothing is paid out.</p>"},
    {"privacy", "Privacy policy",
     "<p>This server keeps your name, e-mail address, phone number, picture, a hash of your password, your "
     "coin history, your support messages and how long you spent in each game. All of it stays in the "
     "server's data folder on this computer, and deleting that folder erases it.</p>"
     "<p>Other players see your name and picture at a table, and your name and coins on the "
     "leaderboard.</p>"},
    {"terms", "Terms",
     "<p>Cardroom's coins are test coins. They have no value, and cannot be bought with or exchanged for "
     "money. Payments and withdrawals are simulations: never enter real bank details.</p>"},
    {"about", "About us",
     "<p>Cardroom is a room of six classic card and table games. Its pictures and sounds are its own, and "
     "its results are left to chance alone.</p>"},
};

/// The page behind each of the app's link buttons.
constexpr std::pair<const char*, const char*> links[] = {
    {"withdrawcontact", "help"},    {"withdraw_youtube", "withdrawals"}, {"help_website", "help"},
    {"help_telegram", "community"}, {"about_privacy", "privacy"},        {"about_terms", "terms"},
    {"about_website", "home"},      {"about_aboutus", "about"}};

// Looks the name up exactly, case included: "rules" finds a page, "Rules" gets the 404 reply.
HttpResponse page(const QString& name) {
    const auto found = std::ranges::find_if(pages, [&name](const Page& each) { return name == each.name; });
    if (found == std::end(pages))
        return pageReply("Not found", "<p>There is no such page.</p>", 404);
    // The footer links to the other pages but not to the one being shown. Rows are told apart by
    // their address in the table, which works because found points into the same array that the
    // loop walks by reference.
    QStringList others;
    for (const Page& other : pages)
        if (&other != found)
            others << QString(R"(<a href="/site/%1">%2</a>)").arg(other.name, other.title);
    return pageReply(found->title, found->html + ("<hr><p>" + others.join(" &middot; ") + "</p>"));
}

// Builds the entry of one game with a 1 for each of its choices: allEnabled(3) gives {"status":
// [1, 1, 1]}. The count must not be negative, as it becomes the size of a vector.
Json allEnabled(int entries) {
    // The parentheses matter: with braces the vector would hold the two numbers entries and 1
    // instead of that many ones.
    return {{"status", std::vector<int>(entries, 1)}};
}

} // namespace

// The handlers capture the backend at most, and never this object, which has no fields. The
// backend must therefore outlive its routes, while the SiteRoutes object need not.
SiteRoutes::SiteRoutes(Backend& backend) {
    // A request for site/help calls page("help"), the braces standing for the captured part of the
    // path.
    backend.api.get("site/{}", [](const Request& request) { return page(request.captures[0]); });
    // Answers with an address for each key in links; "about_website", for one, becomes the API
    // root followed by "site/home". Nothing checks the targets against pages, so a misspelt one
    // would only show as a 404 when the link is followed.
    backend.api.post("app_urls.php", [&backend](const Request&) {
        Json urls;
        for (const auto& [key, name] : links)
            urls[key] = pageUrl(backend, name);
        return jsonReply({{"status", "success"}, {"urls", urls}});
    });
    backend.api.get("gameactivation.php", [](const Request&) {
        // Made an object from the start, so that data is still an object if no row of the
        // catalogue has a choice.
        Json entries = Json::object();
        // Games without a choice are left out of the reply rather than sent with an empty list.
        for (const rules::GameRow& row : rules::catalogue)
            if (row.hasChoice())
                entries[std::string(row.activationKey)] = allEnabled(row.choiceCount());
        return jsonReply({{"status", "success"}, {"data", entries}});
    });
    // Constants that nothing reads: no setting has a bearing on a result.
    backend.api.get("pages/ui-features/insert.php", [](const Request&) {
        Json logic;
        for (const char* game :
             {"andar_bahar", "seven_updown", "tiger_vs_dragon", "roulette", "teen_patti", "rummy"})
            logic[game] = "random";
        return jsonReply(logic);
    });
}

} // namespace server
