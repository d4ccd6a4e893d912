#pragma once

#include "lobby/Services.h"
#include "lobby/sound/SoundManager.h"
#include "platform/DesktopDevice.h"

#include <QtQml/qqml.h>

class MainScene;

/// One player's app. It owns whatever outlives a scene, takes the player from the loading scene to the main
/// scene, and replaces that whenever a table is left. It draws nothing; an `AppWindow` shows it.
class App : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(double loadProgress MEMBER loadProgress_ NOTIFY loadProgressChanged)
    Q_PROPERTY(Device* device READ device CONSTANT)
    /// The device when it is a computer's, which has a file picker and shakes the window; otherwise null.
    Q_PROPERTY(DesktopDevice* desktop READ desktop CONSTANT)

public:
    /// What the app runs on: the real thing in the program, stand-ins in tests.
    struct Environment {
        FrameClock& clock;
        Network& network;
        rules::Random& random;
        Device& device;
        Preferences& preferences;
        BackendSettings backend;
        /// Whether the first lobby greets the player with its sequence of panels.
        bool withFirstRun = true;
    };

    explicit App(const Environment& environment);
    ~App() override;

    void start();
    /// Leaves any table and sends the usage report, then signals `finished` within a second.
    void quit();

    AppServices& services() { return services_; }
    /// Null during the loading scene.
    MainScene* scene() const { return scene_.get(); }

signals:
    void loadProgressChanged();
    /// The scene is built and not yet started.
    void sceneLoaded();
    void sceneUnloading();
    void finished();

private:
    Device* device() const { return &environment_.device; }
    DesktopDevice* desktop() const { return qobject_cast<DesktopDevice*>(&environment_.device); }
    Task load();
    void replaceScene();
    Task finish();

    const Environment environment_;
    HttpClient http_;
    RoomClient rooms_;
    SocketIoManager sockets_;
    CoinClient coins_;
    user_analytics analytics_;
    AudioMixer mixer_;
    SoundManager sounds_;
    Carryover carryover_;
    Scope scope_;
    AppServices services_;
    std::unique_ptr<MainScene> scene_;
    double loadProgress_ = 0;
    bool reloadWanted_ = false;
    bool quitting_ = false;
};

/// The computer's device, as the views see it.
struct DesktopDeviceForeign {
    Q_GADGET
    QML_FOREIGN(DesktopDevice)
    QML_NAMED_ELEMENT(DesktopDevice)
    QML_UNCREATABLE("Made in C++")
};
