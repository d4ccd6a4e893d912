#pragma once

#include <QQmlEngine>

/// How a view plays one of the app's sounds, as `Sounds.play("click")`. There is one for each engine, and its
/// window hands what it is asked on to the app's sounds.
class Sounds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The engine's own, made on first use.
    static Sounds& of(QQmlEngine& engine);
    static Sounds* create(QQmlEngine* engine, QJSEngine*) { return &of(*engine); }

    Q_INVOKABLE void play(const QString& name) { emit playRequested(name); }

signals:
    void playRequested(const QString& name);

private:
    // Not default constructible, so that the engine takes its singleton from create().
    explicit Sounds(QQmlEngine* engine) : QObject(engine) {}
};
