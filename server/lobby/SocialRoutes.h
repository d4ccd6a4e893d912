#pragma once

#include "server/Backend.h"
#include "server/accounts/AttemptWindows.h"

namespace server {

/// The leaderboard, gifts between players and the support chat. Nobody staffs the chat: a message goes to the
/// console, and a conversation's first gets a reply that says so.
class SocialRoutes {
public:
    /// The support messages kept of all conversations together; a new one beyond them replaces the oldest.
    static constexpr int mostChatMessages = 2000;
    /// Support messages taken from one account in a minute, and from all of them in a second.
    static constexpr int mostMessagesPerAccountAMinute = 10;
    static constexpr int mostMessagesASecond = 5;

    explicit SocialRoutes(Backend& backend);

private:
    HttpResponse leaderboard(const Json&);
    HttpResponse sendGift(const Json& body);
    HttpResponse receivedGifts(const Json& body);
    HttpResponse conversation(const Json& body);
    HttpResponse takeMessage(const Json& body);

    Backend& backend_;
    AttemptWindows accountMessages_{mostMessagesPerAccountAMinute, 60};
    AttemptWindows allMessages_{mostMessagesASecond, 1};
};

} // namespace server
