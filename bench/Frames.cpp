/*
 * Times the frames of the app's windows and tracks its memory, with a virtual world driven on one
 * thread. Without an argument, `frames` starts a child process for the floor and for each scene;
 * with a name, it stages that scene, and `measure` then alternates a step of the world with a
 * forced redraw. `visits` opens and closes tables in turn within one process, which shows whether
 * memory grows. In both, the display comes before the world and its windows, because it sets Qt
 * up.
 */
#include "Measuring.h"
#include "Scenes.h"
#include "app/AppWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QTest>

namespace bench {
namespace {

// These frames run like the others but are not recorded, so that what is loaded once at the
// beginning stays out of the percentiles.
constexpr int warmUpFrames = 30;

/// A bare window with a background and 750 moving chips: what the machine can do at best.
constexpr const char* floorQml = R"(import QtQuick
Image {
    source: "qrc:/assets/backdrop.svg"
    sourceSize: Qt.size(1920, 1080)
    Repeater {
        model: 750
        Image {
            required property int index
            source: "qrc:/assets/chips/50.svg"
            sourceSize: Qt.size(72, 72)
            y: index * 131 % 1008
            NumberAnimation on x { from: 0; to: 1848; duration: 1500 + index * 3; loops: Animation.Infinite }
        }
    }
})";

/// A display on which frames are drawn on request, on this thread and without waiting for the screen.
struct Display {
    // Qt Quick reads these variables when it sets up its render loop, so they must be set before
    // the application and the first window exist.
    Display() {
        qputenv("QSG_RENDER_LOOP", "basic");
        qputenv("QSG_NO_VSYNC", "1");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        application.emplace(argc, argv);
    }

    // QGuiApplication keeps references to `argc` and `argv`, so they live beside it and are
    // declared before it, to be destroyed after it.
    int argc = 1;
    char name[15] = "cardroom-bench";
    char* argv[1] = {name};
    std::optional<QGuiApplication> application;
};

void expose(QQuickWindow& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        exitWithError("The window did not open.");
}

// Sending the update request, rather than posting it, makes the basic render loop draw before this
// returns, so the caller's timer covers the whole frame.
void draw(QQuickWindow& window) {
    window.update();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
}

/// `act` is the players' doing, which is not timed; what follows from it in later frames is.
void measure(const QString& scene, World& world, QQuickWindow& window, int frameCount,
             const std::function<void()>& act) {
    expose(window);
    std::vector<double> milliseconds;
    // Counts up from -30: a `frameCount` of 600 runs 630 frames and records the last 600. The
    // players act during the warm-up too.
    for (int frame = -warmUpFrames; frame < frameCount; ++frame) {
        act();
        QElapsedTimer timer;
        timer.start();
        world.step();
        draw(window);
        if (frame >= 0)
            milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    printLine({{"scene", scene},
               {"frame_ms_p50", percentile(milliseconds, 0.5)},
               {"frame_ms_p99", percentile(milliseconds, 0.99)},
               {"rss_mb", residentMegabytes()}});
}

void measureFloor(World& world) {
    QQuickView window;
    QQmlComponent component(window.engine());
    component.setData(floorQml, {});
    window.setContent({}, &component, component.create());
    measure("floor", world, window, 600, [] {});
}

} // namespace

int frames(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        printLine(runApart({"frames", "floor"}));
        for (const Scene& scene : scenes())
            printLine(runApart({"frames", scene.name}));
        return 0;
    }

    // Looked up before the display is made, so a wrong name ends the program without opening a
    // window.
    const auto scene = std::ranges::find(scenes(), arguments[0], &Scene::name);
    if (scene == scenes().end() && arguments[0] != "floor")
        exitWithError("There is no scene named " + arguments[0] + '.');
    const Display display;
    World world;
    if (scene == scenes().end()) {
        measureFloor(world);
        return 0;
    }
    Player& player = world.addPlayer({.loggedIn = true});
    const std::function<void()> act = scene->stage(world, player);
    // Sixty frames count as one second of a scene, so the lobby's 12 seconds give 720 recorded
    // frames.
    measure(scene->name, world, player.window(), scene->seconds * 60, act);
    player.screenshot("bench-" + scene->name);
    return 0;
}

int visits(const QStringList&) {
    const Display display;
    World world;
    Player& player = world.addPlayer({.loggedIn = true});
    expose(player.window());
    const char* tables[] = {
        "AndarBaharPanel", "TigerVsDragonPanel", "SevenUpDownpanel", "RoulettePanel", "tpbot", "rummybot"};
    Json record;
    for (int visit = 1; visit <= 200; ++visit) {
        // Set again on each visit, so that coins lost at one table do not change what the next
        // visit does.
        world.setCoins(player.code(), 10'000);
        player.scene().tiers = {1, 10, 1280, 1, 50};
        // The tables take turns by remainder: visit 1 opens index 1 and visit 6 wraps round to
        // index 0.
        Panel& table = player.panel(tables[visit % std::size(tables)]);
        table.show();
        for (int second = 0; second < 6; ++second) {
            world.run(1);
            draw(player.window());
        }
        table.hide();
        world.run(0.5);
        draw(player.window());
        // By visit 10 each table has been opened at least once, so growth after it is not
        // first-time loading.
        if (visit == 10 || visit == 200)
            record["rss_mb_after_" + std::to_string(visit)] = residentMegabytes();
    }
    printLine(record);
    return 0;
}

} // namespace bench
