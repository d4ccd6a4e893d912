#pragma once

#include "platform/Task.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>

class App;

/// Shows an app: the loading scene first, then the views of each main scene. Besides its own `controller`,
/// a view can reach `app` and `sounds`, and the scene's `ui`, `popups`, `session`, `util` and `matchmaker`.
class AppWindow : public QQuickView {
public:
    explicit AppWindow(App& app);
    ~AppWindow() override;

private:
    void showScene();
    void removeScene();
    /// Stops the threads that load this window's pictures, before its engine goes.
    void stopPictureLoaders();

    App& app_;
    std::unique_ptr<QQmlContext> sceneContext_;
    std::unique_ptr<QQuickItem> sceneView_;
    Scope tidying_;
};
