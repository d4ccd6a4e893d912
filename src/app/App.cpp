/*
 * Takes the player from loading to a scene, swaps scenes between frames and winds down at quit.
 * `load` connects the services and ends in `replaceScene`, and each new scene's `UIManager` can
 * then ask for a reload or a quit. A reload only raises `reloadWanted_`, which the next tick
 * consumes. Once `quitting_` is set no scene is replaced any more, so `finish` still finds the
 * session of the last one.
 */
#include "app/App.h"

#include "app/MainScene.h"
#include "platform/Log.h"

// Members are built in the order the header declares them: `http_` before `coins_`, `mixer_`
// before `sounds_`, and `services_` after everything it is given.
App::App(const Environment& environment)
    : environment_(environment), http_(environment.network),
      rooms_(environment.clock, environment.network, QUrl(environment.backend.roomsURL)),
      sockets_(environment.clock, environment.network),
      coins_(environment.clock, http_, environment.preferences, environment.backend.baseURL),
      analytics_(environment.clock), sounds_(mixer_, environment.clock), services_{environment.clock,
                                                                                   environment.random,
                                                                                   http_,
                                                                                   environment.preferences,
                                                                                   environment.device,
                                                                                   rooms_,
                                                                                   sockets_,
                                                                                   coins_,
                                                                                   analytics_,
                                                                                   sounds_,
                                                                                   carryover_,
                                                                                   scope_} {
    connect(&rooms_, &RoomClient::serviceReady, &coins_, &CoinClient::roomServiceSeen);
    connect(&rooms_, &RoomClient::departed, &coins_, &CoinClient::roomDeparted);
    // An app that died in a room, or before the service said who remained after it, asks at its greeting.
    if (const auto place = coins_.awaitedPlace()) {
        logInfo("The app held a place in " + place->room +
                " when it last ran, and asks the room service about it.");
        rooms_.awaitDeparture(*place);
    }
    // A reload waits for the end of the frame, when nothing of the old scene is on the call stack.
    connect(&environment.clock, &FrameClock::ticked, this, [this] {
        // The flag is cleared first, so several requests within a frame bring one new scene, and a
        // request made while that scene starts waits for the next tick.
        if (std::exchange(reloadWanted_, false) && !quitting_)
            replaceScene();
    });
}

App::~App() = default;

void App::start() {
    scope_.start(load());
}

Task App::load() {
    FrameClock& clock = environment_.clock;
    const auto reach = [this](double progress) {
        // Progress counts up to 0.9, so 0.45 shows as 0.5 and 0.9 as 1.
        loadProgress_ = std::clamp(progress / 0.9, 0.0, 1.0);
        emit loadProgressChanged();
    };
    co_await clock.seconds(0.2);
    sockets_.start(environment_.backend);
    rooms_.connectToService(Matchmaker::gameVersion);
    reach(0.45);
    co_await clock.nextFrame();
    reach(0.9);
    co_await clock.nextFrame();
    replaceScene();
}

void App::replaceScene() {
    emit sceneUnloading();
    // Reset before the new scene is made, since assigning alone would build the new one while the
    // old still lived.
    scene_.reset();
    scene_ = std::make_unique<MainScene>(services_, environment_.backend);
    UIManager* ui = &scene_->services().ui;
    // The signal comes from an object inside the scene, which replacing the scene here would
    // destroy in the middle of its own call.
    connect(ui, &UIManager::reloadRequested, this, [this] { reloadWanted_ = true; });
    connect(ui, &UIManager::quitRequested, this, [this] {
        // However often a quit is requested, `finish` starts once.
        if (!std::exchange(quitting_, true))
            scope_.start(finish());
    });
    // Emitted before `start`, so that the window has built its views by the time the scene begins
    // to act.
    emit sceneLoaded();
    scene_->start(environment_.withFirstRun);
}

void App::quit() {
    if (scene_)
        scene_->services().ui.EXIT_exit();
    else
        emit finished();
}

Task App::finish() {
    FrameClock& clock = environment_.clock;
    // Taken before the first wait, so that frame counts towards the second too.
    const double deadlineSeconds = clock.nowSeconds() + 1;
    // An open table hears of the quit after this, and gets its frame to settle up.
    co_await clock.nextFrame();
    rooms_.leaveRoom();
    const User player = scene_->services().session.UserData().value_or(User());
    scope_.start(analytics_.sendAtQuit(http_, environment_.backend.socketURL, player));
    // The client is shared with the coins and the scene, so their open requests are waited for as
    // well, until the deadline.
    while (!http_.idle() && clock.nowSeconds() < deadlineSeconds)
        co_await clock.nextFrame();
    emit finished();
}
