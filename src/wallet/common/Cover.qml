import QtQuick
import Cardroom.Kit
import Cardroom.Native

// Covers a dialog with a card that holds a message. Its children are the buttons under the message.
RoundedBox {
    id: cover

    property string art
    property alias message: message.text
    property alias detail: detail.text
    default property alias buttons: buttonRow.data

    anchors.fill: parent
    radius: 36
    color: Theme.scrim

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
    RoundedBox {
        anchors.centerIn: parent
        width: 840
        height: column.height + 100
        radius: 30
        color: Theme.felt
        border { width: 4; color: Theme.gold }
        scale: cover.visible ? 1 : 0.7

        Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 100
            spacing: 30

            Art { anchors.horizontalCenter: parent.horizontalCenter; visible: cover.art !== ""; name: cover.art; width: 240; height: 180 }
            Label { id: message; objectName: "message"; width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 4; horizontalAlignment: Text.AlignHCenter; font { pixelSize: Theme.largeSize; bold: true } }
            Label { id: detail; visible: text !== ""; width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 4; horizontalAlignment: Text.AlignHCenter; color: Theme.textMuted }
            Row { id: buttonRow; anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.margin }
        }
    }
}
