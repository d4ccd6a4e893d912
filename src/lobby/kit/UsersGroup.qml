import QtQuick
import Cardroom.Native

// The count of players online at a table. Tapping it lists the room's real members over the table.
Item {
    id: group

    // -1 until the server has said.
    property int count: -1
    // Names, in seat order.
    property var members: []

    function showUsers() {
        // The list covers the whole view that the button is in, however deep the button lies.
        for (let item = parent; item && item.objectName !== "stage"; item = item.parent)
            if (item.controller !== undefined && item.width >= 1920)
                list.parent = item
        list.active = true
    }

    function hideUsers() {
        list.active = false
    }

    objectName: "usersGroup"
    width: 110
    height: 110

    IconButton { objectName: "usersButton"; anchors.horizontalCenter: parent.horizontalCenter; icon: "people"; onClicked: group.showUsers() }
    RoundedBox {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Math.max(64, counter.width + 28)
        height: 34
        radius: 17
        color: Theme.night
        border { width: 2; color: Theme.goldDark }

        Label { id: counter; objectName: "onlineCount"; anchors.centerIn: parent; text: group.count === -1 ? "-" : group.count; font { pixelSize: 24; weight: Font.Black } }
    }
    Loader {
        id: list
        z: 1000
        width: 1920
        height: 1080
        active: false
        sourceComponent: UsersList { count: group.count; members: group.members; onCloseRequested: group.hideUsers() }
    }
}
