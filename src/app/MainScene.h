#pragma once

#include "lobby/matchmaking/Matchmaker.h"
#include "lobby/shell/AnimationScript.h"
#include "lobby/shell/GameUtil.h"
#include "lobby/shell/UIManager.h"

/// The lobby and every table, with the session that they share: the one place where they are wired together.
/// Leaving a table destroys it and builds a new one.
class MainScene {
public:
    MainScene(const AppServices& app, const BackendSettings& backend);
    ~MainScene();

    void start(bool withFirstRun);
    Services& services() { return services_; }

private:
    struct Screens;

    // Only references, so the members below can be handed it before all of them exist.
    Services services_;
    UserEvents events_;
    UserSession session_;
    ApiCalls api_;
    GameVariables tiers_;
    UIManager ui_{services_};
    AnimationScript popups_{services_};
    GameUtil util_{services_};
    Matchmaker matchmaker_{services_};
    std::unique_ptr<Screens> screens_;
};
