/*
 * Builds the command-line options of the app and checks the roots typed for them. Both halves read
 * one table of services, so the help text, the default roots and the check agree on ports and
 * schemes. A new service needs only a new row there.
 */
#include "app/Options.h"

#include "rules/Invariant.h"

#include <QUrl>

namespace appOptions {
namespace {

struct Service {
    const char* option;
    const char* help;
    int port;
    QStringList schemes;
};

const std::vector<Service>& services() {
    static const std::vector<Service> services = {
        {"api-url", "root of the PHP API", defaults::apiPort, {"http", "https"}},
        {"socket-url", "root of the REST routes and Socket.IO", defaults::socketPort, {"http", "https"}},
        {"rooms-url", "the room service", defaults::roomsPort, {"http", "https", "ws", "wss"}},
    };
    return services;
}

/// "http or https", "http, https, ws or wss".
QString spoken(const QStringList& schemes) {
    // With fewer than two schemes there is nothing to put before the "or", and last() must not be
    // called on an empty list.
    return schemes.size() < 2 ? schemes.join("")
                              : schemes.mid(0, schemes.size() - 1).join(", ") + " or " + schemes.last();
}

} // namespace

std::vector<CommandLine::Option> all() {
    std::vector<CommandLine::Option> options;
    for (const Service& service : services())
        options.push_back({service.option, QString(service.help) + ", by " + spoken(service.schemes),
                           localRoot(service.port)});
    options.insert(
        options.end(),
        {{"token", "the Socket.IO token", defaults::token},
         {"data-dir", "where this player's files are kept", defaultDataFolder("player")},
         {"device-id", "names the guest account; by default a random one, kept in the data folder"}});
    return options;
}

Root readRoot(const QString& option, const QString& text) {
    const Service* service = nullptr;
    for (const Service& each : services())
        if (option == each.option)
            service = &each;
    // The name comes from the code, not from the player, so an unknown one is a programming error.
    CARDROOM_ASSERT(service, "a root option of the app");
    // A root typed without its scheme, such as "localhost:3000", parses with "localhost" as the
    // scheme and no host, so it is refused.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !service->schemes.contains(url.scheme()))
        return {{},
                QString("--%1 takes an %2 address, such as %3")
                    .arg(option, spoken(service->schemes), localRoot(service->port))};
    return {text.endsWith('/') ? text : text + '/', {}};
}

} // namespace appOptions
