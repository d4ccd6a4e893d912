#include "lobby/kit/Sounds.h"

Sounds& Sounds::of(QQmlEngine& engine) {
    auto* sounds = engine.findChild<Sounds*>(QString(), Qt::FindDirectChildrenOnly);
    if (!sounds) {
        sounds = new Sounds(&engine);
        // The engine would otherwise take a singleton that create() hands it as its own.
        QJSEngine::setObjectOwnership(sounds, QJSEngine::CppOwnership);
    }
    return *sounds;
}
