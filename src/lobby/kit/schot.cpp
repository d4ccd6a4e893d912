/*
 * Saves the part of the window that this item covers as a PNG in the device's data folder, through
 * a call queued when the item completes.
 */
#include "lobby/kit/schot.h"

#include "platform/Log.h"

#include <QDir>
#include <QQuickWindow>

void schot::componentComplete() {
    QQuickItem::componentComplete();
    // The rest of the view has yet to be completed and laid out.
    QMetaObject::invokeMethod(this, &schot::capture, Qt::QueuedConnection);
}

void schot::capture() {
    if (!window() || !device_)
        return;
    const QImage screen = window()->grabWindow();
    const qreal density = window()->effectiveDevicePixelRatio();
    const QRectF covered = mapRectToScene(boundingRect());
    // The grab is in device pixels, the item in logical ones: at density 1.5, a 100 by 50 item at
    // (10, 20) becomes 150 by 75 at (15, 30). Parts outside the window are cut off.
    const QRect area = QRectF(covered.topLeft() * density, covered.size() * density).toRect() & screen.rect();
    if (area.isEmpty())
        return;

    const QString path = QDir(device_->dataFolder()).filePath(fileName_);
    if (screen.copy(area).convertToFormat(QImage::Format_RGBA8888).save(path, "PNG"))
        logInfo("Saved transparent UI as PNG to: " + path);
    else
        logError("Could not save the screen capture to: " + path);
}
