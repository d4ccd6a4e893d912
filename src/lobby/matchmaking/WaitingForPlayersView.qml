import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

Dialog {
    required property Panel controller

    panel: controller
    title: "Waiting for players"
    width: 900
    height: 660
    closable: false

    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: 200
        radius: 100
        border { width: 5; color: Theme.gold }

        Heading { objectName: "waitCounter"; anchors.centerIn: parent; text: Scene.matchmaker.secondsLeft; font.pixelSize: Theme.hugeSize; TextAnimation { animationType: TextAnimation.ZoomInOut } }
    }
    Label {
        y: 236
        width: parent.width
        text: "The table opens as soon as another player joins.\nIf nobody comes, you can play against bots."
        lineHeight: 1.2
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        objectName: "cancel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        kind: "dark"
        text: "Cancel"
        onClicked: Scene.matchmaker.CancleWaitingAndExitRoom()
    }
}
