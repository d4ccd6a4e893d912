/*
 * Fills the notification list from one HTTP fetch and then extends it with pushes from the socket,
 * both through DisplayNotification(). Changes to the unseen count go through setUnseen(), which
 * restarts the shaking of the button. When a table opens, stop() cancels the feed and the shaking
 * and removes the socket listener.
 */
#include "lobby/social/FetchNotifications.h"

#include "lobby/shell/UIManager.h"
#include "session/ImageCompression.h"

void FetchNotifications::start() {
    connect(&services_.ui, &UIManager::tableOpened, this, &FetchNotifications::stop);
    Fetch();
    feed_.start(WaitForSocketConnection());
}

void FetchNotifications::stop() {
    feed_.cancel();
    shake_.cancel();
    // The listener exists only once the socket has connected, so it is removed only if it was
    // added; a repeated stop() finds the flag already cleared.
    if (std::exchange(listening_, false))
        services_.sockets.socket.off(notificationImageEvent);
}

Task FetchNotifications::fetchList() {
    const auto list = co_await listFrom(services_.http.get(services_.api.baseURL + "fetchmessageapi.php/"));
    // A failed or empty answer leaves the present rows and the unseen count alone.
    if (!list || list->empty())
        co_return;
    rows_.assign({});
    for (const Json& notification : *list)
        DisplayNotification(notification);
    setUnseen(rows_.rowCount());
}

Task FetchNotifications::WaitForSocketConnection() {
    SocketIoClient& socket = services_.sockets.socket;
    if (!socket.isConnected())
        logInfo("Socket Not Connected or NULL");
    // The connection is checked once a frame, and cancelling feed_ ends the wait.
    while (!socket.isConnected())
        co_await clock_.nextFrame();
    socket.on(notificationImageEvent, [this](const Json& arguments) { takePush(arguments); });
    listening_ = true;
}

void FetchNotifications::takePush(const Json& arguments) {
    logInfo("Notification Data : " + forLog(toText(arguments)));
    setUnseen(unseen_ + 1);
    for (const Json& element : arguments) {
        if (textAt(element, "success") != "true")
            continue;
        DisplayNotification(at(element, "data"));
        logInfo("New Notification Title from Json = " + shownText(at(element, "data"), "title"));
    }
}

void FetchNotifications::DisplayNotification(const Json& responseNotification) {
    constexpr int mostRows = 500;
    if (!responseNotification.is_object())
        return;
    const QString title = shownText(responseNotification, "title");
    const QString message = shownText(responseNotification, "message");
    logInfo("Title : " + title + ", Message : " + message);

    // As wide as a row shows it, and as tall as the row lets it grow. The text "null", like any other that
    // holds no picture, decodes to none.
    constexpr QSize shownAtMost(1100, 4400);
    const Sprite picture =
        ImageCompression::DecodeAndCreateSprite(textAt(responseNotification, "image"), shownAtMost);
    if (picture.isNull())
        logInfo("Image is not present Removing Image component");
    // At 500 rows the oldest, at index 0, makes room before the new one is appended, so the list
    // stays at 500.
    if (rows_.rowCount() == mostRows)
        rows_.remove(0);
    rows_.append({{"title", title},
                  {"message", message},
                  {"picture", QVariant::fromValue(picture)},
                  {"pictureSize", QSizeF(picture.image().size())}});
}

void FetchNotifications::setUnseen(int count) {
    // While the panel is open the count is held at zero, which also ends the shaking started below
    // before its first swing.
    unseen_ = isShown() ? 0 : count;
    emit unseenChanged();
    shake_.restart(ShakeNotificationButton());
}

Task FetchNotifications::ShakeNotificationButton() {
    // The count is read again after each swing, so the shaking goes on every two seconds until it
    // drops to zero.
    while (unseen_ > 0) {
        co_await clock_.seconds(2);
        emit swung();
    }
}
