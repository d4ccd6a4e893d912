#pragma once

#include "app/App.h"
#include "app/MainScene.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/MemoryNetwork.h"

class AppWindow;
class QQuickItem;
class World;

struct PlayerOptions {
    /// Whether the real QML is loaded. Long simulations run faster without.
    bool window = true;
    bool firstRun = false;
    /// Whether the player starts logged in to a new e-mail account, in place of the device guest.
    bool loggedIn = false;
};

/// One phone in a `World`: its app, preferences, device and connection. Controls are found by `objectName`
/// among the visible items, and are tapped with real pointer events, so a covered control does not respond.
class Player {
public:
    Player(World& world, int number, PlayerOptions options);
    ~Player();

    /// Starts the app, killing it first if it runs, and waits for the lobby.
    void launch();
    void kill();

    App& app() { return *app_; }
    /// The current scene's. Leaving a table replaces it, along with every panel.
    Services& scene() { return app_->scene()->services(); }
    template <class Controller = Panel>
    Controller& panel(const QString& name) {
        return scene().ui.panel<Controller>(name);
    }
    bool isShown(const QString& panelName) { return panel(panelName).isShown(); }
    QString code() { return scene().session.code(); }

    /// The visible item of that name; null when there is none. "outer/inner" looks inside another.
    QQuickItem* find(const QString& name);
    std::vector<QQuickItem*> visibleItems();
    QString text(const QString& name);
    /// Whether any visible text contains this.
    bool sees(const QString& text);

    /// Taps the control's centre once it holds still, then lets `settleSeconds` pass. A missing control fails
    /// the test.
    void tap(const QString& name, double settleSeconds = 0.4);
    void tapAt(QPointF windowPoint);
    void drag(QPointF from, QPointF to);
    void type(const QString& fieldName, const QString& text);
    QPointF centreOf(const QString& name);

    /// Saves the window as <name>.png in the folder that CARDROOM_SCREENSHOTS names, if it is set.
    void screenshot(const QString& name);
    AppWindow& window() { return *window_; }
    /// Gives the window and the stage within it a new size, as a player's resize would.
    void resize(QSize size);

    const QString email;
    static constexpr const char* password = "open sesame";
    FakeDevice device;
    Preferences preferences;
    MemoryNetwork network;

private:
    void pointer(QEvent::Type type, QPointF point);
    /// Waits, for a few seconds at most, until no visible picture is still loading. True if any was.
    bool awaitPictures();

    World& world_;
    const PlayerOptions options_;
    rules::SeededRandom random_;
    std::unique_ptr<App> app_;
    std::unique_ptr<AppWindow> window_;
};
