#include "app/AppWindow.h"

#include "app/App.h"
#include "app/MainScene.h"
#include "lobby/kit/Sound.h"
#include "lobby/shell/Scene.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>

#include <malloc.h>

// Each QML module registers its types when it is first imported. The modules lie in static libraries, which
// link only what is referenced, so each module's registration is named here.
void qml_register_types_Cardroom_App();
void qml_register_types_Cardroom_Kit();
void qml_register_types_Cardroom_Live();
void qml_register_types_Cardroom_Lobby();
void qml_register_types_Cardroom_Native();
void qml_register_types_Cardroom_Rummy();
void qml_register_types_Cardroom_Tables();
void qml_register_types_Cardroom_TeenPatti();
void qml_register_types_Cardroom_Wallet();

namespace {
[[gnu::used]] void (*const qmlModules[])() = {
    qml_register_types_Cardroom_App,    qml_register_types_Cardroom_Kit,
    qml_register_types_Cardroom_Live,   qml_register_types_Cardroom_Lobby,
    qml_register_types_Cardroom_Native, qml_register_types_Cardroom_Rummy,
    qml_register_types_Cardroom_Tables, qml_register_types_Cardroom_TeenPatti,
    qml_register_types_Cardroom_Wallet,
};
} // namespace

AppWindow::AppWindow(App& app) : app_(app) {
    setTitle("Cardroom");
    setIcon(QPixmap::fromImage(Sprite::fromArt("logo", {128, 128}).image()));
    setColor("#04170f");
    setResizeMode(SizeRootObjectToView);
    setMinimumSize({640, 360});
    engine()->addImportPath("qrc:/qml");
    // A script that is loaded beside the views, such as a test's, reaches the app by name.
    rootContext()->setContextProperty("app", &app);
    connect(&Sound::of(*engine()), &Sound::playRequested, &app.services().sounds, &SoundManager::play);
    setInitialProperties({{"app", QVariant::fromValue(&app)}});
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
    // Qt Quick 6.4 stops the thread that loads an engine's asynchronous pictures from the engine's
    // destructor, by posting the deletion of an object of that thread whose deletion quits the thread's loop,
    // and QCoreApplication::postEvent wakes the receiving thread only after it has queued the event and let
    // go of the queue's lock. A loader still awake from the request posted just before can run the deletion,
    // finish and free its event dispatcher in that gap, and the wake-up then lands in freed memory.
    // QThread::quit wakes the thread under the lock with which a finishing thread takes its dispatcher down,
    // so a loader stopped that way leaves the engine no dispatcher to wake. The engine's deletion then sits,
    // never run, in the queue of a thread that has ended: that queue and the object in it, a few hundred
    // bytes a window, stay allocated, and an object of ours in the same thread keeps hold of them until the
    // process ends.
    static auto* const keepers = new std::vector<std::unique_ptr<QObject>>;
    for (QThread* loader : engine()->findChildren<QThread*>(Qt::FindDirectChildrenOnly)) {
        if (!loader->inherits("QQuickPixmapReader") || !loader->isRunning())
            continue;
        auto& keeper = keepers->emplace_back(std::make_unique<QObject>());
        keeper->moveToThread(loader);
        // What the thread was asked before, such as calling off the pictures of the items just deleted, is
        // done by the time this returns, as it would be before the engine's own stop.
        QMetaObject::invokeMethod(
            keeper.get(), [] {}, Qt::BlockingQueuedConnection);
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
    Scene::of(*engine()).show(&scene);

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
    Scene::of(*engine()).show(nullptr);
}
