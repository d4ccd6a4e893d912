#pragma once

#include "platform/Device.h"
#include "platform/FrameClock.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/RoomClient.h"
#include "rules/Games.h"
#include "session/ApiCalls.h"
#include "session/CoinClient.h"
#include "session/GameVariables.h"
#include "session/SocketIoManager.h"
#include "session/user_analytics.h"

class AnimationScript;
class GameUtil;
class Matchmaker;
class SoundManager;
class UIManager;

/// What one main scene leaves for the next.
struct Carryover {
    struct BotOffer {
        Games game;
        GameVariables tiers;
    };

    /// False only while the process's first lobby is being started.
    bool hasBeenInitialized = false;
    /// The help and contact links last received, by their JSON keys.
    QMap<QString, QString> AdminInfo;
    /// A player who was left alone at an online table is offered its bot table in the next lobby.
    std::optional<BotOffer> botOffer;
    /// Shown as a toast in the next lobby, such as why a table closed.
    QString message;
};

/// The objects that outlive scenes. `App` owns them.
struct AppServices {
    FrameClock& clock;
    rules::Random& random;
    HttpClient& http;
    Preferences& preferences;
    Device& device;
    RoomClient& rooms;
    SocketIoManager& sockets;
    CoinClient& coins;
    user_analytics& analytics;
    SoundManager& sounds;
    Carryover& carryover;
    /// For sequences that must finish although their panel hides or their scene unloads. They may touch
    /// nothing that belongs to a scene.
    Scope& appScope;
};

/// What every controller of a main scene is constructed with. `MainScene` owns the objects added here.
struct Services : AppServices {
    UserEvents& events;
    UserSession& session;
    ApiCalls& api;
    GameVariables& tiers;
    UIManager& ui;
    AnimationScript& popups;
    GameUtil& util;
    Matchmaker& matchmaker;
};
