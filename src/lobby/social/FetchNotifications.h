#pragma once

#include "lobby/social/ListPanel.h"

/// The notification panel and the badge on the lobby's bell. It fetches the list when the scene loads and
/// appends what the server pushes after that, until a table opens. Opening the panel clears the badge.
class FetchNotifications : public ListPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(int unseen MEMBER unseen_ NOTIFY unseenChanged)

public:
    static constexpr const char* notificationImageEvent = "notificationimage";

    explicit FetchNotifications(Services& services)
        : ListPanel(services, "NotificationPanel", "Lobby/NotificationsView") {}
    ~FetchNotifications() override { stop(); }

    void start();
    void Fetch() override { feed_.start(fetchList()); }

signals:
    void unseenChanged();
    /// The bell swings once.
    void swung();

private:
    void onShown() override { setUnseen(0); }
    void stop();
    Task fetchList();
    Task WaitForSocketConnection();
    void takePush(const Json& arguments);
    void DisplayNotification(const Json& responseNotification);
    void setUnseen(int count);
    Task ShakeNotificationButton();

    int unseen_ = 0;
    bool listening_ = false;
    Scope feed_;
    Scope shake_;
};
