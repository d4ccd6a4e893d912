#pragma once

#include "platform/Device.h"

#include <QUrl>

/// The device as a desktop plays it: Escape is the back key, minimising pauses, sharing writes an e-mail and
/// vibrating shakes the window's content. The window draws the file picker and the shake on request.
class DesktopDevice : public Device {
    Q_OBJECT

public:
    /// Without an `identifier`, a random one is made and kept in the data folder.
    DesktopDevice(QString dataFolder, QString identifier);
    ~DesktopDevice() override;

    QString identifier() const override { return identifier_; }
    QString dataFolder() const override { return dataFolder_; }
    /// The desktop's opener says whether it found a program for the link.
    Pending<bool> openUrl(const QString& url) override;
    Pending<QString> pickImage() override;
    bool isPickerBusy() const override { return picking_.has_value(); }
    QString saveToDownloads(const QString& fileName, const QByteArray& bytes) override;
    Pending<bool> share(const QString& subject, const QString& text, const QImage& picture) override;
    void copyToClipboard(const QString& text) override;
    void vibrate() override { emit shakeRequested(); }

    /// The picker's answer; an empty address means cancelled.
    Q_INVOKABLE void finishPicking(const QUrl& file);

signals:
    void pickerRequested();
    void shakeRequested();

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    QString dataFolder_;
    QString identifier_;
    std::optional<Pending<QString>> picking_;
    bool paused_ = false;
};
