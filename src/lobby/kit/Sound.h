#pragma once

#include "lobby/kit/EngineSingleton.h"

/// How a view plays one of the app's sounds, as `Sound.play("click")`. There is one for each engine, and its
/// window hands what it is asked on to the app's sounds.
class Sound : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The engine's own, made on first use.
    static Sound& of(QQmlEngine& engine) { return engineSingleton<Sound>(engine); }
    static Sound* create(QQmlEngine* engine, QJSEngine*) { return &of(*engine); }

    Q_INVOKABLE void play(const QString& name) { emit playRequested(name); }

signals:
    void playRequested(const QString& name);

private:
    // Not default constructible, so that the engine takes its singleton from create().
    explicit Sound(QQmlEngine* engine) : QObject(engine) {}
    friend Sound& engineSingleton<Sound>(QQmlEngine& engine);
};
