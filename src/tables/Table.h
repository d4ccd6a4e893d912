#pragma once

#include "lobby/shell/Panel.h"
#include "platform/RoomMessages.h"

/// What every table does around its game. Opening one clears the lobby away, switches the usage tag and
/// subscribes to the room; leaving undoes all that and reloads the main scene. So a table is opened at most
/// once in its life.
class Table : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    Table(Services& services, const QString& name, const QString& view, Timetypes usageTag);
    ~Table() override;

    /// Leaves the table. Its sequences end now, and the lobby is back at the end of the frame.
    Q_INVOKABLE void LeaveGame();

protected:
    virtual void onOpened() = 0;
    /// The last moment in the room: the player leaves, the connection has dropped, or the app quits.
    virtual void onLeaving() {}
    // The room's callbacks, from after `onOpened` until the table is left.
    virtual void onMemberEntered(const RoomMember&) {}
    virtual void onMemberLeft(const RoomMember&) {}
    virtual void onMasterChanged() {}
    /// The connection to the room dropped; `onLeaving` follows at once. `rooms_.serviceId()` still names the
    /// service that held the room.
    virtual void onRoomLost() {}

    /// Gives a stake of the round back to its owner, but only should the room service turn out to have
    /// started again since, which ends the room for everyone. Call it from `onRoomLost`.
    void giveBackIfRoomEnds(const QString& code, int amount);

    /// Handles a Socket.IO event until the table is left.
    void listen(const QString& event, SocketIoClient::Handler handler);

    template <class... Args>
    void rpc(const QString& name, RpcTarget target, const Args&... arguments) {
        Json list = Json::array();
        (list.push_back(Json(arguments)), ...);
        rooms_.send(name, target, list);
    }

    RoomClient& rooms_;
    /// The table's room message handlers; fill it in the constructor.
    RoomMessages messages_;

private:
    void onShown() final;
    void onHidden() final;
    void handMasterOn();
    void unsubscribe();

    const Timetypes usageTag_;
    QStringList events_;
    std::vector<QMetaObject::Connection> subscriptions_;
};
