/*
 * Assembles one scene: its own session, popups and matchmaking join the app-wide services in
 * `services_`, which every group of screens and tables receives by reference. Construction only
 * wires these together, and `start` sets them going once the views are there.
 */
#include "app/MainScene.h"

#include "lobby/account/AccountScreens.h"
#include "lobby/shell/ShellScreens.h"
#include "lobby/social/SocialScreens.h"
#include "tables/live/andarbahar/AndarBaharTables.h"
#include "tables/live/dragontiger/DragonTigerTables.h"
#include "tables/live/roulette/RouletteTables.h"
#include "tables/live/sevenupdown/SevenUpDownTables.h"
#include "tables/rummy/RummyTables.h"
#include "tables/teenpatti/TeenPattiTables.h"
#include "wallet/WalletScreens.h"

struct MainScene::Screens {
    explicit Screens(Services& services) : services(services) {}

    // Has to stay the first member, because the initialisers below read it and members are
    // initialised in order of declaration.
    Services& services;
    ShellScreens shell{services};
    AccountScreens account{services};
    SocialScreens social{services};
    WalletScreens wallet{services};
    TeenPattiTables teenPatti{services};
    RummyTables rummy{services};
    AndarBaharTables andarBahar{services};
    DragonTigerTables dragonTiger{services};
    SevenUpDownTables sevenUpDown{services};
    RouletteTables roulette{services};
};

MainScene::MainScene(const AppServices& app, const BackendSettings& backend)
    : services_{app, events_, session_, api_, tiers_, ui_, popups_, util_, matchmaker_},
      session_(app.preferences, app.rooms),
      api_(app.clock, app.http, app.random, backend, app.device.identifier(), session_, events_),
      screens_(std::make_unique<Screens>(services_)) {}

// Defaulted here, where `Screens` is a complete type and can be deleted.
MainScene::~MainScene() = default;

void MainScene::start(bool withFirstRun) {
    api_.resumeSession();
    // The analytics belong to the app and outlive the scene, so each new scene switches them back
    // to lobby time.
    services_.analytics.switchTo(Timetypes::LobbyTime);
    ui_.start();
    screens_->social.start();
    util_.FetchAdminContact();
    matchmaker_.start();
    popups_.start(withFirstRun);
}
