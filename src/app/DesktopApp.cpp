/*
 * Sizes and shows the window before the app starts loading, so the loading scene is visible from
 * its beginning.
 */
#include "app/DesktopApp.h"

#include <QScreen>

DesktopApp::DesktopApp(const BackendSettings& backend, const QString& dataFolder,
                       const QString& deviceIdentifier)
    : device_(dataFolder, deviceIdentifier), preferences_(dataFolder + "/preferences.ini"),
      app_({clock_, network_, random_, device_, preferences_, backend}) {
    const QSize stage(1920, 1080);
    // Keeps 16:9 within the screen: 1280 by 1000 available gives 1280 by 720.
    window_.resize(stage.scaled(window_.screen()->availableSize().boundedTo(stage), Qt::KeepAspectRatio));
    window_.show();
    app_.start();
}
