#pragma once

#include "lobby/social/ListPanel.h"

/// The support chat. The conversation lives on the backend under the player's e-mail address, and is fetched
/// whole every ten seconds while the panel is open.
class ChatManager : public ListPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString messageInput MEMBER messageInput_ NOTIFY messageInputChanged)

public:
    explicit ChatManager(Services& services);

    void Fetch() override { scope_.start(FetchPrivateMessages()); }
    Q_INVOKABLE void SendMail();

signals:
    void messageInputChanged();

private:
    void onShown() override;
    void onHidden() override { sending_.cancel(); }
    Task DelayedFetchLoop();
    Task FetchPrivateMessages();
    Task SendPrivateMessages(QString message);

    QString messageInput_;
    Scope sending_;
};
