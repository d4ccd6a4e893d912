#pragma once

#include "platform/Device.h"

#include <QQuickItem>

/// Saves the part of the window that it covers as a PNG file in the app's data folder, once, when it is
/// made. It is a tool for capturing interface art, and no shipped view carries one. In QML:
///
///     ScreenCapture { anchors.fill: tile; device: app.device }
class schot : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenCapture)
    Q_PROPERTY(Device* device MEMBER device_ REQUIRED)
    Q_PROPERTY(QString fileName MEMBER fileName_)

protected:
    void componentComplete() override;

private:
    void capture();

    Device* device_ = nullptr;
    QString fileName_ = "UI_Screenshot.png";
};

/// The device, as the views see it.
struct DeviceForeign {
    Q_GADGET
    QML_FOREIGN(Device)
    QML_NAMED_ELEMENT(Device)
    QML_UNCREATABLE("Made in C++")
};
