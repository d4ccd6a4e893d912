#pragma once

#include "lobby/kit/EngineSingleton.h"
#include "lobby/matchmaking/Matchmaker.h"
#include "lobby/shell/AnimationScript.h"
#include "lobby/shell/GameUtil.h"
#include "lobby/shell/UIManager.h"
#include "session/UserSession.h"

/// What every view of a window reaches by name, as `Scene.ui` and so on: the objects of the main scene on
/// show, which are null while none is. There is one for each engine, and its window fills it in.
class Scene : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(UIManager* ui READ ui NOTIFY changed)
    Q_PROPERTY(AnimationScript* popups READ popups NOTIFY changed)
    Q_PROPERTY(UserSession* session READ session NOTIFY changed)
    Q_PROPERTY(GameUtil* util READ util NOTIFY changed)
    Q_PROPERTY(Matchmaker* matchmaker READ matchmaker NOTIFY changed)

public:
    /// The engine's own, made on first use.
    static Scene& of(QQmlEngine& engine) { return engineSingleton<Scene>(engine); }
    static Scene* create(QQmlEngine* engine, QJSEngine*) { return &of(*engine); }

    /// Null once the scene's views are gone.
    void show(Services* scene);

    UIManager* ui() const;
    AnimationScript* popups() const;
    UserSession* session() const;
    GameUtil* util() const;
    Matchmaker* matchmaker() const;

signals:
    void changed();

private:
    // Not default constructible, so that the engine takes its singleton from create().
    explicit Scene(QQmlEngine* engine) : QObject(engine) {}
    friend Scene& engineSingleton<Scene>(QQmlEngine& engine);

    Services* scene_ = nullptr;
};

/// The session's types, as the views see them.
struct UserSessionForeign {
    Q_GADGET
    QML_FOREIGN(UserSession)
    QML_NAMED_ELEMENT(UserSession)
    QML_UNCREATABLE("Made in C++")
};
