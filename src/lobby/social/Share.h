#pragma once

#include "lobby/shell/Panel.h"

class QQuickItem;

/// A panel that passes on the address of the product's website.
class LinkPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString weburl READ weburl NOTIFY shownChanged)

public:
    using Panel::Panel;

    /// The website that the server names, or the server's own address until it has.
    QString weburl() const;

protected:
    void sendByWhatsApp(const QString& text);
    void openShareSheet(const QString& text);
};

/// The referral panel. It shows the player's invite code; what it copies and shares is the website.
class ReferScript : public LinkPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString codeText READ CodeText NOTIFY codeChanged)

public:
    explicit ReferScript(Services& services);

    QString CodeText() const;
    Q_INVOKABLE void CopyCodeToClipBoard();
    Q_INVOKABLE void ShareWhatsapp() { sendByWhatsApp(weburl()); }
    Q_INVOKABLE void Share() { openShareSheet(weburl()); }

signals:
    void codeChanged();
};

/// The share panel: four ways to pass a link on, and a picture of the screen kept in the cache folder.
class Share : public LinkPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    explicit Share(Services& services) : LinkPanel(services, "sharePanel", "Lobby/ShareView") {}

    Q_INVOKABLE void OpenUrl(const QString& url);
    Q_INVOKABLE void ShareToWhatsApp(const QString& url);
    Q_INVOKABLE void ShareToInstagram(const QString& url);
    Q_INVOKABLE void ShareNative(const QString& url) { openShareSheet(url); }
    /// Captures the whole window that `button` is in.
    Q_INVOKABLE void OnClickShareButton(QObject* button);

private:
    Task capture(QPointer<QQuickItem> button);
};
