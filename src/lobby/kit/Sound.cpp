#include "lobby/kit/Sound.h"

Sound& Sound::of(QQmlEngine& engine) {
    auto* sound = engine.findChild<Sound*>(QString(), Qt::FindDirectChildrenOnly);
    if (!sound) {
        sound = new Sound(&engine);
        // The engine would otherwise take a singleton that create() hands it as its own.
        QJSEngine::setObjectOwnership(sound, QJSEngine::CppOwnership);
    }
    return *sound;
}
