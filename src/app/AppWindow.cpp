#include "app/AppWindow.h"

#include "app/App.h"
#include "app/MainScene.h"
#include "lobby/kit/ArcRing.h"
#include "lobby/kit/ChipLayer.h"
#include "lobby/kit/ChipMover.h"
#include "lobby/kit/Picture.h"
#include "lobby/kit/RoundedBox.h"
#include "lobby/kit/schot.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <malloc.h>

AppWindow::AppWindow(App& app) : app_(app) {
    [[maybe_unused]] static const int pictureType =
        qmlRegisterType<Picture>("Cardroom.Native", 1, 0, "Picture");
    [[maybe_unused]] static const int boxType =
        qmlRegisterType<RoundedBox>("Cardroom.Native", 1, 0, "RoundedBox");
    [[maybe_unused]] static const int borderType =
        qmlRegisterAnonymousType<RoundedBoxBorder>("Cardroom.Native", 1);
    [[maybe_unused]] static const int ringType = qmlRegisterType<ArcRing>("Cardroom.Native", 1, 0, "ArcRing");
    [[maybe_unused]] static const int moverType =
        qmlRegisterType<ChipMover>("Cardroom.Native", 1, 0, "ChipMover");
    [[maybe_unused]] static const int chipLayerType =
        qmlRegisterType<ChipLayer>("Cardroom.Native", 1, 0, "ChipLayer");
    [[maybe_unused]] static const int captureType =
        qmlRegisterType<schot>("Cardroom.Native", 1, 0, "ScreenCapture");
    [[maybe_unused]] static const int screenType =
        qmlRegisterUncreatableMetaObject(Destination::staticMetaObject, "Cardroom.Native", 1, 0,
                                         "Destination", "Destination holds the places to open.");
    [[maybe_unused]] static const int modeType =
        qmlRegisterUncreatableMetaObject(TableMode::staticMetaObject, "Cardroom.Native", 1, 0, "TableMode",
                                         "TableMode holds how a table is played.");

    setTitle("Cardroom");
    setIcon(QPixmap::fromImage(Sprite::fromArt("logo", {128, 128}).image()));
    setColor("#04170f");
    setResizeMode(SizeRootObjectToView);
    setMinimumSize({640, 360});
    engine()->addImportPath("qrc:/qml");
    rootContext()->setContextProperty("app", &app);
    rootContext()->setContextProperty("sounds", &app.services().sounds);
    setSource(QUrl("qrc:/qml/Cardroom/App/Stage.qml"));

    connect(&app, &App::sceneLoaded, this, &AppWindow::showScene);
    connect(&app, &App::sceneUnloading, this, &AppWindow::removeScene);
}

AppWindow::~AppWindow() {
    removeScene();
}

void AppWindow::showScene() {
    Services& scene = app_.scene()->services();
    sceneContext_ = std::make_unique<QQmlContext>(rootContext());
    // Gives freed memory back to the system a moment after what held it is gone.
    const auto tidyIn = [this, &scene](double seconds) {
        tidying_.restart(scene.clock.after(seconds, [] { malloc_trim(0); }));
    };
    // The lobby's pictures are gone a moment after a table opens.
    connect(&scene.ui, &UIManager::tableOpened, this, [tidyIn] { tidyIn(0.5); });
    sceneContext_->setContextProperty("ui", &scene.ui);
    sceneContext_->setContextProperty("popups", &scene.popups);
    sceneContext_->setContextProperty("session", &scene.session);
    sceneContext_->setContextProperty("util", &scene.util);
    sceneContext_->setContextProperty("matchmaker", &scene.matchmaker);

    QQmlComponent component(engine(), QUrl("qrc:/qml/Cardroom/App/SceneView.qml"));
    if (!component.isReady())
        qFatal("%s", qPrintable(component.errorString()));
    const QVariantMap properties = {{"parent", rootObject()->property("content")}};
    sceneView_.reset(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties, sceneContext_.get())));
    if (!sceneView_)
        qFatal("%s", qPrintable(component.errorString()));
    rootObject()->setProperty("loading", false);
    // So is the scene that this one replaces, a table and all.
    tidyIn(0.3);
}

void AppWindow::removeScene() {
    // The context goes first, so that no binding runs against a half-destroyed view.
    sceneContext_.reset();
    sceneView_.reset();
}
