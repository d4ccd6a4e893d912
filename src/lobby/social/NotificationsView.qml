import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

Dialog {
    id: view

    required property FetchNotifications controller

    panel: controller
    title: "Notifications"
    width: 1180
    height: 940

    RowList {
        anchors.fill: parent
        panel: view.controller
        emptyText: "No notifications."
        delegate: Well {
            id: notification

            required property var row

            width: ListView.view.width - Theme.gap
            height: parts.height + 44

            Column {
                id: parts
                x: 28
                y: 20
                width: parent.width - 56
                spacing: 12

                Heading { width: parent.width; text: notification.row.title; font.pixelSize: 36; wrapMode: Text.Wrap }
                FittedPicture { objectName: "picture"; width: parent.width; source: notification.row.picture; pixels: notification.row.pictureSize }
                Label { width: parent.width; text: notification.row.message; font.pixelSize: 28; wrapMode: Text.Wrap; lineHeight: 1.15 }
            }
        }
    }
}
