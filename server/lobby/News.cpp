/*
 * Serves the lobby's fixed banners and notices, and the notifications, which mix fixed entries
 * with rows from the database. The constructor creates the database table and registers the
 * routes; `announce` is the one way in for a new notification, storing it and then pushing it over
 * the sockets. Posters go through `picture`, which paints each once and keeps the JPEG in memory.
 */
#include "server/lobby/News.h"

#include "server/lobby/SiteRoutes.h"

namespace server {
namespace {

using enum Poster::Motif;

constexpr QSize bannerSize{825, 555};
constexpr QSize noticeSize{1032, 664};
constexpr QRgb green = 0x1c8a5a, red = 0xb02a3c, blue = 0x2b62b8, purple = 0x6a3bb0;

// `page` serves both as the banner's name and as the key for the page that it links to.
struct Banner {
    const char* page;
    Poster poster;
};

// The app starts its cycle at the second.
constexpr Banner allBanners[] = {
    {"fair-play", {bannerSize, blue, Dice, "FAIR PLAY", "Pure\nchance", "No deal, die or wheel is steered"}},
    {"home",
     {bannerSize, purple, Cards, "WELCOME", "Six classic\ngames", "10000 test coins to start you off"}},
    {"rules", {bannerSize, green, Chips, "NEW HERE?", "Learn the\nrules", "Every game in a minute"}},
};

struct Notice {
    const char* type;
    const char* title;
    Poster poster;
};

// A notice's id is its place here, counted from 1, so reordering or inserting entries changes
// which picture an id gives.
constexpr Notice allNotices[] = {
    {"welcome",
     "Welcome",
     {noticeSize, red, Cards, "WELCOME", "Your seat\nis ready",
      "Teen Patti, Rummy and four live tables, with 10000 test coins to start you off."}},
    {"welcome",
     "Free rewards",
     {noticeSize, purple, Chips, "EVERY DAY", "Bonus and\nlucky spin",
      "Both wait for you in the bar at the bottom of the lobby."}},
    {"welcome",
     "Practise first",
     {noticeSize, green, Cards, "PRACTICE", "No coins\nat stake",
      "Learn a game at a practice table before you play it for coins."}},
    {"notice",
     "Fair play",
     {noticeSize, blue, Dice, "FAIR PLAY", "Pure\nchance",
      "Every shuffle, die and wheel is uniform, and every bot wears a Bot badge."}},
    {"notice",
     "Test money only",
     {noticeSize, green, Chips, "GOOD TO KNOW", "Test money\nonly",
      "Coins have no value. Payments and withdrawals are simulations."}},
};

// At 1012 by 260 this is wide enough for `Poster::jpeg` to treat it as a strip, with enlarged
// words and motif.
constexpr Poster greeting{{1012, 260}, red, Cards, "CARDROOM", "The tables are open", ""};

// A missing image becomes the text "null", not a JSON null. That text also satisfies the NOT NULL
// column and comes back unchanged when a stored row passes through here again.
Json notification(const QString& title, const QString& message, const QString& image = {}) {
    return {{"title", title}, {"message", message}, {"image", image.isEmpty() ? "null" : image}};
}

} // namespace

News::News(Backend& backend) : backend_(backend) {
    backend.db.run(R"(CREATE TABLE IF NOT EXISTS notifications (
        id INTEGER PRIMARY KEY, title TEXT NOT NULL, message TEXT NOT NULL, image TEXT NOT NULL))");

    backend.api.get("fetchmessageapi.php", [this](const Request&) { return notifications(); });
    backend.rest.get("banner_ads", [this](const Request&) { return banners(); });
    backend.rest.get("notices", [](const Request&) {
        Json list = Json::array();
        for (const Notice& notice : allNotices)
            list.push_back({{"id", list.size() + 1}, {"title", notice.title}, {"type", notice.type}});
        return jsonReply(list);
    });
    backend.rest.get("notices/{}/image", [this](const Request& request) {
        // `toInt` gives 0 for text that is not a number, so that gets the 404 as well. Valid ids
        // run from 1 to 5, one above the array index.
        const int id = request.captures[0].toInt();
        if (id < 1 || id > std::ssize(allNotices))
            return errorReply(404, "There is no such notice");
        return HttpResponse{200, picture(allNotices[id - 1].poster), "image/jpeg"};
    });
}

// Three fixed entries come first, then up to 20 stored ones. The inner query picks the newest 20
// and the outer one puts them back in order, oldest first.
HttpResponse News::notifications() {
    Json list = Json::array(
        {notification("Welcome to Cardroom", "You start with 10000 test coins. Pick a game and take a seat.",
                      picture(greeting).toBase64()),
         notification("Make it yours", "Sign up to send gifts, add cash and chat with support."),
         notification("Our promise", "Every deal is left to chance, and every bot is labelled as one.")});
    for (const Row& row : backend_.db.rows(
             "SELECT * FROM (SELECT * FROM notifications ORDER BY id DESC LIMIT 20) ORDER BY id"))
        list.push_back(
            notification(row["title"].toString(), row["message"].toString(), row["image"].toString()));
    return jsonReply(list);
}

bool News::announce(const QString& title, const QString& message, const QString& image) {
    // 524288 bytes, measured on the whole JSON text, so the title, the message and any Base64
    // growth of the image count too. Exactly that size still passes.
    constexpr qsizetype largestBytes = 512 << 10;
    const Json added = notification(title, message, image);
    if (title.isEmpty() || message.isEmpty() || toText(added).size() > largestBytes)
        return false;
    // Stored before it is pushed: if the insert throws, no lobby has been shown a notification
    // that later fetches would lack.
    backend_.db.run("INSERT INTO notifications (title, message, image) VALUES (?, ?, ?)",
                    {textAt(added, "title"), textAt(added, "message"), textAt(added, "image")});
    backend_.sockets.broadcast("notificationimage", {{"success", "true"}, {"data", added}});
    return true;
}

HttpResponse News::banners() {
    Json list = Json::array();
    for (const Banner& banner : allBanners) {
        const Json image = {{"type", "image/jpeg"},
                            {"data", picture(banner.poster).toBase64().toStdString()}};
        // The size is read before the entry is added, so ids start at 1.
        list.push_back({{"id", list.size() + 1},
                        {"name", banner.page},
                        {"image", image},
                        {"url", SiteRoutes::pageUrl(backend_, banner.page)}});
    }
    return jsonReply(list);
}

// The cache is keyed by the poster's address, not its content, so pass only posters that live as
// long as the program, like the constants above. An empty entry counts as not yet painted. The
// reference stays valid as others are added, because a `std::map` does not move its elements.
const QByteArray& News::picture(const Poster& poster) {
    QByteArray& bytes = pictures_[&poster];
    if (bytes.isEmpty())
        bytes = poster.jpeg();
    return bytes;
}

} // namespace server
