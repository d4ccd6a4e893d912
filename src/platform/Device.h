#pragma once

#include "platform/Task.h"

#include <QImage>
#include <QObject>

/// What the app asks of the phone or computer that it runs on, and what that tells the app.
class Device : public QObject {
    Q_OBJECT

public:
    virtual QString identifier() const = 0;
    /// The folder that the app may keep files in.
    virtual QString dataFolder() const = 0;

    /// Opens a web, mail or share link. The answer is false for any other kind of link, or when nothing could
    /// open it; it may come some time later, and while the program that opened it runs it may never come.
    virtual Pending<bool> openUrl(const QString& url) = 0;
    /// Lets the player choose one picture file. The path is empty when they cancel.
    virtual Pending<QString> pickImage() = 0;
    virtual bool isPickerBusy() const = 0;
    /// Gives the path written, or empty text on failure. An existing file is never replaced.
    virtual QString saveToDownloads(const QString& fileName, const QByteArray& bytes) = 0;
    /// Hands the text on to whatever the player chooses. False, as with `openUrl`, when nothing could take
    /// it.
    virtual Pending<bool> share(const QString& subject, const QString& text, const QImage& picture) = 0;
    virtual void copyToClipboard(const QString& text) = 0;
    virtual void vibrate() = 0;

signals:
    void backPressed();
    void pausedChanged(bool paused);
    void focusChanged(bool focused);
};
