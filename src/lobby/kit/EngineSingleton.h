#pragma once

#include <QQmlEngine>

/// The engine's one object of type `Singleton`, made on first use as a child of the engine, for a
/// `QML_SINGLETON` whose `create()` hands it over. Each window has an engine of its own, so the players of
/// one process never share one. The type's constructor takes the engine and is private, with this as a
/// friend, so that the engine cannot make one of its own.
template <class Singleton>
Singleton& engineSingleton(QQmlEngine& engine) {
    auto* found = engine.findChild<Singleton*>(QString(), Qt::FindDirectChildrenOnly);
    if (!found) {
        found = new Singleton(&engine);
        // The engine would otherwise take a singleton that create() hands it as its own.
        QJSEngine::setObjectOwnership(found, QJSEngine::CppOwnership);
    }
    return *found;
}
