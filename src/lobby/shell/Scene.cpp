/*
 * Reads each part of the scene on show through one pointer, so a single changed() refreshes all
 * five properties, and each is null while no scene is set.
 */
#include "lobby/shell/Scene.h"

#include "lobby/Services.h"

void Scene::show(Services* scene) {
    scene_ = scene;
    emit changed();
}

UIManager* Scene::ui() const {
    return scene_ ? &scene_->ui : nullptr;
}

AnimationScript* Scene::popups() const {
    return scene_ ? &scene_->popups : nullptr;
}

UserSession* Scene::session() const {
    return scene_ ? &scene_->session : nullptr;
}

GameUtil* Scene::util() const {
    return scene_ ? &scene_->util : nullptr;
}

Matchmaker* Scene::matchmaker() const {
    return scene_ ? &scene_->matchmaker : nullptr;
}
