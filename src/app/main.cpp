#include "app/DesktopApp.h"
#include "app/EmbeddedServer.h"
#include "app/Options.h"
#include "platform/Log.h"

#include <QGuiApplication>
#include <QLockFile>
#include <QQmlEngine>
#include <QQuickView>

#include <cstdio>

namespace {

QString rootUrl(const CommandLine& options, const QString& name) {
    const appOptions::Root root = appOptions::readRoot(name, options.text(name));
    if (!root.problem.isEmpty())
        exitWithError(root.problem);
    return root.url;
}

/// Ends the program that found its data folder open in another window. The line goes to the console and,
/// where a player can see a window, on the screen as well, for a player who started the app without a
/// console.
[[noreturn]] void turnAway(const QString& dataFolder) {
    const QString line = "Cardroom is already open in another window with the files in " + dataFolder +
                         ". Use that window, or close it and start again.";
    // Nobody sees a window on these.
    const QString platform = QGuiApplication::platformName();
    if (platform == "offscreen" || platform == "minimal")
        exitWithError(line);
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
    QQuickView notice;
    notice.setTitle("Cardroom");
    notice.setColor("#04170f");
    notice.setResizeMode(QQuickView::SizeRootObjectToView);
    notice.engine()->addImportPath("qrc:/qml");
    QObject::connect(notice.engine(), &QQmlEngine::quit, qApp, &QCoreApplication::quit);
    notice.setInitialProperties({{"message", line}});
    notice.setSource(QUrl("qrc:/qml/Cardroom/App/FolderInUse.qml"));
    notice.resize(720, 288);
    notice.show();
    QGuiApplication::exec();
    // The status of any other bad start.
    std::_Exit(2);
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

    // One window per data folder: two would both carry out every coin move that the folder's journal owes,
    // and each would write the journal over the other's. A lock left by a window that was killed is taken
    // over.
    QLockFile folderLock(dataFolder + "/window.lock");
    folderLock.setStaleLockTime(0);
    if (!folderLock.tryLock()) {
        if (folderLock.error() == QLockFile::LockFailedError)
            turnAway(dataFolder);
        exitWithError(QString("--data-dir: cannot write to '%1'.").arg(dataFolder));
    }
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
