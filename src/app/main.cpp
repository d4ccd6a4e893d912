#include "app/DesktopApp.h"
#include "app/EmbeddedServer.h"
#include "app/Options.h"
#include "platform/Log.h"

#include <QGuiApplication>

namespace {

QString rootUrl(const CommandLine& options, const QString& name) {
    const appOptions::Root root = appOptions::readRoot(name, options.text(name));
    if (!root.problem.isEmpty())
        exitWithError(root.problem);
    return root.url;
}

} // namespace

int main(int argc, char** argv) {
    const CommandLine options(
        "Cardroom, the card-game app. With no URL it joins the local server, or starts one.",
        appOptions::all(), argumentList(argc, argv));
    const BackendSettings backend{rootUrl(options, "api-url"), rootUrl(options, "socket-url"),
                                  rootUrl(options, "rooms-url"), options.text("token")};
    const QString dataFolder = options.folder("data-dir");

    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("cardroom");
    QGuiApplication::setQuitOnLastWindowClosed(false);

    server::ServerOptions local;
    local.token = backend.token;
    local.dataFolder = options.has("data-dir") ? dataFolder + "/server" : defaultDataFolder("server");
    std::optional<EmbeddedServer> embedded;
    const bool remote = options.has("api-url") || options.has("socket-url") || options.has("rooms-url");
    if (!remote && !EmbeddedServer::isOneRunning(local)) {
        embedded.emplace(local);
        // Two windows started at once: the other one's server took the ports first, so this one joins it.
        if (!embedded->failure().isEmpty()) {
            const QString failure = embedded->failure();
            embedded.reset();
            if (!EmbeddedServer::isOneRunning(local))
                exitWithError(failure);
            logInfo("Joined the local server that another window started.");
        }
    }

    DesktopApp desktop(backend, dataFolder, options.text("device-id"));
    App& app = desktop.app();
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &app, &App::quit);
    QObject::connect(&app, &App::finished, &application, [] { QGuiApplication::exit(); });
    onTermination([&app] { app.quit(); });
    return QGuiApplication::exec();
}
