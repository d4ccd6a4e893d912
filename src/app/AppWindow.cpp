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
#include <QThread>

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
    // Every item goes first, so that the pictures still loading are called off while their loader runs.
    setSource({});
    stopPictureLoaders();
}

void AppWindow::stopPictureLoaders() {
    // Qt Quick 6.4 stops the thread that loads an engine's asynchronous pictures from the engine's destructor,
    // by posting the deletion of an object of that thread whose deletion quits the thread's loop, and
    // QCoreApplication::postEvent wakes the receiving thread only after it has queued the event and let go of
    // the queue's lock. A loader still awake from the request posted just before can run the deletion, finish
    // and free its event dispatcher in that gap, and the wake-up then lands in freed memory. QThread::quit
    // wakes the thread under the lock with which a finishing thread takes its dispatcher down, so a loader
    // stopped that way leaves the engine no dispatcher to wake. The engine's deletion then sits, never run, in
    // the queue of a thread that has ended: that queue and the object in it, a few hundred bytes a window,
    // stay allocated, and an object of ours in the same thread keeps hold of them until the process ends.
    static auto* const keepers = new std::vector<std::unique_ptr<QObject>>;
    for (QThread* loader : engine()->findChildren<QThread*>(Qt::FindDirectChildrenOnly)) {
        if (!loader->inherits("QQuickPixmapReader") || !loader->isRunning())
            continue;
        auto& keeper = keepers->emplace_back(std::make_unique<QObject>());
        keeper->moveToThread(loader);
        // What the thread was asked before, such as calling off the pictures of the items just deleted, is
        // done by the time this returns, as it would be before the engine's own stop.
        QMetaObject::invokeMethod(keeper.get(), [] {}, Qt::BlockingQueuedConnection);
        loader->quit();
        loader->wait();
    }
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
