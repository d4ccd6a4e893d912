/*
 * Measures how long windows take to appear, counted from before their process exists. Called
 * without its three inner arguments, `start` is the parent: it runs the program again several
 * times for each kind of window and prints the medians. Called with a kind, a launch time and a
 * folder, it is the child, which opens the window, waits for the right frame in a real event loop
 * and prints its own figures.
 */
#include "Measuring.h"
#include "app/DesktopApp.h"
#include "app/EmbeddedServer.h"
#include "app/MainScene.h"
#include "tests/support/Processes.h"

#include <QGuiApplication>

namespace bench {
namespace {

constexpr int repeats = 5;
// Taken off `lobby_ms` alone: a lobby that is usable 900 ms after the launch is reported as 700.
constexpr double fixedWaitMs = 200;

/// The monotonic clock, which all processes share.
double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// When the first frame for which the condition holds was on the screen.
double awaitFrame(QQuickWindow& window, const std::function<bool()>& condition) {
    // The condition is checked before each frame is rendered. Once it holds, the swap that follows
    // ends the loop, so the time returned includes the drawing of that frame.
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::afterAnimating, &loop, [&] {
        // The swap may be signalled from the render thread; the queued connection makes `quit` run
        // on the thread of the loop.
        if (condition())
            QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                             Qt::QueuedConnection);
        // Asks for another frame each time, because a window in which nothing moves would stop
        // drawing and the condition would not be checked again.
        window.update();
    });
    // The loop is the timer's context, so the timeout is dropped when this function returns.
    QTimer::singleShot(60'000, &loop, [] { exitWithError("The awaited frame never came."); });
    window.update();
    loop.exec();
    return nowMs();
}

Json measureEmptyWindow(double launchMs) {
    QQuickView window;
    window.resize(1920, 1080);
    window.show();
    return {{"empty_window_ms", awaitFrame(window, [] { return true; }) - launchMs}};
}

Json measureLobby(double launchMs, const QString& folder) {
    server::ServerOptions local{freePort(), freePort(), freePort()};
    local.dataFolder = folder + "/server";
    const EmbeddedServer server(local);
    DesktopApp desktop(
        {localRoot(local.apiPort), localRoot(local.socketPort), localRoot(local.roomsPort), local.token},
        folder, {});
    // May be called only once the app has a scene; `lobbyUsable` tests for that before it uses
    // this.
    const auto scene = [&desktop]() -> Services& { return desktop.app().scene()->services(); };
    const auto lobbyUsable = [&] {
        return desktop.app().scene() && !scene().ui.isAtTable() && scene().session.UserData() &&
               scene().rooms.state() == RoomClient::State::Ready;
    };
    const double lobbyMs = awaitFrame(desktop.window(), lobbyUsable) - launchMs - fixedWaitMs;

    scene().matchmaker.setSelectedGame(Games::Andar_Bahar);
    scene().matchmaker.QuickMatch();
    // The return is timed from a table that has had at least 1.5 seconds to settle after the match
    // was requested.
    const double settledMs = nowMs() + 1500;
    const double leftMs =
        awaitFrame(desktop.window(), [&] { return scene().ui.isAtTable() && nowMs() > settledMs; });
    scene().ui.panel("AndarBaharPanel")->hide();
    return {{"lobby_ms", lobbyMs}, {"return_ms", awaitFrame(desktop.window(), lobbyUsable) - leftMs}};
}

} // namespace

int start(const QStringList& arguments) {
    if (arguments.size() == 3) {
        int argc = 1;
        char name[] = "cardroom-bench";
        char* argv[] = {name};
        const QGuiApplication application(argc, argv);
        const double launchMs = arguments[1].toDouble();
        printLine(arguments[0] == "empty" ? measureEmptyWindow(launchMs)
                                          : measureLobby(launchMs, arguments[2]));
        return 0;
    }

    // The median of several starts of one player, each timed from before its process exists.
    const QTemporaryDir folder;
    std::map<std::string, std::vector<double>> times;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        for (const char* what : {"empty", "lobby"}) {
            // The 'f' format writes the clock out in full. The default keeps six significant
            // digits, which would lose the milliseconds of a large reading.
            const Json record = runApart({"start", what, QString::number(nowMs(), 'f'), folder.path()});
            for (const auto& figure : record.items())
                times[figure.key()].push_back(figure.value());
        }
    }
    Json medians;
    for (const auto& [name, values] : times)
        medians[name] = percentile(values, 0.5);
    printLine(medians);
    return 0;
}

} // namespace bench
