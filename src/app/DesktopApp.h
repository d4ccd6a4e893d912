#pragma once

#include "app/App.h"
#include "app/AppWindow.h"
#include "platform/DesktopDevice.h"
#include "platform/QtNetwork.h"
#include "platform/SecureRandom.h"
#include "platform/Speaker.h"

/// The app on a desktop: real time, real sockets, the speaker and a window. It is running once constructed.
class DesktopApp {
public:
    DesktopApp(const BackendSettings& backend, const QString& dataFolder, const QString& deviceIdentifier);

    App& app() { return app_; }
    AppWindow& window() { return window_; }

private:
    FrameClock clock_;
    QtNetwork network_;
    SecureRandom random_;
    DesktopDevice device_;
    Preferences preferences_;
    App app_;
    Speaker speaker_{app_.services().sounds.mixer, clock_};
    AppWindow window_{app_};
    RealTime frames_{clock_};
};
