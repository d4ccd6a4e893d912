#pragma once

#include "lobby/Services.h"
#include "lobby/sound/SoundManager.h"

class MainScene;

/// One player's app. It owns whatever outlives a scene, takes the player from the loading scene to the main
/// scene, and replaces that whenever a table is left. It draws nothing; an `AppWindow` shows it.
class App : public QObject {
    Q_OBJECT
    Q_PROPERTY(double loadProgress MEMBER loadProgress_ NOTIFY loadProgressChanged)
    Q_PROPERTY(QObject* device READ deviceObject CONSTANT)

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
    QObject* deviceObject() const { return &environment_.device; }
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
