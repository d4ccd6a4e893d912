import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Lobby

// The lobby's notification button, with the count of what is unseen. It swings when the feed says so.
Item {
    id: bell

    readonly property FetchNotifications feed: Scene.ui.screen(Destination.Notifications) as FetchNotifications

    width: button.width
    height: button.height

    IconButton { id: button; objectName: "notificationButton"; icon: "bell"; onClicked: centre => Scene.popups.NotificationPanelAppearAnimation(centre) }
    RoundedBox {
        anchors { right: parent.right; top: parent.top; margins: -8 }
        visible: bell.feed.unseen > 0
        width: Math.max(height, count.width + 18)
        height: 40
        radius: 20
        color: Theme.red
        border { width: 2; color: Theme.goldLight }

        Label { id: count; objectName: "unseenCount"; anchors.centerIn: parent; text: bell.feed.unseen; font { pixelSize: Theme.tinySize; weight: Font.Black } }
    }
    Connections { target: bell.feed; function onSwung() { swing.restart() } }
    ParallelAnimation {
        id: swing

        SequentialAnimation {
            NumberAnimation { target: bell; property: "scale"; to: 1.1; duration: 500; easing.type: Easing.OutQuad }
            NumberAnimation { target: bell; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutQuad }
        }
        SequentialAnimation {
            NumberAnimation { target: bell; property: "rotation"; to: -6; duration: 250; easing.type: Easing.OutQuad }
            NumberAnimation { target: bell; property: "rotation"; to: 12; duration: 250; easing.type: Easing.OutQuad }
            NumberAnimation { target: bell; property: "rotation"; to: 0; duration: 100; easing.type: Easing.OutQuad }
        }
    }
}
