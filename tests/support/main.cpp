#include "tests/support/CapturedLog.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Pictures need a display and its renderer, to look as they do in the app.
    if (!qEnvironmentVariableIsSet("CARDROOM_SCREENSHOTS")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    QGuiApplication application(argc, argv);
    CapturedLog::install();
    return RUN_ALL_TESTS();
}
