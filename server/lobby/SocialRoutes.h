#pragma once

#include "server/Backend.h"

namespace server {

/// The leaderboard, gifts between players and the support chat. Nobody staffs the chat: a message goes to the
/// console, and a conversation's first gets a reply that says so.
class SocialRoutes {
public:
    explicit SocialRoutes(Backend& backend);

private:
    HttpResponse leaderboard(const Json&);
    HttpResponse sendGift(const Json& body);
    HttpResponse receivedGifts(const Json& body);
    HttpResponse conversation(const Json& body);
    HttpResponse takeMessage(const Json& body);

    Backend& backend_;
};

} // namespace server
