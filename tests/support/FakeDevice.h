/*
 * Stands in for the platform by answering at once from fields a test sets beforehand, and by
 * noting what was asked in public fields the test reads afterwards. No call waits for a frame or a
 * person.
 */
#pragma once

#include "platform/Device.h"

#include <QMap>
#include <QTemporaryDir>

/// A device that records what it is asked. Tests emit its signals to press back, pause or change focus.
class FakeDevice : public Device {
public:
    explicit FakeDevice(QString identifier) : identifier_(std::move(identifier)) {}

    QString identifier() const override { return identifier_; }
    QString dataFolder() const override { return folder_.path(); }
    Pending<bool> openUrl(const QString& url) override {
        openedUrls << url;
        return answered(browserOpens);
    }
    Pending<QString> pickImage() override {
        // Unless a test sets `fileToPick`, the pick resolves with an empty string.
        Pending<QString> picked;
        picked.resolve(fileToPick);
        return picked;
    }
    bool isPickerBusy() const override { return false; }
    QString saveToDownloads(const QString& fileName, const QByteArray& bytes) override {
        // Saving under a name already used replaces the earlier bytes.
        downloads[fileName] = bytes;
        return "Downloads/" + fileName;
    }
    Pending<bool> share(const QString&, const QString& text, const QImage& picture) override {
        sharedTexts << text;
        // The text and picture are noted even when the answer is false.
        sharedPicture = picture;
        return answered(browserOpens);
    }
    void copyToClipboard(const QString& text) override { clipboard = text; }
    void vibrate() override { ++vibrations; }

    /// Whether a link or a share finds a program that takes it.
    bool browserOpens = true;
    QStringList openedUrls;
    QString fileToPick;
    QMap<QString, QByteArray> downloads;
    QStringList sharedTexts;
    QImage sharedPicture;
    QString clipboard;
    int vibrations = 0;

private:
    static Pending<bool> answered(bool value) {
        Pending<bool> answer;
        answer.resolve(value);
        return answer;
    }

    QString identifier_;
    // The folder is deleted with the device, not with the app, so its files outlast a relaunch.
    QTemporaryDir folder_;
};
